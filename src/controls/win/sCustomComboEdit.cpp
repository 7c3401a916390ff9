/*
 * Adds a drop button to a mask edit, which is aligned right inside the edit's client area. The
 * edit makes its window multi-line so that it can narrow the formatting rectangle, keeping typed
 * text clear of the button, and it re-applies that rectangle after messages that can move or
 * resize things. The button has no skin face of its own: it copies the edit's composed cache at
 * its own position, then draws the glyph that TsGlyphMode picks. Glyph settings call back into the
 * edit to resize the button and refresh. Line breaks are kept out of the text whether it is typed,
 * pasted or set.
 */
#include "controls/win/sCustomComboEdit.h"

#include "controls/EditGlyph.h"
#include "controls/win/sEditFace.h"
#include "paint/DisabledLook.h"
#include "paint/PaintColor.h"
#include "skin/win/SkinCommands.h"

namespace folvane {

namespace {

// The height the constructor gives a new combo edit; its position and width are left as they were.
constexpr int kEditHeight = 21;
// Text flags of the face: no prefix, left aligned, one line; a path too
// long for the field loses its middle folders, as the platform shortens it.
constexpr UINT kComboTextFlags = DT_NOPREFIX | DT_SINGLELINE | DT_PATH_ELLIPSIS;

// Computed before the message is passed on, so that WndProc can then mark the button stale for new
// skins, removals and refreshes aimed at this control's manager only.
bool IsOwnSkinChange(const TsCommonData& data, const Message& m) {
  const WORD code = SkinCommandCode(m.wParam);
  return (code == SKC_NEWSKIN || code == SKC_REMOVESKIN || code == SKC_REFRESH) &&
         data.ConcernsManager(m.lParam);
}

// Used for Shift, Ctrl and Alt alike: the high bit of GetKeyState is set while the key is held.
bool ShiftDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

}  // namespace

// --- TsCustomComboEdit

TsCustomComboEdit::TsCustomComboEdit(TComponent* owner) : TsMaskEdit(owner), GlyphMode(*this) {
  // The button is created last, after the height is set; its constructor parents it to this edit
  // and aligns it right.
  SkinData.ControlKind = ControlKindCode::ComboEdit;
  SetBounds(Left(), Top(), Width(), kEditHeight);
  button_ = new TsEditButton(this);
}

TsCustomComboEdit::~TsCustomComboEdit() {
  MarkDestroying();
  // The button may still be asked to paint while its parent goes.
  button_->OnClick = nullptr;
}

void TsCustomComboEdit::SetDefaultGlyphName(const std::wstring& name) {
  defaultGlyph_ = name;
  ChooseGlyph();
}

// Invalidate calls ApplyShowButton, which is what actually shows or hides the button.
void TsCustomComboEdit::SetShowButton(bool value) {
  if (value == showButton_) return;
  showButton_ = value;
  Invalidate();
}

// Both setters go through UpdatePlatformReadOnly, so the platform edit refuses typing when either
// flag asks for it.
void TsCustomComboEdit::SetDirectInput(bool value) {
  directInput_ = value;
  UpdatePlatformReadOnly();
}

void TsCustomComboEdit::SetReadOnly(bool value) {
  readOnly_ = value;
  UpdatePlatformReadOnly();
}

void TsCustomComboEdit::UpdatePlatformReadOnly() {
  // With DirectInput false and ReadOnly false the window is read-only, but DoClick tests only
  // readOnly_, so the button still works.
  ReadOnly = readOnly_ || !directInput_;
  if (HandleAllocated()) SendMessageW(Handle(), EM_SETREADONLY, ReadOnly ? TRUE : FALSE, 0);
}

// Zero while the button is hidden, so the text and formatting rectangles then use the full width.
int TsCustomComboEdit::ButtonWidth() const {
  return button_ && button_->Visible() ? button_->Width() : 0;
}

// Does nothing while the button is hidden; ApplyShowButton calls it again after showing the
// button. It relayouts only when the chosen glyph's width differs from the button's current width.
void TsCustomComboEdit::ChooseGlyph() {
  if (!button_ || !button_->Visible()) return;
  const int width = EditButtonWidth(GlyphMode.Choice());
  if (width == button_->Width()) return;
  button_->SetBounds(button_->Left(), button_->Top(), width, button_->Height());
  RealignChildren();
  NarrowFormattingRect();
}

void TsCustomComboEdit::ApplyShowButton() {
  // The button is shown at the standard width first, and ChooseGlyph then widens or narrows it to
  // fit the glyph.
  if (showButton_ && !button_->Visible()) {
    button_->SetBounds(button_->Left(), button_->Top(), kComboButtonWidth, button_->Height());
    button_->SetVisible(true);
    ChooseGlyph();
  } else if (!showButton_ && button_->Visible()) {
    button_->SetVisible(false);
    button_->SetBounds(button_->Left(), button_->Top(), 0, button_->Height());
  }
  RealignChildren();
  NarrowFormattingRect();
}

// Each invalidation re-applies ShowButton; the button's background is marked stale unless a skin
// announcement is under way. Both steps are skipped while the edit is being destroyed.
void TsCustomComboEdit::Invalidate() {
  if (button_ && !Destroying()) {
    if (!SkinAnnouncing) button_->SkinData.MarkBackgroundStale();
    ApplyShowButton();
  }
  TsMaskEdit::Invalidate();
}

// Shared by the button's click and the click key; only readOnly_ blocks it, not DirectInput.
void TsCustomComboEdit::DoClick() {
  if (!readOnly_) ButtonClick();
}

void TsCustomComboEdit::ButtonClick() {
  if (OnButtonClick) OnButtonClick(this);
  // No popup control exists in this program; one would be shown or hidden
  // here.
}

// An empty rectangle when no window exists yet.
RECT TsCustomComboEdit::FormattingRect() const {
  RECT r{};
  if (HandleAllocated()) SendMessageW(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
  return r;
}

// The platform's text starts where the idle face draws it (one pixel into
// the client) and runs right up to the button.
void TsCustomComboEdit::SetTextMargins() {
  if (HandleAllocated())
    SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 0));
}

// EM_SETRECTNP sets the rectangle without a redraw, and it only has effect on a multi-line edit,
// hence the style CreateParamsFor adds.
void TsCustomComboEdit::NarrowFormattingRect() {
  if (!HandleAllocated()) return;
  RECT client;
  GetClientRect(Handle(), &client);
  const PixelRect p = ComboFormattingRect(client.right, client.bottom, ButtonWidth());
  RECT r{p.Left, p.Top, p.Right, p.Bottom};
  SendMessageW(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
}

// textHeight only affects the base bottom, which is replaced here. For example, with width 100,
// inset 2 and a 21-pixel button, right is 100 - 2 - 21 = 77.
RECT TsCustomComboEdit::TextRect(int textHeight) const {
  RECT r = TsMaskEdit::TextRect(textHeight);
  const int inset = MaskEditTextInset(BorderSettingsOf(*this));
  r.right = Width() - inset - ButtonWidth();
  r.bottom = Height() - inset;
  return r;
}

// Password text is masked one character per character; the final flag tells the face that there is
// no border.
void TsCustomComboEdit::RebuildCache() {
  std::wstring text = Text();
  if (PasswordChar()) text.assign(text.size(), PasswordChar());
  RebuildEditFace(*this, SkinData, DisabledKind(), {text, TextRect(0), kComboTextFlags},
                  BorderStyle == TBorderStyle::bsNone);
}

// Null when no cache could be made; the button then keeps its cache without the edit's face.
TBitmap* TsCustomComboEdit::PreparedFace() {
  PrepareCache();
  TBitmap* cache = SkinData.CacheBitmap();
  return cache && !cache->Empty() ? cache : nullptr;
}

void TsCustomComboEdit::CreateParamsFor(CreateParams& params) {
  TsMaskEdit::CreateParamsFor(params);
  // Multi-line, so that the formatting rectangle can be narrowed.
  params.style |= ES_MULTILINE | WS_CLIPCHILDREN | ES_LEFT;
}

// Read-only state, margins and formatting rectangle are stored in the window, so each new handle
// gets them again.
void TsCustomComboEdit::CreateWindowHandleDone() {
  TsMaskEdit::CreateWindowHandleDone();
  UpdatePlatformReadOnly();
  RealignChildren();
  SetTextMargins();
  NarrowFormattingRect();
}

void TsCustomComboEdit::Loaded() {
  TsMaskEdit::Loaded();
  NarrowFormattingRect();
}

// Paints the button through the edit's window DC: clipped to the button's bounds, with the origin
// moved so that the button draws at (0, 0). RestoreDC undoes both changes.
void TsCustomComboEdit::PaintButtonOnWindow() {
  if (!HandleAllocated() || !button_->Visible() || button_->Width() <= 0) return;
  WindowDC dc(Handle());
  if (!dc.Get()) return;
  const RECT r = button_->BoundsRect();
  const int saved = SaveDC(dc.Get());
  IntersectClipRect(dc.Get(), r.left, r.top, r.right, r.bottom);
  SetViewportOrgEx(dc.Get(), r.left, r.top, nullptr);
  button_->Paint(dc.Get());
  RestoreDC(dc.Get(), saved);
}

// Pastes only Unicode text, with its line breaks removed; if the clipboard cannot be opened
// nothing happens. EM_REPLACESEL with TRUE makes the paste undoable.
void TsCustomComboEdit::Paste() {
  if (!OpenClipboard(Handle())) return;
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  text = StripLineBreaks(text);
  SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// True when the key was the click key and is consumed.
bool TsCustomComboEdit::HandleKey(Message& m) {
  // The key and the held modifiers form one shortcut, which must equal ClickKey while a glyph is
  // shown (its width above 0).
  const int key = ShortCutOf(static_cast<int>(m.wParam), ShiftDown(VK_SHIFT),
                             ShiftDown(VK_CONTROL), ShiftDown(VK_MENU));
  if (key != ClickKey || GlyphMode.Choice().Width <= 0) return false;
  DoClick();
  m.result = 0;
  return true;
}

void TsCustomComboEdit::WndProc(Message& m) {
  switch (m.msg) {
    // The background-changed query is answered with 0 here and never reaches the mask edit.
    case SM_VANTILECMD: {
      const WORD code = SkinCommandCode(m.wParam);
      if (code == SKC_ISBGCHANGED) {
        m.result = 0;
        return;
      }
      const bool own = IsOwnSkinChange(SkinData, m);
      TsMaskEdit::WndProc(m);
      if (code == SKC_GETBACKGROUND && m.lParam) {
        // The button lies in the client area, inside the frame ring.
        auto* request = reinterpret_cast<BackgroundRequest*>(m.lParam);
        request->OffsetX = 2;
        request->OffsetY = 2;
      }
      if (own) {
        button_->SkinData.MarkBackgroundStale();
        NarrowFormattingRect();
      }
      return;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      TsMaskEdit::WndProc(m);
      NarrowFormattingRect();
      // The platform has already had the key; a match only adds the click, and the result is not
      // used.
      HandleKey(m);
      return;
    case WM_CHAR:
      // Enter reached the edit: the form's default button has had it. No
      // line break ever enters a one-line path (Ctrl+Enter sends LF).
      if (m.wParam == L'\r' || m.wParam == L'\n') {
        m.result = 0;
        return;
      }
      break;
    // Paste is always consumed; it inserts only when typing is allowed.
    case WM_PASTE:
      if (directInput_ && !readOnly_) Paste();
      m.result = 0;
      return;
    // Cut and clear are dropped unless direct input is on and the edit is not read-only.
    case WM_CUT:
    case WM_CLEAR:
      if (!directInput_ || readOnly_) {
        m.result = 0;
        return;
      }
      break;
    case WM_SETTEXT:
      if (m.lParam) {
        // The cleaned copy lives until the base call returns; lParam is then restored to the
        // caller's pointer.
        const std::wstring clean = StripLineBreaks(reinterpret_cast<const wchar_t*>(m.lParam));
        const LPARAM given = m.lParam;
        m.lParam = reinterpret_cast<LPARAM>(clean.c_str());
        TsMaskEdit::WndProc(m);
        m.lParam = given;
        NarrowFormattingRect();
        // A multi-line edit reports no change for a text set by message;
        // the change check runs as for a typed one (once, and only when
        // the text really changed).
        Perform(CN_COMMAND, MAKEWPARAM(0, EN_CHANGE), reinterpret_cast<LPARAM>(Handle()));
        return;
      }
      break;
    case WM_SETFOCUS: {
      // Only focus coming from another control of the form selects: focus
      // that comes back from a dialog (through the form's own window, when
      // the form is activated again) finds the selection as it was.
      const HWND from = reinterpret_cast<HWND>(m.wParam);
      const HWND root = GetAncestor(Handle(), GA_ROOT);
      const bool fromForm = from && from != root && GetAncestor(from, GA_ROOT) == root;
      TsMaskEdit::WndProc(m);
      if (AutoSelect && fromForm && GetWindowTextLengthW(Handle()) > 0)
        SendMessageW(Handle(), EM_SETSEL, 0, -1);
      return;
    }
    // ChooseGlyph runs before the paint so the button has its width; the button is painted after
    // the edit so that it lies on top.
    case WM_PAINT:
      if (button_->Visible()) ChooseGlyph();
      TsMaskEdit::WndProc(m);
      PaintButtonOnWindow();
      return;
    case WM_NCPAINT:
      TsMaskEdit::WndProc(m);
      // Outside the hot state the non-client paint leaves the button as it is.
      if (SkinData.IsHot()) PaintButtonOnWindow();
      return;
    case WM_SETFONT:
      TsMaskEdit::WndProc(m);
      SetTextMargins();
      NarrowFormattingRect();
      return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_SIZE:
      TsMaskEdit::WndProc(m);
      NarrowFormattingRect();
      return;
    default:
      break;
  }
  TsMaskEdit::WndProc(m);
}

// --- TsEditButton

TsEditButton::TsEditButton(TsCustomComboEdit* edit) : TsSpeedButton(edit), edit_(edit) {
  // The face copies the edit's cache, so the section only supplies the speed button's behaviour.
  SetParent(edit);
  SkinData.SetSkinSection(L"SPEEDBUTTON");
  SkinData.PrepareCache = [this] { ComposeSkinned(); };
  Flat = true;
  // The face is composed from the edit's own; no fades.
  AnimatEvents = 0;
  SetCursor(crArrow);
  Align = TAlign::alRight;
  // Zero height: right alignment stretches the button to the edit's client height.
  SetBounds(0, 0, kComboButtonWidth, 0);
  SetShowCaption(false);
  // Clicks go through DoClick, so a read-only edit ignores them.
  OnClick = [edit](TControl*) { edit->DoClick(); };
  // Made in code rather than by a form's loading, so Loaded is called here.
  Loaded();
}

void TsEditButton::Paint(HDC dc) {
  if (Width() <= 0 || Height() <= 0) return;
  // The edit's skin decides the look, not the button's own.
  if (!edit_->SkinData.IsSkinned()) {
    PaintUnskinned(dc);
    return;
  }
  ComposeSkinned();
  TBitmap* cache = SkinData.CacheBitmap();
  if (cache && !cache->Empty()) BitBlt(dc, 0, 0, Width(), Height(), cache->DC(), 0, 0, SRCCOPY);
}

// The edit's cache spans the whole window, frame ring included, so the copy is shifted by the
// client origin, which is (2, 2) when no handle exists. Steps run in order: glyph, then grey, then
// blend, then the disabled look. Blend and grey apply only when idle, meaning neither the edit is
// hot nor the button hovered.
void TsEditButton::ComposeSkinned() {
  SkinData.InitCacheBitmap();
  TBitmap* cache = SkinData.CacheBitmap();
  if (!cache || cache->Empty()) return;
  const POINT client = edit_->HandleAllocated() ? ClientOffset(edit_->Handle()) : POINT{2, 2};
  if (TBitmap* face = edit_->PreparedFace())
    BitBlt(cache->DC(), 0, 0, Width(), Height(), face->DC(), Left() + client.x, Top() + client.y,
           SRCCOPY);
  GdiFlush();
  PixelBuffer& px = cache->Pixels();
  const bool idle = !edit_->SkinData.IsHot() && !SkinData.Hovered;
  const TsGlyphMode& mode = edit_->GlyphMode;
  PixelBuffer plain;
  // The plain face is taken before the glyph is drawn, so that the blend mixes the glyph back
  // toward it.
  if (idle && mode.Blend() > 0) plain = px.Clone();
  if (const TBitmap* glyph = mode.InUse()) {
    const EditGlyphChoice choice = mode.Choice();
    DrawEditGlyph(px, SkinnedGlyphOrigin(Width(), Height(), choice), glyph->Pixels(),
                  EditGlyphImage(PaintState(), SkinData.Hovered), choice.Width, choice.Height);
  }
  if (idle && mode.Grayed()) MakeGrey(px);
  if (idle && mode.Blend() > 0) BlendEditGlyph(px, plain, mode.Blend());
  if (!edit_->Enabled())
    ApplyDisabledLook(px, edit_->DisabledKind(), ConvertColor(edit_->SkinData.ControlBackColor(false)),
                      {Left(), Top()}, SkinData.GetBackground());
  SkinData.MarkBackgroundCurrent();
}

// The glyph is drawn over what the platform painted: the DC's pixels are copied out, drawn on,
// then copied back.
void TsEditButton::PaintUnskinned(HDC dc) {
  TsSpeedButton::Paint(dc);
  const TBitmap* glyph = edit_->GlyphMode.InUse();
  if (!glyph) return;
  const EditGlyphChoice choice = edit_->GlyphMode.Choice();
  TBitmap face(Width(), Height());
  BitBlt(face.DC(), 0, 0, Width(), Height(), dc, 0, 0, SRCCOPY);
  GdiFlush();
  // The platform look shows the second image at rest, the third pressed.
  DrawEditGlyph(face.Pixels(), PlatformGlyphOrigin(Width(), Height(), choice), glyph->Pixels(),
                PaintState() == 2 ? 2 : 1, choice.Width, choice.Height);
  BitBlt(dc, 0, 0, Width(), Height(), face.DC(), 0, 0, SRCCOPY);
}

// --- TsGlyphMode

void TsGlyphMode::Changed() {
  // Each glyph setting change resizes the button, refreshes the skin and invalidates the edit, in
  // that order.
  edit_.ChooseGlyph();
  SendSkinCommand(&edit_, SKC_REFRESH, 0);
  edit_.Invalidate();
}

void TsGlyphMode::SetUseDefaultGlyph(bool value) {
  if (value == useDefault_) return;
  useDefault_ = value;
  Changed();
}

// Copied pixel by pixel into a bitmap of its own. Setting a glyph, even an empty one, turns the
// built-in glyph off.
void TsGlyphMode::SetGlyph(const TBitmap& glyph) {
  glyph_ = TBitmap();
  if (!glyph.Empty()) {
    glyph_ = TBitmap(glyph.Width(), glyph.Height());
    const PixelBuffer& from = glyph.Pixels();
    for (int y = 0; y < from.Height(); ++y)
      for (int x = 0; x < from.Width(); ++x) glyph_.Pixels().SetColor(x, y, from.GetColor(x, y));
  }
  useDefault_ = false;
  Changed();
}

// Only the button is repainted; the edit is not refreshed as Changed would do.
void TsGlyphMode::SetBlend(int value) {
  blend_ = ClampGlyphBlend(value);
  edit_.ChooseGlyph();
  edit_.Button()->SkinData.MarkBackgroundStale();
  edit_.Button()->Repaint();
}

void TsGlyphMode::SetGrayed(bool value) {
  if (value == grayed_) return;
  grayed_ = value;
  Changed();
}

std::wstring TsGlyphMode::Hint() const { return edit_.Button() ? edit_.Button()->Hint : std::wstring(); }

void TsGlyphMode::SetHint(const std::wstring& hint) {
  if (edit_.Button()) edit_.Button()->Hint = hint;
}

// Only the sizes of the built-in glyph and the own glyph, plus the flag, decide; ChooseEditGlyph
// makes the choice.
EditGlyphChoice TsGlyphMode::Choice() const {
  const TBitmap* builtIn = BuiltInEditGlyph(edit_.DefaultGlyphName());
  EditGlyphSources s;
  s.UseDefaultGlyph = useDefault_;
  s.HasBuiltIn = builtIn != nullptr;
  if (builtIn) {
    s.BuiltInWidth = builtIn->Width();
    s.BuiltInHeight = builtIn->Height();
  }
  s.GlyphWidth = glyph_.Width();
  s.GlyphHeight = glyph_.Height();
  return ChooseEditGlyph(s);
}

const TBitmap* TsGlyphMode::InUse() const {
  const EditGlyphChoice c = Choice();
  // Zero width means no glyph, which also disables the click key in HandleKey.
  if (c.Width <= 0) return nullptr;
  return c.UseBuiltIn ? BuiltInEditGlyph(edit_.DefaultGlyphName()) : &glyph_;
}

}  // namespace folvane
