/*
 * Parses and writes the "path,index" icon text used by desktop.ini and the icon field, and
 * compares two locations. ParseIconLocation splits at the last comma only when a whole number
 * follows it. ParseIconIndex is looser and takes a leading number. The comparison folds ASCII and
 * Latin-1 capitals.
 */
#include "app/IconLocation.h"

#include <optional>

namespace folvane {

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring TrimBlanks(std::wstring text) {
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  return text.substr(start);
}

// A whole number with an optional sign and nothing else; nullopt when the
// text is anything else or the value does not fit an int.
std::optional<int> WholeNumber(const std::wstring& text) {
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == L'-' || text[0] == L'+')) {
    negative = text[0] == L'-';
    i = 1;
  }
  // An empty text or a lone sign is no number.
  if (i == text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return std::nullopt;
    value = value * 10 + (text[i] - L'0');
    // Checked after each digit, so the value cannot grow past long long. The limit applies to
    // either sign, so "2147483648" gives nullopt.
    if (value > 0x7FFFFFFFLL) return std::nullopt;
  }
  return static_cast<int>(negative ? -value : value);
}

wchar_t FoldCase(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 0x20);
  // Latin-1 capitals from 0xC0 to 0xDE take their small letters by adding 0x20; 0xD7 is the
  // multiplication sign, which has no case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<wchar_t>(c + 0x20);
  return c;
}

}  // namespace

IconLocation ParseIconLocation(const std::wstring& text) {
  // Without a valid index the whole text is the file, with index 0 and indexGiven false.
  IconLocation location{text, 0, false};
  const std::size_t comma = text.rfind(L',');
  if (comma == std::wstring::npos) return location;
  const std::optional<int> index = WholeNumber(TrimBlanks(text.substr(comma + 1)));
  // "C:\a,b" stays one path, because "b" is no number.
  if (!index) return location;
  location.file = text.substr(0, comma);
  while (!location.file.empty() && IsBlank(location.file.back())) location.file.pop_back();
  location.index = *index;
  location.indexGiven = true;
  return location;
}

std::wstring IconLocationText(const std::wstring& file, int index) {
  // Index 0 is left out, which ParseIconLocation reads back as index 0.
  if (index == 0) return file;
  return file + L"," + std::to_wstring(index);
}

int ParseIconIndex(const std::wstring& text) {
  const std::wstring trimmed = TrimBlanks(text);
  std::size_t end = 0;
  if (end < trimmed.size() && (trimmed[end] == L'-' || trimmed[end] == L'+')) ++end;
  while (end < trimmed.size() && trimmed[end] >= L'0' && trimmed[end] <= L'9') ++end;
  // "12abc" gives 12; "abc" (empty prefix) and out-of-range numbers give 0.
  return WholeNumber(trimmed.substr(0, end)).value_or(0);
}

bool SameIconLocation(const IconLocation& a, const IconLocation& b) {
  // Lengths are compared first, so the loop can index both files at the same place.
  if (a.index != b.index || a.file.size() != b.file.size()) return false;
  for (std::size_t i = 0; i < a.file.size(); ++i) {
    if (FoldCase(a.file[i]) != FoldCase(b.file[i])) return false;
  }
  return true;
}

}  // namespace folvane
