// Painting with a skin state: the owner's section into its cache, the
// cache's transparent corners, and the cache onto the screen.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "paint/MaskPieces.h"
#include "paint/PaintColor.h"
#include "paint/PaintGlyph.h"
#include "paint/PaintMask.h"
#include "paint/SectionPainting.h"
#include "paint/win/sCommonData.h"
#include "skin/SkinModel.h"
#include "win32/WindowText.h"

namespace folvane {

namespace {

// A border entry with StretchMode bit 2 (value 2) shows only in states above 0.
constexpr int kBorderNotInStateZero = 2;

// Clamps a 64-bit sum into the int range so that offset sums cannot wrap. For example, an OffsetX
// of INT_MAX plus 10 gives INT_MAX rather than a negative number.
int Saturate(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// True only for a non-empty rect that lies wholly in the buffer. Right and Bottom are exclusive,
// so they may equal the width and height.
bool Inside(const PixelRect& r, const PixelBuffer& b) {
  return !r.IsEmpty() && r.Left >= 0 && r.Top >= 0 && r.Right <= b.Width() &&
         r.Bottom <= b.Height();
}

// Where the state images of a border entry lie. An own picture without an
// image count holds three states over their masks.
struct BorderFrames {
  // Null when the mask has no picture; RefreshCornersFromParent then does nothing.
  const PixelBuffer* Source = nullptr;
  // The region holding all state images side by side.
  PixelRect R;
  // The number of state images. The first image starts at R.Left and each next one lies FrameWidth
  // further right.
  int Count = 1;
  int FrameWidth = 0;
  int FrameHeight = 0;
};

// A picture of 90x40 without an image count gives three 30x20 frames: a third of the width each,
// and the top half of the height.
BorderFrames BorderFramesOf(const TsMaskData& mask) {
  BorderFrames f;
  if (mask.HasImage() && mask.ImageCount == 0) {
    f.Source = &mask.Image;
    f.R = {0, 0, mask.Image.Width(), mask.Image.Height()};
    f.Count = 3;
    f.FrameWidth = f.R.Width() / 3;
    f.FrameHeight = f.R.Height() / 2;
    return f;
  }
  const MaskFrames m = FramesOf(mask);
  f.Source = m.Source;
  f.R = m.R;
  // Kept at least 1 so that std::clamp(state, 0, Count - 1) never gets an upper bound below its
  // lower one.
  f.Count = std::max(1, m.Count);
  f.FrameWidth = m.FrameWidth;
  f.FrameHeight = m.FrameHeight;
  return f;
}

}  // namespace

// Paints in this order: background, then border mask, then corners, so each layer lies over the
// one before. It paints nothing when the model or section is missing, the bitmap is not 24-bit, or
// rect does not fit wholly inside the bitmap.
void PaintControlSection(const TsCommonData& data, const BackgroundInfo& background,
                         bool fillCentre, bool fillCorners, PixelBuffer& bitmap,
                         PixelPoint offset, PixelRect rect, int state) {
  const SkinModel* model = data.Model();
  if (!model || !model->SectionIndexValid(data.SectionIndex)) return;
  if (bitmap.Format() != PixelFormat::Bgr24 || !Inside(rect, bitmap)) return;
  // The owner's colour is used only when a custom colour is set; otherwise KeyColor is passed.
  const TColor custom = data.CustomColor() ? ConvertColor(data.OwnerColor()) : KeyColor;
  PaintSectionBackground(data.SectionIndex, data.SectionName(), background, custom,
                         data.HotTextureIndex, data.TextureIndex, *model, bitmap, offset, rect,
                         state);
  if (const TsMaskData* border = model->Mask(data.FrameMaskIndex)) {
    if (state != 0 || !(border->StretchMode & kBorderNotInStateZero)) {
      // Key pixels of the border show what lies behind each of them.
      BackgroundInfo behind = background;
      // Moves the background origin to match where rect sits. For example, OffsetX 5, offset.X 10
      // and rect.Left 3 give 12.
      behind.OffsetX = Saturate(std::int64_t{background.OffsetX} + offset.X - rect.Left);
      behind.OffsetY = Saturate(std::int64_t{background.OffsetY} + offset.Y - rect.Top);
      PaintMask(bitmap, rect, fillCentre, fillCorners, state, *border, behind);
    }
  }
  PaintSectionCorners(data.SectionIndex, data.SectionName(), *model, bitmap, rect, state);
}

// Replaces the key-coloured pixels of the border's corner blocks in the cache with what the parent
// shows behind them. It needs a skinned owner with a frame mask, a non-empty cache, a host control
// larger than 1x1 and a parent; otherwise it returns without changes.
void TsCommonData::RefreshCornersFromParent(int state, unsigned corners) {
  if (!IsSkinned() || FrameMaskIndex < 0 || !cache_ || cache_->Empty() || !hostControl_) return;
  if (hostControl_->Width() <= 1 || hostControl_->Height() <= 1) return;
  TWinControl* parent = hostControl_->Parent();
  if (!parent) return;
  const SkinModel& model = *Model();
  const TsMaskData* mask = model.Mask(FrameMaskIndex);
  if (!mask) return;
  const BorderFrames frames = BorderFramesOf(*mask);
  if (!frames.Source) return;

  BackgroundRequest request;
  RequestBackground(parent, request);
  BackgroundInfo behind = BackgroundFromAnswer(request);
  // Moves a bitmap background by the host's position, so that cache pixel (x, y) reads the
  // parent's pixel (x + Left, y + Top).
  if (behind.IsBitmap) {
    behind.OffsetX = Saturate(std::int64_t{behind.OffsetX} + hostControl_->Left());
    behind.OffsetY = Saturate(std::int64_t{behind.OffsetY} + hostControl_->Top());
  }

  PixelBuffer& cache = cache_->Pixels();
  const int w = cache.Width(), h = cache.Height();
  // The slice widths set the size of each corner block.
  const int wl = model.SliceWidthLeft(FrameMaskIndex), wt = model.SliceWidthTop(FrameMaskIndex);
  const int wr = model.SliceWidthRight(FrameMaskIndex);
  const int wb = model.SliceWidthBottom(FrameMaskIndex);
  // Out-of-range states use the nearest frame. For example, state 5 with 3 frames uses frame 2.
  const int frame = std::clamp(state, 0, frames.Count - 1);
  // The left edge of the chosen frame: R.Left 0, frame 2 and FrameWidth 30 give 60.
  const std::int64_t fx = std::int64_t{frames.R.Left} + std::int64_t{frame} * frames.FrameWidth;
  const std::int64_t fy = frames.R.Top;
  // Each block pairs a corner of the frame with the same corner of the cache. Right and bottom
  // blocks are anchored to the far edges: with a cache width of 100 and wr 4, cache columns 96 to
  // 99 read frame columns FrameWidth-4 onward.
  const struct {
    unsigned bit;
    int ex, ey, cx, cy, cw, ch;  // entry corner, cache corner, size
  } blocks[] = {
      {kCornerTopLeft, 0, 0, 0, 0, wl, wt},
      {kCornerBottomLeft, 0, frames.FrameHeight - wb, 0, h - wb, wl, wb},
      {kCornerBottomRight, frames.FrameWidth - wr, frames.FrameHeight - wb, w - wr, h - wb, wr, wb},
      {kCornerTopRight, frames.FrameWidth - wr, 0, w - wr, 0, wr, wt},
  };
  const TColor flat = ConvertColor(behind.Color);
  for (const auto& b : blocks) {
    // Only the corners named in the corners bit set are refreshed.
    if (!(corners & b.bit)) continue;
    for (int j = 0; j < b.ch; ++j) {
      for (int i = 0; i < b.cw; ++i) {
        const std::int64_t sx = fx + b.ex + i, sy = fy + b.ey + j;
        if (sx < 0 || sy < 0 || sx >= frames.Source->Width() || sy >= frames.Source->Height())
          continue;
        // Pixels other than the key colour belong to the painted border and are kept.
        if (frames.Source->GetColor(static_cast<int>(sx), static_cast<int>(sy)) != KeyColor)
          continue;
        const int x = b.cx + i, y = b.cy + j;
        // A cache smaller than the slice widths skips the pixels that fall outside it.
        if (!cache.Contains(x, y)) continue;
        if (!behind.IsBitmap) {
          cache.SetColor(x, y, flat);
          continue;
        }
        const std::int64_t bx = std::int64_t{x} + behind.OffsetX;
        const std::int64_t by = std::int64_t{y} + behind.OffsetY;
        // Pixels beyond the parent's bitmap keep their present cache colour.
        if (bx < 0 || by < 0 || bx >= behind.Bitmap->Width() || by >= behind.Bitmap->Height())
          continue;
        cache.SetColor(x, y, behind.Bitmap->GetColor(static_cast<int>(bx), static_cast<int>(by)));
      }
    }
  }
}

// --- copying the cache to the screen

namespace {

// Copies the cache from `from` into rect, then restores the state saved before the callers changed
// the clip. `saved` must come from SaveDC on this same dc.
void CopyWithSavedDC(TBitmap& cache, POINT from, HDC dc, const RECT& rect, int saved) {
  BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, cache.DC(),
         from.x, from.y, SRCCOPY);
  RestoreDC(dc, saved);
}

// Shifts r into dc coordinates. Rectangles that miss `within` leave the clip untouched.
void ExcludeShifted(HDC dc, RECT r, POINT shift, const RECT& within) {
  OffsetRect(&r, shift.x, shift.y);
  RECT hit;
  if (IntersectRect(&hit, &r, &within)) ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
}

bool IsGroupBoxWindow(HWND wnd) {
  return HasClassName(wnd, L"Button") &&
         (GetWindowLongW(wnd, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

}  // namespace

// Refreshes the corners before the copy, so the copy carries the parent's current background.
// SaveDC comes before every clip change so that CopyWithSavedDC can undo them all.
void CopyCacheToDC(TWinControl* parent, TsCommonData& data, POINT sourceOrigin, POINT childShift,
                   bool refreshCorners, HDC dc, const RECT& rect) {
  TBitmap* cache = data.CacheBitmap();
  if (!cache || cache->Empty() || !dc) return;
  if (refreshCorners) data.RefreshCornersFromParent(0, kAllCorners);
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
  if (parent) {
    // Graphic children paint themselves over this afterwards; windowed ones
    // are clipped by their windows.
    for (TControl* child : parent->Controls())
      if (child->Visible() && !child->IsWindowed())
        ExcludeShifted(dc, child->BoundsRect(), childShift, rect);
  }
  CopyWithSavedDC(*cache, sourceOrigin, dc, rect, saved);
}

// Clips to rect and walks wnd's child windows in z-order, excluding each visible child. A group
// box gives up only its caption strip and its three frame slices. With a null wnd no child is
// excluded.
void CopyCacheToDC(HWND wnd, TsCommonData& data, POINT sourceOrigin, POINT childShift,
                   bool refreshCorners, HDC dc, const RECT& rect) {
  TBitmap* cache = data.CacheBitmap();
  if (!cache || cache->Empty() || !dc) return;
  if (refreshCorners) data.RefreshCornersFromParent(0, kAllCorners);
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
  const SkinModel* model = data.Model();
  for (HWND child = wnd ? GetWindow(wnd, GW_CHILD) : nullptr; child;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT r;
    GetWindowRect(child, &r);
    // Converts the child's screen rectangle into wnd's client coordinates; the RECT is read as its
    // two corner points.
    MapWindowPoints(nullptr, wnd, reinterpret_cast<POINT*>(&r), 2);
    // Without a model, a group box is excluded whole, like any other child.
    if (!IsGroupBoxWindow(child) || !model) {
      ExcludeShifted(dc, r, childShift, rect);
      continue;
    }
    // A group box shows the parent through its middle: only its frame is
    // its own.
    const int section = model->FindSection("GROUPBOX");
    const int border = model->FindMask(section, "GROUPBOX", "BORDERSMASK");
    // The caption strip is the group box's answer; an answer beyond the
    // box (a pointer from a receiver that means something else) is none.
    const LRESULT strip = SendSkinQuery(child, SKC_GETMANAGER);
    // For example, a box 100 high that answers 18 keeps 18; an answer of 0, a negative one or one
    // above 100 gives 0.
    const int caption = strip > 0 && strip <= r.bottom - r.top ? static_cast<int>(strip) : 0;
    const int wl = model->SliceWidthLeft(border), wr = model->SliceWidthRight(border);
    const int wb = model->SliceWidthBottom(border);
    // The top strip uses the caption height, not the top slice. A caption of 0 makes the strip
    // empty, and it then excludes nothing.
    ExcludeShifted(dc, {r.left, r.top, r.right, r.top + caption}, childShift, rect);
    ExcludeShifted(dc, {r.left, r.top, r.left + wl, r.bottom}, childShift, rect);
    ExcludeShifted(dc, {r.right - wr, r.top, r.right, r.bottom}, childShift, rect);
    ExcludeShifted(dc, {r.left, r.bottom - wb, r.right, r.bottom}, childShift, rect);
  }
  CopyWithSavedDC(*cache, sourceOrigin, dc, rect, saved);
}

}  // namespace folvane
