/*
 * Attaches the scanline accessors to a PixelBuffer and runs the constant-factor blend of
 * TvtFastSum24. Attaching records the first row and the signed row stride taken from the buffer,
 * so later row access is plain pointer arithmetic. A failed attach resets every field, so no stale
 * pointer survives. TvtFastSum24 must be attached, with DestRect, SourceRect and Factor set as
 * wanted, before Blend or BlendScalar is called. Both share one row walk and differ only in the
 * kernel.
 */
#include "paint/ScanlineAccess.h"

#include <algorithm>

#include "base/CheckedInt.h"
#include "paint/BlendKernels.h"
#include "paint/PaintColor.h"

namespace folvane {

namespace {

// At least two rows are needed because the stride is measured as Row(1) - Row(0); the two-column
// minimum is required as well.
bool Accessible(const PixelBuffer* bitmap, PixelFormat format) {
  return bitmap && bitmap->Format() == format && bitmap->Width() > 1 &&
         bitmap->Height() > 1;
}

template <typename Accessor>
bool AttachTo(Accessor& a, PixelBuffer* bitmap, PixelFormat format) {
  if (!Accessible(bitmap, format)) {
    // Resets to defaults, so a refused accessor has null rows and zero size.
    a = Accessor{};
    return false;
  }
  a.Bitmap = bitmap;
  a.Width = bitmap->Width();
  a.Height = bitmap->Height();
  a.FirstRow = bitmap->Row(0);
  // The stride is negative when rows lie bottom-up in memory.
  a.RowDelta = bitmap->Row(1) - bitmap->Row(0);
  return true;
}

}  // namespace

bool TvtFast24::Attach(PixelBuffer* bitmap) {
  return AttachTo(*this, bitmap, PixelFormat::Bgr24);
}

TColor TvtFast24::Pixel(int x, int y) const {
  // Only x is checked here; Row checks y.
  assert(x >= 0 && x < Width);
  return ColorAt(Row(y) + 3 * x);
}

bool TvtFast32::Attach(PixelBuffer* bitmap) {
  return AttachTo(*this, bitmap, PixelFormat::Bgra32);
}

TColor TvtFast32::Pixel(int x, int y) const {
  assert(x >= 0 && x < Width);
  return ColorAt(Row(y) + 4 * x);
}

bool TvtFastSum24::Attach(const PixelBuffer* source, PixelBuffer* destination) {
  if (!Accessible(source, PixelFormat::Bgr24) ||
      !Accessible(destination, PixelFormat::Bgr24)) {
    *this = TvtFastSum24{};
    return false;
  }
  // Row(1) - Row(0) of a const buffer: the source is only ever read.
  SourceFirstRow = const_cast<std::uint8_t*>(source->Row(0));
  SourceRowDelta = source->Row(1) - source->Row(0);
  DestFirstRow = destination->Row(0);
  DestRowDelta = destination->Row(1) - destination->Row(0);
  SourceWidth = source->Width();
  SourceHeight = source->Height();
  DestWidth = destination->Width();
  DestHeight = destination->Height();
  // Width and Height are the overlap of the two bitmaps, and both rectangles start as that area at
  // the origin.
  Width = std::min(SourceWidth, DestWidth);
  Height = std::min(SourceHeight, DestHeight);
  DestRect = {0, 0, Width, Height};
  SourceRect = {0, 0, Width, Height};
  return true;
}

template <typename RowBlend>
void TvtFastSum24::ForEachRow(RowBlend blend) const {
  // Does nothing until Attach has succeeded.
  if (!DestFirstRow || !SourceFirstRow) return;
  // The blended size is the smaller of the two rectangles and never negative: a DestRect 50 wide
  // with a SourceRect 40 wide blends 40 columns.
  const int w = std::max(0, std::min(DestRect.Width(), SourceRect.Width()));
  const int h = std::max(0, std::min(DestRect.Height(), SourceRect.Height()));
  const PixelRect source{SourceRect.Left, SourceRect.Top, SaturatingAdd(SourceRect.Left, w),
                         SaturatingAdd(SourceRect.Top, h)};
  // ClipCopy trims the source rectangle and the destination position to their bitmaps, giving
  // matching start points and one size.
  const CopySpan span = ClipCopy(source, SourceWidth, SourceHeight,
                                 {DestRect.Left, DestRect.Top}, DestWidth, DestHeight);
  if (span.IsEmpty()) return;
  // Each row is three bytes per pixel of the clipped width.
  const std::size_t bytes = static_cast<std::size_t>(span.Width) * 3;
  for (int j = 0; j < span.Height; ++j) {
    std::uint8_t* d = DestFirstRow + (span.DstY + j) * DestRowDelta + 3 * span.DstX;
    const std::uint8_t* s =
        SourceFirstRow + (span.SrcY + j) * SourceRowDelta + 3 * span.SrcX;
    blend(d, s, bytes, Factor);
  }
}

void TvtFastSum24::Blend() const { ForEachRow(kernels::ConstantBlendRow); }

void TvtFastSum24::BlendScalar() const { ForEachRow(kernels::ConstantBlendRowScalar); }

}  // namespace folvane
