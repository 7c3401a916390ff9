#include "forms/win/vtHintWnd.h"

#include <string>

#include "paint/SectionPainting.h"
#include "runtime/Exception.h"
#include "runtime/win/Bitmap.h"
#include "skin/SkinModel.h"
#include "skin/win/sSkinManager.h"
#include "win32/DeviceContexts.h"

namespace folvane {
namespace {

constexpr UINT_PTR kHintSubclassId = 0x48494E54;  // "HINT"
constexpr char kHintSection[] = "HINT";
// The tooltip sizes itself with this much room around its text inside its
// margins; the text keeps to it.
constexpr int kTextPadding = 2;

std::wstring TipText(HWND wnd) {
  const int length = static_cast<int>(SendMessageW(wnd, WM_GETTEXTLENGTH, 0, 0));
  if (length <= 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int got = static_cast<int>(SendMessageW(wnd, WM_GETTEXT, text.size(),
                                                reinterpret_cast<LPARAM>(text.data())));
  text.resize(got > 0 && got < static_cast<int>(text.size()) ? static_cast<size_t>(got) : 0);
  return text;
}

// Where the text goes: the client area less the tooltip's margins, with the
// text's height centred in what is left.
RECT TextBox(HWND wnd, HDC dc, const RECT& client, const std::wstring& text) {
  RECT margin{};
  SendMessageW(wnd, TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
  RECT box{client.left + margin.left + kTextPadding, client.top + margin.top + kTextPadding,
           client.right - margin.right - kTextPadding,
           client.bottom - margin.bottom - kTextPadding};
  RECT measured = box;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXTERNALLEADING);
  const int spare = (box.bottom - box.top) - (measured.bottom - measured.top);
  if (spare > 0) box.top += spare / 2;
  return box;
}

}  // namespace

TvtHintWnd::TvtHintWnd(HWND wnd, TsSkinManager& manager) : wnd_(wnd), manager_(&manager) {
  if (!subclass_.Install(wnd_, &TvtHintWnd::Proc, kHintSubclassId,
                         reinterpret_cast<DWORD_PTR>(this)))
    return;
  // The skin draws the border; the system's line around it would frame the
  // frame. The tooltip measures itself with its style of the moment.
  const LONG_PTR style = GetWindowLongPtrW(wnd_, GWL_STYLE);
  SetWindowLongPtrW(wnd_, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_BORDER));
  SetWindowPos(wnd_, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TvtHintWnd::PaintTo(HDC dc) {
  const SkinModel& model = manager_->Model();
  const int section = model.FindSection(kHintSection);
  RECT client;
  GetClientRect(wnd_, &client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  if (width <= 0 || height <= 0 || !model.SectionIndexValid(section)) return;
  try {
    TBitmap image(width, height);
    PaintSection(SectionPaint(model, section, kHintSection).FillingCentre(true), image.Pixels(),
                 {0, 0, width, height});
    HDC imageDC = image.DC();
    const std::wstring text = TipText(wnd_);
    {
      SavedDCState state(imageDC);
      SelectObject(imageDC, reinterpret_cast<HFONT>(SendMessageW(wnd_, WM_GETFONT, 0, 0)));
      SetBkMode(imageDC, TRANSPARENT);
      SetTextColor(imageDC, static_cast<COLORREF>(model.Section(section)->FontColor));
      RECT box = TextBox(wnd_, imageDC, client, text);
      DrawTextW(imageDC, text.c_str(), static_cast<int>(text.size()), &box,
                DT_WORDBREAK | DT_NOPREFIX | DT_EXTERNALLEADING);
    }
    BitBlt(dc, client.left, client.top, width, height, imageDC, 0, 0, SRCCOPY);
  } catch (const Exception&) {
    // A scratch image the system cannot make leaves the hint unpainted.
  }
}

LRESULT CALLBACK TvtHintWnd::Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                  DWORD_PTR data) {
  auto* self = reinterpret_cast<TvtHintWnd*>(data);
  if (!self->manager_->Active()) return DefSubclassProc(wnd, msg, wp, lp);
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintDC dc(wnd, wp);
      self->PaintTo(dc.Get());
      return 0;
    }
    case WM_PRINTCLIENT:
      self->PaintTo(reinterpret_cast<HDC>(wp));
      return 0;
    default:
      return DefSubclassProc(wnd, msg, wp, lp);
  }
}

}  // namespace folvane
