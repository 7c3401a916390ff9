/*
 * Builds and shows the replacement window menu of a skinned form. TsSystemMenu keeps a tree of
 * plain item records that starts with the standard Restore to Close set, and Refresh sets their
 * visibility and enabling from the provider's form shape. PopupAt first rebuilds the optional
 * skins submenu at the front of the list. It then either turns the records into a temporary
 * runtime popup or hands them to a test observer, and passes the chosen name to Choose. Choose
 * either switches the manager's skin or sends the item's SC_ command to the form.
 */
#include "forms/win/sSystemMenu.h"

#include <algorithm>

#include "base/TextConversion.h"
#include "forms/win/sSkinProvider.h"
#include "menus/win/sSkinMenus.h"
#include "runtime/win/Menus.h"
#include "skin/SkinDirectory.h"

namespace folvane {

namespace {

// This is the name of the skins submenu and the prefix of its entries, which append their index,
// for example SkinSelectItem3.
const wchar_t kSkinItem[] = L"SkinSelectItem";
// Entries 20, 40 and so on start a new column.
constexpr int kSkinsPerColumn = 20;

// The items as runtime menu items under `parent`; a click records the
// item's name, carried out once the menu has gone.
void AddItems(TMenuItem& parent, const std::vector<TsSystemMenuItem>& items,
              std::wstring& chosen) {
  for (const TsSystemMenuItem& source : items) {
    auto* item = new TMenuItem(nullptr);
    item->Name = source.Name;
    item->SetCaption(source.Caption);
    item->SetVisible(source.Visible);
    item->SetEnabled(source.Enabled);
    item->SetRadioItem(source.RadioItem);
    item->SetChecked(source.Checked);
    if (source.Break) item->SetBreak(TMenuBreak::mbBreak);
    // Only the exact text Alt+F4 becomes a real shortcut; any other shortcut text is ignored.
    if (source.ShortCut == L"Alt+F4") item->SetShortCut(ShortCut(VK_F4, scAlt));
    const std::wstring name = source.Name;
    // Only leaf items get a click handler. It holds chosen by reference, so it can be used only
    // while PopupSystemMenuItems is still running.
    if (source.Items.empty())
      item->OnClick = [&chosen, name](TMenuItem*) { chosen = name; };
    parent.Add(item);
    // Subitems are added under the item just created, to any depth.
    AddItems(*item, source.Items, chosen);
  }
}

}  // namespace

TsSystemMenuItem MakeSystemMenuItem(const wchar_t* name, const wchar_t* caption, UINT command) {
  TsSystemMenuItem item;
  item.Name = name;
  item.Caption = caption;
  item.Command = command;
  return item;
}

std::vector<TsSystemMenuItem> StandardWindowMenuItems(const std::wstring& prefix) {
  const struct {
    const wchar_t* name;
    const wchar_t* caption;
    UINT command;
  } standard[] = {{L"Restore", L"Restore", SC_RESTORE},    {L"Move", L"Move", SC_MOVE},
                  {L"Size", L"Size", SC_SIZE},             {L"Minimize", L"Minimize", SC_MINIMIZE},
                  {L"Maximize", L"Maximize", SC_MAXIMIZE}, {nullptr, L"-", 0},
                  {L"Close", L"Close", SC_CLOSE}};
  std::vector<TsSystemMenuItem> items;
  for (const auto& s : standard) {
    // The separator keeps its own name on every menu.
    const std::wstring name = s.name ? prefix + s.name : L"N1";
    items.push_back(MakeSystemMenuItem(name.c_str(), s.caption, s.command));
  }
  // Close is the last item, so it carries the Alt+F4 text that AddItems turns into a real
  // shortcut.
  items.back().ShortCut = L"Alt+F4";
  return items;
}

std::wstring PopupSystemMenuItems(const std::vector<TsSystemMenuItem>& items, int x, int y) {
  // Made for this showing: the menu skinning draws it like every popup.
  std::wstring chosen;
  TPopupMenu menu(nullptr);
  AddItems(*menu.Items(), items, chosen);
  HandMenuToSkinning(menu);
  menu.Popup(x, y);
  return chosen;
}

TsSystemMenu::PopupObserver& TsSystemMenu::TestObserver() {
  // A function-local static means there is one observer for the whole process; null means real
  // popups are shown.
  static PopupObserver observer = nullptr;
  return observer;
}

TsSystemMenu::TsSystemMenu(TsSkinProvider& provider) : provider_(provider) {
  Items = StandardWindowMenuItems(L"Item");
}

// The search covers two levels only: the top items and their direct subitems, which is where the
// skin entries live.
TsSystemMenuItem* TsSystemMenu::Find(const std::wstring& name) {
  for (TsSystemMenuItem& item : Items) {
    if (item.Name == name) return &item;
    for (TsSystemMenuItem& sub : item.Items)
      if (sub.Name == name) return &sub;
  }
  return nullptr;
}

// Items not found by name are skipped. Move is always visible, and Close is shown only when the
// form has a window menu.
void TsSystemMenu::Refresh() {
  const FormShape f = provider_.Shape();
  auto set = [this](const wchar_t* name, bool visible, bool enabled) {
    if (TsSystemMenuItem* item = Find(name)) {
      item->Visible = visible;
      item->Enabled = enabled;
    }
  };
  set(L"ItemRestore", RestoreVisible(f), RestoreEnabled(f));
  set(L"ItemMove", true, MoveEnabled(f));
  set(L"ItemSize", SizeVisible(f), SizeEnabled(f));
  set(L"ItemMinimize", MinVisible(f), MinEnabled(f));
  set(L"ItemMaximize", MaxVisible(f), MaxEnabled(f));
  set(L"ItemClose", f.WindowMenu, true);
}

void TsSystemMenu::RebuildSkinItems() {
  // Any earlier skins submenu, and the separator after it, is removed first, so repeated popups
  // never stack copies.
  if (!Items.empty() && Items.front().Name == kSkinItem) {
    Items.erase(Items.begin());
    if (!Items.empty() && Items.front().Caption == L"-") Items.erase(Items.begin());
  }
  TsSkinManager* manager = provider_.SkinData.UsedManager();
  // Without MakeSkinMenu or a manager, or when no skin names are found, the menu has no skins
  // submenu.
  if (!provider_.MakeSkinMenu || !manager) return;
  const SkinNameList list = ListSkinNames(manager->InternalSkins(),
                                          manager->Model().SkinData().SkinPath, SkinListMode::Both);
  if (list.Names.empty()) return;
  TsSystemMenuItem skins = MakeSystemMenuItem(kSkinItem, L"Available skins", 0);
  for (size_t i = 0; i < list.Names.size(); ++i) {
    const std::wstring caption = ToWide(list.Names[i]);
    const std::wstring name = kSkinItem + std::to_wstring(i);
    TsSystemMenuItem item = MakeSystemMenuItem(name.c_str(), caption.c_str(), 0);
    item.RadioItem = true;
    // The entry whose caption equals the current skin name is checked.
    item.Checked = caption == manager->SkinName();
    item.Break = i > 0 && i % kSkinsPerColumn == 0;
    skins.Items.push_back(item);
  }
  // The submenu goes to the front, followed by the separator N0.
  Items.insert(Items.begin(), {skins, MakeSystemMenuItem(L"N0", L"-", 0)});
}

void TsSystemMenu::PopupAt(int x, int y) {
  TForm* form = provider_.Form();
  if (!form || !form->HandleAllocated()) return;
  RebuildSkinItems();
  // When an observer is set, no menu is shown; a non-empty name it returns is carried out as if
  // clicked.
  if (PopupObserver observer = TestObserver()) {
    const std::wstring chosen = observer(Items, x, y);
    if (!chosen.empty()) Choose(chosen);
    return;
  }
  const std::wstring chosen = PopupSystemMenuItems(Items, x, y);
  if (!chosen.empty()) Choose(chosen);
}

void TsSystemMenu::Choose(const std::wstring& name) {
  TForm* form = provider_.Form();
  if (!form || !form->HandleAllocated()) return;
  // A name counts as a skin entry only if it is longer than the prefix. The submenu item itself,
  // which has a zero Command, falls through to the command path and does nothing.
  if (name.rfind(kSkinItem, 0) == 0 && name.size() > wcslen(kSkinItem)) {
    const TsSystemMenuItem* item = Find(name);
    TsSkinManager* manager = provider_.SkinData.UsedManager();
    if (!item || !manager) return;
    std::wstring skin = item->Caption;
    // Ampersands are removed from the caption before it is used as the skin name.
    skin.erase(std::remove(skin.begin(), skin.end(), L'&'), skin.end());
    manager->SetSkinName(skin);
    return;
  }
  const TsSystemMenuItem* item = Find(name);
  // Separators, submenus and disabled items do nothing when chosen.
  if (!item || !item->Command || !item->Enabled) return;
  SendMessageW(form->Handle(), WM_SYSCOMMAND, item->Command, 0);
  // Restore, maximize and minimize change which items apply, so the menu is refreshed afterwards.
  if (item->Command == SC_RESTORE || item->Command == SC_MAXIMIZE ||
      item->Command == SC_MINIMIZE)
    Refresh();
}

}  // namespace folvane
