/*
 * Table tests for the path-text helpers. StripPathQuotes drops blanks around a path and one
 * enclosing pair of quotes. IsDriveRoot accepts only a letter and a colon, with nothing or
 * separators after them. WithoutTrailingSeparators trims separators but keeps a root's own.
 * IconPathAgainstFolder resolves an icon path against a folder through an expander passed in.
 */
#include "app/PathText.h"

#include <gtest/gtest.h>

namespace folvane {
namespace {

TEST(PathText, StripsTheQuotesCopyAsPathAdds) {
  // Quotes go only when the trimmed text starts and ends with one and is longer than one
  // character. Blanks inside the quotes stay, and a lone or unmatched quote leaves the trimmed
  // text as it is.
  const struct {
    const wchar_t* text;
    const wchar_t* path;
  } cases[] = {
      {L"\"C:\\a b\\icon.ico\"", L"C:\\a b\\icon.ico"},
      {L"  \"C:\\a b\"\t", L"C:\\a b"},
      {L"\" C:\\lead\"", L" C:\\lead"},
      {L"C:\\plain", L"C:\\plain"},
      {L" C:\\blanks around ", L"C:\\blanks around"},
      {L"\"\"", L""},
      {L"\"", L"\""},
      {L"\"C:\\half", L"\"C:\\half"},
      {L"C:\\a\"b\"", L"C:\\a\"b\""},
      {L"\"\"C:\\twice\"\"", L"\"C:\\twice\""},
      {L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StripPathQuotes(c.text), c.path);
  }
}

TEST(PathText, DriveRootsAreTheDriveLetterAndItsSeparators) {
  // A long-path prefix before the drive still counts as a root. A digit drive, a relative C:a and
  // UNC shares do not.
  const struct {
    const wchar_t* path;
    bool root;
  } cases[] = {
      {L"C:\\", true},       {L"c:", true},           {L"Z:/", true},
      {L"C:\\\\", true},     {L"\\\\?\\C:\\", true},  {L"C:\\a", false},
      {L"C:a", false},       {L"1:\\", false},        {L"\\\\server\\share\\", false},
      {L"\\\\server\\share", false}, {L"\\", false},  {L"", false},
      {L"C", false},         {L"CC:\\", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(IsDriveRoot(c.path), c.root);
  }
}

TEST(PathText, TrailingSeparatorsGoExceptTheRootsOwn) {
  // A run of separators after a drive root collapses to one, and a run of backslashes alone trims
  // to a single backslash, not to empty.
  const struct {
    const wchar_t* path;
    const wchar_t* trimmed;
  } cases[] = {
      {L"C:\\a b", L"C:\\a b"},         {L"C:\\a b\\", L"C:\\a b"},
      {L"C:\\a b\\\\", L"C:\\a b"},     {L"C:\\a/", L"C:\\a"},
      {L"C:\\", L"C:\\"},               {L"C:\\\\", L"C:\\"},
      {L"C:", L"C:"},                   {L"\\\\server\\share\\", L"\\\\server\\share"},
      {L"\\", L"\\"},                   {L"\\\\", L"\\"},
      {L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WithoutTrailingSeparators(c.path), c.trimmed);
  }
}

// The preview reads a relative icon path where Explorer will: in the folder.
TEST(PathText, RelativeIconPathsAreTakenAgainstTheFolder) {
  const ExpandEnvironment expand = [](const std::wstring& text) {
    return text == L"%ICONS%\\a.ico" ? std::wstring(L"D:\\icons\\a.ico") : text;
  };
  // The icon is joined to the folder with one separator, and ".." is kept as written. An icon that
  // expands to an absolute path comes back even with no folder. A relative icon with no folder, or
  // an empty icon, gives an empty result.
  const struct {
    const wchar_t* folder;
    const wchar_t* icon;
    const wchar_t* path;
  } cases[] = {
      {L"C:\\Work", L"icons\\a.ico", L"C:\\Work\\icons\\a.ico"},
      {L"C:\\Work\\", L"a.ico", L"C:\\Work\\a.ico"},
      {L"C:\\Work", L"..\\a.ico", L"C:\\Work\\..\\a.ico"},
      {L"C:\\Work", L"D:\\a.ico", L"D:\\a.ico"},
      {L"C:\\Work", L"\\\\server\\share\\a.ico", L"\\\\server\\share\\a.ico"},
      {L"C:\\Work", L"%ICONS%\\a.ico", L"D:\\icons\\a.ico"},
      {L"", L"%ICONS%\\a.ico", L"D:\\icons\\a.ico"},
      {L"", L"a.ico", L""},
      {L"", L"D:\\a.ico", L"D:\\a.ico"},
      {L"C:\\Work", L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "folder " << c.folder << ", icon " << c.icon);
    EXPECT_EQ(IconPathAgainstFolder(c.folder, c.icon, expand), c.path);
  }
}

}  // namespace
}  // namespace folvane
