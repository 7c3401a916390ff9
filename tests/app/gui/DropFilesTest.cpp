// Folders and icons dropped from the shell onto the main window and its
// fields, as WM_DROPFILES with a drop block built the way the shell builds it.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/win/About.h"
#include "app/win/FrmMain.h"
#include "win32/HandleCount.h"
#include "support/GuiTest.h"

using namespace folvane;
using namespace folvane::testing;

namespace {

// A DROPFILES block in movable global memory: the header, then the names,
// each ending with a zero, and one more zero after the last. The receiver
// frees it (DragFinish).
HDROP MakeDrop(const std::vector<std::wstring>& names) {
  std::size_t chars = 1;
  for (const std::wstring& name : names) chars += name.size() + 1;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + chars * sizeof(wchar_t));
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  auto* text = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(header) + sizeof(DROPFILES));
  for (const std::wstring& name : names) {
    std::memcpy(text, name.c_str(), name.size() * sizeof(wchar_t));
    text += name.size() + 1;
  }
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

class DropFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm1(Application);
    form->Show();
    Pump(50);
    icon = dir.File(L"green.ico");
    WriteIcoFile(icon, RGB(0, 160, 0));
    library = dir.File(L"shapes.dll");
    WriteIcoFile(library, RGB(0, 0, 255));  // only its name matters to the field
    folder = dir.File(L"drop target");
    CreateDirectoryW(folder.c_str(), nullptr);
  }
  void TearDown() override {
    delete form;
    Pump();
  }
  void Drop(HWND target, const std::vector<std::wstring>& names) {
    const long drops = HandleCount::Live(HandleKind::Drop);
    SendMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(names)), 0);
    Pump();
    EXPECT_EQ(HandleCount::Live(HandleKind::Drop), drops) << "the drop was not given back";
  }

  TempFolder dir;
  std::wstring icon, library, folder;
  TForm1* form = nullptr;
};

TEST_F(DropFiles, FolderOnTheWindowOrTheFolderFieldFillsTheFolderField) {
  for (HWND target : {form->Handle(), form->DirEdt->Handle()}) {
    form->ClearFields();
    Drop(target, {folder});
    EXPECT_EQ(form->DirEdt->Text(), folder);
    EXPECT_TRUE(form->Image1->HasPicture());  // the folder's preview followed
    EXPECT_EQ(form->IconEdt->Text(), L"");
  }
}

TEST_F(DropFiles, IconOnTheIconFieldFillsItAndShowsThePreview) {
  Drop(form->IconEdt->Handle(), {icon});
  EXPECT_EQ(form->IconEdt->Text(), icon);
  EXPECT_TRUE(form->Image1->HasPicture());
  EXPECT_EQ(form->DirEdt->Text(), L"");

  Drop(form->IconEdt->Handle(), {library});
  EXPECT_EQ(form->IconEdt->Text(), library + L",0");
}

TEST_F(DropFiles, WhatAFieldDoesNotTakeLeavesItAsItWas) {
  form->DirEdt->SetText(folder);
  Drop(form->DirEdt->Handle(), {icon});
  EXPECT_EQ(form->DirEdt->Text(), folder);
  EXPECT_EQ(form->IconEdt->Text(), L"");

  Drop(form->IconEdt->Handle(), {dir.Path(), dir.File(L"notes.txt")});
  EXPECT_EQ(form->IconEdt->Text(), L"");
  EXPECT_EQ(form->DirEdt->Text(), folder);
}

TEST_F(DropFiles, AFolderAndAnIconDroppedTogetherOnTheWindowFillBothFields) {
  Drop(form->Handle(), {icon, folder});
  EXPECT_EQ(form->DirEdt->Text(), folder);
  EXPECT_EQ(form->IconEdt->Text(), icon);
}

}  // namespace
