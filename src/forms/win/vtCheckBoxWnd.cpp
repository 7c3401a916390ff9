/*
 * Skins check boxes and radio buttons by painting them into a cached image that PaintWindow copies
 * to the window at 0,0. HandleMessage sends everything to the base handler when the window is
 * unskinned. Otherwise the messages on which the system button paints itself run with redraw off,
 * and activation skin commands switch the hover look and repaint. PaintImage draws the section
 * face, then the skin's mask for the current check glyph from GLOBALINFO, the text, the focus
 * frame and the disabled blend. GlyphName picks the mask from the window's style and check state.
 */
#include "forms/win/vtCheckBoxWnd.h"

#include "forms/win/ButtonWindow.h"
#include "paint/PaintGlyph.h"
#include "paint/win/sCommonData.h"
#include "skin/SkinModel.h"
#include "skin/win/SkinCommands.h"
#include "win32/DeviceContexts.h"

namespace folvane {

namespace {

// Room a check box keeps for its glyph when the skin has none.
constexpr int kDefaultGlyphSize = 16;

// Both the plain and the automatic radio styles count. Every other button type is drawn with
// check-box glyphs.
bool IsRadio(LONG_PTR style) {
  const LONG_PTR type = style & BS_TYPEMASK;
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

}  // namespace

const char* TvtCheckBoxWnd::GlyphName() const {
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  // The check state, which can be indeterminate as well as checked or clear, is passed with the
  // radio flag to CheckGlyphName.
  const int check = static_cast<int>(SendMessageW(Handle(), BM_GETCHECK, 0, 0));
  return CheckGlyphName(IsRadio(style), check);
}

void TvtCheckBoxWnd::HandleMessage(Message& m) {
  if (!Skinned()) {
    TvtMainWnd::HandleMessage(m);
    return;
  }
  // A whole-window paint comes before any other handling.
  if (HandleWholeWindowPaint(m)) return;
  switch (m.msg) {
    case WM_ENABLE:
    case BM_SETCHECK:
    case BM_SETSTATE:
    case WM_SETTEXT:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The system button paints itself on these.
      WithoutRedraw([&] { TvtMainWnd::HandleMessage(m); });
      return;
    case SM_VANTILECMD: {
      const WORD code = SkinCommandCode(m.wParam);
      // Other skin commands leave the switch and reach the base handler.
      if (code != SKC_CTRLACTIVATED && code != SKC_CTRLDEACTIVATED) break;
      // The hover flag is set on every activation command and is followed by a repaint, even when
      // the flag has not changed.
      SkinData()->Hovered = code == SKC_CTRLACTIVATED;
      MarkImageChanged();
      Repaint();
      m.result = 0;
      return;
    }
    default:
      break;
  }
  TvtMainWnd::HandleMessage(m);
}

void TvtCheckBoxWnd::PaintWindow(WPARAM givenDC) {
  RefreshGeometry();
  PaintDC paint(Handle(), givenDC);
  // While painting is held, the window keeps what it shows.
  if (SkinData()->PaintHeld()) return;
  MarkImageChanged();
  RenderImage();
  // The image is copied at 0,0, with no client offset.
  if (TBitmap* image = SkinData()->CacheBitmap(); image && !image->Empty())
    BitBlt(paint.Get(), 0, 0, image->Width(), image->Height(), image->DC(), 0, 0, SRCCOPY);
}

void TvtCheckBoxWnd::PaintImage() {
  TBitmap* image = SizedImage();
  const SkinModel* model = SkinData()->Model();
  // Both the image and the skin model are needed; without either, nothing is drawn.
  if (!image || !model) return;
  const ButtonLook look = ReadButtonLook(Handle(), HostControl());
  const LookState state = CheckGlyphState(look);
  // The box's face is hot while its glyph is pressed.
  PaintSectionImage(state == LookState::Normal ? LookState::Normal : LookState::Hot);

  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  const int globals = model->FindSection("GLOBALINFO");
  // The mask is found by the current glyph name inside GLOBALINFO.
  const int maskIndex = model->FindMask(globals, "GLOBALINFO", GlyphName());
  const TsMaskData* mask = model->Mask(maskIndex);
  // Without a mask, the layout still keeps 16 by 16 for the glyph, but no glyph is painted.
  int gw = kDefaultGlyphSize, gh = kDefaultGlyphSize;
  if (mask) {
    const MaskSize size = model->MaskStateSize(maskIndex);
    gw = size.x;
    gh = size.y;
  }
  const int w = image->Width(), h = image->Height();
  // BS_LEFTTEXT puts the text before the glyph.
  const CheckBoxLayout layout = LayOutCheckBox(w, h, gw, gh, (style & BS_LEFTTEXT) != 0);
  if (mask)
    PaintGlyph(image->Pixels(), layout.Glyph, StateColumn(state),
               BitmapBackground(image->Pixels()), *mask, kGlyphNormal);

  // Without the multiline style, the text is one line and centred vertically.
  const UINT lines = (style & BS_MULTILINE) ? DT_WORDBREAK : (DT_SINGLELINE | DT_VCENTER);
  const UINT align = (style & BS_LEFTTEXT) ? DT_RIGHT : DT_LEFT;
  const RECT textRect{layout.Text.Left, layout.Text.Top, layout.Text.Right, layout.Text.Bottom};
  DrawAdapterText(image->DC(), WindowFont(), WindowText, look.Enabled, textRect,
                  DT_EXPANDTABS | lines | align, *SkinData(), state != LookState::Normal);
  if (look.Enabled && look.Focused && !WindowText.empty()) {
    const SIZE text = MeasureAdapterText(image->DC(), WindowFont(), WindowText,
                                         layout.Text.Width(), DT_EXPANDTABS | lines);
    // The frame is centred in the full height around the measured text. With left text it hugs the
    // right edge: Right 100 and text 40 wide give left 60.
    const int top = (h - text.cy) / 2;
    const int left = (style & BS_LEFTTEXT) ? layout.Text.Right - text.cx : layout.Text.Left;
    DrawFocusFrame(*SkinData(), *image, {left, top, left + text.cx, top + text.cy});
  }
  if (!look.Enabled) BlendDisabled();
}

}  // namespace folvane
