/*
 * Makes a form draw its own skinned frame. The provider hooks the form's window procedure,
 * resolves the skin's caption glyphs, derives frame geometry from the border style and system
 * metrics, and cuts key-coloured corners out of the window region. Construction finds the owning
 * form and hooks it unless another provider is already there. PrepareSkin and Loaded then set the
 * system menu style, menu and glyph indexes once a handle exists. Geometry helpers read the live
 * window when it has a handle and the form's properties otherwise. The destructor gives back the
 * saved window procedure and WS_SYSMENU when the form outlives the provider.
 */
#include "forms/win/sSkinProvider.h"

#include "forms/win/vtCtrlAdapter.h"

#include <algorithm>

#include "forms/RegionHoles.h"
#include "forms/win/sSystemMenu.h"
#include "paint/PaintColor.h"
#include "runtime/win/Application.h"
#include "skin/SkinModel.h"

namespace folvane {

namespace {

const char kGlobalInfo[] = "GLOBALINFO";

// Walks up the owner chain, so a provider owned by a component that sits inside a form still finds
// that form.
TForm* OwningForm(TComponent* owner) {
  for (TComponent* c = owner; c; c = c->Owner())
    if (auto* form = dynamic_cast<TForm*>(c)) return form;
  return nullptr;
}

// The provider itself is skipped because it may already be listed among the form's components
// while it is being constructed.
bool HasOtherProvider(const TForm* form, const TsSkinProvider* self) {
  for (TComponent* c : form->Components())
    if (c != self && dynamic_cast<TsSkinProvider*>(c)) return true;
  return false;
}

FormBorder BorderOf(TFormBorderStyle style) {
  switch (style) {
    case TFormBorderStyle::bsNone: return FormBorder::None;
    case TFormBorderStyle::bsSingle: return FormBorder::Single;
    case TFormBorderStyle::bsSizeable: return FormBorder::Sizeable;
    case TFormBorderStyle::bsDialog: return FormBorder::Dialog;
    case TFormBorderStyle::bsToolWindow: return FormBorder::ToolWindow;
    case TFormBorderStyle::bsSizeToolWin: return FormBorder::SizeToolWin;
  }
  // Reached only for a style value outside the listed ones.
  return FormBorder::Sizeable;
}

}  // namespace

TsSkinProvider::TsSkinProvider(TComponent* owner) : TComponent(owner), SkinData(this, false) {
  SkinData.ControlKind = ControlKindCode::FormProvider;
  // The section is set before the form lookup, so even an inert provider carries the FORM section.
  SkinData.SetSkinSection(L"FORM");
  TForm* form = OwningForm(owner);
  // A second provider on one form stays inert: the first one owns the frame.
  if (form && HasOtherProvider(form, this)) form = nullptr;
  if (!form) return;
  // The attach callback clears titleCache_, so the caption image is built again the next time it
  // is needed.
  SkinData.AttachProvider(form, [this] { titleCache_.reset(); });
  SkinData.PrepareCache = [this] { RenderWindowImage(); };
  HookForm(form);
  TsSkinManager* manager = SkinData.UsedManager();
  // PrepareSkin returns early without a window handle; Loaded calls it again once the form has
  // loaded.
  if (manager && manager->Active()) PrepareSkin();
}

TsSkinProvider::~TsSkinProvider() {
  MarkDestroying();
  CtrlAdapter.reset();
  if (!form_) return;
  RemoveSkinnedForm(form_);
  // A form going away takes its window procedure with it; one that stays
  // gets its own back and the system's frame again.
  if (form_->Destroying()) return;
  form_->WindowProc = savedWindowProc_;
  if (!form_->HandleAllocated()) return;
  // WS_SYSMENU comes back only if this provider removed it. The region is then dropped and the
  // whole frame, with children, is repainted so the system frame shows again.
  SetSysMenuStyle(false);
  region_.Remove(form_->Handle(), false);
  RedrawWindow(form_->Handle(), nullptr, nullptr,
               RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TsSkinProvider::HookForm(TForm* form) {
  form_ = form;
  // The previous procedure is kept so CallSaved can hand messages on to it and the destructor can
  // put it back.
  savedWindowProc_ = form->WindowProc;
  form->WindowProc = [this](Message& m) { WndProc(m); };
  AddSkinnedForm(form);
}

void TsSkinProvider::CallSaved(Message& m) {
  // With no saved procedure the message is simply not passed on.
  if (savedWindowProc_) savedWindowProc_(m);
}

void TsSkinProvider::Loaded() {
  TComponent::Loaded();
  // Only a provider with a form and an active skin builds its control adapter here.
  if (!form_ || !SkinData.IsSkinned(true)) return;
  CreateCtrlAdapter();
  PrepareSkin();
  if (sysMenu_) sysMenu_->Refresh();
}

// --- published setters

void TsSkinProvider::SetCaptionAlignment(TAlignment value) {
  // Unchanged values return early and spare a caption repaint; the same holds for the next two
  // setters.
  if (value == captionAlignment_) return;
  captionAlignment_ = value;
  RepaintCaption();
}

void TsSkinProvider::SetShowAppIcon(bool value) {
  if (value == showAppIcon_) return;
  showAppIcon_ = value;
  RepaintCaption();
}

void TsSkinProvider::SetTitleSkin(const std::wstring& value) {
  if (value == titleSkin_) return;
  titleSkin_ = value;
  RepaintCaption();
}

void TsSkinProvider::SetUseGlobalColor(bool value) {
  // Stored even without a form and applied on every call. Without a skin, or with a custom colour,
  // the form is reset to clBtnFace.
  useGlobalColor_ = value;
  if (!form_) return;
  if (SkinData.IsSkinned() && value && !SkinData.CustomColor())
    form_->SetColor(SkinData.Model()->GlobalBackColor());
  else
    form_->SetColor(clBtnFace);
}

void TsSkinProvider::ApplyGlobalColor() {
  // Unlike SetUseGlobalColor, this leaves the colour untouched when the global colour does not
  // apply.
  if (form_ && useGlobalColor_ && !SkinData.CustomColor() && SkinData.IsSkinned())
    form_->SetColor(SkinData.Model()->GlobalBackColor());
}

// --- preparing the skin

bool TsSkinProvider::SkinnedNow() const { return form_ && SkinData.IsSkinned(false); }

void TsSkinProvider::PrepareSkin() {
  // The window style, system menu and colour need a real window and a skin manager.
  if (!form_ || !SkinData.UsedManager() || !form_->HandleAllocated()) return;
  SkinData.ResolveIndexes();
  SetSysMenuStyle(SkinnedNow());
  if (!sysMenu_) sysMenu_ = std::make_unique<TsSystemMenu>(*this);
  sysMenu_->Refresh();
  LookUpCaptionGlyphs();
  // The colour is not changed while the form is loading or being destroyed.
  if (!form_->Loading() && !form_->Destroying()) ApplyGlobalColor();
  // The menu skinning takes the form's menus over in its own layer.
  menusPrepared_ = true;
}

void TsSkinProvider::SetSysMenuStyle(bool skinned) {
  if (!form_ || !form_->HandleAllocated()) return;
  const HWND wnd = form_->Handle();
  const LONG_PTR style = GetWindowLongPtrW(wnd, GWL_STYLE);
  // The flag remembers the removal, so unskinning can restore it later; skinning again with the
  // style already gone just keeps the flag set.
  if (skinned && ((style & WS_SYSMENU) || sysMenuStyleRemoved_)) {
    // Without WS_SYSMENU the system draws no caption button of its own.
    if (style & WS_SYSMENU) SetWindowLongPtrW(wnd, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_SYSMENU));
    sysMenuStyleRemoved_ = true;
  } else if (!skinned && sysMenuStyleRemoved_) {
    // Restores WS_SYSMENU only when this provider took it away, so a form that never had a system
    // menu stays without one.
    SetWindowLongPtrW(wnd, GWL_STYLE, style | WS_SYSMENU);
    sysMenuStyleRemoved_ = false;
  }
}

void TsSkinProvider::LookUpCaptionGlyphs() {
  const SkinModel* model = SkinData.Model();
  if (!model) return;
  const int gi = model->FindSection(kGlobalInfo);
  if (gi < 0) return;
  auto find = [&](const char* name) { return model->FindMask(gi, kGlobalInfo, name); };
  // Big caption buttons use BICON masks and small ones SICON masks; a small set without a help
  // glyph borrows the big one.
  const bool big = UsesBigButtons(Shape());
  if (big) {
    Buttons.Minimize.GlyphMask = find("BICONMIN");
    Buttons.Maximize.GlyphMask = find("BICONMAX");
    Buttons.Close.GlyphMask = find("BICONCLOSE");
    Buttons.Help.GlyphMask = find("BICONHELP");
  } else {
    Buttons.Close.GlyphMask = find("SICONCLOSE");
    Buttons.Minimize.GlyphMask = find("SICONMIN");
    Buttons.Maximize.GlyphMask = find("SICONMAX");
    Buttons.Help.GlyphMask = find("SICONHELP");
    if (Buttons.Help.GlyphMask < 0) Buttons.Help.GlyphMask = find("BICONHELP");
  }
  bool allBig = big;
  // A skin without a close glyph at the chosen size falls back to the whole big set, and all four
  // buttons are marked big so their sizes match.
  if (Buttons.Close.GlyphMask < 0) {
    Buttons.Minimize.GlyphMask = find("BICONMIN");
    Buttons.Maximize.GlyphMask = find("BICONMAX");
    Buttons.Close.GlyphMask = find("BICONCLOSE");
    Buttons.Help.GlyphMask = find("BICONHELP");
    allBig = true;
  }
  for (CaptionButton* r : {&Buttons.Minimize, &Buttons.Maximize, &Buttons.Close, &Buttons.Help})
    r->Big = allBig;
  titleButtonMask_ = find("TITLEBUTTON");
  restoreGlyph_ = find("BICONNORM");
  // BICONNORM is looked for in GLOBALINFO first, then in the provider's own section.
  if (restoreGlyph_ < 0)
    restoreGlyph_ = model->FindMask(SkinData.SectionIndex, SkinData.SectionName(), "BICONNORM");
}

// --- geometry

FormShape TsSkinProvider::Shape() const {
  FormShape f;
  if (!form_) return f;
  f.Border = BorderOf(form_->BorderStyle);
  f.Icons = form_->BorderIcons;
  // WindowMenu reports whether this provider removed WS_SYSMENU, not the window's current style.
  f.WindowMenu = sysMenuStyleRemoved_;
  if (form_->HandleAllocated()) {
    const HWND wnd = form_->Handle();
    // Both WS_CAPTION bits must be set to count as a caption.
    f.CaptionStyle = (GetWindowLongPtrW(wnd, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
    f.Iconic = IsIconic(wnd) != 0;
    f.Maximized = IsZoomed(wnd) != 0;
    f.Minimized = f.Iconic;
  } else {
    // Without a handle, every border style except None is assumed to have a caption.
    f.CaptionStyle = f.Border != FormBorder::None;
  }
  return f;
}

FrameMetrics TsSkinProvider::Metrics() const {
  FrameMetrics m;
  // The metrics are read fresh on each call, so a change in system settings is picked up without
  // any cache.
  m.CaptionHeight = GetSystemMetrics(SM_CYCAPTION);
  m.SmallCaptionHeight = GetSystemMetrics(SM_CYSMCAPTION);
  m.FrameX = GetSystemMetrics(SM_CXFRAME);
  m.FrameY = GetSystemMetrics(SM_CYFRAME);
  m.DlgFrameX = GetSystemMetrics(SM_CXDLGFRAME);
  m.DlgFrameY = GetSystemMetrics(SM_CYDLGFRAME);
  return m;
}

int TsSkinProvider::CaptionBarHeight() const { return folvane::CaptionBarHeight(Shape(), Metrics()); }
int TsSkinProvider::FrameThicknessX() const { return folvane::FrameThicknessX(Shape(), Metrics()); }
int TsSkinProvider::FrameThicknessY() const { return folvane::FrameThicknessY(Shape(), Metrics()); }

int TsSkinProvider::OuterWidth() const {
  if (!form_) return 0;
  // Without a handle, the form's Width property is used.
  if (!form_->HandleAllocated()) return form_->Width();
  RECT r;
  GetWindowRect(form_->Handle(), &r);
  return r.right - r.left;
}

int TsSkinProvider::OuterHeight() const {
  if (!form_) return 0;
  if (!form_->HandleAllocated()) return form_->Height();
  RECT r;
  GetWindowRect(form_->Handle(), &r);
  return r.bottom - r.top;
}

namespace {

SIZE ClientSize(TForm* form) {
  RECT c{};
  if (form && form->HandleAllocated()) GetClientRect(form->Handle(), &c);
  return {c.right, c.bottom};
}

}  // namespace

int TsSkinProvider::TopAreaHeight() const {
  const int caption = CaptionBarHeight();
  // Outer minus client height leaves the caption, menu and both horizontal frames, and removing
  // the bottom frame leaves the top area. E.g. outer 300, client 250 and frame 4 give 46. The
  // result is clamped at zero, then an iconic window gets one frame added back.
  int h = OuterHeight() - ClientSize(form_).cy;
  if (caption != 0) h -= FrameThicknessY();
  h = std::max(h, 0);
  if (Shape().Iconic) h += FrameThicknessY();
  return h;
}

// Assumes equal left and right frames: outer 400 with client 392 gives 4.
int TsSkinProvider::ClientShiftX() const { return (OuterWidth() - ClientSize(form_).cx) / 2; }

int TsSkinProvider::ClientShiftY() const {
  // Same sum as TopAreaHeight but without the clamp or the iconic adjustment.
  const int lower = CaptionBarHeight() != 0 ? FrameThicknessY() : 0;
  return OuterHeight() - ClientSize(form_).cy - lower;
}

bool TsSkinProvider::IconShown() const { return UsesBigButtons(Shape()) && showAppIcon_; }

PixelRect TsSkinProvider::CaptionIconBox() const {
  const int caption = CaptionBarHeight();
  int w = 0, h = 0;
  if (IconShown()) {
    // A zero icon size takes a default derived from the caption height.
    w = TitleIcon.Width ? TitleIcon.Width : DefaultIconSize(caption);
    h = TitleIcon.Height ? TitleIcon.Height : DefaultIconSize(caption);
  }
  const int left = FrameThicknessX();
  // Centred over caption plus frame: caption 23, frame 4 and icon 16 give top (27 - 16) / 2 = 5.
  const int top = (caption + FrameThicknessY() - h) / 2;
  return {left, top, left + w, top + h};
}

CaptionContext TsSkinProvider::ButtonContext() {
  CaptionContext c;
  c.Shape = Shape();
  c.OuterWidth = OuterWidth();
  c.FrameX = FrameThicknessX();
  c.FrameY = FrameThicknessY();
  c.CaptionBar = CaptionBarHeight();
  const SkinModel* model = SkinData.Model();
  // Button spacing applies only to big buttons; vertical alignment applies to every size.
  if (model && UsesBigButtons(c.Shape)) c.Space = model->SkinData().BISpacing;
  if (model) c.VAlign = model->SkinData().BIVAlign;
  c.RestoreGlyph = restoreGlyph_;
  c.TitleButtonGlyph = titleButtonMask_;
  // StateSize holds the model pointer, so the returned context is usable only while that model
  // lives; an invalid mask gives an empty box.
  c.StateSize = [model](int mask) -> GlyphBox {
    if (!model || !model->MaskIndexValid(mask)) return {};
    const MaskSize s = model->MaskStateSize(mask);
    return {s.x, s.y};
  };
  // Buttons.User is resized to TitleButtons on each call, so its entries match the title buttons
  // by index.
  Buttons.User.resize(TitleButtons.size());
  for (size_t i = 0; i < TitleButtons.size(); ++i) {
    UserCaptionButton& u = Buttons.User[i];
    u.Enabled = TitleButtons[i]->Enabled;
    u.UseSkinData = TitleButtons[i]->UseSkinData;
    u.GlyphWidth = TitleButtons[i]->Glyph.Width();
    u.GlyphHeight = TitleButtons[i]->Glyph.Height();
  }
  return c;
}

// --- background colour

TColor TsSkinProvider::BackgroundColor() const {
  const TsGeneralData* s = SkinData.IsSkinned() ? SkinData.Section() : nullptr;
  // Without a skinned section, or with a custom colour, the form's own colour is used, or
  // clBtnFace when there is no form.
  if (!s || SkinData.CustomColor()) return ConvertColor(form_ ? form_->Color() : clBtnFace);
  return ConvertColor(ActiveLook ? s->HotColor : s->Color);
}

// --- region

int TsSkinProvider::CaptionSectionIndex() const {
  const SkinModel* model = SkinData.Model();
  if (!model) return kNoIndex;
  return model->FindSection(TitleSkinName());
}

std::string TsSkinProvider::TitleSkinName() const {
  std::string name;
  // An empty title skin means FORMTITLE. Each character is narrowed to one byte for the model
  // lookup, and characters above 0xFF become '?'.
  for (wchar_t ch : titleSkin_.empty() ? std::wstring(L"FORMTITLE") : NormalizeSectionName(titleSkin_))
    name.push_back(ch <= 0xFF ? static_cast<char>(ch) : '?');
  return name;
}

void TsSkinProvider::RebuildRegionHoles() {
  const SkinModel* model = SkinData.Model();
  if (!model) {
    regionHoles_.clear();
    return;
  }
  const int caption = CaptionSectionIndex();
  // Without a caption section there is no caption mask, and RegionHolesFor adds nothing for it.
  const int captionMask =
      caption >= 0 ? model->FindMask(caption, TitleSkinName(), "BORDERSMASK") : kNoIndex;
  regionHoles_ = RegionHolesFor(*model, SkinData.FrameMaskIndex, captionMask, OuterWidth(),
                                OuterHeight());
}

bool TsSkinProvider::ApplyRegion(bool redraw) {
  if (!form_ || !form_->HandleAllocated()) return false;
  // Only a skinned frame or an iconic window gets a region.
  if (!HasSkinnedFrame() && !Shape().Iconic) return false;
  constexpr UINT kRegionOptOut = 0xBC4D;
  constexpr WPARAM kKeepRectangular = 16802;
  // Before the first paint, a window that answers this message by returning its wParam keeps its
  // rectangular shape.
  if (!paintedOnce_ &&
      SendMessageW(form_->Handle(), kRegionOptOut, kKeepRectangular, 0) ==
          static_cast<LRESULT>(kKeepRectangular))
    return false;
  // The region follows size, skin and holes only. Setting it sends the
  // frame messages whose handling could set it again: busy until the
  // non-client paint is done.
  const bool wasBusy = regionBusy_;
  regionBusy_ = true;
  if (!region_.Apply(form_->Handle(), {OuterWidth(), OuterHeight()}, regionHoles_, redraw)) {
    // On failure the earlier busy state comes back, so a failed attempt does not block later ones.
    regionBusy_ = wasBusy;
    return false;
  }
  ++regionSets_;
  return true;
}

void TsSkinProvider::RemoveRegion() {
  // The stored region is forgotten first so nothing reapplies it, then it is removed from the
  // window with a redraw.
  region_.Forget();
  if (form_ && form_->HandleAllocated()) region_.Remove(form_->Handle(), true);
}

void TsSkinProvider::RebuildFrameAndRegion() {
  // Holes are rebuilt first because the region is built from them.
  RebuildRegionHoles();
  ApplyRegion(true);
}

void TsSkinProvider::RepaintCaption() {
  MarkChanged();
  titleDirty_ = true;
  MenuRowCount = -1;
  // The title is marked dirty and the menu row count reset to -1; a wParam of 1 asks WM_NCPAINT to
  // repaint the entire frame.
  if (form_ && form_->HandleAllocated()) SendMessageW(form_->Handle(), WM_NCPAINT, 1, 0);
}

bool TsSkinProvider::Showing() const {
  return form_ && form_->HandleAllocated() && IsWindowVisible(form_->Handle());
}

}  // namespace folvane
