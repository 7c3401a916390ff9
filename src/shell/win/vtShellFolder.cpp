/*
 * Wraps one item of the shell namespace as a node that keeps its parent, the parent's
 * IShellFolder, its own IShellFolder and both its relative and absolute id lists, all allocated
 * with the shell's COM allocator. Names, attributes, icons, renaming, default execution and the
 * context menu are asked of the parent folder with the relative list, or of the desktop with the
 * absolute list. A single desktop node is cached per process, made on first use and dropped
 * through the handle-count cache hook. Root nodes come from CreateRootFolder, which parses a path
 * or looks up a special folder and binds it from the desktop.
 */
#include "shell/win/vtShellFolder.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <vector>

#include "runtime/win/Application.h"
#include "runtime/win/LongPaths.h"
#include "shell/ShellErrors.h"

namespace folvane {

namespace {

// Function-local static, so the cached desktop node is built lazily and can be reset from
// DropDesktop without touching any other state.
std::unique_ptr<TvtShellFolder>& DesktopSlot() {
  static std::unique_ptr<TvtShellFolder> desktop;
  return desktop;
}

// The desktop object is a process-wide cache: dropped when handle counts
// are taken, made again on the next use.
void DropDesktop() { DesktopSlot().reset(); }

// Set only while ShowContextMenu tracks its popup and cleared right after, so ActiveContextMenu2
// gives null outside that span.
IContextMenu2* g_contextMenu2 = nullptr;

// Null when no Application object exists, so shell calls then run without an owner window.
HWND ApplicationWindow() { return Application ? Application->Handle() : nullptr; }

// Each call asks the shell anew and adopts the returned reference; an empty pointer means the
// shell gave no desktop folder.
ComPtr<IShellFolder> DesktopShellFolder() {
  IShellFolder* raw = nullptr;
  if (FAILED(SHGetDesktopFolder(&raw))) return {};
  return ComPtr<IShellFolder>(raw);
}

// Errors boxes of the platform (an empty drive, a lost network) stay away
// while the shell looks at items.
class QuietErrors {
 public:
  // Saves the previous mode in the initializer and puts it back in the destructor, so the quiet
  // span is exactly the lifetime of the object.
  QuietErrors() : old_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
  ~QuietErrors() { SetErrorMode(old_); }

 private:
  UINT old_;
};

}  // namespace

// Both id-list helpers and the shell free lists through CoTaskMem, so every list taken from or
// given to the shell goes through this one allocator.
const IdListAllocator& ShellIdListAllocator() {
  static const IdListAllocator shell{[](std::size_t n) { return CoTaskMemAlloc(n); },
                                     [](void* p) { CoTaskMemFree(p); }};
  return shell;
}

// An empty path and an attribute query failure both count as not existing; only a directory
// attribute gives true.
bool DirectoryExists(const std::wstring& path) {
  if (path.empty()) return false;
  const DWORD a = GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// The reverse test of DirectoryExists: the path exists and is not a directory.
bool FileExists(const std::wstring& path) {
  if (path.empty()) return false;
  const DWORD a = GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// A null folder yields the literal text rather than an empty string; a failing GetDisplayNameOf or
// StrRetToStrW yields an empty string, and the result is passed through CleanDisplayName.
std::wstring ShellDisplayName(IShellFolder* folder, PCUIDLIST_RELATIVE item, SHGDNF flags) {
  if (!folder) return L"parentfolder = nil";
  STRRET str{};
  if (FAILED(folder->GetDisplayNameOf(reinterpret_cast<PCUITEMID_CHILD>(item), flags, &str)))
    return {};
  // StrRetToStrW converts all three forms (wide, offset into the list,
  // 8-bit) and frees the shell's string.
  wchar_t* text = nullptr;
  if (FAILED(StrRetToStrW(&str, reinterpret_cast<PCUITEMID_CHILD>(item), &text)) || !text)
    return {};
  std::wstring name = text;
  CoTaskMemFree(text);
  return CleanDisplayName(name);
}

// CompareIDs puts the signed order in the low 16 bits of a success code; the cast to short turns a
// code such as 0xFFFF into -1. Null folder and failure both read as equal.
int CompareShellIds(IShellFolder* folder, PCUIDLIST_RELATIVE a, PCUIDLIST_RELATIVE b) {
  if (!folder) return 0;
  const HRESULT hr = folder->CompareIDs(0, a, b);
  if (FAILED(hr)) return 0;
  return static_cast<short>(HRESULT_CODE(hr));
}

TvtShellFolder& TvtShellFolder::Desktop() {
  auto& slot = DesktopSlot();
  if (!slot) {
    // The comma expression makes the cache hook register exactly once per process, however often
    // the desktop is dropped and made again.
    static const bool registered = (HandleCount::AddCache(DropDesktop), true);
    (void)registered;
    IdList id = AllocateIdList(2, ShellIdListAllocator());  // the desktop's empty list
    // The desktop node has no parent, so the constructor takes its else branch and its level comes
    // out 0 for the empty list.
    slot.reset(new TvtShellFolder(nullptr, DesktopShellFolder(), id.Get()));
  }
  return *slot;
}

// relativeId is copied, never adopted, so callers keep ownership of what they pass.
TvtShellFolder::TvtShellFolder(TvtShellFolder* parent, ComPtr<IShellFolder> shellFolder,
                               const void* relativeId)
    : parent_(parent), shellFolder_(std::move(shellFolder)) {
  const IdListAllocator& shell = ShellIdListAllocator();
  relativeId_ = CopyIdList(relativeId, shell);
  if (parent) {
    // Shares the parent's folder reference, so the node can query itself through its parent while
    // the parent node lives.
    parentFolder_ = ComPtr<IShellFolder>::Share(parent->ShellFolder());
    absoluteId_ = ConcatIdLists(parent->AbsoluteID(), relativeId, shell);
    // Level counts from the parent: a child of a level-1 root is level 2.
    level_ = parent->Level() + 1;
  } else {
    // The desktop's own list is empty: the absolute list is the relative one.
    parentFolder_ = DesktopShellFolder();
    absoluteId_ = CopyIdList(relativeId, shell);
    // A root made from a non-empty absolute list is level 1; only the desktop's empty list gives
    // level 0.
    level_ = IdListCount(relativeId) > 0 ? 1 : 0;
  }
}

// Nodes without a parent report the shared desktop node, so walking upward always ends at the
// desktop.
TvtShellFolder* TvtShellFolder::Parent() const { return parent_ ? parent_ : &Desktop(); }

IShellFolder* TvtShellFolder::ParentShellFolder() const { return parentFolder_.Get(); }

std::wstring TvtShellFolder::NameOf(SHGDNF flags) const {
  return ShellDisplayName(ParentShellFolder(), RelativeID(), flags);
}

// Asks the desktop for the parsing name of the absolute list, giving a file-system path for file
// items or a parsing string for virtual ones.
std::wstring TvtShellFolder::Path() const {
  TvtShellFolder& desktop = Desktop();
  return ShellDisplayName(desktop.ShellFolder(), AbsoluteID(), SHGDN_FORPARSING);
}

std::wstring TvtShellFolder::DisplayName(TvtShowExtension showExt) const {
  // With seSystem no path is looked up; the empty parsing text then makes FileExists false for the
  // rule.
  const std::wstring parsing = showExt == TvtShowExtension::seSystem ? L"" : Path();
  auto rule = [&](const std::wstring& name) {
    return ApplyShowExtension(name, parsing, FileExists(parsing), showExt);
  };
  std::wstring name = rule(NameOf(SHGDN_INFOLDER));
  // When the in-folder name looks like a virtual parsing name, the normal display name is used
  // instead, under the same extension rule.
  if (IsVirtualParsingName(name)) name = rule(NameOf(SHGDN_NORMAL));
  return name;
}

// The shell treats the in value as the set to query and may report more bits, so the result is
// masked back to wanted; no parent or failure gives 0.
SFGAOF TvtShellFolder::Attributes(SFGAOF wanted) const {
  IShellFolder* parent = ParentShellFolder();
  if (!parent) return 0;
  SFGAOF attrs = wanted;
  PCUITEMID_CHILD item = reinterpret_cast<PCUITEMID_CHILD>(RelativeID());
  if (FAILED(parent->GetAttributesOf(1, &item, &attrs))) return 0;
  return attrs & wanted;
}

// Packs the answers into bit i for bits[i]; for example a hidden link gives 1 | 2 = 3. One
// GetAttributesOf call covers all eight bits.
unsigned TvtShellFolder::Properties() const {
  static const SFGAOF bits[] = {SFGAO_HIDDEN, SFGAO_LINK, SFGAO_READONLY, SFGAO_SHARE,
                                SFGAO_FILESYSTEM, SFGAO_FILESYSANCESTOR, SFGAO_REMOVABLE,
                                SFGAO_VALIDATE};
  SFGAOF all = 0;
  for (SFGAOF b : bits) all |= b;
  const SFGAOF got = Attributes(all);
  unsigned out = 0;
  for (unsigned i = 0; i < 8; ++i)
    if (got & bits[i]) out |= 1u << i;
  return out;
}

// Same packing as Properties over seven capability bits; Rename tests scCanRename against this
// value.
unsigned TvtShellFolder::Capabilities() const {
  static const SFGAOF bits[] = {SFGAO_CANCOPY, SFGAO_CANDELETE, SFGAO_CANLINK, SFGAO_CANMOVE,
                                SFGAO_CANRENAME, SFGAO_DROPTARGET, SFGAO_HASPROPSHEET};
  SFGAOF all = 0;
  for (SFGAOF b : bits) all |= b;
  const SFGAOF got = Attributes(all);
  unsigned out = 0;
  for (unsigned i = 0; i < 7; ++i)
    if (got & bits[i]) out |= 1u << i;
  return out;
}

bool TvtShellFolder::IsFolder(bool allowZip) const {
  if (!allowZip) {
    // Unless allowZip, a parsing name ending in .zip is reported as not a folder even though the
    // shell gives it SFGAO_FOLDER.
    const std::wstring name = NameOf(SHGDN_INFOLDER | SHGDN_FORPARSING);
    std::wstring ext = FileExtension(name);
    if (!name.empty() && SameText(ext, L".zip")) return false;
  }
  return Attributes(SFGAO_FOLDER) != 0;
}

bool TvtShellFolder::HasSubFolder() const { return Attributes(SFGAO_HASSUBFOLDER) != 0; }

bool TvtShellFolder::IsShared() const { return Attributes(SFGAO_SHARE) != 0; }

bool TvtShellFolder::HasSubItems(unsigned enumFlags) const {
  if (!shellFolder_) return false;
  QuietErrors quiet;
  IEnumIDList* raw = nullptr;
  // S_FALSE also means no enumerator, so only S_OK with a non-null pointer goes on.
  if (shellFolder_->EnumObjects(nullptr, enumFlags, &raw) != S_OK || !raw) return false;
  ComPtr<IEnumIDList> items(raw);
  PITEMID_CHILD item = nullptr;
  ULONG fetched = 0;
  // Fetches at most one child: the answer only needs to know whether any exists. The fetched item
  // is freed at once.
  const bool any = items->Next(1, &item, &fetched) == S_OK && fetched == 1;
  if (item) CoTaskMemFree(item);
  return any;
}

int TvtShellFolder::ImageIndex(bool open) const {
  SHFILEINFOW info{};
  UINT flags = SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON;
  if (open) flags |= SHGFI_OPENICON;
  // SHGFI_PIDL makes the path argument an absolute id list; the index is into the small system
  // image list, with -1 on failure.
  if (!SHGetFileInfoW(reinterpret_cast<LPCWSTR>(AbsoluteID()), 0, &info, sizeof(info), flags))
    return -1;
  return info.iIcon;
}

bool TvtShellFolder::Rename(const std::wstring& newName, HWND owner) {
  // An item without the rename capability gives false and the shell is never called.
  if (!(Capabilities() & scCanRename)) return false;
  IShellFolder* parent = ParentShellFolder();
  PITEMID_CHILD renamed = nullptr;
  if (!parent || FAILED(parent->SetNameOf(owner, reinterpret_cast<PCUITEMID_CHILD>(RelativeID()),
                                          newName.c_str(), SHGDN_NORMAL, &renamed)))
    throw EShellError(RenameFailedText(newName));
  const IdListAllocator& shell = ShellIdListAllocator();
  IdList newRelative(renamed, shell);
  if (!newRelative) return true;  // renamed, but the shell gave no new list
  IdList parentAbsolute = CopyIdList(AbsoluteID(), shell);
  // Stripping the last item of the old absolute list leaves the parent's absolute list, to which
  // the new child list is appended.
  StripLastItem(parentAbsolute.Get());
  absoluteId_ = ConcatIdLists(parentAbsolute.Get(), newRelative.Get(), shell);
  // Both lists are replaced only after the new absolute list is built, so the two stay in step.
  relativeId_ = std::move(newRelative);
  return true;
}

void TvtShellFolder::ExecuteDefault() const {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  // SEE_MASK_INVOKEIDLIST runs the item's default verb from its absolute id list, which also
  // covers items with no file path. The result of ShellExecuteExW is not checked.
  info.fMask = SEE_MASK_INVOKEIDLIST;
  info.hwnd = ApplicationWindow();
  info.lpIDList = const_cast<ITEMIDLIST*>(reinterpret_cast<const ITEMIDLIST*>(AbsoluteID()));
  info.nShow = SW_SHOW;
  ShellExecuteExW(&info);
}

// Tries three ways in order: bind the child through the parent, ask the parent for a UI object of
// that interface, then bind the absolute list from the desktop. The last step is skipped for an
// empty list, and an empty pointer comes back when all fail.
ComPtr<IShellFolder> TvtShellFolder::ChildShellFolder(IShellFolder* parent,
                                                      PCUIDLIST_RELATIVE child,
                                                      PCIDLIST_ABSOLUTE absolute) {
  void* raw = nullptr;
  if (parent && SUCCEEDED(parent->BindToObject(child, nullptr, IID_IShellFolder, &raw)) && raw)
    return ComPtr<IShellFolder>(static_cast<IShellFolder*>(raw));
  raw = nullptr;
  PCUITEMID_CHILD item = reinterpret_cast<PCUITEMID_CHILD>(child);
  if (parent && SUCCEEDED(parent->GetUIObjectOf(nullptr, 1, &item, IID_IShellFolder, nullptr,
                                                &raw)) && raw)
    return ComPtr<IShellFolder>(static_cast<IShellFolder*>(raw));
  raw = nullptr;
  ComPtr<IShellFolder> desktop = DesktopShellFolder();
  if (desktop && IdListCount(absolute) > 0 &&
      SUCCEEDED(desktop->BindToObject(absolute, nullptr, IID_IShellFolder, &raw)) && raw)
    return ComPtr<IShellFolder>(static_cast<IShellFolder*>(raw));
  return {};
}

// Any failure, from an empty rooted path to a null parsed list, throws EShellError with
// kErrorSettingPath; on success the returned list is owned through the shell allocator.
IdList ParsePath(const std::wstring& path) {
  const std::wstring rooted = RootPathFromString(path);
  if (rooted.empty()) throw EShellError(kErrorSettingPath);
  std::wstring full = FullPathName(rooted);
  ComPtr<IShellFolder> desktop = DesktopShellFolder();
  PIDLIST_RELATIVE parsed = nullptr;
  if (full.empty() || !desktop ||
      FAILED(desktop->ParseDisplayName(nullptr, nullptr, full.data(), nullptr, &parsed, nullptr)) ||
      !parsed)
    throw EShellError(kErrorSettingPath);
  return IdList(parsed, ShellIdListAllocator());
}

std::unique_ptr<TvtShellFolder> CreateRootFolder(const TvtRoot& root) {
  IdList id;
  // A non-negative value names a special folder, looked up directly; otherwise the root text is
  // parsed as a path.
  const int csidl = SpecialFolderOfRootName(root);
  if (csidl >= 0) {
    PIDLIST_ABSOLUTE special = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &special)) || !special)
      throw EShellError(kErrorSettingPath);
    id = IdList(special, ShellIdListAllocator());
  } else {
    id = ParsePath(root);
  }
  ComPtr<IShellFolder> desktop = DesktopShellFolder();
  auto absolute = static_cast<PCIDLIST_ABSOLUTE>(id.Get());
  // The desktop is the parent here, so the absolute list doubles as the relative one. When nothing
  // binds, as for the desktop's own empty list, the desktop folder itself is used.
  ComPtr<IShellFolder> folder = TvtShellFolder::ChildShellFolder(desktop.Get(), absolute, absolute);
  if (!folder) folder = desktop;
  return std::make_unique<TvtShellFolder>(nullptr, std::move(folder), id.Get());
}

IContextMenu2* ActiveContextMenu2() { return g_contextMenu2; }

namespace {

// Owns the popup menu for one ShowContextMenu call and destroys it on every return path; copying
// is deleted so it is destroyed only once.
class MenuHandle {
 public:
  MenuHandle() : menu_(CreatePopupMenu()) {}
  ~MenuHandle() {
    if (menu_) DestroyMenu(menu_);
  }
  MenuHandle(const MenuHandle&) = delete;
  MenuHandle& operator=(const MenuHandle&) = delete;
  HMENU Get() const { return menu_; }

 private:
  HMENU menu_;
};

std::string VerbOf(IContextMenu* menu, UINT index) {
  char verb[256] = {};
  if (FAILED(menu->GetCommandString(index, GCS_VERBA, nullptr, verb, sizeof(verb)))) return {};
  // Forces a terminator in case the handler filled the whole buffer without one.
  verb[sizeof(verb) - 1] = 0;
  return verb;
}

}  // namespace

void TvtShellFolder::ShowContextMenu(HWND control, POINT clientPoint,
                                     TvtShellVerbHandler* handler) const {
  IShellFolder* parent = ParentShellFolder();
  if (!parent) return;
  void* raw = nullptr;
  PCUITEMID_CHILD item = reinterpret_cast<PCUITEMID_CHILD>(RelativeID());
  if (FAILED(parent->GetUIObjectOf(control, 1, &item, IID_IContextMenu, nullptr, &raw)) || !raw)
    return;
  ComPtr<IContextMenu> menu(static_cast<IContextMenu*>(raw));
  MenuHandle popup;
  if (!popup.Get()) return;
  // Command ids start at 1, so every id TrackPopupMenu returns is the handler's offset plus 1 and
  // 0 stays free for a cancelled menu.
  menu->QueryContextMenu(popup.Get(), 0, 1, 0x7FFF, CMF_EXPLORE | CMF_CANRENAME);
  raw = nullptr;
  ComPtr<IContextMenu2> menu2;
  if (SUCCEEDED(menu->QueryInterface(IID_IContextMenu2, &raw)) && raw)
    menu2 = ComPtr<IContextMenu2>(static_cast<IContextMenu2*>(raw));
  // Published for the span of TrackPopupMenu only, through ActiveContextMenu2; it may stay null
  // when the menu has no IContextMenu2.
  g_contextMenu2 = menu2.Get();
  POINT screen = clientPoint;
  ClientToScreen(control, &screen);
  const UINT command = static_cast<UINT>(TrackPopupMenu(
      popup.Get(), TPM_LEFTALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0,
      control, nullptr));
  g_contextMenu2 = nullptr;
  // Zero means the menu was dismissed without a choice; the handler is then not told at all.
  if (command == 0) return;
  // For example a chosen id of 5 is offset 4, used both for the verb lookup and, as
  // MAKEINTRESOURCEA, for InvokeCommand.
  const std::string verb = VerbOf(menu.Get(), command - 1);
  bool handled = false;
  // The handler sees the verb first; if it sets handled, the shell command is not invoked and
  // success is taken as true.
  if (handler) handler->HandleShellVerb(verb, handled);
  bool success = handled;
  if (!handled) {
    CMINVOKECOMMANDINFO invoke{};
    invoke.cbSize = sizeof(invoke);
    invoke.hwnd = control;
    invoke.lpVerb = MAKEINTRESOURCEA(command - 1);
    invoke.nShow = SW_SHOWNORMAL;
    success = SUCCEEDED(menu->InvokeCommand(&invoke));
  }
  // ShellVerbDone follows every chosen command, whether the handler or the shell ran it.
  if (handler) handler->ShellVerbDone(verb, success);
}

}  // namespace folvane
