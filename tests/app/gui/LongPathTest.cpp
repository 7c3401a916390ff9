// Paths longer than the old 260-character limit through Apply, Remove and
// the preview. Wine does not enforce the limit, so these show that nothing
// in the program does: no buffer, field or check of its own cuts a path.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/FolderCustomizer.h"
#include "app/WindowsFolderPlatform.h"
#include "app/win/FrmMain.h"
#include "app/win/PreviewIcon.h"
#include "support/GuiTest.h"

using namespace folvane;
using namespace folvane::testing;

namespace {

constexpr std::size_t kLongPath = 300;

// Folders nested under `base` until the path is at least `length` long.
std::wstring MakeDeepFolder(const std::wstring& base, std::size_t length) {
  std::wstring path = base;
  for (int level = 0; path.size() < length; ++level) {
    path += L"\\level " + std::to_wstring(level) + L" " + std::wstring(40, L'a' + level % 26);
    if (!CreateDirectoryW(path.c_str(), nullptr)) return {};
  }
  return path;
}

DWORD Attributes(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }

class LongPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = MakeDeepFolder(dir.Path(), kLongPath);
    ASSERT_GE(folder.size(), kLongPath);
    icon = folder + L"\\blue.ico";
    WriteIcoFile(icon, RGB(0, 0, 255));
    ASSERT_NE(Attributes(icon), INVALID_FILE_ATTRIBUTES);
    ini = folder + L"\\desktop.ini";
  }

  TempFolder dir;
  std::wstring folder, icon, ini;
  std::unique_ptr<FolderPlatform> platform = MakeWindowsFolderPlatform();
  FolderCustomizer customizer{*platform, [this] { customizer.ClearPaths(); }};
};

TEST_F(LongPaths, ApplyWritesTheWholePathAndRemoveTakesItBack) {
  EXPECT_EQ(customizer.Apply(folder, icon, L"deep"), L"Last action: folder was changed successfully");
  EXPECT_TRUE(Attributes(ini) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(Attributes(folder) & FILE_ATTRIBUTE_SYSTEM);
  EXPECT_EQ(customizer.PreviewLookup(folder).iconFile, icon);

  const PreviewResult preview = customizer.PreviewLookup(folder);
  EXPECT_FALSE(preview.defaultIcon);
  EXPECT_EQ(preview.iconFile, icon);
  EXPECT_TRUE(LoadPreviewIcon(customizer.ResolveIcon(preview.iconFile).file));

  EXPECT_EQ(customizer.Remove(folder), L"Last action: remove icon from folder");
  EXPECT_EQ(Attributes(ini), INVALID_FILE_ATTRIBUTES);
  EXPECT_FALSE(Attributes(folder) & FILE_ATTRIBUTE_SYSTEM);
}

// A relative icon in a deep folder is read where the shell reads it.
TEST_F(LongPaths, RelativeIconIsPreviewedInsideTheDeepFolder) {
  customizer.PreviewLookup(folder);
  EXPECT_EQ(customizer.ResolveIcon(L"blue.ico").file, icon);
  EXPECT_TRUE(LoadPreviewIcon(customizer.ResolveIcon(L"blue.ico").file));
}

TEST_F(LongPaths, TheWindowsFieldsHoldTheWholePath) {
  auto* form = new TForm1(Application);
  form->Show();
  Pump(50);
  form->DirEdt->SetFocus();
  TypeText(form->DirEdt->Handle(), folder);
  form->IconEdt->SetFocus();
  TypeText(form->IconEdt->Handle(), icon);
  EXPECT_EQ(form->DirEdt->Text(), folder);
  EXPECT_EQ(form->IconEdt->Text(), icon);
  EXPECT_TRUE(form->Image1->HasPicture());
  SendMessageW(form->sBitBtn1->Handle(), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(form->sStatusBar1->SimpleText(), L"Last action: folder was changed successfully");
  EXPECT_EQ(customizer.PreviewLookup(folder).iconFile, icon);
  delete form;
  Pump();
}

}  // namespace
