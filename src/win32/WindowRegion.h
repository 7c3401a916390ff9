#pragma once
// A window cut to its rectangle minus holes (a skin's transparent corners,
// a popup's cut-outs). Setting an identical region again only repaints the
// frame, whose paint would set it again: a WindowRegion sets the region
// only when the size or the holes differ from what it set last.

#include <windows.h>

#include <vector>

#include "base/PixelGeometry.h"
#include "win32/Handles.h"

namespace folvane {

// (0, 0, width, height) minus every hole.
RegionHandle RectangleMinusHoles(int width, int height, const std::vector<PixelRect>& holes);

class WindowRegion {
 public:
  // Gives `wnd` the region for `size` and `holes` unless it has it already;
  // true when a region was set. Once set, the region belongs to the window.
  bool Apply(HWND wnd, SIZE size, const std::vector<PixelRect>& holes, bool redraw);
  // The window's whole rectangle again; forgets what was set.
  void Remove(HWND wnd, bool redraw);
  // Forgets what was set without touching the window.
  void Forget();
  bool Applied() const { return size_.cx >= 0; }
  const std::vector<PixelRect>& Holes() const { return holes_; }

 private:
  SIZE size_{-1, -1};
  std::vector<PixelRect> holes_;
};

}  // namespace folvane
