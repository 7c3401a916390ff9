/*
 * Skins windows of the main thread as they are activated, through a CBT hook. Proc runs the rest
 * of the chain first, then handles window destruction and activation. SkinActivatedWindow filters
 * each window. Runtime forms get a TsSkinProvider through SkinForm. Dialogs of class "#32770" or
 * "TMessageForm" get a subclassing TvtDialogWnd and window adapters for their child windows. Each
 * skinned window is tracked as a TvtProvider in providers_. busy_ marks a window while it is being
 * skinned, so a destroy that arrives meanwhile is only recorded and the provider is dropped
 * afterwards. InstallDialogSkinning hooks creation and removal of the single hook into the
 * manager's seams.
 */
#include "forms/win/vtDialogHook.h"

#include <algorithm>

#include "forms/win/sSkinProvider.h"
#include "forms/win/vtAdapterFactory.h"
#include "forms/win/vtDialogWnd.h"
#include "runtime/win/Application.h"
#include "runtime/win/Form.h"
#include "skin/win/SkinCommands.h"
#include "skin/win/sSkinManager.h"
#include "win32/HandleCount.h"
#include "win32/WindowText.h"

namespace folvane {

namespace {

// The hook is thread-local to the main thread and there is one default
// manager: one hook for the process.
std::unique_ptr<TvtDialogHook>& HookInstance() {
  static std::unique_ptr<TvtDialogHook> hook;
  return hook;
}

// A non-message form whose Tag has this value is left unskinned by SkinForm.
constexpr int kFormTagUnskinned = -98;

bool AnswersSkinned(HWND wnd) {
  // A window that answers this command with 1 is already skinned; TvtDialogWnd answers it that
  // way.
  return SendMessageW(wnd, SM_VANTILECMD, SkinCommandWParam(SKC_ISSKINNED), 0) == 1;
}

// Matches by handle among the application's forms; without an Application there is no form.
TForm* RuntimeFormOf(HWND wnd) {
  if (!Application) return nullptr;
  for (TForm* form : Application->Forms())
    if (form && form->HandleAllocated() && form->Handle() == wnd) return form;
  return nullptr;
}

BOOL CALLBACK FindToolbar(HWND child, LPARAM data) {
  // The class name is compared without case. The first toolbar found sets the flag and stops the
  // enumeration.
  if (_wcsicmp(ClassNameOf(child).c_str(), L"toolbarwindow32") != 0) return TRUE;
  *reinterpret_cast<bool*>(data) = true;
  return FALSE;
}

// At any depth: EnumChildWindows walks the descendants too.
bool HasToolbar(HWND wnd) {
  bool found = false;
  EnumChildWindows(wnd, FindToolbar, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

TvtProvider::TvtProvider() = default;
TvtProvider::~TvtProvider() {
  // The children's adapters ask the dialog for their background while they let go.
  Children.clear();
  // The dialog adapter is released after the child adapters.
  DialogWnd.reset();
}

TvtDialogHook::TvtDialogHook(TsSkinManager& manager) : manager_(&manager) {
  // A CBT hook on the calling thread only. The hook handle is counted only when the hook was
  // installed.
  hook_ = SetWindowsHookExW(WH_CBT, Proc, nullptr, GetCurrentThreadId());
  if (hook_) HandleCount::Created(HandleKind::Hook);
}

TvtDialogHook::~TvtDialogHook() {
  if (hook_) {
    UnhookWindowsHookEx(hook_);
    HandleCount::Released(HandleKind::Hook);
  }
  for (auto& p : providers_) {
    // A form provider is deleted only while its window still exists.
    if (p && p->FormProvider && IsWindow(p->Window)) delete p->FormProvider;
  }
  providers_.clear();
}

TvtDialogHook* TvtDialogHook::Current() { return HookInstance().get(); }

size_t TvtDialogHook::ProviderCount() const {
  // Counts only the non-null entries.
  return static_cast<size_t>(
      std::count_if(providers_.begin(), providers_.end(), [](const auto& p) { return p != nullptr; }));
}

TvtProvider* TvtDialogHook::ProviderFor(HWND wnd) const {
  for (const auto& p : providers_)
    if (p && p->Window == wnd) return p.get();
  return nullptr;
}

LRESULT CALLBACK TvtDialogHook::Proc(int code, WPARAM wp, LPARAM lp) {
  TvtDialogHook* self = Current();
  // The chain runs before this hook does its own work. When no hook is current, the result is
  // simply passed on.
  const LRESULT result = CallNextHookEx(self ? self->hook_ : nullptr, code, wp, lp);
  if (!self) return result;
  // Exceptions are caught here so that none leaves the system's hook callback.
  try {
    if (code == HCBT_DESTROYWND)
      self->WindowDestroyed(reinterpret_cast<HWND>(wp));
    else if (code == HCBT_ACTIVATE)
      self->SkinActivatedWindow(reinterpret_cast<HWND>(wp));
  } catch (...) {
    // A window left unskinned; the chain has already run.
  }
  return result;
}

bool TvtDialogHook::IsBusy(HWND wnd) const {
  for (const Busy& b : busy_)
    if (b.Window == wnd) return true;
  return false;
}

void TvtDialogHook::WindowDestroyed(HWND wnd) {
  // A window that is still being skinned only has its destruction recorded; SkinActivatedWindow
  // acts on it when it finishes.
  for (Busy& b : busy_)
    if (b.Window == wnd) {
      b.Destroyed = true;
      return;
    }
  // The adapter lets go of the window while it still exists; the form
  // provider goes with its form.
  for (auto& p : providers_)
    if (p && !IsBusy(p->Window) && (p->Window == wnd || !IsWindow(p->Window))) p.reset();
  providers_.erase(std::remove(providers_.begin(), providers_.end(), nullptr), providers_.end());
}

bool TvtDialogHook::ForeignDialogVisible() const {
  for (const auto& p : providers_)
    if (p && p->DialogWnd && IsWindowVisible(p->Window)) return true;
  return false;
}

bool TvtDialogHook::SkinActivatedWindow(HWND wnd) {
  // A window that is already busy or already tracked is skipped, so a re-entrant activation does
  // no work.
  if (!wnd || IsBusy(wnd) || ProviderFor(wnd)) return false;
  TsSkinManager* manager = TsSkinManager::PrimaryManager();
  if (!manager || manager != manager_ || !manager->Active()) return false;
  if (AnswersSkinned(wnd)) return false;
  const std::wstring cls = ClassNameOf(wnd);
  // These two classes are never skinned.
  if (cls == L"TApplication" || cls == L"TQRStandardPreview") return false;
  if (TForm* form = RuntimeFormOf(wnd)) return SkinForm(form, wnd);
  // Windows that are not forms need the standard-dialog rule.
  if (!(manager->SkinningRules & srStdDialogs)) return false;
  // While another skinned dialog is visible, a new window is skinned only if it contains a
  // toolbar.
  if (ForeignDialogVisible() && !HasToolbar(wnd)) return false;
  // The provider is registered and the window marked busy before skinning starts. This way a
  // nested activation finds it and stops, and a destroy during skinning is deferred.
  auto provider = std::make_unique<TvtProvider>();
  provider->Window = wnd;
  TvtProvider* raw = provider.get();
  providers_.push_back(std::move(provider));
  busy_.push_back({wnd, false});
  bool ok = false;
  try {
    ok = SkinDialogWindow(*raw, wnd);
  } catch (...) {
    ok = false;
  }
  bool destroyed = false;
  // The busy entry is removed here, and whether the window was destroyed meanwhile is read from
  // it.
  for (auto b = busy_.begin(); b != busy_.end(); ++b)
    if (b->Window == wnd) {
      destroyed = b->Destroyed;
      busy_.erase(b);
      break;
    }
  // On failure, or after a destroy, the provider is dropped, which releases its dialog adapter and
  // child adapters.
  if (!ok || destroyed) {
    for (auto& p : providers_)
      if (p.get() == raw) p.reset();
    providers_.erase(std::remove(providers_.begin(), providers_.end(), nullptr),
                     providers_.end());
  }
  return ok && !destroyed;
}

bool TvtDialogHook::SkinForm(TForm* form, HWND wnd) {
  const bool message = _wcsicmp(form->ClassName(), L"TMessageForm") == 0;
  // "TMessageForm" follows the dialog rule. Other forms need the form rule and must not carry the
  // unskinned tag.
  if (message ? !(manager_->SkinningRules & srStdDialogs)
              : (!(manager_->SkinningRules & srStdForms) || form->Tag == kFormTagUnskinned))
    return false;
  // A form that already has a skin provider is left alone.
  for (TComponent* c : form->Components())
    if (dynamic_cast<TsSkinProvider*>(c)) return false;
  auto provider = std::make_unique<TvtProvider>();
  provider->Window = wnd;
  TvtProvider* raw = provider.get();
  providers_.push_back(std::move(provider));
  auto* skin = new TsSkinProvider(form);
  skin->MakeSkinMenu = false;
  // Only the pointer is kept in the provider; the hook's destructor deletes it only if the window
  // still exists.
  raw->FormProvider = skin;
  RedrawWindow(wnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  return true;
}

bool TvtDialogHook::SkinDialogWindow(TvtProvider& provider, HWND wnd) {
  provider.Window = wnd;
  // The scroll-bar side is recorded before any check, so it is set even when skinning fails.
  provider.LeftScrollBar = (GetWindowLongPtrW(wnd, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
  if (!manager_->Active()) return false;
  const std::wstring cls = ClassNameOf(wnd);
  if (cls != L"#32770" && cls != L"TMessageForm") return false;
  provider.DialogWnd = std::make_unique<TvtDialogWnd>(wnd, *manager_);
  // If subclassing failed, the dialog stays with the system's painting.
  if (!provider.DialogWnd->Subclassed()) return false;
  // A false from any child aborts the dialog, and the caller then drops the whole provider.
  if (!SkinChildren(provider, wnd)) return false;
  // SWP_FRAMECHANGED makes the system recompute the non-client area of the now subclassed window.
  SetWindowPos(wnd, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RedrawWindow(wnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  return true;
}

// Depth first: a window's own children before the window.
bool TvtDialogHook::SkinChildren(TvtProvider& provider, HWND wnd) {
  // Recurses through every descendant, but only windows with WS_CHILD are adapted.
  for (HWND child = GetWindow(wnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!SkinChildren(provider, child)) return false;
    if ((GetWindowLongPtrW(child, GWL_STYLE) & WS_CHILD) && !SkinChildWindow(provider, child))
      return false;
  }
  return true;
}

bool TvtDialogHook::SkinChildWindow(TvtProvider& provider, HWND child) {
  // A property sheet of this exact size does not survive skinning.
  if (_wcsicmp(ClassNameOf(child).c_str(), L"systabcontrol32") == 0) {
    RECT r{};
    GetWindowRect(child, &r);
    if (r.right - r.left == 470 && r.bottom - r.top == 349) return false;
  }
  bool& adapting = AdaptingDialog();
  // The flag is set around the adapter call and then restored to its earlier value, so a nested
  // call keeps the outer value.
  const bool was = std::exchange(adapting, true);
  AdapterPtr adapter = AdaptRawWindow(child, manager_);
  adapting = was;
  // A child that gets no adapter still counts as done.
  if (adapter) provider.Children.push_back(std::move(adapter));
  return true;
}

void InstallDialogSkinning() {
  SkinManagerSeams& seams = ManagerSeams();
  // Creates the hook only when none exists; a second install keeps the first hook and its manager.
  seams.InstallDialogHook = [](TsSkinManager& manager) {
    if (!HookInstance()) HookInstance() = std::make_unique<TvtDialogHook>(manager);
  };
  // Resetting the hook runs its destructor, which unhooks it and releases every provider.
  seams.RemoveDialogHook = [](TsSkinManager&) { HookInstance().reset(); };
}

}  // namespace folvane
