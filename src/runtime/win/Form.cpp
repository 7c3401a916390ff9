/*
 * Top-level forms built on TWinControl. CreateParamsFor turns BorderStyle, BorderIcons and the
 * application's main form into window styles and an owner. Once the handle exists,
 * CreateWindowHandleDone sets the icon, applies a stored client size and makes the hint window.
 * Focus moves through the tab-order list via SelectNext, and DialogKey maps Tab, Enter and Escape
 * onto it and onto default and cancel buttons. ShowModal disables the thread's other windows and
 * pumps messages until ModalResult changes, which Close, Escape or a TButtonControl's Click set.
 */
#include "runtime/win/Form.h"
#include "runtime/win/Menus.h"

#include <commctrl.h>

#include "runtime/win/Application.h"

namespace folvane {

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  // A form starts hidden and stays registered with the application while it exists.
  SetVisible(false);
  if (Application) Application->AddForm(this);
}

TForm::~TForm() {
  MarkDestroying();
  if (Application) Application->RemoveForm(this);
  // The window goes in a base destructor, where WM_DESTROY no longer
  // reaches this class: the menu bar is let go here.
  if (HandleAllocated() && TMenuItem::FromMenuHandle(GetMenu(Handle())))
    SetMenu(Handle(), nullptr);
  if (hintWnd_) {
    DestroyWindow(hintWnd_);
    HandleCount::Released(HandleKind::Window);
  }
}

void TForm::CreateParamsFor(CreateParams& params) {
  params.className = ClassName();
  params.style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  params.exStyle = 0;
  switch (BorderStyle) {
    case TFormBorderStyle::bsNone: params.style |= WS_POPUP; break;
    case TFormBorderStyle::bsSingle: params.style |= WS_CAPTION | WS_BORDER; break;
    case TFormBorderStyle::bsSizeable: params.style |= WS_CAPTION | WS_THICKFRAME; break;
    case TFormBorderStyle::bsDialog:
      params.style |= WS_POPUP | WS_CAPTION | DS_MODALFRAME;
      params.exStyle |= WS_EX_DLGMODALFRAME;
      break;
    case TFormBorderStyle::bsToolWindow:
      params.style |= WS_CAPTION | WS_BORDER;
      params.exStyle |= WS_EX_TOOLWINDOW;
      break;
    case TFormBorderStyle::bsSizeToolWin:
      params.style |= WS_CAPTION | WS_THICKFRAME;
      params.exStyle |= WS_EX_TOOLWINDOW;
      break;
  }
  // Borderless forms get no system menu and so no caption buttons; dialog and tool-window styles
  // never get minimize or maximize boxes.
  if (BorderStyle != TFormBorderStyle::bsNone && (BorderIcons & biSystemMenu)) {
    params.style |= WS_SYSMENU;
    const bool fixedDialog = BorderStyle == TFormBorderStyle::bsDialog ||
                             BorderStyle == TFormBorderStyle::bsToolWindow ||
                             BorderStyle == TFormBorderStyle::bsSizeToolWin;
    if (!fixedDialog) {
      if (BorderIcons & biMinimize) params.style |= WS_MINIMIZEBOX;
      if (BorderIcons & biMaximize) params.style |= WS_MAXIMIZEBOX;
    }
    // The help button appears on dialogs, or on other styles only when neither minimize nor
    // maximize is asked for.
    if ((BorderIcons & biHelp) && (BorderStyle == TFormBorderStyle::bsDialog ||
                                   !(BorderIcons & (biMinimize | biMaximize))))
      params.exStyle |= WS_EX_CONTEXTHELP;
  }
  TForm* main = Application ? Application->MainForm() : nullptr;
  // The main form either gets its own taskbar button or is owned by the application window. Other
  // forms are owned by the main form once it has a handle, otherwise by the application window.
  if (main == this) {
    if (Application->MainFormOnTaskBar) params.exStyle |= WS_EX_APPWINDOW;
    else params.owner = Application->Handle();
  } else {
    params.owner = main && main->HandleAllocated() ? main->Handle()
                   : Application                   ? Application->Handle()
                                                   : nullptr;
  }
}

void TForm::CreateWindowHandleDone() {
  HICON icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
  // The MAINICON resource is set for both icon sizes, except on dialog-style forms.
  if (icon && BorderStyle != TFormBorderStyle::bsDialog) {
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  }
  // A client size set before the handle existed is applied now.
  if (clientWidth_ > 0) SetClientSize(clientWidth_, clientHeight_);
  CreateHintWindow();
}

void TForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  CreateParams params;
  CreateParamsFor(params);
  RECT r{0, 0, width, height};
  // Adds the frame and caption of the same styles the window is made with, so the client area
  // comes out at width by height.
  AdjustWindowRectEx(&r, params.style, FALSE, params.exStyle);
  TWinControl::SetBounds(Left(), Top(), r.right - r.left, r.bottom - r.top);
}

void TForm::CenterWindow() {
  RECT area;
  if (Position == TPosition::poDesktopCenter) {
    // Desktop centring uses the whole primary screen; other positions use the work area. A work
    // area 1920 wide and a form 800 wide give x = (1920 - 800) / 2 = 560.
    area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  } else {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  }
  const int x = area.left + (area.right - area.left - Width()) / 2;
  const int y = area.top + (area.bottom - area.top - Height()) / 2;
  TWinControl::SetBounds(x, y, Width(), Height());
}

void TForm::Show() {
  HandleNeeded();
  // Centred only when not yet on screen, so showing a visible form again leaves it where it is.
  if (Position != TPosition::poDesigned && !IsWindowVisible(Handle())) CenterWindow();
  TControl::SetVisible(true);
  // Through the form's message chain, so that a skinning layer can wrap the
  // moment the window appears.
  Perform(CM_SHOWINGCHANGED);
}

void TForm::Hide() {
  TControl::SetVisible(false);
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
}

namespace {

BOOL CALLBACK CollectEnabledWindow(HWND w, LPARAM lp) {
  auto* list = reinterpret_cast<std::vector<HWND>*>(lp);
  if (IsWindowVisible(w) && IsWindowEnabled(w)) list->push_back(w);
  return TRUE;
}

}  // namespace

int TForm::ShowModal() {
  HandleNeeded();
  // Every other window of the program waits while the form is up.
  std::vector<HWND> disabled;
  // Only windows visible and enabled now are collected, so windows disabled beforehand stay
  // disabled afterwards.
  EnumThreadWindows(GetCurrentThreadId(), CollectEnabledWindow,
                    reinterpret_cast<LPARAM>(&disabled));
  HWND previousActive = GetActiveWindow();
  for (HWND w : disabled) EnableWindow(w, FALSE);
  modal_ = true;
  ModalResult = mrNone;
  Show();
  FocusFirstControl();
  // Ends when something sets ModalResult or the application terminates; in the latter case the
  // result stays mrNone.
  while (ModalResult == mrNone && Application && !Application->Terminated())
    Application->HandleMessage();
  const int result = ModalResult;
  for (HWND w : disabled)
    if (IsWindow(w)) EnableWindow(w, TRUE);
  // Windows destroyed meanwhile are skipped, and the earlier active window is reactivated before
  // this form hides.
  if (previousActive && IsWindow(previousActive)) SetActiveWindow(previousActive);
  Hide();
  modal_ = false;
  return result;
}

void TForm::Close() {
  if (modal_) {
    // A result already set is kept. Otherwise mrCancel ends the modal loop, and ShowModal does the
    // hiding.
    if (ModalResult == mrNone) ModalResult = mrCancel;
    return;
  }
  Hide();
  // Closing the main form ends the application.
  if (Application && Application->MainForm() == this) Application->Terminate();
}

void TForm::SetActiveControl(TWinControl* control) { activeControl_ = control; }

void TForm::FocusArrived(TWinControl* control) {
  // The form's own focus does not replace the remembered control.
  if (control != this) activeControl_ = control;
}

void TForm::FocusFirstControl() {
  if (activeControl_ && activeControl_->CanFocus() && activeControl_->HandleAllocated()) {
    ::SetFocus(activeControl_->Handle());
    return;
  }
  SelectNext(nullptr, true);
}

void TForm::SelectNext(TWinControl* current, bool forward) {
  std::vector<TWinControl*> order;
  GetTabOrderList(order);
  std::vector<TWinControl*> stops;
  for (TWinControl* c : order)
    if (c->TabStop && c->CanFocus()) stops.push_back(c);
  if (stops.empty()) return;
  size_t index = 0;
  bool found = false;
  for (size_t i = 0; i < stops.size(); ++i)
    if (stops[i] == current) {
      index = i;
      found = true;
    }
  // If current appears twice, the last match wins. If it is absent, forward begins at the last
  // stop and backward at the first, so the step wraps to the first or last stop. With 3 stops and
  // current at 2, forward gives (2 + 1) % 3 = 0.
  if (!found) index = forward ? stops.size() - 1 : 0;
  index = forward ? (index + 1) % stops.size() : (index + stops.size() - 1) % stops.size();
  stops[index]->SetFocus();
}

TButtonControl* TForm::FindButton(bool wantDefault) const {
  std::vector<TWinControl*> order;
  GetTabOrderList(order);
  for (TWinControl* c : order) {
    auto* b = dynamic_cast<TButtonControl*>(c);
    // The first match in tab order wins; hidden or disabled buttons are passed over.
    if (b && b->Visible() && b->Enabled() && (wantDefault ? b->Default : b->Cancel)) return b;
  }
  return nullptr;
}

bool TForm::DialogKey(WPARAM key) {
  if (key == VK_TAB) {
    const bool back = GetKeyState(VK_SHIFT) < 0;
    auto* focused = dynamic_cast<TWinControl*>(FromHandle(GetFocus()));
    // With no focused control of this program, the remembered active control is the starting
    // point.
    SelectNext(focused ? focused : activeControl_, !back);
    return true;
  }
  if (key == VK_RETURN) {
    // A focused button answers Enter itself; otherwise the default button.
    auto* focused = dynamic_cast<TButtonControl*>(FromHandle(GetFocus()));
    TButtonControl* b = focused ? focused : FindButton(true);
    if (!b) return false;
    b->Click();
    return true;
  }
  if (key == VK_ESCAPE) {
    if (TButtonControl* b = FindButton(false)) {
      b->Click();
      return true;
    }
    // Escape with no cancel button ends a modal form; on a modeless one it returns false, as do
    // other keys and Enter with no button.
    if (modal_) {
      ModalResult = mrCancel;
      return true;
    }
  }
  return false;
}

void TForm::WndProc(Message& m) {
  switch (m.msg) {
    case CM_DIALOGKEY:
      m.result = DialogKey(m.wParam) ? 1 : 0;
      return;
    case CM_SHOWINGCHANGED:
      if (Visible() && HandleAllocated()) {
        ShowWindow(Handle(), SW_SHOW);
        SetForegroundWindow(Handle());
        UpdateWindow(Handle());
      }
      return;
    case WM_CLOSE:
      Close();
      return;
    case WM_ACTIVATE:
      if (LOWORD(m.wParam) != WA_INACTIVE) {
        // Default handling completes the activation before focus moves into the form.
        DefaultHandler(m);
        FocusFirstControl();
        m.result = 0;
        return;
      }
      break;
    case WM_SETFOCUS:
      // The form itself never keeps the focus while it has a control for it.
      FocusFirstControl();
      return;
    case WM_MEASUREITEM: case WM_DRAWITEM: case WM_COMMAND: case WM_MENUCHAR:
      if (DispatchMenuMessage(m)) return;
      break;
    case WM_DESTROY:
      // A destroyed window takes its menu bar with it; ours belongs to its
      // TMainMenu, which frees it itself.
      if (TMenuItem::FromMenuHandle(GetMenu(Handle()))) SetMenu(Handle(), nullptr);
      break;
    default:
      break;
  }
  TWinControl::WndProc(m);
}

void TForm::CreateHintWindow() {
  // Made once per form, and never when ShowHints is off.
  if (hintWnd_ || !ShowHints) return;
  hintWnd_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  if (!hintWnd_) return;
  HandleCount::Created(HandleKind::Window);
  // A maximum width makes long hints wrap onto several lines.
  SendMessageW(hintWnd_, TTM_SETMAXTIPWIDTH, 0, 400);
  if (Application && !Application->ShowHint()) ActivateHints(false);
  std::vector<TWinControl*> order;
  GetTabOrderList(order);
  // Registers the hints of controls present now; UpdateHint adds others later.
  for (TWinControl* c : order) UpdateHint(c);
}

void TForm::UpdateHint(TWinControl* control) {
  if (!hintWnd_ || !control->HandleAllocated()) return;
  TTTOOLINFOW ti{};
  ti.cbSize = sizeof(ti);
  ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  ti.hwnd = Handle();
  ti.uId = reinterpret_cast<UINT_PTR>(control->Handle());
  // Any earlier entry for the control is removed first, so a changed or cleared hint replaces it.
  SendMessageW(hintWnd_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  if (!control->ShowHint || control->Hint.empty()) return;
  ti.lpszText = const_cast<wchar_t*>(control->Hint.c_str());
  SendMessageW(hintWnd_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void TForm::ActivateHints(bool active) {
  if (hintWnd_) SendMessageW(hintWnd_, TTM_ACTIVATE, active ? TRUE : FALSE, 0);
}

void TButtonControl::WndProc(Message& m) {
  // The platform's owner-drawn button takes a quick second press for a
  // double click and neither pushes nor clicks: here it is one more press.
  if (m.msg == WM_LBUTTONDBLCLK) m.msg = WM_LBUTTONDOWN;
  TWinControl::WndProc(m);
}

void TButtonControl::Click() {
  if (TForm* form = ParentForm()) {
    // Setting the form's ModalResult before the click ends its ShowModal loop; a button with
    // mrNone leaves it alone.
    if (ModalResult != mrNone) form->ModalResult = ModalResult;
  }
  TWinControl::Click();
}

}  // namespace folvane
