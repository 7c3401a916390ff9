/*
 * Paints one skin section into a 24-bit bitmap in three layers over the same rectangle.
 * PaintSection checks the format, bounds and section, then hands the section's own look to
 * PaintSectionBackground. That function derives a SectionLook for the state, picks a texture and
 * builds a SectionComposer over the background shifted by the offset. It fills by transparency
 * and, in state 0 only, lays a mode-10 masked texture on top. The corner images follow, then the
 * border mask, so each layer sees what the one before it painted.
 */
#include "paint/SectionPainting.h"

#include "paint/MaskPieces.h"
#include "paint/PaintColor.h"
#include "paint/PaintGlyph.h"
#include "paint/PaintMask.h"
#include "paint/PaintTexture.h"
#include "paint/SectionComposer.h"
#include "skin/SkinModel.h"

namespace folvane {

namespace {

// A texture index other than -1 is used only when it names an unmasked entry; otherwise the result
// stays empty and no lookup by name takes place.
SectionTexture FindTexture(const SkinModel& model, int sectionIndex,
                           std::string_view sectionName, const SectionLook& look) {
  SectionTexture t;
  if (look.GivenTexture != -1) {
    const TsMaskData* m = model.Mask(look.GivenTexture);
    // A masked given entry yields no texture here; OverlayTexture decides whether it is painted at
    // all.
    if (m && m->MaskType == 0) t.Mask = m;
    return t;
  }
  // A mask of that name wins; the plain pattern is looked up only when no mask is found.
  t.Mask = model.Mask(model.FindMask(sectionIndex, sectionName, look.PatternName));
  if (!t.Mask)
    t.Pattern = model.Pattern(model.FindPattern(sectionIndex, sectionName, look.PatternName));
  return t;
}

// In state 0 a masked texture in mode 10 goes over everything: the given
// texture entry, or else the given hot texture entry.
const TsMaskData* OverlayTexture(const SkinModel& model, int hotTexture, int texture) {
  // An entry counts as an overlay only when it is masked and in stretch mode 10.
  auto overlay = [](const TsMaskData* m) {
    return m && m->MaskType != 0 && m->StretchMode == 10;
  };
  const TsMaskData* given = model.Mask(texture);
  if (overlay(given)) return given;
  // The hot entry is tried only when no texture was given or the given one is unmasked. For
  // example, texture 5 masked in mode 3 fails the first test and skips the hot entry, so nothing
  // is overlaid.
  if (texture == -1 || (given && given->MaskType == 0)) {
    const TsMaskData* hot = model.Mask(hotTexture);
    if (overlay(hot)) return hot;
  }
  return nullptr;
}

}  // namespace

void PaintSectionBackground(int sectionIndex, std::string_view sectionName,
                            const BackgroundInfo& background, TColor customColor,
                            int hotTextureIndex, int textureIndex, const SkinModel& model,
                            PixelBuffer& bitmap, PixelPoint offset, PixelRect rect, int state,
                            PaintPlatform& platform) {
  const TsGeneralData* section = model.Section(sectionIndex);
  // Only Bgr24 bitmaps are painted; any other format, or a rectangle reaching outside the bitmap,
  // paints nothing.
  if (!section || bitmap.Format() != PixelFormat::Bgr24 || !InsideBitmap(rect, bitmap)) return;
  const SectionLook look = LookOf(*section, customColor, state, hotTextureIndex, textureIndex);
  // With ImagePercent 0 no texture is looked up at all.
  const SectionTexture texture = look.ImagePercent > 0
                                     ? FindTexture(model, sectionIndex, sectionName, look)
                                     : SectionTexture{};
  // The composer's origin within the background is summed in 64 bits, so a large background offset
  // plus the paint offset cannot overflow int.
  const SectionComposer composer(look, texture, background,
                                 std::int64_t{background.OffsetX} + offset.X,
                                 std::int64_t{background.OffsetY} + offset.Y, platform);

  // Without a share of texture or gradient a see-through section over a
  // colour takes that colour: over an unresolved background that is the
  // key colour, which the parent later replaces with what lies behind.
  const bool behindIsColor = !background.IsBitmap && look.Transparency != 0;
  // For example, 40% transparency over a plain red background fills the texture-less share with
  // red rather than the section colour.
  const TColor emptyFill = behindIsColor ? background.Color : look.Color;
  const bool unresolved = !background.IsBitmap && background.Color == KeyColor;
  // An unresolved background is treated as opaque. 100% transparency shows only what is behind,
  // and anything between 1 and 99 blends the content over it.
  if (unresolved || look.Transparency == 0) {
    composer.Content(bitmap, rect, emptyFill);
  } else if (look.Transparency == 100) {
    composer.Behind(bitmap, rect);
  } else {
    composer.ContentOverBehind(bitmap, rect, emptyFill);
  }
  // Hot states never get the overlay.
  if (state != 0) return;
  if (const TsMaskData* overlay = OverlayTexture(model, hotTextureIndex, textureIndex))
    PaintMaskedTexture(bitmap, rect, composer.BackgroundFor(rect), 10, *overlay);
}

void PaintSectionCorners(int sectionIndex, std::string_view sectionName, const SkinModel& model,
                         PixelBuffer& bitmap, PixelRect rect, int state) {
  // Over what was painted before: key pixels keep it.
  const BackgroundInfo itself = BitmapBackground(bitmap);
  // Each corner names its mask and the rectangle edges it is aligned to.
  const struct {
    const char* name;
    bool right, bottom;
  } corners[] = {{"IMGTOPLEFT", false, false},
                 {"IMGTOPRIGHT", true, false},
                 {"IMGBTMLEFT", false, true},
                 {"IMGBTMRIGHT", true, true}};
  for (const auto& c : corners) {
    const TsMaskData* image = model.Mask(model.FindMask(sectionIndex, sectionName, c.name));
    if (!image) continue;
    const MaskFrames frames = FramesOf(*image);
    // A mask without source pixels has no frame to place, so it is skipped.
    if (!frames.Source) continue;
    // Right and bottom corners end flush with the edge: with rect.Right 100 and a frame 8 wide,
    // the image starts at x 92.
    const PixelPoint at{c.right ? rect.Right - frames.FrameWidth : rect.Left,
                        c.bottom ? rect.Bottom - frames.FrameHeight : rect.Top};
    PaintGlyph(bitmap, at, state, itself, *image, kGlyphNormal);
  }
}

void PaintSection(const SectionPaint& paint, PixelBuffer& bitmap, PixelRect rect) {
  const SkinModel& model = paint.Model();
  const int sectionIndex = paint.SectionIndex();
  const std::string_view sectionName = paint.SectionName();
  const BackgroundInfo& background = paint.Behind();
  const PixelPoint offset = paint.Offset();
  const int state = paint.State();
  PaintPlatform& platform = paint.Platform();
  // The section index is checked here as well, so an invalid section returns before any painting.
  if (bitmap.Format() != PixelFormat::Bgr24 || !InsideBitmap(rect, bitmap) ||
      !model.SectionIndexValid(sectionIndex))
    return;
  // KeyColor as the custom colour keeps the section's own colours.
  PaintSectionBackground(sectionIndex, sectionName, background, KeyColor, paint.HotTextureIndex(),
                         paint.TextureIndex(), model, bitmap, offset, rect, state, platform);

  // Corners come after the background because they read it back from the bitmap, and before the
  // border so the border lies over them.
  PaintSectionCorners(sectionIndex, sectionName, model, bitmap, rect, state);

  if (const TsMaskData* border =
          model.Mask(model.FindMask(sectionIndex, sectionName, "BORDERSMASK"))) {
    // Key pixels of the border show the background behind each pixel.
    const BackgroundInfo behind =
        SeenFrom(background, std::int64_t{background.OffsetX} + offset.X,
                 std::int64_t{background.OffsetY} + offset.Y, rect.Left, rect.Top);
    PaintMask(bitmap, rect, paint.FillCentre(), true, state, *border, behind, platform);
  }
}

}  // namespace folvane
