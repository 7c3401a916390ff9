// Starting with a folder: in this process through the start step, and the
// program itself started with real command lines.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/win/About.h"
#include "app/win/FrmMain.h"
#include "app/win/StartFolder.h"
#include "support/GuiTest.h"

using namespace folvane;
using namespace folvane::testing;

namespace {

// Each case opens one argument in a fresh form and checks the folder field, the status text, the
// preview and the customizer's folder path; no modal box may appear, and an empty status means the
// folder was taken.
TEST(StartFolder, OpensAFolderAsTypedOrSaysWhyNot) {
  TempFolder dir;
  // The name holds "&" and "%", which command lines and format strings treat specially, so the
  // argument must reach the form exactly as typed.
  const std::wstring spaced = dir.File(L"Work & Play 100%");
  CreateDirectoryW(spaced.c_str(), nullptr);
  // An icon written under a .txt name exists but is a file, so it is refused as "Not a folder".
  WriteIcoFile(dir.File(L"a.txt"), RGB(1, 2, 3));
  const struct {
    std::wstring argument;
    std::wstring field;
    std::wstring status;
  } cases[] = {
      {dir.Path(), dir.Path(), L""},
      {spaced, spaced, L""},
      // What the shell's "%V" gives for a drive: taken, and refused.
      {L"C:\\", L"C:\\", L"C:\\ is a drive: a drive's icon is not set through desktop.ini"},
      {dir.File(L"a.txt"), L"", L"Not a folder: " + dir.File(L"a.txt")},
      {dir.File(L"gone"), L"", L"Folder not found: " + dir.File(L"gone")},
      // Relative to the folder the program starts in.
      {L"Work & Play 100%", spaced, L""},
      {L"gone", L"", L"Folder not found: " + dir.File(L"gone")},
  };
  wchar_t started[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, started);
  // Relative arguments resolve against the current folder, so "gone" is reported as dir\gone. The
  // folder the test started in is restored at the end so that later tests see it again.
  SetCurrentDirectoryW(dir.Path().c_str());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    auto* form = new TForm1(Application);
    form->Show();
    // Records any modal window opened while the argument is handled. Seen() must stay empty, so
    // every error goes to the status bar only.
    ModalWatcher watcher;
    OpenStartFolder(*form, c.argument);
    Pump();
    EXPECT_TRUE(watcher.Seen().empty());
    EXPECT_EQ(form->DirEdt->Text(), c.field);
    EXPECT_EQ(form->sStatusBar1->SimpleText(), c.status);
    // A folder shows its preview at once (the default folder picture here).
    EXPECT_EQ(form->Image1->HasPicture(), c.status.empty());
    EXPECT_EQ(form->Customizer().FolderPath(), c.field);
    // Deleting the form and then pumping lets its window messages finish before the next case
    // builds a new form.
    delete form;
    Pump();
  }
  SetCurrentDirectoryW(started);
}

// Goes two folders up from the test program's own folder. For example, X\out\tests\T.exe gives
// X\out\tests\..\..\Folvane.exe.
std::wstring ProgramPath() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path = self;
  path.resize(path.find_last_of(L'\\'));
  return path + L"\\..\\..\\Folvane.exe";
}

struct WindowSearch {
  DWORD pid;
  const wchar_t* className;
  HWND found;
};

// Stops the enumeration by returning FALSE at the first visible window of the given process and
// class. A class name longer than 63 characters is cut short and never matches.
BOOL CALLBACK FindProcessWindow(HWND wnd, LPARAM lp) {
  auto* s = reinterpret_cast<WindowSearch*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  wchar_t name[64] = L"";
  GetClassNameW(wnd, name, 64);
  if (pid == s->pid && IsWindowVisible(wnd) && lstrcmpW(name, s->className) == 0) {
    s->found = wnd;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK AddChildText(HWND child, LPARAM lp) {
  wchar_t text[512] = L"";
  // WM_GETTEXT is sent because the controls belong to another process. The abort-if-hung flag and
  // two-second timeout keep a stuck program from stalling the test on each control.
  SendMessageTimeoutW(child, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, nullptr);
  reinterpret_cast<std::vector<std::wstring>*>(lp)->push_back(text);
  return TRUE;
}

// Starts the program with the given arguments. When it goes out of scope, it ends the program with
// code 99 if it is still running and closes both handles.
struct Started {
  PROCESS_INFORMATION info{};
  explicit Started(const std::wstring& arguments) {
    // The program path is quoted so that spaces in it stay one argument; the arguments follow
    // unchanged.
    std::wstring commandLine = L"\"" + ProgramPath() + L"\" " + arguments;
    STARTUPINFOW startup{sizeof(startup)};
    // CreateProcessW may write into its command line, so it gets the string's writable buffer from
    // data().
    CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info);
  }
  ~Started() {
    if (!info.hProcess) return;
    if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info.hProcess, 99);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
  }
  // The process's visible top-level window of this class, waited for.
  HWND Window(const wchar_t* className) const {
    // Polls 300 times at 50 ms, about 15 seconds in all, for the window to appear.
    for (int i = 0; i < 300; ++i) {
      WindowSearch search{info.dwProcessId, className, nullptr};
      EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
      if (search.found) return search.found;
      Sleep(50);
    }
    return nullptr;
  }
  DWORD ExitCode() const {
    // Returns 0xDEAD when the program has not ended within 20 seconds, a value neither test
    // expects.
    if (WaitForSingleObject(info.hProcess, 20000) != WAIT_OBJECT_0) return 0xDEAD;
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    return code;
  }
};

std::vector<std::wstring> ChildTexts(HWND wnd) {
  std::vector<std::wstring> texts;
  EnumChildWindows(wnd, AddChildText, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

bool Contains(const std::vector<std::wstring>& texts, const std::wstring& text) {
  for (const auto& t : texts) {
    if (t == text) return true;
  }
  return false;
}

TEST(StartFolder, ProgramStartsWithTheFolderOfItsCommandLine) {
  TempFolder dir;
  const std::wstring spaced = dir.File(L"Work & Play");
  CreateDirectoryW(spaced.c_str(), nullptr);
  for (const std::wstring& folder : {spaced, std::wstring(L"C:\\")}) {
    SCOPED_TRACE(folder);
    Started program(L"\"" + folder + L"\"");
    ASSERT_TRUE(program.info.hProcess);
    HWND main = program.Window(L"TForm1");
    ASSERT_TRUE(main);
    // Gives the form a moment to fill its fields after its window first shows.
    Sleep(200);
    EXPECT_TRUE(Contains(ChildTexts(main), folder));
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.ExitCode(), 0u);
  }
}

TEST(StartFolder, ProgramShowsUsageAndExitsWithTwo) {
  // Three command lines: two folders, a help switch, and a folder followed by an extra switch.
  // Each one gets the usage box (dialog class #32770), and pressing OK ends the program with code
  // 2.
  for (const wchar_t* arguments : {L"C:\\a C:\\b", L"/?", L"\"C:\\\" -x"}) {
    SCOPED_TRACE(arguments);
    Started program(arguments);
    ASSERT_TRUE(program.info.hProcess);
    HWND box = program.Window(L"#32770");
    ASSERT_TRUE(box);
    wchar_t caption[64] = L"";
    GetWindowTextW(box, caption, 64);
    EXPECT_STREQ(caption, L"Folvane 1.0");
    EXPECT_TRUE(Contains(ChildTexts(box), L"Usage: Folvane.exe [folder]"));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(program.ExitCode(), 2u);
  }
}

}  // namespace
