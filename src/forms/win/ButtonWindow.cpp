/*
 * Connects the pure look decisions to live windows. It reads a button's state from its window,
 * focus, the primary skin manager and its host control, and it measures and draws adapter text
 * through a TextCanvas on a device context. It also adds focus dots to a bitmap.
 */
#include "forms/win/ButtonWindow.h"

#include "paint/FocusDots.h"
#include "paint/win/sCommonData.h"
#include "paint/win/sSkinText.h"
#include "runtime/win/Bitmap.h"
#include "runtime/win/Form.h"
#include "skin/SkinModel.h"
#include "skin/win/sSkinManager.h"

namespace folvane {

ButtonLook ReadButtonLook(HWND wnd, const TControl* host) {
  ButtonLook look;
  // The pushed bit of BM_GETSTATE is set while the button is held down.
  const LRESULT state = SendMessageW(wnd, BM_GETSTATE, 0, 0);
  look.Pushed = (state & BST_PUSHED) != 0;
  look.Enabled = IsWindowEnabled(wnd) != FALSE;
  look.Focused = GetFocus() == wnd;
  TsSkinManager* primary = TsSkinManager::PrimaryManager();
  look.Hot = primary && primary->HotWindow() == wnd;
  // A host button control's Default property decides. With no host, the low style bit is read,
  // which is BS_DEFPUSHBUTTON. A host of any other class leaves Default false.
  if (auto* button = dynamic_cast<const TButtonControl*>(host))
    look.Default = button->Default;
  else if (!host)
    look.Default = (GetWindowLongPtrW(wnd, GWL_STYLE) & 1) != 0;
  return look;
}

void DrawAdapterText(HDC dc, const TFont& font, const std::wstring& text, bool enabled,
                     const RECT& rect, UINT format, TsCommonData& data, bool hot) {
  TextCanvas canvas(dc);
  canvas.Font = font;
  DrawControlText(canvas, text, enabled, rect, format, data, hot);
  // Flushes batched GDI calls, so the text is on the device context before this returns.
  GdiFlush();
}

SIZE MeasureAdapterText(HDC dc, const TFont& font, const std::wstring& text, int width,
                        UINT format) {
  if (text.empty()) return {0, 0};
  TextCanvas canvas(dc);
  canvas.Font = font;
  // Width is at least 1, so DT_CALCRECT has a column to wrap into; the call sets the bottom and
  // the size is read back from the rectangle.
  RECT r{0, 0, width > 0 ? width : 1, 0};
  canvas.DrawFormatted(text.c_str(), static_cast<int>(text.size()), r, format | DT_CALCRECT);
  return {r.right - r.left, r.bottom - r.top};
}

void DrawFocusFrame(TsCommonData& data, TBitmap& image, const PixelRect& rect) {
  // Nothing is drawn unless the control is skinned and its section asks for focus dots; the frame
  // is built around rect with the image's size passed along.
  const TsGeneralData* section = data.IsSkinned() ? data.Section() : nullptr;
  if (!section || !section->ShowFocus) return;
  DrawDottedFocus(image.Pixels(), FocusFrameAround(rect, 1, image.Width(), image.Height()));
}

}  // namespace folvane
