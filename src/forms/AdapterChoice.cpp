#include "forms/AdapterChoice.h"

#include <algorithm>
#include <cwctype>
#include <iterator>

namespace folvane {

namespace {

// Static control types, the low five style bits (SS_TYPEMASK).
constexpr std::uint32_t kStaticTypeMask = 0x1F;
constexpr std::uint32_t kIconStatic = 0x03;       // SS_ICON
constexpr std::uint32_t kGrayRectStatic = 0x05;   // SS_GRAYRECT
constexpr std::uint32_t kWhiteRectStatic = 0x06;  // SS_WHITERECT
constexpr std::uint32_t kSimpleStatic = 0x0B;     // SS_SIMPLE
constexpr std::uint32_t kOwnerDrawStatic = 0x0D;  // SS_OWNERDRAW
constexpr std::uint32_t kBitmapStatic = 0x0E;     // SS_BITMAP

// Button types, the low four style bits (BS_TYPEMASK).
constexpr std::uint32_t kButtonTypeMask = 0x0F;
constexpr std::uint32_t kPushButton = 0x00;         // BS_PUSHBUTTON
constexpr std::uint32_t kDefaultPushButton = 0x01;  // BS_DEFPUSHBUTTON
constexpr std::uint32_t kGroupBoxButton = 0x07;     // BS_GROUPBOX
constexpr std::uint32_t kUserButton = 0x08;         // BS_USERBUTTON

// Type codes are matched by their bits, as the adapter choice always has:
// a type that carries all bits of a named one goes with it (SS_ENHMETAFILE
// has the bits of both SS_ICON and SS_BITMAP).
constexpr bool HasBits(std::uint32_t type, std::uint32_t bits) { return (type & bits) == bits; }

std::wstring Lower(std::wstring_view s) {
  std::wstring out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return out;
}

AdapterChoice Pick(AdapterKind kind, const wchar_t* section, bool inDialog = false) {
  AdapterChoice c;
  c.Kind = kind;
  c.Section = section;
  c.InDialog = inDialog;
  return c;
}

AdapterChoice ChooseStatic(std::uint32_t style) {
  const std::uint32_t type = style & kStaticTypeMask;
  // A simple static is text: drawn as an icon it would lose its text.
  if (type == kSimpleStatic) return Pick(AdapterKind::Static, L"CHECKBOX");
  if (IsPictureStatic(style)) return Pick(AdapterKind::Icon, L"CHECKBOX");
  if (HasBits(type, kOwnerDrawStatic) || type == kGrayRectStatic || type == kWhiteRectStatic)
    return {};
  return Pick(AdapterKind::Static, L"CHECKBOX");
}

AdapterChoice ChooseButton(std::uint32_t style) {
  const std::uint32_t type = style & kButtonTypeMask;
  // Push buttons keep the button look; every other type (check boxes,
  // radio buttons, three-state, owner-drawn ...) takes the check box's.
  if (HasBits(type, kGroupBoxButton)) return Pick(AdapterKind::GroupBox, L"GROUPBOX");
  if (type == kPushButton || type == kDefaultPushButton || type == kUserButton)
    return Pick(AdapterKind::Btn, L"BUTTON");
  return Pick(AdapterKind::CheckBox, L"CHECKBOX");
}

}  // namespace

bool IsPictureStatic(std::uint32_t style) {
  const std::uint32_t type = style & kStaticTypeMask;
  if (type == kSimpleStatic) return false;
  return HasBits(type, kIconStatic) || HasBits(type, kBitmapStatic);
}

AdapterChoice ChooseRawWindowAdapter(std::wstring_view className, std::uint32_t style) {
  const std::wstring name = Lower(className);
  if (name == L"static") return ChooseStatic(style);
  if (name == L"#32770") return Pick(AdapterKind::TransPanel, L"CHECKBOX");
  if (name == L"tpanel" || name == L"tsilentpaintpanel") return Pick(AdapterKind::DlgPanel, L"PANEL");
  if (name == L"button") return ChooseButton(style);
  if (name == L"combobox") return Pick(AdapterKind::ComboBox, L"COMBOBOX", true);
  if (name == L"combolbox") return Pick(AdapterKind::Edit, L"COMBOBOX");
  if (name == L"comboboxex32") return Pick(AdapterKind::ComboBox, L"COMBOBOX");
  if (name == L"scrollbar") return Pick(AdapterKind::Sizer, L"CHECKBOX");
  if (name == L"systabcontrol32")
    return style & 0x2000 ? AdapterChoice{} : Pick(AdapterKind::TabControl, L"PAGECONTROL");
  if (name == L"syslistview32") return Pick(AdapterKind::ListView, L"EDIT", true);
  if (name == L"msctls_updown32") {
    AdapterChoice c = Pick(AdapterKind::Spin, L"SPEEDBUTTON_SMALL");
    c.SpinKind = 2;
    return c;
  }
  if (name == L"listbox") return Pick(AdapterKind::Edit, L"EDIT", true);
  if (name == L"link window" || name == L"syslink") return Pick(AdapterKind::Link, L"CHECKBOX");
  if (name == L"toolbarwindow32")
    return Pick(AdapterKind::ToolBar, style & 0x200 ? L"BAR" : L"CHECKBOX");
  if (name == L"edit") return Pick(AdapterKind::Edit, L"EDIT", true);
  if (name == L"systreeview32") return Pick(AdapterKind::TreeView, L"EDIT", true);
  if (name.find(L"shbrowseforfolder") != std::wstring::npos)
    return Pick(AdapterKind::TransPanel, L"CHECKBOX");
  return {};
}

AdapterChoice ChooseListAdapter(int listIndex) {
  // In list index order: ThirdEdits, ThirdButtons, ... ThirdStatusBar.
  static const struct {
    AdapterKind kind;
    const wchar_t* section;
  } kLists[] = {
      {AdapterKind::Edit, L""},          {AdapterKind::Btn, L"BUTTON"},
      {AdapterKind::BitBtn, L"BUTTON"},  {AdapterKind::CheckBox, L"CHECKBOX"},
      {AdapterKind::ComboBox, L""},      {AdapterKind::Grid, L""},
      {AdapterKind::GroupBox, L"GROUPBOX"}, {AdapterKind::ListView, L""},
      {AdapterKind::Panel, L"PANEL"},    {AdapterKind::TreeView, L""},
      {AdapterKind::WWComboBox, L""},    {AdapterKind::GridEh, L""},
      {AdapterKind::VirtualTree, L""},   {AdapterKind::PageControl, L"PAGECONTROL"},
      {AdapterKind::TabControl, L"PAGECONTROL"}, {AdapterKind::ToolBarVCL, L"TOOLBAR"},
      {AdapterKind::StatusBar, L"STATUSBAR"},
  };
  if (listIndex < 0 || listIndex >= static_cast<int>(std::size(kLists))) return {};
  return Pick(kLists[listIndex].kind, kLists[listIndex].section);
}

}  // namespace folvane
