/*
 * Skins status bar controls by copying a cached image on each paint. The image holds the section
 * background, then a panel mask, divider and text for each part, or one panel in simple mode. The
 * skin's grip glyph is added when the bar has SBARS_SIZEGRIP. Text, part, mode and size changes
 * pass through the base handler first, then mark the image stale or invalidate so the next paint
 * rebuilds it. Frame painting is swallowed, and nothing is painted while the form animates.
 */
#include "forms/win/vtStatusBarWnd.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "paint/PaintGlyph.h"
#include "paint/PaintMask.h"
#include "paint/SectionPainting.h"
#include "paint/win/sCommonData.h"
#include "paint/win/sSkinText.h"
#include "runtime/win/Bitmap.h"
#include "skin/SkinModel.h"
#include "skin/win/SkinCommands.h"
#include "win32/DeviceContexts.h"

namespace folvane {

namespace {

constexpr int kTextInset = 4;
constexpr int kDividerWidth = 2;

// SB_GETTEXTLENGTH gives the length in the low word, with type flags in the high word. The buffer
// gets one more slot for the terminator and is cut back at the first null.
std::wstring PartText(HWND bar, WPARAM part) {
  const LRESULT info = SendMessageW(bar, SB_GETTEXTLENGTHW, part, 0);
  std::wstring text(static_cast<size_t>(LOWORD(info)) + 1, L'\0');
  SendMessageW(bar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text.data()));
  text.resize(wcslen(text.c_str()));
  return text;
}

}  // namespace

void TvtStatusBarWnd::HandleMessage(Message& m) {
  if (!Skinned()) {
    TvtMainWnd::HandleMessage(m);
    return;
  }
  switch (m.msg) {
    case WM_PAINT: {
      PaintDC paint(Handle(), m.wParam);
      PaintInto(paint.Get());
      m.result = 0;
      return;
    }
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT:
      PaintInto(reinterpret_cast<HDC>(m.wParam));
      m.result = 1;
      return;
    case WM_NCPAINT:
      m.result = 0;
      return;
    case WM_SIZE:
      TvtMainWnd::HandleMessage(m);
      // A resize erases and invalidates the whole client, since panel rectangles and the grip
      // follow the bar's width.
      RedrawWindow(Handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
      return;
    case SB_SETTEXTW:
    case SB_SETTEXTA:
    case SB_SIMPLE:
    case SB_SETPARTS:
      // The base handler applies the change first, so the rebuilt image reads the new parts and
      // text.
      TvtMainWnd::HandleMessage(m);
      MarkImageChanged();
      InvalidateRect(Handle(), nullptr, FALSE);
      return;
    default:
      break;
  }
  TvtMainWnd::HandleMessage(m);
}

void TvtStatusBarWnd::PaintInto(HDC dc) {
  if (!FormAnimating) PaintImageToClient(dc);
}

void TvtStatusBarWnd::PaintImage() {
  TBitmap* image = SizedImage();
  if (!image) return;
  PaintSectionImage(LookState::Normal);
  // SB_GETRECT and GetClientRect give client coordinates; shifting by the client origin places
  // them in the image.
  const POINT client = ClientOrigin();
  if (SendMessageW(Handle(), SB_ISSIMPLE, 0, 0)) {
    RECT r{};
    GetClientRect(Handle(), &r);
    OffsetRect(&r, client.x, client.y);
    // Some status bars answer for the simple text only under part 0.
    std::wstring text = PartText(Handle(), SB_SIMPLEID);
    if (text.empty()) text = PartText(Handle(), 0);
    PaintPanel(*image, r, text, true);
  } else {
    // Parts whose rectangle SB_GETRECT cannot give are skipped. Only the last part goes without a
    // divider: with 3 parts, parts 0 and 1 get one.
    const int count = static_cast<int>(SendMessageW(Handle(), SB_GETPARTS, 0, 0));
    for (int i = 0; i < count; ++i) {
      RECT r{};
      if (!SendMessageW(Handle(), SB_GETRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r)))
        continue;
      OffsetRect(&r, client.x, client.y);
      PaintPanel(*image, r, PartText(Handle(), static_cast<WPARAM>(i)), i == count - 1);
    }
  }
  if (GetWindowLongPtrW(Handle(), GWL_STYLE) & SBARS_SIZEGRIP) PaintGrip(*image);
}

void TvtStatusBarWnd::PaintPanel(TBitmap& image, RECT r, const std::wstring& text, bool last) {
  const SkinModel* model = SkinData()->Model();
  if (!model) return;
  const BackgroundInfo self = BitmapBackground(image.Pixels());
  const PixelRect panel{r.left, r.top, r.right, r.bottom};
  const int frame =
      model->FindMask(SkinData()->SectionIndex, SkinData()->SectionName(), "STATUSPANELMASK");
  if (const TsMaskData* mask = model->Mask(frame))
    PaintMask(image.Pixels(), ClampRect(panel, image.Width(), image.Height()), false, true, 0,
              *mask, self);
  // The divider is a 2-pixel strip inside the panel's right edge, clipped to the image; an empty
  // strip is not painted.
  if (!last) {
    const int divider = model->FindSection("DIVIDER");
    const PixelRect strip =
        ClampRect({r.right - kDividerWidth, r.top, r.right, r.bottom}, image.Width(), image.Height());
    if (!strip.IsEmpty())
      PaintSection(SectionPaint(*model, divider, "DIVIDER")
                       .Over(BitmapBackground(image.Pixels()))
                       .At({strip.Left, strip.Top})
                       .FillingCentre(true),
                   image.Pixels(), strip);
  }
  if (text.empty()) return;
  TextCanvas canvas(image.DC());
  auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  // A host control's font takes precedence over the window's WM_GETFONT font.
  canvas.Font = HostControl() ? HostControl()->Font() : FontFromHandle(font);
  // Text is inset 4 pixels on each side, centred on one line and cut with an ellipsis: a panel
  // from 10 to 110 gives text from 14 to 106.
  RECT textRect{r.left + kTextInset, r.top, r.right - kTextInset, r.bottom};
  DrawSectionText(canvas, text, IsWindowEnabled(Handle()) != FALSE, textRect,
                  DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS,
                  SkinData()->SectionIndex, false, SkinManager());
  GdiFlush();
}

void TvtStatusBarWnd::PaintGrip(TBitmap& image) {
  const SkinModel* model = SkinData()->Model();
  if (!model) return;
  const int globals = model->FindSection("GLOBALINFO");
  const int grip = model->FindMask(globals, "GLOBALINFO", "GRIPIMAGE");
  const TsMaskData* mask = model->Mask(grip);
  if (!mask) return;
  const MaskSize size = model->MaskStateSize(grip);
  // The grip sits flush with the bottom-right corner, clamped at 0 when the image is smaller than
  // the glyph.
  PaintGlyph(image.Pixels(),
             {std::max(image.Width() - size.x, 0), std::max(image.Height() - size.y, 0)}, 0,
             BitmapBackground(image.Pixels()), *mask, kGlyphNormal);
}

}  // namespace folvane
