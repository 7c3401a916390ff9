/*
 * Wraps a native window around a control object. HandleNeeded creates windows parent first. On
 * first use CreateWnd registers the window class with InitWndProc as its procedure, and
 * InitWndProc ties each new window to its object through a window property. WndProc reflects
 * child-window notifications back to the controls that sent them. It also paints windowless
 * (graphic) children into an off-screen bitmap and routes mouse input, hover and cursors to them.
 * The children list controls_ is shared by painting, hit testing, tab order and alignment, and
 * every child is detached before this control's window is destroyed.
 */
#include <windowsx.h>

#include <algorithm>
#include <map>
#include <string>

#include "runtime/win/Application.h"
#include "runtime/win/Control.h"
#include "runtime/win/Form.h"
#include "win32/DeviceContexts.h"

namespace folvane {

namespace {

// Property under which each window keeps its control pointer: InitWndProc sets it, FromHandle
// reads it and WM_NCDESTROY removes it.
const wchar_t kControlProp[] = L"FolvaneControl";
// The control whose window is being created: its first messages arrive
// before CreateWindowEx returns the handle.
thread_local TWinControl* t_creating = nullptr;

// Maps a registered class name to the procedure its windows pass unhandled messages to: the system
// class's own procedure when one is subclassed, DefWindowProcW otherwise. Each entry is written
// once, when its class is registered.
std::map<std::wstring, WNDPROC>& BaseProcs() {
  static std::map<std::wstring, WNDPROC> procs;
  return procs;
}

// Colour questions a parent gets about its child windows; ReflectNotification answers them
// specially for raw children that have no control object.
bool IsColorQuestion(UINT msg) {
  return msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN ||
         msg == WM_CTLCOLORLISTBOX;
}

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Marked first so that RemoveChild, reached for each child below, skips invalidating areas of a
  // window that is about to go.
  MarkDestroying();
  // Children go first so that no child outlives the window it lives in.
  while (!controls_.empty()) {
    TControl* c = controls_.back();
    c->SetParent(nullptr);
  }
  DestroyHandle();
}

// A null handle and a window without the property both give nullptr, so foreign windows are told
// apart from the program's own.
TControl* TWinControl::FromHandle(HWND wnd) {
  if (!wnd) return nullptr;
  return static_cast<TControl*>(GetPropW(wnd, kControlProp));
}

// Base parameters for every windowed control: a child window clipping its siblings and children,
// so painting one never draws over another.
void TWinControl::CreateParamsFor(CreateParams& params) {
  params.className = ClassName();
  params.style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  if (TabStop) params.style |= WS_TABSTOP;
}

// Gives this control a window, then every windowed descendant, parents first because
// CreateWindowEx needs the parent's handle. The parent's own HandleNeeded walks its children and
// may create ours on the way, hence the second check.
void TWinControl::HandleNeeded() {
  if (handle_) return;
  if (Parent()) Parent()->HandleNeeded();
  if (handle_) return;  // the parent created ours
  CreateWnd();
  CreateWindowHandleDone();
  // The form's hint window exists before its children's windows do.
  if (TForm* form = ParentForm(); form && form != this) form->UpdateHint(this);
  for (TControl* c : controls_)
    if (c->IsWindowed()) static_cast<TWinControl*>(c)->HandleNeeded();
  // The children have windows now, so aligned ones can be placed in the new client area.
  RealignChildren();
}

void TWinControl::CreateWnd() {
  CreateParams params;
  CreateParamsFor(params);
  HINSTANCE inst = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{sizeof(wc)};
  // Registration happens only when the class name is still unknown in this module; later windows
  // reuse the class and its BaseProcs entry.
  if (!GetClassInfoExW(inst, params.className.c_str(), &wc)) {
    WNDCLASSEXW base{sizeof(base)};
    // Subclassing a system class: its class data is copied with the procedure swapped, so the new
    // class behaves like the base but every message passes through InitWndProc first.
    if (params.baseClass) {
      if (!GetClassInfoExW(nullptr, params.baseClass, &base))
        throw EOSError("Unknown window class");
      BaseProcs()[params.className] = base.lpfnWndProc;
    } else {
      base.style = params.classStyle;
      base.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      BaseProcs()[params.className] = DefWindowProcW;
    }
    // cbSize, instance and name are set after any copy so the copy registers as a new class of
    // this module.
    base.cbSize = sizeof(base);
    base.hInstance = inst;
    base.lpszClassName = params.className.c_str();
    base.lpfnWndProc = InitWndProc;
    if (!RegisterClassExW(&base)) throw EOSError("Window class not registered");
  }
  // DefaultHandler forwards every message this code leaves unhandled to this procedure.
  defWndProc_ = BaseProcs()[params.className];
  // Visibility and enablement come from the object, not the parameters: a visible child gets
  // WS_VISIBLE and appears without a ShowWindow call.
  if (!Visible()) params.style &= ~WS_VISIBLE;
  else if (params.style & WS_CHILD) params.style |= WS_VISIBLE;
  if (!Enabled()) params.style |= WS_DISABLED;

  // A control without Parent is a top-level window and uses params.owner instead.
  HWND parentWnd = Parent() ? Parent()->Handle() : params.owner;
  // Saved and restored so that a window created during another's creation messages hands the outer
  // control back afterwards.
  TWinControl* previous = t_creating;
  t_creating = this;
  HWND wnd = CreateWindowExW(params.exStyle, params.className.c_str(), Caption().c_str(),
                             params.style, Left(), Top(), Width(), Height(), parentWnd,
                             nullptr, inst, nullptr);
  // Restored before the failure check, so a throw leaves t_creating as it found it.
  t_creating = previous;
  if (!wnd) throw EOSError("Window not created");
  HandleCount::Created(HandleKind::Window);
  // FALSE: no redraw, since the new window has not painted yet.
  SendMessageW(wnd, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), FALSE);
}

void TWinControl::DestroyHandle() {
  if (!handle_) return;
  HWND wnd = handle_;
  DestroyWindow(wnd);  // WM_NCDESTROY detaches and clears handle_
  handle_ = nullptr;
}

// Procedure of every class registered here. A window not yet known to FromHandle is claimed by the
// control under creation, but only while that control has no handle, so a nested window's messages
// cannot take it over. Messages no control claims go to DefWindowProcW.
LRESULT CALLBACK TWinControl::InitWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* control = static_cast<TWinControl*>(FromHandle(wnd));
  if (!control && t_creating && !t_creating->handle_) {
    control = t_creating;
    control->handle_ = wnd;
    SetPropW(wnd, kControlProp, static_cast<TControl*>(control));
  }
  if (!control) return DefWindowProcW(wnd, msg, wp, lp);
  Message m{msg, wp, lp, 0};
  try {
    control->WindowProc(m);
  } catch (...) {
    // No exception may unwind through a window procedure.
    if (Application) Application->HandleException(std::current_exception());
  }
  // The last message a window receives. handle_ is cleared and the count lowered only if handle_
  // still names this window, so each created window is counted off once. Mouse-leave tracking ends
  // with the window.
  if (msg == WM_NCDESTROY) {
    RemovePropW(wnd, kControlProp);
    if (control->handle_ == wnd) {
      control->handle_ = nullptr;
      HandleCount::Released(HandleKind::Window);
    }
    control->tracking_ = false;
  }
  return m.result;
}

// Without a window the message is dropped and the result stays as the handlers left it.
void TWinControl::DefaultHandler(Message& m) {
  if (!handle_) return;
  m.result = CallWindowProcW(defWndProc_ ? defWndProc_ : DefWindowProcW, handle_, m.msg,
                             m.wParam, m.lParam);
}

void TWinControl::WndProc(Message& m) {
  switch (m.msg) {
    case WM_COMMAND: case WM_NOTIFY: case WM_DRAWITEM: case WM_MEASUREITEM:
    case WM_CTLCOLOREDIT: case WM_CTLCOLORSTATIC: case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      // Notifications from child windows go to the child's own control as CN_ messages; only
      // unclaimed ones reach the default procedure.
      if (ReflectNotification(m)) return;
      break;
    case WM_CAPTURECHANGED:
      // Whoever took the mouse (a menu loop, another window) ends a press
      // on a graphic child: its release will not come here.
      if (reinterpret_cast<HWND>(m.lParam) != handle_) mouseCapture_ = nullptr;
      // A press that ends away from the window leaves nothing hovered.
      if (!PointerInside()) EndHover();
      break;
    case WM_ERASEBKGND:
      m.result = 1;  // painted with everything else in WM_PAINT
      // Only classes registered from scratch (DefWindowProcW base) paint themselves here;
      // subclassed system controls keep their own erase and paint.
      if (defWndProc_ == DefWindowProcW) return;
      break;
    case WM_PAINT:
      if (defWndProc_ == DefWindowProcW) {
        PaintDC paint(handle_);
        PaintWindow(paint.Get(), paint.Area());
        return;
      }
      break;
    case WM_PRINTCLIENT:
      // Painting into a caller's DC (window fades take images this way).
      if (defWndProc_ == DefWindowProcW) {
        RECT client;
        GetClientRect(handle_, &client);
        PaintWindow(reinterpret_cast<HDC>(m.wParam), client);
        return;
      }
      break;
    case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
      // Held by a capture, the window also hears the mouse outside itself:
      // only a point inside makes it hovered, and one outside ends it.
      if (InClient(POINT{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)})) TrackMouse();
      else EndHover();
      // A press or release that a graphic child took is not the window's:
      // an edit would otherwise move its caret under a button inside it.
      if (RouteMouse(m) && m.msg != WM_MOUSEMOVE) return;
      break;
    // The system ended the tracking: the hovered graphic child and the control both hear a leave.
    case WM_MOUSELEAVE:
      tracking_ = false;
      UpdateGraphicHover(nullptr);
      Perform(CM_MOUSELEAVE);
      break;
    case WM_SETCURSOR:
      // Only for the cursor over this window's client area. A graphic child's own cursor wins over
      // the control's. crDefault on both leaves the choice to the default handler, and TRUE tells
      // the system the cursor is set.
      if (reinterpret_cast<HWND>(m.wParam) == handle_ && LOWORD(m.lParam) == HTCLIENT) {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(handle_, &p);
        TControl* target = GraphicChildAt(p);
        if (!target && Cursor() != crDefault) target = this;
        if (target && target->Cursor() != crDefault) {
          ::SetCursor(CursorHandle(target->Cursor()));
          m.result = TRUE;
          return;
        }
      }
      break;
    case WM_SETFOCUS:
      // Lets the form record which control holds focus.
      if (TForm* form = ParentForm()) form->FocusArrived(this);
      break;
    case WM_SIZE:
      // The client area changed, so aligned children are placed again.
      RealignChildren();
      break;
    case CN_KEYDOWN:
      // A handled dialog key stops here with result 1 and never reaches the window's own
      // procedure.
      if (HandleDialogKey(m.wParam)) {
        m.result = 1;
        return;
      }
      break;
    default:
      break;
  }
  // Anything not returned above goes through the base handler and then the class's own procedure.
  TControl::WndProc(m);
  DefaultHandler(m);
}

// True only for Tab, Return or Escape when the control does not claim the key with
// CM_WANTSPECIALKEY and the form's CM_DIALOGKEY answers nonzero.
bool TWinControl::HandleDialogKey(WPARAM key) {
  if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE) return false;
  if (Perform(CM_WANTSPECIALKEY, key)) return false;
  TForm* form = ParentForm();
  return form && form->Perform(CM_DIALOGKEY, key) != 0;
}

// Finds the child window a notification came from. Each message keeps it in a different place, and
// WM_MEASUREITEM gives only a control id, looked up among this window's children. Colour messages
// carry the child's HWND in lParam (the default case).
bool TWinControl::ReflectNotification(Message& m) {
  HWND from = nullptr;
  switch (m.msg) {
    case WM_COMMAND: from = reinterpret_cast<HWND>(m.lParam); break;
    case WM_NOTIFY: from = reinterpret_cast<NMHDR*>(m.lParam)->hwndFrom; break;
    case WM_DRAWITEM: from = reinterpret_cast<DRAWITEMSTRUCT*>(m.lParam)->hwndItem; break;
    case WM_MEASUREITEM: from = GetDlgItem(handle_, static_cast<int>(m.wParam)); break;
    default: from = reinterpret_cast<HWND>(m.lParam); break;
  }
  TControl* child = FromHandle(from);
  if (!child && IsColorQuestion(m.msg) && from && GetParent(from) == handle_) {
    // A raw child window whose look a skinning layer took over answers its
    // own colour question; one that does not answers 0 and the system's
    // colours stand.
    const LRESULT answer = SendMessageW(from, CN_BASE + m.msg, m.wParam, m.lParam);
    if (answer == 0) return false;
    m.result = answer;
    return true;
  }
  // A notification from this window itself is not sent back to it.
  if (!child || child == this) return false;
  // The child's answer becomes this window's answer, e.g. the brush for a colour question.
  m.result = child->Perform(CN_BASE + m.msg, m.wParam, m.lParam);
  return true;
}

// Scans backwards, so the child added last, which PaintGraphicChildren draws last, wins where
// children overlap. Windowed and hidden children are skipped; windowed ones get the mouse from the
// system directly.
TControl* TWinControl::GraphicChildAt(POINT p) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->IsWindowed() || !c->Visible()) continue;
    RECT r = c->BoundsRect();
    if (PtInRect(&r, p)) return c;
  }
  return nullptr;
}

// TME_LEAVE asks for one WM_MOUSELEAVE. tracking_ keeps it from being asked twice, so
// CM_MOUSEENTER comes only when the mouse enters.
void TWinControl::TrackMouse() {
  if (tracking_ || !handle_) return;
  TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, handle_, 0};
  if (TrackMouseEvent(&tme)) {
    tracking_ = true;
    Perform(CM_MOUSEENTER);
  }
}

bool TWinControl::InClient(POINT p) const {
  RECT client;
  return handle_ && GetClientRect(handle_, &client) && PtInRect(&client, p);
}

// True only when the topmost window under the screen cursor is this one, so a point over a child
// window or an overlapping window counts as outside.
bool TWinControl::PointerInside() const {
  POINT p;
  if (!handle_ || !GetCursorPos(&p)) return false;
  return WindowFromPoint(p) == handle_;
}

// The pending leave request is cancelled so no later WM_MOUSELEAVE repeats the leave notices sent
// here.
void TWinControl::EndHover() {
  if (!tracking_) return;
  TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE | TME_CANCEL, handle_, 0};
  TrackMouseEvent(&tme);
  tracking_ = false;
  UpdateGraphicHover(nullptr);
  Perform(CM_MOUSELEAVE);
}

// The old child leaves before the new one enters; the same child again does nothing.
void TWinControl::UpdateGraphicHover(TControl* now) {
  if (now == graphicHover_) return;
  TControl* old = graphicHover_;
  graphicHover_ = now;
  if (old) old->Perform(CM_MOUSELEAVE);
  if (now) now->Perform(CM_MOUSEENTER);
}

// Hands a mouse message to a graphic child in that child's own coordinates. A click at (30,12) on
// a child at Left 20, Top 10 arrives as (10,2). A pressed child keeps getting messages until
// release, even outside it, and the window capture keeps them coming. Disabled children neither
// get messages nor become hovered.
bool TWinControl::RouteMouse(Message& m) {
  POINT p{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
  TControl* under = GraphicChildAt(p);
  if (under && !under->Enabled()) under = nullptr;
  // Chosen before the capture is updated, so the release that ends a press still reaches the
  // pressed child.
  TControl* target = mouseCapture_ ? mouseCapture_ : under;
  UpdateGraphicHover(under);
  if (m.msg == WM_LBUTTONDOWN || m.msg == WM_LBUTTONDBLCLK) {
    if (under) {
      mouseCapture_ = under;
      SetCapture(handle_);
    }
  } else if (m.msg == WM_LBUTTONUP && mouseCapture_) {
    mouseCapture_ = nullptr;
    if (GetCapture() == handle_) ReleaseCapture();
  }
  if (!target) return false;
  target->Perform(m.msg, m.wParam, MAKELPARAM(p.x - target->Left(), p.y - target->Top()));
  return true;
}

void TWinControl::PaintWindow(HDC dc, const RECT& clip) {
  // Off-screen first, so that children never flicker over the background.
  RECT client;
  GetClientRect(handle_, &client);
  const int w = client.right, h = client.bottom;
  // A zero-size client area has nothing to paint and no bitmap can be made for it.
  if (w <= 0 || h <= 0) return;
  MemoryDC mem;
  // The bitmap covers the whole client area, so clip has the same coordinates on both sides of the
  // BitBlt; only the clip rectangle is copied out.
  BitmapHandle bmp(CreateCompatibleBitmap(dc, w, h));
  mem.Select(bmp.Get());
  PaintBackground(mem.Get(), clip);
  PaintGraphicChildren(mem.Get(), clip);
  BitBlt(dc, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, mem.Get(),
         clip.left, clip.top, SRCCOPY);
}

void TWinControl::PaintBackground(HDC dc, const RECT& clip) {
  FillRect(dc, &clip, ColorBrush());
}

// Each child paints at its own origin: the viewport moves to its top-left and output is clipped to
// its bounds, all restored before the next child. Children outside the clip are skipped.
void TWinControl::PaintGraphicChildren(HDC dc, const RECT& clip) {
  for (TControl* c : controls_) {
    if (c->IsWindowed() || !c->Visible()) continue;
    RECT r = c->BoundsRect(), hit;
    if (!IntersectRect(&hit, &r, &clip)) continue;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    SetViewportOrgEx(dc, r.left, r.top, nullptr);
    c->Paint(dc);
    RestoreDC(dc, saved);
  }
}

// The cached brush is rebuilt only when Color differs from the colour it was made for.
HBRUSH TWinControl::ColorBrush() {
  if (!brush_ || brushColor_ != Color()) {
    brush_.Reset(CreateSolidBrush(ColorToRGB(Color())));
    brushColor_ = Color();
  }
  return brush_.Get();
}

void TWinControl::AddChild(TControl* c) { controls_.push_back(c); }

// Pointers to the child held for capture and hover are cleared so no message reaches a removed
// control. A windowed child loses its window; a graphic child's area is repainted unless this
// control is being destroyed.
void TWinControl::RemoveChild(TControl* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  if (mouseCapture_ == c) mouseCapture_ = nullptr;
  if (graphicHover_ == c) graphicHover_ = nullptr;
  if (c->IsWindowed()) static_cast<TWinControl*>(c)->DestroyHandle();
  else if (!Destroying()) InvalidateArea(c->BoundsRect());
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  if (handle_)
    SetWindowPos(handle_, nullptr, Left(), Top(), Width(), Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::SetVisible(bool visible) {
  TControl::SetVisible(visible);
  // Only child windows are shown or hidden here; SW_SHOWNA leaves activation alone.
  if (handle_ && (GetWindowLongW(handle_, GWL_STYLE) & WS_CHILD))
    ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::SetEnabled(bool enabled) {
  TControl::SetEnabled(enabled);
  if (handle_) EnableWindow(handle_, enabled);
}

void TWinControl::SetCaption(const std::wstring& text) {
  // Same text does nothing, so CM_TEXTCHANGED fires only on a real change.
  if (text == Caption()) return;
  SetCaptionField(text);
  if (handle_) SetWindowTextW(handle_, text.c_str());
  Perform(CM_TEXTCHANGED);
}

void TWinControl::SetColor(TColor color) {
  TControl::SetColor(color);
  // Graphic children paint on this background and hear that it changed.
  for (TControl* c : controls_)
    if (!c->IsWindowed()) c->Perform(CM_PARENTCOLORCHANGED);
}

void TWinControl::FontChanged() {
  // TRUE redraws the window in the new font.
  if (handle_) SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), TRUE);
  TControl::FontChanged();
}

void TWinControl::Invalidate() {
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void TWinControl::InvalidateArea(const RECT& r) {
  if (handle_) InvalidateRect(handle_, &r, TRUE);
}

bool TWinControl::Focused() const { return handle_ && GetFocus() == handle_; }

// Focusable only if it and every ancestor are visible and enabled.
bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  // The window is created first if needed, so focus has a window to go to.
  HandleNeeded();
  if (TForm* form = ParentForm()) form->SetActiveControl(this);
  if (handle_) ::SetFocus(handle_);
}

// Depth first: each container's windowed children sorted by TabOrder, each followed by its own
// descendants. The sort is stable, so equal TabOrder values keep insertion order. Graphic children
// never appear.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  std::vector<TWinControl*> children;
  for (TControl* c : controls_)
    if (c->IsWindowed()) children.push_back(static_cast<TWinControl*>(c));
  std::stable_sort(children.begin(), children.end(), [](TWinControl* a, TWinControl* b) {
    return a->TabOrder < b->TabOrder;
  });
  for (TWinControl* c : children) {
    list.push_back(c);
    c->GetTabOrderList(list);
  }
}

void TWinControl::Broadcast(Message& m) {
  // A copy, so a handler that adds or removes children cannot disturb the walk; the first nonzero
  // result stops it.
  const std::vector<TControl*> children = controls_;
  for (TControl* c : children) {
    c->WindowProc(m);
    if (m.result) return;
  }
}

// Takes edges off the remaining client rectangle in list order. For a 200x100 client, an alTop
// child of height 20 gets (0,0,200,20), then an alLeft child of width 50 gets (0,20,50,80),
// leaving (50,20)-(200,100) for alClient. Hidden children take no space.
void TWinControl::RealignChildren() {
  if (!handle_) return;
  RECT client;
  GetClientRect(handle_, &client);
  for (TControl* c : controls_) {
    if (!c->Visible()) continue;
    switch (c->Align) {
      // Top and bottom children always span x from 0 to client.right.
      case TAlign::alBottom:
        c->SetBounds(0, client.bottom - c->Height(), client.right, c->Height());
        client.bottom -= c->Height();
        break;
      case TAlign::alTop:
        c->SetBounds(0, client.top, client.right, c->Height());
        client.top += c->Height();
        break;
      case TAlign::alRight:
        c->SetBounds(client.right - c->Width(), client.top, c->Width(),
                     client.bottom - client.top);
        client.right -= c->Width();
        break;
      case TAlign::alLeft:
        c->SetBounds(client.left, client.top, c->Width(), client.bottom - client.top);
        client.left += c->Width();
        break;
      case TAlign::alClient:
        c->SetBounds(client.left, client.top, client.right - client.left,
                     client.bottom - client.top);
        break;
      case TAlign::alNone:
        break;
    }
  }
}

}  // namespace folvane
