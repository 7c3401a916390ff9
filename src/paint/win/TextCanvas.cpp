/*
 * Implements the GDI text platform and the free text helpers that route through a canvas's
 * platform. Each drawing call of GdiTextPlatform wraps itself in a TextState, which selects the
 * canvas font and sets text colour, background colour and mode, then puts them back when the call
 * ends. Measuring selects only the font. FitTextWithEllipsis views the wide string as UTF-16 and
 * picks the quick or the linear ellipsis search depending on whether widths in the DC grow with
 * length.
 */
#include "paint/win/TextCanvas.h"

#include "base/TextConversion.h"
#include "paint/EllipsisFit.h"
#include "win32/Handles.h"

namespace folvane {
namespace {

// wchar_t is 16 bits in the Windows build: the strings convert unit for unit.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

class GdiTextPlatform : public TextPlatform {
 public:
  int SaveDC(HDC dc) override { return ::SaveDC(dc); }
  void RestoreDC(HDC dc, int saved) override {
    // A zero from a failed SaveDC is never passed on to RestoreDC.
    if (saved) ::RestoreDC(dc, saved);
  }
  void IntersectClip(HDC dc, const RECT& r) override {
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  }
  int DrawFormatted(HDC dc, const TFont& font, bool clearBrush, TColor brushColor,
               const wchar_t* text, int length, RECT& rect, UINT format) override {
    TextState state(dc, font, clearBrush, brushColor);
    // DrawTextW runs while the TextState is alive; its destructor restores the DC only after the
    // draw returns.
    return ::DrawTextW(dc, text, length, &rect, format);
  }
  SIZE TextExtent(HDC dc, const TFont& font, const wchar_t* text, int length) override {
    // Measuring needs only the font, so colours and background mode are left alone.
    SelectGuard keep(dc, font.Handle());
    SIZE size{};
    GetTextExtentPoint32W(dc, text, length, &size);
    return size;
  }
  void TextRect(HDC dc, const TFont& font, bool clearBrush, TColor brushColor, const RECT& rect,
                int x, int y, const wchar_t* text, int length) override {
    TextState state(dc, font, clearBrush, brushColor);
    // ETO_OPAQUE is added only for a solid brush, so a clear brush draws glyphs without filling
    // the rectangle.
    const UINT options = ETO_CLIPPED | (clearBrush ? 0 : ETO_OPAQUE);
    ExtTextOutW(dc, x, y, options, &rect, text, static_cast<UINT>(length), nullptr);
  }
  // Negative extra character spacing can make a longer string measure narrower, so the quick
  // search is refused in that case.
  bool WidthsGrowWithLength(HDC dc) override { return GetTextCharacterExtra(dc) >= 0; }

 private:
  // Font, colours and background mode for one call, put back afterwards so
  // that the DC never keeps a font the canvas may free.
  class TextState {
   public:
    // Members are initialised in declaration order: the font is selected first, then the text
    // colour, background colour and mode, each keeping the previous value.
    TextState(HDC dc, const TFont& font, bool clearBrush, TColor brushColor)
        : dc_(dc),
          font_(dc, font.Handle()),
          color_(SetTextColor(dc, ColorToRGB(font.Color()))),
          back_(SetBkColor(dc, ColorToRGB(brushColor))),
          mode_(SetBkMode(dc, clearBrush ? TRANSPARENT : OPAQUE)) {}
    // The body restores mode, background colour and text colour in reverse order. font_ is
    // destroyed after the body, so the previous font comes back last.
    ~TextState() {
      SetBkMode(dc_, mode_);
      SetBkColor(dc_, back_);
      SetTextColor(dc_, color_);
    }
    TextState(const TextState&) = delete;
    TextState& operator=(const TextState&) = delete;

   private:
    HDC dc_;
    SelectGuard font_;
    COLORREF color_;
    COLORREF back_;
    int mode_;
  };
};

// Lengths are passed as int counts, as the GDI calls expect.
int Length(const std::wstring& text) { return static_cast<int>(text.size()); }

}  // namespace

TextPlatform& SystemTextPlatform() {
  // One shared instance, created on first use; function-local static initialisation is
  // thread-safe.
  static GdiTextPlatform platform;
  return platform;
}

SIZE TextExtent(TextCanvas& canvas, const std::wstring& text) {
  return canvas.Platform().TextExtent(canvas.Handle(), canvas.Font, text.c_str(), Length(text));
}

int TextWidth(TextCanvas& canvas, const std::wstring& text) { return TextExtent(canvas, text).cx; }

int TextHeight(TextCanvas& canvas, const std::wstring& text) {
  return TextExtent(canvas, text).cy;
}

void TextRect(TextCanvas& canvas, const RECT& rect, int x, int y, const std::wstring& text) {
  canvas.Platform().TextRect(canvas.Handle(), canvas.Font, canvas.BrushClear, canvas.BrushColor,
                             rect, x, y, text.c_str(), Length(text));
}

std::wstring FitTextWithEllipsis(TextCanvas& canvas, const std::wstring& text, int maxWidth) {
  // The UTF-16 view is reinterpreted back to wchar_t, which the static_assert makes the same size.
  auto width = [&canvas](std::u16string_view s) {
    return canvas.Platform()
        .TextExtent(canvas.Handle(), canvas.Font, reinterpret_cast<const wchar_t*>(s.data()),
                    static_cast<int>(s.size()))
        .cx;
  };
  const std::u16string_view source(reinterpret_cast<const char16_t*>(text.data()), text.size());
  // The quick search relies on prefixes never measuring wider than longer strings; otherwise every
  // length is tried in turn.
  const std::u16string fitted =
      canvas.Platform().WidthsGrowWithLength(canvas.Handle())
          ? FitTextWithEllipsis(source, maxWidth, width)
          : FitTextWithEllipsisLinear(source, maxWidth, width);
  // The fitted UTF-16 result is converted back to a wide string for the caller.
  return ToWide(fitted);
}

}  // namespace folvane
