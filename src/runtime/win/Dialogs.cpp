/*
 * Wraps the common open-file and browse-for-folder dialogs. TOpenDialog::Execute copies its fields
 * into an OPENFILENAMEW, then reads back the filter index, the read-only box and the chosen names
 * from a shared buffer. Before the call, the bar-separated Filter is turned into the NUL-separated
 * list the dialog reads, and Options are turned into OFN flags. BrowseForFolder resolves an
 * optional root from its display name and preselects a start folder through a callback. It returns
 * the picked folder's file-system path.
 */
#include "runtime/win/Dialogs.h"

#include <commdlg.h>
#include <shlobj.h>

#include <vector>

namespace folvane {

// Each '|' becomes a NUL and two more NULs close the list, so "Text|*.txt" becomes
// "Text\0*.txt\0\0".
std::wstring DialogFilter(const std::wstring& filter) {
  std::wstring out = filter;
  for (wchar_t& c : out)
    if (c == L'|') c = L'\0';
  out.push_back(L'\0');
  out.push_back(L'\0');
  return out;
}

namespace {

// After the dialog initialises, a non-zero data value is taken as a path string and selected; TRUE
// tells the dialog it is a path, not an item list.
int CALLBACK BrowseCallback(HWND wnd, UINT msg, LPARAM, LPARAM data) {
  if (msg == BFFM_INITIALIZED && data)
    SendMessageW(wnd, BFFM_SETSELECTIONW, TRUE, data);
  return 0;
}

}  // namespace

DWORD OpenFileNameFlags(TOpenOptions options) {
  static const struct {
    TOpenOption option;
    DWORD flag;
  } kFlags[] = {
      {ofReadOnly, OFN_READONLY},           {ofOverwritePrompt, OFN_OVERWRITEPROMPT},
      {ofHideReadOnly, OFN_HIDEREADONLY},   {ofNoChangeDir, OFN_NOCHANGEDIR},
      {ofShowHelp, OFN_SHOWHELP},           {ofNoValidate, OFN_NOVALIDATE},
      {ofAllowMultiSelect, OFN_ALLOWMULTISELECT}, {ofExtensionDifferent, OFN_EXTENSIONDIFFERENT},
      {ofPathMustExist, OFN_PATHMUSTEXIST}, {ofFileMustExist, OFN_FILEMUSTEXIST},
      {ofCreatePrompt, OFN_CREATEPROMPT},   {ofShareAware, OFN_SHAREAWARE},
      {ofNoReadOnlyReturn, OFN_NOREADONLYRETURN}, {ofNoTestFileCreate, OFN_NOTESTFILECREATE},
      {ofNoNetworkButton, OFN_NONETWORKBUTTON}, {ofNoLongNames, OFN_NOLONGNAMES},
      {ofNoDereferenceLinks, OFN_NODEREFERENCELINKS}, {ofEnableIncludeNotify, OFN_ENABLEINCLUDENOTIFY},
      {ofEnableSizing, OFN_ENABLESIZING},
  };
  // Explorer style is the default; only ofOldStyleDialog leaves it out, and each other option adds
  // its own flag.
  DWORD flags = (options & ofOldStyleDialog) ? 0 : OFN_EXPLORER;
  for (const auto& f : kFlags)
    if (options & f.option) flags |= f.flag;
  return flags;
}

// Collects NUL-separated strings up to the empty one. A single string is a full path and comes
// back as is. Several mean a folder followed by names: "C:\dir", "a.txt", "b.txt" gives
// "C:\dir\a.txt" and "C:\dir\b.txt", with no second backslash after a root like "C:\".
std::vector<std::wstring> SplitMultiSelection(const wchar_t* buffer) {
  std::vector<std::wstring> parts;
  for (const wchar_t* p = buffer; *p; p += wcslen(p) + 1) parts.emplace_back(p);
  if (parts.size() <= 1) return parts;
  std::wstring folder = parts.front();
  if (folder.back() != L'\\') folder += L'\\';
  std::vector<std::wstring> names;
  for (size_t i = 1; i < parts.size(); ++i) names.push_back(folder + parts[i]);
  return names;
}

bool TOpenDialog::Execute(HWND owner) {
  // Large enough for a multiple selection of long names.
  std::vector<wchar_t> buffer(65536, L'\0');
  // A start name that would not fit with its terminator is left out, and the buffer starts empty.
  if (FileName.size() < buffer.size() - 1) FileName.copy(buffer.data(), FileName.size());
  const std::wstring filters = DialogFilter(Filter);
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = owner;
  // filters is a local so its characters stay valid for the whole dialog call.
  ofn.lpstrFilter = Filter.empty() ? nullptr : filters.c_str();
  ofn.nFilterIndex = static_cast<DWORD>(FilterIndex < 0 ? 0 : FilterIndex);
  ofn.lpstrFile = buffer.data();
  ofn.nMaxFile = static_cast<DWORD>(buffer.size());
  ofn.lpstrInitialDir = InitialDir.empty() ? nullptr : InitialDir.c_str();
  ofn.lpstrTitle = Title.empty() ? nullptr : Title.c_str();
  ofn.lpstrDefExt = DefaultExt.empty() ? nullptr : DefaultExt.c_str();
  ofn.Flags = OpenFileNameFlags(Options);
  const BOOL confirmed = Run(ofn);
  if (!confirmed) return false;
  // Read back only on confirmation: the chosen filter and the read-only box, which the dialog
  // reports in Flags.
  FilterIndex = static_cast<int>(ofn.nFilterIndex);
  if (ofn.Flags & OFN_READONLY) Options |= ofReadOnly;
  else Options &= ~static_cast<TOpenOptions>(ofReadOnly);
  // Without multi-select the buffer holds one full path.
  Files = (Options & ofAllowMultiSelect) ? SplitMultiSelection(buffer.data())
                                         : std::vector<std::wstring>{buffer.data()};
  FileName = Files.empty() ? std::wstring() : Files.front();
  return true;
}

namespace {

// The root folder given by its display name, or none (the desktop).
PIDLIST_ABSOLUTE ParseRoot(const std::wstring& root) {
  if (root.empty()) return nullptr;
  IShellFolder* desktop = nullptr;
  if (FAILED(SHGetDesktopFolder(&desktop)) || !desktop) return nullptr;
  PIDLIST_RELATIVE parsed = nullptr;
  std::wstring name = root;
  const HRESULT hr = desktop->ParseDisplayName(nullptr, nullptr, name.data(), nullptr, &parsed, nullptr);
  desktop->Release();
  return SUCCEEDED(hr) ? reinterpret_cast<PIDLIST_ABSOLUTE>(parsed) : nullptr;
}

}  // namespace

bool BrowseForFolder(HWND owner, const std::wstring& root, const std::wstring& start,
                     std::wstring& chosen) {
  // The dialog's contract: it writes the chosen item's display name (not its
  // path, which is read below without a limit) into MAX_PATH characters.
  wchar_t display[MAX_PATH] = {};
  PIDLIST_ABSOLUTE rootList = ParseRoot(root);
  BROWSEINFOW bi{};
  bi.hwndOwner = owner;
  bi.pidlRoot = rootList;
  bi.pszDisplayName = display;
  bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON;
  bi.lpfn = BrowseCallback;
  bi.lParam = start.empty() ? 0 : reinterpret_cast<LPARAM>(start.c_str());
  PIDLIST_ABSOLUTE picked = SHBrowseForFolderW(&bi);
  // The root list is freed as soon as the dialog returns, whether or not a folder was picked.
  if (rootList) CoTaskMemFree(rootList);
  if (!picked) return false;
  // Sized for the longest path the system takes, since the call is given no length.
  std::vector<wchar_t> buffer(32768, L'\0');
  BOOL ok = SHGetPathFromIDListW(picked, buffer.data());
  CoTaskMemFree(picked);
  if (!ok) return false;
  chosen = buffer.data();
  return true;
}

}  // namespace folvane
