/*
 * Skins push buttons by painting each one into a cached image and copying that image to the
 * window. HandleMessage sends every message to the base handler when the window is not skinned.
 * Otherwise it first tries the look-changing messages, then the whole-window paint. PaintWindow
 * refreshes the geometry, marks the image changed, renders it and blits it. PaintImage lays out
 * the section face, the optional glyph, the caption, the focus frame and the disabled blend.
 * TvtBitBtnWnd overrides the two glyph hooks, so the same layout leaves room for the picture and
 * draws it.
 */
#include "forms/win/vtBtnWnd.h"

#include <algorithm>

#include "forms/win/ButtonWindow.h"
#include "paint/win/sCommonData.h"
#include "runtime/win/StdCtrls.h"
#include "skin/SkinModel.h"
#include "skin/win/SkinCommands.h"
#include "skin/win/sSkinManager.h"
#include "win32/DeviceContexts.h"

namespace folvane {

namespace {
// The gap between the glyph and the caption, counted into the glyph's share of the width: a
// 16-pixel glyph takes 20 pixels of the caption line.
constexpr int kGlyphSpacing = 4;
}

// Reads the same look that PaintImage reads, so the state checked on a move matches the state the
// image is painted in.
LookState TvtBtnWnd::PaintState() const { return ButtonPaintState(ReadButtonLook(Handle(), HostControl())); }

void TvtBtnWnd::HandleMessage(Message& m) {
  // An unskinned window behaves as the base window does.
  if (!Skinned()) {
    TvtMainWnd::HandleMessage(m);
    return;
  }
  // Either handler may consume the message; when one does, nothing else sees it.
  if (HandleLookChange(m) || HandleWholeWindowPaint(m)) return;
  // Answered with 1 here, so the base handler never receives it.
  if (m.msg == WM_UPDATEUISTATE) {
    m.result = 1;
    return;
  }
  TvtMainWnd::HandleMessage(m);
}

// Messages after which the button looks different; the system button
// paints itself on several of them, so they run with redraw off.
bool TvtBtnWnd::HandleLookChange(Message& m) {
  const bool visible = IsWindowVisible(Handle()) != FALSE;
  switch (m.msg) {
    // Only activation and deactivation commands are taken; any other command returns false and
    // goes on to the base handler.
    case SM_VANTILECMD: {
      const WORD code = SkinCommandCode(m.wParam);
      if (code != SKC_CTRLACTIVATED && code != SKC_CTRLDEACTIVATED) return false;
      ShowHover(code == SKC_CTRLACTIVATED);
      m.result = 0;
      return true;
    }
    case WM_MOVE: {
      const TsGeneralData* s = SkinData()->Section();
      // Repaints only when the face lets the background through: always when Transparency is set,
      // and with HotTransparency only while the button is not Normal. The move itself still
      // reaches the base handler, because the case returns false.
      if (s && (s->Transparency > 0 || (s->HotTransparency > 0 && PaintState() != LookState::Normal))) {
        MarkImageChanged();
        Repaint();
      }
      return false;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // A disabled window's focus change takes the normal path.
      if (!IsWindowEnabled(Handle())) return false;
      WithoutRedraw([&] {
        TvtMainWnd::HandleMessage(m);
        // The focus look is set after the base handler has run, and still inside the no-redraw
        // block.
        SkinData()->FocusLook = m.msg == WM_SETFOCUS;
      });
      return true;
    case WM_ENABLE:
    case WM_SETTEXT:
    case BM_SETSTATE:
      // An invisible window has nothing on screen to protect, so it takes the normal path.
      if (!visible) return false;
      WithoutRedraw([&] { TvtMainWnd::HandleMessage(m); });
      return true;
    default:
      return false;
  }
}

void TvtBtnWnd::ShowHover(bool hovered) {
  // Repeated activation commands with no change cause no repaint.
  if (SkinData()->Hovered == hovered) return;
  SkinData()->Hovered = hovered;
  MarkImageChanged();
  Repaint();
}

void TvtBtnWnd::PaintWindow(WPARAM givenDC) {
  RefreshGeometry();
  PaintDC paint(Handle(), givenDC);
  // While painting is held, the window is left as it is, but the DC has already been taken.
  if (SkinData()->PaintHeld()) return;
  MarkImageChanged();
  RenderImage();
  const POINT client = ClientOrigin();
  // The image covers the whole window while the DC is client based, so it is shifted by minus the
  // client origin. The image pixel at the client origin lands at the DC's 0,0.
  if (TBitmap* image = SkinData()->CacheBitmap(); image && !image->Empty())
    BitBlt(paint.Get(), -client.x, -client.y, image->Width(), image->Height(), image->DC(), 0, 0,
           SRCCOPY);
}

void TvtBtnWnd::PaintImage() {
  TBitmap* image = SizedImage();
  // Without an image there is nothing to draw.
  if (!image) return;
  const ButtonLook look = ReadButtonLook(Handle(), HostControl());
  const LookState state = ButtonPaintState(look);
  // The face goes down first, and the glyph and caption are drawn over it.
  PaintSectionImage(state);

  const int w = image->Width(), h = image->Height();
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  const UINT wrap = (style & BS_MULTILINE) ? DT_WORDBREAK : 0;
  const SIZE glyph = GlyphSize();
  const int glyphShare = glyph.cx > 0 ? glyph.cx + kGlyphSpacing : 0;
  const TFont font = WindowFont();
  // The measuring width removes the glyph plus 2 pixels and 2 more: a 75-pixel button with a
  // 16-pixel glyph measures its text in 75 - 18 - 2 = 55 pixels.
  const SIZE text = MeasureAdapterText(image->DC(), font, WindowText,
                                       w - (glyph.cx > 0 ? glyph.cx + 2 : 0) - 2,
                                       DT_CENTER | DT_EXPANDTABS | DT_NOPREFIX | wrap);
  // The block is as tall as the taller of text and glyph, so both can be centred in it.
  const int textHeight = std::max<int>(text.cy, glyph.cy);
  PixelRect r = ButtonCaptionRect(w, h, text.cx + glyphShare, textHeight, look.Pushed);
  if (glyph.cx > 0) {
    // The glyph sits 1 pixel in and is centred in the block. With text 13 high and a glyph 16
    // high, the block is 16, the glyph offset is 0 and the text offset is (16 - 13) / 2 = 1.
    DrawGlyph(*image, {r.Left + 1, r.Top + (textHeight - glyph.cy) / 2}, look.Enabled);
    r.Left += glyphShare;
  }
  const RECT textRect{r.Left, r.Top + (textHeight - text.cy) / 2, r.Right,
                      r.Top + (textHeight + text.cy) / 2};
  DrawAdapterText(image->DC(), font, WindowText, look.Enabled, textRect,
                  DT_CENTER | DT_EXPANDTABS | wrap, *SkinData(), state != LookState::Normal);
  // The focus cue comes from the button's own BM_GETSTATE, not from the look. The frame is drawn
  // only for an enabled button that has text.
  const bool focusShown = (SendMessageW(Handle(), BM_GETSTATE, 0, 0) & BST_FOCUS) != 0;
  if (look.Enabled && focusShown && !WindowText.empty())
    DrawFocusFrame(*SkinData(), *image,
                   {textRect.left, textRect.top, textRect.right, textRect.bottom});
  // The disabled blend comes last, so it covers the face, the glyph and the text alike.
  if (!look.Enabled) BlendDisabled();
}

// --- buttons with a glyph

SIZE TvtBitBtnWnd::GlyphSize() const {
  // With no TBitBtn host or an empty glyph, the size is zero. PaintImage then reserves no room and
  // calls DrawGlyph to no effect.
  auto* button = dynamic_cast<TBitBtn*>(HostControl());
  if (!button || button->Glyph().Empty()) return {0, 0};
  // The glyph bitmap holds NumGlyphs frames side by side: 64 pixels with 4 glyphs gives 16-pixel
  // frames. std::max keeps a zero count from dividing by zero.
  return {button->Glyph().Width() / std::max(1, button->NumGlyphs()), button->Glyph().Height()};
}

// The glyph's bottom-left pixel is its transparent colour; with two or
// more glyphs the second is the disabled look.
void TvtBitBtnWnd::DrawGlyph(TBitmap& image, PixelPoint at, bool enabled) {
  auto* button = dynamic_cast<TBitBtn*>(HostControl());
  if (!button || button->Glyph().Empty()) return;
  const PixelBuffer& glyph = button->Glyph().Pixels();
  const SIZE size = GlyphSize();
  // Frame 1 is used only for a disabled button with more than one frame; every other case uses
  // frame 0.
  const int frame = !enabled && button->NumGlyphs() > 1 ? 1 : 0;
  // The top byte is masked off, so the comparison uses only the RGB part.
  const TColor clear = glyph.GetColor(0, glyph.Height() - 1) & 0xFFFFFF;
  PixelBuffer& out = image.Pixels();
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) {
      const TColor c = glyph.GetColor(frame * size.cx + x, y) & 0xFFFFFF;
      // Transparent pixels are skipped, and pixels falling outside the image are clipped.
      if (c != clear && out.Contains(at.X + x, at.Y + y)) out.SetColor(at.X + x, at.Y + y, c);
    }
}

}  // namespace folvane
