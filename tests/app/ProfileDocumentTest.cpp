/*
 * Tests ProfileDocument, which reads INI-style bytes through a code page, answers ReadString and
 * is edited with WriteString, DeleteKey and DeleteSectionIfEmpty before Bytes gives the file back.
 * The write tests check that only the touched lines change and that line breaks, spacing and
 * encoding survive. The read tests check case-insensitive first-match lookup, quote stripping and
 * a 2047-character cap.
 */
#include "app/ProfileDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Latin1CodePage.h"

namespace folvane {
namespace {

using test_support::Latin1CodePage;
using test_support::Utf16Le;

// Shared by every document built here, so each case converts text with the same single-byte code
// page.
const Latin1CodePage kCodePage;

// The arguments of one WriteString call, so that Edit can take a list of them.
struct Write {
  const wchar_t* section;
  const wchar_t* key;
  const wchar_t* value;
};

// Each call starts from a new document built from the given bytes, applies the writes in order and
// returns the resulting bytes.
std::string Edit(const std::string& before, std::initializer_list<Write> writes) {
  ProfileDocument document(before, kCodePage);
  for (const Write& w : writes) document.WriteString(w.section, w.key, w.value);
  return document.Bytes();
}

TEST(ProfileDocumentWrite, NewFileHoldsTheSectionAndItsKeysInWriteOrder) {
  EXPECT_EQ(Edit("", {{L".ShellClassInfo", L"IconFile", L"C:\\Icons\\a.ico"},
                      {L".ShellClassInfo", L"IconIndex", L"0"},
                      {L".ShellClassInfo", L"InfoTip", L""}}),
            "[.ShellClassInfo]\r\nIconFile=C:\\Icons\\a.ico\r\nIconIndex=0\r\nInfoTip=\r\n");
}

// Every line that is not written keeps its bytes: comments, blank lines,
// blanks around "=", other sections, the file's own line breaks.
TEST(ProfileDocumentWrite, ChangesOnlyTheLineItWrites) {
  struct Case {
    const char* name;
    std::string before;
    Write write;
    std::string after;
  };
  // Section and key names match without regard to case or surrounding blanks, and the first
  // matching section and key win. A replaced value keeps the line's key spelling, indent and the
  // blanks before the value, while blanks after the old value go.
  const Case cases[] = {
      {"existing key keeps its place, spelling and blanks before the value",
       "; by hand\r\n\r\n[Other]\r\nA = 1\r\n\r\n[.ShellClassInfo]\r\n  iconfile =\told.ico  \r\nConfirmFileOp=0\r\n",
       {L".ShellClassInfo", L"IconFile", L"new.ico"},
       "; by hand\r\n\r\n[Other]\r\nA = 1\r\n\r\n[.ShellClassInfo]\r\n  iconfile =\tnew.ico\r\nConfirmFileOp=0\r\n"},
      {"key with an empty value", "[S]\nInfoTip=\nB=2\n", {L"S", L"InfoTip", L"tip"}, "[S]\nInfoTip=tip\nB=2\n"},
      {"empty value keeps the key", "[S]\nInfoTip = old\n", {L"S", L"InfoTip", L""}, "[S]\nInfoTip = \n"},
      {"missing key goes after the section's last line, before the blank lines",
       "[S]\nA=1\n; note\n\n\n[T]\nB=2\n", {L"S", L"InfoTip", L"x"},
       "[S]\nA=1\n; note\nInfoTip=x\n\n\n[T]\nB=2\n"},
      {"missing key in an empty last section", "[T]\nB=2\n[S]\n", {L"S", L"K", L"v"}, "[T]\nB=2\n[S]\nK=v\n"},
      {"missing section at the end, after the blank lines", "[T]\nB=2\n\n", {L"S", L"K", L"v"},
       "[T]\nB=2\n\n[S]\nK=v\n"},
      {"a file without a final break keeps ending without one", "[T]\r\nB=2", {L"S", L"K", L"v"},
       "[T]\r\nB=2\r\n[S]\r\nK=v"},
      {"a key added to an unterminated last section", "[S]\nA=1", {L"S", L"K", L"v"}, "[S]\nA=1\nK=v"},
      {"unterminated key line replaced", "[S]\r\nK=old", {L"S", L"K", L"new"}, "[S]\r\nK=new"},
      {"first of two equal sections, first of two equal keys", "[s]\nK=1\nK=2\n[S]\nK=3\n",
       {L"S", L"K", L"9"}, "[s]\nK=9\nK=2\n[S]\nK=3\n"},
      {"blanks inside the brackets, text after them", "[ S\t] ; old\nK=1\n", {L"S", L"K", L"2"},
       "[ S\t] ; old\nK=2\n"},
      {"names passed with spaces around them", "[S]\nK=1\n", {L" S ", L" K ", L"2"}, "[S]\nK=2\n"},
      {"a comment is no key", "[S]\n;K=1\n", {L"S", L"K", L"2"}, "[S]\n;K=1\nK=2\n"},
      {"a key before any section is not in the section", "K=1\n", {L"S", L"K", L"2"}, "K=1\n[S]\nK=2\n"},
      {"a line without \"=\" is no key", "[S]\nK\n", {L"S", L"K", L"2"}, "[S]\nK\nK=2\n"},
      {"a new line keeps a blank \"\\n\" line after it apart in a file of lone \"\\r\"",
       "[T]\rA=1\r[S]\rB=2\n\n[U]\r", {L"S", L"K", L"v"}, "[T]\rA=1\r[S]\rB=2\nK=v\r\n\n[U]\r"},
      {"Latin-1 text of other lines stays as it was", "[\xC9t\xE9]\nK=\xE0\n", {L"S", L"K", L"\u00FC"},
       "[\xC9t\xE9]\nK=\xE0\n[S]\nK=\xFC\n"},
  };
  // A missing key goes after the section's last non-blank line, and a missing section goes at the
  // very end. A file without a final break keeps ending without one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Edit(c.before, {c.write}), c.after);
  }
}

// A line break inside a text must not start lines of its own in the file.
TEST(ProfileDocumentWrite, LineBreaksInTextsBecomeBlanks) {
  // CR, LF and CRLF each become one blank, in section and key names as well as in values, so a
  // name holding "[X]" cannot start a section of its own.
  EXPECT_EQ(Edit("[S]\r\nInfoTip=old\r\n", {{L"S", L"InfoTip", L"one\r\ntwo\nthree\rfour"}}),
            "[S]\r\nInfoTip=one two three four\r\n");
  EXPECT_EQ(Edit("", {{L"S\n[X]", L"K\r\nY", L"v"}}), "[S [X]]\r\nK Y=v\r\n");
}

// Writing the value a line already holds leaves the file as it is, however
// the value and the line are spaced.
TEST(ProfileDocumentWrite, WritingTheSameValueAgainChangesNothing) {
  // Each value is written, written again and read back. When the value begins with a blank, it
  // goes straight after "=" and replaces the line's old spacing; otherwise that spacing stays.
  // ReadString then trims blanks and one pair of quotes.
  const struct {
    std::string before;
    const wchar_t* value;
    std::string once;
    const wchar_t* readBack;
  } cases[] = {
      {"[S]\r\nK=old\r\n", L" Mode=1", "[S]\r\nK= Mode=1\r\n", L"Mode=1"},
      {"[S]\r\nK = \t old\r\n", L"\t x ", "[S]\r\nK =\t x \r\n", L"x"},
      {"[S]\r\nK =  old\r\n", L"x", "[S]\r\nK =  x\r\n", L"x"},
      {"[S]\r\nK=\r\n", L"  ", "[S]\r\nK=  \r\n", L""},
      {"[S]\r\nK =\told\r\n", L"", "[S]\r\nK =\t\r\n", L""},
      {"[S]\r\nK = \r\n", L"x", "[S]\r\nK = x\r\n", L"x"},
      {"", L" \"quoted\" ", "[S]\r\nK= \"quoted\" \r\n", L"quoted"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.once);
    const std::string once = Edit(c.before, {{L"S", L"K", c.value}});
    EXPECT_EQ(once, c.once);
    EXPECT_EQ(Edit(once, {{L"S", L"K", c.value}}), once);
    // A missing key would return the "-" default, so this also shows that the written key is
    // found.
    EXPECT_EQ(ProfileDocument(once, kCodePage).ReadString(L"S", L"K", L"-"), c.readBack);
  }
}

// The byte-order mark, the blank first line and the lines around the written keys come back
// unchanged in UTF-16LE, and the new key follows the section's last line.
TEST(ProfileDocumentWrite, Utf16FileStaysUtf16AndKeepsItsOtherLines) {
  const std::string before = Utf16Le(
      L"\uFEFF\r\n[.ShellClassInfo]\r\nLocalizedResourceName=@shell32.dll,-21770\r\n"
      L"IconResource=imageres.dll,-3\r\n[ViewState]\r\nMode=\r\n");
  ProfileDocument document(before, kCodePage);
  document.WriteString(L".ShellClassInfo", L"IconResource", L"x.ico");
  document.WriteString(L".ShellClassInfo", L"InfoTip", L"caf\u00E9 \u6587");
  EXPECT_TRUE(document.IsUtf16());
  EXPECT_EQ(document.Bytes(), Utf16Le(L"\uFEFF\r\n[.ShellClassInfo]\r\nLocalizedResourceName=@shell32.dll,-21770\r\n"
                                      L"IconResource=x.ico\r\nInfoTip=caf\u00E9 \u6587\r\n[ViewState]\r\nMode=\r\n"));
}

// A text the code page cannot hold turns the file into UTF-16LE: every line
// keeps its text and line break, the new text keeps every character.
TEST(ProfileDocumentWrite, TextOutsideTheCodePageTurnsTheFileIntoUtf16) {
  const std::wstring tip{L'a', wchar_t(0x263A), wchar_t(0xD83D), wchar_t(0xDE00)};  // a, smiley, U+1F600
  // After the switch to UTF-16LE, each old line keeps its own break, a byte-order mark goes in
  // front and the unterminated last line stays unterminated.
  ProfileDocument document("; caf\xE9\n\n[S]\r\nIconFile = a.ico\r\nK=1", kCodePage);
  document.WriteString(L"S", L"InfoTip", tip);
  EXPECT_TRUE(document.IsUtf16());
  EXPECT_EQ(document.Bytes(), Utf16Le(L"\uFEFF; caf\u00E9\n\n[S]\r\nIconFile = a.ico\r\nK=1\n" + std::wstring(L"InfoTip=") +
                                      tip));

  // An empty file that needs UTF-16LE gets a byte-order mark and CRLF breaks.
  ProfileDocument fresh("", kCodePage);
  fresh.WriteString(L"S", L"K", L"\u6587");
  EXPECT_EQ(fresh.Bytes(), Utf16Le(L"\uFEFF[S]\r\nK=\u6587\r\n"));
}

// A character the code page holds is written in it as one byte, and the file keeps its single-byte
// encoding.
TEST(ProfileDocumentWrite, TextThatFitsKeepsTheFileInTheCodePage) {
  ProfileDocument document("[S]\r\n", kCodePage);
  document.WriteString(L"S", L"K", L"\u00E9");
  EXPECT_FALSE(document.IsUtf16());
  EXPECT_EQ(document.Bytes(), "[S]\r\nK=\xE9\r\n");
}

// A UTF-8 file (with its byte-order mark) is read and written as UTF-8:
// its first line is a section like any other, and new text stays UTF-8.
TEST(ProfileDocumentWrite, Utf8FileStaysUtf8) {
  // The UTF-8 byte-order mark is detected, is not read as part of the first section line and stays
  // at the front of the output.
  ProfileDocument document("\xEF\xBB\xBF[S]\r\nName=Caf\xC3\xA9\r\n", kCodePage);
  EXPECT_EQ(document.TextEncoding(), ProfileDocument::Encoding::Utf8);
  EXPECT_EQ(document.ReadString(L"S", L"Name", L""), L"Caf\u00E9");
  document.WriteString(L"S", L"InfoTip", L"\u6587 \u00FC");
  EXPECT_EQ(document.Bytes(), "\xEF\xBB\xBF[S]\r\nName=Caf\xC3\xA9\r\nInfoTip=\xE6\x96\x87 \xC3\xBC\r\n");

  // A lone surrogate has no UTF-8 form: the file becomes UTF-16LE.
  document.WriteString(L"S", L"InfoTip", std::wstring(1, wchar_t(0xD800)));
  EXPECT_TRUE(document.IsUtf16());
  // The earlier lines keep their text after the switch to UTF-16LE.
  EXPECT_EQ(document.ReadString(L"S", L"Name", L""), L"Caf\u00E9");
}

// Deleting takes out whole lines and nothing else; a section goes only when
// nothing but blank lines is left in it.
TEST(ProfileDocumentDelete, TakesOutOnlyTheKeysLines) {
  struct Case {
    const char* name;
    std::string before;
    std::vector<const wchar_t*> keys;
    std::string after;
    bool blank;
  };
  // DeleteKey removes every line of the key, but only in the first matching section.
  // DeleteSectionIfEmpty drops the header only when nothing but blank lines remains, and a comment
  // counts as content.
  const Case cases[] = {
      {"every line of the key, in the first such section only", "[S]\r\nK=1\r\nA=2\r\nk = 3\r\n[S]\r\nK=4\r\n",
       {L"K"}, "[S]\r\nA=2\r\n[S]\r\nK=4\r\n", false},
      {"a comment keeps the section", "[S]\r\n; note\r\nK=1\r\n[T]\r\n", {L"K"}, "[S]\r\n; note\r\n[T]\r\n", false},
      {"an emptied section goes, its blank lines stay", "[T]\r\nA=1\r\n[S]\r\nK=1\r\n\r\n[U]\r\n", {L"K"},
       "[T]\r\nA=1\r\n\r\n[U]\r\n", false},
      {"the break added before an unterminated line goes with it", "[T]\nA=1\n[S]\nK=1", {L"K"}, "[T]\nA=1", false},
      {"nothing but blank lines left", "\r\n[S]\r\nK=1\r\nL=2\r\n", {L"K", L"L"}, "\r\n", true},
      {"UTF-16LE", Utf16Le(L"\uFEFF[S]\r\nK=1\r\nA=\u6587"), {L"A"}, Utf16Le(L"\uFEFF[S]\r\nK=1"), false},
      {"a missing key changes nothing", "[S]\nA=1", {L"K"}, "[S]\nA=1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProfileDocument document(c.before, kCodePage);
    for (const wchar_t* key : c.keys) document.DeleteKey(L"S", key);
    document.DeleteSectionIfEmpty(L"S");
    EXPECT_EQ(document.Bytes(), c.after);
    // In these cases IsBlank is true only when nothing but blank lines is left in the file.
    EXPECT_EQ(document.IsBlank(), c.blank);
  }
}

// Text after a section's closing bracket is ignored, and a key before any section belongs to none.
// Comments and lines without "=" are skipped, and only the first of two same-named sections
// counts. One pair of matching double or single quotes is removed only when it encloses the whole
// value.
TEST(ProfileDocumentRead, FollowsTheSystemReader) {
  const std::string file =
      "K=before any section\r\n"
      "[.ShellClassInfo] trailing text\r\n"
      ";IconFile=commented\r\n"
      "  iconfile \t=  \t C:\\a b.ico \t \r\n"
      "Double=\"  quoted  \"\r\n"
      "Single='x'\r\n"
      "Mixed=\"x'\r\n"
      "Lone=\"\r\n"
      "Empty=\r\n"
      "Inner=a\"b\"\r\n"
      "NoEquals\r\n"
      "[.shellclassinfo]\r\n"
      "Second=ignored\r\n"
      "[Other]\r\n"
      "X=1\r\n";
  struct Case {
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* def;
    const wchar_t* expected;
  };
  // Spaces around the requested key are ignored but a leading tab is not, so "\tIconFile" falls
  // back to the default. A default loses trailing blanks but keeps leading ones.
  const Case cases[] = {
      {L".ShellClassInfo", L"IconFile", L"", L"C:\\a b.ico"},
      {L".SHELLCLASSINFO", L" ICONFILE ", L"", L"C:\\a b.ico"},
      {L".ShellClassInfo", L"\tIconFile", L"-", L"-"},
      {L".ShellClassInfo", L"Double", L"", L"  quoted  "},
      {L".ShellClassInfo", L"Single", L"", L"x"},
      {L".ShellClassInfo", L"Mixed", L"", L"\"x'"},
      {L".ShellClassInfo", L"Lone", L"", L"\""},
      {L".ShellClassInfo", L"Empty", L"default", L""},
      {L".ShellClassInfo", L"Inner", L"", L"a\"b\""},
      {L".ShellClassInfo", L"NoEquals", L"d", L"d"},
      {L".ShellClassInfo", L"Second", L"d", L"d"},
      {L".ShellClassInfo", L"X", L"d", L"d"},
      {L"", L"K", L"d", L"d"},
      {L"Missing", L"IconFile", L" keeps leading, not trailing  ", L" keeps leading, not trailing"},
      {L"Other", L"x", L"", L"1"},
  };
  const ProfileDocument document(file, kCodePage);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key);
    EXPECT_EQ(document.ReadString(c.section, c.key, c.def), c.expected);
  }
}

TEST(ProfileDocumentRead, ValuesAndDefaultsStopAt2047Characters) {
  const std::string longValue(3000, 'v');
  // The cap holds after quotes are removed, and it applies to the default too.
  const ProfileDocument document("[S]\r\nK=" + longValue + "\r\nQ=\"" + longValue + "\"\r\n", kCodePage);
  EXPECT_EQ(document.ReadString(L"S", L"K", L""), std::wstring(2047, L'v'));
  EXPECT_EQ(document.ReadString(L"S", L"Q", L""), std::wstring(2047, L'v'));
  EXPECT_EQ(document.ReadString(L"S", L"Missing", std::wstring(3000, L'd')), std::wstring(2047, L'd'));
}

TEST(ProfileDocumentRead, ReadsUtf16Files) {
  // An odd byte count after the UTF-16LE text does not stop the file from being read as UTF-16LE.
  const ProfileDocument document(Utf16Le(L"\uFEFF[S]\r\nK=\u6587\u00E9\r\n") + "\x01", kCodePage);
  EXPECT_EQ(document.ReadString(L"S", L"K", L""), L"\u6587\u00E9");
  // The stray odd byte at the end is no character and does not come back.
  EXPECT_EQ(document.Bytes(), Utf16Le(L"\uFEFF[S]\r\nK=\u6587\u00E9\r\n"));
}

}  // namespace
}  // namespace folvane
