/*
 * Checks the icon-location helpers against tables of inputs. ParseIconLocation splits text into a
 * file, an index and an indexGiven flag, and ParseIconIndex reads a number from the start of a
 * text. IconLocationText joins a file and an index, and SameIconLocation compares two parsed
 * locations. A last test checks DecodeUtf8 and EncodeUtf8.
 */
#include "app/IconLocation.h"

#include <gtest/gtest.h>

#include "app/Utf8.h"

namespace folvane {
namespace {

TEST(IconLocation, ParsesPathAndIndexAsTheShellWritesThem) {
  // Only a final comma followed by a signed whole number that fits in an int makes an index, and
  // blanks around both are dropped. An empty, sign-only or too-large tail leaves the whole text as
  // the file, with index 0 and indexGiven false. Earlier commas stay in the path.
  const struct {
    const wchar_t* text;
    const wchar_t* file;
    int index;
    bool indexGiven;
  } cases[] = {
      {L"C:\\Icons\\a.ico", L"C:\\Icons\\a.ico", 0, false},
      {L"%SystemRoot%\\system32\\imageres.dll,-112", L"%SystemRoot%\\system32\\imageres.dll", -112, true},
      {L"C:\\Lib\\set.dll , 3 ", L"C:\\Lib\\set.dll", 3, true},
      {L"C:\\Lib\\set.dll,+3", L"C:\\Lib\\set.dll", 3, true},
      {L"C:\\a,b\\c.ico", L"C:\\a,b\\c.ico", 0, false},
      {L"C:\\a,1\\c.dll,2", L"C:\\a,1\\c.dll", 2, true},
      {L"x.dll,", L"x.dll,", 0, false},
      {L"x.dll,-", L"x.dll,-", 0, false},
      {L"x.dll,99999999999", L"x.dll,99999999999", 0, false},
      {L"x.dll,-2147483647", L"x.dll", -2147483647, true},
      {L"", L"", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const IconLocation location = ParseIconLocation(c.text);
    EXPECT_EQ(location.file, c.file);
    EXPECT_EQ(location.index, c.index);
    EXPECT_EQ(location.indexGiven, c.indexGiven);
  }
}

TEST(IconLocation, IndexKeyAndTextAndComparison) {
  EXPECT_EQ(ParseIconIndex(L" -235 "), -235);
  EXPECT_EQ(ParseIconIndex(L"7 icons"), 7);
  EXPECT_EQ(ParseIconIndex(L"none"), 0);
  EXPECT_EQ(ParseIconIndex(L""), 0);
  EXPECT_EQ(IconLocationText(L"a.dll", 0), L"a.dll");
  EXPECT_EQ(IconLocationText(L"a.dll", -3), L"a.dll,-3");
  // The comparison ignores letter case, non-ASCII letters included, and blanks before the index,
  // so these two locations are equal.
  EXPECT_TRUE(SameIconLocation(ParseIconLocation(L"C:\\\u00C9T\u00C9\\A.DLL,1"), ParseIconLocation(L"c:\\\u00E9t\u00E9\\a.dll, 1")));
  EXPECT_FALSE(SameIconLocation(ParseIconLocation(L"a.dll,1"), ParseIconLocation(L"a.dll,-1")));
  EXPECT_FALSE(SameIconLocation(ParseIconLocation(L"a.dll"), ParseIconLocation(L"b.dll")));
}

TEST(Utf8, DecodesBadBytesAsReplacementAndRefusesLoneSurrogates) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE6\x96\x87\xF0\x9F\x98\x80"),
            (std::wstring{L'a', wchar_t(0xE9), wchar_t(0x6587), wchar_t(0xD83D), wchar_t(0xDE00)}));
  // A cut sequence, an overlong form, an encoded surrogate, a stray continuation.
  EXPECT_EQ(DecodeUtf8("\xE6\x96"), (std::wstring{wchar_t(0xFFFD), wchar_t(0xFFFD)}));
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::wstring{wchar_t(0xFFFD), wchar_t(0xFFFD)}));
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80").front(), wchar_t(0xFFFD));
  EXPECT_EQ(DecodeUtf8("\x80x"), (std::wstring{wchar_t(0xFFFD), L'x'}));
  std::string bytes;
  EXPECT_TRUE(EncodeUtf8(std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, bytes));
  EXPECT_EQ(bytes, "\xF0\x9F\x98\x80");
  // A low surrogate with no high surrogate before it has no UTF-8 form, so EncodeUtf8 returns
  // false.
  EXPECT_FALSE(EncodeUtf8(std::wstring{L'a', wchar_t(0xDC00)}, bytes));
}

}  // namespace
}  // namespace folvane
