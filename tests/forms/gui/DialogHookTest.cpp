// Message boxes under the dialog hook of the default skin manager: every
// frame and caption pixel from the adapter's window image, the hook gone
// with the skin, and nothing left behind over many boxes.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/win/FrmMain.h"
#include "forms/win/vtDialogHook.h"
#include "forms/win/vtDialogWnd.h"
#include "skin/win/sSkinManager.h"
#include "support/GuiTest.h"
#include "win32/HandleCount.h"

using namespace folvane;
using namespace folvane::testing;

namespace {

std::function<void(HWND)> g_onBox;

// Runs as a thread timer inside the modal loop that MessageBoxW pumps, so the window active at
// that moment is taken to be the box. The timer is killed first so the callback fires only once.
// The box is inspected and then closed by posting IDOK.
void CALLBACK InspectAndClose(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  HWND box = GetActiveWindow();
  if (g_onBox) g_onBox(box);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// Shows a message box; `inspect` sees it once it has painted itself.
void ShowBox(HWND owner, UINT flags, int delayMs, std::function<void(HWND)> inspect) {
  // The callback is stored before the timer starts so that the first tick finds it. A null window
  // with id 0 makes SetTimer pick a fresh id.
  g_onBox = std::move(inspect);
  SetTimer(nullptr, 0, delayMs, InspectAndClose);
  MessageBoxW(owner, L"Remove the custom icon of this folder?", L"Folvane", flags);
  // Cleared once the box has closed, so a later tick never calls a lambda whose captured locals
  // are gone.
  g_onBox = nullptr;
}

// Copies what the screen shows under the window's rectangle. The result is only the window's own
// image while nothing covers it.
TBitmap ScreenOf(HWND wnd) {
  RECT r;
  GetWindowRect(wnd, &r);
  TBitmap shot(r.right - r.left, r.bottom - r.top, PixelFormat::Bgr24);
  HDC screen = GetDC(nullptr);
  BitBlt(shot.DC(), 0, 0, shot.Width(), shot.Height(), screen, r.left, r.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  // Makes the BitBlt finish before the caller reads the pixels.
  GdiFlush();
  return shot;
}

// Frame and caption pixels where the screen and the adapter's image differ.
int FramePixelsDiffering(const TvtDialogWnd& adapter) {
  const HWND wnd = adapter.Handle();
  const TBitmap shot = ScreenOf(wnd);
  const TBitmap& image = adapter.Image();
  // A size mismatch returns -1, which never equals the 0 the tests expect.
  if (image.Width() != shot.Width() || image.Height() != shot.Height()) return -1;
  const POINT offset = adapter.ClientOffset();
  RECT client;
  GetClientRect(wnd, &client);
  int differing = 0;
  auto hole = [&](int x, int y) {
    for (const PixelRect& h : adapter.RegionHoles())
      if (x >= h.Left && x < h.Right && y >= h.Top && y < h.Bottom) return true;
    return false;
  };
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      // Region holes are cut out of the window, so the screen there shows whatever lies behind it.
      if (hole(x, y)) continue;
      // Skips the client area, which starts at the adapter's client offset and has the client
      // rect's size. For example, an offset of (4,30) and a 200 x 100 client skip x 4..203 and y
      // 30..129.
      if (x >= offset.x && x < offset.x + client.right && y >= offset.y &&
          y < offset.y + client.bottom)
        continue;
      if (shot.Pixels().GetColor(x, y) != image.Pixels().GetColor(x, y)) ++differing;
    }
  return differing;
}

// SetUp installs dialog skinning before the main form exists and pumps 50 ms so the form is
// painted. TearDown resets both manager dialog-hook seams to null so the next test starts without
// them.
class SkinnedDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallDialogSkinning();
    form = new TForm1(Application);
    form->Show();
    Pump(50);
  }
  void TearDown() override {
    delete form;
    Pump();
    ManagerSeams().InstallDialogHook = nullptr;
    ManagerSeams().RemoveDialogHook = nullptr;
  }
  TForm1* form = nullptr;
};

// An ASSERT that fails inside the lambda returns only from the lambda, so `seen` stays false and
// the check after ShowBox reports it.
TEST_F(SkinnedDialogs, MessageBoxFrameAndCaptionAreTheEnginesImage) {
  ASSERT_NE(TvtDialogHook::Current(), nullptr);
  for (UINT flags : {MB_OK | MB_ICONINFORMATION, MB_YESNOCANCEL | MB_ICONQUESTION,
                     MB_RETRYCANCEL | MB_ICONWARNING, MB_OK | MB_ICONERROR}) {
    bool seen = false;
    ShowBox(form->Handle(), flags, 250, [&](HWND box) {
      TvtProvider* p = TvtDialogHook::Current()->ProviderFor(box);
      ASSERT_NE(p, nullptr);
      ASSERT_NE(p->DialogWnd, nullptr);
      seen = true;
      EXPECT_EQ(FramePixelsDiffering(*p->DialogWnd), 0) << flags;
      EXPECT_EQ(GetActiveWindow(), box);
      EXPECT_TRUE(p->DialogWnd->ActiveLook);
      EXPECT_FALSE(GetWindowLongPtrW(box, GWL_STYLE) & WS_SYSMENU);
      // Its buttons and texts are the adapters' (the table names them).
      HWND button = FindWindowExW(box, nullptr, L"Button", nullptr);
      ASSERT_NE(button, nullptr);
      EXPECT_NE(AdapterOf(button), nullptr);
      EXPECT_FALSE(p->Children.empty());
      // The skin's rounded corners are cut out of the window.
      EXPECT_FALSE(p->DialogWnd->RegionHoles().empty());
      // GetWindowRgn copies the window's region into this empty one. The top-left corner must be
      // outside it, because the skin rounds that corner.
      HRGN region = CreateRectRgn(0, 0, 0, 0);
      EXPECT_NE(GetWindowRgn(box, region), ERROR);
      EXPECT_FALSE(PtInRegion(region, 0, 0));
      DeleteObject(region);
      const RECT close = p->DialogWnd->CloseButtonRect();
      RECT wr;
      GetWindowRect(box, &wr);
      // CloseButtonRect is in window coordinates, and WM_NCHITTEST takes screen ones. Its centre
      // is therefore shifted by the window's top-left corner.
      EXPECT_EQ(SendMessageW(box, WM_NCHITTEST, 0,
                             MAKELPARAM(wr.left + (close.left + close.right) / 2,
                                        wr.top + (close.top + close.bottom) / 2)),
                HTCLOSE);
    });
    EXPECT_TRUE(seen) << flags;
  }
  // Once every box has closed, the hook holds no providers.
  EXPECT_EQ(TvtDialogHook::Current()->ProviderCount(), 0u);
}

TEST_F(SkinnedDialogs, TheHookGoesWithTheSkinAndComesBackWithIt) {
  TsSkinManager* manager = TsSkinManager::PrimaryManager();
  ASSERT_NE(manager, nullptr);
  // Deactivating the skin must remove exactly one hook, and reactivating it must restore the
  // count.
  const long hooks = HandleCount::Live(HandleKind::Hook);
  manager->SetActive(false);
  EXPECT_EQ(TvtDialogHook::Current(), nullptr);
  EXPECT_EQ(HandleCount::Live(HandleKind::Hook), hooks - 1);
  bool plain = false;
  ShowBox(form->Handle(), MB_OK, 50, [&](HWND box) {
    // With no skin, the box keeps its system menu style.
    plain = box && (GetWindowLongPtrW(box, GWL_STYLE) & WS_SYSMENU) != 0;
  });
  EXPECT_TRUE(plain);
  manager->SetActive(true);
  ASSERT_NE(TvtDialogHook::Current(), nullptr);
  EXPECT_EQ(HandleCount::Live(HandleKind::Hook), hooks);
}

// Filled by the menu observer, whose lambda captures nothing. The close-by-menu case is the last
// to set it.
std::vector<TvtSystemMenuItem> g_menuItems;

// Unlike InspectAndClose, this posts no IDOK, so the action in g_onBox must close the box on its
// own.
void CALLBACK HandActiveBox(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (g_onBox) g_onBox(GetActiveWindow());
}

// The caption's close button and its window menu close the box, as a click
// on each would.
TEST_F(SkinnedDialogs, CloseButtonAndWindowMenuCloseTheBox) {
  struct Way {
    const char* name;
    std::function<void(HWND, const RECT& close)> act;
  } ways[] = {
      {"close button",
       [](HWND box, const RECT& c) {
         RECT wr;
         GetWindowRect(box, &wr);
         const LPARAM at = MAKELPARAM(wr.left + (c.left + c.right) / 2, wr.top + (c.top + c.bottom) / 2);
         // Sends the press and release on HTCLOSE at the button's screen centre, as a mouse click
         // would.
         SendMessageW(box, WM_NCLBUTTONDOWN, HTCLOSE, at);
         SendMessageW(box, WM_NCLBUTTONUP, HTCLOSE, at);
       }},
      {"window menu",
       [](HWND box, const RECT&) {
         RECT wr;
         GetWindowRect(box, &wr);
         // The observer picks "miClose" in place of a user choice and records the items offered.
         TvtSystemMenu::TestObserver() = [](const std::vector<TvtSystemMenuItem>& items) {
           g_menuItems = items;
           return std::wstring(L"miClose");
         };
         SendMessageW(box, WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(wr.left + 40, wr.top + 10));
         TvtSystemMenu::TestObserver() = nullptr;
       }},
  };
  for (const Way& way : ways) {
    HWND shown = nullptr;
    g_onBox = [&](HWND box) {
      TvtProvider* p = TvtDialogHook::Current()->ProviderFor(box);
      ASSERT_NE(p, nullptr);
      shown = box;
      way.act(box, p->DialogWnd->CloseButtonRect());
      g_onBox = nullptr;
    };
    // The timer is killed after the box returns in case it never fired.
    UINT_PTR timer = SetTimer(nullptr, 0, 50, HandActiveBox);
    const int answer = MessageBoxW(form->Handle(), L"Close me", L"Folvane", MB_YESNO | MB_ICONQUESTION);
    KillTimer(nullptr, timer);
    g_onBox = nullptr;
    EXPECT_NE(shown, nullptr) << way.name;
    EXPECT_FALSE(IsWindow(shown)) << way.name;
    // MessageBoxW returns 0 only on failure.
    EXPECT_NE(answer, 0) << way.name;
  }
  // A fixed dialog frame: no restore, size, minimize or maximize.
  ASSERT_EQ(g_menuItems.size(), 7u);
  // Of the seven items, only miMove, N1 and miClose are visible.
  for (const TvtSystemMenuItem& item : g_menuItems)
    EXPECT_EQ(item.Visible, item.Name == L"miMove" || item.Name == L"N1" || item.Name == L"miClose")
        << std::string(item.Name.begin(), item.Name.end());
}

TEST_F(SkinnedDialogs, ABoxOverAVisibleSkinnedBoxStaysPlainAndBothCloseCleanly) {
  // innerSkinned starts true, so the check fails unless the inner callback ran and found no
  // provider.
  bool outerSkinned = false, innerSkinned = true, innerSeen = false;
  ShowBox(form->Handle(), MB_OK, 50, [&](HWND outer) {
    outerSkinned = TvtDialogHook::Current()->ProviderFor(outer) != nullptr;
    ShowBox(outer, MB_YESNO, 50, [&](HWND inner) {
      innerSeen = inner && inner != outer;
      innerSkinned = TvtDialogHook::Current()->ProviderFor(inner) != nullptr;
    });
  });
  Pump();
  EXPECT_TRUE(outerSkinned);
  EXPECT_TRUE(innerSeen);
  EXPECT_FALSE(innerSkinned);
  EXPECT_EQ(TvtDialogHook::Current()->ProviderCount(), 0u);
}

TEST_F(SkinnedDialogs, HundredMessageBoxesLeaveNothingBehind) {
  // A first box warms one-time caches, so the snapshot taken after it is compared like for like.
  ShowBox(form->Handle(), MB_OK, 1, nullptr);  // caches warmed once
  const HandleCount::Snapshot before = HandleCount::Take();
  int skinned = 0;
  for (int i = 0; i < 100; ++i)
    ShowBox(form->Handle(), i % 2 ? MB_OK | MB_ICONERROR : MB_YESNO, 1, [&](HWND box) {
      if (TvtDialogHook::Current()->ProviderFor(box)) ++skinned;
    });
  Pump();
  EXPECT_EQ(skinned, 100);
  EXPECT_EQ(TvtDialogHook::Current()->ProviderCount(), 0u);
  EXPECT_EQ(HandleCount::Take(), before);
}

}  // namespace
