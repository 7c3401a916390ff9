/*
 * Draws a mask edit in the active skin, with the cached face covering the client only while the
 * edit is not hot. In that idle state the client is copied from a face that includes the text, and
 * text changes mark that face stale. While hot, the platform paints the client and the frame is
 * laid over it from the cache. The text rectangle is measured from the font's line height.
 */
#include "controls/win/sMaskEdit.h"

#include "controls/win/sEditFace.h"
#include "paint/PaintColor.h"
#include "win32/DeviceContexts.h"

namespace folvane {

// The skin data's PrepareCache hook points at RebuildCache. When the edit is created outside of
// loading, this class's own Loaded runs here, which also sets the default section.
TsMaskEdit::TsMaskEdit(TComponent* owner)
    : TMaskEdit(owner), SkinData(this, true), BoundLabel(this, &SkinData) {
  SkinData.ControlKind = ControlKindCode::Unknown;
  SkinData.PrepareCache = [this] { RebuildCache(); };
  if (!Loading()) Loaded();
}

TsMaskEdit::~TsMaskEdit() { MarkDestroying(); }

void TsMaskEdit::Loaded() {
  TMaskEdit::Loaded();
  // "EDIT" is used only when no section was set.
  if (SkinData.SkinSection().empty()) SkinData.SetSkinSection(L"EDIT");
  SkinData.Loaded();
}

void TsMaskEdit::SetDisabledKind(TsDisabledKind kind) {
  if (kind == disabledKind_) return;
  disabledKind_ = kind;
  SkinData.Invalidate();
}

int TsMaskEdit::FrameWidth() const { return MaskEditFrameWidth(BorderSettingsOf(*this)); }

RECT TsMaskEdit::TextRect(int textHeight) const {
  // The rectangle's height comes from the text line, not from the control's height.
  const PixelRect r = MaskEditTextRect(BorderSettingsOf(*this), Width(), textHeight);
  return {r.Left, r.Top, r.Right, r.Bottom};
}

// Measured on a screen DC with the font selected. For example, tmHeight 13 and tmExternalLeading 3
// give 16.
int TsMaskEdit::TextHeight() {
  WindowDC screen(nullptr);
  SelectGuard font(screen.Get(), Font().Handle());
  TEXTMETRICW tm{};
  GetTextMetricsW(screen.Get(), &tm);
  return tm.tmHeight + tm.tmExternalLeading;
}

void TsMaskEdit::RebuildCache() {
  std::wstring text = Text();
  // Every character becomes the password character, and such text gets its own drawing flags.
  if (PasswordChar()) text.assign(text.size(), PasswordChar());
  const UINT flags = PasswordChar() ? kMaskEditPasswordFlags : kMaskEditTextFlags;
  // A bsNone border paints only the section background, without a frame.
  RebuildEditFace(*this, SkinData, disabledKind_, {text, TextRect(TextHeight()), flags},
                  BorderStyle == TBorderStyle::bsNone);
}

void TsMaskEdit::PrepareCache() {
  // Unlike the plain edit, a stale face may always be rebuilt here.
  PrepareEditFace(*this, SkinData, true, [this] { RebuildCache(); });
}

void TsMaskEdit::Change() {
  // The base change handling runs only when not loading.
  if (!Loading()) TMaskEdit::Change();
}

void TsMaskEdit::PaintIdle() {
  PaintDC paint(Handle());
  PrepareCache();
  PaintClientFromCache(*this, SkinData, paint.Get());
}

void TsMaskEdit::PrintInto(HDC dc) {
  SkinData.AllowPaint();
  // A fresh face is not rebuilt again. No platform client is drawn over the copied face.
  if (SkinData.BackgroundStale()) RebuildCache();
  SkinData.RefreshCornersFromParent(0);
  TBitmap* cache = SkinData.CacheBitmap();
  if (!cache || cache->Empty() || !dc) return;
  BitBlt(dc, 0, 0, Width(), Height(), cache->DC(), 0, 0, SRCCOPY);
}

bool TsMaskEdit::HandleSkinCommand(Message& m) {
  if (m.msg != SM_VANTILECMD) return SkinData.HandleMessage(m);
  if (HandleEditSkinCommand(*this, SkinData, m)) return true;
  return SkinData.HandleMessage(m);
}

bool TsMaskEdit::HandleSkinnedPaint(Message& m) {
  switch (m.msg) {
    case WM_PAINT:
      // While hot, the platform paints the client first and the cached frame goes over it. True is
      // returned either way, so WndProc does not pass the message to the base again.
      if (SkinData.IsHot()) {
        TMaskEdit::WndProc(m);
        PrepareCache();
        PaintFrameFromCache(*this, SkinData, UsableFrameWidth(Handle(), FrameWidth()));
      } else {
        PaintIdle();
        m.result = 0;
      }
      return true;
    case WM_NCPAINT:
      // While painting is suspended the frame is not drawn, but the message still counts as
      // handled.
      if (!SkinData.IsPaintSuspended()) {
        PrepareCache();
        PaintFrameFromCache(*this, SkinData, UsableFrameWidth(Handle(), FrameWidth()));
      }
      m.result = 0;
      return true;
    case WM_ERASEBKGND:
      // The platform erases only while hot and not suspended; otherwise a result of 1 reports the
      // background as erased.
      if (!SkinData.IsPaintSuspended() && SkinData.IsHot()) return false;
      m.result = 1;
      return true;
    case WM_PRINT:
      PrintInto(reinterpret_cast<HDC>(m.wParam));
      m.result = 0;
      return true;
    default:
      return false;
  }
}

void TsMaskEdit::AfterPlatform(const Message& m, bool wasHot) {
  if (!SkinData.IsSkinned() || !HandleAllocated()) return;
  switch (m.msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The focus look is part of the face, so focus changes in either direction make it stale.
      SkinData.MarkBackgroundStale();
      RedrawEdit(*this, true);
      break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      // The client switches between the platform's and the cached face.
      if (SkinData.IsHot() != wasHot) {
        SkinData.MarkBackgroundStale();
        RedrawEdit(*this, true);
      }
      break;
    case CN_COMMAND:
    case WM_SETTEXT:
    case CM_CHANGED:
      // The idle face shows the text: a change makes it stale. While hot
      // the platform shows the text, and leaving the hot state rebuilds.
      if (SkinData.IsHot()) break;
      SkinData.MarkBackgroundStale();
      InvalidateRect(Handle(), nullptr, FALSE);
      break;
    case CM_FONTCHANGED:
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
      // These changes invalidate the skin data and redraw only the frame.
      SkinData.Invalidate();
      RedrawEdit(*this, false);
      break;
    default:
      break;
  }
}

void TsMaskEdit::WndProc(Message& m) {
  // Before the skin state follows the message (hover, focus).
  const bool wasHot = SkinData.IsHot();
  if (HandleSkinCommand(m)) return;
  const bool skinned = SkinData.IsSkinned() && HandleAllocated() && Visible();
  // AfterPlatform and the bound label still run after a handled paint message; only skin commands
  // return early.
  if (!(skinned && HandleSkinnedPaint(m))) {
    TMaskEdit::WndProc(m);
  }
  AfterPlatform(m, wasHot);
  BoundLabel.HandleControlMessage(m);
}

}  // namespace folvane
