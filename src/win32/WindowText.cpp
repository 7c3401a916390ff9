/*
 * Reads a window's text and its class name as wide strings.
 */
#include "win32/WindowText.h"

namespace folvane {

std::wstring WindowTextOf(HWND wnd) {
  const int length = GetWindowTextLengthW(wnd);
  // The extra character holds the terminator, so a zero or failed length still gives a
  // one-character buffer.
  std::wstring text(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
  const int got = GetWindowTextW(wnd, text.data(), static_cast<int>(text.size()));
  // Trimmed to the characters copied; a failed read leaves an empty string.
  text.resize(static_cast<size_t>(got > 0 ? got : 0));
  return text;
}

std::wstring ClassNameOf(HWND wnd) {
  wchar_t name[257] = {};
  GetClassNameW(wnd, name, 257);
  return name;
}

bool HasClassName(HWND wnd, const wchar_t* name) {
  return lstrcmpiW(ClassNameOf(wnd).c_str(), name) == 0;
}

}  // namespace folvane
