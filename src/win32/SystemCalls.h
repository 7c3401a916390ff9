#pragma once
// System calls looked up when first used: the ones a target's import
// library lacks (the i686 comctl32 has no flat scroll bar entries) or a
// system may not offer (visual styles). Each answers "no" when the call is
// not there.

#include <windows.h>

namespace folvane {

// The window's visual styles off (" ") or back (none).
void SwitchWindowTheme(HWND wnd, bool off);
// InitializeFlatSB / UninitializeFlatSB of comctl32.
bool InitializeFlatScrollBars(HWND wnd);
bool UninitializeFlatScrollBars(HWND wnd);

}  // namespace folvane
