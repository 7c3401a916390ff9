// The main window's path fields as users fill them: pasted with the quotes
// of "Copy as path", an icon relative to the folder, a drive root.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/win/FrmMain.h"
#include "support/GuiTest.h"

using namespace folvane;
using namespace folvane::testing;

namespace {

constexpr wchar_t kApplied[] = L"Last action: folder was changed successfully";

std::wstring IniValue(const std::wstring& ini, const wchar_t* key) {
  wchar_t value[1024] = {};
  GetPrivateProfileStringW(L".ShellClassInfo", key, L"-", value, 1024, ini.c_str());
  return value;
}

// The blue of the preview's icon at its centre, or -1 without a picture.
int PreviewBlue(TForm1& form) {
  if (!form.Image1->HasPicture()) return -1;
  ICONINFO info{};
  if (!GetIconInfo(form.Image1->Icon(), &info)) return -1;
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 32, -32, 1, 32, BI_RGB};
  std::uint32_t pixels[32 * 32] = {};
  HDC dc = GetDC(nullptr);
  GetDIBits(dc, info.hbmColor, 0, 32, pixels, &bi, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return static_cast<int>(pixels[16 * 32 + 16] & 0xFF);
}

class PathFields : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm1(Application);
    form->Show();
    Pump(50);
    folder = dir.File(L"My Work");
    CreateDirectoryW(folder.c_str(), nullptr);
    CreateDirectoryW((folder + L"\\icons").c_str(), nullptr);
    WriteIcoFile(folder + L"\\icons\\blue.ico", RGB(0, 0, 255));
  }
  void TearDown() override {
    delete form;
    Pump();
  }
  void Type(TEdit* edit, const std::wstring& text) {
    edit->SetText(L"");
    edit->SetFocus();
    TypeText(edit->Handle(), text);
  }
  void Click(TWinControl* button) {
    SendMessageW(button->Handle(), BM_CLICK, 0, 0);
    Pump();
  }
  std::wstring Status() const { return form->sStatusBar1->SimpleText(); }

  TempFolder dir;
  std::wstring folder;
  TForm1* form = nullptr;
};

TEST_F(PathFields, QuotedPathsArePreviewedAndAppliedWithoutTheirQuotes) {
  const std::wstring icon = folder + L"\\icons\\blue.ico";
  Type(form->DirEdt, L"\"" + folder + L"\"");
  Type(form->IconEdt, L"\"" + icon + L"\"");
  EXPECT_EQ(PreviewBlue(*form), 255);
  Click(form->sBitBtn1);
  EXPECT_EQ(Status(), kApplied);
  EXPECT_EQ(IniValue(folder + L"\\desktop.ini", L"IconFile"), icon);
}

// Previewed where the shell will read it, written as typed.
TEST_F(PathFields, RelativeIconIsPreviewedInTheFolderAndWrittenAsTyped) {
  Type(form->DirEdt, folder);
  Type(form->IconEdt, L"icons\\blue.ico");
  EXPECT_EQ(PreviewBlue(*form), 255);
  Click(form->sBitBtn1);
  EXPECT_EQ(Status(), kApplied);
  EXPECT_EQ(IniValue(folder + L"\\desktop.ini", L"IconFile"), L"icons\\blue.ico");

  // Without a folder a relative icon names nothing yet, not even a file in
  // the program's current folder.
  form->ClearFields();
  wchar_t started[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, started);
  SetCurrentDirectoryW(folder.c_str());
  Type(form->IconEdt, L"icons\\blue.ico");
  EXPECT_NE(PreviewBlue(*form), 255);
  EXPECT_EQ(Status(), L"Icon cannot be shown: icons\\blue.ico is relative, and no folder is chosen");
  SetCurrentDirectoryW(started);
}

TEST_F(PathFields, DriveRootIsRefusedAndSaysWhy) {
  const std::wstring reason = L"C:\\ is a drive: a drive's icon is not set through desktop.ini";
  const DWORD before = GetFileAttributesW(L"C:\\");
  Type(form->DirEdt, L"\"C:\\\"");
  EXPECT_EQ(Status(), reason);
  EXPECT_FALSE(form->Image1->HasPicture());
  Click(form->sBitBtn1);
  EXPECT_EQ(Status(), L"IO Error: " + reason);
  Click(form->sBitBtn2);
  EXPECT_EQ(Status(), L"Last action: IO Error: " + reason);
  EXPECT_EQ(GetFileAttributesW(L"C:\\desktop.ini"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesW(L"C:\\"), before);

  // Typing on into a folder takes the note away.
  form->DirEdt->SetText(L"C:\\");
  EXPECT_EQ(Status(), reason);
  TypeText(form->DirEdt->Handle(), L"windows");
  EXPECT_EQ(Status(), L"");
  EXPECT_TRUE(form->Image1->HasPicture());
}

}  // namespace
