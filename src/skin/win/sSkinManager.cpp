/*
 * Skin managers load a named skin into their model and then tell every skinned form and control
 * through skin command broadcasts. One manager at a time is the default: it owns the main-window
 * and dialog hooks and the process-wide button events. Changes shown on screen are wrapped in
 * BeforeChangeStep, which stops redraw of the forms using this manager, and AfterChangeStep, which
 * turns redraw back on, rebuilds frames and repaints. Menu, dialog and animation work goes through
 * optional seams, each of which may be unset, and every manager built and not yet destroyed is
 * listed so pointers can be checked with IsLive.
 */
#include "skin/win/sSkinManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/TextConversion.h"
#include "runtime/win/Application.h"
#include "runtime/win/Form.h"
#include "runtime/win/LongPaths.h"
#include "skin/CommonSections.h"
#include "skin/SkinDirectory.h"
#include "skin/SkinLoader.h"

namespace folvane {

namespace {

// Set only by BecomePrimary and cleared only by ReleasePrimary; the first manager built takes it.
TsSkinManager* primaryManager = nullptr;

// Every manager is added in its constructor and removed at the end of its destructor.
std::vector<const TsSkinManager*>& LiveManagers() {
  static std::vector<const TsSkinManager*> live;
  return live;
}

struct ThirdPartyNames {
  const wchar_t* property;
  const wchar_t* shortName;
  const wchar_t* defaults;
};

// For each third-party index: the property name, a short name and the default class names
// separated by CRLF; a single blank stands for an empty default list.
constexpr ThirdPartyNames kThirdParty[kThirdPartyCount] = {
    {L"ThirdEdits", L"Edit",
     L"TEdit\r\nTMemo\r\nTMaskEdit\r\nTLabeledEdit\r\nTHotKey\r\nTListBox\r\nTCheckListBox\r\n"
     L"TRichEdit\r\nTDateTimePicker"},
    {L"ThirdButtons", L"Button", L"TButton"},
    {L"ThirdBitBtns", L"BitBtn", L"TBitBtn"},
    {L"ThirdCheckBoxes", L"CheckBox", L"TCheckBox\r\nTRadioButton\r\nTGroupButton"},
    {L"ThirdComboBoxes", L"ComboBox", L"TComboBox\r\nTColorBox"},
    {L"ThirdGrids", L"Grid", L"TStringGrid\r\nTDrawGrid"},
    {L"ThirdGroupBoxes", L"GroupBox", L"TGroupBox\r\nTRadioGroup"},
    {L"ThirdListViews", L"ListView", L"TListView"},
    {L"ThirdPanels", L"Panel", L"TPanel"},
    {L"ThirdTreeViews", L"TreeView", L"TTreeView"},
    {L"ThirdWWEdits", L"wwEdit", L" "},
    {L"ThirdGridEh", L"GridEh", L" "},
    {L"ThirdVirtualTrees", L"VirtualTree", L" "},
    {L"ThirdPageControl", L"PageControl", L"TPageControl"},
    {L"ThirdTabControl", L"TabControl", L"TTabControl"},
    {L"ThirdToolBar", L"ToolBar", L"TToolBar"},
    {L"ThirdStatusBar", L"StatusBar", L"TStatusBar"},
};

// Out-of-range indexes give empty strings instead of reading past the table.
const ThirdPartyNames& ThirdPartyAt(int index) {
  static const ThirdPartyNames none{L"", L"", L""};
  return index >= 0 && index < kThirdPartyCount ? kThirdParty[index] : none;
}

// "A\r\nB" into {"A", "B"}; blank lines (the single blank of an empty list)
// are dropped.
std::vector<std::wstring> SplitClassList(const std::wstring& text) {
  std::vector<std::wstring> names;
  size_t start = 0;
  // Uses <= so a final line with no CRLF is still read: "A\r\nB" ends at start 6, past the size of
  // 4, after taking "B". Empty text yields no names.
  while (start <= text.size()) {
    size_t end = text.find(L"\r\n", start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    if (line.find_first_not_of(L' ') != std::wstring::npos) names.push_back(std::move(line));
    start = end + 2;
  }
  return names;
}

std::wstring JoinClassList(const std::vector<std::wstring>& names) {
  // An empty list is written as a single blank, the same form as the empty defaults, which
  // SplitClassList drops again on reading.
  if (names.empty()) return L" ";
  std::wstring text;
  for (const auto& name : names) {
    if (!text.empty()) text += L"\r\n";
    text += name;
  }
  return text;
}

bool TopLevelVisibleForm(TForm* form) {
  // The Visible property, not the window style: WM_SETREDRAW 0 clears
  // WS_VISIBLE while the screen keeps showing the form.
  return form && !form->Destroying() && !form->Parent() && form->HandleAllocated() &&
         form->Visible();
}

}  // namespace

const wchar_t* ThirdPartyPropertyName(int index) { return ThirdPartyAt(index).property; }
const wchar_t* ThirdPartyShortName(int index) { return ThirdPartyAt(index).shortName; }
const wchar_t* ThirdPartyDefault(int index) { return ThirdPartyAt(index).defaults; }

// Shared by all code that reads button events; kept equal to the default manager's events by
// BecomePrimary and SetButtonEvents.
TvtBtnEvents& DefaultButtonEvents() {
  static TvtBtnEvents events = beMouseEnter | beMouseLeave | beMouseDown | beMouseUp;
  return events;
}

SkinManagerSeams& ManagerSeams() {
  static SkinManagerSeams seams;
  return seams;
}

SkinProviderLink* ProviderOf(TForm* form) {
  if (!form || form->Destroying() || !form->HandleAllocated()) return nullptr;
  // The provider pointer comes back as the message result; only own windows answer, and other
  // windows give null.
  return reinterpret_cast<SkinProviderLink*>(SendSkinQuery(form->Handle(), SKC_GETPROVIDER));
}

TsSkinManager* TsSkinManager::PrimaryManager() { return primaryManager; }

bool TsSkinManager::IsLive(const TsSkinManager* manager) {
  const auto& live = LiveManagers();
  return manager && std::find(live.begin(), live.end(), manager) != live.end();
}

TsSkinManager::TsSkinManager(TComponent* owner) : TComponent(owner) {
  LiveManagers().push_back(this);
  if (!primaryManager) BecomePrimary();
  FillThirdPartyLists();
  // Managers built with no directory get the fixed default; Loaded applies it again after
  // streaming.
  if (skinDirectory_.empty()) skinDirectory_ = L"c:\\Skins";
}

TsSkinManager::~TsSkinManager() {
  // Marks destruction first, so SkinableMenus no longer creates a menu layer while teardown runs.
  MarkDestroying();
  // Switching off tells every window to let go of this manager's skin.
  if (active_) {
    active_ = false;
    AnnounceRemoval();
  }
  if (primaryManager == this) ReleasePrimary();
  menus_.reset();
  // Writes each parsed class list back into its text property before the manager leaves the live
  // list.
  for (int i = 0; i < kThirdPartyCount; ++i)
    thirdParty_[i] = JoinClassList(thirdPartyClasses_[static_cast<size_t>(i)]);
  auto& live = LiveManagers();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void TsSkinManager::BecomePrimary() {
  primaryManager = this;
  // The shared button events take this manager's own value as it becomes the default.
  DefaultButtonEvents() = animEffects_.Buttons.Events;
  InstallMainWindowHook();
}

void TsSkinManager::ReleasePrimary() {
  RemoveMainWindowHook();
  RemoveDialogHook();
  primaryManager = nullptr;
}

void TsSkinManager::FillThirdPartyLists() {
  for (int i = 0; i < kThirdPartyCount; ++i) {
    if (thirdParty_[i].empty()) thirdParty_[i] = ThirdPartyDefault(i);
    // An empty property takes the table default, then the text is parsed into the list that
    // ThirdPartyClasses returns.
    thirdPartyClasses_[static_cast<size_t>(i)] = SplitClassList(thirdParty_[i]);
  }
}

const std::vector<std::wstring>& TsSkinManager::ThirdPartyClasses(int index) const {
  static const std::vector<std::wstring> none;
  return index >= 0 && index < kThirdPartyCount ? thirdPartyClasses_[static_cast<size_t>(index)]
                                                : none;
}

// Runs after streaming: defaults are filled in again and an active skin is announced without the
// freeze and repaint steps.
void TsSkinManager::Loaded() {
  TComponent::Loaded();
  if (skinDirectory_.empty()) skinDirectory_ = L"c:\\Skins";
  if (menuSupport_.IcoLineSkin.empty()) menuSupport_.IcoLineSkin = "ICOLINE";
  FillThirdPartyLists();
  if (active_ && !skinName_.empty()) AnnounceNewSkin(false);
}

std::wstring TsSkinManager::SkinInfo() const {
  // N/A is shown while inactive or before any skin data has loaded.
  if (!active_ || !model_.Loaded()) return L"N/A";
  return WidenLatin1ToWide(SkinVersionText(model_.SkinData().Version));
}

// --- properties

TvtBtnEvents TsSkinManager::ButtonEvents() const {
  // The default manager reads the shared value, which may have been changed there by other code.
  return primaryManager == this ? DefaultButtonEvents() : animEffects_.Buttons.Events;
}

void TsSkinManager::SetButtonEvents(TvtBtnEvents events) {
  animEffects_.Buttons.Events = events;
  if (primaryManager == this) DefaultButtonEvents() = events;
}

// Switching off while loading only clears the model; no windows exist yet to be told.
void TsSkinManager::SetActive(bool value) {
  if (value == active_) return;
  active_ = value;
  if (value) {
    ChangeSkin();
  } else if (Loading()) {
    model_.Clear();
  } else {
    AnnounceRemoval();
  }
}

void TsSkinManager::SetSkinName(const std::wstring& name) {
  skinName_ = name;
  if (active_) ChangeSkin();
}

void TsSkinManager::SetCommonSections(const std::vector<std::string>& lines) {
  commonSections_ = NormalizeCommonSections(lines);
  // Re-setting the same name reloads the skin with the new sections when active.
  SetSkinName(skinName_);
}

void TsSkinManager::SetInternalSkins(const TsStoredSkins& skins) { internalSkins_ = skins; }

void TsSkinManager::SetSkinDirectory(const std::wstring& value) {
  if (value == skinDirectory_) return;
  skinDirectory_ = value;
  // Also resolves the new text against the program folder into the model's skin path.
  model_.SkinData().SkinPath = ResolveSkinDirectory(ToU16(value), ProgramFolder());
}

void TsSkinManager::SetHueOffset(int value) {
  if (value == hueOffset_) return;
  hueOffset_ = value;
  // ReloadForRecolour does nothing while inactive or before a skin has loaded.
  ReloadForRecolour();
}

void TsSkinManager::SetSaturation(int value) {
  if (value == saturation_) return;
  saturation_ = value;
  ReloadForRecolour();
}

void TsSkinManager::SetSkinnedPopups(bool value) {
  if (value == skinnedPopups_) return;
  skinnedPopups_ = value;
  // Only the default manager hooks the main window, so other managers just store the flag.
  if (primaryManager != this) return;
  if (value) {
    InstallMainWindowHook();
    if (ManagerSeams().SkinPopupMenus) ManagerSeams().SkinPopupMenus(*this);
  } else {
    RemoveMainWindowHook();
  }
}

void TsSkinManager::SetIsDefault(bool value) {
  // Setting false never takes the default away from an existing default manager.
  if (!value && primaryManager) return;  // the default stays the default
  if (primaryManager == this) return;
  // Hooks move from the old default to this one before the skin state of this manager is
  // announced.
  if (primaryManager) primaryManager->ReleasePrimary();
  BecomePrimary();
  if (active_) {
    AnnounceNewSkin(true);
  } else {
    AnnounceRemoval();
  }
}

void TsSkinManager::SetHotWindow(HWND window) {
  if (window == hotWindow_) return;
  const HWND previous = hotWindow_;
  // Stored before either message goes out; the old window gets SKC_CTRLDEACTIVATED before the new
  // one gets SKC_CTRLACTIVATED, and windows already destroyed are skipped.
  hotWindow_ = window;
  const LPARAM self = reinterpret_cast<LPARAM>(this);
  if (previous && IsWindow(previous)) SendSkinCommand(previous, SKC_CTRLDEACTIVATED, self);
  if (window && IsWindow(window)) SendSkinCommand(window, SKC_CTRLACTIVATED, self);
}

// The menu layer is made on first request through the seam; without the seam, or during
// destruction, this gives null.
MenuSkinningLink* TsSkinManager::SkinableMenus() {
  if (!menus_ && ManagerSeams().CreateMenuSkinning && !Destroying())
    menus_ = ManagerSeams().CreateMenuSkinning(*this);
  return menus_.get();
}

void TsSkinManager::WindowDestroyed(HWND window) {
  // Clears the hot window when it is the one being destroyed, so SetHotWindow later sends nothing
  // to it.
  if (window && window == hotWindow_) hotWindow_ = nullptr;
}

// --- loading

std::u16string TsSkinManager::ProgramFolder() const {
  std::wstring folder = ModuleFileName(nullptr);
  // Keeps the trailing backslash; a name with no backslash has npos plus 1, which is 0, and so
  // erases everything, giving an empty folder.
  folder.erase(folder.find_last_of(L'\\') + 1);
  return ToU16(folder);
}

SkinLoadSettings TsSkinManager::LoadSettings() const {
  SkinLoadSettings settings;
  settings.HueOffset = hueOffset_;
  settings.Saturation = saturation_;
  settings.CommonSections = commonSections_;
  return settings;
}

SkinLoadResult TsSkinManager::LoadByName() {
  const SkinLocation where{ToU16(skinDirectory_), ProgramFolder(), &internalSkins_};
  const SkinChoice choice = LoadSkinByName(model_, ToU16(skinName_), where, LoadSettings());
  if (choice.Origin == SkinOrigin::None) return SkinLoadResult::NotFound;
  // An unknown name fell back to the first internal skin: it takes its name.
  skinName_ = ToWide(choice.SkinName);
  // Any outcome other than loaded with a non-empty message shows that message as a warning.
  if (!choice.Outcome.Loaded()) ShowArchiveWarning(choice.Outcome.Message);
  return choice.Outcome.Result;
}

void TsSkinManager::ShowArchiveWarning(const std::string& text) {
  // An empty message shows no box at all.
  if (text.empty()) return;
  const std::wstring message = WidenLatin1ToWide(text);
  if (Application) {
    Application->ShowMessageBox(message, L"Warning", MB_OK | MB_ICONWARNING);
  } else {
    MessageBoxW(nullptr, message.c_str(), L"Warning", MB_OK | MB_ICONWARNING);
  }
}

void TsSkinManager::ChangeSkin() {
  if (OnBeforeChange) OnBeforeChange(this);
  {
    // SkinLoading stays set for the whole load and announcement, and FlagScope clears it on
    // exceptions too.
    FlagScope loading(SkinLoading);
    const bool wasActive = model_.SkinData().Active;
    // The model's active flag is false during loading; every path below sets it again or leaves
    // the model cleared.
    model_.SkinData().Active = false;
    SkinLoadResult result;
    try {
      result = LoadByName();
    } catch (...) {
      // The model is built aside and taken over only whole: the previous
      // skin is still in place, and still in use.
      model_.SkinData().Active = wasActive;
      throw;
    }
    switch (result) {
      case SkinLoadResult::Loaded:
        // While loading, Loaded announces the skin later, so no announcement happens here.
        if (!Loading()) AnnounceNewSkin(true);
        break;
      case SkinLoadResult::NotFound:
        // Nothing to skin with: switch off.
        active_ = false;
        if (Loading()) {
          model_.Clear();
        } else {
          AnnounceRemoval();
        }
        break;
      default:
        // A rejected archive: the previous skin stays loaded and announced;
        // nothing changes on screen.
        model_.SkinData().Active = wasActive;
        break;
    }
  }
  if (OnAfterChange) OnAfterChange(this);
}

void TsSkinManager::ReloadForRecolour() {
  if (!active_ || !model_.Loaded()) return;
  {
    FlagScope loading(SkinLoading);
    // The recoloured load replaces the skin; if it does not load, no refresh follows.
    if (LoadByName() != SkinLoadResult::Loaded) return;
  }
  if (!Loading()) RefreshAllWindows();
}

// --- announcements

void TsSkinManager::AnnounceNewSkin(bool withRefresh) {
  if (Loading()) return;
  if (withRefresh) BeforeChangeStep();
  if (ManagerSeams().ResetMenuBorderWidth) ManagerSeams().ResetMenuBorderWidth();
  // The active flag stays false while SKC_NEWSKIN goes out and becomes true only after every
  // window has had it.
  model_.SkinData().Active = false;
  {
    FlagScope announcing(SkinAnnouncing);
    // Cached indexes are refreshed before the broadcast, so receivers find them already current.
    model_.RefreshCachedIndexes();
    BroadcastSkinCommand(SKC_NEWSKIN, reinterpret_cast<LPARAM>(this));
  }
  model_.SkinData().Active = true;
  // The dialog hook belongs to the default manager only; InstallDialogHook ignores repeated calls.
  if (primaryManager == this) InstallDialogHook();
  if (ManagerSeams().MenuSkinChanged) ManagerSeams().MenuSkinChanged(*this, true);
  if (withRefresh) RefreshAllWindows();
}

void TsSkinManager::RefreshAllWindows() {
  // Animations stop first so no running animation draws with the old skin during the refresh.
  BroadcastSkinCommand(SKC_STOPANIMATION);
  if (Loading()) {
    BroadcastSkinCommand(SKC_REFRESH, reinterpret_cast<LPARAM>(this));
    return;
  }
  BeforeChangeStep();
  // AfterChangeStep runs on both the normal and the exception path, so frozen forms get redraw
  // back even when a receiver throws.
  try {
    BroadcastSkinCommand(SKC_REFRESH, reinterpret_cast<LPARAM>(this));
  } catch (...) {
    AfterChangeStep();
    throw;
  }
  AfterChangeStep();
}

// Runs under SkinRemoving; the model is cleared only after SKC_REMOVESKIN has reached every
// window.
void TsSkinManager::AnnounceRemoval() {
  FlagScope removing(SkinRemoving);
  RemoveDialogHook();
  model_.SkinData().Active = false;
  if (ManagerSeams().MenuSkinChanged) ManagerSeams().MenuSkinChanged(*this, false);
  BroadcastSkinCommand(SKC_REMOVESKIN, reinterpret_cast<LPARAM>(this));
  model_.Clear();
}

void TsSkinManager::BeforeChangeStep() {
  if (primaryManager == this && animEffects_.SkinChanging.Active) FormAnimating = true;
  // Only visible top-level forms whose provider uses this manager are frozen; forms of other
  // managers keep drawing.
  const std::vector<TForm*> forms = SkinnedForms();  // a receiver may change the list
  for (TForm* form : forms) {
    if (!TopLevelVisibleForm(form)) continue;
    SkinProviderLink* provider = ProviderOf(form);
    if (provider && provider->UsedManager() == this)
      SendMessageW(form->Handle(), WM_SETREDRAW, FALSE, 0);
  }
}

void TsSkinManager::AfterChangeStep() {
  // Only the default manager clears FormAnimating, mirroring BeforeChangeStep, which only the
  // default sets.
  if (primaryManager == this) FormAnimating = false;
  const std::vector<TForm*> forms = SkinnedForms();
  for (TForm* form : forms) {
    // A form closed by an earlier step is no longer in the live list.
    const auto& live = SkinnedForms();
    if (std::find(live.begin(), live.end(), form) == live.end()) continue;
    if (!TopLevelVisibleForm(form)) continue;
    SkinProviderLink* provider = ProviderOf(form);
    if (!provider || provider->UsedManager() != this) continue;
    if (animEffects_.SkinChanging.Active && ManagerSeams().AnimateWindowChange)
      ManagerSeams().AnimateWindowChange(form, animEffects_.SkinChanging.Time);
    SendMessageW(form->Handle(), WM_SETREDRAW, TRUE, 0);
    // On a platform whose major version is below 6, the window region is cleared before the
    // provider rebuilds its frame and region.
    if (LOBYTE(LOWORD(GetVersion())) < 6) SetWindowRgn(form->Handle(), nullptr, TRUE);
    provider->RebuildFrameAndRegion();
    // Repaints the whole form and its children at once, now that redraw is back on.
    RedrawWindow(form->Handle(), nullptr, nullptr,
                 RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
  }
}

// --- hooks

void TsSkinManager::InstallMainWindowHook() {
  // Installs at most once, only when popups are skinned and an Application exists; the returned id
  // is kept for removal.
  if (mainWindowHookId_ || !skinnedPopups_ || !Application) return;
  mainWindowHookId_ = Application->HookMainWindow([this](Message& m) { return MainWindowHook(m); });
}

void TsSkinManager::RemoveMainWindowHook() {
  if (!mainWindowHookId_) return;
  if (Application) Application->UnhookMainWindow(mainWindowHookId_);
  mainWindowHookId_ = 0;
}

bool TsSkinManager::MainWindowHook(Message& m) {
  switch (m.msg) {
    case WM_THEMECHANGED:
      // Theme changes are answered here with 0 and not passed on.
      m.result = 0;
      return true;
    case kMenuItemPainted:
    case kMenuWindowFound:
      // The popup-menu layer finds the popup window that shows the item
      // (or takes the window given) and skins it.
      if (!ManagerSeams().MenuWindowMessage) return false;
      ManagerSeams().MenuWindowMessage(*this, m);
      return true;
    default:
      return false;
  }
}

void TsSkinManager::InstallDialogHook() {
  // The flag is set only after the seam ran, so a manager without the seam never believes it holds
  // the hook.
  if (dialogHook_ || !ManagerSeams().InstallDialogHook) return;
  ManagerSeams().InstallDialogHook(*this);
  dialogHook_ = true;
}

void TsSkinManager::RemoveDialogHook() {
  if (!dialogHook_) return;
  // The flag is cleared before the seam runs, so a second call does nothing even if the seam calls
  // back.
  dialogHook_ = false;
  if (ManagerSeams().RemoveDialogHook) ManagerSeams().RemoveDialogHook(*this);
}

}  // namespace folvane
