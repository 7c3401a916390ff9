/*
 * Cuts a window's rectangle by holes and hands the region to the window, remembering the last size
 * and holes so that an identical Apply is skipped.
 */
#include "win32/WindowRegion.h"

namespace folvane {

RegionHandle RectangleMinusHoles(int width, int height, const std::vector<PixelRect>& holes) {
  RegionHandle region(CreateRectRgn(0, 0, width, height));
  if (!region) return region;
  for (const PixelRect& hole : holes) {
    RegionHandle cut(CreateRectRgn(hole.Left, hole.Top, hole.Right, hole.Bottom));
    if (cut) CombineRgn(region.Get(), region.Get(), cut.Get(), RGN_DIFF);
  }
  return region;
}

bool WindowRegion::Apply(HWND wnd, SIZE size, const std::vector<PixelRect>& holes, bool redraw) {
  if (size.cx == size_.cx && size.cy == size_.cy && holes == holes_) return false;
  size_ = size;
  holes_ = holes;
  RegionHandle region = RectangleMinusHoles(size.cx, size.cy, holes);
  // Once SetWindowRgn succeeds the window owns the region, so Release stops the handle from
  // deleting it.
  if (region && SetWindowRgn(wnd, region.Get(), redraw ? TRUE : FALSE)) region.Release();
  return true;
}

void WindowRegion::Remove(HWND wnd, bool redraw) {
  Forget();
  SetWindowRgn(wnd, nullptr, redraw ? TRUE : FALSE);
}

void WindowRegion::Forget() {
  // A size of -1 matches no real size, so the next Apply sets a region again and Applied reads
  // false.
  size_ = {-1, -1};
  holes_.clear();
}

}  // namespace folvane
