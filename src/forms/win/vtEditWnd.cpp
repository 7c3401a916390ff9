/*
 * Skins edit-like windows by painting their non-client ring from the adapter's cached image and
 * answering the control-colour messages with skin colours. ClientColor and TextColor read the skin
 * section when the adapter is skinned and fall back to the system window colours otherwise.
 * AnswerColors turns those colours into a cached brush and DC colours. RedrawFrame marks the image
 * changed and forces a non-client repaint, which reaches PaintFrame through WM_NCPAINT. Messages
 * that are not handled here go to TvtBaseWnd.
 */
#include "forms/win/vtEditWnd.h"

#include <optional>

#include "paint/PaintColor.h"
#include "paint/win/sCommonData.h"
#include "runtime/win/Bitmap.h"
#include "skin/SkinModel.h"
#include "skin/win/SkinCommands.h"
#include "skin/win/sSkinManager.h"
#include "win32/DeviceContexts.h"

namespace folvane {


TColor TvtEditWnd::ClientColor() const {
  const TsGeneralData* s = SkinData()->IsSkinned() ? SkinData()->Section() : nullptr;
  return s ? ConvertColor(s->Color) : ConvertColor(clWindow);
}

TColor TvtEditWnd::TextColor() const {
  const TsGeneralData* s = SkinData()->IsSkinned() ? SkinData()->Section() : nullptr;
  if (!s) return ConvertColor(clWindowText);
  // A disabled window's text is its font colour mixed with the section colour at 0.4, so it reads
  // fainter than enabled text.
  return ConvertColor(IsWindowEnabled(Handle()) ? s->FontColor
                                                : LerpColors(ConvertColor(s->FontColor),
                                                             ConvertColor(s->Color), 0.4));
}

LookState TvtEditWnd::PaintState() const {
  // A disabled window always looks Normal, even while it is focused or hovered.
  if (!IsWindowEnabled(Handle())) return LookState::Normal;
  TsSkinManager* primary = TsSkinManager::PrimaryManager();
  const bool hot = primary && primary->HotWindow() == Handle();
  return GetFocus() == Handle() || hot || SkinData()->Hovered ? LookState::Hot : LookState::Normal;
}

void TvtEditWnd::HandleMessage(Message& m) {
  if (!Skinned()) {
    TvtBaseWnd::HandleMessage(m);
    return;
  }
  switch (m.msg) {
    case WM_NCPAINT:
      // While painting is held, this falls through to the base handler rather than painting the
      // frame.
      if (SkinData()->PaintHeld()) break;
      PaintFrame(nullptr);
      PaintBars();
      m.result = 0;
      return;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
    case CN_CTLCOLORLISTBOX:
      m.result = AnswerColors(reinterpret_cast<HDC>(m.wParam));
      return;
    case WM_PRINT: {
      auto dc = reinterpret_cast<HDC>(m.wParam);
      // WM_PRINT's DC is in window coordinates, so the frame is drawn straight into it.
      if (m.lParam & PRF_NONCLIENT) {
        PaintFrame(dc);
        PaintBars(dc);
      }
      if (m.lParam & PRF_CLIENT) {
        const POINT client = ClientOrigin();
        POINT old{};
        // The previous procedure paints the client at (0,0); shifting the viewport by the client
        // origin places it inside the frame, and the old origin is put back afterwards.
        OffsetViewportOrgEx(dc, client.x, client.y, &old);
        Message print{WM_PRINTCLIENT, m.wParam, PRF_CLIENT | PRF_OWNED, 0};
        CallPrevious(print);
        SetViewportOrgEx(dc, old.x, old.y, nullptr);
      }
      m.result = 0;
      return;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case CM_FONTCHANGED:
      TvtBaseWnd::HandleMessage(m);
      RedrawFrame();
      return;
    case SM_VANTILECMD:
      switch (SkinCommandCode(m.wParam)) {
        case SKC_CTRLACTIVATED:
        case SKC_CTRLDEACTIVATED:
          SkinData()->Hovered = SkinCommandCode(m.wParam) == SKC_CTRLACTIVATED;
          RedrawFrame();
          m.result = 0;
          return;
        case SKC_GETSECTIONINDEX:
          // This answers one more than the section index, so section 0 answers 1.
          m.result = SkinData()->SectionIndex + 1;
          return;
        default:
          break;
      }
      break;
    default:
      break;
  }
  TvtBaseWnd::HandleMessage(m);
}

LRESULT TvtEditWnd::AnswerColors(HDC dc) {
  const TColor back = ClientColor();
  // The brush is made again only when the colour changes, so repeated colour messages reuse one
  // handle. The handle is owned by brush_ and stays alive after it is returned.
  if (!brush_ || brushColor_ != back) {
    brush_.Reset(CreateSolidBrush(back & 0xFFFFFF));
    brushColor_ = back;
  }
  if (dc) {
    SetTextColor(dc, TextColor() & 0xFFFFFF);
    SetBkColor(dc, back & 0xFFFFFF);
  }
  return reinterpret_cast<LRESULT>(brush_.Get());
}

void TvtEditWnd::RedrawFrame() {
  MarkImageChanged();
  // A wParam of 1 asks for the whole non-client area. Hidden windows are only marked as changed.
  if (IsWindowVisible(Handle())) SendMessageW(Handle(), WM_NCPAINT, 1, 0);
}

// The ring between the window's edge and its client area (and scroll bars)
// shows the image.
void TvtEditWnd::PaintFrame(HDC into) {
  TBitmap* image = ImageForPaint(true);
  if (!image) return;
  std::optional<WindowDC> own;
  // When no DC is given, the window's own whole-window DC is opened and released when `own` goes
  // out of scope.
  if (!into) own.emplace(Handle(), WindowArea::WithFrame);
  HDC dc = into ? into : own->Get();
  if (!dc) return;
  const int saved = SaveDC(dc);
  const POINT client = ClientOrigin();
  RECT clientRect{};
  GetClientRect(Handle(), &clientRect);
  // The client rectangle and the scroll bars are clipped out, so the full-size blit reaches only
  // the border ring. RestoreDC then removes this clipping again.
  ExcludeClipRect(dc, client.x, client.y, client.x + clientRect.right, client.y + clientRect.bottom);
  ExcludeBars(dc);
  BitBlt(dc, 0, 0, image->Width(), image->Height(), image->DC(), 0, 0, SRCCOPY);
  RestoreDC(dc, saved);
}

}  // namespace folvane
