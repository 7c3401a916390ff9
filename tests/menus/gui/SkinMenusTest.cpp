// Skinned popup menus on a real form under the program's internal skin:
// measuring, the popup window taken over with its region, cascading
// submenus with their own state, letter keys, the extra line, and nothing
// left behind when a popup closes, even by a skin change.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>

#include "MenuFixture.h"
#include "menus/MenuLayout.h"
#include "runtime/win/MenuItemDefaults.h"
#include "win32/Handles.h"

using namespace folvane;
using namespace folvane::testing;

namespace {

// Measures the height of "W" in the given font on a screen DC, with the font selected while the
// guard lives.
int LetterHeight(HFONT font) {
  WindowDC screen(nullptr);
  SelectGuard select(screen.Get(), font);
  SIZE size{};
  GetTextExtentPoint32W(screen.Get(), L"W", 1, &size);
  return size.cy;
}

// Calls the item's OnMeasureItem handler with a screen DC, and the handler fills in width and
// height. Callers first check that the skinning installed the handler.
SIZE Measure(TMenuItem* item) {
  WindowDC screen(nullptr);
  int w = 0, h = 0;
  item->OnMeasureItem(item, screen.Get(), w, h);
  return {w, h};
}

// Without DT_NOPREFIX, an ampersand marks the next letter and takes no width. DT_CALCRECT from a
// zero rectangle leaves the text's width in r.right.
int TextWidth(const std::wstring& text) {
  WindowDC screen(nullptr);
  SelectGuard select(screen.Get(), MenuFontHandle(false));
  RECT r{0, 0, 0, 0};
  DrawTextW(screen.Get(), text.c_str(), static_cast<int>(text.size()), &r,
            DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
  return r.right;
}

bool InRegion(HWND wnd, int x, int y) {
  RegionHandle region(CreateRectRgn(0, 0, 0, 0));
  // A window with no region covers its whole rectangle, so every point counts as inside.
  if (GetWindowRgn(wnd, region.Get()) == ERROR) return true;
  return PtInRegion(region.Get(), x, y) != 0;
}

}  // namespace

TEST_F(SkinnedMenuTest, ItemsAreMeasuredFromTheMenuFontAndTheirGlyphs) {
  TMenuItem* open = Add(L"&Open");
  open->SetShortCut(ShortCut('O', scCtrl));
  TMenuItem* line = Add(L"-");
  TMenuItem* caption = Add(L"-Tools-");
  TMenuItem* big = Add(L"Big");
  TBitmap picture(24, 30);
  big->SetBitmap(std::move(picture));
  HandMenuToSkinning(*popup);
  ASSERT_TRUE(open->OnMeasureItem) << "the skinning installs its handlers";

  // The letter height is 1.25 times the height of "W", rounded to nearest. For example, 13 gives
  // 16.25, which rounds to 16.
  const int letter = static_cast<int>(std::nearbyint(1.25 * LetterHeight(MenuFontHandle(false))));
  // A divider is always 2 pixels high.
  EXPECT_EQ(Measure(line).cy, 2);
  // A normal item is at least the 16-pixel glyph tall, plus 4.
  EXPECT_EQ(Measure(open).cy, std::max(letter, 16) + 4);
  // The caption item has no glyph minimum, only the letter height plus 4.
  EXPECT_EQ(Measure(caption).cy, letter + 4);
  // The 30-pixel bitmap sets the minimum, so with a letter of 16 the row is 34.
  EXPECT_EQ(Measure(big).cy, std::max(letter, 30) + 4);
  // Caption followed by its shortcut text, two glyph widths, 3 margins and
  // the spacing.
  EXPECT_EQ(Measure(open).cx, 2 * 16 + TextWidth(L"&OpenCtrl+O") + 3 * 2 + 6);
  // The bitmap's width of 24 takes the place of the 16-pixel glyph width in both glyph columns.
  EXPECT_EQ(Measure(big).cx, 2 * 24 + TextWidth(L"Big") + 3 * 2 + 6);
  // A caption item is measured as its text with one more dash on each side.
  EXPECT_EQ(Measure(caption).cx, 2 * 16 + TextWidth(L"--Tools--") + 3 * 2 + 6);

  // The extra line widens first-column items only.
  manager->MenuSupport().UseExtraLine = true;
  const int before = Measure(big).cx;
  TMenuItem* second = Add(L"Second");
  second->SetBreak(TMenuBreak::mbBreak);
  // The menu is handed over again so the new item gets its handlers too.
  HandMenuToSkinning(*popup);
  EXPECT_EQ(Measure(second).cx, 2 * 16 + TextWidth(L"Second") + 3 * 2 + 6);
  // The earlier item in the first column is 32 wider than without the extra line. Second starts a
  // new column through mbBreak and is not widened.
  EXPECT_EQ(before, 2 * 24 + TextWidth(L"Big") + 3 * 2 + 6 + 32);
}

// Items draw with the whole description of the font they were measured
// with: weight, width, character set and quality, not only face and height.
TEST(MenuText, AFontKeepsEveryPartOfItsSystemDescription) {
  LOGFONTW system{};
  ASSERT_TRUE(GetObjectW(MenuFontHandle(false), sizeof(system), &system));
  // Face and height stay the system's. Weight, width, quality, character set and pitch are changed
  // so each must survive.
  LOGFONTW unusual = system;
  unusual.lfWeight = FW_SEMIBOLD;
  unusual.lfWidth = 7;
  unusual.lfQuality = NONANTIALIASED_QUALITY;
  unusual.lfCharSet = ANSI_CHARSET;
  unusual.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  struct Case {
    const char* what;
    bool bold;
    LONG weight;
  };
  // The plain case keeps FW_SEMIBOLD, and applying fsBold raises the weight to FW_BOLD.
  for (const Case& c : {Case{"as described", false, FW_SEMIBOLD}, Case{"bold", true, FW_BOLD}}) {
    SCOPED_TRACE(c.what);
    TFont font = TFont::Described(unusual);
    if (c.bold) font.SetStyle(fsBold);
    // The copy's handle is checked, so the description must survive copying as well.
    const TFont copy = font;
    LOGFONTW made{};
    ASSERT_TRUE(GetObjectW(copy.Handle(), sizeof(made), &made));
    EXPECT_EQ(std::wstring(made.lfFaceName), std::wstring(system.lfFaceName));
    EXPECT_EQ(made.lfHeight, system.lfHeight);
    EXPECT_EQ(made.lfWeight, c.weight);
    EXPECT_EQ(made.lfWidth, 7);
    EXPECT_EQ(made.lfQuality, NONANTIALIASED_QUALITY);
    EXPECT_EQ(made.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(made.lfPitchAndFamily, VARIABLE_PITCH | FF_SWISS);
  }
}

TEST_F(SkinnedMenuTest, PopupIsTakenOverWithItsCornersCutAndLeavesNothingBehind) {
  Add(L"&Open");
  Add(L"-");
  Add(L"&Close");
  HWND shown = nullptr;
  RECT bounds{};
  bool subclassed = false;
  // ShowPopup runs each step while the menu is open. ASSERT inside a lambda only returns from that
  // lambda, so the results are copied out and checked again after it returns.
  ShowPopup({[&] {
    auto popups = PopupWindows();
    ASSERT_EQ(popups.size(), 1u);
    shown = popups[0];
    GetWindowRect(shown, &bounds);
    const PopupMenuState* state = menus->StateOf(popup->Handle());
    ASSERT_NE(state, nullptr);
    subclassed = state->Subclass.Installed();
    EXPECT_EQ(state->Window, shown);
    // The background bitmap is as wide as the popup window it covers.
    EXPECT_EQ(state->Background.Width(), bounds.right - bounds.left);
  }});
  ASSERT_TRUE(shown);
  EXPECT_TRUE(subclassed);
  Pump(30);
  // Once the popup has closed and messages have run, no popup state remains.
  EXPECT_EQ(menus->StateCount(), 0u);
}

TEST_F(SkinnedMenuTest, RegionExcludesTheKeyColouredCornerPixels) {
  Add(L"&Open");
  Add(L"&Close");
  std::vector<bool> inside;
  // The checks run in the second step; the first step does nothing.
  ShowPopup({[] {}, [&] {
    auto popups = PopupWindows();
    ASSERT_EQ(popups.size(), 1u);
    RECT r{};
    GetWindowRect(popups[0], &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    // Ambrel's menu border has one key pixel in each corner.
    for (POINT p : {POINT{0, 0}, POINT{w - 1, 0}, POINT{0, h - 1}, POINT{w - 1, h - 1},
                    POINT{1, 0}, POINT{0, 1}, POINT{w / 2, h / 2}})
      inside.push_back(InRegion(popups[0], p.x, p.y));
  }});
  // The four corner pixels are cut. Their neighbours at (1,0) and (0,1) and the centre stay in the
  // region.
  const std::vector<bool> expected{false, false, false, false, true, true, true};
  EXPECT_EQ(inside, expected);
}

TEST_F(SkinnedMenuTest, CascadingSubmenusKeepTheirOwnState) {
  TMenuItem* more = Add(L"&More");
  Add(more, L"First");
  Add(more, L"Second");
  Add(L"&Close");
  size_t withBoth = 0, afterClosing = 0;
  bool parentKept = false, bothTakenOver = false;
  // Down selects More and Right opens its submenu. After an empty step, both popups are checked,
  // and Left closes the submenu before the last step checks again.
  ShowPopup({[] { PostKey(VK_DOWN); }, [] { PostKey(VK_RIGHT); }, [] {},
             [&] {
               withBoth = menus->StateCount();
               const PopupMenuState* parent = menus->StateOf(popup->Handle());
               const PopupMenuState* child = menus->StateOf(more->Handle());
               // Parent and submenu each have their own state, subclass and window.
               bothTakenOver = parent && child && parent->Subclass.Installed() &&
                               child->Subclass.Installed() && parent->Window != child->Window;
               PostKey(VK_LEFT);
             },
             [&] {
               afterClosing = menus->StateCount();
               const PopupMenuState* parent = menus->StateOf(popup->Handle());
               // Closing the submenu leaves the parent's subclass and background in place.
               parentKept = parent && parent->Subclass.Installed() && !parent->Background.Empty();
             }});
  EXPECT_EQ(withBoth, 2u);
  EXPECT_TRUE(bothTakenOver);
  EXPECT_EQ(afterClosing, 1u);
  EXPECT_TRUE(parentKept);
  Pump(30);
  // After the whole menu closes, no state remains.
  EXPECT_EQ(menus->StateCount(), 0u);
}

TEST_F(SkinnedMenuTest, ALetterKeyRunsTheItemOfItsAmpersandElseItsFirstLetter) {
  struct Case {
    std::vector<const wchar_t*> captions;
    wchar_t key;
    const wchar_t* chosen;
  };
  const Case cases[] = {
      {{L"&Restore", L"&Move", L"Close"}, L'c', L"Close"},
      {{L"Open", L"M&ove", L"Other"}, L'o', L"M&ove"},
      {{L"Open", L"-", L"Other"}, L'o', L"Open"},
      {{L"Open", L"Close"}, L'x', nullptr},
  };
  for (const Case& c : cases) {
    while (popup->Items()->Count()) delete popup->Items()->Items(0);
    std::wstring clicked;
    for (const wchar_t* caption : c.captions)
      Add(caption)->OnClick = [&clicked](TMenuItem* item) { clicked = item->Caption(); };
    ShowPopup({[&] {
      // The character is posted to every open popup window.
      for (HWND wnd : PopupWindows()) PostMessageW(wnd, WM_CHAR, c.key, 0);
    }});
    EXPECT_EQ(clicked, c.chosen ? c.chosen : L"") << c.key;
  }
}

TEST_F(SkinnedMenuTest, ExtraLineShowsItsDefaultCaptionUnlessTheMenuSelectsSkins) {
  manager->MenuSupport().UseExtraLine = true;
  TMenuItem* first = Add(L"&Open");
  Add(L"&Close");
  // Counts pure white pixels, with the top byte masked off, in a 32-pixel-wide strip starting 3
  // pixels in from the left, on rows 3 through height-4.
  auto whiteInStrip = [&](const PopupMenuState& state) {
    // The caption is written in the section's white font colour.
    int white = 0;
    const PixelBuffer& bg = state.Background.Pixels();
    for (int y = 3; y < bg.Height() - 3; ++y)
      for (int x = 3; x < 3 + 32; ++x) white += (bg.GetColor(x, y) & 0xFFFFFF) == 0xFFFFFF;
    return white;
  };
  std::wstring caption;
  int extra = -1, white = 0;
  ShowPopup({[&] {
    const PopupMenuState* state = menus->StateOf(popup->Handle());
    ASSERT_NE(state, nullptr);
    caption = state->ExtraCaption;
    extra = menus->ExtraLineWidth(*state);
    white = whiteInStrip(*state);
  }});
  // Without a handler, the extra line shows this default caption.
  EXPECT_EQ(caption, L"Don\x60t forget OnGetExtraLineData event...");
  // The extra line is 32 pixels wide.
  EXPECT_EQ(extra, 32);
  EXPECT_GT(white, 20);

  // Naming the first item SkinSelectItem makes the menu drop the extra line, and its width becomes
  // 0.
  first->Name = L"SkinSelectItem";
  ShowPopup({[&] {
    const PopupMenuState* state = menus->StateOf(popup->Handle());
    ASSERT_NE(state, nullptr);
    extra = menus->ExtraLineWidth(*state);
  }});
  EXPECT_EQ(extra, 0);
}

TEST_F(SkinnedMenuTest, AHandlerSuppliesTheExtraLineCaptionWithoutAmpersands) {
  manager->MenuSupport().UseExtraLine = true;
  TMenuItem* first = Add(L"&Open");
  TMenuItem* seen = nullptr;
  // The handler receives the menu's first item and supplies a caption that contains an ampersand.
  manager->OnGetMenuExtraLineData = [&](TMenuItem* item, std::string&, std::wstring& caption,
                                        std::unique_ptr<TBitmap>&, bool&) {
    seen = item;
    caption = L"&Folvane";
  };
  std::wstring caption;
  ShowPopup({[&] {
    if (const PopupMenuState* state = menus->StateOf(popup->Handle())) caption = state->ExtraCaption;
  }});
  EXPECT_EQ(seen, first);
  // The stored caption has the ampersand removed.
  EXPECT_EQ(caption, L"Folvane");
}

TEST_F(SkinnedMenuTest, ASkinChangeClosesTheOpenPopupAndDropsItsState) {
  TMenuItem* more = Add(L"&More");
  Add(more, L"First");
  Add(L"&Close");
  bool stillOpenAfter = false;
  // Down and Right open the submenu, and then the manager is deactivated. The fourth step never
  // runs, which shows that the menu loop ended.
  ShowPopup({[] { PostKey(VK_DOWN); }, [] { PostKey(VK_RIGHT); },
             [&] { manager->SetActive(false); },
             // Runs only while the menu loop still runs.
             [&] { stillOpenAfter = true; }});
  EXPECT_FALSE(stillOpenAfter);
  EXPECT_EQ(menus->StateCount(), 0u);
  EXPECT_FALSE(more->OnMeasureItem) << "a skin removal takes the handlers away";
}

TEST_F(SkinnedMenuTest, DeactivationRemovesOnlyItsOwnHandlers) {
  TMenuItem* mine = Add(L"Mine");
  bool drawn = false;
  mine->OnAdvancedDrawItem = [&](TMenuItem*, HDC, const RECT&, TOwnerDrawState) { drawn = true; };
  TMenuItem* skinned = Add(L"Skinned");
  HandMenuToSkinning(*popup);
  // Only the item without handlers of its own is claimed by the skinning. The item with its own
  // OnAdvancedDrawItem keeps no owner.
  EXPECT_EQ(skinned->HandlersOwner, menus);
  EXPECT_EQ(mine->HandlersOwner, nullptr);
  // Deactivation clears handlers only on items the skinning owns. Mine keeps its draw handler,
  // which has not run, so drawn stays false.
  menus->Activate(false);
  EXPECT_FALSE(skinned->OnAdvancedDrawItem);
  EXPECT_TRUE(mine->OnAdvancedDrawItem);
  EXPECT_FALSE(drawn);
}

TEST_F(SkinnedMenuTest, APopupFreedWhileOpenClosesAndLeavesNothingBehind) {
  TMenuItem* more = Add(L"&More");
  Add(more, L"First");
  Add(L"&Close");
  bool ranAfter = false;
  ShowPopup({[] { PostKey(VK_DOWN); }, [] { PostKey(VK_RIGHT); },
             [&] {
               // The popup is freed while its submenu is open, and the pointer is cleared so
               // nothing refers to the freed object.
               delete popup;
               popup = nullptr;
             },
             [&] { ranAfter = true; }});
  // The menu loop ended with the deletion, so the last step did not run.
  EXPECT_FALSE(ranAfter);
  Pump(30);
  EXPECT_EQ(menus->StateCount(), 0u);
}

TEST_F(SkinnedMenuTest, AnOwnerFormDestroyedWhileItsPopupIsOpenLeavesNothingBehind) {
  TMenuItem* more = Add(L"&More");
  Add(more, L"First");
  bool ranAfter = false;
  ShowPopup({[] { PostKey(VK_DOWN); }, [] { PostKey(VK_RIGHT); },
             [&] {
               // The form takes its manager, the menu object and the popup with it.
               delete form;
               form = nullptr;
             },
             [&] { ranAfter = true; }});
  EXPECT_FALSE(ranAfter);
  Pump(30);
  // No popup window is left on screen.
  EXPECT_TRUE(PopupWindows().empty());
}

TEST_F(SkinnedMenuTest, MainMenuTopItemsAreMeasuredAndDrawnIntoTheMenuLine) {
  auto* bar = new TMainMenu(form);
  auto* file = new TMenuItem(form);
  file->SetCaption(L"&File");
  bar->Items()->Add(file);
  Add(file, L"&Open");
  bar->AttachTo(form->Handle());
  // Activate(true) hands over the form's menus, including the bar attached just before.
  menus->Activate(true);  // the form's menus, as a skin change hands them over
  ASSERT_TRUE(file->OnMeasureItem);
  EXPECT_TRUE(bar->OwnerDraw());
  // The submenu item under File is owned by the skinning as well.
  EXPECT_EQ(file->Items(0)->HandlersOwner, menus);

  SIZE size = Measure(file);
  // A top item is one pixel less than the system menu-bar height.
  EXPECT_EQ(size.cy, GetSystemMetrics(SM_CYMENU) - 1);
  {
    WindowDC screen(nullptr);
    SelectGuard select(screen.Get(), MenuFontHandle(false));
    SIZE text{};
    GetTextExtentPoint32W(screen.Get(), L"File", 4, &text);
    // Its width is exactly the text width of "File", without the ampersand and with no margins.
    EXPECT_EQ(size.cx, text.cx);
  }

  // Into a menu line: hot and disabled-hot; the disabled item keeps 102/255
  // of itself over the line.
  auto lineImage = [] {
    TBitmap line(80, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 80; ++x) line.Pixels().SetColor(x, y, 0x30C060);
    return line;
  };
  // The item rectangle covers x 10..69 of the 80x20 line.
  const RECT r{10, 0, 70, 20};
  TBitmap hot = lineImage();
  menus->DrawTopItemInto(*file, hot, r, odSelected);
  file->SetEnabled(false);
  TBitmap disabled = lineImage();
  menus->DrawTopItemInto(*file, disabled, r, odSelected);
  int changed = 0, off = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 80; ++x) {
      const TColor h = hot.Pixels().GetColor(x, y), d = disabled.Pixels().GetColor(x, y);
      // Pixels outside the item's rectangle must stay the line colour in both images.
      if (x < r.left || x >= r.right) {
        off += h != 0x30C060 || d != 0x30C060;
        continue;
      }
      changed += h != 0x30C060;
      for (int shift : {0, 8, 16}) {
        const double item = (h >> shift) & 0xFF, line = (0x30C060 >> shift) & 0xFF;
        // For each channel, disabled equals line plus 102/255 of (hot minus line), within 1. For
        // example, a line channel of 96 and a hot channel of 255 give 96 + 0.4 * 159 = 159.6,
        // which rounds to 160.
        const int expected = static_cast<int>(std::nearbyint(line + 102.0 / 255 * (item - line)));
        EXPECT_NEAR(static_cast<int>((d >> shift) & 0xFF), expected, 1) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(off, 0) << "nothing outside the item's rectangle changes";
  // More than half of the item's 1200 pixels must change.
  EXPECT_GT(changed, 60 * 20 / 2) << "the hot item paints its rectangle";
}

TEST_F(SkinnedMenuTest, AFormLetsGoOfItsMenuBarBeforeItsWindowGoes) {
  // The platform destroys a window's menu with the window; the menu bar
  // belongs to its TMainMenu, which must still find it alive.
  auto* other = new TForm(Application);
  other->SetBounds(60, 60, 200, 120);
  auto* bar = new TMainMenu(other);
  auto* file = new TMenuItem(other);
  file->SetCaption(L"&File");
  bar->Items()->Add(file);
  other->Show();
  bar->AttachTo(other->Handle());
  HMENU handle = bar->Handle();
  auto* keep = new TMainMenu(form);  // outlives the form it was shown on
  auto* item = new TMenuItem(form);
  item->SetCaption(L"&Edit");
  keep->Items()->Add(item);
  // keep's menu is attached after bar's, so it is the window's menu when other is deleted.
  keep->AttachTo(other->Handle());
  HMENU kept = keep->Handle();
  delete other;
  // bar, freed together with other, destroyed its own menu handle, while keep's menu is still
  // alive.
  EXPECT_FALSE(IsMenu(handle));
  EXPECT_TRUE(IsMenu(kept));
}

// The keys move onto a disabled item: its row shows the selection (faded),
// so the selection does not seem to vanish.
TEST_F(SkinnedMenuTest, ADisabledItemUnderTheKeysShowsTheSelection) {
  Add(L"&Open");
  Add(L"&Locked")->SetEnabled(false);
  Add(L"&Close");
  // Gets the popup's menu through MN_GETHMENU and the item's screen rectangle. It converts that
  // rectangle to window coordinates and copies the row from the window DC.
  auto rowOf = [](HWND wnd, int index) {
    RECT item{};
    GetMenuItemRect(nullptr, reinterpret_cast<HMENU>(SendMessageW(wnd, MN_GETHMENU, 0, 0)),
                    index, &item);
    RECT at;
    GetWindowRect(wnd, &at);
    OffsetRect(&item, -at.left, -at.top);
    TBitmap shot(item.right - item.left, item.bottom - item.top, PixelFormat::Bgr24);
    WindowDC dc(wnd);
    BitBlt(shot.DC(), 0, 0, shot.Width(), shot.Height(), dc.Get(), item.left, item.top, SRCCOPY);
    GdiFlush();
    return shot.Pixels().Clone();
  };
  PixelBuffer idle, selected;
  // The row is captured before any key and again after two Down keys. The first Down selects Open
  // and the second moves onto the disabled Locked.
  ShowPopup({[&] { idle = rowOf(PopupWindows().at(0), 1); },
             [] { PostKey(VK_DOWN); },
             [] { PostKey(VK_DOWN); },
             [&] { selected = rowOf(PopupWindows().at(0), 1); }});
  ASSERT_GT(idle.Width(), 0);
  ASSERT_EQ(idle.Width(), selected.Width());
  int differing = 0;
  for (int y = 0; y < idle.Height(); ++y)
    for (int x = 0; x < idle.Width(); ++x) differing += idle.GetColor(x, y) != selected.GetColor(x, y);
  // More than a quarter of the row's pixels must change, so the selection is visible on the
  // disabled item.
  EXPECT_GT(differing, idle.Width() * idle.Height() / 4);
}

TEST_F(SkinnedMenuTest, ArrowsEnterAndEscapeWorkAsUsual) {
  std::wstring clicked;
  for (const wchar_t* caption : {L"&Open", L"-", L"&Save", L"&Close"})
    Add(caption)->OnClick = [&clicked](TMenuItem* item) { clicked = item->Caption(); };
  // The divider is passed over.
  ShowPopup({[] { PostKey(VK_DOWN); }, [] { PostKey(VK_DOWN); }, [] { PostKey(VK_RETURN); }});
  EXPECT_EQ(clicked, L"&Save");
  clicked.clear();
  // Escape closes the menu without clicking any item.
  ShowPopup({[] { PostKey(VK_DOWN); }, [] { PostKey(VK_ESCAPE); }});
  EXPECT_EQ(clicked, L"");
}
