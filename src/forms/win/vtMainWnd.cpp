/*
 * Implements the base window adapter, which links itself to a window through a window property and
 * takes over either a runtime control's WindowProc or the raw window's subclass chain. Every
 * message runs through Dispatch into the virtual HandleMessage, which answers the skin commands it
 * owns and passes the rest on through CallPrevious. The skin state, either given or owned, holds
 * the cached image; RefreshGeometry must run before RenderImage so that the image matches the
 * window's current size, and Behind asks the parent for what shows through. LetGo undoes the hook
 * once, and Free waits while busy_ still counts messages on the stack.
 */
#include "forms/win/vtMainWnd.h"

#include <exception>

#include "forms/CornerFixUp.h"
#include "paint/Blends.h"
#include "paint/PaintColor.h"
#include "paint/win/sCommonData.h"
#include "runtime/win/Application.h"
#include "runtime/win/Form.h"
#include "skin/SkinModel.h"
#include "skin/win/SkinCommands.h"
#include "skin/win/sSkinManager.h"
#include "win32/SystemCalls.h"
#include "win32/WindowText.h"

namespace folvane {

namespace {

// The image's own origin, where PaintSectionImage starts painting the section.
constexpr PixelPoint kAtOrigin{0, 0};

// The subclass procedure for raw windows finds the adapter through the window property; once LetGo
// has removed that property, messages fall through to the next procedure in the chain.
LRESULT CALLBACK AdapterWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                DWORD_PTR) {
  if (TvtMainWnd* adapter = AdapterOf(wnd)) {
    // The result starts at 0, so a message the adapter takes without setting a result answers 0.
    Message m{msg, wp, lp, 0};
    adapter->Dispatch(m);
    return m.result;
  }
  return DefSubclassProc(wnd, msg, wp, lp);
}

// Only called inside a catch block, so current_exception is set; without an Application the
// exception is dropped.
void ReportException() {
  if (Application) Application->HandleException(std::current_exception());
}

}  // namespace

// Adapters go through Free rather than delete, so an adapter still handling a message lives until
// that message returns.
void AdapterDeleter::operator()(TvtMainWnd* adapter) const {
  if (adapter) adapter->Free();
}

TvtMainWnd* AdapterOf(HWND wnd) {
  // A null window, or one without the property, gives nullptr.
  return wnd ? static_cast<TvtMainWnd*>(GetPropW(wnd, kAdapterProp)) : nullptr;
}

// The flag is process-wide and each constructor copies it into InDialog, so every adapter made
// while it is set counts as serving a dialog.
bool& AdaptingDialog() {
  static bool flag = false;
  return flag;
}

TFont FontFromHandle(HFONT font) {
  LOGFONTW lf{};
  // A null font, or one GetObjectW cannot read, falls back to the system's message font.
  if (!font || !GetObjectW(font, sizeof(lf), &lf)) {
    NONCLIENTMETRICSW metrics;
    ReadNonClientMetrics(metrics);
    lf = metrics.lfMessageFont;
  }
  TFont result(lf.lfFaceName, lf.lfHeight);
  unsigned style = 0;
  // Weights from FW_SEMIBOLD (600) up count as bold: 600 and 700 are bold, 500 is not.
  if (lf.lfWeight >= FW_SEMIBOLD) style |= fsBold;
  if (lf.lfItalic) style |= fsItalic;
  if (lf.lfUnderline) style |= fsUnderline;
  result.SetStyle(style);
  return result;
}

// --- life

TvtMainWnd::TvtMainWnd(HWND wnd, bool scrollBars, const std::wstring& defaultSection,
                       TsSkinManager* manager, TsCommonData* skinData)
    : handle_(wnd), scrollBars_(scrollBars), defaultSection_(defaultSection), manager_(manager),
      skinData_(skinData) {
  // Without a given state the adapter makes its own, owned by a parentless component; member order
  // destroys the state before its host.
  if (!skinData_) {
    stateHost_ = std::make_unique<TComponent>(nullptr);
    ownedState_ = std::make_unique<TsCommonData>(stateHost_.get(), true);
    if (manager) ownedState_->SetSkinManager(manager);
    skinData_ = ownedState_.get();
  }
  // Only an empty section is filled in; a state that already names one keeps it.
  if (skinData_->SkinSection().empty()) skinData_->SetSkinSection(defaultSection);
  skinData_->ResolveIndexes();
  InDialog = AdaptingDialog();
}

TvtMainWnd::~TvtMainWnd() {
  // Clears the callback that captures this, so a state that outlives the adapter does not call
  // back into it.
  if (skinData_) skinData_->PrepareCache = nullptr;
}

void TvtMainWnd::AttachToWindow() {
  // For a window that is already gone, the adapter is marked released, so later unhooking is
  // skipped.
  if (!IsWindow(handle_)) {
    released_ = true;
    return;
  }
  // OnAttach runs before Hook, so subclasses settle their section before any message reaches
  // HandleMessage.
  OnAttach();
  ReadWindowText();
  Hook();
  // The state rebuilds the image through this callback, reading the geometry first so that the
  // image is sized to the window.
  skinData_->PrepareCache = [this] {
    RefreshGeometry();
    RenderImage();
  };
  // DIALOG adapters leave the window's theme alone; LetGo switches it back only for a window that
  // lives on.
  if (defaultSection_ != L"DIALOG") SwitchWindowTheme(handle_, true);
}

void TvtMainWnd::Hook() {
  // The property is set before hooking, so the first message the hook delivers can already find
  // the adapter.
  SetPropW(handle_, kAdapterProp, this);
  TControl* target = skinData_->HostControl();
  if (!target) target = skinData_->ProviderForm();
  // A runtime control is hooked through its WindowProc, with the old procedure kept for
  // CallPrevious; only windows without a control are subclassed.
  if (target) {
    hookedControl_ = target;
    savedControlProc_ = target->WindowProc;
    target->WindowProc = [this](Message& m) { Dispatch(m); };
    return;
  }
  // Marks the raw window as skinned; LetGo removes this mark together with the subclass.
  SetPropW(handle_, kSkinnedWindowProp, reinterpret_cast<HANDLE>(1));
  // The adapter's address names its subclass: two adapters on one window
  // stack instead of one replacing the other.
  rawWindow_ = subclass_.Install(handle_, AdapterWndProc, reinterpret_cast<UINT_PTR>(this), 0);
}

void TvtMainWnd::LetGo(bool windowGoing) {
  // Runs once: later calls, such as WM_NCDESTROY after WM_DESTROY or Free after destruction,
  // return here.
  if (released_) return;
  released_ = true;
  const bool alive = IsWindow(handle_) != FALSE;
  // Undoes whichever hook Hook installed.
  if (subclass_.Installed()) {
    subclass_.Remove();
    if (alive) RemovePropW(handle_, kSkinnedWindowProp);
  } else if (hookedControl_) {
    hookedControl_->WindowProc = savedControlProc_;
  }
  // The property is removed only while it still points at this adapter, so another adapter linked
  // to the window keeps its link.
  if (alive && AdapterOf(handle_) == this) RemovePropW(handle_, kAdapterProp);
  // A window being destroyed is neither re-themed nor redrawn.
  if (alive && !windowGoing) SwitchWindowTheme(handle_, false);
  skinData_->PrepareCache = nullptr;
  OnDetach();
  if (alive && !windowGoing && IsWindowVisible(handle_))
    RedrawWindow(handle_, nullptr, nullptr,
                 RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TvtMainWnd::Free() {
  // A window already gone is released with windowGoing true, which skips the theme switch and the
  // redraw.
  if (!released_) LetGo(!IsWindow(handle_));
  // busy_ counts the Dispatch calls on the stack, nested ones included; the last one to return
  // deletes the adapter.
  if (busy_ > 0) {
    freePending_ = true;  // deleted when the message on the stack returns
    return;
  }
  delete this;
}

void TvtMainWnd::Dispatch(Message& m) {
  // The count keeps Free from deleting the adapter while HandleMessage runs, even when the message
  // destroys the window.
  ++busy_;
  try {
    HandleMessage(m);
  } catch (...) {
    ReportException();
    m.result = 0;
  }
  // This delete comes last because no member may be touched after it.
  if (--busy_ == 0 && freePending_) delete this;
}

// The control's saved procedure comes first, then the subclass chain; with neither, the message
// answers 0.
void TvtMainWnd::CallPrevious(Message& m) {
  if (savedControlProc_) {
    savedControlProc_(m);
  } else if (rawWindow_) {
    m.result = DefSubclassProc(handle_, m.msg, m.wParam, m.lParam);
  } else {
    m.result = 0;
  }
}

// --- state

TsSkinManager* TvtMainWnd::SkinManager() const {
  // A given manager is used only while it is still live; otherwise the state's manager is used.
  if (manager_ && TsSkinManager::IsLive(manager_)) return manager_;
  return skinData_ ? skinData_->UsedManager() : nullptr;
}

bool TvtMainWnd::Skinned() const {
  TsSkinManager* m = SkinManager();
  // Every condition must hold; if any fails, HandleMessage passes messages on unskinned.
  return skinData_ && m && m->Active() && m->SkinActive() && !m->Destroying();
}

bool TvtMainWnd::OwnCommand(const Message& m) const {
  // Skin commands carry their manager in lParam; a command counts as the adapter's own only when
  // that manager is the adapter's manager.
  return reinterpret_cast<TsSkinManager*>(m.lParam) == SkinManager();
}

TControl* TvtMainWnd::HostControl() const {
  return hookedControl_ ? hookedControl_ : TWinControl::FromHandle(handle_);
}

bool TvtMainWnd::ImageChanged() const { return skinData_->BackgroundStale(); }
void TvtMainWnd::MarkImageChanged() { skinData_->MarkBackgroundStale(); }

void TvtMainWnd::ReadWindowText() { WindowText = WindowTextOf(handle_); }

// --- messages

void TvtMainWnd::HandleMessage(Message& m) {
  switch (m.msg) {
    case WM_DESTROY:
    case WM_NCDESTROY:
      // Only WM_NCDESTROY tells the manager; both destroy messages release the adapter, and LetGo
      // ignores the second call.
      if (m.msg == WM_NCDESTROY)
        if (TsSkinManager* manager = SkinManager()) manager->WindowDestroyed(handle_);
      LetGo(true);
      // Passed on after release: a raw window's message still goes down the subclass chain, and a
      // control's goes to its restored procedure.
      CallPrevious(m);
      return;
    case WM_UPDATEUISTATE:
      // Not passed on, so the previous procedure never sees a UI-state update.
      m.result = 0;
      return;
    case WM_SIZE:
      // A new size makes the cached image stale; the message still goes on.
      MarkImageChanged();
      break;
    case WM_MOUSEMOVE:
      TrackHotWindow();
      break;
    case WM_MOUSELEAVE:
      // Leaving clears the hot window only if it is still this one, so a window that became hot
      // meanwhile keeps it.
      if (TsSkinManager* primary = TsSkinManager::PrimaryManager();
          primary && primary->HotWindow() == handle_)
        primary->SetHotWindow(nullptr);
      break;
    case WM_PRINT:
      // Painting adapters paint into a DC given with WM_PAINT.
      if (!Skinned()) break;
      // Unskinned windows print as before; skinned ones paint into the print DC, handed over in
      // WM_PAINT's wParam.
      m.result = SendMessageW(handle_, WM_PAINT, m.wParam, m.lParam);
      return;
    default:
      break;
  }
  // Skin commands this adapter answers stop here; the rest, and all of them while unskinned, reach
  // the previous procedure.
  if (m.msg == SM_VANTILECMD && Skinned() && HandleSkinCommand(m)) return;
  CallPrevious(m);
  // The text is read after the previous procedure has stored it.
  if (m.msg == WM_SETTEXT) ReadWindowText();
}

bool TvtMainWnd::HandleWholeWindowPaint(Message& m) {
  switch (m.msg) {
    case WM_PAINT:
      if (!FirstPaintDone) PrepareFirstPaint();
      PaintWindow(m.wParam);
      m.result = 0;
      return true;
    case WM_ERASEBKGND:
    case WM_NCPAINT:
      m.result = 1;
      return true;
    default:
      return false;
  }
}

// The window is hot while the cursor is over it: it stops being hot when
// the cursor leaves.
void TvtMainWnd::TrackHotWindow() {
  TsSkinManager* primary = TsSkinManager::PrimaryManager();
  // Disabled windows never become hot.
  if (!primary || !IsWindowEnabled(handle_)) return;
  // An already hot window asks for no second leave notice.
  if (primary->HotWindow() == handle_) return;
  primary->SetHotWindow(handle_);
  // Requests one WM_MOUSELEAVE, which clears the hot window in HandleMessage.
  TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, handle_, 0};
  TrackMouseEvent(&track);
}

bool TvtMainWnd::HandleSkinCommand(Message& m) {
  switch (SkinCommandCode(m.wParam)) {
    case SKC_NEWSKIN:
      // A new skin is always passed on; only the adapters of the sending manager resolve again and
      // mark their image changed.
      if (OwnCommand(m)) {
        skinData_->ResolveIndexes();
        MarkImageChanged();
      }
      CallPrevious(m);
      return true;
    case SKC_REMOVESKIN:
      if (OwnCommand(m)) OnDetach();
      CallPrevious(m);
      return true;
    case SKC_REFRESH:
      // Another manager's refresh goes on to the previous procedure.
      if (!OwnCommand(m)) return false;
      skinData_->ResolveIndexes();
      MarkImageChanged();
      skinData_->AllowPaint();
      Repaint();
      m.result = 0;
      return true;
    case SKC_REPAINTIFCHANGED:
      // An unchanged image leaves the command unanswered, so it goes on to the previous procedure.
      if (!ImageChanged()) return false;
      skinData_->AllowPaint();
      RedrawWindow(handle_, nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      m.result = 0;
      return true;
    case SKC_ISSKINNED:
      m.result = 1;
      return true;
    case SKC_ISBGCHANGED:
      // Also true while painting is held.
      m.result = ImageChanged() || skinData_->PaintHeld();
      return true;
    case SKC_ISGRAPHICBG:
      // The state answers only for a window with a runtime control; otherwise the previous
      // procedure does.
      return skinData_->HostControl() && skinData_->HandleSkinCommand(m);
    case SKC_GETBGCOLOR:
      CallPrevious(m);
      // The previous procedure's colour wins; the state answers only when that gave 0.
      if (m.result == 0) skinData_->HandleSkinCommand(m);
      return true;
    case SKC_REBUILDIMAGE:
      RefreshGeometry();
      RenderImage();
      CallPrevious(m);
      return true;
    case SKC_GETBACKGROUND:
      AnswerBackgroundRequest(m);
      m.result = 0;
      return true;
    case SKC_GETAPPLICATION:
      m.result = Application ? reinterpret_cast<LRESULT>(Application) : 1;
      return true;
    default:
      return false;
  }
}

// A child asks in its parent's client coordinates; the image starts at the
// window's top-left.
void TvtMainWnd::AnswerBackgroundRequest(Message& m) {
  // A request that paints is shifted by the client origin before the state answers, and a bitmap
  // answer is shifted after; for a client at (2,20), an answer offset of (5,5) becomes (7,25).
  auto* request = reinterpret_cast<BackgroundRequest*>(m.lParam);
  if (!request) return;
  RefreshGeometry();
  const POINT client = ClientOrigin();
  if (request->PaintInto) {
    request->OffsetX += client.x;
    request->OffsetY += client.y;
  }
  skinData_->AnswerBackground(*request, 0, handle_);
  if (!request->PaintInto && request->Kind == kBackgroundBitmap) {
    request->OffsetX += client.x;
    request->OffsetY += client.y;
  }
}

// --- geometry and painting

void TvtMainWnd::RefreshGeometry() {
  GetWindowRect(handle_, &WindowBox);
  WindowExtent = {WindowBox.right - WindowBox.left, WindowBox.bottom - WindowBox.top};
  ParentWindow = GetParent(handle_);
  // Reset first, so a window without a parent keeps a zero placement.
  PosInParent = {0, 0};
  ParentBox = {};
  if (!ParentWindow) return;
  GetWindowRect(ParentWindow, &ParentBox);
  // A nonzero answer packs x into the low word and y into the high word, as signed 16-bit values.
  const LRESULT shift = SendSkinCommand(ParentWindow, SKC_GETCLIENTOFFSET);
  if (shift != 0) {
    // For example, a window at (110,60) with its parent at (100,40) and a shift of (2,18) gets the
    // position (8,2).
    PosInParent = {WindowBox.left - ParentBox.left - static_cast<short>(LOWORD(shift)),
                   WindowBox.top - ParentBox.top - static_cast<short>(HIWORD(shift))};
    return;
  }
  // A parent that names no shift: its client area is where its children
  // ask for their backgrounds.
  POINT p{WindowBox.left, WindowBox.top};
  ScreenToClient(ParentWindow, &p);
  PosInParent = p;
}

POINT TvtMainWnd::ClientOrigin() const {
  RECT box{};
  GetWindowRect(handle_, &box);
  POINT p{0, 0};
  ClientToScreen(handle_, &p);
  // For a window at (100,100) whose client starts at screen point (103,125), the result is (3,25).
  return {p.x - box.left, p.y - box.top};
}

BackgroundInfo TvtMainWnd::Behind() const {
  // Without a parent, the button-face colour shows behind.
  if (!ParentWindow) return ColorBackground(ConvertColor(clBtnFace));
  BackgroundRequest request;
  RequestBackground(ParentWindow, request);
  BackgroundInfo behind = BackgroundFromAnswer(request);
  // A bitmap behind is shifted by this window's place in the parent, so its origin meets the
  // image's origin; a colour needs no shift.
  if (behind.IsBitmap) {
    behind.OffsetX += PosInParent.x;
    behind.OffsetY += PosInParent.y;
  }
  return behind;
}

TBitmap* TvtMainWnd::SizedImage() {
  const int w = WindowExtent.cx, h = WindowExtent.cy;
  // A zero or negative extent yields no image.
  if (w <= 0 || h <= 0) return nullptr;
  if (!skinData_->CacheBitmap()) skinData_->InitCacheBitmap();
  TBitmap* image = skinData_->CacheBitmap();
  if (!image) return nullptr;
  // The image is reused when its size matches and it has pixels; otherwise it is replaced by a
  // 24-bit image of the window's size.
  if (image->Width() == w && image->Height() == h && !image->Empty()) return image;
  try {
    *image = TBitmap(w, h, PixelFormat::Bgr24);
  } catch (const std::exception&) {
    *image = TBitmap();  // a size the system refuses paints nothing
    return nullptr;
  }
  return image;
}

void TvtMainWnd::RenderImage() {
  TBitmap* image = skinData_->CacheBitmap();
  const bool sized = image && !image->Empty() && image->Width() == WindowExtent.cx &&
                     image->Height() == WindowExtent.cy;
  // Repainted only when the size differs or the image is marked changed, and then marked current.
  if (sized && !ImageChanged()) return;
  PaintImage();
  skinData_->MarkBackgroundCurrent();
}

void TvtMainWnd::PaintImage() { PaintSectionImage(PaintState()); }

void TvtMainWnd::PaintSectionImage(LookState state) {
  TBitmap* image = SizedImage();
  if (!image) return;
  const BackgroundInfo behind = Behind();
  PaintControlSection(*skinData_, behind, true, true, image->Pixels(), kAtOrigin,
                      {0, 0, image->Width(), image->Height()}, StateColumn(state));
  // Dialog adapters skip the corner fix-up.
  if (!InDialog) FixCorners(state);
}

void TvtMainWnd::FixCorners(LookState state) {
  TBitmap* image = skinData_->CacheBitmap();
  const SkinModel* model = skinData_->Model();
  if (!image || image->Empty() || !model) return;
  FixUpCorners(image->Pixels(), *model, skinData_->FrameMaskIndex, StateColumn(state), Behind());
}

void TvtMainWnd::BlendDisabled() {
  TBitmap* image = skinData_->CacheBitmap();
  if (!image || image->Empty()) return;
  const BackgroundInfo behind = Behind();
  if (behind.IsBitmap && behind.Bitmap) {
    // The source rectangle is inclusive: a 50x20 image over the offset (3,4) takes (3,4) to
    // (52,23).
    const PixelRect source{behind.OffsetX, behind.OffsetY, behind.OffsetX + image->Width() - 1,
                           behind.OffsetY + image->Height() - 1};
    BlendKeyedRect(image->Pixels(), 0, 0, *behind.Bitmap, source, 0xFF000000, 0.4);
  } else {
    BlendWithColorKeyed(image->Pixels(), ConvertColor(behind.Color), KeyColor, 0.4);
  }
}

void TvtMainWnd::CopyImage(HDC dc, const RECT& part) {
  TBitmap* image = skinData_->CacheBitmap();
  if (!dc || !image || image->Empty()) return;
  // Source and destination share coordinates, so part is given in the window's coordinates.
  BitBlt(dc, part.left, part.top, part.right - part.left, part.bottom - part.top, image->DC(),
         part.left, part.top, SRCCOPY);
}

TBitmap* TvtMainWnd::ImageForPaint(bool repaint) {
  // Nothing is returned while painting is held, so callers leave the DC untouched.
  if (skinData_->PaintHeld()) return nullptr;
  RefreshGeometry();
  if (!FirstPaintDone) PrepareFirstPaint();
  if (repaint) MarkImageChanged();
  RenderImage();
  TBitmap* image = skinData_->CacheBitmap();
  return image && !image->Empty() ? image : nullptr;
}

void TvtMainWnd::PaintImageToClient(HDC dc) {
  if (!dc) return;
  TBitmap* image = ImageForPaint(true);
  if (!image) return;
  const POINT client = ClientOrigin();
  // Drawn shifted by minus the client origin, so the client part lands at the DC's origin.
  BitBlt(dc, -client.x, -client.y, image->Width(), image->Height(), image->DC(), 0, 0, SRCCOPY);
}

void TvtMainWnd::Repaint() {
  RedrawWindow(handle_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

void TvtMainWnd::WithoutRedraw(const std::function<void()>& pass) {
  const bool visible = IsWindowVisible(handle_) != FALSE;
  // Redraw is switched off only for a visible window, and switched on again only if that window
  // survived pass.
  if (visible) SendMessageW(handle_, WM_SETREDRAW, FALSE, 0);
  pass();
  if (!visible || !IsWindow(handle_)) return;
  SendMessageW(handle_, WM_SETREDRAW, TRUE, 0);
  MarkImageChanged();
  Repaint();
}

TFont TvtMainWnd::WindowFont() const {
  if (TControl* host = HostControl()) return host->Font();
  return FontFromHandle(reinterpret_cast<HFONT>(SendMessageW(handle_, WM_GETFONT, 0, 0)));
}

}  // namespace folvane
