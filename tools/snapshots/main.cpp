// snapshots OUTDIR ICONFILE: shows the main window at start, with a folder
// preview, after failed folder edits, the About box and the other windows,
// and writes what the screen shows of each to OUTDIR as PNG.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

#include "ComboEditScenes.h"
#include "FieldScenes.h"
#include "FileDialogScene.h"
#include "FolderEditScenes.h"
#include "MenuScene.h"
#include "MessageBoxScenes.h"
#include "SkinnedFrameScenes.h"
#include "PathDialogScene.h"
#include "Snapshot.h"
#include "StartFolderScene.h"

#include "app/win/About.h"
#include "app/win/FrmMain.h"
#include "forms/win/vtDialogHook.h"
#include "runtime/win/Application.h"

using namespace folvane;
using namespace folvane::snapshots;

// Returns 2 when OUTDIR or ICONFILE is missing, 1 when any capture counted a failure, and 0
// otherwise; the scenes run in a fixed order and share one main form.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc < 3) return 2;
  SetOutDir(argv[1]);
  const std::wstring icon = argv[2];

  TApplication app;
  app.Initialize();
  app.MainFormOnTaskBar = true;
  app.SetTitle(L"Folvane 1.0");
  InstallDialogSkinning();
  auto* form = new TForm1(&app);
  auto* about = new TAboutBox(&app);
  form->AboutBox = about;
  form->Show();
  Pump(600);
  Save(form->Handle(), L"main-start.png");
  SaveButtonStates(form);
  // Runs before the folder fields are filled, so its pictures show the form as it starts.
  SkinnedFrameScenes(form);

  const std::wstring withIcon = MakeFolder(L"Folvane snapshot folder");
  // Unlike the start and edit scenes, this desktop.ini names the icon by the ICONFILE argument
  // exactly as given.
  WriteDesktopIni(withIcon, icon);
  form->DirEdt->SetText(withIcon);
  form->IconEdt->SetText(icon);
  form->HintEdt->SetText(L"Holiday photos, 2026");
  form->sStatusBar1->SetSimpleText(L"Last action: show about box");
  Pump(400);
  Save(form->Handle(), L"main-preview.png");

  SnapshotMenus(form);

  about->Show();
  Pump(400);
  Save(about->Handle(), L"about.png");
  // The About box is shown only for its own capture and then hidden again.
  about->Hide();
  SnapFieldScenes(*form);
  SnapComboEdits(*form);
  PathDialogScene();

  SnapFolderEdits(icon);
  SnapMessageBoxes(form->Handle());
  SnapFileDialog(*form);
  SnapDamagedSkinWarning(*form);
  SnapStartFolders(icon);
  SnapAdapters();
  SnapScrollingWindows();
  // The array from CommandLineToArgvW is freed with LocalFree, as that call requires.
  LocalFree(argv);
  return Failures() ? 1 : 0;
}
