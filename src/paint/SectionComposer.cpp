/*
 * Builds a section's painting values for one state and composes its look into a 24-bit bitmap.
 * LookOf picks the normal or Hot values, and SeenFrom shifts the background offsets.
 * SectionComposer holds references to the look, texture and background it is given, so those must
 * outlive it. ContentOverBehind renders Content into a scratch bitmap, paints what lies behind
 * into the target, then blends the scratch over it with the transparency as the background's
 * share. Content lays the texture first, layers the gradient or colour by the image percentage,
 * then blends the colour over whatever share is left.
 */
#include "paint/SectionComposer.h"

#include <algorithm>

#include "base/CheckedInt.h"
#include "paint/Blends.h"
#include "paint/MaskPieces.h"
#include "paint/NewBitmap.h"
#include "paint/PaintColor.h"
#include "paint/PaintGradient.h"
#include "paint/PaintTexture.h"

namespace folvane {

namespace {

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const PixelRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                    std::min(a.Bottom, b.Bottom)};
  return r.IsEmpty() ? PixelRect{} : r;
}

}  // namespace

SectionLook LookOf(const TsGeneralData& s, TColor customColor, int state, int hotTexture,
                   int texture) {
  SectionLook look;
  // A custom colour returns at once with every percentage at zero, so Content fills the area with
  // emptyFill.
  if (customColor != KeyColor) {
    look.Color = ConvertColor(customColor);
    return look;
  }
  const bool normal = state == 0;
  look.Color = ConvertColor(normal ? s.Color : s.HotColor);
  look.Transparency = ClampPercent(normal ? s.Transparency : s.HotTransparency);
  look.PatternName = normal ? "PATTERN" : "HOTPATTERN";
  look.GivenTexture = normal ? texture : hotTexture;
  // A fully transparent state keeps zero image and gradient shares and no gradient.
  if (look.Transparency != 100) {
    look.ImagePercent = ClampPercent(normal ? s.ImagePercent : s.HotImagePercent);
    look.GradientPercent = ClampPercent(normal ? s.GradientPercent : s.HotGradientPercent);
    look.Gradient = normal ? &s.GradientArray : &s.HotGradientArray;
  }
  return look;
}

BackgroundInfo SeenFrom(const BackgroundInfo& background, std::int64_t originX,
                        std::int64_t originY, int left, int top) {
  BackgroundInfo b = background;
  // For example, originX=50 with left=10 gives OffsetX=40; the result is clamped to int because
  // the origin is 64-bit.
  b.OffsetX = ClampToInt(originX - left);
  b.OffsetY = ClampToInt(originY - top);
  return b;
}

void FillArea(PixelBuffer& bitmap, const PixelRect& area, TColor color) {
  const PixelRect r = ClampRect(area, bitmap.Width(), bitmap.Height());
  const TColor c = ConvertColor(color);
  for (int y = r.Top; y < r.Bottom; ++y) {
    std::uint8_t* p = bitmap.Row(y) + 3 * r.Left;
    for (int x = r.Left; x < r.Right; ++x, p += 3) PutColor(p, c);
  }
}

bool InsideBitmap(const PixelRect& r, const PixelBuffer& b) {
  return !r.IsEmpty() && r.Left >= 0 && r.Top >= 0 && r.Right <= b.Width() &&
         r.Bottom <= b.Height();
}

// Maps a percentage to 0..255: 50 gives 127, 100 gives 255, and anything above 100 is held at 255.
int ShareFactor(int percent) { return std::min(255, percent * 255 / 100); }

void SectionComposer::Content(PixelBuffer& target, const PixelRect& area,
                              TColor emptyFill) const {
  const bool textured = look_.ImagePercent > 0 && texture_.Found();
  // The texture is laid first so the gradient layer can then be blended over it.
  if (textured) TextureInto(target, area);
  if (look_.GradientPercent > 0) {
    if (textured) {
      // The gradient goes into its own layer, which is blended with the image share as the
      // destination share; ImagePercent 60 gives factor 153.
      PixelBuffer layer = NewBitmap24(area.Width(), area.Height());
      GradientOrColor(layer, {0, 0, area.Width(), area.Height()});
      // The texture keeps the image percentage.
      BlendBitmapRect(target, layer, ShareFactor(look_.ImagePercent), {area.Left, area.Top},
                      {0, 0, area.Width(), area.Height()});
    } else {
      GradientOrColor(target, area);
    }
  }
  // An image share without a texture to show counts for nothing: the
  // colour covers what no texture painted.
  const int shares = (textured ? look_.ImagePercent : 0) + look_.GradientPercent;
  // With no shares, emptyFill alone covers the area. Under 100, the colour is blended over with
  // the summed share. At 100 or more, the layers stay as they are.
  if (shares == 0) {
    FillArea(target, area, emptyFill);
  } else if (shares < 100) {
    // Right and bottom inclusive: exactly the area, nothing beside it.
    BlendRectWithColor(target, {area.Left, area.Top, area.Right - 1, area.Bottom - 1}, shares,
                       look_.Color);
  }
}

void SectionComposer::Behind(PixelBuffer& bitmap, const PixelRect& area) const {
  // A colour background is filled in. A bitmap background is copied from (originX_, originY_), and
  // skipped when it is absent or shares its pixels with bitmap.
  if (!background_.IsBitmap) return FillArea(bitmap, area, background_.Color);
  if (!background_.Bitmap || SamePixels(background_.Bitmap, &bitmap)) return;
  CopyBlock(bitmap, area.Left, area.Top, *background_.Bitmap, originX_, originY_, area.Width(),
            area.Height());
}

void SectionComposer::ContentOverBehind(PixelBuffer& bitmap, const PixelRect& rect,
                                        TColor emptyFill) const {
  const int w = rect.Width(), h = rect.Height();
  PixelBuffer content = NewBitmap24(w, h);
  Content(content, {0, 0, w, h}, emptyFill);
  // What lies behind must be painted before the blend, which mixes the content into whatever
  // bitmap then holds: Transparency 30 gives factor 76 as the background's share.
  Behind(bitmap, rect);
  BlendBitmapRect(bitmap, content, ShareFactor(look_.Transparency), {rect.Left, rect.Top},
                  {0, 0, w, h});
}

void SectionComposer::TextureInto(PixelBuffer& target, const PixelRect& area) const {
  PixelRect uncovered;
  // A pattern goes through PaintTexture with mode 0, and an entry with MaskType 0 uses its own
  // StretchMode. Any other mask type goes through the mask rule, with the background seen from
  // this area.
  if (texture_.Pattern)
    uncovered = PaintTexture(target, area, texture_.Pattern, 0, nullptr, platform_);
  else if (texture_.Mask->MaskType == 0)
    uncovered = PaintTexture(target, area, nullptr, texture_.Mask->StretchMode, texture_.Mask,
                             platform_);
  else
    uncovered = PaintMaskedTexture(target, area, BackgroundFor(area), texture_.Mask->StretchMode,
                                   *texture_.Mask);
  // Whatever the texture left uncovered, cut to the area, takes the look's colour; a texture that
  // fails returns the whole area and so gets a flat fill.
  if (uncovered != kNothingUncovered) FillArea(target, Intersect(uncovered, area), look_.Color);
}

void SectionComposer::GradientOrColor(PixelBuffer& target, const PixelRect& area) const {
  // A missing or empty gradient falls back to the flat colour.
  if (look_.Gradient && !look_.Gradient->empty())
    PaintGradient(target, area, *look_.Gradient, platform_);
  else
    FillArea(target, area, look_.Color);
}

}  // namespace folvane
