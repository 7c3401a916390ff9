// Drawing of skinned popup items: the popup's background, prepared once per
// open menu, and each item cut out of it and painted over.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "menus/win/sSkinMenus.h"
#include "paint/Blends.h"
#include "paint/KeyedCopies.h"
#include "paint/PaintGlyph.h"
#include "paint/PaintMask.h"
#include "paint/SectionPainting.h"
#include "paint/win/sSkinText.h"
#include "runtime/win/Application.h"
#include "runtime/win/ExtCtrls.h"
#include "runtime/win/MenuItemDefaults.h"
#include "skin/SkinModel.h"
#include "win32/DeviceContexts.h"

namespace folvane {

namespace {

// Colour key for fading disabled normal items: where a background pixel equals it, BlendKeyedRect
// leaves the item's pixel unblended.
constexpr TColor kKey = 0xFF00FF;

// The font items were measured with, the whole of its description.
TFont MenuFont(bool bold) {
  LOGFONTW lf{};
  GetObjectW(MenuFontHandle(bold), sizeof(lf), &lf);
  return TFont::Described(lf);
}

// Copies a w by h block at (fx, fy) of the bitmap to (x, y) of the DC. A zero or negative size
// does nothing, so a strip whose computed height falls below zero is simply skipped.
void Blit(HDC to, int x, int y, int w, int h, TBitmap& from, int fx, int fy) {
  if (w <= 0 || h <= 0) return;
  BitBlt(to, x, y, w, h, from.DC(), fx, fy, SRCCOPY);
}

// A piece of the background as a working bitmap of its own.
TBitmap BackgroundPiece(TBitmap& background, int x, int y, int w, int h) {
  TBitmap piece(w, h);
  Blit(piece.DC(), 0, 0, w, h, background, x, y);
  // Flushes so that the batched BitBlt has landed before the piece's pixels are read or written
  // directly through Pixels().
  GdiFlush();
  return piece;
}

// True when the item ends its column, that is, when no visible sibling follows it or the next
// visible sibling starts a new column. An item without a parent counts as last. Example: with
// visible A, B and C, where C has a break, B gives true and A gives false.
bool LastInColumn(const TMenuItem& item) {
  const TMenuItem* parent = item.Parent();
  if (!parent) return true;
  bool after = false;
  for (const TMenuItem* sibling : parent->ItemList()) {
    if (!sibling->Visible()) continue;
    if (after) return sibling->Break() != TMenuBreak::mbNone;
    if (sibling == &item) after = true;
  }
  return true;
}

// Returns the parent's last visible item, or null when there is no parent or no visible sibling;
// in that case the comparison in DrawBorderStrips never matches.
const TMenuItem* LastVisible(const TMenuItem& item) {
  const TMenuItem* last = nullptr;
  if (const TMenuItem* parent = item.Parent())
    for (const TMenuItem* sibling : parent->ItemList())
      if (sibling->Visible()) last = sibling;
  return last;
}

}  // namespace

void TsSkinableMenus::DrawItem(TMenuItem& item, HDC dc, const RECT& rect,
                               TOwnerDrawState odState) {
  if (!SkinUsable()) {
    DrawMenuItemDefault(item, dc, rect, odState);
    return;
  }
  // One state serves every item of one open popup. The window comes from the first DC that shows
  // one.
  PopupMenuState& state = StateFor(item);
  if (!state.Window) state.Window = WindowFromDC(dc);
  // Preparation runs once per popup. If it leaves Background empty, this item and each later item
  // fall through to default drawing just below.
  if (!state.BackgroundReady) PrepareBackground(state, item, state.Window, dc);
  if (state.Background.Empty()) {
    DrawMenuItemDefault(item, dc, rect, odState);
    return;
  }
  // HandOverPosted limits this to one request per popup. With an application window, the request
  // is posted and carries the popup window or, before that window is known, the item. Without an
  // application window, the popup is taken over at once.
  if (!state.Subclass.Installed() && !state.HandOverPosted) {
    // The popup is taken over from the message loop, never from inside its
    // own painting.
    state.HandOverPosted = true;
    if (Application && Application->Handle()) {
      if (state.Window) {
        PostMessageW(Application->Handle(), kMenuWindowFound, 0,
                     reinterpret_cast<LPARAM>(state.Window));
      } else {
        PostMessageW(Application->Handle(), kMenuItemPainted, 0, reinterpret_cast<LPARAM>(&item));
      }
    } else {
      TakeOverWindow(state.Window);
    }
  }
  // Only first-column items are shifted right by the extra line's width; items in other columns
  // use 0.
  const int extra = InFirstColumn(item) ? ExtraLineWidth(state) : 0;
  {
    // Frame included: border strips lie outside a popup's client area on
    // systems that give popups a frame. No window yet means no DC (a null
    // window would mean the screen).
    std::optional<WindowDC> frame;
    if (state.Window) frame.emplace(state.Window, WindowArea::WithFrame);
    if (HDC windowDC = frame ? frame->Get() : nullptr) {
      DrawBorderStrips(state, item, windowDC, rect);
      FillBelowAndBeside(state, item, windowDC, rect);
    }
  }
  switch (MenuItemTypeOf(item.Caption())) {
    case smDivider: DrawDivider(state, dc, rect, extra); break;
    case smCaption: DrawCaptionItem(state, item, dc, rect, extra, odState); break;
    default: DrawNormalItem(state, item, dc, rect, extra, odState); break;
  }
  // Done once, with the first item: the extra line is copied from the background straight into the
  // frame DC at (sbw, sbw), covering the full height inside the skin border.
  if (&item == state.FirstItem && extra > 0) {
    // The extra line runs the popup's whole height, past every item.
    std::optional<WindowDC> frame;
    if (state.Window) frame.emplace(state.Window, WindowArea::WithFrame);
    const int sbw = ActualSkinBorderWidth();
    if (frame && frame->Get())
      Blit(frame->Get(), sbw, sbw, extra, state.Background.Height() - 2 * sbw, state.Background,
           sbw, sbw);
  }
}

void TsSkinableMenus::PrepareBackground(PopupMenuState& state, TMenuItem& item, HWND window,
                                        HDC dc) {
  // Set before any early return, so a popup whose preparation fails is never retried and keeps an
  // empty Background.
  state.BackgroundReady = true;
  ComputeExtraLine(state);
  int width = 0, height = 0;
  if (window) {
    RECT wr{};
    GetWindowRect(window, &wr);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    // The client origin less the window origin. Adding it to item rectangles, which are in client
    // coordinates, gives their place in the background, which covers the whole window. Example: a
    // window at (100, 200) with its client area at (103, 203) gives (3, 3).
    state.ClientOffset = {origin.x - wr.left, origin.y - wr.top};
    width = wr.right - wr.left;
    height = wr.bottom - wr.top;
  } else if (TMenuItem* parent = item.Parent()) {
    // No window to ask: the size the platform gives the measured items.
    std::vector<MeasuredMenuItem> measured;
    // Only visible siblings are measured, each marked as starting a column when it carries a
    // break, so that PopupSize can lay out columns.
    for (TMenuItem* sibling : parent->ItemList()) {
      if (!sibling->Visible()) continue;
      MeasuredMenuItem m;
      MeasureItem(*sibling, dc, m.Width, m.Height);
      m.StartsColumn = sibling->Break() != TMenuBreak::mbNone;
      measured.push_back(m);
    }
    const PixelPoint size = PopupSize(measured, BorderWidth);
    width = size.X;
    height = size.Y;
  }
  const int mainMenu = Model().FindSection("MAINMENU");
  // Without a MAINMENU section or a positive size, Background stays empty and DrawItem draws
  // defaults.
  if (mainMenu < 0 || width <= 0 || height <= 0) return;
  state.Background = TBitmap(width, height);
  PaintSection(SectionPaint(Model(), mainMenu, "MAINMENU").FillingCentre(true),
               state.Background.Pixels(), {0, 0, width, height});
  const TMenuItem& first = state.FirstItem ? *state.FirstItem : item;
  // The icon column width comes from the first item's glyph, so every item of the popup shares one
  // column.
  state.IconColumn = Margin + GlyphSize(first).cx + Spacing;
  const int sbw = ActualSkinBorderWidth();
  const int extra = ExtraLineWidth(state);
  // The extra line is painted first; the icon strip is then placed to its right at extra + sbw and
  // painted over a background that already holds the line.
  if (extra > 0) PaintExtraLine(state, height);
  const std::string& icoLine = manager_.MenuSupport().IcoLineSkin;
  const int icoSection = Model().FindSection(icoLine);
  const int stripHeight = height - 2 * sbw;
  // The icon strip is skipped when its section is missing or when the strip would have no height
  // or width.
  if (icoSection >= 0 && stripHeight > 0 && state.IconColumn > 0) {
    TBitmap strip(state.IconColumn, stripHeight);
    PaintSection(SectionPaint(Model(), icoSection, icoLine)
                     .Over(BitmapBackground(state.Background.Pixels(), extra + sbw, sbw))
                     .FillingCentre(true),
                 strip.Pixels(), {0, 0, strip.Width(), stripHeight});
    Blit(state.Background.DC(), extra + sbw, sbw, strip.Width(), stripHeight, strip, 0, 0);
    GdiFlush();
  }
  // Corner cutouts from the MAINMENU BORDERSMASK, sized to the whole window; SetPopupRegion later
  // cuts them out of the popup's region.
  state.Cutouts = PopupCornerCutouts(
      Model(), Model().FindMask(mainMenu, "MAINMENU", "BORDERSMASK"), width, height);
}

void TsSkinableMenus::PaintExtraLine(PopupMenuState& state, int height) {
  const int sbw = ActualSkinBorderWidth();
  const int extra = ExtraLineWidth(state);
  const int stripHeight = height - 2 * sbw;
  const int section = Model().FindSection(state.ExtraSection);
  // A missing section or a border that leaves no height means no extra line is drawn, while the
  // width reserved for it stays.
  if (section < 0 || stripHeight <= 0) return;
  TBitmap strip(extra, stripHeight);
  PaintSection(SectionPaint(Model(), section, state.ExtraSection)
                   .Over(BitmapBackground(state.Background.Pixels(), sbw, sbw))
                   .FillingCentre(true),
               strip.Pixels(), {0, 0, extra, stripHeight});
  // Without a glyph, the text starts 12 pixels above the strip's bottom. A glyph is centred across
  // the strip with its bottom 12 pixels up, and the text then starts 8 pixels above the glyph: a
  // 300-pixel strip with a 32-pixel glyph puts the glyph top at 256 and the baseline at 248.
  int baseline = stripHeight - 12;
  if (state.ExtraGlyph && !state.ExtraGlyph->Empty()) {
    TBitmap& glyph = *state.ExtraGlyph;
    Blit(strip.DC(), (extra - glyph.Width()) / 2, stripHeight - 12 - glyph.Height(),
         glyph.Width(), glyph.Height(), glyph, 0, 0);
    baseline = stripHeight - (glyph.Height() + 20);
  }
  if (!state.ExtraCaption.empty()) {
    const TvtMenuSupport& support = manager_.MenuSupport();
    LOGFONTW lf{};
    lf.lfHeight = support.ExtraLineFontHeight;
    // Escapement and orientation are given in tenths of a degree.
    lf.lfEscapement = -2700;
    lf.lfOrientation = -2700;
    lstrcpynW(lf.lfFaceName, support.ExtraLineFontName.c_str(), LF_FACESIZE);
    FontHandle font(CreateFontIndirectW(&lf));
    HDC dc = strip.DC();
    SelectGuard select(dc, font.Get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(Model().Section(section)->FontColor));
    // Turned a quarter anticlockwise, the text's height lies across the
    // strip and its run goes up from the baseline point.
    TextOutW(dc, (extra - metrics.tmHeight) / 2, baseline, state.ExtraCaption.c_str(),
             static_cast<int>(state.ExtraCaption.size()));
  }
  // The finished strip, with glyph and text, goes into the background, from where DrawItem copies
  // it onto the window.
  Blit(state.Background.DC(), sbw, sbw, extra, stripHeight, strip, 0, 0);
  GdiFlush();
}

void TsSkinableMenus::DrawBorderStrips(PopupMenuState& state, TMenuItem& item, HDC windowDC,
                                       const RECT& r) {
  TBitmap& bg = state.Background;
  const int w = bg.Width(), h = bg.Height();
  // The item's top in window coordinates, which are also the background's coordinates.
  const int top = r.top + state.ClientOffset.y;
  const int itemHeight = r.bottom - r.top;
  // Top and bottom border strips are copied only with the first and the last visible item; every
  // item copies the left and right strips for its own rows.
  if (&item == state.FirstItem) Blit(windowDC, 0, 0, w, BorderWidth, bg, 0, 0);
  if (&item == LastVisible(item)) Blit(windowDC, 0, h - BorderWidth, w, BorderWidth, bg, 0, h - BorderWidth);
  const int extra = InFirstColumn(item) ? ExtraLineWidth(state) : 0;
  // The left strip spans the wider of the two border widths plus, in the first column, the extra
  // line.
  const int left = std::max(ActualSkinBorderWidth(), BorderWidth) + extra;
  Blit(windowDC, 0, top, left, itemHeight, bg, 0, top);
  Blit(windowDC, w - BorderWidth, top, BorderWidth, itemHeight, bg, w - BorderWidth, top);
}

void TsSkinableMenus::FillBelowAndBeside(PopupMenuState& state, TMenuItem& item, HDC windowDC,
                                         const RECT& r) {
  TBitmap& bg = state.Background;
  const int x = r.left + state.ClientOffset.x;
  const int y = r.top + state.ClientOffset.y;
  const int bottom = r.bottom + state.ClientOffset.y;
  // Restores the background under a column's last item, down to the bottom border. If the item
  // reaches past that border, the height is not positive and Blit does nothing.
  if (LastInColumn(item))
    Blit(windowDC, x, bottom, r.right - r.left, bg.Height() - BorderWidth - bottom, bg, x, bottom);
  // An item that starts a new column also restores the 4-pixel gap left of it.
  if (item.Break() != TMenuBreak::mbNone) Blit(windowDC, x - 4, y, 4, r.bottom - r.top, bg, x - 4, y);
}

void TsSkinableMenus::DrawDivider(PopupMenuState& state, HDC dc, const RECT& r, int extra) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return;
  const int bx = r.left + state.ClientOffset.x, by = r.top + state.ClientOffset.y;
  TBitmap image = BackgroundPiece(state.Background, bx, by, w, h);
  // The divider starts past the icon column, or past margin and spacing if that is further, and
  // ends two margins plus spacing short of the right edge. Example: with extra 0, Margin 2,
  // Spacing 4 and IconColumn 24, left is 26 and right is w - 8.
  const int left = std::max(extra + Margin + Spacing, extra + state.IconColumn + 2);
  const int right = w - (extra + 2 * Margin + Spacing);
  int mask = -1;
  const int divider = Model().FindSection("DIVIDERV");
  if (divider >= 0) mask = Model().FindMask(divider, "DIVIDERV", "BORDERSMASK");
  // When DIVIDERV has no mask, the TRACKBAR slider channel mask is looked up instead.
  if (mask < 0) {
    const int trackBar = Model().FindSection("TRACKBAR");
    mask = Model().FindMask(trackBar, "TRACKBAR", "SLIDERCHANNEL");
  }
  if (right > left) {
    if (const TsMaskData* entry = Model().Mask(mask)) {
      PaintMask(image.Pixels(), {left, 0, right, h}, true, true, 0, *entry,
                BitmapBackground(state.Background.Pixels(), bx, by));
    } else {
      // Without any mask, the divider is two one-pixel rows of fixed colours at the item's top.
      for (int x = left; x < right; ++x) {
        image.Pixels().SetColor(x, 0, 0x808080);
        if (h > 1) image.Pixels().SetColor(x, 1, 0xFFFFFF);
      }
    }
  }
  // The handler draws on the finished image in item-local coordinates, before the image reaches
  // the menu's DC.
  if (OnDrawItem) OnDrawItem(this, image.DC(), RECT{0, 0, w, h}, 0, smDivider);
  Blit(dc, r.left, r.top, w, h, image, 0, 0);
}

void TsSkinableMenus::DrawCaptionItem(PopupMenuState& state, TMenuItem& item, HDC dc,
                                      const RECT& r, int extra, TOwnerDrawState odState) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return;
  const int bx = r.left + state.ClientOffset.x, by = r.top + state.ClientOffset.y;
  TBitmap image = BackgroundPiece(state.Background, bx, by, w, h);
  const int toolbar = Model().FindSection("TOOLBAR");
  // A one-pixel inset on each side, with the extra line also kept clear on the left.
  const RECT inner{extra + 1, 1, w - 1, h - 1};
  if (toolbar >= 0 && inner.right > inner.left && inner.bottom > inner.top) {
    PaintSection(SectionPaint(Model(), toolbar, "TOOLBAR")
                     .Over(BitmapBackground(state.Background.Pixels(), bx, by))
                     .At({inner.left, inner.top})
                     .FillingCentre(true),
                 image.Pixels(), {inner.left, inner.top, inner.right, inner.bottom});
    TextCanvas canvas(image.DC());
    canvas.Font = CaptionFont;
    DrawSectionText(canvas, CaptionItemWord(item.Caption()), true, inner,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE, toolbar, false, &manager_);
  }
  if (OnDrawItem) OnDrawItem(this, image.DC(), RECT{0, 0, w, h}, odState, smCaption);
  Blit(dc, r.left, r.top, w, h, image, 0, 0);
}

void TsSkinableMenus::DrawItemImage(TMenuItem& item, TBitmap& image, int x, int y) const {
  if (!item.Bitmap().Empty()) {
    const PixelBuffer& picture = item.Bitmap().Pixels();
    // The bitmap's bottom-left pixel is taken as its transparent colour.
    const TColor key = picture.GetColor(0, picture.Height() - 1);
    CopyKeyed(image.Pixels(), x, y, picture, {0, 0, picture.Width() - 1, picture.Height() - 1}, key);
    return;
  }
  const TMenu* menu = item.GetParentMenu();
  if (menu && menu->Images && menu->Images->Handle() && item.ImageIndex() >= 0) {
    ImageList_Draw(menu->Images->Handle(), item.ImageIndex(), image.DC(), x, y, ILD_TRANSPARENT);
    GdiFlush();
  }
}

void TsSkinableMenus::DrawNormalItem(PopupMenuState& state, TMenuItem& item, HDC dc,
                                     const RECT& r, int extra, TOwnerDrawState odState) {
  // Normal items leave the extra line to the strip drawn with the first item, so both the width
  // and the background x skip it.
  const int w = r.right - r.left - extra, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return;
  const int bx = r.left + extra + state.ClientOffset.x, by = r.top + state.ClientOffset.y;
  TBitmap image = BackgroundPiece(state.Background, bx, by, w, h);
  const bool enabled = item.Enabled() && !(odState & (odDisabled | odGrayed));
  // A disabled item the keys move onto shows the selection too, faded with
  // the rest of it, so that the selection never seems to vanish.
  const bool selected = (odState & odSelected) != 0;
  const bool hot = selected || (enabled && (odState & odHotLight));
  const int menuItem = Model().FindSection("MENUITEM");
  PaintSection(SectionPaint(Model(), menuItem, "MENUITEM")
                   .Over(BitmapBackground(state.Background.Pixels(), bx, by))
                   .InState(selected ? 1 : 0)
                   .FillingCentre(true),
               image.Pixels(), {0, 0, w, h});
  if (item.Checked()) {
    const int global = Model().FindSection("GLOBALINFO");
    int mask = Model().FindMask(global, "GLOBALINFO", item.RadioItem() ? "RADIOCHECKED" : "CHECK");
    if (mask < 0) mask = Model().FindMask(global, "GLOBALINFO", "BOXCHECKED");
    if (const TsMaskData* glyph = Model().Mask(mask)) {
      const MaskSize size = Model().MaskStateSize(mask);
      // The check glyph sits at the left margin, centred vertically by the mask's state height,
      // and uses the selected state when the item is selected.
      PaintGlyph(image.Pixels(), {Margin, (h - size.y) / 2}, selected ? 1 : 0,
                 BitmapBackground(image.Pixels()), *glyph, kGlyphNormal);
    }
  }
  const SIZE glyph = GlyphSize(item);
  const TMenu* menu = item.GetParentMenu();
  const bool rightToLeft = menu && menu->RightToLeft;
  // The image is centred vertically, with the same gap from the left edge, or mirrored to the
  // right edge for right-to-left menus. Example: h 22 and a 16-pixel glyph give a gap of 3; with w
  // 200, right-to-left x is 181.
  const int at = (h - glyph.cy) / 2;
  DrawItemImage(item, image, rightToLeft ? w - at - glyph.cx : at, at);

  TextCanvas canvas(image.DC());
  canvas.Font = MenuFont(item.Default() || (odState & odDefault));
  RECT textRect{glyph.cx + 2 * Margin + Spacing, 0, w, h};
  std::wstring caption = item.Caption();
  UINT flags = AlignmentFlag();
  // A caption led by character code 8 loses that character, gains six trailing spaces and is
  // right-aligned.
  if (!caption.empty() && caption[0] == 8) {
    caption.erase(0, 1);
    caption += L"      ";
    flags = DT_RIGHT;
  }
  flags |= DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP;
  // DT_LEFT is zero, so clearing the centre bit and adding DT_RIGHT turns any alignment into right
  // alignment.
  if (rightToLeft) flags = (flags & ~DT_CENTER) | DT_RIGHT;
  if (odState & odNoAccel) flags |= DT_HIDEPREFIX;
  DrawSectionText(canvas, caption, true, textRect, flags, menuItem, hot, &manager_);
  const std::wstring shortCut = ShortCutToText(item.ShortCut());
  if (!shortCut.empty()) {
    // Shortcut text is right-aligned 8 pixels short of the edge, or left-aligned from x 6 in
    // right-to-left menus.
    const RECT keys = rightToLeft ? RECT{6, 0, w, h} : RECT{textRect.left, 0, w - 8, h};
    DrawSectionText(canvas, shortCut, true, keys,
                    (rightToLeft ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE, menuItem, hot,
                    &manager_);
  }
  GdiFlush();
  if (OnDrawItem) OnDrawItem(this, image.DC(), RECT{0, 0, w, h}, odState, smNormal);
  // Fading comes after OnDrawItem, so the handler's drawing fades too. Each pixel keeps 40% of the
  // item and takes 60% of the background: an item channel of 200 over 100 gives 140.
  if (!enabled) {
    GdiFlush();
    BlendKeyedRect(image.Pixels(), 0, 0, state.Background.Pixels(),
                   {bx, by, bx + w - 1, by + h - 1}, kKey, 0.4);
  }
  Blit(dc, r.left + extra, r.top, w, h, image, 0, 0);
}

// --- main-menu top items

void TsSkinableMenus::DrawTopItem(TMenuItem& item, HDC dc, const RECT& rect,
                                  TOwnerDrawState state) {
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  const int line = Model().FindSection("MENULINE");
  // The item falls back to default drawing if the skin is unusable, the rectangle is empty, or
  // there is no MENULINE section.
  if (!SkinUsable() || w <= 0 || h <= 0 || line < 0) {
    DrawMenuItemDefault(item, dc, rect, state);
    return;
  }
  TBitmap image(w, h);
  PaintSection(SectionPaint(Model(), line, "MENULINE").FillingCentre(true), image.Pixels(),
               {0, 0, w, h});
  // The item is drawn into its own line-sized image at the origin, then copied to the DC.
  DrawTopItemInto(item, image, RECT{0, 0, w, h}, state);
  Blit(dc, rect.left, rect.top, w, h, image, 0, 0);
}

void TsSkinableMenus::DrawTopItemInto(TMenuItem& item, TBitmap& lineImage, const RECT& rect,
                                      TOwnerDrawState state) {
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  if (w <= 0 || h <= 0 || lineImage.Empty()) return;
  TBitmap image = BackgroundPiece(lineImage, rect.left, rect.top, w, h);
  // Unlike normal items, top items show hot-light whether or not they are enabled.
  const bool hot = (state & (odSelected | odHotLight)) != 0;
  PaintSection(SectionPaint(Model(), Model().FindSection("MENUITEM"), "MENUITEM")
                   .Over(BitmapBackground(lineImage.Pixels(), rect.left, rect.top))
                   .InState(hot ? 1 : 0)
                   .FillingCentre(true),
               image.Pixels(), {0, 0, w, h});
  int textLeft = Margin;
  const TMenu* menu = item.GetParentMenu();
  // Room for an image is made only when the item has a bitmap or an image-list index; the text
  // then starts past it.
  if (!item.Bitmap().Empty() || (menu && menu->Images && item.ImageIndex() >= 0)) {
    const SIZE glyph = GlyphSize(item);
    DrawItemImage(item, image, 3, (h - glyph.cy) / 2);
    textLeft += 3 + glyph.cx;
  }
  TextCanvas canvas(image.DC());
  canvas.Font = MenuFont(item.Default());
  const UINT flags = AlignmentFlag() | DT_VCENTER | DT_SINGLELINE |
                     ((state & odNoAccel) ? DT_HIDEPREFIX : 0);
  DrawSectionText(canvas, item.Caption(), true, RECT{textLeft, 0, w - Margin, h}, flags,
                  Model().FindSection("MENULINE"), hot, &manager_);
  GdiFlush();
  if (OnDrawItem) OnDrawItem(this, image.DC(), RECT{0, 0, w, h}, state, smTopLine);
  if (!item.Enabled() || (state & (odDisabled | odGrayed))) {
    GdiFlush();
    // A key of 0xFF000000 means no key, so every pixel fades with the same 0.4 share as normal
    // items.
    BlendKeyedRect(image.Pixels(), 0, 0, lineImage.Pixels(),
                   {rect.left, rect.top, rect.right - 1, rect.bottom - 1}, 0xFF000000, 102.0 / 255);
  }
  // The result is written back into lineImage at rect, so several top items can be drawn into one
  // line image in turn.
  Blit(lineImage.DC(), rect.left, rect.top, w, h, image, 0, 0);
  GdiFlush();
}

}  // namespace folvane
