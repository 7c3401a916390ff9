/*
 * Draws pictures that carry their mask in their lower half, and collects the key-coloured runs in
 * the corner slices of a border entry's first state image. PaintHalfMaskedBitmap only picks the
 * key rule and the drawn size; clipping and blending are left to DrawMaskRuleBlock. ScanCornerRuns
 * walks the corner rows and hands each corner of each row to ScanRow, which turns key pixels into
 * one-pixel-high rectangles.
 */
#include "paint/HalfMaskedBitmap.h"

#include <algorithm>

#include "base/CheckedInt.h"
#include "paint/MaskPieces.h"
#include "paint/PaintColor.h"

namespace folvane {

void PaintHalfMaskedBitmap(PixelRect destRect, PixelRect sourceRect, PixelBuffer& dest,
                           bool fill, const BackgroundInfo& background,
                           const PixelBuffer& source) {
  // Sizes are taken in 64 bits so that Right - Left cannot overflow int.
  const std::int64_t w = std::min<std::int64_t>(std::int64_t{destRect.Right} - destRect.Left,
                                                std::int64_t{sourceRect.Right} - sourceRect.Left);
  const std::int64_t h = std::min<std::int64_t>(std::int64_t{destRect.Bottom} - destRect.Top,
                                                std::int64_t{sourceRect.Bottom} - sourceRect.Top);
  MaskRuleOptions options;
  // With a bitmap background and no fill, the options keep their default rule, LeaveAlone.
  if (!background.IsBitmap) {
    options.Keys = KeyRule::BlendToo;
  } else if (fill) {
    options.Keys = KeyRule::Fill;
    // The lambda holds `background` by reference and lives only as long as `options`, inside this
    // call.
    options.FillFor = [&background](int destY) {
      return KeyFill::FromBackgroundRow(background, destY);
    };
  }
  // The mask of source row r lies source.Height() / 2 rows below it: in a 40-row picture, row 3
  // uses row 23.
  DrawMaskRuleBlock(dest, destRect.Left, destRect.Top, source, sourceRect.Left, sourceRect.Top,
                    w, h, source.Height() / 2, options);
}

namespace {

// Runs of key pixels in columns [first, last) of one source row.
void ScanRow(std::vector<PixelRect>& runs, const PixelBuffer& source, int sy,
             std::int64_t frameLeft, std::int64_t first, std::int64_t last, std::int64_t shift,
             int y) {
  // Columns are relative to frameLeft, and clamping keeps frameLeft + c inside the source; a
  // corner wholly outside it leaves no columns to scan.
  first = std::max<std::int64_t>(first, -frameLeft);
  last = std::min<std::int64_t>(last, source.Width() - frameLeft);
  const std::uint8_t* row = source.Row(sy);
  const int bpp = source.BytesPerPixel();
  std::int64_t start = -1;
  // c runs one past the corner, where key is forced false, so a run touching the corner's edge is
  // still closed. Key pixels at c = 2 and 3 with last = 5 give {2 + shift, y, 4 + shift, y + 1}.
  for (std::int64_t c = first; c <= last; ++c) {
    const bool key = c < last && PixelIs(row + (frameLeft + c) * bpp, KeyColor);
    if (key && start < 0) start = c;
    if (!key && start >= 0) {
      runs.push_back({ClampToInt(start + shift), y, ClampToInt(c + shift), y + 1});
      start = -1;
    }
  }
}

}  // namespace

void ScanCornerRuns(std::vector<PixelRect>& runs, int windowWidth, const TsMaskData& mask,
                    bool bottom, int rowOffset) {
  const MaskFrames frames = FramesOf(mask);
  if (!frames.Source) return;
  const PixelBuffer& source = *frames.Source;
  const std::int64_t fw = frames.FrameWidth;
  const int rows = std::max(bottom ? mask.WB : mask.WT, 0);
  // Bottom rows end at the foot of the first image band (R.Top + FrameHeight), not at the foot of
  // R, so the mask rows of a masked entry are not scanned.
  const std::int64_t firstRow =
      bottom ? std::int64_t{frames.R.Top} + frames.FrameHeight - rows : frames.R.Top;
  const std::int64_t left = frames.R.Left;
  const int wl = std::max(mask.WL, 0), wr = std::max(mask.WR, 0);
  // Only the rows that lie inside the source.
  const std::int64_t firstR = std::max<std::int64_t>(0, -firstRow);
  const std::int64_t endR = std::min<std::int64_t>(rows, source.Height() - firstRow);
  for (std::int64_t r = firstR; r < endR; ++r) {
    const std::int64_t sy = firstRow + r;
    const std::int64_t y = std::int64_t{rowOffset} + r;
    // A row whose y or y + 1 would leave int is skipped.
    if (y < INT32_MIN || y >= INT32_MAX) continue;
    ScanRow(runs, source, static_cast<int>(sy), left, 0, wl, 0, static_cast<int>(y));
    // The right corner is columns FW - WR ... FW - 1, shifted by windowWidth - FW: with FW 20, WR
    // 4 and windowWidth 100, they land at 96 ... 99.
    ScanRow(runs, source, static_cast<int>(sy), left, fw - wr, fw, windowWidth - fw,
            static_cast<int>(y));
  }
}

}  // namespace folvane
