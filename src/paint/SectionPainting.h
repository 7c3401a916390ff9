#pragma once
// Painting a skin section: colour, texture, gradient and transparency over
// what lies behind, then corner images and the border mask.

#include <string_view>

#include "base/PixelGeometry.h"
#include "paint/BackgroundInfo.h"
#include "paint/PaintPlatform.h"
#include "runtime/PixelBuffer.h"

namespace folvane {

class SkinModel;

// The colour, texture, gradient and transparency of section `sectionIndex`
// of `model` in `state` (0 normal, anything else the Hot values) into `rect`
// of the 24-bit `bitmap`. `offset` is where rect's origin lies inside the
// background (added to its OffsetX/OffsetY). A `customColor` other than
// KeyColor paints a flat fill of that colour instead. A texture index of -1
// looks the section's "PATTERN" / "HOTPATTERN" up by name; other indexes
// are used when they name an unmasked entry (and, in state 0, a masked
// entry in texture mode 10 is laid over the result). Nothing happens for an
// invalid section or a rectangle that does not lie inside the bitmap.
void PaintSectionBackground(int sectionIndex, std::string_view sectionName,
                            const BackgroundInfo& background, TColor customColor,
                            int hotTextureIndex, int textureIndex, const SkinModel& model,
                            PixelBuffer& bitmap, PixelPoint offset, PixelRect rect, int state,
                            PaintPlatform& platform = SystemPaintPlatform());

// The corner images "IMGTOPLEFT", "IMGTOPRIGHT", "IMGBTMLEFT", "IMGBTMRIGHT"
// of a section at the corners of `rect`, in `state`.
void PaintSectionCorners(int sectionIndex, std::string_view sectionName, const SkinModel& model,
                         PixelBuffer& bitmap, PixelRect rect, int state);

// What one section paint needs, said once: the section of a model, and how
// it is painted - over what, from where in it, in which state. Anything not
// said keeps its default:
//   PaintSection(SectionPaint(model, index, "BUTTON").Over(behind).InState(1), bitmap, rect);
class SectionPaint {
 public:
  SectionPaint(const SkinModel& model, int sectionIndex, std::string_view sectionName)
      : model_(model), sectionIndex_(sectionIndex), sectionName_(sectionName) {}

  // What shows through transparency and the border's key pixels (by
  // default an empty BackgroundInfo: black).
  SectionPaint& Over(const BackgroundInfo& behind) { behind_ = behind; return *this; }
  // Where the painted rectangle's origin lies inside what is behind.
  SectionPaint& At(PixelPoint offset) { offset_ = offset; return *this; }
  // 0 normal; anything else takes the section's Hot values.
  SectionPaint& InState(int state) { state_ = state; return *this; }
  // The border mask's centre is filled too (its corners always are).
  SectionPaint& FillingCentre(bool fill) { fillCentre_ = fill; return *this; }
  // Texture entries to use instead of the section's "HOTPATTERN" and
  // "PATTERN" (-1 looks them up by name).
  SectionPaint& WithTextures(int hotTextureIndex, int textureIndex) {
    hotTextureIndex_ = hotTextureIndex;
    textureIndex_ = textureIndex;
    return *this;
  }
  SectionPaint& Through(PaintPlatform& platform) { platform_ = &platform; return *this; }

  const SkinModel& Model() const { return model_; }
  int SectionIndex() const { return sectionIndex_; }
  std::string_view SectionName() const { return sectionName_; }
  const BackgroundInfo& Behind() const { return behind_; }
  PixelPoint Offset() const { return offset_; }
  int State() const { return state_; }
  bool FillCentre() const { return fillCentre_; }
  int HotTextureIndex() const { return hotTextureIndex_; }
  int TextureIndex() const { return textureIndex_; }
  PaintPlatform& Platform() const { return *platform_; }

 private:
  const SkinModel& model_;
  int sectionIndex_;
  std::string_view sectionName_;
  BackgroundInfo behind_;
  PixelPoint offset_;
  int state_ = 0;
  bool fillCentre_ = false;
  int hotTextureIndex_ = -1;
  int textureIndex_ = -1;
  PaintPlatform* platform_ = &SystemPaintPlatform();
};

// PaintSectionBackground with the section's own colours, then the corner
// images "IMGTOPLEFT", "IMGTOPRIGHT", "IMGBTMLEFT", "IMGBTMRIGHT" and the
// border mask "BORDERSMASK", into `rect` of the 24-bit `bitmap`.
void PaintSection(const SectionPaint& paint, PixelBuffer& bitmap, PixelRect rect);

}  // namespace folvane
