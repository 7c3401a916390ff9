/*
 * Maps a window to the skinning adapter that draws it. ChooseAdapterFor reads the window's class
 * name and style and lets ChooseRawWindowAdapter pick a kind and a skin section.
 * CreateWindowAdapter attaches the TvtMainWnd subclass for that kind. AdaptRawWindow chains the
 * two for a live window that is not yet skinned, passing no common data.
 */
#include "forms/win/vtAdapterFactory.h"

#include <iterator>

#include "forms/win/vtBtnWnd.h"
#include "forms/win/vtCheckBoxWnd.h"
#include "forms/win/vtEditWnd.h"
#include "forms/win/vtGroupBoxWnd.h"
#include "forms/win/vtListWnds.h"
#include "forms/win/vtPanelWnd.h"
#include "forms/win/vtSizerWnd.h"
#include "forms/win/vtStaticWnd.h"
#include "forms/win/vtStatusBarWnd.h"
#include "forms/win/vtToolBarWnd.h"
#include "skin/win/SkinCommands.h"
#include "win32/WindowText.h"

namespace folvane {

namespace {

// List, tree, combo and the grid-like adapters fall back to the EDIT section when no section was
// chosen.
std::wstring OrEdit(const std::wstring& section) { return section.empty() ? L"EDIT" : section; }

}  // namespace

AdapterPtr CreateWindowAdapter(AdapterKind kind, HWND wnd, const std::wstring& section,
                               TsSkinManager* manager, TsCommonData* skinData) {
  // Static through Edit get the section exactly as given, even if it is empty.
  switch (kind) {
    case AdapterKind::Static: return TvtMainWnd::Attach<TvtStaticWnd>(wnd, section, manager, skinData);
    case AdapterKind::Icon: return TvtMainWnd::Attach<TvtIconWnd>(wnd, section, manager, skinData);
    case AdapterKind::Link: return TvtMainWnd::Attach<TvtLinkWnd>(wnd, section, manager, skinData);
    case AdapterKind::TransPanel:
      return TvtMainWnd::Attach<TvtTransPanelWnd>(wnd, section, manager, skinData);
    case AdapterKind::DlgPanel:
      return TvtMainWnd::Attach<TvtDlgPanelWnd>(wnd, section, manager, skinData);
    case AdapterKind::Btn: return TvtMainWnd::Attach<TvtBtnWnd>(wnd, section, manager, skinData);
    case AdapterKind::BitBtn:
      return TvtMainWnd::Attach<TvtBitBtnWnd>(wnd, section, manager, skinData);
    case AdapterKind::CheckBox:
      return TvtMainWnd::Attach<TvtCheckBoxWnd>(wnd, section, manager, skinData);
    case AdapterKind::GroupBox:
      return TvtMainWnd::Attach<TvtGroupBoxWnd>(wnd, section, manager, skinData);
    case AdapterKind::Panel: return TvtMainWnd::Attach<TvtPanelWnd>(wnd, section, manager, skinData);
    case AdapterKind::Sizer: return TvtMainWnd::Attach<TvtSizerWnd>(wnd, section, manager, skinData);
    case AdapterKind::ToolBar:
      return TvtMainWnd::Attach<TvtToolBarWnd>(wnd, section, manager, skinData);
    case AdapterKind::ToolBarVCL:
      return TvtMainWnd::Attach<TvtToolBarVCLWnd>(wnd, section, manager, skinData);
    case AdapterKind::StatusBar:
      return TvtMainWnd::Attach<TvtStatusBarWnd>(wnd, section, manager, skinData);
    case AdapterKind::Edit: return TvtMainWnd::Attach<TvtEditWnd>(wnd, section, manager, skinData);
    case AdapterKind::ComboBox:
    case AdapterKind::WWComboBox:
      return TvtMainWnd::Attach<TvtComboBoxWnd>(wnd, OrEdit(section), manager, skinData);
    case AdapterKind::ListView:
      return TvtMainWnd::Attach<TvtListViewWnd>(wnd, OrEdit(section), manager, skinData);
    case AdapterKind::TreeView:
      return TvtMainWnd::Attach<TvtTreeViewWnd>(wnd, OrEdit(section), manager, skinData);
    case AdapterKind::Grid:
    case AdapterKind::GridEh:
    case AdapterKind::VirtualTree:
      // Kinds this program never shows: a skinned frame and skinned bars.
      return TvtMainWnd::Attach<TvtEditWnd>(wnd, OrEdit(section), manager, skinData);
    // Any other kind gets no adapter, and callers receive nullptr.
    default:
      return nullptr;
  }
}

AdapterChoice ChooseAdapterFor(HWND wnd) {
  // The style is read as a 32-bit value for the choice.
  return ChooseRawWindowAdapter(ClassNameOf(wnd).c_str(), static_cast<std::uint32_t>(GetWindowLongPtrW(wnd, GWL_STYLE)));
}

AdapterPtr AdaptRawWindow(HWND wnd, TsSkinManager* manager) {
  // Nothing is attached to a window that no longer exists, one already skinned, or one that
  // already has an adapter.
  if (!IsWindow(wnd) || IsSkinned(wnd) || AdapterOf(wnd)) return nullptr;
  const AdapterChoice choice = ChooseAdapterFor(wnd);
  AdapterPtr adapter = CreateWindowAdapter(choice.Kind, wnd, choice.Section, manager, nullptr);
  if (!adapter) return nullptr;
  // The choice can add the dialog flag but never clears one the adapter has already set.
  adapter->InDialog = adapter->InDialog || choice.InDialog;
  // Every kind except the dialog panel calls RefreshGeometry as soon as it is attached.
  if (choice.Kind != AdapterKind::DlgPanel) adapter->RefreshGeometry();
  return adapter;
}

}  // namespace folvane
