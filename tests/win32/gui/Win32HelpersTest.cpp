// The Win32 helpers on real windows: a region is set only when it changes
// and its holes are cut; subclasses stack and come off in any order with
// their counts; text and class names come back whole.

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/NoHandleLeaks.h"
#include "win32/DeviceContexts.h"
#include "win32/WindowRegion.h"
#include "win32/WindowSubclass.h"
#include "win32/WindowText.h"

namespace folvane {
namespace {

class Win32Helpers : public test::NoHandleLeaks {
 protected:
  void SetUp() override {
    NoHandleLeaks::SetUp();
    wnd_ = CreateWindowExW(0, L"STATIC", L"Region", WS_POPUP, 0, 0, 40, 30, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(wnd_, nullptr);
  }
  void TearDown() override {
    DestroyWindow(wnd_);
    NoHandleLeaks::TearDown();
  }
  // Whether window point (x, y) lies inside the window's region.
  bool Inside(int x, int y) const {
    HRGN probe = CreateRectRgn(0, 0, 0, 0);
    const bool inside = GetWindowRgn(wnd_, probe) != ERROR && PtInRegion(probe, x, y);
    DeleteObject(probe);
    return inside;
  }
  HWND wnd_ = nullptr;
};

TEST_F(Win32Helpers, RegionIsSetOnlyWhenSizeOrHolesChange) {
  WindowRegion region;
  const std::vector<PixelRect> corner{{0, 0, 2, 1}};
  struct Step {
    SIZE size;
    std::vector<PixelRect> holes;
    bool sets;
  } const steps[] = {
      {{40, 30}, corner, true},
      {{40, 30}, corner, false},  // the same again
      {{40, 31}, corner, true},
      {{40, 31}, {}, true},
      {{40, 31}, {}, false},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n++);
    EXPECT_EQ(region.Apply(wnd_, s.size, s.holes, false), s.sets);
  }
  region.Apply(wnd_, {40, 30}, corner, false);
  EXPECT_FALSE(Inside(0, 0));
  EXPECT_FALSE(Inside(1, 0));
  EXPECT_TRUE(Inside(2, 0));
  EXPECT_TRUE(Inside(0, 1));
  EXPECT_FALSE(Inside(40, 10));  // the rectangle ends where the size says

  region.Remove(wnd_, false);
  EXPECT_FALSE(region.Applied());
  HRGN probe = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(wnd_, probe), ERROR);  // the window's own rectangle again
  DeleteObject(probe);
  EXPECT_TRUE(region.Apply(wnd_, {40, 30}, corner, false));  // forgotten: set again
}

LRESULT CALLBACK Tagging(HWND wnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
  if (msg == WM_APP) {
    auto* order = reinterpret_cast<std::wstring*>(data);
    order->push_back(static_cast<wchar_t>(L'0' + wp));
  }
  return DefSubclassProc(wnd, msg, wp, lp);
}

TEST_F(Win32Helpers, SubclassesStackAndComeOffInAnyOrder) {
  const long before = HandleCount::Live(HandleKind::Subclass);
  std::wstring first, second;
  {
    WindowSubclass a, b;
    ASSERT_TRUE(a.Install(wnd_, Tagging, 1, reinterpret_cast<DWORD_PTR>(&first)));
    ASSERT_TRUE(b.Install(wnd_, Tagging, 2, reinterpret_cast<DWORD_PTR>(&second)));
    EXPECT_FALSE(a.Install(wnd_, Tagging, 3, 0));  // one window per subclass object
    EXPECT_EQ(HandleCount::Live(HandleKind::Subclass), before + 2);
    SendMessageW(wnd_, WM_APP, 1, 0);
    a.Remove();  // the one below comes off first
    SendMessageW(wnd_, WM_APP, 2, 0);
    EXPECT_EQ(first, L"1");
    EXPECT_EQ(second, L"12");
    EXPECT_EQ(HandleCount::Live(HandleKind::Subclass), before + 1);
  }
  EXPECT_EQ(HandleCount::Live(HandleKind::Subclass), before);
  SendMessageW(wnd_, WM_APP, 3, 0);
  EXPECT_EQ(second, L"12");
}

TEST_F(Win32Helpers, SubclassOfAWindowThatWentAwayComesOffQuietly) {
  HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  WindowSubclass s;
  ASSERT_TRUE(s.Install(gone, Tagging, 1, 0));
  DestroyWindow(gone);
  s.Remove();
  EXPECT_FALSE(s.Installed());
}

TEST_F(Win32Helpers, TextAndClassNameComeBackWhole) {
  const std::wstring longText(300, L'x');
  SetWindowTextW(wnd_, longText.c_str());
  EXPECT_EQ(WindowTextOf(wnd_), longText);
  SetWindowTextW(wnd_, L"");
  EXPECT_EQ(WindowTextOf(wnd_), L"");
  EXPECT_EQ(ClassNameOf(wnd_), L"Static");
  EXPECT_TRUE(HasClassName(wnd_, L"STATIC"));
  EXPECT_FALSE(HasClassName(wnd_, L"Stat"));
}

TEST_F(Win32Helpers, PaintDCUsesAGivenDCAsItIs) {
  WindowDC screen(nullptr);
  PaintDC given(wnd_, reinterpret_cast<WPARAM>(screen.Get()));
  EXPECT_EQ(given.Get(), screen.Get());
  EXPECT_TRUE(IsRectEmpty(&given.Area()));
}

}  // namespace
}  // namespace folvane
