/*
 * Opens test menus built on the main form and saves a picture of each while it is open. A scene
 * fills g_steps, resets g_next, starts a 120 ms thread timer on RunStep, and then opens its menu.
 * While the menu is up, each tick runs one step: an arrow key posted to the visible popup, an idle
 * tick, then a capture of the screen around the form and its popups. g_steps and g_next are
 * shared, so scenes must run one after another, and each resets both before setting its timer.
 */
#include "MenuScene.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "Snapshot.h"
#include "app/win/FrmMain.h"
#include "controls/win/sSpeedButton.h"
#include "menus/win/sSkinMenus.h"
#include "runtime/win/ImageFile.h"
#include "runtime/win/Menus.h"
#include "win32/Handles.h"

namespace folvane::snapshots {

namespace {

// The steps run on timer ticks inside the popup's menu loop.
std::vector<std::function<void()>> g_steps;
// Index of the next step in g_steps; each scene sets it back to 0 before its timer starts.
size_t g_next = 0;

// Runs one step per tick; on the tick after the last step it kills the timer and closes the menu,
// which lets the blocked Popup call return. With three keys, ShowAndSave queues five steps: ticks
// 1 to 3 post keys, tick 4 does nothing, tick 5 saves, and tick 6 ends the menu, about 720 ms
// after the timer starts.
void CALLBACK RunStep(HWND, UINT, UINT_PTR id, DWORD) {
  if (g_next < g_steps.size()) {
    g_steps[g_next++]();
    return;
  }
  KillTimer(nullptr, id);
  EndMenu();
}

// #32768 is the system class of menu windows, and the 16-character buffer holds it with its
// terminator; a longer class name is cut short and cannot match. Returning TRUE keeps the
// enumeration going, so every open menu level is collected.
BOOL CALLBACK CollectPopup(HWND wnd, LPARAM list) {
  wchar_t cls[16] = {};
  GetClassNameW(wnd, cls, 16);
  if (lstrcmpW(cls, L"#32768") == 0 && IsWindowVisible(wnd))
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(wnd);
  return TRUE;
}

std::vector<HWND> PopupWindows() {
  std::vector<HWND> found;
  EnumThreadWindows(GetCurrentThreadId(), CollectPopup, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Sends a key-down, then a key-up whose lParam marks the key as previously down and now released,
// to the first menu window found; if no menu is open the key is dropped.
void PostKey(WPARAM key) {
  std::vector<HWND> popups = PopupWindows();
  if (popups.empty()) return;
  PostMessageW(popups.front(), WM_KEYDOWN, key, 0);
  PostMessageW(popups.front(), WM_KEYUP, key, 0xC0000000);
}

// The screen around the form and every open popup, as one picture.
void SaveFormWithPopups(HWND form, const wchar_t* name) {
  // Grows the form's rectangle to cover each popup, then by 8 pixels on every side, and clamps
  // left and top at 0. A form at (4, 20) starts the copy at (0, 12). If no popup is found, a
  // failure is counted but the form alone is still saved.
  RECT all{};
  GetWindowRect(form, &all);
  std::vector<HWND> popups = PopupWindows();
  if (popups.empty()) CountFailure(L"no popup menu showed");
  for (HWND popup : popups) {
    RECT r{};
    GetWindowRect(popup, &r);
    UnionRect(&all, &all, &r);
  }
  InflateRect(&all, 8, 8);
  all.left = std::max<LONG>(all.left, 0);
  all.top = std::max<LONG>(all.top, 0);
  TBitmap shot(all.right - all.left, all.bottom - all.top);
  WindowDC screen(nullptr);
  BitBlt(shot.DC(), 0, 0, shot.Width(), shot.Height(), screen.Get(), all.left, all.top, SRCCOPY);
  const std::wstring path = OutDir() + L"\\" + name;
  if (!SavePng(shot, path)) CountFailure((L"could not write " + path).c_str());
}

// A 16 x 16 menu picture from one of the program's 32 x 32 glyphs (every
// other pixel, so the transparent colour stays exact).
TBitmap SmallGlyph(const wchar_t* resource) {
  TBitmap large = TBitmap::FromResource(resource);
  TBitmap small(16, 16);
  SetStretchBltMode(small.DC(), COLORONCOLOR);
  StretchBlt(small.DC(), 0, 0, 16, 16, large.DC(), 0, 0, large.Width(), large.Height(), SRCCOPY);
  // Makes sure the stretch has been drawn before the bitmap is handed back.
  GdiFlush();
  return small;
}

TMenuItem* Add(TForm1* form, TMenuItem* parent, const wchar_t* caption) {
  auto* item = new TMenuItem(form);
  item->SetCaption(caption);
  parent->Add(item);
  return item;
}

// The order of the items fixes the key counts that SnapshotMenus uses: the caption line, Apply,
// the disabled Remove, the checked Show hints, the View submenu, a separator, and Close.
TPopupMenu* TestPopup(TForm1* form) {
  auto* popup = new TPopupMenu(form);
  TMenuItem* root = popup->Items();
  Add(form, root, L"-Folder-");
  TMenuItem* apply = Add(form, root, L"&Apply");
  apply->SetBitmap(SmallGlyph(L"GLYPH_APPLY"));
  apply->SetShortCut(ShortCut('S', scCtrl));
  Add(form, root, L"&Remove")->SetEnabled(false);
  Add(form, root, L"Show &hints")->SetChecked(true);
  TMenuItem* more = Add(form, root, L"&View");
  TMenuItem* large = Add(form, more, L"&Large icons");
  large->SetRadioItem(true);
  TMenuItem* small = Add(form, more, L"&Small icons");
  small->SetRadioItem(true);
  small->SetChecked(true);
  Add(form, more, L"-");
  Add(form, more, L"&Refresh")->SetShortCut(ShortCut(VK_F5, 0));
  Add(form, root, L"-");
  Add(form, root, L"&Close")->SetShortCut(ShortCut(VK_F4, scAlt));
  return popup;
}

void ShowAndSave(TForm1* form, TPopupMenu* popup, const wchar_t* name,
                 std::vector<WPARAM> keys) {
  HandMenuToSkinning(*popup);
  g_next = 0;
  g_steps.clear();
  for (WPARAM key : keys) g_steps.push_back([key] { PostKey(key); });
  g_steps.push_back([] {});
  g_steps.push_back([form, name] { SaveFormWithPopups(form->Handle(), name); });
  // The timer has no window, so the system picks its id, and RunStep kills it by the id it
  // receives.
  SetTimer(nullptr, 0, 120, RunStep);
  POINT at{40, 30};
  ClientToScreen(form->Handle(), &at);
  popup->Popup(at.x, at.y);
  Pump(100);
}

// A drop-down speed button with its menu open below it.
void SnapshotDropDownButton(TForm1* owner, TForm* form) {
  auto* button = new TsSpeedButton(form);
  button->SetParent(form);
  button->SetBounds(16, 40, 96, 26);
  button->SetCaption(L"Tools");
  button->SetButtonStyle(TToolButtonStyle::tbsDropDown);
  button->Loaded();
  auto* menu = new TPopupMenu(form);
  Add(owner, menu->Items(), L"&Refresh preview");
  Add(owner, menu->Items(), L"&Open folder");
  Add(owner, menu->Items(), L"-");
  Add(owner, menu->Items(), L"&Properties");
  button->DropdownMenu = menu;
  HandMenuToSkinning(*menu);
  form->Invalidate();
  Pump(150);
  g_next = 0;
  g_steps = {[] { PostKey(VK_DOWN); }, [] {},
             [form] { SaveFormWithPopups(form->Handle(), L"menu-dropdown.png"); }};
  SetTimer(nullptr, 0, 120, RunStep);
  // The press lands 6 pixels inside the button's right edge and 10 pixels down, which opens the
  // menu that the queued steps run against.
  button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button->Width() - 6, 10));
  Pump(100);
}

// A form with a menu bar whose "File" menu is open.
void SnapshotMenuBar(TForm1* owner) {
  // barForm owns the bar and later hosts the drop-down button, so it is deleted only after that
  // scene; all menu items are owned by owner.
  auto* barForm = new TForm(owner);
  barForm->SetCaption(L"Menu bar");
  barForm->BorderIcons = biSystemMenu;
  barForm->SetBounds(60, 60, 320, 170);
  auto* bar = new TMainMenu(barForm);
  TMenuItem* file = Add(owner, bar->Items(), L"&File");
  Add(owner, file, L"&Open...")->SetShortCut(ShortCut('O', scCtrl));
  Add(owner, file, L"&Save")->SetShortCut(ShortCut('S', scCtrl));
  Add(owner, file, L"-");
  Add(owner, file, L"E&xit");
  TMenuItem* edit = Add(owner, bar->Items(), L"&Edit");
  Add(owner, edit, L"&Undo")->SetEnabled(false);
  Add(owner, bar->Items(), L"&Help");
  Add(owner, bar->Items(), L"&Disabled")->SetEnabled(false);
  barForm->Show();
  bar->AttachTo(barForm->Handle());
  HandMenuToSkinning(*bar);
  Pump(150);
  g_next = 0;
  g_steps = {[] { PostKey(VK_DOWN); }, [] {},
             [barForm] { SaveFormWithPopups(barForm->Handle(), L"menu-bar.png"); }};
  SetTimer(nullptr, 0, 120, RunStep);
  // SC_KEYMENU with 'f' opens the bar's menu whose mnemonic is F (File). The 900 ms pump outlasts
  // the four ticks, about 480 ms, that select an item, capture the picture and close the menu.
  PostMessageW(barForm->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 'f');
  Pump(900);
  SnapshotDropDownButton(owner, barForm);
  delete barForm;
}

}  // namespace

void SnapshotMenus(TForm1* form) {
  InstallMenuSkinning();
  TPopupMenu* popup = TestPopup(form);
  // Down to "View" (the caption and the disabled item take a key each),
  // open it, and move to its second item.
  ShowAndSave(form, popup, L"menu-popup.png",
              {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN});
  // The keys on the disabled "Remove".
  ShowAndSave(form, popup, L"menu-disabled-selected.png", {VK_DOWN, VK_DOWN, VK_DOWN});
  // UseExtraLine is on only for the third capture and is set back before the popup is deleted.
  TvtMenuSupport& support = form->sSkinManager1->MenuSupport();
  support.UseExtraLine = true;
  ShowAndSave(form, popup, L"menu-extraline.png", {VK_DOWN, VK_DOWN});
  support.UseExtraLine = false;
  delete popup;
  SnapshotMenuBar(form);
}

}  // namespace folvane::snapshots
