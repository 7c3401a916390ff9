/*
 * Tests ShortenPathToFit, which replaces the path's folders after the drive with "..." from the
 * left, one more at a time, until the fits callback accepts the text. The words before and after
 * the path stay as they are.
 */
#include "app/StatusText.h"

#include <gtest/gtest.h>

namespace folvane {
namespace {

TEST(StatusText, PathGivesWayFromTheLeftSoTheReasonStays) {
  const std::wstring text = L"IO Error: C:\\users\\me\\Photos 2026\\a.ico does not exist";
  const struct {
    std::size_t room;
    const wchar_t* shown;
  } cases[] = {
      {100, L"IO Error: C:\\users\\me\\Photos 2026\\a.ico does not exist"},
      {text.size() - 1, L"IO Error: C:\\...\\me\\Photos 2026\\a.ico does not exist"},
      {49, L"IO Error: C:\\...\\Photos 2026\\a.ico does not exist"},
      {40, L"IO Error: C:\\...\\a.ico does not exist"},
      {10, L"IO Error: C:\\...\\a.ico does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    // With room 10 nothing fits, and the result is the shortest form, which still keeps the drive
    // and the file name.
    EXPECT_EQ(ShortenPathToFit(text, [&](const std::wstring& t) { return t.size() <= c.room; }), c.shown);
  }
  // Nothing to give way: the text stays as it is.
  EXPECT_EQ(ShortenPathToFit(L"Last action: clear fields", [](const std::wstring&) { return false; }),
            L"Last action: clear fields");
  EXPECT_EQ(ShortenPathToFit(L"IO Error: C:\\x is read-only", [](const std::wstring&) { return false; }),
            L"IO Error: C:\\x is read-only");
}

}  // namespace
}  // namespace folvane
