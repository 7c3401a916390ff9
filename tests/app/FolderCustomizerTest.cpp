/*
 * Drives FolderCustomizer against an in-memory FakePlatform and checks three things: the
 * desktop.ini bytes Apply and Remove leave, the exact order of file-system calls and of the clear
 * callback in one shared log, and the status text each returns. Each fixture builds a platform
 * holding C:\Work and a customizer wired to ClearStep, which logs "clear" before emptying the
 * customizer's paths. Failure tests set the platform's fail flags or icon faults before the call
 * and expect no clear step and the typed paths kept. PreviewLookup and ResolveIcon are shown to
 * read without logging, and the last tests cover a null clear step and the ShellNotifier calls.
 */
#include "app/FolderCustomizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/DesktopIniShapes.h"
#include "app/Latin1CodePage.h"
#include "app/PathText.h"

namespace folvane {
namespace {

using namespace file_attribute;
using test_support::DesktopIniShape;
using test_support::kDeleted;

// The archive mark Windows gives files (0x20); the fake gives it to every file it creates, and
// Marks() masks it out so tests compare only the marks the customizer adds.
constexpr std::uint32_t kArchive = 0x20;
// Success texts; Remove's failures carry the same "Last action: " prefix before "IO Error",
// Apply's do not.
constexpr wchar_t kApplied[] = L"Last action: folder was changed successfully";
constexpr wchar_t kRemoved[] = L"Last action: remove icon from folder";

// A file system in memory. Every change, and every icon check, goes into
// one log with the clear step; reading leaves no trace but is counted.
class FakePlatform : public FolderPlatform {
 public:
  // One path's state: its Windows attribute bits, with kDirectory marking a folder, and for files
  // the whole content as raw bytes.
  struct Entry {
    std::uint32_t attributes;
    std::string bytes;
  };

  // Replaces any entry at that path, so tests re-add C:\Work to reset its marks; a folder's bytes
  // stay empty.
  void AddFolder(const std::wstring& path, std::uint32_t marks = 0) { entries[Key(path)] = {kDirectory | marks, {}}; }
  // Files default to kArchive, as a file written by the fake would have.
  void AddFile(const std::wstring& path, std::string bytes, std::uint32_t marks = kArchive) {
    entries[Key(path)] = {marks, std::move(bytes)};
  }
  // Looks up by the normalised Key, so "C:\Work\\desktop.ini" with a doubled separator finds the
  // entry added as "C:\Work\desktop.ini"; the pointer is into the map and lasts until that entry
  // is erased.
  const Entry* Find(const std::wstring& path) const {
    const auto found = entries.find(Key(path));
    return found == entries.end() ? nullptr : &found->second;
  }

  // Counts the read but does not log it, so tests can prove a call touched nothing (reads == 0)
  // while the log stays free of lookups.
  std::optional<std::uint32_t> Attributes(const std::wstring& path) override {
    ++reads;
    const Entry* entry = Find(path);
    if (!entry) return std::nullopt;
    return entry->attributes;
  }
  // Fails on a missing file, or on any file while readFails is set; the read is counted either
  // way.
  bool ReadBytes(const std::wstring& path, std::string& bytes) override {
    ++reads;
    const Entry* entry = Find(path);
    if (!entry || readFails) return false;
    bytes = entry->bytes;
    return true;
  }
  // Logs before honouring writeFails, so a refused write still shows as the step that was tried. A
  // new file gets kArchive; a rewrite keeps the old marks, which is why read-only or hidden
  // survive an Apply.
  bool WriteBytes(const std::wstring& path, std::string_view bytes) override {
    log.push_back(L"write " + path);
    if (writeFails) return false;
    const Entry* old = Find(path);
    entries[Key(path)] = {old ? old->attributes : kArchive, std::string(bytes)};
    return true;
  }
  // Logged in decimal even when refused or when the path is missing: 34 is archive 0x20 plus the
  // hidden mark 2 added to desktop.ini, and 128, the Windows normal mark, clears every mark but
  // kDirectory.
  bool SetFileAttributes(const std::wstring& path, std::uint32_t attributes) override {
    log.push_back(L"attributes " + path + L" " + std::to_wstring(attributes));
    auto found = entries.find(Key(path));
    if (attributesFail || found == entries.end()) return false;
    // The directory mark is no attribute one sets; the normal mark means none.
    const std::uint32_t kept = found->second.attributes & kDirectory;
    found->second.attributes = kept | (attributes == kNormal ? 0 : attributes);
    return true;
  }
  // Logs first; with nothing at the path it reports failure, as deleteFails does.
  bool DeleteFile(const std::wstring& path) override {
    log.push_back(L"delete " + path);
    if (deleteFails) return false;
    return entries.erase(Key(path)) != 0;
  }
  // Only %ICONS% is expanded, to D:\Icons; other variables such as %SystemRoot% come back as
  // written, so tests can compare them unexpanded.
  std::wstring ExpandEnvironment(const std::wstring& text) override {
    std::wstring out = text;
    const std::wstring name = L"%ICONS%";
    for (std::size_t at; (at = out.find(name)) != std::wstring::npos;) out.replace(at, name.size(), L"D:\\Icons");
    return out;
  }
  // Every check is logged as file,index with the index as passed, so tests see the path after
  // quote stripping, expansion and resolution against the folder. Faults match the exact file
  // text, without Key's normalisation.
  IconFault CheckIcon(const std::wstring& file, int index) override {
    log.push_back(L"check " + file + L"," + std::to_wstring(index));
    const auto fault = iconFaults.find(file);
    return fault == iconFaults.end() ? IconFault::None : fault->second;
  }
  const CodePage& SystemCodePage() override { return codePage; }

  std::vector<std::wstring> log;
  int reads = 0;
  bool readFails = false;
  bool writeFails = false;
  bool deleteFails = false;
  bool attributesFail = false;
  std::map<std::wstring, IconFault> iconFaults;
  // Keyed by Key(path); tests that index it directly must use the normalised form.
  std::map<std::wstring, Entry> entries;
  test_support::Latin1CodePage codePage;

 private:
  // Windows takes a doubled separator as one, and a trailing one as none.
  static std::wstring Key(const std::wstring& path) {
    // "C:\Work\\desktop.ini" loses its second backslash; "C:\Work\" loses the trailing one, but
    // "C:\" keeps it because the size > 3 test spares a drive root.
    std::wstring key;
    for (wchar_t c : path) {
      if (c == L'\\' && !key.empty() && key.back() == L'\\') continue;
      key += c;
    }
    if (key.size() > 3 && key.back() == L'\\') key.pop_back();
    return key;
  }
};

class FolderCustomizerTest : public ::testing::Test {
 protected:
  // Each test starts with C:\Work as a folder with no marks and no desktop.ini.
  void SetUp() override { platform.AddFolder(L"C:\\Work"); }

  // Logged before it can throw, so the log shows the step ran even when clearStepThrows makes it
  // fail; ClearPaths is then skipped, which lets a test show the customizer empties its fields
  // anyway.
  void ClearStep() {
    platform.log.push_back(L"clear");
    if (clearStepThrows) throw std::runtime_error("window gone");
    customizer.ClearPaths();
  }
  // Returns kDeleted when the folder has no desktop.ini, so a deleted file compares like any
  // content.
  std::string Ini(const std::wstring& folder = L"C:\\Work") const {
    const FakePlatform::Entry* entry = platform.Find(folder + L"\\desktop.ini");
    return entry ? entry->bytes : kDeleted;
  }
  // Leaves out the directory and archive bits, which the customizer does not add, so expectations
  // list only the marks it adds or keeps.
  std::uint32_t Marks(const std::wstring& path) const {
    const FakePlatform::Entry* entry = platform.Find(path);
    return entry ? entry->attributes & ~(kDirectory | kArchive) : 0xDEAD;
  }

  // Declared before customizer, which is built from it, so the platform is constructed first; the
  // customizer's lambda captures this to reach ClearStep.
  FakePlatform platform;
  bool clearStepThrows = false;
  FolderCustomizer customizer{platform, [this] { ClearStep(); }};
};

using Log = std::vector<std::wstring>;

// With a bare folder and no desktop.ini: the icon is checked with index 0 before anything is
// written, the new file gets 34 (archive plus hidden) and the folder 4, the system mark, and only
// then the clear step runs and empties both fields.
TEST_F(FolderCustomizerTest, ApplyChecksTheIconWritesOnceAddsMarksThenClears) {
  EXPECT_EQ(customizer.Apply(L"C:\\Work", L"C:\\i.ico", L"my tip"), kApplied);
  EXPECT_EQ(platform.log, (Log{L"check C:\\i.ico,0", L"write C:\\Work\\desktop.ini",
                               L"attributes C:\\Work\\desktop.ini 34", L"attributes C:\\Work 4", L"clear"}));
  // Keys come in the order IconFile, IconIndex, InfoTip, with CRLF line ends.
  EXPECT_EQ(Ini(), "[.ShellClassInfo]\r\nIconFile=C:\\i.ico\r\nIconIndex=0\r\nInfoTip=my tip\r\n");
  EXPECT_EQ(customizer.FolderPath(), L"");
  EXPECT_EQ(customizer.IconPath(), L"");
}

// Marks are added to what the folder and the file have, never set whole.
TEST_F(FolderCustomizerTest, ApplyAddsMarksAndKeepsTheOthers) {
  platform.AddFolder(L"C:\\Hidden", kHidden | kReadOnly);
  platform.AddFile(L"C:\\Hidden\\desktop.ini", "[.ShellClassInfo]\r\n", kSystem);
  EXPECT_EQ(customizer.Apply(L"C:\\Hidden", L"", L"tip"), kApplied);
  // The system mark joins hidden and read-only rather than replacing them.
  EXPECT_EQ(Marks(L"C:\\Hidden"), kHidden | kReadOnly | kSystem);
  EXPECT_EQ(Marks(L"C:\\Hidden\\desktop.ini"), kHidden | kSystem);

  // Marks already there are not set again.
  platform.log.clear();
  EXPECT_EQ(customizer.Apply(L"C:\\Hidden", L"", L"other tip"), kApplied);
  EXPECT_EQ(platform.log, (Log{L"write C:\\Hidden\\desktop.ini", L"clear"}));
}

// The folder and "desktop.ini" are joined with a backslash even after one already there; the
// fake's Key folds the doubled separator, so the call still reaches the file. log[1] is the file's
// marks, log[2] the folder's.
TEST_F(FolderCustomizerTest, TrailingBackslashDoublesTheSeparator) {
  customizer.Apply(L"C:\\Work\\", L"", L"");
  EXPECT_EQ(platform.log[0], L"write C:\\Work\\\\desktop.ini");
  EXPECT_EQ(platform.log[2], L"attributes C:\\Work\\ 4");
  platform.log.clear();
  customizer.Remove(L"C:\\Work\\");
  EXPECT_EQ(platform.log[0], L"delete C:\\Work\\\\desktop.ini");
}

// A failure stops Apply before anything is written or marked, or where the
// platform refused; the status names what and why, the fields (paths) stay
// for another try, and the clear step does not run.
TEST_F(FolderCustomizerTest, ApplyFailuresSayWhatAndWhy) {
  // Each case restores this content first, so a case that writes nothing leaves the file equal to
  // it.
  const std::string before = "[.ShellClassInfo]\r\nIconFile=old.ico\r\n";
  platform.AddFile(L"C:\\Work\\desktop.ini", before);
  platform.AddFile(L"C:\\File", "x");
  platform.AddFolder(L"C:\\Work\\sub");
  // A folder named desktop.ini, so the customizer finds something there that is not a file.
  platform.AddFolder(L"C:\\Work\\sub\\desktop.ini");
  // The root exists as a folder, so its refusal comes from being a drive, not from being absent.
  platform.AddFolder(L"C:\\");
  // Each case gives the text of both fields, an optional step that breaks the platform, the status
  // and the exact log. A relative icon resolves against the folder with one separator even when
  // the folder ends in one, %ICONS% is expanded before the check, and index -7 is reported as the
  // id 7.
  const struct {
    const char* name;
    const wchar_t* folder;
    const wchar_t* icon;
    std::function<void()> arrange;
    const wchar_t* status;
    Log log;
  } cases[] = {
      {"missing folder", L"C:\\No", L"C:\\i.ico", nullptr, L"IO Error: C:\\No does not exist", {}},
      {"a file", L"C:\\File", L"C:\\i.ico", nullptr, L"IO Error: C:\\File is not a folder", {}},
      {"desktop.ini is a folder", L"C:\\Work\\sub", L"", nullptr,
       L"IO Error: C:\\Work\\sub\\desktop.ini is a folder", {}},
      {"read-only desktop.ini", L"C:\\Work", L"C:\\i.ico",
       [this] { platform.entries[L"C:\\Work\\desktop.ini"].attributes |= kReadOnly; },
       L"IO Error: C:\\Work\\desktop.ini is read-only", {}},
      {"unreadable desktop.ini", L"C:\\Work", L"C:\\i.ico", [this] { platform.readFails = true; },
       L"IO Error: C:\\Work\\desktop.ini cannot be read", {}},
      {"icon file missing", L"C:\\Work", L"C:\\typo.ico",
       [this] { platform.iconFaults[L"C:\\typo.ico"] = IconFault::Missing; },
       L"IO Error: C:\\typo.ico does not exist", {L"check C:\\typo.ico,0"}},
      {"relative icon that is no icon", L"C:\\Work\\", L"notes.txt",
       [this] { platform.iconFaults[L"C:\\Work\\notes.txt"] = IconFault::NotAnIcon; },
       L"IO Error: C:\\Work\\notes.txt is not an icon file", {L"check C:\\Work\\notes.txt,0"}},
      {"library without that icon", L"C:\\Work", L"%ICONS%\\set.dll,-7",
       [this] { platform.iconFaults[L"D:\\Icons\\set.dll"] = IconFault::NoSuchIcon; },
       L"IO Error: D:\\Icons\\set.dll holds no icon with the id 7", {L"check D:\\Icons\\set.dll,-7"}},
      {"write refused", L"C:\\Work", L"", [this] { platform.writeFails = true; },
       L"IO Error: C:\\Work\\desktop.ini could not be written", {L"write C:\\Work\\desktop.ini"}},
      {"a drive root", L"C:\\", L"", nullptr,
       L"IO Error: C:\\ is a drive: a drive's icon is not set through desktop.ini", {}},
      {"marks refused", L"C:\\Work", L"", [this] { platform.attributesFail = true; },
       L"IO Error: C:\\Work\\desktop.ini could not be hidden",
       {L"write C:\\Work\\desktop.ini", L"attributes C:\\Work\\desktop.ini 34"}},
  };
  // Everything a case can change is reset, because all cases share one platform and one
  // customizer.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform.entries[L"C:\\Work\\desktop.ini"] = {kArchive, before};
    platform.log.clear();
    platform.readFails = platform.writeFails = platform.attributesFail = false;
    platform.iconFaults.clear();
    if (c.arrange) c.arrange();
    EXPECT_EQ(customizer.Apply(c.folder, c.icon, L"tip"), c.status);
    EXPECT_EQ(platform.log, c.log);
    // An empty log means nothing reached the disk, so desktop.ini must be unchanged; after a write
    // or marks attempt the file may already differ, so it is not compared.
    if (c.log.empty()) {
      EXPECT_EQ(Ini(), before);
    }
    // The fields keep the text as typed, a trailing backslash included.
    EXPECT_EQ(customizer.FolderPath(), c.folder);
    EXPECT_EQ(customizer.IconPath(), c.icon);
  }
}

// The icon the folder already shows keeps its keys byte for byte; a new one
// leaves no key that would make the shell show another.
TEST_F(FolderCustomizerTest, ApplyWritesAnIconOnlyWhenItChanges) {
  // The icon already shown is recognised through quotes, spaces, letter case and a blank after the
  // comma, and is then neither checked nor rewritten; only InfoTip is appended. A new icon
  // overwrites IconResource in place with the plain path, then adds IconFile and IconIndex.
  const struct {
    const char* name;
    std::string before;
    const wchar_t* icon;
    std::string after;
    Log checks;
  } cases[] = {
      {"same icon, quoted the old way", "[.ShellClassInfo]\r\nIconFile = \"C:\\a.ico\"\r\n", L"c:\\A.ico",
       "[.ShellClassInfo]\r\nIconFile = \"C:\\a.ico\"\r\nInfoTip=tip\r\n", {}},
      {"IconResource's own icon", "[.ShellClassInfo]\r\nIconResource=%SystemRoot%\\x.dll,-3\r\n",
       L"%SystemRoot%\\x.dll, -3", "[.ShellClassInfo]\r\nIconResource=%SystemRoot%\\x.dll,-3\r\nInfoTip=tip\r\n", {}},
      {"blank icon field writes the tip only", "[.ShellClassInfo]\r\nIconFile=C:\\a.ico\r\n", L"  ",
       "[.ShellClassInfo]\r\nIconFile=C:\\a.ico\r\nInfoTip=tip\r\n", {}},
      {"new icon replaces IconResource too", "[.ShellClassInfo]\r\nIconResource=C:\\old.dll,2\r\nX=1\r\n",
       L"C:\\b.ico",
       "[.ShellClassInfo]\r\nIconResource=C:\\b.ico\r\nX=1\r\nIconFile=C:\\b.ico\r\nIconIndex=0\r\nInfoTip=tip\r\n",
       {L"check C:\\b.ico,0"}},
      {"path,index is written as given", "",  L"C:\\Lib\\set.dll,-101",
       "[.ShellClassInfo]\r\nIconFile=C:\\Lib\\set.dll\r\nIconIndex=-101\r\nIconResource=C:\\Lib\\set.dll,-101\r\n"
       "InfoTip=tip\r\n",
       {L"check C:\\Lib\\set.dll,-101"}},
      {"index of IconFile and IconIndex", "[.ShellClassInfo]\r\nIconFile=C:\\set.dll\r\nIconIndex=4\r\n",
       L"C:\\set.dll,4", "[.ShellClassInfo]\r\nIconFile=C:\\set.dll\r\nIconIndex=4\r\nInfoTip=tip\r\n", {}},
      {"a comma in a folder name is no index", "", L"C:\\a,b\\c.ico",
       "[.ShellClassInfo]\r\nIconFile=C:\\a,b\\c.ico\r\nIconIndex=0\r\nInfoTip=tip\r\n", {L"check C:\\a,b\\c.ico,0"}},
  };
  // A comma followed by text that is no number stays in the path, so C:\a,b\c.ico is checked with
  // index 0, while set.dll,-101 splits and gets all three keys.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform.entries.erase(L"C:\\Work\\desktop.ini");
    if (!c.before.empty()) platform.AddFile(L"C:\\Work\\desktop.ini", c.before);
    platform.log.clear();
    EXPECT_EQ(customizer.Apply(L"C:\\Work", c.icon, L"tip"), kApplied);
    EXPECT_EQ(Ini(), c.after);
    Log checks;
    for (const std::wstring& line : platform.log) {
      // rfind at position 0 is a starts-with test; only icon checks are kept from the log.
      if (line.rfind(L"check ", 0) == 0) checks.push_back(line);
    }
    EXPECT_EQ(checks, c.checks);
  }
}

// Every key left is the program's, so the file is deleted rather than rewritten; the folder then
// drops the system mark, and the 2 logged is the hidden mark it keeps.
TEST_F(FolderCustomizerTest, RemoveTakesBackTheKeysDeletesTheEmptyFileThenClears) {
  platform.AddFolder(L"C:\\Work", kSystem | kHidden);
  platform.AddFile(L"C:\\Work\\desktop.ini", "[.ShellClassInfo]\r\nIconFile=a.ico\r\nIconIndex=0\r\nInfoTip=t\r\n",
                   kHidden);
  EXPECT_EQ(customizer.Remove(L"C:\\Work"), kRemoved);
  EXPECT_EQ(platform.log, (Log{L"delete C:\\Work\\desktop.ini", L"attributes C:\\Work 2", L"clear"}));
  EXPECT_EQ(Ini(), kDeleted);
  EXPECT_EQ(Marks(L"C:\\Work"), kHidden);
  EXPECT_EQ(customizer.FolderPath(), L"");

  // Nothing left to delete: the marks that made the shell look for the
  // file go, and nothing else happens.
  platform.AddFolder(L"C:\\Work", kSystem | kReadOnly);
  platform.log.clear();
  EXPECT_EQ(customizer.Remove(L"C:\\Work"), kRemoved);
  EXPECT_EQ(platform.log, (Log{L"attributes C:\\Work 128", L"clear"}));
}

TEST_F(FolderCustomizerTest, RemoveFailuresSayWhatAndWhy) {
  // IconFile is the program's, X=1 is not, so Remove must rewrite this file rather than delete it.
  const std::string ours = "[.ShellClassInfo]\r\nIconFile=a.ico\r\nX=1\r\n";
  // An InfoTip-only file would be deleted, and read-only blocks both the rewrite and the delete.
  // Every failure keeps the folder text without quotes or blanks and skips the clear step.
  const struct {
    const char* name;
    const wchar_t* folder;
    std::string bytes;
    std::function<void()> arrange;
    const wchar_t* status;
  } cases[] = {
      {"missing folder", L"C:\\No", ours, nullptr, L"Last action: IO Error: C:\\No does not exist"},
      {"no folder named", L" ", ours, nullptr, L"Last action: IO Error: no folder is named"},
      {"read-only desktop.ini that holds our keys", L"C:\\Work", ours,
       [this] { platform.entries[L"C:\\Work\\desktop.ini"].attributes |= kReadOnly; },
       L"Last action: IO Error: C:\\Work\\desktop.ini is read-only"},
      {"read-only desktop.ini that would go", L"C:\\Work", "[.ShellClassInfo]\r\nInfoTip=x\r\n",
       [this] { platform.entries[L"C:\\Work\\desktop.ini"].attributes |= kReadOnly; },
       L"Last action: IO Error: C:\\Work\\desktop.ini is read-only"},
      {"write refused", L"C:\\Work", ours, [this] { platform.writeFails = true; },
       L"Last action: IO Error: C:\\Work\\desktop.ini could not be written"},
      {"delete refused", L"C:\\Work", "[.ShellClassInfo]\r\nInfoTip=x\r\n", [this] { platform.deleteFails = true; },
       L"Last action: IO Error: C:\\Work\\desktop.ini could not be deleted"},
      {"folder mark refused", L"C:\\Work", "[.ShellClassInfo]\r\nInfoTip=x\r\n",
       [this] { platform.attributesFail = true; },
       L"Last action: IO Error: C:\\Work could not be made a plain folder again"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh C:\Work with the system mark and a hidden desktop.ini holding the
    // case's bytes.
    platform.AddFolder(L"C:\\Work", kSystem);
    platform.AddFile(L"C:\\Work\\desktop.ini", c.bytes, kHidden);
    platform.writeFails = platform.deleteFails = platform.attributesFail = false;
    platform.log.clear();
    if (c.arrange) c.arrange();
    EXPECT_EQ(customizer.Remove(c.folder), c.status);
    EXPECT_EQ(customizer.FolderPath(), StripPathQuotes(c.folder));  // taken over without blanks
    EXPECT_EQ(std::count(platform.log.begin(), platform.log.end(), L"clear"), 0);
  }
}

// A file that holds none of the program's keys is not written, and the
// folder keeps the mark that makes the shell read it.
TEST_F(FolderCustomizerTest, RemoveLeavesAFileWithoutOurKeysAlone) {
  // IconResource alone is not counted among the program's keys, although Apply rewrites it when it
  // sets a new icon.
  platform.AddFolder(L"C:\\Docs", kReadOnly);
  platform.AddFile(L"C:\\Docs\\desktop.ini", "[.ShellClassInfo]\r\nIconResource=x.dll,-1\r\n", kHidden | kSystem | kReadOnly);
  EXPECT_EQ(customizer.Remove(L"C:\\Docs"), kRemoved);
  EXPECT_EQ(platform.log, (Log{L"clear"}));
}

// "\desktop.ini" would name a file at the root of the current drive.
TEST_F(FolderCustomizerTest, FolderTextOfNothingButBlanksNeverReachesTheFileSystem) {
  // Empty text, one blank and a tab among blanks all count as no folder; PreviewLookup answers
  // with the default icon rather than a problem.
  for (const wchar_t* folder : {L"", L" ", L" \t "}) {
    EXPECT_EQ(customizer.Apply(folder, L"C:\\i.ico", L"tip"), L"IO Error: no folder is named");
    EXPECT_EQ(customizer.Remove(folder), L"Last action: IO Error: no folder is named");
    const PreviewResult preview = customizer.PreviewLookup(folder);
    EXPECT_TRUE(preview.defaultIcon);
    EXPECT_EQ(customizer.FolderPath(), L"");  // taken over without its blanks
  }
  // reads counts attribute and file reads, which the log does not show, so zero proves none
  // happened.
  EXPECT_EQ(platform.log, Log{});
  EXPECT_EQ(platform.reads, 0);
}

// What the shell's "Copy as path" gives: the quotes are no part of the path.
TEST_F(FolderCustomizerTest, QuotedPathsAreTakenWithoutTheirQuotes) {
  platform.AddFolder(L"C:\\My Work");
  // Folder and icon lose their quotes and surrounding blanks; the tip is written as typed, quotes
  // included.
  EXPECT_EQ(customizer.Apply(L"\"C:\\My Work\"", L" \"C:\\a b\\i.ico\" ", L"\"tip\""), kApplied);
  EXPECT_EQ(platform.log, (Log{L"check C:\\a b\\i.ico,0", L"write C:\\My Work\\desktop.ini",
                               L"attributes C:\\My Work\\desktop.ini 34", L"attributes C:\\My Work 4", L"clear"}));
  EXPECT_EQ(Ini(L"C:\\My Work"), "[.ShellClassInfo]\r\nIconFile=C:\\a b\\i.ico\r\nIconIndex=0\r\nInfoTip=\"tip\"\r\n");

  // The preview reads back the icon just written and makes the unquoted folder current, so
  // ResolveIcon strips the quotes and joins the relative icon to C:\My Work.
  const PreviewResult preview = customizer.PreviewLookup(L"\"C:\\My Work\"");
  EXPECT_EQ(preview.iconFile, L"C:\\a b\\i.ico");
  EXPECT_EQ(customizer.FolderPath(), L"C:\\My Work");
  EXPECT_EQ(customizer.ResolveIcon(L"\"icons\\b.ico\"").file, L"C:\\My Work\\icons\\b.ico");

  EXPECT_EQ(customizer.Remove(L"\"C:\\My Work\""), kRemoved);
  EXPECT_EQ(Ini(L"C:\\My Work"), kDeleted);
}

// A drive's icon does not come from desktop.ini: nothing is read or written
// at the root of a drive, nor are its attributes changed.
TEST_F(FolderCustomizerTest, DriveRootsAreRefusedWithoutTouchingTheFileSystem) {
  // "e:" without a backslash and "C:/" with a forward slash are roots too; the status names the
  // root as typed, minus its quotes.
  const struct {
    const wchar_t* text;
    const wchar_t* root;
  } cases[] = {{L"C:\\", L"C:\\"}, {L"\"D:\\\"", L"D:\\"}, {L"e:", L"e:"}, {L"C:/", L"C:/"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text);
    // The root exists as a folder, so its absence is never the reason.
    platform.AddFolder(c.root);
    const std::wstring reason = std::wstring(c.root) + L" is a drive: a drive's icon is not set through desktop.ini";
    EXPECT_EQ(customizer.Apply(c.text, L"C:\\i.ico", L"tip"), L"IO Error: " + reason);
    EXPECT_EQ(customizer.Remove(c.text), L"Last action: IO Error: " + reason);
    const PreviewResult preview = customizer.PreviewLookup(c.text);
    // Unlike blank text, a drive root gives no default icon but a problem: the reason without the
    // status prefix.
    EXPECT_FALSE(preview.defaultIcon);
    EXPECT_EQ(preview.iconFile, L"");
    EXPECT_EQ(preview.problem, reason);
  }
  EXPECT_EQ(platform.log, Log{});
  EXPECT_EQ(platform.reads, 0);
}

// The preview reads a relative icon where Explorer will, in the folder; with
// no folder it names nothing yet.
TEST_F(FolderCustomizerTest, RelativeIconsNeedTheFolder) {
  // An empty lookup leaves no current folder: a relative icon resolves to nothing, while expanded
  // and absolute ones need no folder.
  customizer.PreviewLookup(L"");
  EXPECT_EQ(customizer.ResolveIcon(L"art\\a.ico").file, L"");
  EXPECT_EQ(customizer.ResolveIcon(L"%ICONS%\\b.ico").file, L"D:\\Icons\\b.ico");
  EXPECT_EQ(customizer.ResolveIcon(L"C:\\c.ico").file, L"C:\\c.ico");
}

// By the time the clear step runs the folder has been changed on disk; its
// failure must not report "IO Error".
TEST_F(FolderCustomizerTest, FailingClearStepDoesNotTurnSuccessIntoFailure) {
  // ClearStep throws before ClearPaths runs, yet Apply reports success and the fields end empty,
  // so the exception does not escape and the emptying does not rest on the callback.
  clearStepThrows = true;
  EXPECT_EQ(customizer.Apply(L"C:\\Work", L"C:\\i.ico", L"tip"), kApplied);
  EXPECT_EQ(customizer.FolderPath(), L"");
  EXPECT_EQ(customizer.IconPath(), L"");
  // Remove runs on the file Apply just made and succeeds in spite of the throwing step too.
  EXPECT_EQ(customizer.Remove(L"C:\\Work"), kRemoved);
  EXPECT_EQ(customizer.FolderPath(), L"");
}

// Keys are read in any order and trimmed of blanks and quotes; IconIndex 0 is left off, a non-zero
// one joins IconFile as ",-3", a non-empty IconResource takes precedence, an empty IconFile counts
// as no icon, and UTF-8 behind a byte-order mark is decoded.
TEST_F(FolderCustomizerTest, PreviewLookupReadsTheIconAsTheShellDoes) {
  const struct {
    const char* name;
    std::string ini;  // kDeleted: no desktop.ini
    bool defaultIcon;
    const wchar_t* icon;
    const wchar_t* tip;
  } cases[] = {
      {"no desktop.ini", kDeleted, true, L"", L""},
      {"no icon key", "[.ShellClassInfo]\r\nInfoTip=just a tip\r\nLocalizedResourceName=x\r\n", true, L"", L"just a tip"},
      {"empty IconFile", "[.ShellClassInfo]\r\nIconFile=\r\n", true, L"", L""},
      {"IconFile", "[.ShellClassInfo]\r\nIconFile = \"%SystemRoot%\\x.dll\" \r\n", false, L"%SystemRoot%\\x.dll", L""},
      {"IconFile with IconIndex", "[.ShellClassInfo]\r\nIconIndex=-3\r\nIconFile=lib.dll\r\n", false, L"lib.dll,-3", L""},
      {"IconIndex 0", "[.ShellClassInfo]\r\nIconFile=a.ico\r\nIconIndex=0\r\n", false, L"a.ico", L""},
      {"IconResource wins", "[.ShellClassInfo]\r\nIconFile=a.ico\r\nIconResource=%SystemRoot%\\system32\\imageres.dll,-112\r\n",
       false, L"%SystemRoot%\\system32\\imageres.dll,-112", L""},
      {"empty IconResource falls back", "[.ShellClassInfo]\r\nIconResource=\r\nIconFile=a.ico\r\n", false, L"a.ico", L""},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[.ShellClassInfo]\r\nInfoTip=caf\xC3\xA9\r\nIconFile=b.ico\r\n", false,
       L"b.ico", L"caf\u00E9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform.entries.erase(L"C:\\Work\\desktop.ini");
    if (c.ini != kDeleted) platform.AddFile(L"C:\\Work\\desktop.ini", c.ini);
    const PreviewResult preview = customizer.PreviewLookup(L"C:\\Work");
    EXPECT_EQ(preview.defaultIcon, c.defaultIcon);
    EXPECT_EQ(preview.iconFile, c.icon);
    EXPECT_EQ(preview.tip, c.tip);
    EXPECT_EQ(preview.hasDesktopIni, c.ini != kDeleted);
    EXPECT_EQ(customizer.FolderPath(), L"C:\\Work");
  }
  // The previews only read, so the log stays empty.
  EXPECT_EQ(platform.log, Log{});
}

TEST_F(FolderCustomizerTest, IconsResolveAgainstTheFolder) {
  // Here the trailing backslash is not doubled: art\a.dll resolves to C:\Work\art\a.dll, and the
  // number after the comma becomes the index.
  customizer.PreviewLookup(L"C:\\Work\\");
  const IconLocation relative = customizer.ResolveIcon(L"art\\a.dll,3");
  EXPECT_EQ(relative.file, L"C:\\Work\\art\\a.dll");
  EXPECT_EQ(relative.index, 3);
  EXPECT_EQ(customizer.ResolveIcon(L"%ICONS%\\b.ico").file, L"D:\\Icons\\b.ico");
}

// Apply then Remove over real-world files. Apply keeps what the folder
// shows (as the fields fill from it) or writes a new icon; Remove then gives
// back every byte that is not the program's, and the marks follow the file.
TEST_F(FolderCustomizerTest, ApplyThenRemoveGivesBackWhatWasThere) {
  // Each shape is tried twice, keeping the icon the preview shows and with a new one; folder and
  // file are re-added each round, so one round's changes do not carry into the next.
  for (const DesktopIniShape& shape : test_support::DesktopIniShapes()) {
    for (bool newIcon : {false, true}) {
      SCOPED_TRACE(::testing::Message() << shape.name << (newIcon ? ", new icon" : ", own icon"));
      platform.AddFolder(L"C:\\Shape", shape.folderMarks);
      platform.AddFile(L"C:\\Shape\\desktop.ini", shape.bytes, shape.iniMarks);
      const PreviewResult look = customizer.PreviewLookup(L"C:\\Shape");
      // With its own icon the field holds exactly what the preview read, as it would after filling
      // from it.
      const std::wstring icon = newIcon ? L"C:\\Icons\\work.ico" : look.iconFile;
      ASSERT_EQ(customizer.Apply(L"C:\\Shape", icon, L"Work files"), kApplied);
      // Apply adds system to the folder and hidden to the file on top of what each had.
      EXPECT_EQ(Marks(L"C:\\Shape"), shape.folderMarks | kSystem);
      EXPECT_EQ(Marks(L"C:\\Shape\\desktop.ini"), shape.iniMarks | kHidden);
      const PreviewResult applied = customizer.PreviewLookup(L"C:\\Shape");
      EXPECT_EQ(applied.iconFile, icon);
      EXPECT_EQ(applied.tip, L"Work files");

      ASSERT_EQ(customizer.Remove(L"C:\\Shape"), kRemoved);
      // An empty expected text means Remove must give back the original bytes unchanged.
      const std::string& expected = newIcon ? shape.afterNewIcon : shape.afterOwnIcon;
      EXPECT_EQ(Ini(L"C:\\Shape"), expected.empty() ? shape.bytes : expected);
      // When the file is gone the folder's marks return to what it had; when a file stays, the
      // added marks stay with it.
      if (Ini(L"C:\\Shape") == kDeleted) {
        EXPECT_EQ(Marks(L"C:\\Shape"), shape.folderMarks);
      } else {
        EXPECT_EQ(Marks(L"C:\\Shape"), shape.folderMarks | kSystem);
        EXPECT_EQ(Marks(L"C:\\Shape\\desktop.ini"), shape.iniMarks | kHidden);
      }
    }
  }
}

// A null clear step is accepted; the fields still empty after success.
TEST(FolderCustomizerWithoutClearStep, StillEmptiesThePaths) {
  FakePlatform platform;
  platform.AddFolder(L"C:\\Work");
  FolderCustomizer customizer(platform, nullptr);
  EXPECT_EQ(customizer.Apply(L"C:\\Work", L"C:\\i.ico", L""), kApplied);
  EXPECT_EQ(customizer.FolderPath(), L"");
  EXPECT_EQ(customizer.IconPath(), L"");
}

// Keeps every call in order so a test can compare the whole sequence.
class RecordingNotifier : public ShellNotifier {
 public:
  void FolderChanged(const std::wstring& folder, IniChange ini) noexcept override { calls.push_back({folder, ini}); }
  std::vector<std::pair<std::wstring, IniChange>> calls;
};

using Calls = std::vector<std::pair<std::wstring, IniChange>>;

// The shell hears of a change only when it happened, with what became of
// desktop.ini.
TEST(FolderCustomizerNotifies, EachSuccessfulChangeOnce) {
  FakePlatform platform;
  platform.AddFolder(L"C:\\Work");
  platform.AddFolder(L"C:\\Locked");
  platform.AddFolder(L"C:\\Docs");
  RecordingNotifier notifier;
  FolderCustomizer customizer(platform, nullptr, &notifier);

  // The first Apply creates desktop.ini and the second updates it; the missing folder fails and
  // adds no call.
  EXPECT_EQ(customizer.Apply(L"C:\\Work", L"C:\\i.ico", L""), kApplied);
  EXPECT_EQ(customizer.Apply(L"C:\\Work", L"C:\\j.ico", L""), kApplied);
  EXPECT_NE(customizer.Apply(L"C:\\Denied", L"C:\\i.ico", L""), kApplied);
  EXPECT_EQ(notifier.calls, (Calls{{L"C:\\Work", IniChange::Created}, {L"C:\\Work", IniChange::Updated}}));

  notifier.calls.clear();
  // Locked's file holds only InfoTip, so Remove would delete it; with the delete refused nothing
  // is announced.
  platform.AddFile(L"C:\\Locked\\desktop.ini", "[.ShellClassInfo]\r\nInfoTip=x\r\n");
  platform.deleteFails = true;
  EXPECT_NE(customizer.Remove(L"C:\\Locked"), kRemoved);
  platform.deleteFails = false;
  // Docs keeps IconResource once InfoTip is taken away, so its file is rewritten and announced as
  // Updated.
  platform.AddFile(L"C:\\Docs\\desktop.ini", "[.ShellClassInfo]\r\nInfoTip=x\r\nIconResource=a.dll,1\r\n");
  EXPECT_EQ(customizer.Remove(L"C:\\Docs"), kRemoved);
  // Work's file is deleted, the second Remove finds none and is still announced, as Unchanged, and
  // the blank folder fails before any call.
  EXPECT_EQ(customizer.Remove(L"C:\\Work"), kRemoved);
  EXPECT_EQ(customizer.Remove(L"C:\\Work"), kRemoved);
  EXPECT_NE(customizer.Remove(L""), kRemoved);
  // A deletion that failed is no change to announce.
  EXPECT_EQ(notifier.calls, (Calls{{L"C:\\Docs", IniChange::Updated},
                                   {L"C:\\Work", IniChange::Deleted},
                                   {L"C:\\Work", IniChange::Unchanged}}));
}

}  // namespace
}  // namespace folvane
