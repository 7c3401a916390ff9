#pragma once
// The device contexts the program paints through, each one released however
// the painting is left and counted while it lives.

#include <windows.h>

#include "win32/HandleCount.h"

namespace folvane {

// A memory DC compatible with the screen; selections are undone on release.
class MemoryDC {
 public:
  MemoryDC() : dc_(CreateCompatibleDC(nullptr)) {
    if (dc_) HandleCount::Created(HandleKind::DeviceContext);
  }
  ~MemoryDC() {
    if (!dc_) return;
    if (oldBitmap_) SelectObject(dc_, oldBitmap_);
    DeleteDC(dc_);
    HandleCount::Released(HandleKind::DeviceContext);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  void Select(HBITMAP bmp) {
    HGDIOBJ old = SelectObject(dc_, bmp);
    if (!oldBitmap_) oldBitmap_ = old;
  }
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ oldBitmap_ = nullptr;
};

// Which part of a window a WindowDC covers.
enum class WindowArea {
  Client,     // GetDC: the client area (the screen for a null window)
  WithFrame,  // GetWindowDC: frame included, (0, 0) at the window's top-left
};

// GetDC or GetWindowDC, and ReleaseDC.
class WindowDC {
 public:
  explicit WindowDC(HWND wnd, WindowArea area = WindowArea::Client)
      : wnd_(wnd), dc_(area == WindowArea::WithFrame ? GetWindowDC(wnd) : GetDC(wnd)) {
    if (dc_) HandleCount::Created(HandleKind::DeviceContext);
  }
  ~WindowDC() {
    if (!dc_) return;
    ReleaseDC(wnd_, dc_);
    HandleCount::Released(HandleKind::DeviceContext);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND wnd_;
  HDC dc_;
};

// The DC of a WM_PAINT: BeginPaint/EndPaint, or a caller's DC (a WM_PAINT
// with a DC in wParam, as WM_PRINT sends it) that is used as it is.
class PaintDC {
 public:
  explicit PaintDC(HWND wnd, WPARAM givenDC = 0) : wnd_(wnd), dc_(reinterpret_cast<HDC>(givenDC)) {
    if (dc_) return;
    dc_ = BeginPaint(wnd_, &ps_);
    began_ = true;
  }
  ~PaintDC() {
    if (began_) EndPaint(wnd_, &ps_);
  }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;
  HDC Get() const { return dc_; }
  // What BeginPaint asked to be painted (nothing for a caller's DC).
  const RECT& Area() const { return ps_.rcPaint; }

 private:
  HWND wnd_;
  HDC dc_;
  PAINTSTRUCT ps_{};
  bool began_ = false;
};

// SaveDC/RestoreDC: the DC's selected objects and state come back when the
// scope ends (declared after the objects it selects, it restores before
// they are deleted).
class SavedDCState {
 public:
  explicit SavedDCState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  ~SavedDCState() {
    if (saved_) RestoreDC(dc_, saved_);
  }
  SavedDCState(const SavedDCState&) = delete;
  SavedDCState& operator=(const SavedDCState&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// Restores whatever was selected into a DC before.
class SelectGuard {
 public:
  SelectGuard(HDC dc, HGDIOBJ obj) : dc_(dc), old_(obj ? SelectObject(dc, obj) : nullptr) {}
  ~SelectGuard() {
    if (old_) SelectObject(dc_, old_);
  }
  SelectGuard(const SelectGuard&) = delete;
  SelectGuard& operator=(const SelectGuard&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace folvane
