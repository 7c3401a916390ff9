/*
 * Paints group boxes from the skin. PaintImage builds the cached image: what lies behind the box
 * above the frame line, then the section frame from half the caption's height down, then the
 * caption over a strip copied from behind. PaintWindow rebuilds that image and copies it to the
 * screen while clipping out every visible sibling that overlaps the box. CaptionTextSize measures
 * the caption with the window font across the box's width, and CaptionHeight gives the height of
 * the caption strip. CopyBehind is shared with other adapters.
 */
#include "forms/win/vtGroupBoxWnd.h"

#include <algorithm>
#include <cstdint>

#include "forms/AdapterLook.h"
#include "forms/win/ButtonWindow.h"
#include "paint/PaintColor.h"
#include "paint/win/sCommonData.h"
#include "runtime/win/Bitmap.h"
#include "skin/SkinModel.h"
#include "skin/win/SkinCommands.h"
#include "win32/DeviceContexts.h"

namespace folvane {

void CopyBehind(TBitmap& image, const BackgroundInfo& behind, const PixelRect& rect) {
  PixelBuffer& out = image.Pixels();
  // The rectangle is first clamped to the image, so parts of `rect` that lie outside it are
  // ignored.
  const PixelRect r = ClampRect(rect, out.Width(), out.Height());
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) {
      TColor c = ConvertColor(behind.Color);
      // The fill colour is used unless a bitmap lies behind. Pixels that fall outside that bitmap
      // are skipped and keep what they had. For example, with an offset of (10,5), pixel (3,2)
      // samples the bitmap at (13,7).
      if (behind.IsBitmap && behind.Bitmap) {
        // The sums are taken in 64 bits, so large offsets cannot overflow int before the bounds
        // test.
        const std::int64_t bx = std::int64_t{x} + behind.OffsetX;
        const std::int64_t by = std::int64_t{y} + behind.OffsetY;
        if (bx < 0 || by < 0 || bx >= behind.Bitmap->Width() || by >= behind.Bitmap->Height())
          continue;
        c = behind.Bitmap->GetColor(static_cast<int>(bx), static_cast<int>(by));
      }
      out.SetColor(x, y, c & 0xFFFFFF);
    }
}

SIZE TvtGroupBoxWnd::CaptionTextSize() const {
  // Without a caption the size is zero, so the frame starts at the very top of the image.
  if (WindowText.empty()) return {0, 0};
  WindowDC screen(nullptr);
  RECT box{};
  GetWindowRect(Handle(), &box);
  return MeasureAdapterText(screen.Get(), WindowFont(), WindowText, box.right - box.left,
                            DT_CENTER | DT_SINGLELINE);
}

int TvtGroupBoxWnd::CaptionHeight() const {
  // Only the height matters here, so the strip is sized for a zero-width text.
  return GroupBoxCaptionRect(0, CaptionTextSize().cy).Height();
}

void TvtGroupBoxWnd::HandleMessage(Message& m) {
  if (!Skinned()) {
    TvtMainWnd::HandleMessage(m);
    return;
  }
  if (HandleWholeWindowPaint(m)) return;
  switch (m.msg) {
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Enabling, text and focus changes go to the default handling with redrawing held off.
      WithoutRedraw([&] { TvtMainWnd::HandleMessage(m); });
      return;
    case SM_VANTILECMD:
      // The caption strip, which the parent's painting leaves to the box.
      if (SkinCommandCode(m.wParam) == SKC_GETMANAGER) {
        m.result = CaptionHeight();
        return;
      }
      break;
    default:
      break;
  }
  TvtMainWnd::HandleMessage(m);
}

void TvtGroupBoxWnd::PaintWindow(WPARAM givenDC) {
  RefreshGeometry();
  PaintDC paint(Handle(), givenDC);
  if (SkinData()->PaintHeld() || !paint.Get()) return;
  MarkImageChanged();
  RenderImage();
  TBitmap* image = SkinData()->CacheBitmap();
  if (!image || image->Empty()) return;
  // The windows inside the box are its siblings: they may lie above or
  // below it and paint themselves.
  const int saved = SaveDC(paint.Get());
  RECT box{};
  GetWindowRect(Handle(), &box);
  // Enumeration starts at the first sibling, so windows both above and below the box in z-order
  // are clipped out.
  for (HWND other = GetWindow(Handle(), GW_HWNDFIRST); other;
       other = GetWindow(other, GW_HWNDNEXT)) {
    RECT r{}, hit{};
    if (other == Handle() || !IsWindowVisible(other) || !GetWindowRect(other, &r) ||
        !IntersectRect(&hit, &r, &box))
      continue;
    // The overlap is found in screen coordinates and then mapped into the box's client coordinates
    // for the clip.
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&hit), 2);
    ExcludeClipRect(paint.Get(), hit.left, hit.top, hit.right, hit.bottom);
  }
  BitBlt(paint.Get(), 0, 0, image->Width(), image->Height(), image->DC(), 0, 0, SRCCOPY);
  RestoreDC(paint.Get(), saved);
}

void TvtGroupBoxWnd::PaintImage() {
  TBitmap* image = SizedImage();
  if (!image) return;
  const int w = image->Width(), h = image->Height();
  const BackgroundInfo behind = Behind();
  const SIZE text = CaptionTextSize();
  const PixelRect caption = GroupBoxCaptionRect(text.cx, text.cy);
  // For example, a caption strip 16 pixels high puts the frame's top at row 8. The value is capped
  // at the image height.
  const int frameTop = std::min(caption.Height() / 2, h);
  CopyBehind(*image, behind, {0, 0, w, frameTop});
  PaintControlSection(*SkinData(), behind, true, true, image->Pixels(), {0, frameTop},
                      {0, frameTop, w, h}, 0);
  if (WindowText.empty()) return;
  CopyBehind(*image, behind, caption);
  // The text rectangle is cut at the image's right edge.
  const RECT r{caption.Left, caption.Top, std::min(caption.Right, w), caption.Bottom};
  DrawAdapterText(image->DC(), WindowFont(), WindowText, IsWindowEnabled(Handle()) != FALSE, r,
                  DT_CENTER | DT_SINGLELINE | DT_VCENTER, *SkinData(), false);
}

}  // namespace folvane
