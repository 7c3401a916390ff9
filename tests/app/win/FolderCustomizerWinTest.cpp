// The folder operations on real files and attributes in a folder of their own
// under the temp path.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/DesktopIniShapes.h"
#include "app/FolderCustomizer.h"
#include "app/WindowsFolderPlatform.h"
#include "win32/HandleCount.h"

namespace folvane {
namespace {

constexpr DWORD kHidden = FILE_ATTRIBUTE_HIDDEN;
constexpr DWORD kSystem = FILE_ATTRIBUTE_SYSTEM;
constexpr DWORD kReadOnly = FILE_ATTRIBUTE_READONLY;
// The three marks the operations set or clear; Marks masks every attribute read with these.
constexpr DWORD kMarks = kHidden | kSystem | kReadOnly;
// The status texts returned by a successful Apply and a successful Remove.
constexpr wchar_t kApplied[] = L"Last action: folder was changed successfully";
constexpr wchar_t kRemoved[] = L"Last action: remove icon from folder";

// Reinterprets the wide code units as raw bytes. With Windows' two-byte little-endian wchar_t,
// L"A" gives "A\0".
std::string Utf16Le(std::wstring_view text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

// Replaces the whole file (CREATE_ALWAYS) with exactly these bytes, adding no byte-order mark or
// encoding.
void WriteBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  ASSERT_EQ(written, bytes.size());
}

// Reads at most 64 KiB in one call. A file that cannot be opened reads as "<missing>", which the
// round-trip test expects for a deleted desktop.ini.
std::string ReadBytes(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes(1 << 16, '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

// Wine adds ARCHIVE to files and DIRECTORY to folders when reading back:
// compare only the marks the operations set.
DWORD Marks(const std::wstring& path) { return GetFileAttributesW(path.c_str()) & kMarks; }

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Paths of the test folders are ASCII.
std::string Narrow(const std::wstring& text) {
  std::string narrow;
  // Each code unit keeps only its low byte, so L'a' (0x61) gives 'a'.
  for (wchar_t c : text) narrow += static_cast<char>(c);
  return narrow;
}

// Appends the value little-endian in the given number of bytes. For example, Put(out, 0x0116, 2)
// appends 0x16 and then 0x01.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A one-image icon file: 16 x 16, 32 bits, one colour.
std::string TinyIcon() {
  std::string image;
  // BITMAPINFOHEADER fields: size 40, width 16, and height 32, because an icon image's height
  // counts the colour rows and the mask rows together. Then one plane and 32 bits per pixel.
  Put(image, 40, 4), Put(image, 16, 4), Put(image, 32, 4), Put(image, 1, 2), Put(image, 32, 2);
  // No compression, an image size of 1024 colour bytes plus 64 mask bytes (1088), then four zero
  // fields.
  Put(image, 0, 4), Put(image, 16 * 16 * 4 + 16 * 4, 4), Put(image, 0, 16);
  for (int i = 0; i < 16 * 16; ++i) image += std::string("\x20\x80\xE0\xFF", 4);
  // The AND mask has 16 rows of 16 bits, each row padded to 4 bytes. It is all zero, so every
  // pixel shows.
  image += std::string(16 * 4, '\0');
  std::string file;
  // ICONDIR header: reserved 0, type 1 for an icon, and a count of one image.
  Put(file, 0, 2), Put(file, 1, 2), Put(file, 1, 2);
  // ICONDIRENTRY: 16 by 16, the palette count and reserved byte together as one zero word, one
  // plane and 32 bits.
  Put(file, 16, 1), Put(file, 16, 1), Put(file, 0, 2), Put(file, 1, 2), Put(file, 32, 2);
  // The image starts right after the 6-byte header and the 16-byte entry, at offset 22.
  Put(file, static_cast<std::uint32_t>(image.size()), 4), Put(file, 22, 4);
  return file + image;
}

// The icon library built beside the test programs.
std::wstring TestIconLibrary() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path = self;
  // The cut keeps the trailing backslash, so the library name is appended directly.
  return path.substr(0, path.find_last_of(L'\\') + 1) + L"TestIcons.dll";
}

class FolderCustomizerWin : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps parallel runs apart, and the counter gives each test in one run a new
    // folder, for example folvane-folder-4120-3 for the third test.
    static int counter = 0;
    folder = std::wstring(temp) + L"folvane-folder-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
             std::to_wstring(++counter);
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ini = folder + L"\\desktop.ini";
    // Counts live file handles before the test. TearDown expects the same count, so any handle an
    // operation leaves open fails the test.
    liveFiles = HandleCount::Live(HandleKind::File);
  }

  // An icon file in the test folder; its full path.
  std::wstring Icon(const std::wstring& name) {
    const std::wstring path = folder + L"\\" + name;
    WriteBytes(path, TinyIcon());
    return path;
  }

  void TearDown() override {
    EXPECT_EQ(HandleCount::Live(HandleKind::File), liveFiles);
    // Marks are cleared before deleting because a read-only file cannot be deleted. Only files are
    // removed, so a test that creates a subfolder removes it itself.
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    for (const std::wstring& name : FolderContents()) {
      const std::wstring path = folder + L"\\" + name;
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(path.c_str());
    }
    RemoveDirectoryW(folder.c_str());
  }

  // Lists the names directly inside the test folder, leaving out "." and "..". The tests use it to
  // show that no temporary or extra file is left behind.
  std::set<std::wstring> FolderContents() const {
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.insert(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

  std::wstring folder;
  std::wstring ini;
  long liveFiles = 0;
  // Declared before customizer, which is built from *platform, so the platform exists first.
  std::unique_ptr<FolderPlatform> platform = MakeWindowsFolderPlatform();
  int clearSteps = 0;
  // The clear step counts its runs and then clears the customizer's paths, so clearSteps tells how
  // many operations ran it.
  FolderCustomizer customizer{*platform, [this] {
                                ++clearSteps;
                                customizer.ClearPaths();
                              }};
};

TEST_F(FolderCustomizerWin, ApplyCreatesDesktopIniAndMarksFileAndFolder) {
  const std::wstring icon = Icon(L"work.ico");
  EXPECT_EQ(customizer.Apply(folder, icon, L"Work files"), kApplied);
  EXPECT_EQ(ReadBytes(ini), "[.ShellClassInfo]\r\nIconFile=" + Narrow(icon) +
                                "\r\nIconIndex=0\r\nInfoTip=Work files\r\n");
  EXPECT_EQ(Marks(ini), kHidden);
  EXPECT_EQ(Marks(folder), kSystem);
  // No temporary file left behind.
  EXPECT_EQ(FolderContents(), (std::set<std::wstring>{L"desktop.ini", L"work.ico"}));
  // One successful Apply runs the clear step once.
  EXPECT_EQ(clearSteps, 1);
}

// The second Apply writes to the hidden file of the first; other sections,
// blank lines and blanks around "=" survive both, and so do the file's and
// the folder's other marks.
TEST_F(FolderCustomizerWin, ApplyTwiceUpdatesTheHiddenFileInPlace) {
  Icon(L"a.ico");
  Icon(L"b.ico");
  WriteBytes(ini, "\r\n[.ShellClassInfo]\r\nConfirmFileOp = 0\r\nInfoTip = old tip\r\n\r\n[ViewState]\r\nMode=\r\n");
  SetFileAttributesW(ini.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_HIDDEN);
  // "a.ico" is relative and resolves against the folder. The second call's trailing backslash
  // names the same folder, and its empty tip blanks InfoTip's value while keeping the line's "= "
  // spacing.
  EXPECT_EQ(customizer.Apply(folder, L"a.ico", L"first"), kApplied);
  EXPECT_EQ(customizer.Apply(folder + L"\\", L"b.ico", L""), kApplied);
  EXPECT_EQ(ReadBytes(ini),
            "\r\n[.ShellClassInfo]\r\nConfirmFileOp = 0\r\nInfoTip = \r\nIconFile=b.ico\r\nIconIndex=0\r\n\r\n"
            "[ViewState]\r\nMode=\r\n");
  // The SYSTEM mark on the file and the HIDDEN mark on the folder were there before and are kept,
  // because Apply only adds marks.
  EXPECT_EQ(Marks(ini), kHidden | kSystem);
  EXPECT_EQ(Marks(folder), kHidden | kSystem);
  EXPECT_EQ(FolderContents(), (std::set<std::wstring>{L"desktop.ini", L"a.ico", L"b.ico"}));
}

TEST_F(FolderCustomizerWin, MissingFolderIsNamedAndNothingCreated) {
  const std::wstring missing = folder + L"\\missing";
  EXPECT_EQ(customizer.Apply(missing, Icon(L"a.ico"), L"tip"), L"IO Error: " + missing + L" does not exist");
  // Remove reports the same error, with the "Last action: " prefix.
  EXPECT_EQ(customizer.Remove(missing), L"Last action: IO Error: " + missing + L" does not exist");
  EXPECT_FALSE(Exists(missing));
  EXPECT_EQ(FolderContents(), std::set<std::wstring>{L"a.ico"});
  EXPECT_EQ(customizer.FolderPath(), missing);
  // Neither failed operation runs the clear step.
  EXPECT_EQ(clearSteps, 0);
}

// Wine run as root would write a read-only file: the program refuses it
// itself, and says so.
TEST_F(FolderCustomizerWin, ReadOnlyDesktopIniIsRefusedAndStaysUnchanged) {
  const std::string before = "[.ShellClassInfo]\r\nIconFile=old.ico\r\n";
  WriteBytes(ini, before);
  SetFileAttributesW(ini.c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(customizer.Apply(folder, Icon(L"new.ico"), L"tip"), L"IO Error: " + ini + L" is read-only");
  EXPECT_EQ(customizer.Remove(folder), L"Last action: IO Error: " + ini + L" is read-only");
  EXPECT_EQ(ReadBytes(ini), before);
  EXPECT_EQ(Marks(ini), kReadOnly);
  EXPECT_EQ(FolderContents(), (std::set<std::wstring>{L"desktop.ini", L"new.ico"}));
  // The platform's own write also refuses the read-only file and leaves its bytes as they were.
  EXPECT_FALSE(platform->WriteBytes(ini, "x"));
  EXPECT_EQ(ReadBytes(ini), before);
}

TEST_F(FolderCustomizerWin, IconThatIsNoIconIsRefusedBeforeAnythingIsWritten) {
  WriteBytes(folder + L"\\notes.txt", "just text");
  const struct {
    std::wstring icon;
    std::wstring status;
  } cases[] = {
      {L"typo.ico", L"IO Error: " + folder + L"\\typo.ico does not exist"},
      {L"notes.txt", L"IO Error: " + folder + L"\\notes.txt is not an icon file"},
      {TestIconLibrary() + L",7", L"IO Error: " + TestIconLibrary() + L" holds no icon number 7"},
      {TestIconLibrary() + L",-3", L"IO Error: " + TestIconLibrary() + L" holds no icon with the id 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icon);
    EXPECT_EQ(customizer.Apply(folder, c.icon, L"tip"), c.status);
    // Each refusal happens before desktop.ini is created or the folder is marked.
    EXPECT_FALSE(Exists(ini));
    EXPECT_EQ(Marks(folder), 0u);
  }
}

// An icon of a library is written as it was given, "path,index".
TEST_F(FolderCustomizerWin, LibraryIconIsWrittenAsPathAndIndex) {
  const std::wstring library = TestIconLibrary();
  const std::wstring icon = library + L",-205";
  EXPECT_EQ(customizer.Apply(folder, icon, L""), kApplied);
  const std::string file = Narrow(library);
  EXPECT_EQ(ReadBytes(ini), "[.ShellClassInfo]\r\nIconFile=" + file + "\r\nIconIndex=-205\r\nIconResource=" + file +
                                ",-205\r\nInfoTip=\r\n");
  // The preview returns the same "path,index" text that was applied.
  EXPECT_EQ(customizer.PreviewLookup(folder).iconFile, icon);
  // The library holds at least two icons in order, plus icons with the ids 101 and 205.
  for (int index : {0, 1, -101, -205}) EXPECT_EQ(platform->CheckIcon(TestIconLibrary(), index), IconFault::None);
}

TEST_F(FolderCustomizerWin, RemoveDeletesTheFileAndUnmarksTheFolder) {
  EXPECT_EQ(customizer.Apply(folder, Icon(L"a.ico"), L"tip"), kApplied);
  EXPECT_EQ(customizer.Remove(folder), kRemoved);
  EXPECT_FALSE(Exists(ini));
  EXPECT_EQ(Marks(folder), 0u);

  // Nothing to delete: the system and read-only marks still go, hidden stays.
  SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  // The trailing backslash names the same folder.
  EXPECT_EQ(customizer.Remove(folder + L"\\"), kRemoved);
  EXPECT_EQ(Marks(folder), kHidden);
  // One Apply and two Removes each run the clear step, including the Remove that had no file to
  // delete.
  EXPECT_EQ(clearSteps, 3);
}

// A desktop.ini that Explorer wrote in UTF-16LE stays UTF-16LE; the new icon
// takes IconResource's place too, so the shell shows it.
TEST_F(FolderCustomizerWin, Utf16DesktopIniStaysUtf16) {
  const std::wstring icon = Icon(L"Ic\u00F4ne \u6587.ico");
  WriteBytes(ini, Utf16Le(L"\uFEFF\r\n[.ShellClassInfo]\r\nIconResource=C:\\Windows\\system32\\imageres.dll,-3\r\n"
                          L"[ViewState]\r\nMode=\r\nFolderType=Pictures\r\n"));
  EXPECT_EQ(customizer.Apply(folder, icon, L"tip"), kApplied);
  // The byte-order mark and the leading blank line stay. IconResource's value is replaced where it
  // stood, and the new keys go at the end of the section, before [ViewState].
  EXPECT_EQ(ReadBytes(ini), Utf16Le(L"\uFEFF\r\n[.ShellClassInfo]\r\nIconResource=" + icon + L"\r\nIconFile=" + icon +
                                    L"\r\nIconIndex=0\r\nInfoTip=tip\r\n[ViewState]\r\nMode=\r\nFolderType=Pictures\r\n"));
}

// A text the system code page cannot hold makes the new file UTF-16LE, and
// the preview reads it back unchanged.
TEST_F(FolderCustomizerWin, TextOutsideTheCodePageIsKeptAsUtf16) {
  const std::wstring icon = Icon(L"\u6587\u5B57.ico");
  // The tip holds a surrogate pair, which has no byte form in the system code page.
  const std::wstring tip = L"smile \xD83D\xDE00";
  EXPECT_EQ(customizer.Apply(folder, icon, tip), kApplied);
  EXPECT_EQ(ReadBytes(ini),
            Utf16Le(L"\uFEFF[.ShellClassInfo]\r\nIconFile=" + icon + L"\r\nIconIndex=0\r\nInfoTip=" + tip + L"\r\n"));
  const PreviewResult preview = customizer.PreviewLookup(folder);
  EXPECT_FALSE(preview.defaultIcon);
  EXPECT_EQ(preview.iconFile, icon);
  EXPECT_EQ(preview.tip, tip);
}

TEST_F(FolderCustomizerWin, LineBreakInTheTipDoesNotAddLines) {
  Icon(L"a.ico");
  EXPECT_EQ(customizer.Apply(folder, L"a.ico", L"one\r\n[Evil]\r\nIconFile=x"), kApplied);
  // Each CR LF pair becomes one space, so the tip stays on a single InfoTip line. No [Evil]
  // section or second IconFile appears.
  EXPECT_EQ(ReadBytes(ini), "[.ShellClassInfo]\r\nIconFile=a.ico\r\nIconIndex=0\r\nInfoTip=one [Evil] IconFile=x\r\n");
}

TEST_F(FolderCustomizerWin, PreviewLookupFollowsDesktopIni) {
  // A folder with no desktop.ini previews with the default icon.
  EXPECT_TRUE(customizer.PreviewLookup(folder).defaultIcon);

  WriteBytes(ini, "[.ShellClassInfo]\r\nInfoTip=no icon\r\n");
  PreviewResult preview = customizer.PreviewLookup(folder + L"\\");
  EXPECT_TRUE(preview.defaultIcon);
  EXPECT_EQ(preview.iconFile, L"");
  EXPECT_EQ(preview.tip, L"no icon");

  WriteBytes(ini, "[.ShellClassInfo]\r\nIconFile = \"%SystemRoot%\\x.dll\" \r\nIconIndex=2\r\n");
  preview = customizer.PreviewLookup(folder);
  // Blanks and quotes around the value are dropped, the environment variable stays unexpanded, and
  // IconIndex is joined after a comma.
  EXPECT_EQ(preview.iconFile, L"%SystemRoot%\\x.dll,2");

  // A folder named desktop.ini is no desktop.ini.
  const std::wstring sub = folder + L"\\sub";
  CreateDirectoryW(sub.c_str(), nullptr);
  CreateDirectoryW((sub + L"\\desktop.ini").c_str(), nullptr);
  EXPECT_TRUE(customizer.PreviewLookup(sub).defaultIcon);
  RemoveDirectoryW((sub + L"\\desktop.ini").c_str());
  RemoveDirectoryW(sub.c_str());
}

// "\desktop.ini" is the root of the current drive (the host's "/" under Wine).
TEST_F(FolderCustomizerWin, EmptyFolderFieldNeverTouchesTheDriveRoot) {
  // Existence is compared before and after, rather than required to be absent, because the drive
  // root may already hold a desktop.ini of its own.
  const bool existedBefore = Exists(L"\\desktop.ini");
  EXPECT_EQ(customizer.Apply(L"", L"a.ico", L"tip"), L"IO Error: no folder is named");
  EXPECT_EQ(customizer.Remove(L""), L"Last action: IO Error: no folder is named");
  EXPECT_TRUE(customizer.PreviewLookup(L"").defaultIcon);
  EXPECT_EQ(Exists(L"\\desktop.ini"), existedBefore);
}

// The round trip of the native test on real files, attributes and encodings:
// Apply then Remove gives back every byte that is not the program's, and the
// marks follow the file.
TEST_F(FolderCustomizerWin, ApplyThenRemoveGivesBackWhatWasThere) {
  const std::wstring newIcon = Icon(L"work.ico");
  for (const test_support::DesktopIniShape& shape : test_support::DesktopIniShapes()) {
    for (bool useNewIcon : {false, true}) {
      SCOPED_TRACE(::testing::Message() << shape.name << (useNewIcon ? ", new icon" : ", own icon"));
      WriteBytes(ini, shape.bytes);
      // A shape without marks is reset to NORMAL so that the previous round's marks do not carry
      // over.
      SetFileAttributesW(ini.c_str(), shape.iniMarks ? shape.iniMarks : FILE_ATTRIBUTE_NORMAL);
      SetFileAttributesW(folder.c_str(), shape.folderMarks ? shape.folderMarks : FILE_ATTRIBUTE_NORMAL);
      // Wine keeps no read-only mark on a folder: compare with what it kept.
      const DWORD folderMarks = Marks(folder), iniMarks = Marks(ini);
      // Without the new icon, the icon the shape already names is applied again, as the preview
      // reads it.
      const std::wstring icon = useNewIcon ? newIcon : customizer.PreviewLookup(folder).iconFile;
      ASSERT_EQ(customizer.Apply(folder, icon, L"Work files"), kApplied);
      EXPECT_EQ(Marks(folder), folderMarks | kSystem);
      EXPECT_EQ(Marks(ini), iniMarks | kHidden);

      ASSERT_EQ(customizer.Remove(folder), kRemoved);
      const std::string& expected = useNewIcon ? shape.afterNewIcon : shape.afterOwnIcon;
      // An empty expected text means the bytes come back unchanged. kDeleted means Remove deletes
      // the file, which ReadBytes reports as "<missing>".
      EXPECT_EQ(ReadBytes(ini), expected.empty() ? shape.bytes : expected == test_support::kDeleted ? "<missing>" : expected);
      if (Exists(ini)) {
        EXPECT_EQ(Marks(folder), folderMarks | kSystem);
        EXPECT_EQ(Marks(ini), iniMarks | kHidden);
        // The file is deleted here so that the next shape starts from a folder holding only
        // work.ico.
        SetFileAttributesW(ini.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(ini.c_str());
      } else {
        // With the file gone, the folder is back to exactly the marks it had before Apply.
        EXPECT_EQ(Marks(folder), folderMarks);
      }
      EXPECT_EQ(FolderContents(), (std::set<std::wstring>{L"work.ico"}));
    }
  }
}

}  // namespace
}  // namespace folvane
