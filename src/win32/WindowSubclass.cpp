/*
 * Tracks one subclass per object, counted as a handle while it is installed.
 */
#include "win32/WindowSubclass.h"

#include "win32/HandleCount.h"

namespace folvane {

bool WindowSubclass::Install(HWND wnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR data) {
  if (wnd_ || !SetWindowSubclass(wnd, proc, id, data)) return false;
  wnd_ = wnd;
  proc_ = proc;
  id_ = id;
  HandleCount::Created(HandleKind::Subclass);
  return true;
}

void WindowSubclass::Remove() {
  if (!wnd_) return;
  // A destroyed window has dropped its subclasses already, so only the count is released.
  if (IsWindow(wnd_)) RemoveWindowSubclass(wnd_, proc_, id_);
  wnd_ = nullptr;
  HandleCount::Released(HandleKind::Subclass);
}

}  // namespace folvane
