// The main window's skinned fields, labels and status line with the
// internal skin, and the plain window they give back when the skin
// manager is switched off.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/win/FrmMain.h"
#include "paint/PaintColor.h"
#include "paint/SectionPainting.h"
#include "runtime/win/Bitmap.h"
#include "skin/SkinModel.h"
#include "support/GuiTest.h"

using namespace folvane;
using namespace folvane::testing;

namespace {

TEST(MainFormSkin, FieldLabelsAndStatusFollowTheSkinAndWorkWithoutIt) {
  auto* form = new TForm1(Application);
  form->Show();
  form->sStatusBar1->SetSimpleText(L"Last action: clear fields");
  Pump(50);
  const SkinModel& model = form->sSkinManager1->Model();
  EXPECT_TRUE(form->HintEdt->SkinData.IsSkinned());
  EXPECT_EQ(form->HintEdt->SkinData.SectionIndex, model.FindSection("EDIT"));
  EXPECT_EQ(form->sStatusBar1->SkinData.SectionIndex, model.FindSection("STATUSBAR"));
  EXPECT_FALSE(form->sStatusBar1->SizeGripShown());  // the window cannot be resized
  RedrawWindow(form->Handle(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  for (TsLabel* label : {form->sLabel1, form->sLabel2, form->sLabel3})
    EXPECT_EQ(label->Font().Color(), model.GlobalTextColor()) << label->Caption();
  EXPECT_FALSE(form->sStatusBar1->SkinData.BackgroundStale());

  // Switched off: plain colours and the platform's painting, and the
  // fields and status line still work.
  form->sSkinManager1->SetActive(false);
  Pump(30);
  EXPECT_FALSE(form->HintEdt->SkinData.IsSkinned());
  EXPECT_FALSE(form->sStatusBar1->SkinData.IsSkinned());
  EXPECT_EQ(form->HintEdt->Color(), clWindow);
  for (TsLabel* label : {form->sLabel1, form->sLabel2, form->sLabel3})
    EXPECT_EQ(label->Font().Color(), clWindowText);
  form->HintEdt->SetFocus();
  TypeText(form->HintEdt->Handle(), L"tip");
  EXPECT_EQ(form->HintEdt->Text(), L"tip");
  form->sStatusBar1->SetSimpleText(L"Last action: show about box");
  // In simple mode the platform's bar answers its one text as part 0.
  wchar_t shown[64] = {};
  SendMessageW(form->sStatusBar1->Handle(), SB_GETTEXTW, 0,
               reinterpret_cast<LPARAM>(shown));
  EXPECT_STREQ(shown, L"Last action: show about box");

  // And back on.
  form->sSkinManager1->SetActive(true);
  Pump(30);
  EXPECT_TRUE(form->HintEdt->SkinData.IsSkinned());
  EXPECT_TRUE(form->sStatusBar1->SkinData.IsSkinned());
  delete form;
  Pump();
}

// A hint is the skin's "HINT" section, not the platform's yellow tip: its
// edges hold the section's own pixels, and there is no system line
// around them.
TEST(MainFormSkin, HintIsDrawnFromTheSkinsHintSection) {
  auto* form = new TForm1(Application);
  form->Show();
  Pump(50);
  const SkinModel& model = form->sSkinManager1->Model();
  const int section = model.FindSection("HINT");
  ASSERT_TRUE(model.SectionIndexValid(section));
  const HWND tips = form->HintWindow();
  ASSERT_TRUE(tips);

  SetCursorPos(0, 0);
  Pump(50);
  RECT field;
  GetWindowRect(form->DirEdt->Handle(), &field);
  SetCursorPos((field.left + field.right) / 2, (field.top + field.bottom) / 2);
  bool shown = false;
  for (int waited = 0; waited < 3000 && !shown; waited += 20) {
    Pump(20);
    shown = IsWindowVisible(tips) != 0;
  }
  ASSERT_TRUE(shown);
  Pump(100);
  UpdateWindow(tips);

  RECT window, client;
  GetWindowRect(tips, &window);
  GetClientRect(tips, &client);
  EXPECT_EQ(window.right - window.left, client.right) << "no system border around the skin's";
  const int width = client.right;
  const int height = client.bottom;
  ASSERT_GT(width, 4);
  ASSERT_GT(height, 4);

  TBitmap expected(width, height);
  PaintSection(SectionPaint(model, section, "HINT").FillingCentre(true), expected.Pixels(),
               {0, 0, width, height});
  TBitmap shownImage(width, height);
  HDC tipDC = GetDC(tips);
  BitBlt(shownImage.DC(), 0, 0, width, height, tipDC, 0, 0, SRCCOPY);
  ReleaseDC(tips, tipDC);
  GdiFlush();

  // The two outermost rings carry no text: the tooltip keeps its text
  // further in.
  int differing = 0;
  for (int x = 0; x < width; ++x) {
    for (int y : {0, 1, height - 2, height - 1}) {
      differing += expected.Pixels().GetColor(x, y) != shownImage.Pixels().GetColor(x, y);
    }
  }
  for (int y = 0; y < height; ++y) {
    for (int x : {0, 1, width - 2, width - 1}) {
      differing += expected.Pixels().GetColor(x, y) != shownImage.Pixels().GetColor(x, y);
    }
  }
  EXPECT_EQ(differing, 0);
  const TColor info = GetSysColor(COLOR_INFOBK);
  EXPECT_NE(shownImage.Pixels().GetColor(1, height / 2), info);

  // The text is there, in the section's font colour.
  const TColor fontColor = model.Section(section)->FontColor;
  bool textSeen = false;
  for (int y = 0; y < height && !textSeen; ++y)
    for (int x = 0; x < width && !textSeen; ++x)
      textSeen = shownImage.Pixels().GetColor(x, y) == fontColor;
  EXPECT_TRUE(textSeen);

  SetCursorPos(0, 0);
  Pump(50);
  delete form;
  Pump();
}

}  // namespace
