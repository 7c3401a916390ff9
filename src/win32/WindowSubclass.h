#pragma once
// The one way the program takes over a window it did not create (a raw
// control, a system dialog, a popup menu): the system's subclass chain.
// Several subclasses stack on one window and come off in any order, so no
// one has to restore a procedure someone else laid over it. Counted as a
// Subclass handle while it is installed.

#include <windows.h>

#include <commctrl.h>

namespace folvane {

class WindowSubclass {
 public:
  WindowSubclass() = default;
  ~WindowSubclass() { Remove(); }
  WindowSubclass(const WindowSubclass&) = delete;
  WindowSubclass& operator=(const WindowSubclass&) = delete;

  // Lays `proc` over `wnd`'s procedure; `data` reaches every call of it.
  // False when the system refuses (or one is installed already).
  bool Install(HWND wnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR data);
  // Takes it off again; a window already gone has dropped it itself.
  void Remove();
  bool Installed() const { return wnd_ != nullptr; }

 private:
  HWND wnd_ = nullptr;
  SUBCLASSPROC proc_ = nullptr;
  UINT_PTR id_ = 0;
};

}  // namespace folvane
