/*
 * A tree view of the shell namespace. Each node's Data owns one TvtShellFolder, created when the
 * node is added and deleted in Deleting. BuildTree makes the root node from root_, ListChildren
 * lists a folder's children when its node first expands, and RefreshNode rebuilds a subtree while
 * keeping expansion, selection and scroll position. busy_ marks rebuilds and programmatic
 * selection, so change callbacks, CanChange and SelectIdList stay out of them. With autoRefresh_
 * on, the notifier watches the selected node's folder, and a rename refreshes the parent through a
 * posted message.
 */
#include "shell/win/vtShellCtrls.h"

#include <shellapi.h>

#include <cstring>
#include <exception>
#include <vector>

#include "base/FlagScope.h"
#include "runtime/win/Application.h"
#include "runtime/win/LongPaths.h"
#include "shell/win/vtShellChangeNotifier.h"

namespace folvane {

namespace {

// A rename ends inside the tree's own notification; the parent is
// refreshed once the tree has finished with the edited item.
constexpr UINT kRefreshParentMessage = WM_APP + 0x18;

// Owner window for any shell interface the enumeration shows; null when there is no application
// object.
HWND ApplicationWindow() { return Application ? Application->Handle() : nullptr; }

// Shows the wait cursor for its lifetime and restores the previous cursor on leaving scope,
// exceptions included.
class HourglassCursor {
 public:
  HourglassCursor() : old_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
  ~HourglassCursor() { SetCursor(old_); }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;

 private:
  HCURSOR old_;
};

// Pairs BeginUpdate with EndUpdate, even when an exception leaves the scope.
class UpdateGuard {
 public:
  explicit UpdateGuard(TTreeView& tree) : tree_(tree) { tree_.BeginUpdate(); }
  ~UpdateGuard() { tree_.EndUpdate(); }
  UpdateGuard(const UpdateGuard&) = delete;
  UpdateGuard& operator=(const UpdateGuard&) = delete;

 private:
  TTreeView& tree_;
};

// Drive paths such as "C:\Temp" and UNC paths starting with two backslashes count; other shell
// names do not, so RefreshNode tests existence on disk only for real paths.
bool IsFileSystemPath(const std::wstring& path) {
  return (path.size() >= 3 && path[1] == L':' && path[2] == L'\\') || path.compare(0, 2, L"\\\\") == 0;
}

// Both the desktop's comparison and the number of ids must agree.
bool SameItem(PCIDLIST_ABSOLUTE a, PCIDLIST_ABSOLUTE b) {
  return CompareShellIds(TvtShellFolder::Desktop().ShellFolder(), a, b) == 0 &&
         IdListCount(a) == IdListCount(b);
}

}  // namespace

TsShellTreeView::TsShellTreeView(TComponent* owner)
    : TsTreeView(owner), notifier_(std::make_unique<TvtShellChangeNotifier>(nullptr)) {
  RightClickSelect = true;
}

TsShellTreeView::~TsShellTreeView() {
  MarkDestroying();
  // The notifier goes first so no change callback runs while nodes are cleared.
  notifier_.reset();
  // Nodes own their folders: release them while this class still stands.
  ClearNodes();
}

void TsShellTreeView::Loaded() {
  TsTreeView::Loaded();
  // Without a window yet, CreateWindowHandleDone builds the tree instead.
  if (HandleAllocated()) BuildTree();
}

void TsShellTreeView::CreateWindowHandleDone() {
  TsTreeView::CreateWindowHandleDone();
  // Takes the system's small-icon list, so folder image indexes are the shell's own, then gives it
  // the control's background colour.
  if (UseShellImages) {
    SHFILEINFOW info{};
    auto list = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoW(L"C:\\", 0, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    if (list) SetImages(list);
    ColorsChanged();
  }
  // While loading, the build waits for Loaded.
  if (!Loading()) BuildTree();
}

TvtShellFolder* TsShellTreeView::FolderOf(const TTreeNode* node) const {
  return node ? static_cast<TvtShellFolder*>(node->Data) : nullptr;
}

void TsShellTreeView::Deleting(TTreeNode* node) {
  // Forgets the node if it was changingNode_ and deletes the folder it owns, so neither pointer
  // outlives the node.
  if (node == changingNode_) changingNode_ = nullptr;
  delete FolderOf(node);
  node->Data = nullptr;
  TsTreeView::Deleting(node);
}

void TsShellTreeView::SetRoot(const TvtRoot& root) {
  if (SameText(root, root_)) return;
  // The old root is kept so a failed build restores root_. While busy, loading or windowless only
  // root_ changes and the tree is built later.
  oldRoot_ = root_;
  root_ = root;
  if (busy_ || Loading() || !HandleAllocated()) return;
  try {
    BuildTree();
  } catch (...) {
    root_ = oldRoot_;
    throw;
  }
}

// The old nodes are cleared only once the new root exists. A failed root creation leaves the tree
// as it was, and the error is rethrown at the end. The root node gets its own folder sharing the
// root's IShellFolder, while rootFolder_ keeps the root object.
void TsShellTreeView::BuildTree() {
  std::unique_ptr<TvtShellFolder> root;
  std::exception_ptr error;
  try {
    root = CreateRootFolder(root_);
  } catch (...) {
    error = std::current_exception();
  }
  if (root) {
    FlagScope busy(busy_);
    ClearNodes();
    auto* folder = new TvtShellFolder(nullptr, ComPtr<IShellFolder>::Share(root->ShellFolder()),
                                      root->AbsoluteID());
    const std::wstring name = ApplyShowExtension(
        ShellDisplayName(TvtShellFolder::Desktop().ShellFolder(), root->AbsoluteID(),
                         SHGDN_NORMAL),
        folder->Path(), FileExists(folder->Path()), ShowExt);
    TTreeNode* node = AddFolderNode(nullptr, folder, name);
    node->SetHasChildren(root->HasSubFolder());
    node->Expand(false);
    node->Select();
    rootFolder_ = std::move(root);
  }
  if (error) std::rethrow_exception(error);
}

// Takes ownership of folder: deleted if no node can be added, otherwise owned by node->Data.
TTreeNode* TsShellTreeView::AddFolderNode(TTreeNode* parent, TvtShellFolder* folder,
                                          const std::wstring& text) {
  TTreeNode* node;
  try {
    node = AddChild(parent, text);
  } catch (...) {
    delete folder;
    throw;
  }
  node->Data = folder;
  SetShellImages(node, *folder);
  return node;
}

void TsShellTreeView::SetShellImages(TTreeNode* node, const TvtShellFolder& folder) {
  if (UseShellImages) {
    node->SetImageIndex(folder.ImageIndex(false));
    const int open = folder.ImageIndex(true);
    // An open-state index of 0 falls back to the closed image; the events may override both.
    node->SetSelectedIndex(open == 0 ? node->ImageIndex() : open);
  }
  if (OnGetImageIndex) OnGetImageIndex(this, node);
  if (OnGetSelectedIndex) OnGetSelectedIndex(this, node);
}

// Adds one child node per enumerated item, with a wait cursor and updates batched. Each item id is
// owned by an IdList. The child's IShellFolder is bound through its absolute id, and the child
// keeps the relative one. OnAddFolder may veto an item, whose folder is then deleted.
void TsShellTreeView::ListChildren(TTreeNode* node) {
  TvtShellFolder* folder = FolderOf(node);
  if (!folder || !folder->ShellFolder()) return;
  HourglassCursor hourglass;
  UpdateGuard update(*this);
  const unsigned flags = EnumerationFlags(ObjectTypes);
  IEnumIDList* raw = nullptr;
  // Anything but S_OK, S_FALSE included, leaves the node without children.
  if (folder->ShellFolder()->EnumObjects(ApplicationWindow(), flags, &raw) != S_OK || !raw)
    return;
  ComPtr<IEnumIDList> items(raw);
  const IdListAllocator& shell = ShellIdListAllocator();
  PITEMID_CHILD item = nullptr;
  ULONG fetched = 0;
  while (items->Next(1, &item, &fetched) == S_OK && item) {
    IdList owned(item, shell);
    IdList absolute = ConcatIdLists(folder->AbsoluteID(), owned.Get(), shell);
    auto* child = new TvtShellFolder(
        folder,
        TvtShellFolder::ChildShellFolder(folder->ShellFolder(),
                                         static_cast<PCUIDLIST_RELATIVE>(owned.Get()),
                                         static_cast<PCIDLIST_ABSOLUTE>(absolute.Get())),
        owned.Get());
    bool canAdd = true;
    if (OnAddFolder) OnAddFolder(this, child, canAdd);
    if (!canAdd) {
      delete child;
      continue;
    }
    TTreeNode* n = AddFolderNode(node, child, child->DisplayName(ShowExt));
    bool hasChildren = child->HasSubFolder();
    // When non-folders are listed, any sub-item makes a node expandable, not only subfolders.
    if (ObjectTypes & otNonFolders) hasChildren = child->HasSubItems(flags);
    n->SetHasChildren(hasChildren);
    // Overlay 1 marks shared items.
    if (child->IsShared()) n->SetOverlayIndex(1);
  }
  IShellFolder* order = folder->ShellFolder();
  // Children end in the order the parent folder's own comparison gives their relative ids.
  SortChildren(node, [this, order](TTreeNode* a, TTreeNode* b) {
    return CompareShellIds(order, FolderOf(a)->RelativeID(), FolderOf(b)->RelativeID());
  });
}

// Lists children only on the first expansion of a node that claims children but has none. A
// non-folder item is opened through the shell instead, in its own directory. HasChildren then
// follows the nodes actually present, so an empty folder loses its expand button.
bool TsShellTreeView::CanExpand(TTreeNode* node) {
  const bool allow = TsTreeView::CanExpand(node);
  TvtShellFolder* folder = FolderOf(node);
  if (!allow || !folder) return allow;
  if (folder->IsFolder(true)) {
    if (node->HasChildren() && !node->GetFirstChild()) ListChildren(node);
  } else {
    const std::wstring path = folder->Path();
    // "C:\a\b.txt" gives "C:\a\"; with no separator find_last_of gives npos, npos + 1 wraps to 0
    // and dir is empty.
    const std::wstring dir = path.substr(0, path.find_last_of(L"\\/") + 1);
    ShellExecuteW(Handle(), nullptr, path.c_str(), nullptr, dir.c_str(), SW_HIDE);
  }
  node->SetHasChildren(node->GetFirstChild() != nullptr);
  return allow;
}

bool TsShellTreeView::CanChange(TTreeNode* node) {
  const bool allow = TsTreeView::CanChange(node);
  // Only selection changes outside busy_ record changingNode_ and move the watch.
  if (allow && !busy_) {
    changingNode_ = node;
    if (autoRefresh_) WatchNode(node);
  }
  return allow;
}

void TsShellTreeView::SetAutoRefresh(bool value) {
  autoRefresh_ = value;
  if (!value) {
    // Only a new notifier stops the old one's thread.
    notifier_ = std::make_unique<TvtShellChangeNotifier>(nullptr);
    return;
  }
  WatchNode(Selected());
}

void TsShellTreeView::WatchNode(TTreeNode* node) {
  TvtShellFolder* folder = FolderOf(node);
  if (!folder) return;
  notifier_->SetRoot(folder->Path());
  notifier_->SetWatchSubTree(false);
  // The callback refreshes whichever node is selected when the change arrives.
  notifier_->SetOnChange([this] {
    // A change can arrive inside any message loop: never under a name being
    // edited or a rebuild in progress.
    if (!busy_ && !IsEditing()) RefreshNode(Selected());
  });
}

std::wstring TsShellTreeView::Path() const {
  TvtShellFolder* folder = SelectedFolder();
  return folder ? folder->Path() : std::wstring();
}

void TsShellTreeView::SetPath(const std::wstring& path) {
  // A string RootPathFromString resolves is expanded to a full path; otherwise it is parsed as
  // given, which lets shell names that are not file paths through.
  const std::wstring rooted = RootPathFromString(path);
  const std::wstring full = rooted.empty() ? std::wstring() : FullPathName(rooted);
  IdList id = ParsePath(full.empty() ? path : full);
  SelectIdList(static_cast<PCIDLIST_ABSOLUTE>(id.Get()));
}

// Walks start's subtree in tree order and stops at the first later node at or above start's level;
// start itself is checked too. Without start the whole tree is searched, as level -1 never stops
// it.
TTreeNode* TsShellTreeView::FindNode(PCIDLIST_ABSOLUTE id, TTreeNode* start) const {
  TTreeNode* n = start ? start : GetFirstNode();
  const int level = start ? start->Level() : -1;
  for (; n; n = n->GetNext()) {
    if (n != start && n->Level() <= level) break;
    if (TvtShellFolder* f = FolderOf(n); f && SameItem(f->AbsoluteID(), id)) return n;
  }
  return nullptr;
}

void TsShellTreeView::SelectIdList(PCIDLIST_ABSOLUTE id) {
  // Nothing happens while busy, loading, empty, or when the item is already selected.
  if (busy_ || Loading() || !GetFirstNode()) return;
  if (TvtShellFolder* f = SelectedFolder(); f && SameItem(f->AbsoluteID(), id)) return;
  TTreeNode* target = nullptr;
  {
    FlagScope busy(busy_);
    UpdateGuard update(*this);
    TTreeNode* at = GetFirstNode();
    // Each ancestor found is expanded and the next search starts under it; an ancestor not in the
    // tree leaves the search at the last one found.
    for (const IdList& ancestor : AncestorsOf(id, ShellIdListAllocator())) {
      if (TTreeNode* found = FindNode(static_cast<PCIDLIST_ABSOLUTE>(ancestor.Get()), at)) {
        found->Expand(false);
        at = found;
      }
    }
    target = FindNode(id, at);
    if (target) target->Select();
  }
  // The busy selection watched nothing: watch the node it ended on.
  if (target && autoRefresh_) WatchNode(target);
  if (target) target->MakeVisible();
}

// Expands, within newNode's subtree, the match by absolute id of each expanded descendant of
// oldNode; it must run while oldNode still exists.
void TsShellTreeView::RestoreExpansion(TTreeNode* oldNode, TTreeNode* newNode) {
  const int level = oldNode->Level();
  for (TTreeNode* d = oldNode->GetNext(); d && d->Level() > level; d = d->GetNext()) {
    if (!d->Expanded()) continue;
    if (TTreeNode* match = FindNode(FolderOf(d)->AbsoluteID(), newNode)) match->Expand(false);
  }
  if (oldNode->Expanded()) newNode->Expand(false);
}

// A node whose item has gone from disk is dropped by re-listing its parent. Otherwise a fresh node
// is inserted next to the old one, listed anew and given its images and expansion, and then the
// old node is deleted. Selection and top item are found again by absolute id; a vanished selection
// falls back to the renewed node.
void TsShellTreeView::RefreshNode(TTreeNode* node) {
  TvtShellFolder* old = FolderOf(node);
  if (!old) return;
  // A folder removed outside goes with its node: its parent is re-listed.
  const std::wstring path = old->Path();
  if (node->Parent() && IsFileSystemPath(path) && !DirectoryExists(path) && !FileExists(path)) {
    RefreshNode(node->Parent());
    return;
  }
  const IdListAllocator& shell = ShellIdListAllocator();
  // Copied, because the folders owning these ids are deleted with the old node.
  IdList top = TopItem() ? CopyIdList(FolderOf(TopItem())->AbsoluteID(), shell) : IdList();
  IdList selected = SelectedFolder() ? CopyIdList(SelectedFolder()->AbsoluteID(), shell) : IdList();
  FlagScope busy(busy_);
  UpdateGuard update(*this);
  TvtShellFolder* parent = FolderOf(node->Parent());
  // The item is bound again from its parent so its contents are read anew; the root has no parent
  // and shares its own IShellFolder.
  ComPtr<IShellFolder> shellFolder =
      parent ? TvtShellFolder::ChildShellFolder(parent->ShellFolder(), old->RelativeID(),
                                                old->AbsoluteID())
             : ComPtr<IShellFolder>::Share(old->ShellFolder());
  auto* fresh = new TvtShellFolder(parent, std::move(shellFolder), old->RelativeID());
  TTreeNode* renewed;
  try {
    renewed = Insert(node, node->Text());
  } catch (...) {
    delete fresh;
    throw;
  }
  renewed->Data = fresh;
  ListChildren(renewed);
  renewed->SetImageIndex(node->ImageIndex());
  renewed->SetSelectedIndex(node->SelectedIndex());
  renewed->SetHasChildren(renewed->GetFirstChild() != nullptr);
  RestoreExpansion(node, renewed);
  node->Delete();
  TTreeNode* select = selected ? FindNode(static_cast<PCIDLIST_ABSOLUTE>(selected.Get())) : nullptr;
  SetSelected(select ? select : renewed);
  if (TTreeNode* t = top ? FindNode(static_cast<PCIDLIST_ABSOLUTE>(top.Get())) : nullptr)
    SetTopItem(t);
}

bool TsShellTreeView::Edited(TTreeNode* node, std::wstring& text) {
  // Recorded before the base handler runs, while focus still shows where editing ended.
  editEndedByFocusLoss_ = HandleAllocated() && GetFocus() != Handle() && GetFocus() != EditHandle();
  if (!TsTreeView::Edited(node, text)) return false;
  TvtShellFolder* folder = FolderOf(node);
  if (!folder || text == node->Text()) return false;
  if (!folder->Rename(text, Handle())) return false;
  // The parent's id is copied because the refresh will replace the node owning it.
  if (TvtShellFolder* parent = FolderOf(node->Parent())) {
    pendingRefresh_ = CopyIdList(parent->AbsoluteID(), ShellIdListAllocator());
    PostMessageW(Handle(), kRefreshParentMessage, 0, 0);
  }
  return true;
}

// Read once: returns the flag and clears it.
bool TsShellTreeView::TakeEditEndedByFocusLoss() {
  const bool was = editEndedByFocusLoss_;
  editEndedByFocusLoss_ = false;
  return was;
}

void TsShellTreeView::ShowContextMenuAt(POINT client) {
  TvtShellFolder* folder = SelectedFolder();
  if (!folder) return;
  folder->ShowContextMenu(Handle(), client, this);
}

void TsShellTreeView::HandleShellVerb(const std::string& verb, bool& handled) {
  // "rename" edits in place and marks the verb handled; "open" runs with the selected folder as
  // current directory, restored in ShellVerbDone.
  if (verb == "rename") {
    if (TTreeNode* node = Selected()) node->EditText();
    handled = true;
  } else if (verb == "open") {
    savedCurrentDir_ = CurrentDirectory();
    if (TvtShellFolder* f = SelectedFolder()) SetCurrentDirectoryW(f->Path().c_str());
  }
}

void TsShellTreeView::ShellVerbDone(const std::string& verb, bool) {
  TTreeNode* node = Selected();
  // After "delete" the node goes only if its item is really gone, so a cancelled delete keeps it;
  // "paste" re-lists the selected node.
  if (verb == "delete" && node) {
    const std::wstring path = FolderOf(node)->Path();
    if (!DirectoryExists(path) && !FileExists(path)) node->Delete();
  } else if (verb == "paste" && node) {
    RefreshNode(node);
  } else if (verb == "open" && !savedCurrentDir_.empty()) {
    SetCurrentDirectoryW(savedCurrentDir_.c_str());
  }
}

// While a shell context menu is up, its popup and owner-drawn messages go to it; WM_MENUCHAR
// answers 0, the others TRUE.
bool TsShellTreeView::ForwardMenuMessage(Message& m) {
  IContextMenu2* menu = ActiveContextMenu2();
  if (!menu) return false;
  if (m.msg != WM_INITMENUPOPUP && m.msg != WM_MEASUREITEM && m.msg != WM_MENUCHAR &&
      m.msg != WM_DRAWITEM)
    return false;
  menu->HandleMenuMsg(m.msg, m.wParam, m.lParam);
  m.result = m.msg == WM_MENUCHAR ? 0 : TRUE;
  return true;
}

void TsShellTreeView::WndProc(Message& m) {
  if (ForwardMenuMessage(m)) return;
  switch (m.msg) {
    case WM_CONTEXTMENU:
      if (AutoContextMenus) {
        POINT p{static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam))};
        // An lParam of -1 means the menu was asked for from the keyboard.
        if (m.lParam == -1) {
          // From the keyboard: at the selected node.
          RECT r{};
          if (TTreeNode* n = Selected()) {
            // The platform reads the item from the rectangle's first bytes.
            const HTREEITEM item = n->ItemId();
            std::memcpy(&r, &item, sizeof(item));
            SendMessageW(Handle(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r));
          }
          // Without a selection the menu opens at the client origin.
          p = {r.left, r.bottom};
        } else {
          ScreenToClient(Handle(), &p);
        }
        ShowContextMenuAt(p);
        return;
      }
      break;
    case WM_SETFOCUS:
      // Focus is back, so an earlier focus-loss flag no longer applies.
      editEndedByFocusLoss_ = false;
      break;
    default:
      if (m.msg == kRefreshParentMessage) {
        // Moved out so a second posted message finds nothing. A parent no longer in the tree gives
        // FindNode null, which RefreshNode ignores.
        IdList pending = std::move(pendingRefresh_);
        if (pending) RefreshNode(FindNode(static_cast<PCIDLIST_ABSOLUTE>(pending.Get())));
        return;
      }
      break;
  }
  TsTreeView::WndProc(m);
}

}  // namespace folvane
