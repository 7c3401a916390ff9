// The skin commands a skin state answers for its owner, and the platform
// messages it follows.
#include <algorithm>
#include <exception>

#include "paint/PaintColor.h"
#include "paint/win/sCommonData.h"
#include "runtime/win/Application.h"
#include "runtime/win/Form.h"
#include "skin/SkinModel.h"
#include "skin/win/sSkinManager.h"

namespace folvane {

namespace {

bool IsDirectChild(const TWinControl* parent, const TControl* child) {
  // Only the parent's immediate Controls list is searched. A null parent or child gives false.
  if (!parent || !child) return false;
  const auto& list = parent->Controls();
  return std::find(list.begin(), list.end(), child) != list.end();
}

void ReportException() {
  // Nothing may unwind through the window procedure that called us.
  if (Application) Application->HandleException(std::current_exception());
}

}  // namespace

bool TsCommonData::HandleMessage(Message& m) {
  try {
    // Skin commands never reach ObservePlatformMessage. Platform messages return false, so the
    // owner still processes them.
    if (m.msg == SM_VANTILECMD) return HandleSkinCommand(m);
    if (m.msg == WM_UPDATEUISTATE && IsSkinned()) {
      m.result = 0;
      return true;
    }
    ObservePlatformMessage(m);
  } catch (...) {
    ReportException();
    m.result = 0;
    return true;
  }
  return false;
}

bool TsCommonData::HandleSkinCommand(Message& m) {
  const WORD code = SkinCommandCode(m.wParam);
  // The low word carries a command's switch: 1 turns on SETUPDATING, FORCEPARENTBG, CHECKBGCHANGED
  // and the redraw of BGCHANGED.
  const WORD low = LOWORD(m.wParam);
  switch (code) {
    case SKC_NEWSKIN:
    case SKC_REMOVESKIN:
    case SKC_REFRESH:
      // Only the state whose manager is concerned reacts, but the walk to the children happens
      // either way.
      if (ConcernsManager(m.lParam)) {
        if (code == SKC_NEWSKIN) SkinLoaded();
        else if (code == SKC_REFRESH) SkinApplied();
        else SkinRemoved(reinterpret_cast<TsSkinManager*>(m.lParam));
      }
      // Children compare the manager themselves: they may use this one.
      if (hostControl_ && hostControl_->IsWindowed())
        SkinChildWalk(static_cast<TWinControl*>(hostControl_), m);
      m.result = 0;
      return true;
    case SKC_STOPANIMATION:
      if (hostControl_ && hostControl_->IsWindowed())
        SkinChildWalk(static_cast<TWinControl*>(hostControl_), m);
      // False lets the owner stop its own animation after the children have stopped theirs.
      return false;
    // The answer is 1 whenever a skin state exists, even when IsSkinned() is false.
    case SKC_ISSKINNED: m.result = 1; return true;
    case SKC_SETUPDATING: SetPaintHeld(low == 1); break;
    case SKC_FORCEPARENTBG: ParentBackgroundForced = low == 1; break;
    case SKC_ISBGCHANGED: m.result = BackgroundStale() || PaintHeld(); return true;
    case SKC_ISOUTSIDE: m.result = OutsideParent; return true;
    // Only ever set to true here; no command in this switch clears it.
    case SKC_SETOUTSIDE: OutsideParent = true; break;
    case SKC_CHECKBGCHANGED: {
      const TsGeneralData* s = IsSkinned() ? Section() : nullptr;
      // An opaque face does not show what lies behind, so it stays current.
      if (low == 1 && s && s->Transparency > 0) MarkBackgroundStale();
      break;
    }
    case SKC_SETPAINTEDCHILD: {
      // Only a child of ours is kept: the pointer comes from a message.
      auto* child = reinterpret_cast<TControl*>(m.lParam);
      // A graphic owner without a provider has no container, so it keeps no painted child.
      TWinControl* container = providerForm_ ? providerForm_
                               : hostControl_ && hostControl_->IsWindowed()
                                   ? static_cast<TWinControl*>(hostControl_)
                                   : nullptr;
      PaintedChild = IsDirectChild(container, child) ? child : nullptr;
      break;
    }
    case SKC_SETBGCHANGED: MarkBackgroundStale(); break;
    case SKC_ISGRAPHICBG: m.result = GraphicBackgroundAnswer(); return true;
    case SKC_BGCHANGED: ParentBackgroundChanged(low == 1); break;
    case SKC_GETBGCOLOR: m.result = static_cast<LRESULT>(BackgroundColorAnswer()); return true;
    // The index is shifted by one so that 0 can mean unskinned: section 0 answers 1.
    case SKC_GETSECTIONINDEX: m.result = IsSkinned() ? SectionIndex + 1 : 0; return true;
    case SKC_GETBACKGROUND:
      // Commands always answer for the normal state 0, and a null record is ignored.
      if (m.lParam) AnswerBackground(*reinterpret_cast<BackgroundRequest*>(m.lParam), 0);
      break;
    case SKC_PLAINBG:
      // Argument 1 recomputes and propagates the flag and answers 0. Any other argument reads the
      // flag word.
      if (m.lParam == 1) {
        UpdatePlainBackground(true);
        break;
      }
      m.result = static_cast<LRESULT>(Flags);
      return true;
    case SKC_GETAPPLICATION: m.result = reinterpret_cast<LRESULT>(Application); return true;
    default:
      return false;
  }
  // Every command that breaks out of the switch is answered with 0.
  m.result = 0;
  return true;
}

void TsCommonData::SkinLoaded() {
  SkinAnnouncing = false;  // the first receiver ends the announcement
  // The indexes must be resolved first, because HasComplexBackground reads the section and the
  // border mask.
  ResolveIndexes();
  UpdatePlainBackground(false);
  Invalidate();
}

void TsCommonData::SkinRemoved(TsSkinManager* sender) {
  // The stored manager is dropped only when it is this sender and it is being destroyed. Painting
  // then stays held until SkinApplied allows it again.
  if (manager_ && manager_ == sender && manager_->Destroying()) manager_ = nullptr;
  SectionIndex = kNoIndex;
  FrameMaskIndex = kNoIndex;
  TextureIndex = kNoIndex;
  HotTextureIndex = kNoIndex;
  HoldPaint();
  MarkBackgroundStale();
  Flags &= ~kPlainBackgroundFlag;
  EmptyCache();
  if (IsEditLike() && hostControl_) {
    // Edit-like owners return to the system window colours unless they use their own.
    if (!customColor_) hostControl_->SetColor(clWindow);
    if (!customFont_) hostControl_->Font().SetColor(clWindowText);
  }
  Invalidate();
}

void TsCommonData::SkinApplied() {
  ResolveIndexes();
  MarkBackgroundStale();
  AllowPaint();
  // Edit-like colours and SKC_ADAPTCONTROL only apply to a skinned owner that has a parent.
  if (IsSkinned() && OwnerParent()) {
    if (IsEditLike()) ApplySectionColors();
    if (hostControl_->IsWindowed())
      SendSkinCommand(hostControl_->ParentForm(), SKC_ADAPTCONTROL,
                      reinterpret_cast<LPARAM>(hostControl_));
  }
  UpdatePlainBackground(false);
  Invalidate();
}

// Command 20: what lies behind may have changed.
void TsCommonData::ParentBackgroundChanged(bool redraw) {
  const bool depends = DependsOnParentBackground();
  // A windowed owner redraws on request even when it does not depend on its parent. Children are
  // told, with the same redraw switch, only when it does. A graphic owner invalidates only when
  // both hold.
  if (depends) MarkBackgroundStale();
  if (!hostControl_) return;
  if (hostControl_->IsWindowed()) {
    auto* w = static_cast<TWinControl*>(hostControl_);
    if (redraw && w->HandleAllocated())
      RedrawWindow(w->Handle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_NOERASE);
    if (!depends) return;
    const std::vector<TControl*> children = w->Controls();
    for (TControl* child : children)
      if (!child->Destroying()) SendSkinCommand(child, SKC_BGCHANGED, 0, redraw ? 1 : 0);
  } else if (redraw && depends) {
    hostControl_->Invalidate();
  }
}

void TsCommonData::ObservePlatformMessage(const Message& m) {
  auto* windowed = hostControl_ && hostControl_->IsWindowed()
                       ? static_cast<TWinControl*>(hostControl_)
                       : nullptr;
  switch (m.msg) {
    case WM_MOVE:
      // The owner is sent SKC_BGCHANGED with low word 1, which asks for a redraw.
      if (DependsOnParentBackground()) {
        MarkBackgroundStale();
        SendToOwner(SKC_BGCHANGED, 0, 1);
      }
      break;
    case WM_SIZE: {
      if (!IsSkinned()) break;
      // Any skinned owner's face has the owner's size, so every resize makes it stale.
      MarkBackgroundStale();
      const TsGeneralData* s = Section();
      if (!windowed || !s || s->GradientPercent <= 0) break;
      // A gradient stretches with the owner: everything on it changes.
      const std::vector<TControl*> children = windowed->Controls();
      for (TControl* child : children)
        if (!child->Destroying()) SendSkinCommand(child, SKC_BGCHANGED, 0, 1);
      break;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Focus changes the look only of focusable tab stops.
      if (windowed && windowed->CanFocus() && windowed->TabStop) {
        MarkBackgroundStale();
        FocusLook = m.msg == WM_SETFOCUS;
      }
      break;
    case WM_FONTCHANGE:
    case CM_ENABLEDCHANGED:
      Hovered = false;
      FocusLook = false;
      break;
    case WM_PARENTNOTIFY:
      // The form is asked to adapt this owner, not the child whose creation was reported.
      if (LOWORD(m.wParam) == WM_CREATE && hostControl_)
        SendSkinCommand(hostControl_->ParentForm(), SKC_ADAPTCONTROL,
                        reinterpret_cast<LPARAM>(hostControl_));
      break;
    case CM_VISIBLECHANGED:
      if (m.wParam) {
        AllowPaint();
        MarkBackgroundStale();
      } else {
        EmptyCache();  // a hidden control keeps no face in memory
      }
      break;
    case CM_MOUSEENTER:
      MouseEntered(windowed);
      break;
    case CM_MOUSELEAVE:
      // Container kinds never become hot, so leaving changes nothing for them.
      if (!IsContainerKind(ControlKind)) Hovered = false;
      break;
    case WM_NCDESTROY:
      // Both the primary manager and the stored manager are told about the handle while it is
      // still allocated.
      if (windowed && windowed->HandleAllocated()) {
        if (TsSkinManager* primary = TsSkinManager::PrimaryManager())
          primary->WindowDestroyed(windowed->Handle());
        if (manager_) manager_->WindowDestroyed(windowed->Handle());
      }
      break;
    default:
      break;
  }
}

void TsCommonData::MouseEntered(TWinControl* windowed) {
  // The owner's direct children named exactly TsSpeedButton that are hovered are sent
  // CM_MOUSELEAVE. Then the owner becomes hovered, unless it is a container kind, and the primary
  // manager records its window as hot.
  if (windowed) {
    // One speed button on a container shows the hover at a time.
    const std::vector<TControl*> children = windowed->Controls();
    for (TControl* child : children) {
      if (child == hostControl_ || child->Destroying()) continue;
      if (std::wstring(child->ClassName()) != L"TsSpeedButton") continue;
      TsCommonData* other = Of(child);
      if (other && other->Hovered) child->Perform(CM_MOUSELEAVE);
    }
  }
  if (!IsContainerKind(ControlKind)) Hovered = true;
  if (windowed && windowed->HandleAllocated())
    if (TsSkinManager* primary = TsSkinManager::PrimaryManager())
      primary->SetHotWindow(windowed->Handle());
}

}  // namespace folvane
