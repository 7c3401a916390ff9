/*
 * Checks two focus helpers on small grey pixel buffers. DrawDottedFocus puts black dots on a
 * three-pixel grid inside a rectangle, each with a white pixel one step up and left, and must not
 * write outside the buffer. FocusFrameAround places a frame around a caption rectangle and keeps
 * it within the face's inner border.
 */
#include "paint/FocusDots.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

#include "paint/PaintTestSupport.h"

namespace folvane {
namespace {

// For the rectangle {2, 2, 8, 5}, dots fall on columns 2, 5 and 8 and rows 2 and 5, so the right
// and bottom values are reached. Each dot's white companion lies diagonally up-left, for example
// (1, 1) for (2, 2). Every other pixel keeps the 0x808080 fill.
TEST(DrawDottedFocus, BlackEveryThirdPixelWithWhiteUpAndLeft) {
  PixelBuffer b = test::Filled(10, 8, 0x808080);
  DrawDottedFocus(b, {2, 2, 8, 5});
  const std::set<std::pair<int, int>> black = {{2, 2}, {5, 2}, {8, 2},
                                               {2, 5}, {5, 5}, {8, 5}};
  const std::set<std::pair<int, int>> white = {{1, 1}, {4, 1}, {7, 1},
                                               {1, 4}, {4, 4}, {7, 4}};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) {
      const TColor expect = black.count({x, y})   ? 0x000000
                            : white.count({x, y}) ? 0xFFFFFF
                                                  : 0x808080;
      EXPECT_EQ(b.GetColor(x, y), expect) << x << "," << y;
    }
}

// Covers rectangles that are partly outside, wholly outside, empty or extreme; the test passes
// only if none of these calls writes out of bounds.
TEST(DrawDottedFocus, RectanglesAtOrBeyondTheEdgesStayInside) {
  PixelBuffer b = test::Filled(5, 5, 0x808080);
  const PixelRect rects[] = {{0, 0, 5, 5},   {-1, -1, 5, 5},     {4, 4, 9, 9},
                             {-7, 2, 3, 40}, {5, 5, 1, 1},       {0, 0, 0, 0},
                             {INT_MIN, INT_MIN, INT_MAX, INT_MAX}};
  for (const PixelRect& r : rects) DrawDottedFocus(b, r);
  // A white companion of a dot at the left edge would lie at column -1.
  DrawDottedFocus(b, {0, 1, 3, 4});
  // The dot is still drawn even though its companion falls outside the buffer.
  EXPECT_EQ(b.GetColor(0, 1), 0x000000u);
}

TEST(FocusFrameAround, ClearOfTheLettersAtTheSidesAndInsideTheBorder) {
  struct Case {
    const char* what;
    PixelRect caption;
    int margin, w, h;
    PixelRect frame;
  };
  // The cases show sides moving out by margin + 2 and top and bottom by margin, clamped to [2,
  // size - 3]. For example, caption {20, 12, 50, 25} with margin 1 gives {17, 11, 53, 26}, and a
  // caption 0..75 wide on a 75-wide face gives 2..72.
  const Case cases[] = {
      {"room enough", {20, 12, 50, 25}, 1, 75, 41, {17, 11, 53, 26}},
      {"no margin", {20, 12, 50, 25}, 0, 75, 41, {18, 12, 52, 25}},
      {"caption as wide as the face", {0, 12, 75, 25}, 1, 75, 41, {2, 11, 72, 26}},
      {"caption as tall as the face", {20, 0, 50, 41}, 1, 75, 41, {17, 2, 53, 38}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PixelRect f = FocusFrameAround(c.caption, c.margin, c.w, c.h);
    EXPECT_EQ(f.Left, c.frame.Left);
    EXPECT_EQ(f.Top, c.frame.Top);
    EXPECT_EQ(f.Right, c.frame.Right);
    EXPECT_EQ(f.Bottom, c.frame.Bottom);
  }
}

}  // namespace
}  // namespace folvane
