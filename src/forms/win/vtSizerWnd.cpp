/*
 * Paints a size grip window from a cached image when skinned: the image holds what lies behind the
 * window with the skin's global grip glyph in its bottom-right corner. The window paints no
 * background or frame of its own. Every hit test answers as the bottom-right sizing border.
 * Unskinned windows go straight to the base handler.
 */
#include "forms/win/vtSizerWnd.h"

#include <algorithm>

#include "forms/win/vtGroupBoxWnd.h"
#include "paint/PaintGlyph.h"
#include "paint/win/sCommonData.h"
#include "runtime/win/Bitmap.h"
#include "skin/SkinModel.h"
#include "skin/win/sSkinManager.h"
#include "win32/DeviceContexts.h"

namespace folvane {

void TvtSizerWnd::HandleMessage(Message& m) {
  if (!Skinned()) {
    TvtMainWnd::HandleMessage(m);
    return;
  }
  switch (m.msg) {
    case WM_PAINT: {
      // Each WM_PAINT refreshes geometry and marks the image stale, so the cached bitmap is
      // rebuilt before it is copied.
      RefreshGeometry();
      PaintDC paint(Handle(), m.wParam);
      MarkImageChanged();
      RenderImage();
      TBitmap* image = SkinData()->CacheBitmap();
      if (paint.Get() && image && !image->Empty())
        BitBlt(paint.Get(), 0, 0, image->Width(), image->Height(), image->DC(), 0, 0, SRCCOPY);
      m.result = 0;
      return;
    }
    case WM_ERASEBKGND:
    case WM_NCPAINT:
      m.result = 1;
      return;
    case WM_NCHITTEST:
      if (IsWindowEnabled(Handle()))
        if (TsSkinManager* primary = TsSkinManager::PrimaryManager()) primary->SetHotWindow(nullptr);
      // The result is HTBOTTOMRIGHT whether enabled or not, so a press always starts sizing from
      // that corner.
      m.result = HTBOTTOMRIGHT;
      return;
    default:
      break;
  }
  TvtMainWnd::HandleMessage(m);
}

void TvtSizerWnd::PaintImage() {
  TBitmap* image = SizedImage();
  const SkinModel* model = SkinData()->Model();
  if (!image || !model) return;
  CopyBehind(*image, Behind(), {0, 0, image->Width(), image->Height()});
  const int globals = model->FindSection("GLOBALINFO");
  const int grip = model->FindMask(globals, "GLOBALINFO", "GRIPIMAGE");
  const TsMaskData* mask = model->Mask(grip);
  if (!mask) return;
  const MaskSize size = model->MaskStateSize(grip);
  // The glyph sits flush with the bottom-right corner, clamped at 0: a 12 x 12 grip in a 20 x 15
  // image lands at (8, 3).
  PaintGlyph(image->Pixels(),
             {std::max(image->Width() - size.x, 0), std::max(image->Height() - size.y, 0)}, 0,
             BitmapBackground(image->Pixels()), *mask, kGlyphNormal);
}

}  // namespace folvane
