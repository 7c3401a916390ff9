/*
 * File-name and directory combo edits whose button runs a chooser and writes the choice into the
 * text. The shared base ties drop-target registration to the window's lifetime and turns a
 * WM_DROPFILES drop into names for OnDropNames or ReceptFileName. The file-name edit owns an open
 * or save dialog, rebuilt with its settings when the kind changes; ButtonClick seeds it from the
 * text and writes back a confirmed name. The directory edit starts at the text or InitialDir and
 * runs the registered folder dialog when skinned, the system browser otherwise.
 */
#include "controls/win/sTooledit.h"

#include <shellapi.h>

#include "controls/FileDirNames.h"
#include "runtime/Exception.h"
#include "runtime/win/DroppedFiles.h"

namespace folvane {

namespace {

// The longest path the system takes.
constexpr int kMaxPathText = 32767;

bool FolderExists(const std::wstring& path) {
  // An empty path is false without asking the system; a plain file is false too.
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The file system's spelling of the last component of `path`, long or short.
std::wstring FoundComponent(const std::wstring& path, bool shortForm) {
  WIN32_FIND_DATAW found{};
  // The search is closed at once and only the first match is used; no match gives an empty name.
  // The short form applies only when the system reports an alternate name, otherwise the long name
  // comes back.
  HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return {};
  FindClose(search);
  if (shortForm && found.cAlternateFileName[0]) return found.cAlternateFileName;
  return found.cFileName;
}

}  // namespace

// --- TsFileDirEdit

TsFileDirEdit::TsFileDirEdit(TComponent* owner) : TsCustomComboEdit(owner) {
  SkinData.ControlKind = ControlKindCode::FileDirEdit;
  SetMaxLength(kMaxPathText);
}

void TsFileDirEdit::SetAcceptFiles(bool value) {
  // Without a handle only the flag is stored; CreateWindowHandleDone registers the window once it
  // exists.
  if (value == acceptFiles_) return;
  acceptFiles_ = value;
  if (HandleAllocated()) DragAcceptFiles(Handle(), value ? TRUE : FALSE);
}

void TsFileDirEdit::CreateWindowHandleDone() {
  TsCustomComboEdit::CreateWindowHandleDone();
  if (acceptFiles_) DragAcceptFiles(Handle(), TRUE);
}

HWND TsFileDirEdit::DialogOwner() const {
  const TForm* form = ParentForm();
  return form && form->HandleAllocated() ? form->Handle() : nullptr;
}

void TsFileDirEdit::FocusAfterChoice() {
  if (CanFocus() && HandleAllocated()) SetFocus();
}

void TsFileDirEdit::DropFiles(HANDLE handle) {
  const std::vector<std::wstring> names = DroppedFiles(static_cast<HDROP>(handle)).Names();
  // An empty drop fires no event. With OnDropNames set, the list is not cleared and ReceptFileName
  // is not called.
  if (names.empty()) return;
  if (OnDropNames) {
    OnDropNames(names);
  } else {
    ClearFileList();
    for (const std::wstring& name : names) {
      ReceptFileName(name);
      // A single-name edit keeps only the first dropped name.
      if (!MultipleNames()) break;
    }
  }
  if (OnDropFiles) OnDropFiles(this);
}

void TsFileDirEdit::WndProc(Message& m) {
  switch (m.msg) {
    case WM_DROPFILES:
      if (acceptFiles_) {
        // With drops not accepted, the message falls through to the base class.
        DropFiles(reinterpret_cast<HANDLE>(m.wParam));
        m.result = 0;
        return;
      }
      break;
    case WM_DESTROY:
      // Unregisters while the handle is still valid.
      if (acceptFiles_) DragAcceptFiles(Handle(), FALSE);
      break;
    default:
      break;
  }
  TsCustomComboEdit::WndProc(m);
}

// --- TsFilenameEdit

TsFilenameEdit::TsFilenameEdit(TComponent* owner) : TsFileDirEdit(owner) {
  SkinData.ControlKind = ControlKindCode::FilenameEdit;
  MakeDialog(TFileDialogKind::dkOpen);
  SetDefaultGlyphName(L"BTN_OPENFILE");
}

void TsFilenameEdit::MakeDialog(TFileDialogKind kind) {
  // Each kind switch builds a new dialog and copies the old one's settings, so the filter, names,
  // files and options survive it. The first dialog gets an all-files filter and default options.
  // Assigning releases the old dialog.
  std::unique_ptr<TOpenDialog> made;
  if (kind == TFileDialogKind::dkOpen) {
    auto open = std::make_unique<TsOpenDialog>(nullptr);
    open->ZipShowing = TsZipShowing::zsAsFile;
    made = std::move(open);
  } else {
    made = std::make_unique<TsSaveDialog>(nullptr);
  }
  if (dialog_) {
    made->DefaultExt = dialog_->DefaultExt;
    made->FileEditStyle = dialog_->FileEditStyle;
    made->FileName = dialog_->FileName;
    made->Filter = dialog_->Filter;
    made->FilterIndex = dialog_->FilterIndex;
    made->InitialDir = dialog_->InitialDir;
    made->HistoryList = dialog_->HistoryList;
    made->Files = dialog_->Files;
    made->Options = dialog_->Options;
  } else {
    made->Filter = L"All files (*.*)|*.*";
    made->Options = ofHideReadOnly | ofEnableSizing;
  }
  dialog_ = std::move(made);
}

void TsFilenameEdit::SetDialogKind(TFileDialogKind kind) {
  if (kind == kind_) return;
  kind_ = kind;
  MakeDialog(kind);
}

void TsFilenameEdit::SetDialogOptions(TOpenOptions options) {
  if (options == dialog_->Options) return;
  dialog_->Options = options;
  // Options without multi-select drop any collected file list.
  if (!MultipleNames()) dialog_->Files.clear();
}

void TsFilenameEdit::SetFileName(const std::wstring& name) {
  // An empty name is accepted; an invalid one throws before the text changes. Any set clears the
  // file list.
  if (!name.empty() && !IsValidFileName(name)) throw Exception(L"Invalid file name");
  SetText(name);
  ClearFileList();
}

void TsFilenameEdit::ReceptFileName(const std::wstring& name) {
  // Multi-select trace: on the first drop the list is empty, so the text becomes a, the list is
  // cleared, and a is pushed; on the second the list is [a], so the text stays a and b is pushed.
  // A single-name edit just sets the text each time.
  if (!MultipleNames() || dialog_->Files.empty()) SetFileName(name);
  if (MultipleNames()) dialog_->Files.push_back(name);
}

void TsFilenameEdit::ButtonClick() {
  TsFileDirEdit::ButtonClick();
  const FileDialogStart start = FileDialogStartFor(
      Text(), {dialog_->InitialDir, dialog_->FileName}, FolderExists);
  dialog_->InitialDir = start.InitialDir;
  dialog_->FileName = start.FileName;
  dialog_->HelpContext = HelpContext;
  const bool confirmed = dialog_->Execute(DialogOwner());
  // The name is read before the focus moves. On cancel the text stays, but the dialog keeps the
  // start folder and name seeded above.
  const std::wstring chosen = dialog_->FileName;
  FocusAfterChoice();
  if (!confirmed) return;
  SetText(chosen);
  dialog_->InitialDir = FolderPart(chosen);
}

// --- TsDirectoryEdit

TsDirectoryEdit::TsDirectoryEdit(TComponent* owner) : TsFileDirEdit(owner) {
  SkinData.ControlKind = ControlKindCode::DirectoryEdit;
  SetDefaultGlyphName(L"BTN_OPENFOLDER");
}

std::wstring TsDirectoryEdit::StartFolder() const {
  // The text wins over InitialDir; a start that is not an existing folder gives empty, so the
  // chooser opens at its root. Unless NoChangeDir is set, the process's current directory moves to
  // the start, and failure throws with the system error code.
  std::wstring start = Text();
  if (start.empty()) start = InitialDir;
  if (!FolderExists(start)) return {};
  if (!NoChangeDir && !SetCurrentDirectoryW(start.c_str()))
    throw EInOutError(L"I/O error " + std::to_wstring(GetLastError()));
  return start;
}

void TsDirectoryEdit::ButtonClick() {
  TsFileDirEdit::ButtonClick();
  const std::wstring start = StartFolder();
  // The program's folder dialog runs only on a skinned edit; the system browser runs otherwise, or
  // when no dialog was registered.
  if (SkinData.IsSkinned() && ChooseWithPathDialog(start)) return;
  ChooseWithSystemBrowser(start);
}

namespace {
// One runner shared by every directory edit in the process, null until SetPathDialogRunner is
// called.
TsDirectoryEdit::TPathDialogRunner g_pathDialog = nullptr;
}  // namespace

void TsDirectoryEdit::SetPathDialogRunner(TPathDialogRunner runner) { g_pathDialog = runner; }

bool TsDirectoryEdit::ChooseWithPathDialog(const std::wstring& start) {
  if (!g_pathDialog) return false;
  std::wstring chosen;
  if (g_pathDialog(Root, start, DialogOptions, DialogText, chosen) && !chosen.empty())
    TakeChoice(chosen);
  FocusAfterChoice();
  // Returns true even on cancel, so the system browser does not open as well.
  return true;
}

void TsDirectoryEdit::ChooseWithSystemBrowser(const std::wstring& start) {
  std::wstring chosen;
  if (BrowseForFolder(DialogOwner(), Root, start, chosen) && !chosen.empty()) TakeChoice(chosen);
  FocusAfterChoice();
}

void TsDirectoryEdit::TakeChoice(const std::wstring& chosen) {
  SetText(AddDirectory(Text(), chosen, MultipleDirs));
  // InitialDir follows the choice only when it is an existing folder.
  if (FolderExists(chosen)) InitialDir = chosen;
}

std::wstring TsDirectoryEdit::LongName() const {
  // Each path's last component is spelled as the file system finds it.
  return ConvertDirectoryNames(Text(), MultipleDirs,
                               [](const std::wstring& p) { return FoundComponent(p, false); });
}

std::wstring TsDirectoryEdit::ShortName() const {
  return ConvertDirectoryNames(Text(), MultipleDirs,
                               [](const std::wstring& p) { return FoundComponent(p, true); });
}

void TsDirectoryEdit::ReceptFileName(const std::wstring& name) {
  // DroppedDirectory is told whether the dropped name is an existing folder.
  const std::wstring entry = DroppedDirectory(name, FolderExists(name));
  SetText(AddDirectory(Text(), entry, MultipleDirs));
}

}  // namespace folvane
