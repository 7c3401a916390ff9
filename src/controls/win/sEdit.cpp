/*
 * Draws a single-line edit in the active skin. The whole face (background, frame, text and any
 * disabled look) is built into the skin data's cache bitmap by RebuildCache. While the edit is
 * enabled, the platform paints the client and only the frame is copied from the cache; while
 * disabled, the client is copied from the cache as well. WndProc sends each message first to the
 * skin command handling, then to the skinned paint handling, then to the platform edit. After
 * that, AfterPlatform redraws according to the message, and the bound label sees the message last.
 */
#include "controls/win/sEdit.h"

#include "controls/win/sEditFace.h"
#include "paint/PaintColor.h"
#include "skin/SkinModel.h"
#include "win32/DeviceContexts.h"

namespace folvane {

// The skin data's PrepareCache hook points at RebuildCache so the skin data can ask for a new
// face. When the edit is created outside of loading, the skin data is told it is loaded here;
// otherwise Loaded does it after loading ends.
TsEdit::TsEdit(TComponent* owner)
    : TEdit(owner), SkinData(this, true), BoundLabel(this, &SkinData) {
  SkinData.ControlKind = ControlKindCode::Edit;
  SkinData.PrepareCache = [this] { RebuildCache(); };
  if (!Loading()) SkinData.Loaded();
}

TsEdit::~TsEdit() { MarkDestroying(); }

void TsEdit::Loaded() {
  TEdit::Loaded();
  SkinData.Loaded();
}

// An unchanged kind returns early. A new kind invalidates the skin data so the disabled face is
// rebuilt with it.
void TsEdit::SetDisabledKind(TsDisabledKind kind) {
  if (kind == disabledKind_) return;
  disabledKind_ = kind;
  SkinData.Invalidate();
}

int TsEdit::FrameWidth() const { return EditFrameWidth(BorderSettingsOf(*this)); }

// The text area comes from the border settings and the full control size, converted from PixelRect
// to a platform RECT.
RECT TsEdit::TextRect() const {
  const PixelRect r = EditTextRect(BorderSettingsOf(*this), Width(), Height());
  return {r.Left, r.Top, r.Right, r.Bottom};
}

// A password character replaces every character, so "abc" with '*' caches as "***" and the cached
// face never holds the clear text. Passing false for noBorder always paints the full control
// section, frame included.
void TsEdit::RebuildCache() {
  std::wstring text = Text();
  if (PasswordChar()) text.assign(text.size(), PasswordChar());
  RebuildEditFace(*this, SkinData, disabledKind_, {text, TextRect(), kEditTextFlags}, false);
}

// A rebuild is allowed only while the parent background is not forced. In the forced case, the
// SKC_FORCEPARENTBG handling rebuilds the face itself.
void TsEdit::PrepareCache() {
  PrepareEditFace(*this, SkinData, !SkinData.ParentBackgroundForced, [this] { RebuildCache(); });
}

// The platform paints with the control's colours: they follow the
// section's colours of the state shown, unless they are the control's own.
void TsEdit::FollowSectionColors() {
  // Without a section, the current colours stay as they are.
  const TsGeneralData* s = SkinData.Section();
  if (!s) return;
  const bool hot = SkinData.IsHot();
  const TColor color = ConvertColor(hot ? s->HotColor : s->Color);
  const TColor font = ConvertColor(hot ? s->HotFontColor : s->FontColor);
  if (!SkinData.CustomColor() && Color() != color) SetColor(color);
  // The font colour is set on every call without comparing, unless the font is the control's own.
  if (!SkinData.CustomFont()) Font().SetColor(font);
}

// Drawing into a given DC (window fades take images this way): the cached
// face, then the platform's client over it while enabled.
void TsEdit::PrintInto(HDC dc) {
  // Unlike PrepareCache, this always rebuilds the face, so the image taken reflects the current
  // text and state.
  SkinData.AllowPaint();
  RebuildCache();
  TBitmap* cache = SkinData.CacheBitmap();
  if (!cache || cache->Empty() || !dc) return;
  BitBlt(dc, 0, 0, Width(), Height(), cache->DC(), 0, 0, SRCCOPY);
  // A disabled edit's cached face already holds its text and dimmed look, so nothing is painted
  // over it.
  if (!Enabled()) return;
  // The viewport moves to the client origin inside the frame, and the clip keeps the platform's
  // painting off the frame just copied. SaveDC and RestoreDC return the caller's DC to its state.
  const POINT offset = ClientOffset(Handle());
  RECT client;
  GetClientRect(Handle(), &client);
  const int saved = SaveDC(dc);
  OffsetViewportOrgEx(dc, offset.x, offset.y, nullptr);
  IntersectClipRect(dc, 0, 0, client.right, client.bottom);
  FollowSectionColors();
  // The edit paints into a DC passed with its paint message.
  Message paint{WM_PAINT, reinterpret_cast<WPARAM>(dc), 0, 0};
  TEdit::WndProc(paint);
  RestoreDC(dc, saved);
}

bool TsEdit::HandleSkinCommand(Message& m) {
  // Any other message goes to the skin data, and its answer tells WndProc whether the message is
  // finished.
  if (m.msg != SM_VANTILECMD) return SkinData.HandleMessage(m);
  if (HandleEditSkinCommand(*this, SkinData, m)) return true;
  switch (SkinCommandCode(m.wParam)) {
    // The skin data records the flag first. When the background is now forced, the face is rebuilt
    // here because PrepareCache will not rebuild it while forced.
    case SKC_FORCEPARENTBG:
      SkinData.HandleMessage(m);
      if (SkinData.ParentBackgroundForced) RebuildCache();
      return true;
    // lParam is zeroed before the skin data handles the command.
    case SKC_ISGRAPHICBG:
      m.lParam = 0;
      break;
    case SKC_GETBGCOLOR:
      // An unskinned edit answers with its own colour as the background colour.
      if (!SkinData.IsSkinned()) {
        m.result = static_cast<LRESULT>(ConvertColor(Color()));
        return true;
      }
      break;
    default:
      break;
  }
  return SkinData.HandleMessage(m);
}

bool TsEdit::HandleSkinnedPaint(Message& m) {
  switch (m.msg) {
    case WM_PAINT:
      // While painting is suspended, the whole client is validated so the paint message does not
      // repeat, and nothing is drawn.
      if (SkinData.IsPaintSuspended()) {
        ValidateRect(Handle(), nullptr);
        m.result = 0;
        return true;
      }
      FollowSectionColors();
      // An enabled edit lets the platform paint its client. The colours are set just before that,
      // so the platform uses the section's colours.
      if (Enabled()) return false;
      {
        // The block ends the paint scope before the result is set.
        PaintDC paint(Handle());
        PrepareCache();
        PaintClientFromCache(*this, SkinData, paint.Get());
      }
      m.result = 0;
      return true;
    case WM_NCPAINT:
      PrepareCache();
      // The frame always comes from the cache, as thick as the real frame allows. For example,
      // FrameWidth 2 with a client offset of 1 copies a one-pixel ring.
      PaintFrameFromCache(*this, SkinData, UsableFrameWidth(Handle(), FrameWidth()));
      m.result = 0;
      return true;
    case WM_ERASEBKGND:
      // When the edit is enabled and painting is not suspended, the platform erases. Otherwise, a
      // result of 1 reports the background as erased, so nothing is drawn under the cached face.
      if (!SkinData.IsPaintSuspended() && Enabled()) return false;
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

void TsEdit::AfterPlatform(const Message& m, bool wasHot) {
  // Nothing is done for an unskinned edit or one without a window.
  if (!SkinData.IsSkinned() || !HandleAllocated()) return;
  switch (m.msg) {
    case WM_SIZE:
      // A resize redraws only the frame.
      RedrawEdit(*this, false);
      break;
    case WM_KILLFOCUS:
    case CM_EXIT:
      // Losing focus clears both hover and focus looks before the full redraw.
      SkinData.Hovered = false;
      SkinData.FocusLook = false;
      SkinData.MarkBackgroundStale();
      RedrawEdit(*this, true);
      break;
    case WM_SETFOCUS:
      RedrawEdit(*this, true);
      break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      // A change of the hot look shows in the frame.
      if (SkinData.IsHot() != wasHot) {
        SkinData.MarkBackgroundStale();
        RedrawEdit(*this, true);
      }
      break;
    case CM_TEXTCHANGED:
    case WM_SETTEXT:  // a text set in code (a disabled edit shows it from the cache)
    case CM_FONTCHANGED:
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
      // Changes made during loading are skipped; the skin data's Loaded follows later.
      if (Loading()) break;
      SkinData.Invalidate();
      RedrawEdit(*this, false);
      break;
    case CM_COLORCHANGED:
      // Only a custom colour shows in the face, so only that case makes the background stale.
      if (SkinData.CustomColor()) SkinData.MarkBackgroundStale();
      break;
    default:
      break;
  }
}

void TsEdit::WndProc(Message& m) {
  // Before the skin state follows the message (hover, focus).
  const bool wasHot = SkinData.IsHot();
  if (HandleSkinCommand(m)) return;
  // Paint messages are taken over only when the edit is skinned, has a window and is visible.
  if (SkinData.IsSkinned() && HandleAllocated() && Visible() && HandleSkinnedPaint(m)) return;
  TEdit::WndProc(m);
  AfterPlatform(m, wasHot);
  // The label sees only messages that reached the platform; those consumed above return before
  // this line.
  BoundLabel.HandleControlMessage(m);
}

}  // namespace folvane
