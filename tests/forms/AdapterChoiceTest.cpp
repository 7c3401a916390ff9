// The choice of window adapter for raw dialog windows and class lists, and
// the window-free looks of the painting adapters.
#include <gtest/gtest.h>

#include "forms/AdapterChoice.h"
#include "forms/AdapterLook.h"

namespace folvane {
namespace {

// One row of the table below: a window class and style, with the adapter kind, skin section and
// dialog flag expected for them.
struct RawCase {
  const wchar_t* className;
  std::uint32_t style;
  AdapterKind kind;
  const wchar_t* section;
  bool inDialog;
};

// The rows show that class names match without regard to case ("Static", "STATIC", "static"), and
// that the style picks the adapter for the same class. For example, SysTabControl32 gets no
// adapter with 0x2000. ToolbarWindow32 takes the BAR section with 0x200 and CHECKBOX without it.
TEST(AdapterChoice, RawWindowsByClassAndStyle) {
  const RawCase cases[] = {
      {L"Static", 0x0 /* SS_LEFT */, AdapterKind::Static, L"CHECKBOX", false},
      {L"STATIC", 0x1 /* SS_CENTER */, AdapterKind::Static, L"CHECKBOX", false},
      {L"static", 0x3 /* SS_ICON */, AdapterKind::Icon, L"CHECKBOX", false},
      {L"static", 0x0E /* SS_BITMAP */, AdapterKind::Icon, L"CHECKBOX", false},
      // A simple static keeps its text.
      {L"static", 0x0B /* SS_SIMPLE */, AdapterKind::Static, L"CHECKBOX", false},
      {L"static", 0x5 /* SS_GRAYRECT */, AdapterKind::None, L"", false},
      {L"static", 0x6 /* SS_WHITERECT */, AdapterKind::None, L"", false},
      {L"static", 0x0D /* SS_OWNERDRAW */, AdapterKind::None, L"", false},
      {L"#32770", 0, AdapterKind::TransPanel, L"CHECKBOX", false},
      {L"TPanel", 0, AdapterKind::DlgPanel, L"PANEL", false},
      {L"TSilentPaintPanel", 0, AdapterKind::DlgPanel, L"PANEL", false},
      {L"Button", 0x7 /* BS_GROUPBOX */, AdapterKind::GroupBox, L"GROUPBOX", false},
      {L"Button", 0x3 /* BS_AUTOCHECKBOX */, AdapterKind::CheckBox, L"CHECKBOX", false},
      {L"Button", 0x2 /* BS_CHECKBOX */, AdapterKind::CheckBox, L"CHECKBOX", false},
      {L"Button", 0x4 /* BS_RADIOBUTTON */, AdapterKind::CheckBox, L"CHECKBOX", false},
      {L"Button", 0x5 /* BS_3STATE */, AdapterKind::CheckBox, L"CHECKBOX", false},
      {L"Button", 0x9 /* BS_AUTORADIOBUTTON */, AdapterKind::CheckBox, L"CHECKBOX", false},
      {L"Button", 0x0, AdapterKind::Btn, L"BUTTON", false},
      {L"Button", 0x1 /* BS_DEFPUSHBUTTON */, AdapterKind::Btn, L"BUTTON", false},
      {L"Button", 0x2000 /* multi-line push button */, AdapterKind::Btn, L"BUTTON", false},
      {L"ComboBox", 0, AdapterKind::ComboBox, L"COMBOBOX", true},
      {L"ComboLBox", 0, AdapterKind::Edit, L"COMBOBOX", false},
      {L"ComboBoxEx32", 0, AdapterKind::ComboBox, L"COMBOBOX", false},
      {L"ScrollBar", 0, AdapterKind::Sizer, L"CHECKBOX", false},
      {L"SysTabControl32", 0, AdapterKind::TabControl, L"PAGECONTROL", false},
      {L"SysTabControl32", 0x2000, AdapterKind::None, L"", false},
      {L"SysListView32", 0, AdapterKind::ListView, L"EDIT", true},
      {L"msctls_updown32", 0, AdapterKind::Spin, L"SPEEDBUTTON_SMALL", false},
      {L"ListBox", 0, AdapterKind::Edit, L"EDIT", true},
      {L"SysLink", 0, AdapterKind::Link, L"CHECKBOX", false},
      {L"Link Window", 0, AdapterKind::Link, L"CHECKBOX", false},
      {L"ToolbarWindow32", 0x200, AdapterKind::ToolBar, L"BAR", false},
      {L"ToolbarWindow32", 0, AdapterKind::ToolBar, L"CHECKBOX", false},
      {L"Edit", 0, AdapterKind::Edit, L"EDIT", true},
      {L"SysTreeView32", 0, AdapterKind::TreeView, L"EDIT", true},
      {L"SHBrowseForFolder ShellNameSpace Control", 0, AdapterKind::TransPanel, L"CHECKBOX", false},
      {L"msctls_statusbar32", 0, AdapterKind::None, L"", false},
  };
  for (const RawCase& c : cases) {
    // The class name is narrowed character by character so that a failure message names the case.
    SCOPED_TRACE(testing::Message() << std::string(c.className, c.className + wcslen(c.className))
                                    << " style " << c.style);
    const AdapterChoice choice = ChooseRawWindowAdapter(c.className, c.style);
    EXPECT_EQ(choice.Kind, c.kind);
    EXPECT_EQ(choice.Section, c.section);
    EXPECT_EQ(choice.InDialog, c.inDialog);
  }
  // The spin adapter also records a spin kind, 2 for a plain up-down control.
  EXPECT_EQ(ChooseRawWindowAdapter(L"msctls_updown32", 0).SpinKind, 2);
}

// Every type code of the style's type bits, as the choice has always made
// it: B button, C check box, G group box; S static, I picture, - none.
TEST(AdapterChoice, EveryTypeCodeOfButtonsAndStatics) {
  // Each string is indexed by the type value, 16 entries for buttons and 32 for statics.
  const char buttons[] = "BBCCCCCGBCCCCCCG";
  const char statics[] = "SSSIS--ISSSSS-IISSSISSSISSSIS-II";
  auto letter = [](AdapterKind k) {
    switch (k) {
      case AdapterKind::Btn: return 'B';
      case AdapterKind::CheckBox: return 'C';
      case AdapterKind::GroupBox: return 'G';
      case AdapterKind::Static: return 'S';
      case AdapterKind::Icon: return 'I';
      case AdapterKind::None: return '-';
      default: return '?';
    }
  };
  // Setting the child and visible bits shows they do not disturb the choice, which goes by the low
  // type bits alone.
  constexpr std::uint32_t kVisibleChild = 0x50000000;  // WS_CHILD | WS_VISIBLE
  for (std::uint32_t type = 0; type < 32; ++type) {
    SCOPED_TRACE(type);
    if (type < 16) {
      EXPECT_EQ(letter(ChooseRawWindowAdapter(L"Button", kVisibleChild | type).Kind), buttons[type]);
    }
    EXPECT_EQ(letter(ChooseRawWindowAdapter(L"Static", kVisibleChild | type).Kind), statics[type]);
  }
}

// Indexes -1 and 17 both fall outside the list and give no adapter. The edit and combo box entries
// come with an empty section.
TEST(AdapterChoice, ClassListsInIndexOrder) {
  const struct {
    int index;
    AdapterKind kind;
    const wchar_t* section;
  } cases[] = {
      {0, AdapterKind::Edit, L""},           {1, AdapterKind::Btn, L"BUTTON"},
      {2, AdapterKind::BitBtn, L"BUTTON"},   {3, AdapterKind::CheckBox, L"CHECKBOX"},
      {4, AdapterKind::ComboBox, L""},       {6, AdapterKind::GroupBox, L"GROUPBOX"},
      {8, AdapterKind::Panel, L"PANEL"},     {10, AdapterKind::WWComboBox, L""},
      {13, AdapterKind::PageControl, L"PAGECONTROL"},
      {14, AdapterKind::TabControl, L"PAGECONTROL"},
      {15, AdapterKind::ToolBarVCL, L"TOOLBAR"}, {16, AdapterKind::StatusBar, L"STATUSBAR"},
      {-1, AdapterKind::None, L""},          {17, AdapterKind::None, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(ChooseListAdapter(c.index).Kind, c.kind);
    EXPECT_EQ(ChooseListAdapter(c.index).Section, c.section);
  }
}

TEST(AdapterLook, PanelSectionFromBevels) {
  using B = PanelBevel;
  // Two bevels give GROUPBOX in either order. A single bevel gives PANEL_LOW when lowered and
  // PANEL when raised.
  EXPECT_EQ(PanelSection(B::Lowered, B::Raised, false), L"GROUPBOX");  // the About box's panel
  EXPECT_EQ(PanelSection(B::Lowered, B::None, false), L"PANEL_LOW");
  EXPECT_EQ(PanelSection(B::Raised, B::Lowered, false), L"GROUPBOX");
  EXPECT_EQ(PanelSection(B::Raised, B::None, false), L"PANEL");
  // With no bevels the flag alone decides: PANEL_LOW when set, CHECKBOX when clear.
  EXPECT_EQ(PanelSection(B::None, B::None, true), L"PANEL_LOW");
  EXPECT_EQ(PanelSection(B::None, B::None, false), L"CHECKBOX");
}

TEST(AdapterLook, CheckGlyphs) {
  EXPECT_STREQ(CheckGlyphName(false, kUnchecked), "BOXUNCHECKED");
  EXPECT_STREQ(CheckGlyphName(false, kChecked), "BOXCHECKED");
  EXPECT_STREQ(CheckGlyphName(false, kIndeterminate), "BOXGRAYED");
  EXPECT_STREQ(CheckGlyphName(true, kUnchecked), "RADIOUNCHECKED");
  EXPECT_STREQ(CheckGlyphName(true, kChecked), "RADIOCHECKED");
  // A radio button has no grayed glyph of its own and takes the check box's.
  EXPECT_STREQ(CheckGlyphName(true, kIndeterminate), "BOXGRAYED");
}

TEST(AdapterLook, ButtonStates) {
  // The five flags of a ButtonLook are listed in declaration order. Each row gives the state
  // column expected for the button face and for its glyph.
  const struct {
    ButtonLook look;
    int button, glyph;
  } cases[] = {
      {{false, true, false, false, false}, 0, 0},
      {{true, true, false, false, false}, 2, 2},
      {{true, false, false, false, false}, 2, 2},
      {{false, false, true, true, true}, 0, 0},  // disabled wins over focus and default
      {{false, true, true, false, false}, 1, 1},
      {{false, true, false, true, false}, 1, 1},
      // A default button looks hot without focus or mouse; its glyph does not.
      {{false, true, false, false, true}, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StateColumn(ButtonPaintState(c.look)), c.button);
    EXPECT_EQ(StateColumn(CheckGlyphState(c.look)), c.glyph);
  }
}

TEST(AdapterLook, CaptionAndLayoutGeometry) {
  // The pressed rectangle is the normal one moved one pixel right and one down, with 21, 6
  // becoming 22, 7.
  EXPECT_EQ(ButtonCaptionRect(75, 25, 31, 13, false), (PixelRect{21, 6, 55, 19}));
  EXPECT_EQ(ButtonCaptionRect(75, 25, 31, 13, true), (PixelRect{22, 7, 56, 20}));
  const CheckBoxLayout left = LayOutCheckBox(100, 20, 13, 13, false);
  EXPECT_EQ(left.Glyph.X, 0);
  // The 13-pixel glyph is centred in the 20-pixel height: (20 - 13) / 2 = 3. The text starts 4
  // pixels after it, at 13 + 4 = 17.
  EXPECT_EQ(left.Glyph.Y, 3);
  EXPECT_EQ(left.Text, (PixelRect{17, 0, 100, 20}));
  const CheckBoxLayout right = LayOutCheckBox(100, 20, 16, 16, true);
  // Right-aligned, the 16-wide glyph sits at 100 - 16 = 84, and the text ends 4 pixels before it,
  // at 80.
  EXPECT_EQ(right.Glyph.X, 84);
  EXPECT_EQ(right.Text, (PixelRect{0, 0, 80, 20}));
  // The caption rectangle is 8 wider than the text, 48 for 40, and starts at 6. An empty caption
  // still keeps a height of 6.
  EXPECT_EQ(GroupBoxCaptionRect(40, 13), (PixelRect{6, 0, 54, 13}));
  EXPECT_EQ(GroupBoxCaptionRect(0, 0).Height(), 6);
}

TEST(AdapterLook, LinkTextWithoutAnchors) {
  EXPECT_EQ(StripLinkTags(L"See <A>the page</A> now"), L"See the page now");
  EXPECT_EQ(StripLinkTags(L"<a href=\"x\">one</a> and <a id=2>two</A>"), L"one and two");
  // Only anchor tags are removed: a lone "<" and other tags such as <abbr> stay, and so does an
  // anchor tag that is never closed.
  EXPECT_EQ(StripLinkTags(L"a < b and <abbr>"), L"a < b and <abbr>");
  EXPECT_EQ(StripLinkTags(L"unclosed <a href"), L"unclosed <a href");
}

}  // namespace
}  // namespace folvane
