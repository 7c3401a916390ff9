/*
 * Small GDI helpers over device contexts: filling a rectangle or its border strips with a solid
 * colour, copying a rectangular frame of one width between DCs, drawing stacked light and dark
 * bevel lines, and clipping out non-windowed children. Colours pass through ConvertColor into
 * COLORREFs. Brushes and pens sit in handle wrappers, and SavedDCState wraps the selections made
 * into the DC.
 */
#include "paint/DcPrimitives.h"

#include <algorithm>

#include "paint/PaintColor.h"
#include "runtime/win/Control.h"
#include "win32/Handles.h"

namespace folvane {

namespace {

// Only the low 24 bits of the converted colour are kept.
COLORREF ToColorRef(TColor c) { return static_cast<COLORREF>(ConvertColor(c) & 0xFFFFFF); }

void FillWith(HDC dc, HBRUSH brush, LONG l, LONG t, LONG r, LONG b) {
  // An empty or inverted strip is skipped, which covers zero-width borders.
  if (l >= r || t >= b) return;
  const RECT strip{l, t, r, b};
  FillRect(dc, &strip, brush);
}

}  // namespace

void FillRectColor(HDC dc, const RECT& rect, TColor color) {
  BrushHandle brush(CreateSolidBrush(ToColorRef(color)));
  if (!brush) return;
  SavedDCState state(dc);
  SelectObject(dc, brush.Get());
  FillWith(dc, brush.Get(), rect.left, rect.top, rect.right, rect.bottom);
}

void FillBorderStrips(HDC dc, const RECT& rect, int wl, int wt, int wr, int wb,
                      TColor color) {
  if (rect.left >= rect.right || rect.top >= rect.bottom) return;
  const LONG w = rect.right - rect.left, h = rect.bottom - rect.top;
  // Border widths are clamped to 0 through the rectangle's width or height.
  const LONG l = std::clamp<LONG>(wl, 0, w), r = std::clamp<LONG>(wr, 0, w);
  const LONG t = std::clamp<LONG>(wt, 0, h), b = std::clamp<LONG>(wb, 0, h);
  BrushHandle handle(CreateSolidBrush(ToColorRef(color)));
  const HBRUSH brush = handle.Get();
  if (!brush) return;
  // Top strip across the full width, left strip below it, bottom strip right of the left strip,
  // right strip between top and bottom. When the widths fit, no pixel is filled twice.
  FillWith(dc, brush, rect.left, rect.top, rect.right, rect.top + t);
  FillWith(dc, brush, rect.left, rect.top + t, rect.left + l, rect.bottom);
  FillWith(dc, brush, rect.left + l, rect.bottom - b, rect.right, rect.bottom);
  FillWith(dc, brush, rect.right - r, rect.top + t, rect.right, rect.bottom - b);
}

void CopyBorderFrame(HDC dest, int x, int y, int w, int h, HDC source, int srcX,
                     int srcY, int b) {
  if (w <= 0 || h <= 0 || b <= 0) return;
  // A frame this thick covers everything, so the whole rectangle is copied. The wider type keeps 2
  // * b from overflowing.
  if (2 * static_cast<long long>(b) >= std::min(w, h)) {
    BitBlt(dest, x, y, w, h, source, srcX, srcY, SRCCOPY);
    return;
  }
  BitBlt(dest, x, y, b, h, source, srcX, srcY, SRCCOPY);                    // left
  BitBlt(dest, x + b, y, w - b, b, source, srcX + b, srcY, SRCCOPY);        // top
  BitBlt(dest, x + w - b, y + b, b, h - b, source, srcX + w - b, srcY + b,  // right
         SRCCOPY);
  BitBlt(dest, x + b, y + h - b, w - 2 * b, b, source, srcX + b, srcY + h - b,  // bottom
         SRCCOPY);
}

void DrawFrameLines(HDC dc, RECT rect, TColor light, int count, TColor dark) {
  PenHandle lightPen(CreatePen(PS_SOLID, 1, ToColorRef(light)));
  PenHandle darkPen(CreatePen(PS_SOLID, 1, ToColorRef(dark)));
  if (!lightPen || !darkPen) return;
  SavedDCState state(dc);
  // Right and bottom now name the last pixel column and row inside the rectangle.
  --rect.right;
  --rect.bottom;
  for (int i = 0; i < count && rect.left <= rect.right && rect.top <= rect.bottom; ++i) {
    const POINT lightLine[] = {{rect.left, rect.bottom}, {rect.left, rect.top},
                               {rect.right, rect.top}};
    SelectObject(dc, lightPen.Get());
    Polyline(dc, lightLine, 3);
    // Polyline leaves out its last point, so ending at left - 1 makes the dark bottom row reach
    // rect.left.
    const POINT darkLine[] = {{rect.right, rect.top}, {rect.right, rect.bottom},
                              {rect.left - 1, rect.bottom}};
    SelectObject(dc, darkPen.Get());
    Polyline(dc, darkLine, 3);
    // Each pass draws one ring, one pixel further in, stopping once the rectangle collapses.
    InflateRect(&rect, -1, -1);
  }
}

void ExcludeGraphicChildren(HDC dc, const TWinControl& control, int x, int y) {
  for (const TControl* child : control.Controls()) {
    // Only visible, non-windowed children are cut from the clip, offset by (x, y) into the DC's
    // coordinates.
    if (!child || !child->Visible() || child->IsWindowed()) continue;
    const RECT r = child->BoundsRect();
    ExcludeClipRect(dc, r.left + x, r.top + y, r.right + x, r.bottom + y);
  }
}

}  // namespace folvane
