/*
 * Skins static controls by painting them from a cached image. The image holds the section
 * background, then content drawn per kind: wrapped text for plain statics, the bitmap or icon for
 * icon statics, and link text stripped of its tags for link statics. Statics with WS_TABSTOP or
 * WS_EX_STATICEDGE, and unskinned ones, stay with the base handler.
 */
#include "forms/win/vtStaticWnd.h"

#include "forms/AdapterLook.h"
#include "paint/win/sCommonData.h"
#include "paint/win/sSkinText.h"
#include "runtime/win/Bitmap.h"
#include "win32/DeviceContexts.h"

namespace folvane {

namespace {

// The low five style bits hold a static's type as one value (SS_LEFT, SS_CENTER, SS_BITMAP ...),
// so it is compared, not tested as flags.
constexpr LONG_PTR kStaticType = 0x1F;

// Maps the style to DrawText flags: an SS_RIGHT static gets DT_RIGHT | DT_WORDBREAK on top of
// DT_NOCLIP | DT_EXPANDTABS, while SS_SIMPLE gets no DT_WORDBREAK.
UINT TextFormat(LONG_PTR style) {
  UINT format = DT_NOCLIP | DT_EXPANDTABS;
  const LONG_PTR type = style & kStaticType;
  if (type == SS_CENTER) format |= DT_CENTER;
  if (type == SS_RIGHT) format |= DT_RIGHT;
  // Simple and no-wrap statics keep their text on one line.
  if (type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP) format |= DT_WORDBREAK;
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  return format;
}

}  // namespace

bool TvtStaticWnd::LeftToSystem() const {
  return (GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_TABSTOP) ||
         (GetWindowLongPtrW(Handle(), GWL_EXSTYLE) & WS_EX_STATICEDGE);
}

void TvtStaticWnd::HandleMessage(Message& m) {
  if (!Skinned() || LeftToSystem()) {
    TvtMainWnd::HandleMessage(m);
    return;
  }
  switch (m.msg) {
    case WM_PAINT: {
      // A repaint without erasing still shows the static.
      PaintDC paint(Handle(), m.wParam);
      PaintInto(paint.Get());
      m.result = 0;
      return;
    }
    case WM_ERASEBKGND:
      // The image is drawn during the erase too, so the background is covered before WM_PAINT; the
      // nonzero result tells the system the erase is done.
      PaintInto(reinterpret_cast<HDC>(m.wParam));
      m.result = 1;
      return;
    case WM_MOVE:
      MarkImageChanged();
      break;
    case WM_SETTEXT:
      // The base handler stores the new text first, so the image rebuilt by Repaint already shows
      // it.
      TvtMainWnd::HandleMessage(m);
      MarkImageChanged();
      Repaint();
      return;
    default:
      break;
  }
  TvtMainWnd::HandleMessage(m);
}

void TvtStaticWnd::PaintInto(HDC dc) {
  if (!dc) return;
  if (TBitmap* image = ImageForPaint(true))
    BitBlt(dc, 0, 0, image->Width(), image->Height(), image->DC(), 0, 0, SRCCOPY);
}

void TvtStaticWnd::PaintImage() {
  TBitmap* image = SizedImage();
  if (!image) return;
  PaintSectionImage(LookState::Normal);
  DrawContent(*image);
}

void TvtStaticWnd::DrawContent(TBitmap& image) {
  const std::wstring text = ShownText();
  if (text.empty()) return;
  TextCanvas canvas(image.DC());
  // The font the window was given, else the system's message font.
  canvas.Font = FontFromHandle(reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
  // The text rectangle runs 4 pixels past the image's right edge.
  RECT r{0, 0, image.Width() + 4, image.Height()};
  DrawSectionText(canvas, text, IsWindowEnabled(Handle()) != FALSE, r,
                  TextFormat(GetWindowLongPtrW(Handle(), GWL_STYLE)), SkinData()->SectionIndex,
                  false, SkinManager());
  GdiFlush();
}

void TvtIconWnd::DrawContent(TBitmap& image) {
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  // SS_BITMAP statics copy their bitmap at its own size from the top-left; other statics draw
  // their icon with DrawIconEx at its own size.
  if ((style & kStaticType) == SS_BITMAP) {
    auto bitmap = reinterpret_cast<HBITMAP>(SendMessageW(Handle(), STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof(info), &info)) return;
    MemoryDC source;
    source.Select(bitmap);
    BitBlt(image.DC(), 0, 0, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCCOPY);
  } else {
    auto icon = reinterpret_cast<HICON>(SendMessageW(Handle(), STM_GETICON, 0, 0));
    if (!icon) return;
    DrawIconEx(image.DC(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
  }
  GdiFlush();
}

std::wstring TvtLinkWnd::ShownText() const { return StripLinkTags(WindowText); }

}  // namespace folvane
