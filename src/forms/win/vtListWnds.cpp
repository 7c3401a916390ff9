/*
 * Adapters for tree views, list views and their column headers, and combo boxes, all built on
 * TvtEditWnd's edit frame. The tree and list adapters push skin colours into the control on
 * attach, keep the control's own colours, and restore them on detach only if the window still
 * exists. A list view attaches a TvtHeaderWnd to its header when one appears, and a combo box
 * attaches a TvtComboListWnd to its drop-down list. Each child adapter is released before the base
 * detach. The header and combo adapters draw into the cached image through PaintImage and copy it
 * out in their paint handlers.
 */
#include "forms/win/vtListWnds.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "paint/PaintColor.h"
#include "paint/PaintGlyph.h"
#include "paint/ScrollSection.h"
#include "paint/win/TextCanvas.h"
#include "paint/win/sCommonData.h"
#include "paint/win/sSkinText.h"
#include "skin/SkinModel.h"
#include "skin/win/sSkinManager.h"
#include "win32/DeviceContexts.h"

namespace folvane {

namespace {

// Drops the top byte of the colour, leaving only the RGB part that Win32 colour calls take.
COLORREF Rgb(TColor c) { return static_cast<COLORREF>(c & 0xFFFFFF); }

void DrawGlyphCentred(PixelBuffer& px, const SkinModel& model, int maskIndex, RECT area, int state,
                      const BackgroundInfo& bg) {
  const TsMaskData* mask = model.Mask(maskIndex);
  if (!mask) return;
  // A mask strip holds ImageCount frames side by side. When MaskType is above 0, the height is
  // halved. For example, a 48-pixel-wide strip of 3 frames is 16 wide, and in a 20-pixel-wide area
  // it is placed 2 pixels in.
  const int w = mask->Width() / std::max(mask->ImageCount, 1);
  const int h = mask->Height() / (mask->MaskType > 0 ? 2 : 1);
  PaintGlyph(px, {area.left + (area.right - area.left - w) / 2, area.top + (area.bottom - area.top - h) / 2},
             state, bg, *mask, kGlyphNormal);
}

}  // namespace

// --- tree view

void TvtTreeViewWnd::OnAttach() {
  savedBack_ = static_cast<COLORREF>(SendMessageW(Handle(), TVM_GETBKCOLOR, 0, 0));
  savedText_ = static_cast<COLORREF>(SendMessageW(Handle(), TVM_GETTEXTCOLOR, 0, 0));
  // This flag makes OnDetach restore the saved colours only after they were actually read.
  saved_ = true;
  SendMessageW(Handle(), TVM_SETBKCOLOR, 0, Rgb(ClientColor()));
  SendMessageW(Handle(), TVM_SETTEXTCOLOR, 0, Rgb(TextColor()));
}

void TvtTreeViewWnd::OnDetach() {
  TvtEditWnd::OnDetach();
  // Restoring is skipped if the colours were never saved or the window is already destroyed.
  // Clearing the flag keeps a second detach from restoring them again.
  if (!saved_ || !IsWindow(Handle())) return;
  saved_ = false;
  SendMessageW(Handle(), TVM_SETBKCOLOR, 0, static_cast<LPARAM>(savedBack_));
  SendMessageW(Handle(), TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(savedText_));
}

// --- list view

TvtListViewWnd::~TvtListViewWnd() = default;

void TvtListViewWnd::OnAttach() {
  savedBack_ = static_cast<COLORREF>(SendMessageW(Handle(), LVM_GETBKCOLOR, 0, 0));
  savedText_ = static_cast<COLORREF>(SendMessageW(Handle(), LVM_GETTEXTCOLOR, 0, 0));
  savedTextBack_ = static_cast<COLORREF>(SendMessageW(Handle(), LVM_GETTEXTBKCOLOR, 0, 0));
  saved_ = true;
  SendMessageW(Handle(), LVM_SETBKCOLOR, 0, Rgb(ClientColor()));
  // The text background is set to the client colour as well, so item text does not show the
  // control's own backing colour.
  SendMessageW(Handle(), LVM_SETTEXTBKCOLOR, 0, Rgb(ClientColor()));
  SendMessageW(Handle(), LVM_SETTEXTCOLOR, 0, Rgb(TextColor()));
  AdaptHeader();
}

void TvtListViewWnd::AdaptHeader() {
  HWND header = reinterpret_cast<HWND>(SendMessageW(Handle(), LVM_GETHEADER, 0, 0));
  // No second adapter is made if the list already holds one or if any adapter is already attached
  // to the header.
  if (!header || header_ || AdapterOf(header)) return;
  header_ = TvtMainWnd::Attach<TvtHeaderWnd>(header, L"COLHEADER", SkinManager(), nullptr);
}

void TvtListViewWnd::OnDetach() {
  // The header adapter is released before the list's own detach.
  header_.reset();
  TvtEditWnd::OnDetach();
  if (!saved_ || !IsWindow(Handle())) return;
  saved_ = false;
  SendMessageW(Handle(), LVM_SETBKCOLOR, 0, static_cast<LPARAM>(savedBack_));
  SendMessageW(Handle(), LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(savedTextBack_));
  SendMessageW(Handle(), LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(savedText_));
}

void TvtListViewWnd::HandleMessage(Message& m) {
  TvtEditWnd::HandleMessage(m);
  // A report view makes its header when it first needs one.
  if (m.msg == LVM_SETVIEW || m.msg == LVM_INSERTCOLUMNW || m.msg == WM_STYLECHANGED)
    if (!Released()) AdaptHeader();
}

void TvtListViewWnd::SendScroll(TvtScrollBar& bar, int code, int pos) {
  // Only thumb drags are turned into LVM_SCROLL here. Line and page codes go to the base handler.
  if (code != SB_THUMBTRACK && code != SB_THUMBPOSITION) {
    TvtEditWnd::SendScroll(bar, code, pos);
    return;
  }
  const int delta = pos - bar.Info.nPos;
  if (delta == 0) return;
  int dx = 0, dy = 0;
  const LONG_PTR view = GetWindowLongPtrW(Handle(), GWL_STYLE) & LVS_TYPEMASK;
  if (bar.Vertical()) {
    // A report view scrolls by items, the others by pixels.
    RECT item{LVIR_BOUNDS};
    const bool rows = view == LVS_REPORT || view == LVS_LIST;
    // If there is no item 0 or the rectangle query fails, the step falls back to 1 pixel.
    const int line = rows && SendMessageW(Handle(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item))
                         ? item.bottom - item.top
                         : 1;
    // For example, dragging 3 positions with 17-pixel rows scrolls dy = 51.
    dy = delta * std::max(line, 1);
  } else {
    dx = delta;
  }
  SendMessageW(Handle(), LVM_SCROLL, static_cast<WPARAM>(dx), dy);
  // The control has moved on its own, so the bars are read back from it.
  UpdateScrollInfo(true);
}

// --- header

void TvtHeaderWnd::HandleMessage(Message& m) {
  if (!Skinned()) {
    TvtMainWnd::HandleMessage(m);
    return;
  }
  switch (m.msg) {
    case WM_PAINT:
      // The message's wParam may carry a DC; PaintDC uses that DC or begins its own paint.
      Paint(reinterpret_cast<HDC>(m.wParam));
      m.result = 0;
      return;
    case WM_ERASEBKGND:
      // Erasing is reported as done, which leaves the background to Paint and avoids flicker.
      m.result = 1;
      return;
    default:
      break;
  }
  TvtMainWnd::HandleMessage(m);
}

void TvtHeaderWnd::Paint(HDC given) {
  PaintDC paint(Handle(), reinterpret_cast<WPARAM>(given));
  if (SkinData()->PaintHeld()) return;
  RefreshGeometry();
  MarkImageChanged();
  RenderImage();
  RECT all{0, 0, WindowExtent.cx, WindowExtent.cy};
  // The whole rebuilt image is copied, from (0,0) to the window extent.
  CopyImage(paint.Get(), all);
}

void TvtHeaderWnd::PaintImage() {
  TBitmap* image = SizedImage();
  const SkinModel* model = SkinData()->Model();
  if (!image || !model) return;
  // The section background goes down first. Each item is then painted over it with the control
  // section, its sort arrow and its text.
  PaintSectionImage(LookState::Normal);
  PixelBuffer& px = image->Pixels();
  const BackgroundInfo behind = Behind();
  const int count = static_cast<int>(SendMessageW(Handle(), HDM_GETITEMCOUNT, 0, 0));
  const SkinCachedIndexes& indexes = model->CachedIndexes();
  for (int i = 0; i < count; ++i) {
    RECT r{};
    if (!SendMessageW(Handle(), HDM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r)))
      continue;
    // Items that run past the image are cut at its right edge, and items with nothing left are
    // skipped.
    r.right = std::min<LONG>(r.right, px.Width());
    if (r.right <= r.left) continue;
    PaintControlSection(*SkinData(), behind, true, true, px, {r.left, r.top},
                        {r.left, r.top, r.right, r.bottom}, 0);
    // The buffer takes up to 259 characters and a terminator.
    wchar_t text[260] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = text;
    item.cchTextMax = 260;
    SendMessageW(Handle(), HDM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    RECT textRect{r.left + 6, r.top, r.right - 6, r.bottom};
    if (item.fmt & (HDF_SORTUP | HDF_SORTDOWN)) {
      // The arrow gets a 14-pixel column that ends 2 pixels from the item's right edge. The text
      // then stops at the arrow's left edge.
      const RECT arrow{r.right - 16, r.top, r.right - 2, r.bottom};
      DrawGlyphCentred(px, *model, item.fmt & HDF_SORTUP ? indexes.ScrollBtnTopGlyph : indexes.ScrollBtnBottomGlyph,
                       arrow, 0, BitmapBackground(px));
      textRect.right = arrow.left;
    }
    TextCanvas canvas(image->DC());
    canvas.Font = WindowFont();
    const UINT align = (item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT    ? DT_RIGHT
                       : (item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER
                                                                    : DT_LEFT;
    DrawSectionText(canvas, text, IsWindowEnabled(Handle()) != FALSE, textRect,
                    align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS,
                    SkinData()->SectionIndex, false, SkinManager());
    // The text is drawn through GDI on the image DC. Flushing finishes that drawing before the
    // next item writes to the pixel buffer directly.
    GdiFlush();
  }
}

// --- combo box

TvtComboBoxWnd::~TvtComboBoxWnd() = default;

void TvtComboBoxWnd::OnAttach() {
  COMBOBOXINFO info{sizeof(info)};
  // Only a list that has no adapter yet is attached, and it is painted with the "EDIT" section.
  if (!GetComboBoxInfo(Handle(), &info) || !info.hwndList || AdapterOf(info.hwndList)) return;
  list_ = TvtMainWnd::Attach<TvtComboListWnd>(info.hwndList, L"EDIT", SkinManager(), nullptr);
}

void TvtComboBoxWnd::OnDetach() {
  list_.reset();
  TvtEditWnd::OnDetach();
}

void TvtComboBoxWnd::HandleMessage(Message& m) {
  if (!Skinned() || Released()) {
    TvtEditWnd::HandleMessage(m);
    return;
  }
  switch (m.msg) {
    case WM_PAINT: {
      // The combo box paints its text and focus; the frame and the button
      // go over what it painted.
      TvtEditWnd::HandleMessage(m);
      PaintOver(nullptr);
      return;
    }
    case WM_PRINTCLIENT:
      TvtEditWnd::HandleMessage(m);
      // For WM_PRINTCLIENT the overpaint goes into the printing DC rather than the window's own
      // DC.
      PaintOver(reinterpret_cast<HDC>(m.wParam));
      return;
    default:
      break;
  }
  TvtEditWnd::HandleMessage(m);
  switch (m.msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case CB_SHOWDROPDOWN:
    case SM_VANTILECMD:
      // These messages change focus, pressed, drop-down or skin state, so the frame and button are
      // drawn again once the default handling has run.
      if (!Released() && IsWindowVisible(Handle())) PaintOver(nullptr);
      break;
    default:
      break;
  }
}

void TvtComboBoxWnd::PaintImage() {
  PaintSectionImage(PaintState());
  TBitmap* image = SkinData()->CacheBitmap();
  const SkinModel* model = SkinData()->Model();
  COMBOBOXINFO info{sizeof(info)};
  if (!image || image->Empty() || !model || !GetComboBoxInfo(Handle(), &info)) return;
  RECT button = info.rcButton;
  if (IsRectEmpty(&button)) return;
  const POINT client = ClientOrigin();
  // rcButton is in client coordinates, while the image covers the whole window.
  OffsetRect(&button, client.x, client.y);
  const SkinCachedIndexes& i = model->CachedIndexes();
  const int state =
      StateColumn(info.stateButton & STATE_SYSTEM_PRESSED ? LookState::Pressed : PaintState());
  PixelBuffer& px = image->Pixels();
  // The button is painted into px while reading its background from a copy, so blending never
  // reads pixels that were already overwritten.
  const PixelBuffer backdrop = px.Clone();
  const BackgroundInfo over = BitmapBackground(backdrop);
  PaintScrollSection(i.ComboBtn, i.ComboBtnBorder, i.ComboBtnPattern, i.ComboBtnHotPattern, over,
                     *model, px, {button.left, button.top},
                     {button.left, button.top, button.right, button.bottom}, state, true);
  DrawGlyphCentred(px, *model, i.ComboBoxGlyph, button, state, over);
  // A disabled combo box gets the disabled blend last, over the button and its glyph.
  if (!IsWindowEnabled(Handle())) BlendDisabled();
}

void TvtComboBoxWnd::PaintOver(HDC given) {
  if (SkinData()->PaintHeld()) return;
  RefreshGeometry();
  MarkImageChanged();
  RenderImage();
  TBitmap* image = SkinData()->CacheBitmap();
  COMBOBOXINFO info{sizeof(info)};
  if (!image || image->Empty() || !GetComboBoxInfo(Handle(), &info)) return;
  std::optional<WindowDC> own;
  if (!given) own.emplace(Handle(), WindowArea::WithFrame);
  HDC dc = given ? given : own->Get();
  if (!dc) return;
  const int saved = SaveDC(dc);
  const POINT client = ClientOrigin();
  // The text field stays as the combo box (or its edit) painted it.
  RECT item = info.rcItem;
  OffsetRect(&item, client.x, client.y);
  // The item rectangle is clipped out, so the blit leaves the text field as it was.
  ExcludeClipRect(dc, item.left, item.top, item.right, item.bottom);
  // A given DC is in client coordinates, so the viewport is moved back by the client origin to
  // line the window-sized image up.
  if (given) OffsetViewportOrgEx(dc, -client.x, -client.y, nullptr);
  BitBlt(dc, 0, 0, image->Width(), image->Height(), image->DC(), 0, 0, SRCCOPY);
  RestoreDC(dc, saved);
}

}  // namespace folvane
