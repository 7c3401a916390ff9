#pragma once
// The dotted focus frame of buttons.

#include "base/PixelGeometry.h"
#include "runtime/PixelBuffer.h"

namespace folvane {

// Every third pixel along the four edges of `rect` black, each with a white
// pixel one up and to the left of it. The bottom and right edges are drawn
// on the rectangle's Bottom and Right coordinates. Dots outside the bitmap
// are skipped.
void DrawDottedFocus(PixelBuffer& bitmap, PixelRect rect);

// The focus frame around a caption's text box, `margin` off it. A text box
// has the font's leading above its letters but none beside them, so the
// frame stands further off at the sides, clear of the first and last
// letters as a platform button leaves it. It keeps `kFocusInset` inside the
// face, off the button's border.
constexpr int kFocusSideGap = 2;
constexpr int kFocusInset = 2;
PixelRect FocusFrameAround(PixelRect caption, int margin, int faceWidth, int faceHeight);

}  // namespace folvane
