#include "app/StatusText.h"

#include <vector>

namespace folvane {

std::wstring ShortenPathToFit(const std::wstring& text, const std::function<bool(const std::wstring&)>& fits) {
  if (fits(text)) return text;
  std::vector<std::wstring> parts;
  for (std::size_t start = 0;;) {
    const std::size_t separator = text.find(L'\\', start);
    parts.push_back(text.substr(start, separator - start));
    if (separator == std::wstring::npos) break;
    start = separator + 1;
  }
  // The first part holds the words before the path and its root, the last
  // the file's name and the reason after it: both stay.
  std::wstring shortened = text;
  for (std::size_t dropped = 1; dropped + 1 < parts.size(); ++dropped) {
    shortened = parts.front() + L"\\...";
    for (std::size_t i = dropped + 1; i < parts.size(); ++i) shortened += L"\\" + parts[i];
    if (fits(shortened)) break;
  }
  return shortened;
}

}  // namespace folvane
