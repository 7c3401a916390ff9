// The caption label that follows an edit-like control.
#include <windows.h>

#include <gtest/gtest.h>

#include "controls/win/sBoundLabel.h"
#include "controls/win/sEditLabel.h"
#include "paint/gui/SkinnedTestControls.h"
#include "support/GuiTest.h"

using namespace folvane;
using namespace folvane::testing;

namespace {

// Worked through the table, with the control at 100,50 and 120 x 21 and a 40 x 13 label: sclLeft
// puts x at 100 − 40 − 4 = 56, and an indent of 5 moves it to 51. Top layouts put y at 50 − 13 =
// 37, less the indent. Centre gives x = 100 + (120 − 40) / 2 = 140, and right gives 220 − 40 =
// 180.
TEST(BoundLabel, PositionByLayout) {
  const RECT control{100, 50, 220, 71};  // 120 x 21
  const SIZE label{40, 13};
  const struct {
    TsCaptionLayout layout;
    int indent;
    POINT at;
  } cases[] = {
      {TsCaptionLayout::sclLeft, 0, {56, 53}},      {TsCaptionLayout::sclLeft, 5, {51, 53}},
      {TsCaptionLayout::sclTopLeft, 0, {100, 37}},  {TsCaptionLayout::sclTopLeft, 2, {100, 35}},
      {TsCaptionLayout::sclTopCenter, 0, {140, 37}}, {TsCaptionLayout::sclTopRight, 0, {180, 37}},
  };
  for (const auto& c : cases) {
    const POINT p = BoundLabelPosition(c.layout, control, label, c.indent);
    // The layout is printed as its integer so that a failing row can be found among cases that
    // share a layout.
    EXPECT_EQ(p.x, c.at.x) << static_cast<int>(c.layout) << " indent " << c.indent;
    EXPECT_EQ(p.y, c.at.y) << static_cast<int>(c.layout) << " indent " << c.indent;
  }
  // Halves truncate toward zero: a label higher than its control.
  EXPECT_EQ(BoundLabelPosition(TsCaptionLayout::sclLeft, {0, 0, 10, 10}, {5, 13}, 0).y, -2);
}

// Members are initialised in declaration order, so Edit exists before Bound is built on it. The
// form owns the edit, so deleting the form frees the edit as well.
struct EditWithLabel {
  TForm* Form;
  TestSkinnedPanel* Edit;
  TsBoundLabel Bound;

  EditWithLabel()
      : Form(new TForm(Application)),
        Edit(new TestSkinnedPanel(Form, Form, L"FolderEdit", KindNumber(ControlKindCode::EditLike), L"",
                                  {100, 50, 220, 71})),
        Bound(Edit, &Edit->SkinData) {}
  // The bound label is deactivated first, while its control still lives, and only then is the form
  // deleted along with the edit.
  ~EditWithLabel() {
    Bound.SetActive(false);
    delete Form;
  }
};

TEST(BoundLabel, ActiveMakesAPlacedLabelNamedAfterTheControl) {
  EditWithLabel e;
  e.Bound.SetActive(true);
  TsEditLabel* label = e.Bound.Label();
  ASSERT_NE(label, nullptr);
  // The label's name is the control's name plus "Label", and its caption falls back to that name.
  EXPECT_EQ(label->Name, L"FolderEditLabel");
  EXPECT_EQ(label->Caption(), L"FolderEdit");  // no caption: the control's name
  EXPECT_EQ(label->Parent(), e.Form);
  EXPECT_EQ(label->Owner(), e.Edit);
  EXPECT_EQ(label->FocusControl, e.Edit);
  EXPECT_TRUE(label->Visible());
  // A left layout right-justifies the label against the control; the top-left layout below
  // switches it to left-justified.
  EXPECT_EQ(label->Alignment, TAlignment::taRightJustify);

  e.Bound.SetCaption(L"Folder:");
  EXPECT_EQ(label->Caption(), L"Folder:");
  // The expected spot comes from the same position function, fed the label's actual size after the
  // caption change.
  const POINT at = BoundLabelPosition(TsCaptionLayout::sclLeft, e.Edit->BoundsRect(),
                                      {label->Width(), label->Height()}, 0);
  EXPECT_GT(label->Width(), 0);
  EXPECT_EQ(label->Left(), at.x);
  EXPECT_EQ(label->Top(), at.y);

  e.Bound.SetLayout(TsCaptionLayout::sclTopLeft);
  e.Bound.SetIndent(3);
  EXPECT_EQ(label->Left(), 100);
  EXPECT_EQ(label->Top(), 50 - label->Height() - 3);
  EXPECT_EQ(label->Alignment, TAlignment::taLeftJustify);

  // A maximum width turns off auto-size and turns on word wrap, so "Folder:" is held to 30 pixels
  // and the label grows taller.
  e.Bound.SetMaxWidth(30);
  EXPECT_FALSE(label->AutoSize);
  EXPECT_TRUE(label->WordWrap);
  EXPECT_EQ(label->Width(), 30);
  EXPECT_GE(label->Height(), 21);

  // The label follows the control.
  e.Bound.SetMaxWidth(0);
  e.Edit->SetBounds(150, 80, 120, 21);
  e.Edit->SetVisible(false);
  // The label is updated only when ControlChanged is called; it then follows the control's
  // visibility, enabled state and left edge (150, still top-left).
  e.Bound.ControlChanged();
  EXPECT_FALSE(label->Visible());
  e.Edit->SetVisible(true);
  e.Edit->SetEnabled(false);
  e.Bound.ControlChanged();
  EXPECT_FALSE(label->Enabled());
  EXPECT_EQ(label->Left(), 150);

  e.Bound.SetActive(false);
  EXPECT_EQ(e.Bound.Label(), nullptr);
  EXPECT_EQ(e.Edit->FindComponent(L"FolderEditLabel"), nullptr);
  // Deactivating also removes the named label from the edit's components, and skin colour stays at
  // its default of true.
  EXPECT_TRUE(e.Bound.UseSkinColor());
}

TEST(BoundLabel, FontIsCopiedAndALabelFreedElsewhereIsForgotten) {
  EditWithLabel e;
  e.Bound.SetActive(true);
  TFont font(L"Tahoma", -16, 0x0000FF);
  e.Bound.SetFont(font);
  TsEditLabel* label = e.Bound.Label();
  EXPECT_EQ(label->Font().Height(), -16);
  EXPECT_EQ(label->Font().Color(), 0x0000FFu);
  EXPECT_FALSE(label->ParentFont);
  e.Bound.SetUseSkinColor(false);
  EXPECT_FALSE(e.Bound.UseSkinColor());

  // Deleting the label behind the bound label's back sets it inactive instead of leaving a
  // dangling pointer.
  delete label;  // freed by someone else: the bound label lets go of it
  EXPECT_FALSE(e.Bound.Active());
  e.Bound.SetActive(true);  // and can make a new one
  EXPECT_NE(e.Bound.Label(), nullptr);
}

}  // namespace
