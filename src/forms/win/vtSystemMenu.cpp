/*
 * Keeps a skinned dialog's window menu. Items come from the standard window-menu list, and Refresh
 * sets each one's visibility and enabled state from the dialog's frame and state. PopupAt shows
 * them, or asks the test observer, and Choose posts the chosen item's command as WM_SYSCOMMAND.
 */
#include "forms/win/vtSystemMenu.h"

namespace folvane {

TvtSystemMenu::PopupObserver& TvtSystemMenu::TestObserver() {
  // A function-local static, so there is one observer for the whole process, null until a test
  // sets it.
  static PopupObserver observer = nullptr;
  return observer;
}

TvtSystemMenu::TvtSystemMenu(HWND dialog) : dialog_(dialog) {
  Items = StandardWindowMenuItems(L"mi");
}

TvtSystemMenuItem* TvtSystemMenu::Find(const std::wstring& name) {
  for (TvtSystemMenuItem& item : Items)
    if (item.Name == name) return &item;
  return nullptr;
}

void TvtSystemMenu::Refresh(const DialogMenuState& s) {
  // Restore shows for sizing frames with a system menu and is enabled when a dialog with a
  // maximize box is minimized or maximized. Size is hidden on dialog, borderless and small-caption
  // frames, and disabled for an Initial frame or while iconic.
  const bool sizing = s.FrameKind == DialogFrame::Initial || s.FrameKind == DialogFrame::Sizing;
  const bool restorable = s.MaximizeBox && (s.Iconic || s.Zoomed);
  const bool minimizable = s.MinimizeBox && !s.Iconic;
  const bool maximizable = s.MaximizeBox && !s.Zoomed && sizing;
  auto set = [this](const wchar_t* name, bool visible, bool enabled) {
    if (TvtSystemMenuItem* item = Find(name)) {
      item->Visible = visible;
      item->Enabled = enabled;
    }
  };
  set(L"miRestore", sizing && s.SysMenu, restorable);
  set(L"miMove", true, !s.Zoomed);
  set(L"miSize",
      s.FrameKind != DialogFrame::Dialog && s.FrameKind != DialogFrame::None &&
          s.FrameKind != DialogFrame::SmallCaption,
      s.FrameKind != DialogFrame::Initial && !s.Iconic);
  set(L"miMinimize", s.MinimizeBox, minimizable);
  set(L"miMaximize", s.MaximizeBox, maximizable);
  set(L"N1", s.SysMenu, true);
  set(L"miClose", s.SysMenu, true);
}

void TvtSystemMenu::PopupAt(int x, int y) {
  if (PopupObserver observer = TestObserver()) {
    const std::wstring chosen = observer(Items);
    if (!chosen.empty()) Choose(chosen);
    return;
  }
  const std::wstring chosen = PopupSystemMenuItems(Items, x, y);
  if (!chosen.empty()) Choose(chosen);
}

void TvtSystemMenu::Choose(const std::wstring& name) {
  const TvtSystemMenuItem* item = Find(name);
  if (!item || !item->Command || !item->Enabled || !item->Visible || !IsWindow(dialog_)) return;
  // Posted: the dialog may close, and its adapter go, at once.
  PostMessageW(dialog_, WM_SYSCOMMAND, item->Command, 0);
}

}  // namespace folvane
