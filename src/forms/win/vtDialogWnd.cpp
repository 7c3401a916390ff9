/*
 * Subclasses a standard dialog window and draws its frame, caption, icon, close glyph and client
 * background from the skin's DIALOG and FORMTITLE sections. Render builds one bitmap the size of
 * the whole window and applies the window region. PaintFrame copies the non-client strips of that
 * bitmap to the window, WM_ERASEBKGND copies its client part, and child adapters read it through
 * SKC_GETBACKGROUND. The frame and caption sizes come from system metrics for the frame kind
 * chosen in the constructor. WS_SYSMENU is removed while the subclass is in place, so the close
 * button and window menu are driven by hit testing and the mouse messages in HandleMessage. The
 * destructor puts the style back.
 */
#include "forms/win/vtDialogWnd.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>

#include "forms/RegionHoles.h"
#include "paint/BackgroundInfo.h"
#include "paint/PaintColor.h"
#include "paint/PaintGlyph.h"
#include "paint/PaintMask.h"
#include "paint/SectionPainting.h"
#include "paint/win/TextCanvas.h"
#include "paint/win/sCommonData.h"
#include "paint/win/sSkinText.h"
#include "runtime/win/Graphics.h"
#include "skin/SkinModel.h"
#include "skin/win/SkinCommands.h"
#include "skin/win/sSkinManager.h"
#include "win32/DeviceContexts.h"
#include "win32/WindowText.h"

namespace folvane {

namespace {

constexpr UINT_PTR kDialogSubclassId = 0x5644;  // "VD": one dialog adapter per window
const char kDialogSection[] = "DIALOG";
const char kTitleSection[] = "FORMTITLE";
const char kGlobalInfo[] = "GLOBALINFO";
// The close-button size used when the skin has no close mask.
constexpr int kMissingGlyphSize = 21;

// Every bit must be present: WS_CAPTION counts only when both of its border bits are set.
bool StyleHas(LONG_PTR style, LONG_PTR bits) { return (style & bits) == bits; }

void CaptionFontInto(TFont& font) {
  NONCLIENTMETRICSW metrics;
  // If the metrics can't be read, the font stays as it was. Bold is used for any weight of FW_BOLD
  // or more.
  if (!ReadNonClientMetrics(metrics)) return;
  font.SetName(metrics.lfCaptionFont.lfFaceName);
  font.SetHeight(metrics.lfCaptionFont.lfHeight);
  font.SetStyle(metrics.lfCaptionFont.lfWeight >= FW_BOLD ? fsBold : 0);
}

HICON DialogIcon(HWND wnd) {
  // The small icon is preferred, and the big one is the fallback.
  auto icon = reinterpret_cast<HICON>(SendMessageW(wnd, WM_GETICON, ICON_SMALL, 0));
  if (!icon) icon = reinterpret_cast<HICON>(SendMessageW(wnd, WM_GETICON, ICON_BIG, 0));
  return icon;
}

}  // namespace

TvtDialogWnd::TvtDialogWnd(HWND wnd, TsSkinManager& manager) : wnd_(wnd), manager_(&manager) {
  const LONG_PTR style = GetWindowLongPtrW(wnd, GWL_STYLE);
  hasSysMenu_ = (style & WS_SYSMENU) != 0;
  hasCaption_ = StyleHas(style, WS_CAPTION);
  // A popup without a full caption gets no frame; a thick frame means a sizing frame; anything
  // else gets a dialog frame.
  if ((style & WS_POPUP) && !hasCaption_)
    frameKind_ = DialogFrame::None;
  else if (style & WS_THICKFRAME)
    frameKind_ = DialogFrame::Sizing;
  else
    frameKind_ = DialogFrame::Dialog;
  // If subclassing fails, the style is left untouched and no image is built; the hook checks
  // Subclassed().
  if (!subclass_.Install(wnd, Proc, kDialogSubclassId, reinterpret_cast<DWORD_PTR>(this))) return;
  // The adapter draws its own close button and window menu; without the
  // style the system paints none of its own over them.
  if (hasSysMenu_) SetWindowLongPtrW(wnd, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_SYSMENU));
  // The brush returned for every WM_CTLCOLOR reply below.
  clientBrush_.Reset(CreateSolidBrush(ClientColor()));
  if (hasSysMenu_) sysMenu_ = std::make_unique<TvtSystemMenu>(wnd);
  // The first image is built at once, so that children asking for their background find one.
  Render();
}

TvtDialogWnd::~TvtDialogWnd() {
  // Whether to restore is read before the subclass is removed. After removal, the style restore
  // and the redraw reach only the system's painting.
  const bool live = subclass_.Installed() && IsWindow(wnd_);
  subclass_.Remove();
  // A destroyed window needs nothing restored.
  if (!live) return;
  if (hasSysMenu_)
    SetWindowLongPtrW(wnd_, GWL_STYLE, GetWindowLongPtrW(wnd_, GWL_STYLE) | WS_SYSMENU);
  if (region_.Applied()) region_.Remove(wnd_, false);
  RedrawWindow(wnd_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// --- geometry, from the system's metrics

int TvtDialogWnd::BorderWidth() const {
  if (frameKind_ == DialogFrame::None) return 0;
  return GetSystemMetrics(frameKind_ == DialogFrame::Sizing ? SM_CXFRAME : SM_CXDLGFRAME);
}

int TvtDialogWnd::BorderHeight() const {
  if (frameKind_ == DialogFrame::None) return 0;
  return GetSystemMetrics(frameKind_ == DialogFrame::Sizing ? SM_CYFRAME : SM_CYDLGFRAME);
}

int TvtDialogWnd::CaptionHeight() const {
  if (frameKind_ == DialogFrame::None || !hasCaption_) return 0;
  return GetSystemMetrics(SM_CYCAPTION);
}

// The client origin relative to the window's top-left: a window left edge of 100 with a client
// origin at 108 gives x = 8.
POINT TvtDialogWnd::ClientOffset() const {
  RECT window{};
  GetWindowRect(wnd_, &window);
  POINT origin{0, 0};
  ClientToScreen(wnd_, &origin);
  return {origin.x - window.left, origin.y - window.top};
}

int TvtDialogWnd::CloseGlyph() const {
  const SkinModel& model = manager_->Model();
  const int info = model.FindSection(kGlobalInfo);
  if (info < 0) return kNoIndex;
  const bool big = frameKind_ == DialogFrame::Sizing;
  // Sizing frames prefer the big close icon and others the small one; an invalid small mask falls
  // back to the big one. The result is kNoIndex without GLOBALINFO.
  int glyph = model.FindMask(info, kGlobalInfo, big ? "BICONCLOSE" : "SICONCLOSE");
  if (!model.MaskIndexValid(glyph)) glyph = model.FindMask(info, kGlobalInfo, "BICONCLOSE");
  return glyph;
}

RECT TvtDialogWnd::CloseButtonRect() const {
  // An empty rectangle means there is no button, and both HitTest and RenderCaption treat it so.
  if (!hasSysMenu_ || CaptionHeight() == 0) return {};
  const SkinModel& model = manager_->Model();
  const int glyph = CloseGlyph();
  MaskSize size{kMissingGlyphSize, kMissingGlyphSize};
  if (model.MaskIndexValid(glyph)) size = model.MaskStateSize(glyph);
  RECT window{};
  GetWindowRect(wnd_, &window);
  const int right = window.right - window.left - BorderWidth() - 2;
  // The button sits 2 pixels inside the right border and is centred in the border-plus-caption
  // band, never above 0. With border 3, caption 23, glyph 21 and a 400-wide window: top (26 - 21)
  // / 2 = 2, right 395, left 374.
  const int top = std::max((CaptionHeight() + BorderHeight() - size.y) / 2, 0);
  return {right - size.x, top, right, top + size.y};
}

RECT TvtDialogWnd::IconRect() const {
  // A window without a caption or without an icon has no icon area.
  if (CaptionHeight() == 0 || !DialogIcon(wnd_)) return {};
  const int size = GetSystemMetrics(SM_CXSMICON);
  const int top = (BorderHeight() + CaptionHeight() - size) / 2;
  return {BorderWidth(), top, BorderWidth() + size, top + size};
}

void TvtDialogWnd::ShowWindowMenu(int x, int y) {
  if (!sysMenu_) return;
  const LONG_PTR style = GetWindowLongPtrW(wnd_, GWL_STYLE);
  // The menu's items are refreshed from the current style and window state each time it opens.
  DialogMenuState state;
  state.FrameKind = frameKind_;
  state.SysMenu = hasSysMenu_;
  state.MinimizeBox = (style & WS_MINIMIZEBOX) != 0;
  state.MaximizeBox = (style & WS_MAXIMIZEBOX) != 0;
  state.Zoomed = IsZoomed(wnd_) != FALSE;
  state.Iconic = IsIconic(wnd_) != FALSE;
  sysMenu_->Refresh(state);
  sysMenu_->PopupAt(x, y);
}

void TvtDialogWnd::ShowWindowMenuBelowIcon() {
  RECT window{};
  GetWindowRect(wnd_, &window);
  // Screen coordinates of the point just below the icon, inside the frame.
  ShowWindowMenu(window.left + BorderWidth(),
                 window.top + BorderHeight() + GetSystemMetrics(SM_CYSMICON));
}

TColor TvtDialogWnd::ClientColor() const {
  const SkinModel& model = manager_->Model();
  const TsGeneralData* section = model.Section(model.FindSection(kDialogSection));
  // The DIALOG section's colour if there is one, otherwise the skin's global background.
  return section ? section->Color : model.GlobalBackColor();
}

// --- the window image

void TvtDialogWnd::Render() {
  RECT window{};
  // When the rectangle can't be read or is empty, the previous image is kept.
  if (!GetWindowRect(wnd_, &window)) return;
  const int w = window.right - window.left, h = window.bottom - window.top;
  if (w <= 0 || h <= 0) return;
  // The bitmap is reallocated only when the window size changes. A failed allocation leaves an
  // empty image, and PaintFrame and background requests test for that by its zero width.
  if (image_.Width() != w || image_.Height() != h) {
    try {
      image_ = TBitmap(w, h, PixelFormat::Bgr24);
    } catch (const std::exception&) {
      image_ = TBitmap();
      return;
    }
  }
  const SkinModel& model = manager_->Model();
  // Section state 1 is the active look and 0 the inactive look.
  const int state = ActiveLook ? 1 : 0;
  PixelBuffer& pixels = image_.Pixels();
  const int dialog = model.FindSection(kDialogSection);
  if (dialog >= 0) {
    PaintSection(SectionPaint(model, dialog, kDialogSection)
                     .Over(ColorBackground(ClientColor()))
                     .InState(state),
                 pixels, {0, 0, w, h});
  }
  // Every render redraws the caption over the body and then reapplies the region.
  RenderCaption(model.FindSection(kTitleSection));
  ApplyRegion();
}

void TvtDialogWnd::ApplyRegion() {
  // A frameless window keeps its shape.
  if (frameKind_ == DialogFrame::None) return;
  constexpr UINT kRegionOptOut = 0xBC4D;
  constexpr WPARAM kKeepRectangular = 16802;
  // A window that echoes this private value back keeps its rectangular shape.
  if (SendMessageW(wnd_, kRegionOptOut, kKeepRectangular, 0) ==
      static_cast<LRESULT>(kKeepRectangular))
    return;
  const SkinModel& model = manager_->Model();
  const int dialog = model.FindSection(kDialogSection);
  const int title = model.FindSection(kTitleSection);
  const int frameMask = dialog >= 0 ? model.FindMask(dialog, kDialogSection, "BORDERSMASK") : kNoIndex;
  // A mask is looked up only when its section exists, and the title mask only when there is a
  // caption.
  const int titleMask =
      title >= 0 && CaptionHeight() > 0 ? model.FindMask(title, kTitleSection, "BORDERSMASK") : kNoIndex;
  const SIZE size{image_.Width(), image_.Height()};
  region_.Apply(wnd_, size, RegionHolesFor(model, frameMask, titleMask, size.cx, size.cy), true);
}

void TvtDialogWnd::RenderCaption(int sectionIndex) {
  // The band covers the top border and the caption; painting is clipped to the image height.
  const int band = BorderHeight() + CaptionHeight();
  if (CaptionHeight() == 0) return;
  const SkinModel& model = manager_->Model();
  PixelBuffer& pixels = image_.Pixels();
  const int w = pixels.Width();
  const int state = ActiveLook ? 1 : 0;
  if (sectionIndex >= 0)
    PaintSection(SectionPaint(model, sectionIndex, kTitleSection)
                     .Over(BitmapBackground(pixels))
                     .InState(state)
                     .FillingCentre(true),
                 pixels, {0, 0, w, std::min(band, pixels.Height())});
  const int iconSize = GetSystemMetrics(SM_CXSMICON);
  int textLeft = BorderWidth() + 4;
  if (HICON icon = DialogIcon(wnd_)) {
    // The icon is drawn through GDI at the left border, centred in the band. GdiFlush completes
    // that drawing before the direct pixel writes that follow.
    DrawIconEx(image_.DC(), BorderWidth(), (band - iconSize) / 2, icon, iconSize, iconSize, 0,
               nullptr, DI_NORMAL);
    GdiFlush();
    textLeft += iconSize;
  }
  const RECT close = CloseButtonRect();
  const int glyph = CloseGlyph();
  // The glyph is painted only with a non-empty rectangle and a valid mask, and is faded while the
  // window is inactive.
  if (close.right > close.left && model.MaskIndexValid(glyph))
    PaintGlyph(pixels, {close.left, close.top}, StateColumn(closeState_),
               BitmapBackground(pixels), *model.Mask(glyph),
               ActiveLook ? kGlyphNormal : kGlyphFaded);
  // The text stops 6 pixels before the close button, or before the right border when there is no
  // button.
  const int textRight = (close.right > close.left ? close.left : w - BorderWidth()) - 6;
  DrawCaptionText({textLeft, BorderHeight(), textRight, band});
}

void TvtDialogWnd::DrawCaptionText(const RECT& box) {
  const std::wstring text = WindowTextOf(wnd_);
  // No text, or no room for it, means nothing is drawn.
  if (text.empty() || box.right <= box.left) return;
  TextCanvas canvas(image_.DC());
  CaptionFontInto(canvas.Font);
  canvas.BrushClear = true;
  const SIZE extent = TextExtent(canvas, text);
  RECT r = box;
  // The text is centred in the box: a box from 3 to 26 with text 16 high gives top 3 + (23 - 16) /
  // 2 = 6 and bottom 22.
  r.top += (r.bottom - r.top - extent.cy) / 2;
  r.bottom = r.top + extent.cy;
  const int title = manager_->Model().FindSection(kTitleSection);
  DrawSectionText(canvas, text, IsWindowEnabled(wnd_) != FALSE, r,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS, title, ActiveLook,
                  manager_);
  GdiFlush();
}

void TvtDialogWnd::PaintFrame() {
  if (image_.Width() == 0) return;
  const POINT offset = ClientOffset();
  RECT client{};
  GetClientRect(wnd_, &client);
  const int w = image_.Width(), h = image_.Height();
  const int right = offset.x + client.right, bottom = offset.y + client.bottom;
  WindowDC dc(wnd_, WindowArea::WithFrame);
  HDC src = image_.DC();
  // Four copies: the top strip down to the client top, then the left, bottom and right strips. The
  // client area is left for WM_ERASEBKGND.
  BitBlt(dc.Get(), 0, 0, w, offset.y, src, 0, 0, SRCCOPY);
  BitBlt(dc.Get(), 0, offset.y, offset.x, h - offset.y, src, 0, offset.y, SRCCOPY);
  BitBlt(dc.Get(), offset.x, bottom, w - offset.x, h - bottom, src, offset.x, bottom, SRCCOPY);
  BitBlt(dc.Get(), right, offset.y, w - right, bottom - offset.y, src, right, offset.y, SRCCOPY);
}

// --- the caption's close button

LRESULT TvtDialogWnd::HitTest(LPARAM lp) {
  RECT window{};
  GetWindowRect(wnd_, &window);
  // The coordinates are cast to short so that negative screen positions survive. They are then
  // made relative to the window's top-left.
  const POINT p{static_cast<short>(LOWORD(lp)) - window.left,
                static_cast<short>(HIWORD(lp)) - window.top};
  const RECT close = CloseButtonRect();
  // The tests run in order: close button, icon (only when there is a window menu), then caption
  // band. The result -1 means none of them matched.
  if (PtInRect(&close, p)) return HTCLOSE;
  const RECT icon = IconRect();
  if (sysMenu_ && PtInRect(&icon, p)) return HTSYSMENU;
  if (p.y >= BorderHeight() && p.y < BorderHeight() + CaptionHeight() && p.x >= BorderWidth() &&
      p.x < window.right - window.left - BorderWidth())
    return HTCAPTION;
  return -1;
}

void TvtDialogWnd::SetCloseState(LookState state) {
  // An unchanged state causes no work. A change re-renders the whole image and repaints the frame.
  if (state == closeState_) return;
  closeState_ = state;
  Render();
  PaintFrame();
}

// --- messages

LRESULT TvtDialogWnd::SkinCommand(WPARAM wp, LPARAM lp) {
  switch (SkinCommandCode(wp)) {
    case SKC_ISSKINNED:
      return 1;
    case SKC_GETBGCOLOR:
      return static_cast<LRESULT>(ClientColor());
    case SKC_GETCLIENTOFFSET: {
      const POINT offset = ClientOffset();
      // The client offset is packed as x in the low word and y in the high word.
      return MAKELONG(offset.x, offset.y);
    }
    case SKC_GETBACKGROUND:
      if (lp) AnswerBackground(*reinterpret_cast<BackgroundRequest*>(lp));
      return 0;
    default:
      return 0;
  }
}

// A child asks in the dialog's client coordinates; the image starts at the
// window's top-left.
void TvtDialogWnd::AnswerBackground(BackgroundRequest& r) {
  if (image_.Width() == 0) Render();
  if (image_.Width() == 0) {
    r.Kind = kBackgroundColor;
    r.Color = ClientColor();
    return;
  }
  const POINT offset = ClientOffset();
  r.Kind = kBackgroundBitmap;
  // The request either has the area copied straight into its DC, or gets the bitmap itself with
  // its offset moved into window coordinates. An offset of (10, 20) with a client offset of (8,
  // 31) becomes (18, 51).
  if (r.PaintInto) {
    if (r.DC)
      BitBlt(r.DC, r.Rect.left, r.Rect.top, r.Rect.right - r.Rect.left, r.Rect.bottom - r.Rect.top,
             image_.DC(), r.OffsetX + offset.x, r.OffsetY + offset.y, SRCCOPY);
    return;
  }
  r.Bitmap = &image_;
  r.OffsetX += offset.x;
  r.OffsetY += offset.y;
}

LRESULT TvtDialogWnd::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) {
  // Preset to handled. Every case that breaks ends at the bottom, which clears the flag and so
  // passes the message to the system.
  handled = true;
  switch (msg) {
    case WM_NCPAINT:
      // An invisible window is left to the system's non-client painting.
      if (!IsWindowVisible(wnd_)) break;
      Render();
      PaintFrame();
      return 0;
    case WM_NCACTIVATE: {
      // The system paints its own caption here: the skinned one follows.
      const LRESULT result = DefSubclassProc(wnd_, msg, wp, lp);
      // The active look is recorded after the system has run, then the skinned caption is painted
      // over it.
      ActiveLook = wp != 0;
      Render();
      PaintFrame();
      return result;
    }
    case WM_SETTEXT:
    case WM_ENABLE: {
      const LRESULT result = DefSubclassProc(wnd_, msg, wp, lp);
      Render();
      PaintFrame();
      return result;
    }
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED: {
      const LRESULT result = DefSubclassProc(wnd_, msg, wp, lp);
      Render();
      // The image always follows the new size, but it is drawn only while the window is visible.
      if (IsWindowVisible(wnd_)) PaintFrame();
      return result;
    }
    case WM_ERASEBKGND: {
      if (image_.Width() == 0) Render();
      const POINT offset = ClientOffset();
      RECT client{};
      GetClientRect(wnd_, &client);
      // The client part of the image is copied at the client offset. Returning 1 tells the system
      // the background is erased.
      BitBlt(reinterpret_cast<HDC>(wp), 0, 0, client.right, client.bottom, image_.DC(), offset.x,
             offset.y, SRCCOPY);
      return 1;
    }
    case WM_CTLCOLORDLG:
      return reinterpret_cast<LRESULT>(clientBrush_.Get());
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      auto dc = reinterpret_cast<HDC>(wp);
      SetBkColor(dc, ClientColor());
      const SkinModel& model = manager_->Model();
      // Static and button controls get the dialog's background colour and the DIALOG section's
      // font colour.
      if (const TsGeneralData* s = model.Section(model.FindSection(kDialogSection)))
        SetTextColor(dc, s->FontColor);
      return reinterpret_cast<LRESULT>(clientBrush_.Get());
    }
    case WM_NCHITTEST: {
      const LRESULT code = HitTest(lp);
      if (code == HTCLOSE) {
        // Entering the close button makes it hot only from Normal, so a pressed button stays
        // pressed. Leaving it resets only the hot state.
        if (closeState_ == LookState::Normal) SetCloseState(LookState::Hot);
        return code;
      }
      if (closeState_ == LookState::Hot) SetCloseState(LookState::Normal);
      if (code == HTCAPTION || code == HTSYSMENU) return code;
      break;
    }
    case WM_NCLBUTTONDOWN:
      // A press on the close button only shows the pressed look; the close happens on release.
      if (wp == HTCLOSE) {
        SetCloseState(LookState::Pressed);
        return 0;
      }
      if (wp == HTSYSMENU) {
        ShowWindowMenuBelowIcon();
        return 0;
      }
      break;
    case WM_NCLBUTTONUP:
      // The window closes only if the press also started on the button. A release anywhere else
      // resets the look.
      if (wp == HTCLOSE && closeState_ == LookState::Pressed) {
        SetCloseState(LookState::Normal);
        PostMessageW(wnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
      }
      if (closeState_ != LookState::Normal) SetCloseState(LookState::Normal);
      break;
    case WM_NCMOUSELEAVE:
      if (closeState_ != LookState::Normal) SetCloseState(LookState::Normal);
      break;
    case WM_NCLBUTTONDBLCLK:
      if (wp == HTSYSMENU && sysMenu_) PostMessageW(wnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;  // a dialog box is not maximized from its caption
    case WM_NCRBUTTONDOWN:
      // A right press on the caption or icon is swallowed, so the menu opens on the release.
      if (wp == HTCAPTION || wp == HTSYSMENU) return 0;
      break;
    case WM_NCRBUTTONUP:
      if (wp == HTCAPTION || wp == HTSYSMENU)
        ShowWindowMenu(static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)));
      return 0;
    case WM_SYSCOMMAND:
      // Alt+Space: the system has no menu of its own to show any more.
      if ((wp & 0xFFF0) == SC_KEYMENU && lp == VK_SPACE && sysMenu_) {
        ShowWindowMenuBelowIcon();
        return 0;
      }
      break;
    case WM_NCDESTROY: {
      const LRESULT result = DefSubclassProc(wnd_, msg, wp, lp);
      // The subclass is removed only after the system has handled the destroy, so the destructor
      // later finds it removed.
      subclass_.Remove();
      return result;
    }
    default:
      break;
  }
  handled = false;
  return 0;
}

LRESULT CALLBACK TvtDialogWnd::Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                    DWORD_PTR data) {
  // The adapter comes from the subclass reference data. Skin commands are answered before any
  // other handling.
  auto* self = reinterpret_cast<TvtDialogWnd*>(data);
  try {
    if (msg == SM_VANTILECMD) return self->SkinCommand(wp, lp);
    bool handled = false;
    const LRESULT result = self->HandleMessage(msg, wp, lp, handled);
    if (handled) return result;
  } catch (...) {
    // The dialog keeps working with the system's painting.
  }
  // Unhandled messages, and any message whose handling threw, go to the next procedure in the
  // chain.
  return DefSubclassProc(wnd, msg, wp, lp);
}

}  // namespace folvane
