// The skinned main window as the screen shows it: every frame and caption
// pixel from the engine's window image, the region cut from the skin's
// corners, hit-testing, the caption buttons' mouse sequence, activation and
// caption changes, and the window menu.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/win/FrmMain.h"
#include "forms/win/sSkinProvider.h"
#include "forms/win/sSystemMenu.h"
#include "support/GuiTest.h"
#include "win32/HandleCount.h"

using namespace folvane;
using namespace folvane::testing;

namespace {

// Captures what the screen shows over the window's whole outer rectangle, frame included, into a
// 24-bit bitmap of the same size. GdiFlush completes the batched blit before the caller reads
// pixels.
TBitmap ScreenOf(HWND wnd) {
  RECT r;
  GetWindowRect(wnd, &r);
  TBitmap shot(r.right - r.left, r.bottom - r.top, PixelFormat::Bgr24);
  HDC screen = GetDC(nullptr);
  BitBlt(shot.DC(), 0, 0, shot.Width(), shot.Height(), screen, r.left, r.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  GdiFlush();
  return shot;
}

// Frame and caption pixels inside the window region where the screen and
// the provider's image differ.
int FramePixelsDiffering(TsSkinProvider& p, const RECT* onlyRows = nullptr) {
  const HWND wnd = p.Form()->Handle();
  const TBitmap shot = ScreenOf(wnd);
  const TBitmap* image = p.SkinData.CacheBitmap();
  // Returns -1 when there is no cached image or its size differs from the shot, so a caller
  // expecting 0 fails instead of comparing images that do not line up.
  if (!image || image->Width() != shot.Width() || image->Height() != shot.Height()) return -1;
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  // GetWindowRgn fills the empty region and returns ERROR when the window has none; every pixel of
  // the rectangle is then compared.
  const bool hasRegion = GetWindowRgn(wnd, region) != ERROR;
  // The client area is skipped: it starts at the client shift in window coordinates and spans the
  // client size. For example, a shift of (4,30) with a 418x188 client skips x 4..421 and y
  // 30..217.
  const int cx = p.ClientShiftX(), cy = p.ClientShiftY();
  RECT client;
  GetClientRect(wnd, &client);
  int differing = 0;
  for (int y = 0; y < shot.Height(); ++y) {
    // Only onlyRows' top and bottom are used: rows top..bottom-1 are compared across every column,
    // and its left and right are ignored.
    if (onlyRows && (y < onlyRows->top || y >= onlyRows->bottom)) continue;
    for (int x = 0; x < shot.Width(); ++x) {
      if (x >= cx && x < cx + client.right && y >= cy && y < cy + client.bottom) continue;
      if (hasRegion && !PtInRegion(region, x, y)) continue;
      if (shot.Pixels().GetColor(x, y) != image->Pixels().GetColor(x, y)) ++differing;
    }
  }
  DeleteObject(region);
  return differing;
}

// WM_NCHITTEST takes a screen point, so the window-relative point is offset by the window's
// top-left. SendMessageW returns only after the provider has answered, so its button state can be
// checked on the next line.
LRESULT HitAt(HWND wnd, int x, int y) {
  RECT r;
  GetWindowRect(wnd, &r);
  return SendMessageW(wnd, WM_NCHITTEST, 0, MAKELPARAM(r.left + x, r.top + y));
}

// Builds the same screen-coordinate lParam for mouse messages sent to the frame.
LPARAM ScreenPoint(HWND wnd, int x, int y) {
  RECT r;
  GetWindowRect(wnd, &r);
  return MAKELPARAM(r.left + x, r.top + y);
}

// Both shots share ScreenOf's origin, so the button's window-relative rectangle indexes them
// directly. The loop stops at the first differing pixel.
bool AreaDiffers(const TBitmap& a, const TBitmap& b, const CaptionButton& r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (a.Pixels().GetColor(x, y) != b.Pixels().GetColor(x, y)) return true;
  return false;
}

// The integer midpoint, rounded down, keeps the point inside even a narrow button.
POINT Centre(const CaptionButton& b) { return {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2}; }

class SkinnedMainForm : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm1(Application);
    form->Show();
    // Pump(80) runs after the show and before any test reads screen pixels, so the first frame
    // paints are done.
    Pump(80);
  }
  void TearDown() override {
    delete form;
    // Pumping after the delete handles the destroyed window's messages before the next test
    // creates its form.
    Pump();
  }
  // The fixture's form owns this provider, so every test inspects the one tied to that form.
  TsSkinProvider& P() { return *form->sSkinProvider1; }
  HWND Wnd() { return form->Handle(); }

  TForm1* form = nullptr;
};

TEST_F(SkinnedMainForm, EveryFrameAndCaptionPixelIsTheEngines) {
  TsSkinProvider& p = P();
  ASSERT_TRUE(p.HasWindowMenu());
  // The window menu comes from the provider even though the window style lacks WS_SYSMENU.
  EXPECT_FALSE(GetWindowLongW(Wnd(), GWL_STYLE) & WS_SYSMENU);
  RECT client;
  GetClientRect(Wnd(), &client);
  EXPECT_EQ(client.right, 418);
  EXPECT_EQ(client.bottom, 188);
  // A result of 0 also rules out -1, so the cached image has the window's size.
  EXPECT_EQ(FramePixelsDiffering(p), 0);
  // The caption band is the skin's, not one colour the system might paint.
  const TBitmap* image = p.SkinData.CacheBitmap();
  // y is the middle row of the caption bar, below the top frame.
  const int y = p.FrameThicknessY() + p.CaptionBarHeight() / 2;
  // Row 1 lies in the top frame. A single colour filled over the whole frame would make these two
  // pixels equal.
  EXPECT_NE(image->Pixels().GetColor(60, y), image->Pixels().GetColor(200, 1));
}

TEST_F(SkinnedMainForm, RegionIsTheWindowLessTheSkinsCornerHoles) {
  TsSkinProvider& p = P();
  ASSERT_FALSE(p.RegionHoles().empty());
  HRGN actual = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(Wnd(), actual), ERROR);
  // The expected region is the full outer rectangle minus each hole rectangle, combined with
  // RGN_DIFF one hole at a time.
  HRGN expected = CreateRectRgn(0, 0, p.OuterWidth(), p.OuterHeight());
  for (const PixelRect& h : p.RegionHoles()) {
    HRGN hole = CreateRectRgn(h.Left, h.Top, h.Right, h.Bottom);
    CombineRgn(expected, expected, hole, RGN_DIFF);
    DeleteObject(hole);
  }
  EXPECT_TRUE(EqualRgn(actual, expected));
  // The top-left pixel falls in a corner hole, while the middle of the top edge stays in the
  // region.
  EXPECT_FALSE(PtInRegion(actual, 0, 0));
  EXPECT_TRUE(PtInRegion(actual, p.OuterWidth() / 2, 0));
  DeleteObject(actual);
  DeleteObject(expected);
}

TEST_F(SkinnedMainForm, HitTestAnswersForIconButtonsCaptionAndBorders) {
  TsSkinProvider& p = P();
  const int band = p.FrameThicknessY() + p.CaptionBarHeight() / 2;
  const PixelRect icon = p.CaptionIconBox();
  const POINT close = Centre(p.Buttons.Close), minimize = Centre(p.Buttons.Minimize);
  struct Case {
    int x, y;
    LRESULT code;
  } cases[] = {
      {icon.Left + 2, band, HTSYSMENU},
      {close.x, close.y, HTCLOSE},
      {minimize.x, minimize.y, HTMINBUTTON},
      {p.OuterWidth() / 2, band, HTCAPTION},
      {1, p.OuterHeight() / 2, HTBORDER},
      {p.OuterWidth() / 2, p.OuterHeight() - 1, HTBORDER},
      {p.OuterWidth() / 2, p.OuterHeight() / 2, HTCLIENT},
  };
  // A failure reports the point, because the cases differ only in their coordinates.
  for (const Case& c : cases) EXPECT_EQ(HitAt(Wnd(), c.x, c.y), c.code) << c.x << "," << c.y;
  // HotCode follows the latest hit test, and the last case lands in the client area.
  EXPECT_EQ(p.Buttons.HotCode, 0);  // the last answer was not a button
}

TEST_F(SkinnedMainForm, CaptionChangeAndActivationRepaintTheFrameAtOnce) {
  TsSkinProvider& p = P();
  // Left and right are 0 because FramePixelsDiffering ignores them. Only rows from 0 to the bottom
  // of the caption bar are checked.
  const RECT captionRows{0, 0, 0, p.FrameThicknessY() + p.CaptionBarHeight()};
  const TBitmap before = ScreenOf(Wnd());
  int ncPaints = 0;
  auto inner = form->WindowProc;
  // The wrapper counts WM_NCPAINT only while SetCaption runs. It is removed on the next line, so
  // later paints are not counted.
  form->WindowProc = [&](Message& m) {
    if (m.msg == WM_NCPAINT) ++ncPaints;
    inner(m);
  };
  form->SetCaption(L"Another title for the window");
  form->WindowProc = inner;
  // Painted while the text is set, not by a later WM_NCPAINT (the screen
  // shows it once Wine has flushed the window's surface).
  Pump(30);
  // No WM_NCPAINT arrived, so the provider painted the new caption itself as part of SetCaption.
  EXPECT_EQ(ncPaints, 0);
  EXPECT_EQ(FramePixelsDiffering(p, &captionRows), 0);
  const TBitmap renamed = ScreenOf(Wnd());
  // Counts pixels on the caption's middle row that changed between the old and new title. At least
  // one must change, otherwise the old text would still be showing.
  int changed = 0;
  for (int x = 0; x < before.Width(); ++x)
    if (before.Pixels().GetColor(x, captionRows.bottom / 2) !=
        renamed.Pixels().GetColor(x, captionRows.bottom / 2))
      ++changed;
  EXPECT_GT(changed, 0);

  // WM_NCACTIVATE with FALSE switches the provider to its inactive look, and ActiveLook follows
  // it.
  SendMessageW(Wnd(), WM_NCACTIVATE, FALSE, 0);
  Pump(30);
  EXPECT_FALSE(p.ActiveLook);
  EXPECT_EQ(FramePixelsDiffering(p), 0);
  const TBitmap inactive = ScreenOf(Wnd());
  SendMessageW(Wnd(), WM_NCACTIVATE, TRUE, 0);
  Pump(30);
  EXPECT_TRUE(p.ActiveLook);
  EXPECT_EQ(FramePixelsDiffering(p), 0);
  const TBitmap active = ScreenOf(Wnd());
  const int y = p.FrameThicknessY() + p.CaptionBarHeight() / 2;
  // At x=100 on the caption's middle row, the inactive and active images must differ.
  EXPECT_NE(inactive.Pixels().GetColor(100, y), active.Pixels().GetColor(100, y));
}

TEST_F(SkinnedMainForm, RegionIsSetOnceAndFramePaintsSettle) {
  TsSkinProvider& p = P();
  // The extra pump lets the region sets from showing finish before the baseline count is taken.
  Pump(100);
  const int sets = p.RegionSets();
  EXPECT_GE(sets, 1);
  int ncPaints = 0;
  auto inner = form->WindowProc;
  form->WindowProc = [&](Message& m) {
    if (m.msg == WM_NCPAINT) ++ncPaints;
    inner(m);
  };
  for (int i = 0; i < 3; ++i) {
    // i % 2 gives 0, 1, 0, so the loop sends inactive, active, inactive. Each change is followed
    // by a frame redraw with RDW_UPDATENOW, which paints before RedrawWindow returns.
    SendMessageW(Wnd(), WM_NCACTIVATE, i % 2, 0);
    RedrawWindow(Wnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  }
  Pump(100);
  const int afterChanges = ncPaints;
  Pump(200);
  // The count is taken after 100 ms and checked again after 200 ms more; any growth would mean a
  // paint is triggering another paint.
  EXPECT_EQ(ncPaints, afterChanges);  // nothing keeps repainting itself
  EXPECT_EQ(p.RegionSets(), sets);    // same size, skin and holes: same region
  // The original procedure is restored before the fixture deletes the form.
  form->WindowProc = inner;
}

TEST_F(SkinnedMainForm, CloseButtonPressDragOffAndBackThenReleaseDoesNothing) {
  TsSkinProvider& p = P();
  const POINT close = Centre(p.Buttons.Close);
  const int band = p.FrameThicknessY() + p.CaptionBarHeight() / 2;
  const TBitmap normal = ScreenOf(Wnd());
  // A hit test alone makes the close button hot, which is state 1.
  ASSERT_EQ(HitAt(Wnd(), close.x, close.y), HTCLOSE);
  EXPECT_EQ(p.Buttons.Close.State, 1);
  Pump(30);
  const TBitmap hot = ScreenOf(Wnd());
  SendMessageW(Wnd(), WM_NCLBUTTONDOWN, HTCLOSE, ScreenPoint(Wnd(), close.x, close.y));
  // The press moves the button to state 2.
  EXPECT_EQ(p.Buttons.Close.State, 2);
  Pump(30);
  const TBitmap pressed = ScreenOf(Wnd());
  const CaptionButton& r = p.Buttons.Close;
  // Each step from normal to hot to pressed must change the pixels inside the button's rectangle.
  EXPECT_TRUE(AreaDiffers(normal, hot, r));
  EXPECT_TRUE(AreaDiffers(hot, pressed, r));
  EXPECT_EQ(FramePixelsDiffering(p), 0);

  // A hit test over the caption while the button is pressed counts as dragging off, and the button
  // shows state 0.
  HitAt(Wnd(), p.OuterWidth() / 2, band);  // dragged off
  EXPECT_EQ(p.Buttons.Close.State, 0);
  HitAt(Wnd(), close.x, close.y);  // and back
  // Coming back gives state 1, not the pressed state 2.
  EXPECT_EQ(p.Buttons.Close.State, 1);
  SendMessageW(Wnd(), WM_NCLBUTTONUP, HTCLOSE, ScreenPoint(Wnd(), close.x, close.y));
  Pump(30);
  // The release after the drag does not close the window, so it is still visible.
  EXPECT_TRUE(IsWindowVisible(Wnd()));
  EXPECT_EQ(FramePixelsDiffering(p), 0);

  // Leaving the window straight from the button clears its look.
  SendMessageW(Wnd(), WM_NCMOUSELEAVE, 0, 0);
  EXPECT_EQ(p.Buttons.Close.State, 0);
  // HotCode is cleared together with the button's state.
  EXPECT_EQ(p.Buttons.HotCode, 0);
}

// A button redrawn alone takes back exactly what lay under it: after a
// hover and a leave the frame is the one a full render gave.
TEST_F(SkinnedMainForm, LeavingACaptionButtonRestoresExactlyWhatLayUnderIt) {
  TsSkinProvider& p = P();
  // The leave runs first, so no button is hot when the reference image is taken.
  SendMessageW(Wnd(), WM_NCMOUSELEAVE, 0, 0);
  Pump(30);
  // The reference is a clone, so later redraws of the cached image cannot change it.
  const PixelBuffer full = p.SkinData.CacheBitmap()->Pixels().Clone();
  // Hovers over each button in turn and then leaves the window, so each button is redrawn alone
  // twice.
  for (const CaptionButton* b : {&p.Buttons.Close, &p.Buttons.Minimize}) {
    const POINT centre = Centre(*b);
    HitAt(Wnd(), centre.x, centre.y);
    Pump(30);
    SendMessageW(Wnd(), WM_NCMOUSELEAVE, 0, 0);
    Pump(30);
  }
  const PixelBuffer& now = p.SkinData.CacheBitmap()->Pixels();
  // The widths must match before the loop indexes both buffers with the same coordinates.
  ASSERT_EQ(now.Width(), full.Width());
  int differing = 0;
  for (int y = 0; y < now.Height(); ++y)
    for (int x = 0; x < now.Width(); ++x) differing += now.GetColor(x, y) != full.GetColor(x, y);
  EXPECT_EQ(differing, 0);
  // The screen must also match the cache, not only the cache match its earlier self.
  EXPECT_EQ(FramePixelsDiffering(p), 0);
}

TEST_F(SkinnedMainForm, MinimizeButtonMinimizesAndTheWindowMenuRestores) {
  TsSkinProvider& p = P();
  const POINT minimize = Centre(p.Buttons.Minimize);
  ASSERT_EQ(HitAt(Wnd(), minimize.x, minimize.y), HTMINBUTTON);
  // A down followed by an up at the same point is a complete click on minimize.
  SendMessageW(Wnd(), WM_NCLBUTTONDOWN, HTMINBUTTON, ScreenPoint(Wnd(), minimize.x, minimize.y));
  SendMessageW(Wnd(), WM_NCLBUTTONUP, HTMINBUTTON, ScreenPoint(Wnd(), minimize.x, minimize.y));
  Pump(30);
  EXPECT_TRUE(IsIconic(Wnd()));
  // The observer lambda captures nothing, so it reaches the results through statics, which are
  // cleared before each run.
  static std::vector<std::wstring> seen;
  seen.clear();
  // The observer gets the item list and the menu's coordinates. It returns the name of the item to
  // choose, and ItemRestore restores the window.
  TsSystemMenu::TestObserver() = [](const std::vector<TsSystemMenuItem>& items, int, int) {
    for (const TsSystemMenuItem& item : items)
      if (item.Visible) seen.push_back(item.Name + (item.Enabled ? L"+" : L"-"));
    return std::wstring(L"ItemRestore");
  };
  // Refreshing the popup while the window is iconic sets the items' enabled states for that state.
  p.SysMenuPopup()->Refresh();
  p.ShowWindowMenuBelowIcon();
  TsSystemMenu::TestObserver() = nullptr;
  Pump(30);
  EXPECT_FALSE(IsIconic(Wnd()));
  // While iconic, restore, move and close are enabled, and size, minimize and maximize are
  // disabled. A + or - suffix records each item's enabled state.
  const std::vector<std::wstring> whileIconic{L"ItemRestore+", L"ItemMove+",     L"ItemSize-",
                                              L"ItemMinimize-", L"ItemMaximize-", L"N1+",
                                              L"ItemClose+"};
  EXPECT_EQ(seen, whileIconic);
  EXPECT_EQ(FramePixelsDiffering(p), 0);
}

TEST_F(SkinnedMainForm, AltSpaceAndTheIconOpenTheWindowMenuBelowTheIcon) {
  TsSkinProvider& p = P();
  // These are statics because the captureless observer lambda below cannot capture locals.
  static int shown = 0;
  static POINT at{};
  static std::vector<std::wstring> items;
  shown = 0;
  items.clear();
  TsSystemMenu::TestObserver() = [](const std::vector<TsSystemMenuItem>& list, int x, int y) {
    ++shown;
    at = {x, y};
    for (const TsSystemMenuItem& item : list)
      if (item.Visible) items.push_back(item.Name + (item.Enabled ? L"+" : L"-"));
    // An empty name chooses no item, so the window state is left as it was.
    return std::wstring();
  };
  // SC_KEYMENU with a space, a left press on the icon, and a right release on the caption are
  // three separate routes. Each must show the menu once, so shown reaches 3.
  SendMessageW(Wnd(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
  const PixelRect icon = p.CaptionIconBox();
  SendMessageW(Wnd(), WM_NCLBUTTONDOWN, HTSYSMENU, ScreenPoint(Wnd(), icon.Left + 1, icon.Top + 1));
  SendMessageW(Wnd(), WM_NCRBUTTONUP, HTCAPTION, ScreenPoint(Wnd(), 100, 10));
  TsSystemMenu::TestObserver() = nullptr;
  EXPECT_EQ(shown, 3);
  // at.x comes from the last route, the right click, and is compared with the low word of that
  // click's screen point.
  EXPECT_EQ(at.x, static_cast<LONG>(ScreenPoint(Wnd(), 100, 10) & 0xFFFF));
  // The main form: no maximize; restore and size shown but not available.
  const std::vector<std::wstring> normal{L"ItemRestore-", L"ItemMove+", L"ItemSize-",
                                         L"ItemMinimize+", L"N1+", L"ItemClose+"};
  // Only the leading items are compared; the list may continue after them.
  ASSERT_GE(items.size(), normal.size());
  EXPECT_EQ(std::vector<std::wstring>(items.begin(), items.begin() + normal.size()), normal);
}

TEST(SkinnedForms, AToolWindowWithGripHasSmallCaptionNoIconAndASizingCorner) {
  auto* form = new TForm(Application);
  form->BorderStyle = TFormBorderStyle::bsSizeToolWin;
  form->SetBounds(60, 60, 300, 200);
  form->SetCaption(L"Tool window");
  TForm1* skinOwner = new TForm1(Application);  // brings the internal skin
  auto* provider = new TsSkinProvider(form);
  // The form gets the DIALOG section, a grip at the bottom-right corner, centred caption text and
  // no icon.
  provider->SkinData.SetSkinSection(L"DIALOG");
  provider->GripMode = TsGripMode::gmRightBottom;
  provider->SetCaptionAlignment(TAlignment::taCenter);
  provider->SetShowAppIcon(false);
  form->Show();
  Pump(50);
  // A tool window's caption is the system's small-caption height.
  EXPECT_EQ(provider->CaptionBarHeight(), GetSystemMetrics(SM_CYSMCAPTION));
  EXPECT_FALSE(provider->IconShown());
  // A point 3 pixels inside the frame at the bottom-right corner must answer HTBOTTOMRIGHT because
  // of the grip.
  EXPECT_EQ(HitAt(form->Handle(), provider->OuterWidth() - provider->FrameThicknessX() - 3,
                  provider->OuterHeight() - provider->FrameThicknessY() - 3),
            HTBOTTOMRIGHT);
  EXPECT_EQ(FramePixelsDiffering(*provider), 0);
  // The form is deleted before skinOwner, the form that brings the skin.
  delete form;
  delete skinOwner;
  Pump();
}

TEST(SkinnedForms, ResizingCutsTheRegionAndRendersTheImageAtTheNewSize) {
  TForm1* skinOwner = new TForm1(Application);
  auto* form = new TForm(Application);
  form->SetBounds(70, 70, 260, 170);
  auto* provider = new TsSkinProvider(form);
  form->Show();
  Pump(50);
  // The count is taken after the show, so the resize from 260x170 to 340x230 must add exactly one
  // more region set.
  const int sets = provider->RegionSets();
  SetWindowPos(form->Handle(), nullptr, 0, 0, 340, 230, SWP_NOMOVE | SWP_NOZORDER);
  Pump(50);
  EXPECT_EQ(provider->RegionSets(), sets + 1);
  // The cached image is re-rendered at the new width of 340.
  EXPECT_EQ(provider->SkinData.CacheBitmap()->Width(), 340);
  HRGN actual = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(form->Handle(), actual), ERROR);
  RECT box;
  // The region's bounding box must reach the new right and bottom edges.
  GetRgnBox(actual, &box);
  EXPECT_EQ(box.right, 340);
  EXPECT_EQ(box.bottom, 230);
  EXPECT_FALSE(PtInRegion(actual, 339, 0));  // the new top-right corner is cut
  DeleteObject(actual);
  EXPECT_EQ(FramePixelsDiffering(*provider), 0);
  delete form;
  delete skinOwner;
  Pump();
}

TEST(SkinnedForms, AComponentAnsweringTheOptOutKeepsTheWindowRectangular) {
  TForm1* skinOwner = new TForm1(Application);
  auto* form = new TForm(Application);
  form->SetBounds(80, 80, 260, 160);
  auto* provider = new TsSkinProvider(form);
  form->HandleNeeded();
  // Before any hook, the provider itself answers 0 to this message and word.
  EXPECT_EQ(SendMessageW(form->Handle(), 0xBC4D, 16802, 0), 0);  // the provider's own answer
  auto inner = form->WindowProc;
  // The wrapper answers the same message and word with 16802 and returns without calling the
  // provider's procedure.
  form->WindowProc = [inner](Message& m) {
    if (m.msg == 0xBC4D && m.wParam == 16802) {
      m.result = 16802;
      return;
    }
    inner(m);
  };
  form->Show();
  Pump(50);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  // With that answer, the window gets no region at all, and GetWindowRgn reports ERROR.
  EXPECT_EQ(GetWindowRgn(form->Handle(), region), ERROR);
  DeleteObject(region);
  // RegionSets stays 0, so the provider never even tried to set a region.
  EXPECT_EQ(provider->RegionSets(), 0);
  form->WindowProc = inner;
  delete form;
  delete skinOwner;
  Pump();
}

TEST(SkinnedForms, SnapsToTheWorkAreaEdgeWithinNinePixelsNotTen) {
  TForm1* skinOwner = new TForm1(Application);
  auto* form = new TForm(Application);
  form->SetBounds(100, 100, 240, 160);
  auto* provider = new TsSkinProvider(form);
  provider->ScreenSnap = true;
  form->Show();
  Pump(30);
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int w = provider->OuterWidth();
  // Moves the form so its right edge sits gap pixels left of the work area's right edge, then
  // returns the gap that remains.
  auto rightAfterMoveTo = [&](int gap) {
    SetWindowPos(form->Handle(), nullptr, work.right - w - gap, 120, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT r;
    GetWindowRect(form->Handle(), &r);
    return work.right - r.right;
  };
  // A gap of 9 snaps to the edge and leaves 0. A gap of 10 is left as it is.
  EXPECT_EQ(rightAfterMoveTo(9), 0);
  EXPECT_EQ(rightAfterMoveTo(10), 10);
  delete form;
  delete skinOwner;
  Pump();
}

TEST(SkinnedForms, UserTitleButtonsFireOnReleaseAndADisabledOneIsCaption) {
  TForm1* skinOwner = new TForm1(Application);
  auto* form = new TForm(Application);
  form->SetBounds(90, 90, 320, 180);
  auto* provider = new TsSkinProvider(form);
  std::vector<std::wstring> events;
  // Two user buttons get 12x12 glyphs. Their handlers record the event and the button's name into
  // events, which outlives every message sent below.
  for (const wchar_t* name : {L"Pin", L"Off"}) {
    auto button = std::make_unique<TsTitleButton>();
    button->Name = name;
    button->Glyph = TBitmap(12, 12, PixelFormat::Bgr24);
    button->OnMouseDown = [&](TsTitleButton* b, int, int) { events.push_back(L"down " + b->Name); };
    button->OnMouseUp = [&](TsTitleButton* b, int, int) { events.push_back(L"up " + b->Name); };
    provider->TitleButtons.push_back(std::move(button));
  }
  // Only the second button, Off, is disabled.
  provider->TitleButtons[1]->Enabled = false;
  form->Show();
  Pump(50);
  const HWND wnd = form->Handle();
  const CaptionButton& pin = provider->Buttons.User[0].Record;
  const CaptionButton& off = provider->Buttons.User[1].Record;
  // User buttons lie to the left of the minimize button.
  ASSERT_LT(pin.Right, provider->Buttons.Minimize.Right);
  // A user button's rectangle is exactly as wide as UserWidth computes for it.
  EXPECT_EQ(pin.Right - pin.Left, provider->Buttons.UserWidth(provider->ButtonContext(),
                                                                provider->Buttons.User[0]));
  const POINT p = Centre(pin), q = Centre(off);
  // A disabled user button answers HTCAPTION, so it behaves as plain caption.
  EXPECT_EQ(HitAt(wnd, q.x, q.y), HTCAPTION);
  // The enabled first button answers kCodeUserFirst, the code the down and up messages below
  // carry.
  ASSERT_EQ(HitAt(wnd, p.x, p.y), kCodeUserFirst);
  SendMessageW(wnd, WM_NCLBUTTONDOWN, kCodeUserFirst, ScreenPoint(wnd, p.x, p.y));
  SendMessageW(wnd, WM_NCLBUTTONUP, kCodeUserFirst, ScreenPoint(wnd, p.x, p.y));
  // The press fires OnMouseDown and the release fires OnMouseUp, in that order, for Pin only.
  EXPECT_EQ(events, (std::vector<std::wstring>{L"down Pin", L"up Pin"}));
  Pump(30);
  EXPECT_EQ(FramePixelsDiffering(*provider), 0);
  delete form;
  delete skinOwner;
  Pump();
}

TEST(SkinnedForms, CreatingAndFreeingSkinnedFormsLeavesNoHandleBehind) {
  // skinOwner is created and pumped before the snapshot, so its handles are part of the baseline.
  TForm1* skinOwner = new TForm1(Application);
  Pump();
  const HandleCount::Snapshot before = HandleCount::Take();
  // Each pass shows a skinned form, deactivates it, changes its caption and deletes it, so each
  // path that makes handles runs three times.
  for (int i = 0; i < 3; ++i) {
    auto* form = new TForm(Application);
    form->SetBounds(50, 50, 200, 120);
    // The provider pointer is not kept; the delete below is the form's.
    new TsSkinProvider(form);
    form->Show();
    Pump(20);
    SendMessageW(form->Handle(), WM_NCACTIVATE, FALSE, 0);
    form->SetCaption(L"Form " + std::to_wstring(i));
    delete form;
    Pump();
  }
  // The snapshot after three passes must equal the baseline.
  EXPECT_EQ(HandleCount::Take(), before);
  delete skinOwner;
  Pump();
}

}  // namespace
