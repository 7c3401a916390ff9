// The non-client side of a skinned form: painting the frame strips,
// hit-testing, activation, caption text changes, the caption buttons'
// mouse sequence, the window-menu commands, resizing and showing.
#include <windowsx.h>

#include "forms/win/sSkinProvider.h"
#include "forms/win/sSystemMenu.h"
#include "paint/win/WindowFade.h"
#include "runtime/win/Application.h"
#include "skin/SkinModel.h"
#include "win32/DeviceContexts.h"

namespace folvane {

namespace {

bool SystemSixOrLater() { return LOBYTE(LOWORD(GetVersion())) >= 6; }

void Blit(HDC to, int x, int y, int w, int h, HDC from) {
  if (w > 0 && h > 0) BitBlt(to, x, y, w, h, from, x, y, SRCCOPY);
}

}  // namespace

// --- painting the frame

void TsSkinProvider::PaintNonClient(HDC dc) {
  if (!form_ || !form_->HandleAllocated()) return;
  // On system major version 6 or later rmBorder is always switched to rmStandard here.
  if (ResizeMode == TsResizeMode::rmBorder && SystemSixOrLater())
    ResizeMode = TsResizeMode::rmStandard;
  menusPrepared_ = true;
  const FormShape shape = Shape();
  const LONG_PTR style = GetWindowLongPtrW(form_->Handle(), GWL_STYLE);
  // The region is only rebuilt when painting to the window's own DC, not into a given dc;
  // regionDirty_ is cleared first, so ApplyRegion's own repaint does not rebuild it again.
  if (!dc && !regionBusy_ && regionDirty_ &&
      (HasSkinnedFrame() || (style & WS_THICKFRAME) || shape.Iconic)) {
    RebuildRegionHoles();
    regionDirty_ = false;
    // A new region repaints the frame by itself.
    if (ApplyRegion(!ShowAnimating)) {
      // During the show animation the window is not repainted by the new region, so painting goes
      // on here.
      if (!ShowAnimating) return;
    }
  }
  SkinData.AllowPaint();
  if (SkinData.BackgroundStale() || !SkinData.CacheBitmap() || SkinData.CacheBitmap()->Empty()) {
    SkinData.MarkBackgroundStale();
    RenderWindowImage();
  }
  if (dc) {
    CopyStrips(dc);
  } else {
    WindowDC window(form_->Handle(), WindowArea::WithFrame);
    const int saved = SaveDC(window.Get());
    CopyStrips(window.Get());
    RestoreDC(window.Get(), saved);
  }
  regionBusy_ = false;
}

void TsSkinProvider::CopyStrips(HDC dc) {
  TBitmap* image = SkinData.CacheBitmap();
  if (!image || image->Empty()) return;
  const HDC from = image->DC();
  const FormShape shape = Shape();
  const int w = OuterWidth(), h = OuterHeight();
  const LONG_PTR style = GetWindowLongPtrW(form_->Handle(), GWL_STYLE);
  // A skinned frame, a window without a sizing frame, or a minimized one gets four strips: the
  // whole top area, then left, bottom and right edges below the caption line t.
  if (HasSkinnedFrame() || !(style & WS_THICKFRAME) || shape.Iconic) {
    const int fx = FrameThicknessX(), fy = FrameThicknessY();
    const int t = (shape.Iconic ? 1 : 0) + fy + CaptionBarHeight();
    Blit(dc, 0, 0, w, TopAreaHeight(), from);
    // For example with fx = fy = 4, caption 22 and not minimized, t = 26 and the left strip is 4
    // wide and h - 26 tall.
    Blit(dc, 0, t, fx, h - t, from);
    Blit(dc, fx, h - fy, w - fx, fy, from);
    Blit(dc, w - fx, t, fx, h - t, from);
    return;
  }
  // Otherwise only 3-pixel edges are copied, and the system's caption is left alone.
  const int b = 3;  // a sizing frame without a skinned one: thin strips
  Blit(dc, 0, 0, w, b, from);
  Blit(dc, 0, 0, b, h, from);
  Blit(dc, 0, h - b, w, b, from);
  Blit(dc, w - b, 0, b, h, from);
}

// --- hit-testing

int TsSkinProvider::HitTest(POINT screen) {
  RECT window;
  GetWindowRect(form_->Handle(), &window);
  const int x = screen.x - window.left, y = screen.y - window.top;
  CaptionContext context = ButtonContext();
  const int h = Buttons.ButtonHeight(context);
  // The buttons' band is centred in frame plus caption: caption 22, frame 4 and button height 18
  // give c = 4, so y from 4 to 22 is tested.
  const int c = (CaptionBarHeight() + FrameThicknessY() - h) / 2;
  int answer = kCodeNone;
  if (y >= c && y <= c + h) {
    const PixelRect icon = CaptionIconBox();
    if (IconShown() && x >= icon.Left && x <= icon.Right) {
      SetHotElement(0, true);
      // A point on the icon clears any hot button and answers the window-menu code.
      return kCodeSysMenu;
    }
    answer = Buttons.HitTest(context, x);
    // A hit on the bare caption leaves the hot button as it was; any other answer becomes the hot
    // element, 0 for none.
    if (answer != kCodeCaption) SetHotElement(answer, true);
  } else {
    if (GripMode == TsGripMode::gmRightBottom) {
      const SkinModel* model = SkinData.Model();
      const int gi = model ? model->FindSection("GLOBALINFO") : kNoIndex;
      const int grip = gi >= 0 ? model->FindMask(gi, "GLOBALINFO", "GRIPIMAGE") : kNoIndex;
      if (model && model->MaskIndexValid(grip)) {
        const MaskSize s = model->MaskStateSize(grip);
        const int gx = OuterWidth() - s.x - FrameThicknessX();
        const int gy = OuterHeight() - s.y - FrameThicknessY();
        // The grip is measured as in DrawGrip: right of and below the mask's corner.
        if (x > gx && y > gy) answer = HTBOTTOMRIGHT;
      }
    }
    if (answer == kCodeNone) SetHotElement(0, true);
  }
  if (answer == kCodeNone && context.Shape.Maximized &&
      !(x >= 2 && y >= 2 && x < OuterWidth() - 4 && y < OuterHeight() - 4)) {
    SetHotElement(0, true);
    return HTTRANSPARENT;
  }
  return answer;
}

void TsSkinProvider::HandleHitTest(Message& m) {
  // With no caption band everything goes to the saved window procedure.
  if (CaptionBarHeight() == 0) {
    CallSaved(m);
    return;
  }
  const int answer = HitTest({GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)});
  if (answer == kCodeNone || answer == kCodeCaption) {
    // Frame edges, the client and the bare caption are the system's answer.
    SetHotElement(0, true);
    CallSaved(m);
    return;
  }
  m.result = answer;
}

// --- activation and caption text

void TsSkinProvider::HandleNcActivate(Message& m) {
  // The look is set before the image is marked stale, so the next render uses the active (1) or
  // inactive (0) state.
  ActiveLook = m.wParam != 0;
  MarkChanged();
  SkinData.AllowPaint();
  if (!Showing()) {
    CallSaved(m);
    return;
  }
  // The system paints its own caption here: it must not reach the screen.
  SendMessageW(form_->Handle(), WM_SETREDRAW, FALSE, 0);
  // The saved procedure still runs so that the system keeps its activation state; only its drawing
  // is hidden.
  CallSaved(m);
  SendMessageW(form_->Handle(), WM_SETREDRAW, TRUE, 0);
  m.result = TRUE;
  // Resetting MenuRowCount to -1 makes the menu rows be counted again at the next layout.
  MenuRowCount = -1;
  // The frame is redrawn from a fresh image once redraw is on again.
  RedrawWindow(form_->Handle(), nullptr, nullptr,
               RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  if (sysMenu_) sysMenu_->Refresh();
}

void TsSkinProvider::HandleSetText(Message& m) {
  if (!Showing() || Loading()) {
    CallSaved(m);
    return;
  }
  CallSaved(m);
  // The system drew its caption while handling the text: paint over it now.
  MarkChanged();
  MenuRowCount = -1;
  PaintNonClient();
}

// --- caption buttons

bool TsSkinProvider::ButtonCode(int code) const {
  return code == kCodeMinimize || code == kCodeMaximize || code == kCodeClose ||
         code == kCodeHelp || code >= kCodeUserFirst;
}

void TsSkinProvider::SetHotElement(int code, bool repaint) {
  if (code == Buttons.HotCode) return;
  // Only a new hot code calls SetHot; repaint chooses whether RepaintCaptionButton is passed in to
  // redraw the affected buttons at once.
  Buttons.SetHot(code, repaint ? std::function<void(int)>([this](int c) { RepaintCaptionButton(c); })
                               : std::function<void(int)>());
}

void TsSkinProvider::PressElement(int code) {
  Buttons.Press(code, Shape(), [this](int c) { RepaintCaptionButton(c); });
}

void TsSkinProvider::TrackNonClientLeave() {
  if (ncLeaveTracked_ || !form_->HandleAllocated()) return;
  TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE | TME_NONCLIENT, form_->Handle(), 0};
  // TrackMouseEvent returning 0 leaves the flag clear, so the next call tries again.
  ncLeaveTracked_ = TrackMouseEvent(&tme) != 0;
}

void TsSkinProvider::ShowWindowMenuBelowIcon() {
  RECT window;
  GetWindowRect(form_->Handle(), &window);
  // The point is the window's left edge plus frame, and the bottom of the icon box.
  ShowWindowMenu(window.left + FrameThicknessX(),
                 window.top + FrameThicknessY() + CaptionIconBox().Height());
}

void TsSkinProvider::ShowWindowMenu(int x, int y) {
  if (sysMenu_) sysMenu_->PopupAt(x, y);
}

void TsSkinProvider::HandleNcButtonDown(Message& m) {
  const int code = static_cast<int>(m.wParam);
  if (code == HTSYSMENU) {
    SetHotElement(0, true);
    ShowWindowMenuBelowIcon();
    return;
  }
  if (ButtonCode(code)) {
    PressElement(code);
    const int user = code - kCodeUserFirst;
    // OnMouseDown gets the screen coordinates from lParam.
    if (user >= 0 && user < static_cast<int>(TitleButtons.size()) && TitleButtons[user]->OnMouseDown)
      TitleButtons[user]->OnMouseDown(TitleButtons[user].get(), GET_X_LPARAM(m.lParam),
                                      GET_Y_LPARAM(m.lParam));
    return;
  }
  const FormShape shape = Shape();
  if (shape.Iconic) {
    // A minimized window is moved by dragging anywhere, as with a caption.
    SendMessageW(form_->Handle(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, m.lParam);
    return;
  }
  SetHotElement(0, true);
  if (shape.Maximized) {
    RECT window;
    GetWindowRect(form_->Handle(), &window);
    // A press in a maximized window's top band only activates the window and is not passed on, so
    // the window cannot be dragged.
    if (GET_Y_LPARAM(m.lParam) - window.top <= FrameThicknessY() + CaptionBarHeight()) {
      if (GetActiveWindow() != form_->Handle()) SetActiveWindow(form_->Handle());
      return;
    }
  }
  CallSaved(m);
}

void TsSkinProvider::HandleNcButtonUp(Message& m) {
  const int code = static_cast<int>(m.wParam);
  if (!ButtonCode(code)) {
    CallSaved(m);
    return;
  }
  const HWND wnd = form_->Handle();
  const FormShape shape = Shape();
  // CaptionButtons::ButtonPressed tells whether a press began on a button; a release with no press
  // only clears the hot state.
  const bool pressed = CaptionButtons::ButtonPressed;
  switch (code) {
    case kCodeMinimize: {
      const CaptionButton& r = Buttons.Minimize;
      RECT window;
      GetWindowRect(wnd, &window);
      const int x = GET_X_LPARAM(m.lParam) - window.left, y = GET_Y_LPARAM(m.lParam) - window.top;
      // The release counts only inside the minimize button's rectangle in window coordinates;
      // released elsewhere, it goes to the system.
      const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
      if (pressed && inside) {
        SetHotElement(0, false);
        Buttons.Minimize.State = 0;
        SendMessageW(wnd, WM_SYSCOMMAND, shape.Iconic ? SC_RESTORE : SC_MINIMIZE, 0);
        MarkChanged();
        return;
      }
      if (!pressed) SetHotElement(0, true);
      CallSaved(m);
      return;
    }
    case kCodeMaximize:
      // When neither maximize nor restore is allowed, the release is swallowed.
      if (!(MaxEnabled(shape) || (shape.Maximized && RestoreEnabled(shape)))) return;
      SetHotElement(0, true);
      if (!pressed) {
        CallSaved(m);
        return;
      }
      SendMessageW(wnd, WM_SYSCOMMAND, shape.Maximized ? SC_RESTORE : SC_MAXIMIZE, 0);
      if (sysMenu_) sysMenu_->Refresh();
      return;
    case kCodeClose:
      if (pressed) {
        // All button state is cleared before the close command is sent, so nothing is read after
        // SC_CLOSE.
        Buttons.Close.State = 0;
        Buttons.HotCode = 0;
        CaptionButtons::ButtonPressed = false;
        SendMessageW(wnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return;
    case kCodeHelp:
      if (pressed) {
        SendMessageW(wnd, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
        SetHotElement(0, true);
        if (sysMenu_) sysMenu_->Refresh();
        // WM_NCPAINT with wParam 1 repaints the whole frame after the help mode starts.
        SendMessageW(wnd, WM_NCPAINT, 1, 0);
      } else {
        SetHotElement(0, true);
      }
      return;
    default: {
      const size_t user = static_cast<size_t>(code - kCodeUserFirst);
      // The size_t index makes any code below kCodeUserFirst too large, so it fails the size
      // check.
      if (pressed && user < TitleButtons.size() && TitleButtons[user]->OnMouseUp)
        TitleButtons[user]->OnMouseUp(TitleButtons[user].get(), GET_X_LPARAM(m.lParam),
                                      GET_Y_LPARAM(m.lParam));
      SetHotElement(0, true);
      return;
    }
  }
}

void TsSkinProvider::HandleNcDoubleClick(Message& m) {
  const FormShape shape = Shape();
  m.result = 0;
  if (m.wParam == HTCAPTION) {
    // A double click on the caption toggles maximize and restore when the window menu allows it;
    // an unskinned minimized window is always restored.
    if ((HasWindowMenu() && (MaxEnabled(shape) || RestoreEnabled(shape))) ||
        (!HasSkinnedFrame() && shape.Iconic)) {
      SendMessageW(form_->Handle(), WM_SYSCOMMAND,
                   shape.Maximized || shape.Iconic ? SC_RESTORE : SC_MAXIMIZE, 0);
      if (sysMenu_) sysMenu_->Refresh();
    }
  } else if (m.wParam == HTSYSMENU) {
    // A double click on the icon closes the form.
    form_->Close();
  }
}

void TsSkinProvider::HandleNcRightButton(Message& m) {
  if (m.wParam != HTCAPTION && m.wParam != HTSYSMENU) {
    CallSaved(m);
    return;
  }
  m.result = 0;
  if (m.msg != WM_NCRBUTTONUP) return;  // the press is the system's no longer
  // Without a skinned frame the system shows its own menu.
  if (!HasSkinnedFrame()) {
    CallSaved(m);
    return;
  }
  SetHotElement(0, true);
  ShowWindowMenu(GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam));
}

void TsSkinProvider::HandleSysCommand(Message& m) {
  // The low four bits of a system command are the system's own, so they are masked off before
  // comparing; SC_MINIMIZE below is compared unmasked.
  const WPARAM command = m.wParam & 0xFFF0;
  if (m.wParam == (SC_MOVE | HTCAPTION)) RedrawWindow(form_->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  // SC_KEYMENU with lParam ' ' is the Alt+Space request for the window menu.
  const bool keyMenu = command == SC_KEYMENU && m.lParam == ' ';
  if (keyMenu && HasWindowMenu() && HasSkinnedFrame()) {
    // Alt+Space: the window menu is ours, the system has none to show.
    ShowWindowMenuBelowIcon();
    m.result = 0;
    return;
  }
  CallSaved(m);
  if (m.wParam == SC_MINIMIZE) {
    // Minimizing drops the image, so the next paint makes one at the minimized size.
    if (TBitmap* image = SkinData.CacheBitmap()) *image = TBitmap();
    MarkChanged();
  } else if (command == SC_MAXIMIZE || command == SC_RESTORE) {
    // Setting HotCode first makes SetHotElement(0) go through and redraw the maximize button with
    // its new glyph.
    if (MaxVisible(Shape())) Buttons.HotCode = kCodeMaximize;
    SetHotElement(0, true);
    if (!HasSkinnedFrame() && command == SC_RESTORE) {
      MarkChanged();
      RemoveRegion();
    }
  }
}

// --- size, showing, snapping

void TsSkinProvider::HandleSize(Message& m) {
  const int w = LOWORD(m.lParam), h = HIWORD(m.lParam);
  const RECT last = prevClientRect_;
  // An empty previous rectangle is the first size message and is treated as a shrink.
  const bool shrank = w < last.right || h < last.bottom || IsRectEmpty(&last);
  if (shrank && form_->HandleAllocated()) {
    const SkinModel* model = SkinData.Model();
    const TsGeneralData* s = SkinData.Section();
    if (model && s) {
      for (const char* corner : {"IMGTOPRIGHT", "IMGBTMRIGHT"}) {
        const int mask = model->FindMask(SkinData.SectionIndex, SkinData.SectionName(), corner);
        if (!model->MaskIndexValid(mask)) continue;
        const MaskSize size = model->MaskStateSize(mask);
        // Right-hand corner pictures were drawn against the old client size; their old places are
        // invalidated so they are painted again at the new corner.
        RECT r{last.right - size.x, last.bottom - size.y, last.right, last.bottom};
        InvalidateRect(form_->Handle(), &r, TRUE);
      }
      // A gradient depends on the whole size, so the whole client is invalidated.
      if (s->GradientPercent > 0) InvalidateRect(form_->Handle(), nullptr, TRUE);
    }
    if (GripMode == TsGripMode::gmRightBottom) {
      RECT grip{w - 20, h - 20, w, h};
      InvalidateRect(form_->Handle(), &grip, TRUE);
    }
  }
  // On a plain client that grew, the grip's old 20 by 20 place is invalidated so the old grip is
  // painted over.
  if (GripMode == TsGripMode::gmRightBottom && !IsRectEmpty(&last) && !SkinData.NeedsFullRepaint() &&
      (w > last.right || h > last.bottom)) {
    RECT old{last.right - 20, last.bottom - 20, last.right, last.bottom};
    InvalidateRect(form_->Handle(), &old, TRUE);
  }
  // The new size is stored before the saved procedure runs, for the next comparison.
  prevClientRect_ = {0, 0, w, h};
  CallSaved(m);
  if (!Showing() || FormAnimating) return;
  const TBitmap* image = SkinData.CacheBitmap();
  const bool sameSize = image && image->Width() == OuterWidth() && image->Height() == OuterHeight();
  // The frame is repainted only when the image no longer fits the window; a minimized window on
  // system version 6 or later is skipped.
  if ((Shape().Iconic && SystemSixOrLater()) || sameSize) return;
  regionDirty_ = true;
  MarkChanged();
  MenuRowCount = -1;
  PaintNonClient();
}

void TsSkinProvider::HandleShowingChanged(Message& m) {
  TsSkinManager* manager = SkinData.UsedManager();
  const bool wanted = SkinData.BackgroundStale() && form_->Visible() && manager &&
                      ManagerSeams().AnimateWindowChange;
  const TvtFormAnimation effect = manager ? (form_->BorderStyle == TFormBorderStyle::bsDialog
                                                 ? manager->AnimEffects().DialogShow
                                                 : manager->AnimEffects().FormShow)
                                          : TvtFormAnimation{false, 0};
  // The control adapter is made or refreshed on every change of showing, animated or not.
  CreateCtrlAdapter();
  if (!wanted || !effect.Active || effect.Time == 0) {
    CallSaved(m);
    return;
  }
  const HWND wnd = form_->Handle();
  ShowAnimating = true;
  FormAnimating = true;
  struct Done {
    TsSkinProvider& p;
    // The destructor clears both animation flags on every way out after this point, including when
    // a call throws.
    ~Done() {
      p.ShowAnimating = false;
      FormAnimating = false;
    }
  } done{*this};
  SendMessageW(wnd, WM_SETREDRAW, FALSE, 0);
  // The region is set while redraw is off, so the window appears already cut to shape; it is set
  // again after the animation in case the animation changed it.
  RebuildRegionHoles();
  ApplyRegion(false);
  CallSaved(m);
  SendMessageW(wnd, WM_SETREDRAW, TRUE, 0);
  ShowAnimating = false;
  ManagerSeams().AnimateWindowChange(form_, effect.Time);
  RebuildRegionHoles();
  ApplyRegion(false);
  FormAnimating = false;
  RedrawWindow(wnd, nullptr, nullptr,
               RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN |
                   (SkinData.NeedsFullRepaint() ? 0 : RDW_ERASE));
  regionBusy_ = false;
}

void TsSkinProvider::SnapPosition(WINDOWPOS& pos) const {
  if (!ScreenSnap || Shape().Maximized || (pos.flags & SWP_NOMOVE)) return;
  // A position of exactly (0, 0) is never snapped.
  if (pos.x == 0 && pos.y == 0) return;
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  MONITORINFO monitor{sizeof(monitor)};
  GetMonitorInfoW(MonitorFromWindow(form_->Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
  auto snap = [this](int& p, int edge, int e) {
    // For example, work area right 1920, width 800, x 1115: 800 + 1115 - 1920 = -5, and |-5| < 10
    // snaps x to 1120.
    if (std::abs(e + p - edge) < SnapBuffer) p = edge - e;
  };
  const int w = OuterWidth(), h = OuterHeight();
  snap(pos.x, work.right, w);
  snap(pos.y, work.bottom, h);
  snap(pos.x, work.left, monitor.rcMonitor.left);
  snap(pos.y, work.top, monitor.rcMonitor.top);
}

}  // namespace folvane
