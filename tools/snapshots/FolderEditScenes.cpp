#include "FolderEditScenes.h"

#include <windows.h>

#include "Snapshot.h"

#include "app/win/FrmMain.h"
#include "runtime/win/Application.h"

namespace folvane::snapshots {

namespace {

void Click(TWinControl* button) {
  SendMessageW(button->Handle(), BM_CLICK, 0, 0);
  Pump(300);
}

// The folder's own icon file beside its desktop.ini, named relative to it,
// and a tip: what choosing the folder fills the fields with.
std::wstring HolidayFolder(const std::wstring& iconFile) {
  const std::wstring folder = MakeFolder(L"Folvane snapshot holiday");
  CopyFileW(iconFile.c_str(), (folder + L"\\holiday.ico").c_str(), FALSE);
  WriteDesktopIni(folder, L"holiday.ico");
  const std::wstring ini = folder + L"\\desktop.ini";
  WritePrivateProfileStringW(L".ShellClassInfo", L"InfoTip", L"Holiday photos, 2026", ini.c_str());
  return folder;
}

}  // namespace

void SnapFolderEdits(const std::wstring& iconFile) {
  const std::wstring folder = HolidayFolder(iconFile);
  const std::wstring ini = folder + L"\\desktop.ini";

  auto* form = new TForm1(Application);
  form->Show();
  form->DirEdt->SetText(folder);
  Pump(400);
  Save(form->Handle(), L"main-folder-chosen.png");

  // A new icon whose name has a typo: the preview says so while typing, and
  // Apply refuses it, naming the file.
  form->IconEdt->SetFocus();
  form->IconEdt->SetText(folder + L"\\holidays.ico");
  Click(form->sBitBtn1);
  Save(form->Handle(), L"main-apply-failed.png");
  delete form;

  // desktop.ini is read-only: Remove cannot take the keys out of it.
  SetFileAttributesW(ini.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  form = new TForm1(Application);
  form->Show();
  form->DirEdt->SetText(folder);
  Pump(200);
  Click(form->sBitBtn2);
  Save(form->Handle(), L"main-remove-failed.png");
  delete form;
  SetFileAttributesW(ini.c_str(), FILE_ATTRIBUTE_HIDDEN);

  // The folder's icon file is gone: the "no icon" picture, no box.
  const std::wstring broken = MakeFolder(L"Folvane snapshot broken");
  WriteDesktopIni(broken, L"C:\\Icons\\gone.ico");
  form = new TForm1(Application);
  form->Show();
  form->DirEdt->SetText(broken);
  Pump(400);
  Save(form->Handle(), L"main-no-icon.png");
  delete form;
  Pump(100);
}

}  // namespace folvane::snapshots
