// The form's window procedure while a provider owns it: skin commands
// first, then the skinned handling of the window messages; everything else
// goes on to the form's own procedure.
#include "forms/win/sSkinProvider.h"
#include "forms/win/sSystemMenu.h"
#include "runtime/win/Application.h"
#include "skin/SkinModel.h"

namespace folvane {

namespace {

constexpr UINT kRegionOptOut = 0xBC4D;
constexpr UINT kUndocumentedNcPaint = 0x0093;
// With visual styles the system draws its caption and frame through these
// two as well (while handling WM_SETTEXT, for one): a skinned frame never
// lets it.
constexpr UINT kThemedCaptionPaint = 0x00AE;
constexpr UINT kThemedFramePaint = 0x00AF;

}  // namespace

// Each call to WndProc builds one of these around a reference to the provider. It keeps no state
// of its own, so every decision reads the provider's fields as they are when the message arrives.
// EarlyCommand always runs first. After it comes either Transparent, when the form is being
// destroyed or is not skinned now, or Command for skin commands and Window for everything else.
class ProviderWindowProc {
 public:
  explicit ProviderWindowProc(TsSkinProvider& p) : p_(p) {}

  // Commands looked at whatever the routing mode; true when answered.
  bool EarlyCommand(Message& m) {
    // Only skin commands are looked at here; every window message goes on to the routing that
    // depends on the mode.
    if (m.msg != SM_VANTILECMD) return false;
    switch (SkinCommandCode(m.wParam)) {
      case SKC_NEWSKIN:
        // A new skin is prepared only when the command is addressed to this provider, the form is
        // not being destroyed and no window menu exists yet. Returning false in every case lets
        // the same message go on to Transparent or Command, which apply the rest of the new skin.
        if (p_.IsOurs(m.lParam) && !p_.form_->Destroying() && !p_.sysMenu_) p_.PrepareSkin();
        return false;
      case SKC_REMOVESKIN:
        // The skin is already inactive when this arrives: handled in both modes.
        if (p_.IsOurs(m.lParam)) RemoveSkin(m);
        // The command is answered even when it is addressed to another provider, so removal never
        // reaches Command or the form's saved procedure.
        m.result = 0;
        return true;
      default:
        return false;
    }
  }

  // This is the path while the form is being destroyed or the skin is inactive. Only the provider
  // query and a new skin addressed to this provider are answered. Every other message, including
  // the other skin commands, goes to the saved procedure.
  void Transparent(Message& m) {
    if (m.msg == SM_VANTILECMD) {
      const WORD code = SkinCommandCode(m.wParam);
      if (code == SKC_GETPROVIDER) {
        // The provider is handed out through its SkinProviderLink base, so whoever reads the
        // result must cast it back to that type.
        m.result = reinterpret_cast<LRESULT>(static_cast<SkinProviderLink*>(&p_));
        return;
      }
      if (code == SKC_NEWSKIN && p_.IsOurs(m.lParam) && !p_.form_->Destroying()) {
        // While the skin is inactive, a new skin refreshes the cached looks without repainting
        // anything.
        NewSkinWhileTransparent();
        m.result = 0;
        return;
      }
    }
    p_.CallSaved(m);
  }

  // Every skin command is consumed here and none reaches the form's saved procedure. The result
  // starts at 0 and changes only for the queries that answer a value.
  void Command(Message& m) {
    const WORD code = SkinCommandCode(m.wParam);
    // The low word carries the argument of SKC_SETUPDATING: 1 holds painting and any other value
    // releases it.
    const WORD low = LOWORD(m.wParam);
    TsCommonData& data = p_.SkinData;
    m.result = 0;
    switch (code) {
      case SKC_NEWSKIN:
        if (p_.IsOurs(m.lParam)) NewSkin(m);
        return;
      case SKC_REFRESH:
        if (p_.IsOurs(m.lParam)) Refresh(m);
        return;
      case SKC_GETPROVIDER:
        m.result = reinterpret_cast<LRESULT>(static_cast<SkinProviderLink*>(&p_));
        return;
      case SKC_ISSKINNED: m.result = 1; return;
      case SKC_SETUPDATING:
        data.SetPaintHeld(low == 1);
        // If painting stays suspended after the change, the form is marked changed.
        if (data.IsPaintSuspended()) p_.MarkChanged();
        return;
      case SKC_FORCEPARENTBG:
        data.HandleSkinCommand(m);
        // The common data takes the command first. If the parent background is now forced, the
        // window image is rendered at once.
        if (data.ParentBackgroundForced) p_.RenderWindowImage();
        m.result = 0;
        return;
      case SKC_ISBGCHANGED:
        // The answer is 1 only when a full repaint is pending and painting is held at the same
        // time.
        m.result = data.NeedsFullRepaint() && data.PaintHeld() ? 1 : 0;
        return;
      case SKC_SETPAINTEDCHILD:
      case SKC_PLAINBG:
      case SKC_GETAPPLICATION:
        data.HandleSkinCommand(m);
        return;
      case SKC_ISGRAPHICBG: {
        const TsGeneralData* s = data.Section();
        // The background counts as graphic when the section mixes in any gradient or image; for
        // example 0 + 30 answers 1. A missing section answers 0.
        m.result = s && s->GradientPercent + s->ImagePercent > 0 ? 1 : 0;
        return;
      }
      case SKC_GETBGCOLOR: m.result = static_cast<LRESULT>(p_.BackgroundColor()); return;
      case SKC_ADAPTCONTROL: return;  // the control adapter's layer adapts controls
      case SKC_GETBACKGROUND:
        // lParam points at the caller's request, which is filled in place; a zero lParam is
        // ignored.
        if (m.lParam) Background(*reinterpret_cast<BackgroundRequest*>(m.lParam));
        return;
      case SKC_BEGINSCROLL:
        // Redraw is switched off until SKC_ENDSCROLL turns it back on and invalidates the frame,
        // the background and all children in one go, so the two commands must come as a pair.
        SendMessageW(p_.form_->Handle(), WM_SETREDRAW, FALSE, 0);
        return;
      case SKC_ENDSCROLL:
        SendMessageW(p_.form_->Handle(), WM_SETREDRAW, TRUE, 0);
        RedrawWindow(p_.form_->Handle(), nullptr, nullptr,
                     RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return;
      case SKC_GETCLIENTOFFSET:
        // The x shift goes in the low word and the y shift in the high word; for example 8 and 31
        // give 0x001F0008.
        m.result = MAKELONG(p_.ClientShiftX(), p_.ClientShiftY());
        return;
      default:
        return;  // consumed: no other command concerns a skinned form
    }
  }

  void Window(Message& m) {
    switch (m.msg) {
      case WM_CREATE:
        // The cached title is dropped before creation. The skin is prepared only after the saved
        // procedure has run, so the window has a handle by then.
        p_.titleCache_.reset();
        p_.CallSaved(m);
        p_.PrepareSkin();
        return;
      case WM_SIZE: p_.HandleSize(m); return;
      case WM_ACTIVATE:
        p_.CallSaved(m);
        if (p_.Showing()) {
          // Setting -1 makes the menu row count be measured again. The window menu, if one exists,
          // follows the form's new state.
          p_.MenuRowCount = -1;
          if (p_.sysMenu_) p_.sysMenu_->Refresh();
        }
        return;
      case WM_SETTEXT: p_.HandleSetText(m); return;
      // Icon changes go through the same handler as title text, since both change the caption.
      case WM_SETICON: p_.HandleSetText(m); return;
      case WM_PAINT: p_.HandlePaint(m); return;
      case WM_ERASEBKGND: p_.HandleEraseBackground(m); return;
      case WM_SETTINGCHANGE:
        p_.MarkChanged();
        p_.titleCache_.reset();
        p_.CallSaved(m);
        return;
      case WM_WINDOWPOSCHANGING:
        // Snapping is skipped while the provider is working on the region, and when no WINDOWPOS
        // is attached.
        if (!p_.regionBusy_ && m.lParam) p_.SnapPosition(*reinterpret_cast<WINDOWPOS*>(m.lParam));
        p_.CallSaved(m);
        return;
      case WM_NCHITTEST: p_.HandleHitTest(m); return;
      case WM_NCPAINT:
        // A minimized form is marked changed on every nonclient paint.
        if (p_.Shape().Iconic) p_.MarkChanged();
        // Painted even before the window menu exists; never left to the system.
        if (!p_.ShowAnimating && p_.Showing() && !p_.Loading()) p_.PaintNonClient();
        // The result is 0 whether or not the frame was drawn, so the system never paints the frame
        // itself.
        m.result = 0;
        return;
      case WM_NCACTIVATE: p_.HandleNcActivate(m); return;
      case WM_NCLBUTTONDOWN: p_.HandleNcButtonDown(m); return;
      case WM_NCLBUTTONUP: p_.HandleNcButtonUp(m); return;
      case WM_NCLBUTTONDBLCLK: p_.HandleNcDoubleClick(m); return;
      case WM_NCRBUTTONDOWN:
      case WM_NCRBUTTONUP: p_.HandleNcRightButton(m); return;
      case WM_SYSCOMMAND: p_.HandleSysCommand(m); return;
      case WM_NCMOUSEMOVE:
        // Leave tracking is requested on each move over the frame. The leave message clears the
        // flag and removes the hot element.
        p_.TrackNonClientLeave();
        p_.CallSaved(m);
        return;
      case WM_NCMOUSELEAVE:
        p_.ncLeaveTracked_ = false;
        p_.SetHotElement(0, true);
        p_.CallSaved(m);
        return;
      case WM_MOUSELEAVE:
      case CM_MOUSELEAVE:
        p_.SetHotElement(0, true);
        p_.CallSaved(m);
        return;
      case WM_ENTERIDLE: m.result = 0; return;
      case WM_PARENTNOTIFY: ParentNotify(m); return;
      case WM_NOTIFY:
        // When a notification comes from the form's hint window, the first one attaches a skinned
        // hint adapter.
        if (m.lParam) p_.SkinHintWindow(*reinterpret_cast<const NMHDR*>(m.lParam));
        p_.CallSaved(m);
        return;
      // wParam carries the target DC. The provider prints the whole window itself, and the saved
      // procedure is not called.
      case WM_PRINT: p_.Print(reinterpret_cast<HDC>(m.wParam)); m.result = 0; return;
      case kUndocumentedNcPaint:
      case kThemedCaptionPaint:
      case kThemedFramePaint:
      case WM_PRINTCLIENT:
      case CM_INVALIDATE:
      case CM_CONTROLLISTCHANGING:
      case kRegionOptOut:
        // These messages end here with 0. The system and the form draw nothing outside the skin,
        // and the form never sees the control-list or invalidate notifications.
        m.result = 0;
        return;
      case CM_VISIBLECHANGED:
        p_.CallSaved(m);
        // A hidden form keeps no image in memory.
        if (!m.wParam && p_.SkinData.CacheBitmap()) {
          *p_.SkinData.CacheBitmap() = TBitmap();
          p_.MarkChanged();
        }
        return;
      case CM_ENABLEDCHANGED:
        p_.CallSaved(m);
        p_.MarkChanged();
        // wParam 1 asks for the whole frame to be repainted at once with the new enabled look.
        SendMessageW(p_.form_->Handle(), WM_NCPAINT, 1, 0);
        return;
      case CM_COLORCHANGED:
        if (!p_.SkinData.CustomColor()) return;  // the skin's colour stands
        p_.MarkChanged();
        p_.CallSaved(m);
        return;
      case CM_MENUCHANGED:
        // A visible form's title must be worked out again after its menu changes.
        if (p_.form_->Visible()) p_.MarkTitleStale();
        p_.CallSaved(m);
        return;
      case CM_SHOWINGCHANGED: p_.HandleShowingChanged(m); return;
      case CM_CONTROLLISTCHANGE:
        p_.CallSaved(m);
        // The control adapter is created only when wParam is nonzero.
        if (m.wParam) p_.CreateCtrlAdapter();
        return;
      default:
        p_.CallSaved(m);
        return;
    }
  }

 private:
  // The common data takes the new skin first. Then every cached look goes stale: caption glyphs,
  // the menu style (now skinned), the image, the title, the region and the menu row count. The
  // frame is repainted only if a handle exists.
  void NewSkin(Message& m) {
    TsCommonData& data = p_.SkinData;
    data.HandleSkinCommand(m);
    m.result = 0;
    p_.LookUpCaptionGlyphs();
    p_.SetSysMenuStyle(true);
    p_.MarkChanged();
    p_.MarkTitleStale();
    p_.MarkRegionStale();
    p_.MenuRowCount = -1;
    if (p_.form_->HandleAllocated()) SendMessageW(p_.form_->Handle(), WM_NCPAINT, 1, 0);
  }

  // Unlike NewSkin, this repaints nothing. Cached looks are refreshed only when a manager is in
  // use, but the control adapter is created either way.
  void NewSkinWhileTransparent() {
    TsCommonData& data = p_.SkinData;
    data.ResolveIndexes();
    if (data.UsedManager()) {
      p_.LookUpCaptionGlyphs();
      // The window menu style follows whether the data is skinned at this moment, since the form
      // may still be transparent.
      p_.SetSysMenuStyle(data.IsSkinned());
      p_.MarkChanged();
      p_.MarkTitleStale();
      p_.MarkRegionStale();
      p_.MenuRowCount = -1;
      p_.ApplyGlobalColor();
    }
    p_.CreateCtrlAdapter();
  }

  // During destruction only the common data and the menu row count are updated. Otherwise the
  // system menu style, region, colour, image, title cache and painted flag are all reset, and the
  // whole window with its children is invalidated.
  void RemoveSkin(Message& m) {
    TsCommonData& data = p_.SkinData;
    data.HandleSkinCommand(m);
    p_.MenuRowCount = -1;
    TForm* form = p_.form_;
    if (form->Destroying()) return;
    p_.SetSysMenuStyle(false);
    if (p_.HasSkinnedFrame()) p_.RemoveRegion();
    // The colour goes back to clBtnFace only if the global colour was in use and the form has no
    // colour of its own.
    if (p_.useGlobalColor_ && !data.CustomColor()) form->SetColor(clBtnFace);
    if (TBitmap* image = data.CacheBitmap()) *image = TBitmap();
    p_.titleCache_.reset();
    p_.paintedOnce_ = false;
    if (form->HandleAllocated())
      RedrawWindow(form->Handle(), nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }

  // Unlike NewSkin, the region goes stale only for a skinned frame. A hidden form, or one without
  // a handle, stops once its caches are dropped. A visible form redraws its own frame and
  // background at once, not its children, before the colour is applied and painting is allowed
  // again.
  void Refresh(Message& m) {
    TsCommonData& data = p_.SkinData;
    data.HandleSkinCommand(m);
    m.result = 0;
    p_.CreateCtrlAdapter();
    p_.MenuRowCount = -1;
    p_.titleCache_.reset();
    p_.MarkTitleStale();
    if (p_.HasSkinnedFrame()) p_.MarkRegionStale();
    if (!p_.form_->Visible() || !p_.form_->HandleAllocated()) return;
    p_.MarkChanged();
    RedrawWindow(p_.form_->Handle(), nullptr, nullptr,
                 RDW_FRAME | RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    p_.ApplyGlobalColor();
    data.AllowPaint();
  }

  // The form's answer to a background request: its window image, whose
  // client part starts at the client offset.
  void Background(BackgroundRequest& r) {
    // For example, with a shift of (8, 31) and PaintInto set, an offset of (0, 0) becomes (8, 31)
    // before the common data answers. A bitmap request instead gets the cached image, rendered
    // first if there is none, and offsets of (8, 31).
    const int dx = p_.ClientShiftX(), dy = p_.ClientShiftY();
    if (r.PaintInto) {
      r.OffsetX += dx;
      r.OffsetY += dy;
    }
    p_.SkinData.AnswerBackground(r, p_.ActiveLook ? 1 : 0);
    // Only a bitmap answer that is not painted into the caller's surface needs the image and the
    // client offsets.
    if (r.Kind != kBackgroundBitmap || r.PaintInto) return;
    if (!r.Bitmap) {
      p_.RenderWindowImage();
      r.Bitmap = p_.SkinData.CacheBitmap();
    }
    r.OffsetX = dx;
    r.OffsetY = dy;
  }

  void ParentNotify(Message& m) {
    const WORD event = LOWORD(m.wParam);
    // Only the creation or destruction of a child after loading is handled beyond the saved
    // procedure.
    if (p_.Loading() || p_.form_->Loading() || (event != WM_CREATE && event != WM_DESTROY)) {
      p_.CallSaved(m);
      return;
    }
    p_.CallSaved(m);
    if (event == WM_CREATE) p_.CreateCtrlAdapter();
    const std::vector<TControl*> children = p_.form_->Controls();
    // Every child, not only the one that changed, is sent SKC_PLAINBG with 1.
    for (TControl* child : children) SendSkinCommand(child, SKC_PLAINBG, 1);
  }

  TsSkinProvider& p_;
};

// Attaches only once. Nothing is done if an adapter already exists, if the sender is null or is
// not the form's hint window, or if no manager is in use.
void TsSkinProvider::SkinHintWindow(const NMHDR& from) {
  if (hintWnd_ || !from.hwndFrom || from.hwndFrom != form_->HintWindow()) return;
  TsSkinManager* manager = SkinData.UsedManager();
  if (manager) hintWnd_ = std::make_unique<TvtHintWnd>(from.hwndFrom, *manager);
}

void TsSkinProvider::WndProc(Message& m) {
  ProviderWindowProc route(*this);
  if (route.EarlyCommand(m)) return;
  // The skin's state is checked on every message, so a form switches between the transparent and
  // the skinned path without being set up again.
  if (form_->Destroying() || !SkinnedNow()) {
    route.Transparent(m);
    return;
  }
  if (m.msg == SM_VANTILECMD) {
    route.Command(m);
    return;
  }
  route.Window(m);
}

}  // namespace folvane
