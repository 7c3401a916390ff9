/*
 * Paints a section into a scratch bitmap the size of the rectangle, then copies it onto a device
 * context, leaving the context's saved state as it was.
 */
#include "paint/SectionToDC.h"

#include "paint/SectionPainting.h"
#include "runtime/Exception.h"
#include "runtime/win/Bitmap.h"
#include "skin/SkinModel.h"

namespace folvane {

void PaintSectionToDC(int sectionIndex, std::string_view sectionName,
                      const BackgroundInfo& background, const SkinModel& model, HDC dc,
                      PixelPoint offset, PixelRect rect, int state, bool fillCentre) {
  // A null DC is rejected along with the other cases.
  if (!dc || rect.Left < 0 || rect.Top < 0 || rect.IsEmpty() ||
      !model.SectionIndexValid(sectionIndex))
    return;
  try {
    TBitmap scratch(rect.Width(), rect.Height());
    // The scratch bitmap is exactly the rectangle, so painting targets it at the origin, with the
    // offset telling where that origin lies in the background.
    PaintSection(SectionPaint(model, sectionIndex, sectionName)
                     .Over(background)
                     .At(offset)
                     .InState(state)
                     .FillingCentre(fillCentre),
                 scratch.Pixels(), {0, 0, rect.Width(), rect.Height()});
    // SaveDC returns 0 on failure; RestoreDC is then skipped so no unrelated saved state is
    // popped.
    const int saved = SaveDC(dc);
    BitBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), scratch.DC(), 0, 0, SRCCOPY);
    if (saved) RestoreDC(dc, saved);
  } catch (const Exception&) {
    // Painting never fails: a scratch bitmap the system cannot make
    // paints nothing.
  }
}

}  // namespace folvane
