/*
 * Converts runtime colours to RGB and builds font handles lazily from a name, height, style and an
 * optional system description.
 */
#include "runtime/win/Graphics.h"

#include "runtime/SystemColor.h"

namespace folvane {

COLORREF ColorToRGB(TColor color) {
  // System colours follow the current system palette; other values keep their low 24 bits.
  if (IsSystemColor(color)) return GetSysColor(SystemColorIndex(color));
  return color & 0xFFFFFF;
}

bool ReadNonClientMetrics(NONCLIENTMETRICSW& metrics) {
  metrics = NONCLIENTMETRICSW{};
  metrics.cbSize = sizeof(metrics);
  return SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) != FALSE;
}

TFont TFont::Described(const LOGFONTW& lf, TColor color) {
  TFont font(lf.lfFaceName, lf.lfHeight, color);
  font.described_ = lf;
  unsigned style = lf.lfWeight >= FW_BOLD ? fsBold : 0;
  if (lf.lfItalic) style |= fsItalic;
  if (lf.lfUnderline) style |= fsUnderline;
  font.style_ = style;
  return font;
}

HFONT TFont::Handle() const {
  if (!handle_) {
    LOGFONTW lf = described_;
    const bool described = described_.lfFaceName[0] != 0;
    // A face name in the description marks a described font; without one, default character set
    // and quality are used.
    if (!described) {
      lf.lfCharSet = DEFAULT_CHARSET;
      lf.lfQuality = DEFAULT_QUALITY;
    }
    lf.lfHeight = height_;
    // A described weight stands unless the style asks for another.
    const bool bold = (style_ & fsBold) != 0;
    // A described weight of 600 with no fsBold stays 600, since 600 is below FW_BOLD and already
    // reads as not bold. Asking for bold makes it FW_BOLD.
    if (!described || bold != (described_.lfWeight >= FW_BOLD))
      lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (style_ & fsItalic) ? TRUE : FALSE;
    lf.lfUnderline = (style_ & fsUnderline) ? TRUE : FALSE;
    lstrcpynW(lf.lfFaceName, name_.c_str(), LF_FACESIZE);
    handle_.Reset(CreateFontIndirectW(&lf));
  }
  return handle_.Get();
}

HCURSOR CursorHandle(int cursor) {
  switch (cursor) {
    case crHandPoint: return LoadCursorW(nullptr, IDC_HAND);
    case crIBeam: return LoadCursorW(nullptr, IDC_IBEAM);
    // Unknown cursor numbers get the arrow.
    default: return LoadCursorW(nullptr, IDC_ARROW);
  }
}

}  // namespace folvane
