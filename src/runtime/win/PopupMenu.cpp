// Popup menus tracked through a hidden window of their own, and main menus
// shown as a window's menu bar.
#include <exception>

#include "runtime/win/Application.h"
#include "runtime/win/Menus.h"
#include "win32/HandleCount.h"

namespace folvane {

namespace {

// The class is registered once and shared by every owner window.
constexpr wchar_t kPopupWindowClass[] = L"FolvanePopupMenuOwner";
// Owner of the popup being tracked. Each PopupOwnerWindow saves the previous value and restores
// it, so nested popups restore the outer owner.
HWND currentPopupWindow = nullptr;

// Exceptions are caught so they never leave the window procedure, and are passed to the
// application.
LRESULT CALLBACK PopupOwnerProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  try {
    Message m{msg, wp, lp, 0};
    if (DispatchMenuMessage(m)) return m.result;
  } catch (...) {
    if (Application) Application->HandleException(std::current_exception());
  }
  return DefWindowProcW(wnd, msg, wp, lp);
}

void RegisterPopupOwnerClass() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = PopupOwnerProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kPopupWindowClass;
  // registered stays false on failure, so the next popup tries again.
  registered = RegisterClassExW(&wc) != 0;
}

// The hidden window that owns one popup while it is tracked.
class PopupOwnerWindow {
 public:
  PopupOwnerWindow() {
    RegisterPopupOwnerClass();
    // A zero-size tool window owns the popup and receives its messages.
    wnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, kPopupWindowClass, L"", WS_POPUP, 0, 0, 0, 0,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (wnd_) HandleCount::Created(HandleKind::Window);
    previous_ = currentPopupWindow;
    currentPopupWindow = wnd_;
  }
  ~PopupOwnerWindow() {
    currentPopupWindow = previous_;
    if (!wnd_) return;
    DestroyWindow(wnd_);
    HandleCount::Released(HandleKind::Window);
  }
  PopupOwnerWindow(const PopupOwnerWindow&) = delete;
  PopupOwnerWindow& operator=(const PopupOwnerWindow&) = delete;
  HWND Get() const { return wnd_; }

 private:
  HWND wnd_ = nullptr;
  HWND previous_ = nullptr;
};

}  // namespace

// --- TPopupMenu

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

TPopupMenu::~TPopupMenu() {
  if (tracking_) {
    // The menu loop is told to end; the call that runs it learns that the
    // menu is gone and touches nothing of it afterwards.
    if (destroyed_) *destroyed_ = true;
    EndMenu();
  }
}

HWND TPopupMenu::PopupWindow() { return currentPopupWindow; }

void TPopupMenu::Popup(int x, int y) {
  if (tracking_) return;
  // OnPopup runs before the handle is built, so it can change the items.
  if (OnPopup) OnPopup(this);
  HMENU menu = Handle();
  if (!menu) return;
  Items()->RebuildHandle();
  PopupOwnerWindow owner;
  if (!owner.Get()) return;
  bool destroyed = false;
  // If the menu is destroyed during TrackPopupMenu, the destructor sets this local flag.
  destroyed_ = &destroyed;
  tracking_ = true;
  const UINT flags = Alignment | TPM_RIGHTBUTTON | TPM_RETURNCMD |
                     (RightToLeft ? TPM_LAYOUTRTL : 0);
  const UINT command = static_cast<UINT>(
      TrackPopupMenu(menu, flags, x, y, 0, owner.Get(), nullptr));
  // The object is gone; its members must not be touched.
  if (destroyed) return;
  tracking_ = false;
  destroyed_ = nullptr;
  // 0 means the menu closed without a choice.
  if (!command) return;
  // The command is looked up again because its item may have been deleted while the menu was open.
  if (TMenuItem* item = TMenuItem::FromCommand(command)) item->Click();
}

// --- TMainMenu

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

TMainMenu::~TMainMenu() {
  // The bar is detached only while the window still shows this menu; HandleAllocated is checked
  // first so Handle creates nothing here.
  if (window_ && IsWindow(window_) && Items()->HandleAllocated() &&
      GetMenu(window_) == Items()->Handle())
    SetMenu(window_, nullptr);
}

void TMainMenu::AttachTo(HWND window) {
  if (window_ && IsWindow(window_) && Items()->HandleAllocated() &&
      GetMenu(window_) == Items()->Handle())
    SetMenu(window_, nullptr);
  window_ = window;
  // Handle creates the bar lazily on first attach.
  if (window_) SetMenu(window_, Handle());
}

void TMainMenu::MenuChanged() {
  // The window redraws its bar so changes show.
  if (window_ && IsWindow(window_)) DrawMenuBar(window_);
}

}  // namespace folvane
