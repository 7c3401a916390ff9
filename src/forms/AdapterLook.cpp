/*
 * Pure look and layout decisions for the painting adapters. They map a panel's bevels to a skin
 * section, a check state to a glyph name and a button's flags to a paint state. They also place
 * captions and check-box glyphs as pixel rectangles and strip anchor tags from link text. Each
 * function works only on its arguments, so none needs a window or a particular call order.
 */
#include "forms/AdapterLook.h"

#include <algorithm>

namespace folvane {

namespace {
constexpr int kGlyphTextGap = 4;
}

std::wstring PanelSection(PanelBevel outer, PanelBevel inner, bool hasBorder) {
  switch (outer) {
    // Opposite outer and inner bevels give an etched edge, painted with the group box section;
    // otherwise the outer bevel picks the panel section. E.g. outer Lowered with inner Raised
    // gives GROUPBOX, outer Lowered with inner None gives PANEL_LOW.
    case PanelBevel::Lowered: return inner == PanelBevel::Raised ? L"GROUPBOX" : L"PANEL_LOW";
    case PanelBevel::Raised: return inner == PanelBevel::Lowered ? L"GROUPBOX" : L"PANEL";
    case PanelBevel::None: break;
  }
  // With no outer bevel only the border decides: a bordered panel looks lowered, a bare one takes
  // the CHECKBOX section.
  return hasBorder ? L"PANEL_LOW" : L"CHECKBOX";
}

const char* CheckGlyphName(bool radio, int checkState) {
  // Indeterminate is tested before the radio flag, so a radio button reporting state 2 still gets
  // the grayed box glyph.
  if (checkState == kIndeterminate) return "BOXGRAYED";
  if (radio) return checkState == kChecked ? "RADIOCHECKED" : "RADIOUNCHECKED";
  return checkState == kChecked ? "BOXCHECKED" : "BOXUNCHECKED";
}

LookState ButtonPaintState(const ButtonLook& look) {
  if (look.Pushed) return LookState::Pressed;
  // Pushed is tested before enabled, so a disabled button still paints pressed while held; a
  // disabled default or focused button paints normal.
  if (!look.Enabled) return LookState::Normal;
  if (look.Focused || look.Hot || look.Default) return LookState::Hot;
  return LookState::Normal;
}

LookState CheckGlyphState(const ButtonLook& look) {
  if (look.Pushed) return LookState::Pressed;
  return look.Enabled && (look.Focused || look.Hot) ? LookState::Hot : LookState::Normal;
}

PixelRect ButtonCaptionRect(int width, int height, int textWidth, int textHeight, bool pushed) {
  // Integer halving: width 75 and text 40 give dx 17, so the rectangle spans x 16 to 60 against
  // the symmetric 17 to 58.
  const int dx = (width - textWidth) / 2;
  const int dy = (height - textHeight) / 2;
  PixelRect r{dx - 1, dy, width - dx + 2, height - dy};
  if (pushed) {
    r.Left += 1;
    r.Top += 1;
    r.Right += 1;
    r.Bottom += 1;
  }
  return r;
}

CheckBoxLayout LayOutCheckBox(int width, int height, int glyphWidth, int glyphHeight,
                              bool textAtLeft) {
  CheckBoxLayout l;
  l.Glyph.Y = (height - glyphHeight) / 2;
  // Clamped at zero: width 10 with glyph 13 gives 10 - 13 - 4 = -7, so the text width becomes 0.
  const int textWidth = std::max(0, width - glyphWidth - kGlyphTextGap);
  if (textAtLeft) {
    l.Glyph.X = std::max(0, width - glyphWidth);
    l.Text = {0, 0, textWidth, height};
  } else {
    l.Glyph.X = 0;
    // The right edge is kept at least at the left edge, so a box narrower than glyph plus gap gets
    // an empty text rectangle rather than an inverted one.
    l.Text = {glyphWidth + kGlyphTextGap, 0, std::max(glyphWidth + kGlyphTextGap, width), height};
  }
  return l;
}

PixelRect GroupBoxCaptionRect(int textWidth, int textHeight) {
  // The height floor of 6 keeps the strip visible even for empty text of height 0.
  return {6, 0, textWidth + 14, std::max(textHeight, 4 + 2)};
}

}  // namespace folvane

namespace folvane {

namespace {
// Compares tag against text at i, folding only ASCII capitals in the text, so tag must be written
// in lower case; running past the end of text counts as a mismatch.
bool TagAt(const std::wstring& text, size_t i, const wchar_t* tag) {
  for (size_t k = 0; tag[k]; ++k) {
    if (i + k >= text.size()) return false;
    wchar_t c = text[i + k];
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    if (c != tag[k]) return false;
  }
  return true;
}
}  // namespace

std::wstring StripLinkTags(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // '<a' must be followed by '>' or a space, so other tags starting with '<a' are kept as text.
    const bool opening = TagAt(text, i, L"<a>") || TagAt(text, i, L"<a ");
    if (opening || TagAt(text, i, L"</a>")) {
      // A tag runs to the next '>', so an opening tag with attributes is dropped whole. With no
      // '>' left, the '<' is copied as text and scanning goes on after it.
      const size_t end = text.find(L'>', i);
      if (end != std::wstring::npos) {
        i = end + 1;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

}  // namespace folvane
