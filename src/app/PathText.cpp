/*
 * Normalizes path texts for the folder operations. It strips blanks and one pair of quotes, spots
 * drive roots, cuts trailing separators and resolves an icon path against a folder. The first
 * three work on the text alone.
 */
#include "app/PathText.h"

namespace folvane {

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

std::wstring_view WithoutLongPathPrefix(std::wstring_view path) {
  constexpr std::wstring_view kPrefix = L"\\\\?\\";
  // "\\?\C:\" becomes "C:\", so both spellings are judged alike.
  if (path.substr(0, kPrefix.size()) == kPrefix) path.remove_prefix(kPrefix.size());
  return path;
}

}  // namespace

std::wstring StripPathQuotes(std::wstring_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // Both ends must be quotes; a single "\"" is too short and is kept.
  if (text.size() >= 2 && text.front() == L'"' && text.back() == L'"') text = text.substr(1, text.size() - 2);
  return std::wstring(text);
}

bool IsDriveRoot(std::wstring_view path) {
  path = WithoutLongPathPrefix(path);
  if (path.size() < 2 || !IsDriveLetter(path[0]) || path[1] != L':') return false;
  // After "C:" only separators may follow, so "C:\a" is no root.
  for (std::size_t i = 2; i < path.size(); ++i) {
    if (!IsSeparator(path[i])) return false;
  }
  return true;
}

std::wstring WithoutTrailingSeparators(std::wstring_view path) {
  std::size_t end = path.size();
  while (end > 0 && IsSeparator(path[end - 1])) --end;
  // A text of separators only, such as "\\\\", keeps its first; an empty path stays empty.
  if (end == 0) return std::wstring(path.substr(0, 1));
  // "C:" followed by a separator is the drive's root and keeps one.
  if (end < path.size() && IsDriveRoot(path.substr(0, end))) ++end;
  return std::wstring(path.substr(0, end));
}

std::wstring IconPathAgainstFolder(const std::wstring& folder, const std::wstring& iconPath,
                                   const ExpandEnvironment& expand) {
  // With no expand function the path is taken as typed.
  const std::wstring expanded = expand ? expand(iconPath) : iconPath;
  if (folder.empty() && IsRelativePath(expanded)) return {};
  return ResolveIconFile(folder, expanded, nullptr);
}

}  // namespace folvane
