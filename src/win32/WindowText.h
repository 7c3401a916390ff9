#pragma once
// A window's text and its class name as strings.

#include <windows.h>

#include <string>

namespace folvane {

std::wstring WindowTextOf(HWND wnd);
// The whole class name (the system keeps at most 256 characters of it).
std::wstring ClassNameOf(HWND wnd);
// Whether the class name is `name`, letter case ignored.
bool HasClassName(HWND wnd, const wchar_t* name);

}  // namespace folvane
