// The skinned speed button: groups that stay down one at a time, the check
// style, the hover passed between siblings, separators that show only what
// lies behind them, and the animation timer that ends with the fade.
#include "controls/win/sSpeedButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/win/Form.h"
#include "runtime/win/Resources.h"
#include "skin/win/sSkinManager.h"
#include "support/GuiTest.h"
#include "win32/HandleCount.h"

namespace folvane {
namespace {

using testing::Pump;

// Each test gets a fresh form with three skinned speed buttons in a row. The form owns both the
// skin manager and the buttons, so deleting it in TearDown frees them all.
class SpeedButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = new TForm(Application);
    form_->SetBounds(100, 100, 300, 120);
    manager_ = new TsSkinManager(form_);
    TsStoredSkin ambrel;
    ambrel.Name = u"Ambrel (internal)";
    // The skin data is read from a resource and registered under the same name that SetSkinName
    // then selects, so the two strings have to match for the skin to apply.
    ambrel.Data = ReadResourceData(L"AMBREL_SKIN");
    manager_->SetInternalSkins({ambrel});
    manager_->SetSkinName(L"Ambrel (internal)");
    // The buttons sit at left 10, 40 and 70 and are each 25 wide, so they never overlap.
    for (int i = 0; i < 3; ++i) buttons_.push_back(Make(10 + 30 * i));
    form_->Show();
    Pump(20);
  }
  void TearDown() override {
    delete form_;
    Pump();
  }
  TsSpeedButton* Make(int left) {
    auto* b = new TsSpeedButton(form_);
    b->SetParent(form_);
    b->SetBounds(left, 10, 25, 25);
    b->Loaded();
    // Every click records its sender, so tests can count clicks, including those that change
    // nothing.
    b->OnClick = [this](TControl* s) { clicks_.push_back(s); };
    return b;
  }
  // Perform hands both messages straight to the button, so no pumping is needed. The point (5, 5)
  // lies inside the 25 by 25 button, so the release counts as a click.
  static void Click(TsSpeedButton* b) {
    b->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    b->Perform(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  }

  TForm* form_ = nullptr;
  TsSkinManager* manager_ = nullptr;
  std::vector<TsSpeedButton*> buttons_;
  std::vector<TControl*> clicks_;
};

TEST_F(SpeedButtons, AGroupIsDownOneAtATime) {
  for (TsSpeedButton* b : buttons_) b->GroupIndex = 1;
  Click(buttons_[0]);
  EXPECT_TRUE(buttons_[0]->Down());
  // Paint state 2 is the one a down button shows; state 1 is the hovered one checked below.
  EXPECT_EQ(buttons_[0]->PaintState(), 2);
  Click(buttons_[1]);
  EXPECT_FALSE(buttons_[0]->Down());
  EXPECT_TRUE(buttons_[1]->Down());
  Click(buttons_[1]);  // not all up without AllowAllUp
  EXPECT_TRUE(buttons_[1]->Down());
  buttons_[1]->AllowAllUp = true;
  Click(buttons_[1]);
  EXPECT_FALSE(buttons_[1]->Down());
  // All four clicks were reported, even the one that left button 1 down.
  EXPECT_EQ(clicks_.size(), 4u);
  // Without a group, Down does not stick.
  buttons_[2]->GroupIndex = 0;
  buttons_[2]->SetDown(true);
  EXPECT_FALSE(buttons_[2]->Down());
}

TEST_F(SpeedButtons, CheckStyleTogglesAndReleaseOutsideDoesNotClick) {
  TsSpeedButton* b = buttons_[0];
  b->SetButtonStyle(TToolButtonStyle::tbsCheck);
  Click(b);
  EXPECT_TRUE(b->Down());
  Click(b);
  EXPECT_FALSE(b->Down());
  b->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_TRUE(b->Pressed());
  // x 50 is past the button's 25-pixel width, so the release ends the press without a click. The
  // count of 2 comes from the two toggling clicks above.
  b->Perform(WM_LBUTTONUP, 0, MAKELPARAM(50, 5));
  EXPECT_FALSE(b->Pressed());
  EXPECT_EQ(clicks_.size(), 2u);
}

TEST_F(SpeedButtons, HoverPassesFromSiblingToSibling) {
  buttons_[0]->Perform(CM_MOUSEENTER);
  EXPECT_TRUE(buttons_[0]->SkinData.Hovered);
  EXPECT_EQ(buttons_[0]->PaintState(), 1);
  buttons_[1]->Perform(CM_MOUSEENTER);
  EXPECT_FALSE(buttons_[0]->SkinData.Hovered);
  EXPECT_TRUE(buttons_[1]->SkinData.Hovered);
}

TEST_F(SpeedButtons, AnimationRunsOutAndLeavesNoTimer) {
  // This is the count of live timers before the hover. The same count at the end shows the fade
  // released its timer, even when cut short.
  const long timers = HandleCount::Live(HandleKind::Timer);
  TsSpeedButton* b = buttons_[0];
  ASSERT_TRUE(b->SkinData.IsSkinned());
  form_->Repaint();
  b->Perform(CM_MOUSEENTER);
  ASSERT_TRUE(b->Animation());  // the skin's speed buttons fade
  // Waits up to 100 rounds of 10 ms for the fade to finish.
  for (int i = 0; i < 100 && b->Animation(); ++i) Pump(10);
  EXPECT_FALSE(b->Animation());
  b->Perform(CM_MOUSELEAVE);
  delete b;  // in the middle of the fade back
  buttons_.erase(buttons_.begin());
  EXPECT_EQ(HandleCount::Live(HandleKind::Timer), timers);
}

TEST_F(SpeedButtons, SeparatorShowsOnlyWhatLiesBehind) {
  TsSpeedButton* b = buttons_[1];
  b->SetCaption(L"X");
  b->SetButtonStyle(TToolButtonStyle::tbsSeparator);
  form_->Repaint();
  const TBitmap* cache = b->SkinData.CacheBitmap();
  ASSERT_TRUE(cache && !cache->Empty());
  const TColor corner = cache->Pixels().GetColor(0, 0);
  // Every pixel must equal the corner pixel, so neither the caption nor any frame was drawn.
  for (int y = 0; y < cache->Height(); ++y)
    for (int x = 0; x < cache->Width(); ++x)
      ASSERT_EQ(cache->Pixels().GetColor(x, y), corner) << x << ", " << y;
  b->SetButtonStyle(TToolButtonStyle::tbsButton);
  b->Perform(CM_MOUSEENTER);  // the skin frames its speed buttons when hot
  for (int i = 0; i < 100 && b->Animation(); ++i) Pump(10);
  form_->Repaint();
  bool framed = false;
  // Only row 1 is searched, where a frame's top edge would differ from the background. `cache` is
  // the same object read above, now holding the hot face.
  for (int x = 0; x < cache->Width(); ++x) framed |= cache->Pixels().GetColor(x, 1) != corner;
  EXPECT_TRUE(framed);
}

}  // namespace
}  // namespace folvane
