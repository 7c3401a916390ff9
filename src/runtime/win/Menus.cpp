/*
 * Builds Win32 menu handles from a tree of TMenuItem objects and sends the platform's menu
 * messages back to those items. Each item takes a 16-bit command number when it is constructed and
 * is recorded in a process-wide registry, keyed by command and, once it has a handle, by HMENU.
 * DispatchMenuMessage and TMenu::MenuChar use these maps to turn WM_COMMAND, WM_MEASUREITEM,
 * WM_DRAWITEM and WM_MENUCHAR back into items. Property setters call Changed, which refills the
 * parent's platform menu from items_ and then notifies the owning TMenu. FillMenu recurses into
 * child submenus, creating their handles lazily through Handle.
 */
#include "runtime/win/Menus.h"

#include <algorithm>
#include <cwctype>
#include <exception>
#include <unordered_map>

#include "runtime/win/Application.h"
#include "runtime/win/MenuItemDefaults.h"
#include "win32/HandleCount.h"

namespace folvane {

namespace {

// Items that exist, by command and by submenu. Commands are process-wide
// because the platform reports them without saying which menu they came
// from.
struct MenuRegistry {
  // Filled by NewCommand when an item is constructed and cleared by its destructor, so a command
  // found here belongs to a live item.
  std::unordered_map<UINT, TMenuItem*> byCommand;
  // Holds only items whose handle exists; Handle adds the entry and DestroyMenuHandle erases it.
  std::unordered_map<HMENU, TMenuItem*> byMenu;
  // NewCommand advances this before handing it out, so the first item gets command 2.
  UINT nextCommand = 1;
};

// A function-local static is built on first use, so items created at any point of start-up find
// the maps ready.
MenuRegistry& Registry() {
  static MenuRegistry registry;
  return registry;
}

UINT NewCommand(TMenuItem* item) {
  MenuRegistry& r = Registry();
  // Menu commands are 16 bits in WM_COMMAND; skip those still in use after
  // a wrap.
  do {
    // The range wraps from 0xFFFF back to 1, so 0 is never handed out; Popup relies on this by
    // treating 0 as no choice. For example 0xFFFE becomes 0xFFFF, and 0xFFFF becomes 1.
    r.nextCommand = r.nextCommand >= 0xFFFF ? 1 : r.nextCommand + 1;
  } while (r.byCommand.count(r.nextCommand));
  r.byCommand[r.nextCommand] = item;
  return r.nextCommand;
}

// Returns the display name of a key code, or an empty string for keys it does not name, which
// makes ShortCutToText show no shortcut at all.
std::wstring KeyName(WORD key) {
  switch (key) {
    case VK_BACK: return L"BkSp";
    case VK_TAB: return L"Tab";
    case VK_RETURN: return L"Enter";
    case VK_ESCAPE: return L"Esc";
    case VK_SPACE: return L"Space";
    case VK_PRIOR: return L"PgUp";
    case VK_NEXT: return L"PgDn";
    case VK_END: return L"End";
    case VK_HOME: return L"Home";
    case VK_LEFT: return L"Left";
    case VK_UP: return L"Up";
    case VK_RIGHT: return L"Right";
    case VK_DOWN: return L"Down";
    case VK_INSERT: return L"Ins";
    case VK_DELETE: return L"Del";
    default: break;
  }
  // Digit and letter key codes equal their characters, so the code itself is the text.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::wstring(1, key);
  // Function keys are numbered from VK_F1, so VK_F5 gives "F5".
  if (key >= VK_F1 && key <= VK_F24) return L"F" + std::to_wstring(key - VK_F1 + 1);
  return {};
}

// The caption's "&" letter (a doubled "&&" is a plain ampersand).
wchar_t AccelLetter(const std::wstring& caption) {
  // The loop stops one short of the end, so a trailing "&" has no letter. For "Save && &Quit" the
  // doubled ampersand is stepped over and 'Q' is returned.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != L'&') continue;
    if (caption[i + 1] != L'&') return caption[i + 1];
    ++i;
  }
  return 0;
}

// Returns the first character that is not "&". "&&Tools" gives 'T', and an empty caption gives 0.
wchar_t FirstLetter(const std::wstring& caption) {
  for (wchar_t c : caption)
    if (c != L'&') return c;
  return 0;
}

// A zero letter never matches, so captions without a letter are never chosen. Comparing
// upper-cased characters makes 'q' match "&Quit".
bool SameLetter(wchar_t a, wchar_t b) { return a && std::towupper(a) == std::towupper(b); }

}  // namespace

// Only the key's low 8 bits are kept, which ShortCutToText reads back; the modifier flags are ORed
// in unchanged.
TShortCut ShortCut(WORD key, TShortCut modifiers) {
  return static_cast<TShortCut>((key & 0xFF) | modifiers);
}

// The modifiers are always written in the order Shift, Ctrl, Alt, so ShortCut('S', scCtrl |
// scShift) gives "Shift+Ctrl+S".
std::wstring ShortCutToText(TShortCut shortCut) {
  const std::wstring name = KeyName(shortCut & 0xFF);
  if (name.empty()) return {};
  std::wstring text;
  if (shortCut & scShift) text += L"Shift+";
  if (shortCut & scCtrl) text += L"Ctrl+";
  if (shortCut & scAlt) text += L"Alt+";
  return text + name;
}

// --- TMenuItem

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) { command_ = NewCommand(this); }

TMenuItem::~TMenuItem() {
  // Once the item is marked, Changed and Remove skip refilling menus while the tree is being torn
  // down.
  MarkDestroying();
  // The parent's Remove also takes this item's submenu out of the parent's platform menu.
  if (parent_) parent_->Remove(this);
  // The submenu lets go of its entries first, so that deleting a child
  // does not find its own submenu still held by this one.
  if (handle_) {
    while (GetMenuItemCount(handle_) > 0) RemoveMenu(handle_, 0, MF_BYPOSITION);
  }
  // Each child's parent_ is cleared before it is deleted, so the child's destructor does not call
  // Remove on this item again.
  while (!items_.empty()) {
    TMenuItem* child = items_.back();
    items_.pop_back();
    child->parent_ = nullptr;
    delete child;
  }
  // By now the platform menu is empty, so DestroyMenu cannot take children's submenus with it.
  DestroyMenuHandle();
  // Frees the command number for reuse by NewCommand after a wrap.
  Registry().byCommand.erase(command_);
}

void TMenuItem::DestroyMenuHandle() {
  if (!handle_) return;
  Registry().byMenu.erase(handle_);
  DestroyMenu(handle_);
  // Balances the HandleCount::Created call in Handle.
  HandleCount::Released(HandleKind::Menu);
  handle_ = nullptr;
}

void TMenuItem::SetCaption(const std::wstring& caption) {
  // Every setter returns early when the value is unchanged, which spares a menu refill.
  if (caption == caption_) return;
  caption_ = caption;
  Changed();
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
  if (shortCut == shortCut_) return;
  shortCut_ = shortCut;
  Changed();
}

void TMenuItem::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  // Checking a radio item clears the other radio items of its group (the
  // consecutive radio items around it).
  if (checked && radioItem_ && parent_) {
    // The index counts hidden siblings too. With siblings [A radio, B radio, separator, C radio],
    // checking B clears A only, because the separator is not a radio item and ends the scan.
    const int at = MenuIndex();
    for (int i = at - 1; i >= 0 && parent_->Items(i)->radioItem_; --i)
      parent_->Items(i)->checked_ = false;
    for (int i = at + 1; i < parent_->Count() && parent_->Items(i)->radioItem_; ++i)
      parent_->Items(i)->checked_ = false;
  }
  Changed();
}

void TMenuItem::SetRadioItem(bool radio) {
  if (radio == radioItem_) return;
  radioItem_ = radio;
  Changed();
}

void TMenuItem::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed();
}

void TMenuItem::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed();
}

void TMenuItem::SetDefault(bool value) {
  if (value == default_) return;
  default_ = value;
  Changed();
}

void TMenuItem::SetBreak(TMenuBreak value) {
  if (value == break_) return;
  break_ = value;
  Changed();
}

void TMenuItem::SetImageIndex(int index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  Changed();
}

void TMenuItem::SetBitmap(TBitmap bitmap) {
  // There is no equality check here, so every call refills the menu.
  bitmap_ = std::move(bitmap);
  Changed();
}

TMenuItem* TMenuItem::Add(TMenuItem* item) { return Insert(Count(), item); }

TMenuItem* TMenuItem::Insert(int index, TMenuItem* item) {
  // A null item or the item itself is returned unchanged without being inserted.
  if (!item || item == this) return item;
  if (item->parent_) item->parent_->Remove(item);
  // Out-of-range positions are pinned, so with two children Insert(-3) places the item first and
  // Insert(99) places it last.
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  // Changed refills the parent's menu, and FillMenu recurses into this item's submenu, so the new
  // child appears in it.
  Changed();
  return item;
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  // An item that is not a child is ignored.
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
  if (handle_) {
    // The submenu of a removed item stays with that item.
    if (item->handle_) {
      // Entries are matched by submenu handle and removed without being destroyed, so the removed
      // item keeps a working submenu.
      for (int i = GetMenuItemCount(handle_) - 1; i >= 0; --i)
        if (GetSubMenu(handle_, i) == item->handle_) RemoveMenu(handle_, i, MF_BYPOSITION);
    }
    if (!Destroying()) FillMenu(handle_);
  }
  if (!Destroying()) Changed();
}

int TMenuItem::MenuIndex() const {
  // Items without a parent, such as the root, give -1.
  if (!parent_) return -1;
  const auto& siblings = parent_->items_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Only the root item has menu_ set (by the TMenu constructor), so a detached subtree gives null.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* item = this;
  while (item->parent_) item = item->parent_;
  return item->menu_;
}

bool TMenuItem::IsOwnerDrawn() const {
  // An item is owner-drawn when it has its own measure or draw handler, or when its menu's
  // OwnerDraw is on.
  if (OnAdvancedDrawItem || OnMeasureItem) return true;
  const TMenu* menu = GetParentMenu();
  return menu && menu->OwnerDraw();
}

HMENU TMenuItem::Handle() {
  if (!handle_) {
    // Only the root item of a main menu becomes a menu bar; every other handle is a popup.
    const bool bar = !parent_ && menu_ && menu_->IsMainMenu();
    handle_ = bar ? CreateMenu() : CreatePopupMenu();
    // On failure handle_ stays null, so the next call tries again.
    if (!handle_) return nullptr;
    HandleCount::Created(HandleKind::Menu);
    // The registry entry lets MenuChar find the item from the HMENU that WM_MENUCHAR reports.
    Registry().byMenu[handle_] = this;
    FillMenu(handle_);
  }
  return handle_;
}

void TMenuItem::RebuildHandle() {
  // Only an existing handle is refilled; no handle is created here.
  if (handle_) FillMenu(handle_);
}

void TMenuItem::FillMenu(HMENU menu) {
  // Entries are removed, never deleted: submenus belong to their items.
  while (GetMenuItemCount(menu) > 0) RemoveMenu(menu, 0, MF_BYPOSITION);
  for (TMenuItem* item : items_) {
    // Hidden items get no entry at all, so platform positions count visible items only, which
    // MenuChar relies on.
    if (!item->visible_) continue;
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_SUBMENU;
    const bool ownerDrawn = item->IsOwnerDrawn();
    info.fType = 0;
    if (item->IsLine()) info.fType |= MFT_SEPARATOR;
    if (ownerDrawn) info.fType |= MFT_OWNERDRAW;
    if (item->radioItem_) info.fType |= MFT_RADIOCHECK;
    if (item->break_ == TMenuBreak::mbBreak) info.fType |= MFT_MENUBREAK;
    if (item->break_ == TMenuBreak::mbBarBreak) info.fType |= MFT_MENUBARBREAK;
    if (item->checked_) info.fState |= MFS_CHECKED;
    if (!item->enabled_) info.fState |= MFS_DISABLED;
    if (item->default_) info.fState |= MFS_DEFAULT;
    // The command comes back in WM_COMMAND or from TrackPopupMenu and is looked up with
    // FromCommand.
    info.wID = item->command_;
    // The item pointer comes back in WM_MEASUREITEM and WM_DRAWITEM, where FromItemData checks it
    // against the registry.
    info.dwItemData = reinterpret_cast<ULONG_PTR>(item);
    info.hSubMenu = item->items_.empty() ? nullptr : item->Handle();
    // Handle fills only a newly created menu, so an existing submenu is refilled here.
    if (info.hSubMenu) item->FillMenu(info.hSubMenu);
    // Owner-drawn items carry no text: the platform would otherwise match
    // their letters itself on some systems and not on others; WM_MENUCHAR
    // answers for all of them the same way.
    std::wstring text = item->caption_;
    const std::wstring shortCut = ShortCutToText(item->shortCut_);
    // The shortcut follows a tab, for example "&Open\tCtrl+O".
    if (!shortCut.empty()) text += L"\t" + shortCut;
    if (!ownerDrawn && !item->IsLine()) {
      info.fMask |= MIIM_STRING;
      info.dwTypeData = text.data();
    }
    // Each entry is appended after the ones already inserted, keeping the order of items_.
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
  }
}

void TMenuItem::Changed() {
  if (Destroying()) return;
  // A change to a child's caption refills its parent's menu, and the recursion in FillMenu
  // refreshes the child's own submenu too.
  TMenuItem* above = parent_ ? parent_ : this;
  if (above->handle_) above->FillMenu(above->handle_);
  if (TMenu* menu = GetParentMenu()) menu->MenuChanged();
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

TMenuItem* TMenuItem::FromMenuHandle(HMENU menu) {
  auto& map = Registry().byMenu;
  auto it = map.find(menu);
  return it == map.end() ? nullptr : it->second;
}

TMenuItem* TMenuItem::FromCommand(UINT command) {
  auto& map = Registry().byCommand;
  auto it = map.find(command);
  return it == map.end() ? nullptr : it->second;
}

TMenuItem* TMenuItem::FromItemData(ULONG_PTR data) {
  // Only pointers the registry still holds are trusted: a menu may report
  // an item that has been freed while its popup was still on screen.
  auto* item = reinterpret_cast<TMenuItem*>(data);
  if (!item) return nullptr;
  // Checks the pointer by scanning all registered items, so the cost grows with the number of
  // items.
  for (const auto& entry : Registry().byCommand)
    if (entry.second == item) return item;
  return nullptr;
}

// --- TMenu

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr)) {
  // Linking the root item to its menu lets GetParentMenu resolve any item in the tree.
  items_->menu_ = this;
}

TMenu::~TMenu() { MarkDestroying(); }

void TMenu::SetOwnerDraw(bool value) {
  if (value == ownerDraw_) return;
  ownerDraw_ = value;
  // FillMenu reads the owner-draw setting per item, so the whole tree is rebuilt.
  items_->RebuildHandle();
  MenuChanged();
}

LRESULT TMenu::MenuChar(wchar_t ch, HMENU menu) {
  TMenuItem* parent = TMenuItem::FromMenuHandle(menu);
  // A 0 answer leaves the key to default handling.
  if (!parent || !ch) return 0;
  // Positions count the entries the platform menu holds: visible items.
  std::vector<TMenuItem*> shown;
  for (TMenuItem* item : parent->ItemList())
    if (item->Visible()) shown.push_back(item);
  // Disabled items and separators are never chosen.
  auto usable = [](TMenuItem* item) { return item->Enabled() && !item->IsLine(); };
  // Explicit "&" letters win over first letters. With "Cut" and "&Copy", pressing 'c' picks Copy
  // at position 1, and with neither marked it picks Cut at 0.
  for (size_t i = 0; i < shown.size(); ++i)
    if (usable(shown[i]) && SameLetter(AccelLetter(shown[i]->Caption()), ch))
      return MAKELRESULT(i, MNC_EXECUTE);
  for (size_t i = 0; i < shown.size(); ++i)
    if (usable(shown[i]) && SameLetter(FirstLetter(shown[i]->Caption()), ch))
      return MAKELRESULT(i, MNC_EXECUTE);
  return 0;
}

// --- dispatching

bool DispatchMenuMessage(Message& m) {
  // Returns true only when the message was handled, with m.result set; false leaves it for the
  // window's own handling.
  switch (m.msg) {
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(m.lParam);
      // Owner-draw structures from controls, not menus, are left alone.
      if (!mis || mis->CtlType != ODT_MENU) return false;
      TMenuItem* item = TMenuItem::FromItemData(mis->itemData);
      if (!item) return false;
      // Measuring uses a screen DC because no menu window exists yet.
      WindowDC screen(nullptr);
      // Handlers start from the size the platform supplied and may change it.
      int width = static_cast<int>(mis->itemWidth);
      int height = static_cast<int>(mis->itemHeight);
      if (item->OnMeasureItem) {
        item->OnMeasureItem(item, screen.Get(), width, height);
      } else {
        MeasureMenuItemDefault(*item, screen.Get(), width, height);
      }
      // Negative sizes are clamped to 0 before they go back as unsigned values.
      mis->itemWidth = static_cast<UINT>(std::max(width, 0));
      mis->itemHeight = static_cast<UINT>(std::max(height, 0));
      m.result = TRUE;
      return true;
    }
    case WM_DRAWITEM: {
      auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(m.lParam);
      if (!dis || dis->CtlType != ODT_MENU) return false;
      TMenuItem* item = TMenuItem::FromItemData(dis->itemData);
      if (!item) return false;
      if (item->OnAdvancedDrawItem) {
        item->OnAdvancedDrawItem(item, dis->hDC, dis->rcItem, dis->itemState);
      } else {
        DrawMenuItemDefault(*item, dis->hDC, dis->rcItem, dis->itemState);
      }
      m.result = TRUE;
      return true;
    }
    case WM_COMMAND: {
      // A menu command has notification code 0 and no control handle; accelerator and control
      // notifications fall through.
      if (HIWORD(m.wParam) != 0 || m.lParam != 0) return false;
      TMenuItem* item = TMenuItem::FromCommand(LOWORD(m.wParam));
      if (!item) return false;
      item->Click();
      m.result = 0;
      return true;
    }
    case WM_MENUCHAR: {
      const LRESULT answer =
          TMenu::MenuChar(static_cast<wchar_t>(LOWORD(m.wParam)), reinterpret_cast<HMENU>(m.lParam));
      if (!answer) return false;
      m.result = answer;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace folvane
