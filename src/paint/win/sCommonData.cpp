/*
 * Keeps the skin state of one component: the manager in use, the section name and the indexes
 * resolved from it, plus an optional cached bitmap. A process-wide registry maps each control to
 * its data so others can find it through Of. Setting the section or manager resolves the indexes
 * again through the model and then tells the owner by skin command whether the skin now applies.
 * The remaining methods answer paint-time questions: whether the control is skinned, hot or
 * suspended, and what colour or parent it has.
 */
#include "paint/win/sCommonData.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "paint/PaintColor.h"
#include "runtime/win/Form.h"
#include "runtime/win/StdCtrls.h"
#include "skin/SkinModel.h"
#include "skin/win/sSkinManager.h"

namespace folvane {

namespace {

// An inclusive range of control kind numbers mapped to a default section name.
struct KindRange {
  int first, last;
  const wchar_t* section;
};

// No two ranges overlap, so the first match is the only match; kinds not listed fall back to the
// class name.
constexpr KindRange kDefaultSections[] = {
    {2, 8, L"EDIT"},          {10, 10, L"EDIT"},        {41, 41, L"EDIT"},
    {76, 76, L"EDIT"},        {78, 78, L"EDIT"},        {83, 84, L"EDIT"},
    {96, 97, L"EDIT"},        {131, 131, L"EDIT"},      {140, 140, L"EDIT"},
    {227, 227, L"EDIT"},      {11, 18, L"COMBOBOX"},    {81, 82, L"COMBOBOX"},
    {19, 19, L"BAR"},         {20, 20, L"BARTITLE"},    {32, 32, L"CHECKBOX"},
    {152, 152, L"CHECKBOX"},  {33, 33, L"RADIOBUTTON"}, {51, 51, L"PANEL"},
    {59, 59, L"PANEL"},       {68, 68, L"PANEL"},       {73, 73, L"PANEL"},
    {52, 52, L"PANEL_LOW"},   {58, 58, L"PANEL_LOW"},   {53, 54, L"TOOLBAR"},
    {60, 60, L"TOOLBAR"},     {56, 56, L"DRAGBAR"},     {57, 57, L"TABSHEET"},
    {74, 74, L"GROUPBOX"},    {226, 226, L"GROUPBOX"},  {75, 75, L"SPLITTER"},
    {92, 92, L"SPEEDBUTTON"}, {95, 95, L"SPEEDBUTTON"}, {93, 94, L"BUTTON"},
    {98, 98, L"TOOLBUTTON"},  {141, 141, L"PAGECONTROL"}, {143, 143, L"PAGECONTROL"},
    {151, 151, L"STATUSBAR"}, {161, 161, L"GAUGE"},     {165, 165, L"TRACKBAR"},
};

// Section names are Latin-1 bytes in the skin; anything beyond cannot match.
std::string SectionBytes(const std::wstring& name) {
  std::string out;
  out.reserve(name.size());
  // One byte per character, so the byte name has the same length as the wide name.
  for (wchar_t c : name) out.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
  return out;
}

// One entry per control; registering a second TsCommonData for the same control replaces the
// first.
std::unordered_map<const TControl*, TsCommonData*>& Registry() {
  static std::unordered_map<const TControl*, TsCommonData*> map;
  return map;
}

}  // namespace

// For example, kind 12 falls in 11..18 and gets "COMBOBOX". An unlisted kind with class name
// "TMyGrid" gets "TMYGRID", and a null class name gets "UNKNOWN".
std::wstring DefaultSectionFor(ControlKindCode kind, const wchar_t* className) {
  const int controlKind = KindNumber(kind);
  for (const KindRange& r : kDefaultSections)
    if (controlKind >= r.first && controlKind <= r.last) return r.section;
  return NormalizeSectionName(className ? className : L"");
}

bool IsContainerKind(ControlKindCode kind) {
  const int controlKind = KindNumber(kind);
  // Container kinds are 19, 51 to 74, 110 and 141 to 161; IsHot ignores hovering over them.
  return controlKind == 19 || (controlKind >= 51 && controlKind <= 74) || controlKind == 110 ||
         (controlKind >= 141 && controlKind <= 161);
}

bool IsPanelKind(ControlKindCode kind) {
  // Panel kinds run from 51 up to and including GroupBox's number.
  return KindNumber(kind) >= 51 && KindNumber(kind) <= KindNumber(ControlKindCode::GroupBox);
}

std::wstring NormalizeSectionName(const std::wstring& name) {
  if (name.empty()) return L"UNKNOWN";
  std::wstring upper = name;
  // Only ASCII letters are uppercased; other characters pass through unchanged.
  for (wchar_t& c : upper)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  return upper;
}

// --- construction

TsCommonData::TsCommonData(TComponent* owner, bool withCache)
    : hostObject_(owner), hostControl_(dynamic_cast<TControl*>(owner)) {
  if (withCache) cache_ = std::make_unique<TBitmap>();
  // Owners that are not controls are never registered and cannot be found through Of.
  if (hostControl_) Registry()[hostControl_] = this;
}

TsCommonData::~TsCommonData() {
  if (hostControl_) {
    auto it = Registry().find(hostControl_);
    // The entry is erased only if it still points here, so a later TsCommonData that replaced it
    // keeps its registration.
    if (it != Registry().end() && it->second == this) Registry().erase(it);
  }
}

TsCommonData* TsCommonData::Of(const TControl* control) {
  auto it = Registry().find(control);
  // Null when the control has no registered data.
  return it == Registry().end() ? nullptr : it->second;
}

void TsCommonData::AttachProvider(TForm* form, std::function<void()> dropCaptionImage) {
  providerForm_ = form;
  dropCaptionImage_ = std::move(dropCaptionImage);
}

// --- the manager and section in use

TsSkinManager* TsCommonData::UsedManager() const {
  // A manager of its own that has gone away counts as none.
  return TsSkinManager::IsLive(manager_) ? manager_ : TsSkinManager::PrimaryManager();
}

const SkinModel* TsCommonData::Model() const {
  TsSkinManager* m = UsedManager();
  return m ? &m->Model() : nullptr;
}

const TsGeneralData* TsCommonData::Section() const {
  const SkinModel* model = Model();
  return model ? model->Section(SectionIndex) : nullptr;
}

bool TsCommonData::ConcernsManager(LPARAM arg) const {
  // The argument carries a manager pointer, compared with the manager this data actually uses.
  return reinterpret_cast<TsSkinManager*>(arg) == UsedManager();
}

bool TsCommonData::IsSkinned(bool checkActive) const {
  TsSkinManager* m = UsedManager();
  // A manager being destroyed, or a host being destroyed, counts as unskinned before the section
  // is even checked.
  if (!m || m->Destroying() || hostObject_->Destroying()) return false;
  if (!m->Model().SectionIndexValid(SectionIndex)) return false;
  // With checkActive false, a skin that is loaded but inactive still counts.
  return !checkActive || m->SkinActive();
}

bool TsCommonData::OwnerBusy() const {
  return hostObject_->Loading() || hostObject_->Destroying();
}

TWinControl* TsCommonData::OwnerParent() const {
  return hostControl_ ? hostControl_->Parent() : nullptr;
}

TColor TsCommonData::OwnerColor() const {
  if (hostControl_) return hostControl_->Color();
  // The colour comes from the host control, else the provider form, else clBtnFace.
  if (providerForm_) return providerForm_->Color();
  return clBtnFace;
}

bool TsCommonData::IsEditLike() const {
  return ControlKind == ControlKindCode::EditLike || dynamic_cast<TEdit*>(hostControl_) != nullptr;
}

LRESULT TsCommonData::SendToOwner(WORD code, LPARAM arg, WORD low) const {
  // Commands go to the host control, or to the provider form when there is none.
  TControl* target = hostControl_ ? hostControl_ : providerForm_;
  return SendSkinCommand(target, code, arg, low);
}

// --- published properties

void TsCommonData::SetSkinSection(const std::wstring& section) {
  const std::wstring name = NormalizeSectionName(section);
  // The comparison uses the normalised name, so "button" after "BUTTON" changes nothing and
  // announces nothing.
  if (name == skinSection_) return;
  skinSection_ = name;
  sectionName_ = SectionBytes(name);
  const SkinModel* model = Model();
  // With no model, or one without sections, the index is cleared without a lookup.
  if (model && !model->Sections().empty()) {
    ResolveIndexes();
  } else {
    SectionIndex = kNoIndex;
  }
  // A provider form's background and caption image depend on the section, so both are dropped.
  if (providerForm_) {
    MarkBackgroundStale();
    if (dropCaptionImage_) dropCaptionImage_();
  }
  AnnounceOwnLook();
}

void TsCommonData::SetSkinManager(TsSkinManager* manager) {
  // The primary manager is stored as null, so UsedManager falls back to it; setting it while
  // already on the primary returns early.
  if (manager == TsSkinManager::PrimaryManager()) manager = nullptr;
  if (manager == manager_) return;
  manager_ = manager;
  ResolveIndexes();
  AnnounceOwnLook();
}

// Tells the owner that its look changed: the skin applies (command 3) or
// no longer does (command 2).
void TsCommonData::AnnounceOwnLook() {
  if (OwnerBusy()) return;
  // Controls need a parent and provider data needs a form before anything is announced.
  if (hostControl_ ? !hostControl_->Parent() : !providerForm_) return;
  const LPARAM manager = reinterpret_cast<LPARAM>(UsedManager());
  SendToOwner(Model() && Model()->SectionIndexValid(SectionIndex) ? SKC_REFRESH : SKC_REMOVESKIN,
              manager);
}

void TsCommonData::SetCustomColor(bool value) {
  if (value == customColor_) return;
  customColor_ = value;
  // Turning the custom colour off gives an edit-like skinned control the section colour again.
  if (!value && IsEditLike() && IsSkinned() && hostControl_)
    hostControl_->SetColor(Section()->Color);
  Invalidate();
}

void TsCommonData::SetCustomFont(bool value) {
  if (value == customFont_) return;
  customFont_ = value;
  // Turning the custom font off likewise restores the section's font colour.
  if (!value && IsEditLike() && IsSkinned() && hostControl_)
    hostControl_->Font().SetColor(Section()->FontColor);
  Invalidate();
}

// --- indexes

void TsCommonData::ResolveIndexes() {
  // The cached background is marked stale before any index changes.
  MarkBackgroundStale();
  const SkinModel* model = Model();
  SectionIndex = model ? model->FindSection(sectionName_) : kNoIndex;
  // Kind and plain flag are reset first, so a section that fails to resolve leaves no gradient
  // behind.
  BackgroundKind = kNoGradientBackground;
  Flags &= ~kPlainBackgroundFlag;
  const TsGeneralData* s = model ? model->Section(SectionIndex) : nullptr;
  if (!s) {
    TextureIndex = kNoIndex;
    HotTextureIndex = kNoIndex;
    return;
  }
  // Only the first gradient entry's mode counts; modes other than 0 to 2 leave no gradient kind.
  if (s->GradientPercent > 0 && !s->GradientArray.empty()) {
    switch (s->GradientArray.front().Mode) {
      case 0: BackgroundKind = kVerticalGradientBackground; break;
      case 1: BackgroundKind = kHorizontalGradientBackground; break;
      case 2: BackgroundKind = kTriangleGradientBackground; break;
      default: break;
    }
  }
  // The picture flag is OR'd in, so a vertical gradient with an image carries both.
  if (s->ImagePercent > 0) BackgroundKind |= kPictureBackground;
  FrameMaskIndex = model->FindMask(SectionIndex, sectionName_, "BORDERSMASK");
  TextureIndex = model->FindTextureMask(SectionIndex, sectionName_, "PATTERN");
  HotTextureIndex = model->FindTextureMask(SectionIndex, sectionName_, "HOTPATTERN");
  UpdatePlainBackground(false);
}

void TsCommonData::Loaded() {
  // A section set before loading is kept; otherwise the default for the kind or class applies.
  if (skinSection_.empty()) {
    skinSection_ = DefaultSectionFor(ControlKind, hostObject_->ClassName());
    sectionName_ = SectionBytes(skinSection_);
  }
  ResolveIndexes();
  // Unskinned or parentless controls get no adaptation or colours.
  if (!IsSkinned() || !OwnerParent()) return;
  if (hostControl_->IsWindowed())
    SendSkinCommand(hostControl_->ParentForm(), SKC_ADAPTCONTROL,
                    reinterpret_cast<LPARAM>(hostControl_));
  if (IsEditLike()) ApplySectionColors();
}

void TsCommonData::ApplySectionColors() {
  const TsGeneralData* s = Section();
  if (!s || !hostControl_) return;
  // customColor_ guards the control colour; customFont_ guards the font colour and the repaint
  // that follows it.
  if (!customColor_) hostControl_->SetColor(s->Color);
  if (!customFont_) {
    hostControl_->Font().SetColor(s->FontColor);
    hostControl_->Invalidate();
  }
}

// --- state

bool TsCommonData::IsHot() const {
  // A disabled or dying control is never hot. The focus look or focus makes it hot; hover counts
  // only for non-containers.
  if (!hostControl_ || hostControl_->Destroying() || !hostControl_->Enabled()) return false;
  if (FocusLook) return true;
  if (hostControl_->IsWindowed() && static_cast<TWinControl*>(hostControl_)->Focused())
    return true;
  return Hovered && !IsContainerKind(ControlKind);
}

void TsCommonData::InitCacheBitmap() {
  if (!cache_) cache_ = std::make_unique<TBitmap>();
  int w = 0, h = 0;
  // The size comes from the host control, else the provider form, else 0 by 0.
  if (TControl* c = hostControl_ ? hostControl_ : providerForm_) {
    w = c->Width();
    h = c->Height();
  }
  // An existing cache of the same size and format is kept as is.
  if (cache_->Width() == w && cache_->Height() == h &&
      cache_->Pixels().Format() == PixelFormat::Bgr24)
    return;
  try {
    *cache_ = w > 0 && h > 0 ? TBitmap(w, h, PixelFormat::Bgr24) : TBitmap();
  } catch (const std::exception&) {
    // A size the system refuses: no face to keep, painting paints less.
    *cache_ = TBitmap();
  }
}

void TsCommonData::EmptyCache() {
  if (cache_) *cache_ = TBitmap();
}

void TsCommonData::Invalidate() {
  MarkBackgroundStale();
  // While the owner loads or is destroyed, only the staleness mark is kept.
  if (OwnerBusy()) return;
  if (hostControl_) {
    if (hostControl_->Visible()) hostControl_->Invalidate();
  } else if (providerForm_ && providerForm_->HandleAllocated()) {
    // A provider form repaints its frame and all children too.
    RedrawWindow(providerForm_->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

void TsCommonData::SuspendPaint() {
  // Painting is held before the owner is told, and in ResumePaint allowed again before it hears
  // the end.
  HoldPaint();
  SendToOwner(SKC_UPDATINGSTARTED);
}

void TsCommonData::ResumePaint() {
  AllowPaint();
  SendToOwner(SKC_UPDATINGENDED);
}

bool TsCommonData::IsPaintSuspended() const {
  if (!UsedManager()) return false;
  // When no full repaint is needed, or the host is missing or dying, only the hold counts.
  // Otherwise the parent decides whether its background changed, and a control without a parent
  // counts as suspended.
  if (!NeedsFullRepaint() || !hostControl_ || hostControl_->Destroying()) return PaintHeld();
  if (PaintHeld()) return true;
  if (TWinControl* parent = hostControl_->Parent())
    return SendSkinCommand(parent, SKC_ISBGCHANGED) != 0;
  return true;
}

bool TsCommonData::NeedsFullRepaint() const {
  // A running window animation, a non-plain background or a hot look each need the full repaint.
  return FormAnimating || !PlainBackground() || IsHot();
}

}  // namespace folvane
