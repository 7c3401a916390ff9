/*
 * Chooses one of three ways to draw a glyph, by how its entry is stored, with FramesOf giving the
 * source and the state image's place. Masked entries use the mask-rule blend, and an unmasked own
 * picture gets a keyed copy. Unmasked master-bitmap entries get a keyed copy over the background,
 * or a half blend when faded.
 */
#include "paint/PaintGlyph.h"

#include "base/CheckedInt.h"
#include "paint/Blends.h"
#include "paint/KeyedCopies.h"
#include "paint/MaskPieces.h"

namespace folvane {

namespace {

// A larger mask value keeps more of the destination, so lifting an opaque value of 0 to 100 lets
// about 100/256 of what lies beneath show through.
constexpr int kFadeLift = 100;

}  // namespace

void PaintGlyph(PixelBuffer& bitmap, PixelPoint at, int state,
                const BackgroundInfo& background, const TsMaskData& mask, int mode) {
  if (bitmap.Format() != PixelFormat::Bgr24) return;
  const MaskFrames frames = FramesOf(mask);
  if (!frames.Source || frames.FrameWidth <= 0 || frames.FrameHeight <= 0) return;
  const std::int64_t sx = frames.FrameLeft(state), sy = frames.R.Top;
  const std::int64_t w = frames.FrameWidth, h = frames.FrameHeight;

  // Checking sx + w and sy + h lets the frame rectangle be cast to int below.
  if (!FitsInt(sx + w) || !FitsInt(sy + h)) return;  // nowhere near the source
  if (mask.HasImage() || frames.Masked) {
    if (!frames.Masked) {
      CopyKeyed(bitmap, at.X, at.Y, *frames.Source,
                {static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sx + w - 1),
                 static_cast<int>(sy + h - 1)},
                KeyColor);
      return;
    }
    MaskRuleOptions options;
    options.MaskLift = mode == kGlyphFaded ? kFadeLift : 0;
    // The mask of a glyph lies one state image height below it.
    DrawMaskRuleBlock(bitmap, at.X, at.Y, *frames.Source, sx, sy, w, h, frames.FrameHeight,
                      options);
    return;
  }
  // Right and bottom are inclusive, as the keyed copies expect.
  const PixelRect frame{static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sx + w - 1),
                        static_cast<int>(sy + h - 1)};
  if (mode == kGlyphFaded)
    BlendKeyedRect(bitmap, at.X, at.Y, *frames.Source, frame, KeyColor, 0.5);
  else
    CopyKeyedOverBackground(bitmap, at.X, at.Y, *frames.Source, frame, KeyColor, true,
                            background);
}

}  // namespace folvane
