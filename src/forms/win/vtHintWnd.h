#pragma once
// TvtHintWnd: the face of a form's hint window (the system's tooltip that
// TForm creates). It subclasses the tooltip and paints it from the skin's
// "HINT" section: the section's background and borders over the whole
// window, the hint's text in the section's font colour. The tooltip keeps
// its timing, placement and sizing.

#include <windows.h>

#include "win32/WindowSubclass.h"

namespace folvane {

class TsSkinManager;

class TvtHintWnd {
 public:
  TvtHintWnd(HWND wnd, TsSkinManager& manager);
  TvtHintWnd(const TvtHintWnd&) = delete;
  TvtHintWnd& operator=(const TvtHintWnd&) = delete;

  HWND Handle() const { return wnd_; }
  bool Subclassed() const { return subclass_.Installed(); }
  // The whole face (background, borders, text) into `dc` at the window's
  // client origin.
  void PaintTo(HDC dc);

 private:
  static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                               DWORD_PTR data);

  HWND wnd_;
  TsSkinManager* manager_;
  WindowSubclass subclass_;
};

}  // namespace folvane
