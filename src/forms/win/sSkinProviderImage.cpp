// The window image: frame, caption band, icon, caption buttons and title
// painted off-screen into one bitmap of the whole window.
#include <algorithm>

#include "forms/win/sSkinProvider.h"
#include "forms/win/sSystemMenu.h"
#include "paint/MaskPieces.h"
#include "paint/PaintColor.h"
#include "paint/PaintGlyph.h"
#include "paint/PaintMask.h"
#include "paint/SectionPainting.h"
#include "paint/win/TextCanvas.h"
#include "paint/win/sSkinText.h"
#include "runtime/win/Application.h"
#include "skin/SkinModel.h"
#include "win32/DeviceContexts.h"

namespace folvane {

namespace {

void FillPixels(PixelBuffer& image, const PixelRect& rect, TColor color) {
  // The rectangle is clamped to the image first, so callers may pass areas that reach past its
  // edges.
  const PixelRect r = ClampRect(rect, image.Width(), image.Height());
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) image.SetColor(x, y, color);
}

// The caption font's height as the system has it; 0 (the font's own) when
// the system does not say.
int SystemCaptionFontHeight() {
  NONCLIENTMETRICSW metrics;
  if (!ReadNonClientMetrics(metrics)) return 0;
  return metrics.lfCaptionFont.lfHeight;
}

// The icon the caption shows: the form's own, else the program's.
HICON CaptionIcon(HWND wnd, bool large) {
  HICON icon = reinterpret_cast<HICON>(
      SendMessageW(wnd, WM_GETICON, large ? ICON_BIG : ICON_SMALL, 0));
  // The fallback order is the requested size, then the form's big icon, then the program's
  // MAINICON resource, then the system's default application icon.
  if (!icon) icon = reinterpret_cast<HICON>(SendMessageW(wnd, WM_GETICON, ICON_BIG, 0));
  if (!icon) icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
  if (!icon) icon = LoadIconW(nullptr, IDI_APPLICATION);
  return icon;
}

}  // namespace

int TsSkinProvider::FormSectionFrameStates() const {
  const SkinModel* model = SkinData.Model();
  const TsMaskData* frame = model ? model->Mask(SkinData.FrameMaskIndex) : nullptr;
  // The result is 0 when there is no frame mask, otherwise the mask's image count with a minimum
  // of 1.
  return frame ? std::max(frame->ImageCount, 1) : 0;
}

bool TsSkinProvider::ReuseTitleCache() const {
  if (titleDirty_ || !titleCache_ || CaptionBarHeight() == 0) return false;
  // With more than one frame state the caption band differs between active and inactive, so a
  // single cached band cannot be reused.
  if (FormSectionFrameStates() > 1) return false;
  const TBitmap* image = SkinData.CacheBitmap();
  // Reuse also needs the cached band to match the window's width and the image to match its
  // height; any resize forces a full render.
  return titleCache_->Width() == OuterWidth() && image && image->Height() == OuterHeight();
}

void TsSkinProvider::RenderWindowImage() {
  if (!form_ || !form_->HandleAllocated() || form_->Loading()) return;
  if (!SkinData.CacheBitmap()) {
    // On first use the image is created and the plain background is set up, and each child then
    // gets SKC_PLAINBG through SkinChildWalk.
    SkinData.InitCacheBitmap();
    SkinData.UpdatePlainBackground(false);
    if (!form_->Loading()) {
      Message m{SM_VANTILECMD, SkinCommandWParam(SKC_PLAINBG), 1, 0};
      SkinChildWalk(form_, m);
    }
  }
  const FormShape shape = Shape();
  const int w = OuterWidth(), h = OuterHeight();
  // A minimized window shows only its top band, so the paint area stops one pixel below frame plus
  // caption.
  const PixelRect paintRect =
      shape.Iconic ? PixelRect{0, 0, w, FrameThicknessY() + CaptionBarHeight() + 1}
                   : PixelRect{0, 0, w, h};
  if (SkinData.BackgroundStale()) {
    if (ReuseTitleCache()) {
      TBitmap* image = SkinData.CacheBitmap();
      // The cached band is the frame's top before the caption was painted, so copying it back and
      // running RenderCaption(true) redraws only the caption.
      CopyBlock(image->Pixels(), 0, 0, titleCache_->Pixels(), 0, 0, titleCache_->Width(),
                titleCache_->Height());
      RenderCaption(true);
    } else {
      // A full render can change the outline, so the region is rebuilt at the next frame paint.
      regionDirty_ = true;
      TBitmap* image = SkinData.CacheBitmap();
      if (image->Width() != w || image->Height() != h || image->Empty()) {
        // A bitmap the system cannot create leaves the image empty, and the frame and caption are
        // then skipped.
        try {
          *image = w > 0 && h > 0 ? TBitmap(w, h, PixelFormat::Bgr24) : TBitmap();
        } catch (const std::exception&) {
          *image = TBitmap();  // a size the system refuses: nothing to paint
        }
      }
      if (!image->Empty()) {
        RenderFrame(paintRect);
        const int top = FrameThicknessY() + CaptionBarHeight();
        // The title cache is taken after the frame and before RenderCaption, so it never holds
        // icon, buttons or text; it is only made for a single frame state and when the width
        // changed.
        if (FormSectionFrameStates() == 1 && CaptionBarHeight() != 0 &&
            (!titleCache_ || titleCache_->Width() != w)) {
          titleCache_ = std::make_unique<TBitmap>(w, std::max(top, 1), PixelFormat::Bgr24);
          CopyBlock(titleCache_->Pixels(), 0, 0, image->Pixels(), 0, 0, w, top);
        }
        RenderCaption(false);
      }
      titleDirty_ = false;
    }
    paintedOnce_ = true;
    SkinData.MarkBackgroundCurrent();
  }
  SkinData.AllowPaint();
}

void TsSkinProvider::RenderFrame(const PixelRect& paintRect) {
  PixelBuffer& image = SkinData.CacheBitmap()->Pixels();
  const SkinModel* model = SkinData.Model();
  if (!model || !SkinData.Section()) return;
  // State 1 is the active look and 0 the inactive one; RenderCaption and the button glyphs use the
  // same choice.
  const int state = ActiveLook ? 1 : 0;
  const BackgroundInfo behind = ColorBackground(BackgroundColor());
  if (SkinData.NeedsFullRepaint()) {
    // A skinned frame paints the whole control section, edges included; otherwise only the section
    // background is painted.
    if (HasSkinnedFrame()) {
      PaintControlSection(SkinData, behind, true, true, image, {0, 0}, paintRect, state);
    } else {
      PaintSectionBackground(SkinData.SectionIndex, SkinData.SectionName(), behind, KeyColor,
                             SkinData.HotTextureIndex, SkinData.TextureIndex, *model, image,
                             {0, 0}, paintRect, state);
    }
    if (GripMode == TsGripMode::gmRightBottom) DrawGrip(image);
    return;
  }
  // A plain client is filled by the form itself: the image needs its colour
  // and the frame only.
  FillPixels(image, paintRect, BackgroundColor());
  if (const TsMaskData* frame = model->Mask(SkinData.FrameMaskIndex))
    PaintMask(image, paintRect, false, true, state, *frame, behind);
}

void TsSkinProvider::RenderCaption(bool fromReuse) {
  const int caption = CaptionBarHeight();
  if (caption == 0) return;
  TBitmap* bitmap = SkinData.CacheBitmap();
  PixelBuffer& image = bitmap->Pixels();
  const SkinModel& model = *SkinData.Model();
  const int w = OuterWidth();
  // A minimized window's band is one pixel taller, matching paintRect in RenderWindowImage.
  const int bandBottom = FrameThicknessY() + caption + (Shape().Iconic ? 1 : 0);
  const int state = ActiveLook ? 1 : 0;
  const int section = CaptionSectionIndex();
  if (section >= 0) {
    const PixelRect band{0, 0, w, std::min(bandBottom, image.Height())};
    PaintSection(SectionPaint(model, section, TitleSkinName())
                     .Over(BitmapBackground(image))
                     .InState(state)
                     .FillingCentre(true),
                 image, band);
  }
  DrawCaptionIcon();
  CaptionContext context = ButtonContext();
  const int span = Buttons.ButtonsSpan(context);
  const int titleBar = model.FindMask(SkinData.SectionIndex, SkinData.SectionName(), "TITLEBAR");
  if (Buttons.VisibleSysButtons(context, sysMenu_ != nullptr) > 0 && model.MaskIndexValid(titleBar)) {
    const TsMaskData& mask = *model.Mask(titleBar);
    const int extra = mask.HasImage() ? mask.Image.Width() / 9 * 2
                                      : model.MaskStateSize(titleBar).x / 3 * 2;
    // The TITLEBAR mask covers the buttons' span plus a margin to their left, from the top of the
    // window down to the caption's bottom.
    PaintMask(image, {w - span - extra, 0, image.Width(), FrameThicknessY() + caption}, true,
              true, state, mask, BitmapBackground(image));
  }
  // What lies under the buttons, so that one button can be redrawn alone:
  // the block ends at the window's right edge, where a restore counts from.
  const int backupW = std::max(span + FrameThicknessX() + 10, 1);
  // The copy is taken after the band and the TITLEBAR mask but before buttons and text, so copying
  // it back erases one button's old look.
  const int backupH = std::max(fromReuse ? FrameThicknessY() + caption : TopAreaHeight(), 1);
  if (buttonAreaBackup_.Width() != backupW || buttonAreaBackup_.Height() != backupH)
    buttonAreaBackup_ = TBitmap(backupW, backupH, PixelFormat::Bgr24);
  // The copy is aligned to the right edge: image column w - backupW is backup column 0.
  CopyBlock(buttonAreaBackup_.Pixels(), 0, 0, image, w - backupW, 0, backupW, backupH);
  DrawCaptionButtons();
  DrawCaptionText();
}

void TsSkinProvider::DrawCaptionIcon() {
  if (!IconShown()) return;
  const PixelRect box = CaptionIconBox();
  TBitmap* image = SkinData.CacheBitmap();
  if (!TitleIcon.Glyph.Empty()) {
    // A TitleIcon size of 0 falls back to a default side taken from the top area's height less 2.
    const int side = DefaultIconSize(TopAreaHeight() - 2);
    const int iw = TitleIcon.Width ? TitleIcon.Width : side;
    const int ih = TitleIcon.Height ? TitleIcon.Height : side;
    TransparentBlt(image->DC(), box.Left, box.Top, iw, ih, TitleIcon.Glyph.DC(), 0, 0,
                   TitleIcon.Glyph.Width(), TitleIcon.Glyph.Height(), RGB(0xFF, 0, 0xFF));
  } else if (box.Width() > 0 && box.Height() > 0) {
    // The big icon is asked for when the box is taller than 16 pixels; CaptionIcon falls back when
    // the form has no icon of that size.
    DrawIconEx(image->DC(), box.Left, box.Top, CaptionIcon(form_->Handle(), box.Height() > 16),
               box.Width(), box.Height(), 0, nullptr, DI_NORMAL);
  }
  GdiFlush();
}

void TsSkinProvider::DrawButtonGlyph(int glyph, int state, const CaptionButton& r, bool opaque) {
  const SkinModel* model = SkinData.Model();
  const TsMaskData* mask = model ? model->Mask(glyph) : nullptr;
  if (!mask) return;
  PixelBuffer& image = SkinData.CacheBitmap()->Pixels();
  PaintGlyph(image, {r.Left, r.Top}, state, BitmapBackground(image, 0, 0), *mask,
             opaque ? kGlyphNormal : kGlyphFaded);
}

void TsSkinProvider::DrawCaptionButtons() {
  if (!HasSkinnedFrame()) return;
  CaptionContext context = ButtonContext();
  const std::vector<PlacedButton> placed = Buttons.LayOut(context);
  TBitmap* image = SkinData.CacheBitmap();
  for (const PlacedButton& p : placed) {
    const CaptionButton* r = Buttons.Find(p.Code);
    if (!r) continue;
    if (p.Glyph >= 0) DrawButtonGlyph(p.Glyph, r->State, *r, ActiveLook && p.Enabled);
    // Codes from kCodeUserFirst up index TitleButtons in order; other codes give a negative or
    // out-of-range index and draw no user picture.
    const int user = p.Code - kCodeUserFirst;
    if (user >= 0 && user < static_cast<int>(TitleButtons.size())) {
      TBitmap& glyph = TitleButtons[static_cast<size_t>(user)]->Glyph;
      if (glyph.Empty()) continue;
      // The colour of the glyph's bottom-left pixel is treated as transparent, and the picture is
      // centred in the button.
      const COLORREF key = GetPixel(glyph.DC(), 0, glyph.Height() - 1);
      TransparentBlt(image->DC(), r->Left + (r->Right - r->Left - glyph.Width()) / 2,
                     r->Top + (r->Bottom - r->Top - glyph.Height()) / 2, glyph.Width(),
                     glyph.Height(), glyph.DC(), 0, 0, glyph.Width(), glyph.Height(), key);
      GdiFlush();
    }
  }
}

void TsSkinProvider::DrawCaptionText() {
  const int caption = CaptionBarHeight();
  const std::wstring& text = form_->Caption();
  if (caption == 0 || text.empty()) return;
  CaptionContext context = ButtonContext();
  // The text runs from just after the icon and frame to 6 pixels short of the buttons; when the
  // buttons reach the icon, nothing is drawn.
  RECT r{(IconShown() ? CaptionIconBox().Width() : 0) + FrameThicknessX() + 4, FrameThicknessY(),
         OuterWidth() - Buttons.ButtonsSpan(context) - 6, caption};
  if (r.right <= r.left) return;
  TBitmap* image = SkinData.CacheBitmap();
  TextCanvas canvas(image->DC());
  canvas.Font = form_->Font();
  canvas.Font.SetStyle(canvas.Font.Style() | fsBold);
  canvas.Font.SetHeight(SystemCaptionFontHeight());
  canvas.BrushClear = true;
  const SIZE extent = TextExtent(canvas, text);
  // Centring, for example: top 4, bottom 22 and text height 14 give top 4 + (18 - 14) / 2 = 6 and
  // bottom 20.
  r.top += (r.bottom - r.top - extent.cy) / 2;
  r.bottom = r.top + extent.cy;
  UINT format = DT_VCENTER | DT_EXPANDTABS | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
  switch (captionAlignment_) {
    case TAlignment::taLeftJustify: format |= DT_LEFT; break;
    case TAlignment::taRightJustify: format |= DT_RIGHT; break;
    case TAlignment::taCenter: format |= DT_CENTER; break;
  }
  DrawSectionText(canvas, text, form_->Enabled(), r, format, CaptionSectionIndex(), ActiveLook,
                  SkinData.UsedManager());
  GdiFlush();
}

void TsSkinProvider::DrawGrip(PixelBuffer& image) {
  const SkinModel* model = SkinData.Model();
  if (!model) return;
  const int gi = model->FindSection("GLOBALINFO");
  const int grip = gi >= 0 ? model->FindMask(gi, "GLOBALINFO", "GRIPIMAGE") : kNoIndex;
  const TsMaskData* mask = model->Mask(grip);
  if (!mask) return;
  const MaskSize s = model->MaskStateSize(grip);
  // The grip sits in the bottom-right corner inside the frame; HitTest uses the same place to
  // answer HTBOTTOMRIGHT.
  const int x = image.Width() - s.x - FrameThicknessX();
  const int y = image.Height() - s.y - FrameThicknessY();
  PaintGlyph(image, {x, y}, 0, BitmapBackground(image, 0, 0), *mask, kGlyphNormal);
}

// --- one caption button straight to the screen

void TsSkinProvider::RepaintCaptionButton(int code) {
  CaptionButton* r = Buttons.Find(code);
  TBitmap* bitmap = SkinData.CacheBitmap();
  if (!r || !bitmap || bitmap->Empty() || !form_->HandleAllocated()) return;
  // A button that reaches back to the icon box is not redrawn alone.
  if (CaptionIconBox().Right >= r->Left) return;
  CaptionContext context = ButtonContext();
  PixelBuffer& image = bitmap->Pixels();
  const int height = Buttons.ButtonHeight(context);
  const int width = r->Right - r->Left;
  CopyBlock(image, r->Left, r->Top, buttonAreaBackup_.Pixels(),
            buttonAreaBackup_.Width() + r->Left - OuterWidth(), r->Top, width, height);
  const FormShape shape = context.Shape;
  int glyph = r->GlyphMask;
  bool disabled = false;
  // On a maximized window the maximize button shows the restore glyph, as does the minimize button
  // on a minimized window.
  if (code == kCodeMaximize && shape.Maximized) {
    glyph = restoreGlyph_;
  } else if (shape.Minimized && code == kCodeMinimize) {
    glyph = restoreGlyph_;
  } else if (shape.Minimized && code == kCodeMaximize) {
    disabled = !MaxEnabled(shape);
  }
  const bool user = code >= kCodeUserFirst;
  if (!user) {
    // This reduces to: faded when disabled, or when the button is idle (state 0) in an inactive
    // window.
    const bool faded = (disabled || r->State == 0) && (disabled || !ActiveLook);
    DrawButtonGlyph(glyph, r->State, *r, !faded);
  } else if (glyph >= 0) {
    DrawButtonGlyph(glyph, r->State, *r, !(r->State == 0 && !ActiveLook));
  }
  if (user) {
    const size_t i = static_cast<size_t>(code - kCodeUserFirst);
    TBitmap& g = TitleButtons[i]->Glyph;
    if (!g.Empty()) {
      // A pressed user button (state 2) moves its picture one pixel right and down.
      const int shift = r->State == 2 ? 1 : 0;
      const COLORREF key = GetPixel(g.DC(), 0, g.Height() - 1);
      TransparentBlt(bitmap->DC(), r->Left + (width - g.Width()) / 2 + shift,
                     r->Top + (r->Bottom - r->Top - g.Height()) / 2 + shift, g.Width(),
                     g.Height(), g.DC(), 0, 0, g.Width(), g.Height(), key);
    }
  }
  GdiFlush();
  // Only the button's rectangle is copied from the image to the window, frame included, without
  // repainting anything else.
  WindowDC dc(form_->Handle(), WindowArea::WithFrame);
  BitBlt(dc.Get(), r->Left, r->Top, width, r->Bottom - r->Top, bitmap->DC(), r->Left, r->Top,
         SRCCOPY);
}

}  // namespace folvane
