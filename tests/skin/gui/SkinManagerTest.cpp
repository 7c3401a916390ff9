// The skin manager on live windows: loading the program's own packed skin,
// choosing skins by name, and the order in which a change reaches windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/win/Resources.h"
#include "runtime/win/StdCtrls.h"
#include "skin/win/sSkinManager.h"
#include "support/GuiTest.h"
#include "win32/HandleCount.h"

using namespace folvane;
using namespace folvane::testing;

namespace {

// Records "name:code", "name:redrawN" and "name:rebuild" entries from the logging windows in
// arrival order. Tests clear it before the step they check, so the order across windows can be
// compared whole.
std::vector<std::wstring> g_log;

// An entry with empty Data makes the manager read the skin from its collections rather than as a
// packed archive, as the test at 528 asserts.
TsStoredSkin StoredSkin(const char16_t* name, std::vector<std::uint8_t> data) {
  TsStoredSkin skin;
  skin.Name = name;
  skin.Data = std::move(data);
  return skin;
}

// The packed skin stored in the program's resources; the first test requires more than 1000 bytes
// of it.
std::vector<std::uint8_t> InternalArchive() { return ReadResourceData(L"AMBREL_SKIN"); }

// A form that records what reaches it. As a "skinned" form it stands in
// for a form with a skin provider: it is in SkinnedForms, answers
// SKC_ISSKINNED and hands out a provider that uses `manager`.
class LoggingForm : public TForm, public SkinProviderLink {
 public:
  // Only skinned forms join the list of skinned forms that a skin change walks; unskinned ones are
  // reached only as plain windows.
  LoggingForm(const wchar_t* name, bool skinned) : TForm(Application), skinned_(skinned) {
    Name = name;
    SetBounds(10, 10, 120, 80);
    if (skinned) AddSkinnedForm(this);
  }
  // The form leaves the skinned-form list on destruction, and a later test deletes a form in the
  // middle of a change and still expects the remaining forms to be reached.
  ~LoggingForm() override {
    MarkDestroying();
    RemoveSkinnedForm(this);
  }
  TsSkinManager* manager = nullptr;
  std::function<void()> onCommand;

  // Stays null until a test assigns the manager this form should report.
  TsSkinManager* UsedManager() const override { return manager; }
  // Logged as "name:rebuild"; in the change-order test it is the very last entry.
  void RebuildFrameAndRegion() override { g_log.push_back(Name + L":rebuild"); }

 protected:
  // SKC_ISSKINNED and SKC_GETPROVIDER are answered from skinned_. Every other skin command is
  // logged by its number, runs onCommand and is not passed on. WM_SETREDRAW is logged with its
  // wParam (0 or 1) and then handled normally.
  void WndProc(Message& m) override {
    if (m.msg == SM_VANTILECMD) {
      switch (SkinCommandCode(m.wParam)) {
        case SKC_ISSKINNED:
          m.result = skinned_ ? 1 : 0;
          return;
        case SKC_GETPROVIDER:
          // The cast to SkinProviderLink* comes before the cast to LRESULT, so the receiver gets
          // the address of that base subobject, which under multiple inheritance differs from the
          // TForm address.
          m.result = skinned_ ? reinterpret_cast<LRESULT>(static_cast<SkinProviderLink*>(this)) : 0;
          return;
        default:
          g_log.push_back(Name + L":" + std::to_wstring(SkinCommandCode(m.wParam)));
          if (onCommand) onCommand();
          return;
      }
    }
    if (m.msg == WM_SETREDRAW) g_log.push_back(Name + L":redraw" + std::to_wstring(m.wParam));
    TForm::WndProc(m);
  }

 private:
  bool skinned_;
};

// A control with a skin state of its own.
class LoggingPanel : public TPanel {
 public:
  LoggingPanel(TWinControl* parent, const wchar_t* name, bool skinned)
      : TPanel(parent), skinned_(skinned) {
    Name = name;
    SetParent(parent);
    SetBounds(0, 0, 30, 30);
  }

 protected:
  // Logs every skin command except SKC_ISSKINNED, and only a skinned panel forwards it to its
  // children. The change-order test expects no "panel" entry, yet "inner" is still reached beneath
  // it.
  void WndProc(Message& m) override {
    if (m.msg == SM_VANTILECMD) {
      const WORD code = SkinCommandCode(m.wParam);
      if (code == SKC_ISSKINNED) {
        m.result = skinned_ ? 1 : 0;
        return;
      }
      g_log.push_back(Name + L":" + std::to_wstring(code));
      if (skinned_) SkinChildWalk(this, m);
      return;
    }
    TPanel::WndProc(m);
  }

 private:
  bool skinned_;
};

// A manager read as the main form reads its own: inside the form's loading
// state, internal skins first, then the skin directory and the name.
TsSkinManager* ReadManager(TForm* form, const TsStoredSkins& skins, const std::wstring& name) {
  // Settings made between BeginLoading and EndLoading are not announced (asserted at 443); the
  // skin takes effect at EndLoading.
  form->BeginLoading();
  auto* manager = new TsSkinManager(form);
  manager->SetInternalSkins(skins);
  // A folder that does not exist leaves the internal skins as the only source.
  manager->SetSkinDirectory(L"c:\\Folvane-no-such-folder");
  manager->SetSkinName(name);
  form->EndLoading();
  return manager;
}

class SkinManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  // After each test, no skin load, announcement, removal or form animation may still be flagged as
  // in progress.
  void TearDown() override {
    EXPECT_FALSE(SkinLoading);
    EXPECT_FALSE(SkinAnnouncing);
    EXPECT_FALSE(SkinRemoving);
    EXPECT_FALSE(FormAnimating);
  }
};

TEST_F(SkinManagerTest, StartUpLoadsTheStoredArchiveAndAnnouncesOnlyTheNewSkin) {
  const auto archive = InternalArchive();
  ASSERT_GT(archive.size(), 1000u);

  auto* form = new LoggingForm(L"main", true);
  form->Show();
  // Drops whatever showing the form logged, so only what the manager sends is counted.
  g_log.clear();
  form->BeginLoading();
  auto* manager = new TsSkinManager(form);
  form->manager = manager;
  manager->SetInternalSkins({StoredSkin(u"Ambrel (internal)", archive)});
  manager->SetSkinDirectory(L"c:\\Folvane-no-such-folder");
  manager->SetSkinName(L"Ambrel (internal)");
  EXPECT_TRUE(g_log.empty()) << "nothing is announced while the form is read";
  form->EndLoading();

  // Exactly one command, code 1, reaches the only form, and only at EndLoading.
  EXPECT_EQ(g_log, (std::vector<std::wstring>{L"main:1"}));
  EXPECT_EQ(manager->SkinName(), L"Ambrel (internal)");
  EXPECT_TRUE(manager->IsDefault());
  EXPECT_EQ(TsSkinManager::PrimaryManager(), manager);
  EXPECT_TRUE(manager->Packed());
  EXPECT_TRUE(manager->SkinActive());
  EXPECT_EQ(manager->SkinInfo(), L"5.6");
  EXPECT_GE(manager->Model().FindSection("FORM"), 0);
  EXPECT_EQ(manager->Model().Sections().size(), 64u);
  // The form owns the manager, so deleting the form also ends the primary manager.
  delete form;
  EXPECT_EQ(TsSkinManager::PrimaryManager(), nullptr);
}

TEST_F(SkinManagerTest, DefaultsAndThirdPartyListsInIndexOrder) {
  auto* form = new LoggingForm(L"f", false);
  {
    // With no owner and no settings, the manager shows its built-in defaults.
    TsSkinManager fresh(nullptr);
    EXPECT_TRUE(fresh.Active());
    EXPECT_TRUE(fresh.SkinnedPopups());
    EXPECT_EQ(fresh.SkinDirectory(), L"c:\\Skins");
  }
  auto* manager = ReadManager(form, {}, L"");
  EXPECT_EQ(manager->SkinDirectory(), L"c:\\Folvane-no-such-folder");
  EXPECT_EQ(manager->SkinningRules, 7u);
  EXPECT_EQ(std::wstring(TsSkinManager::Version()), L"5.65");
  EXPECT_EQ(manager->AnimEffects().SkinChanging.Time, 100);
  EXPECT_EQ(manager->AnimEffects().DialogShow.Time, 100);
  EXPECT_EQ(manager->MenuSupport().IcoLineSkin, "ICOLINE");
  EXPECT_EQ(manager->ButtonEvents(), 15u);
  manager->SetButtonEvents(beMouseEnter | beMouseLeave);
  // This is the default manager, so its SetButtonEvents changes the process-wide set: beMouseEnter
  // | beMouseLeave reads back as 3.
  EXPECT_EQ(DefaultButtonEvents(), 3u) << "the default manager's set is the process-wide one";
  const std::vector<std::wstring> edits{L"TEdit",     L"TMemo",         L"TMaskEdit",
                                        L"TLabeledEdit", L"THotKey",   L"TListBox",
                                        L"TCheckListBox", L"TRichEdit", L"TDateTimePicker"};
  EXPECT_EQ(manager->ThirdPartyClasses(tpEdit), edits);
  EXPECT_EQ(manager->ThirdPartyClasses(tpStatusBar), std::vector<std::wstring>{L"TStatusBar"});
  EXPECT_TRUE(manager->ThirdPartyClasses(tpGridEh).empty()) << "a single blank is an empty list";
  EXPECT_EQ(std::wstring(ThirdPartyShortName(tpVirtualTree)), L"VirtualTree");
  EXPECT_EQ(std::wstring(ThirdPartyPropertyName(tpCheckBox)), L"ThirdCheckBoxes");
  // Without any skin at all the manager switches itself off.
  EXPECT_FALSE(manager->Active());
  EXPECT_EQ(manager->SkinInfo(), L"N/A");
  delete form;
}

TEST_F(SkinManagerTest, UnknownNameFallsBackToTheFirstInternalSkinAndTakesItsName) {
  auto* form = new LoggingForm(L"f", false);
  auto* manager = ReadManager(form, {StoredSkin(u"Ambrel (internal)", InternalArchive())},
                              L"Ambrel (internal)");
  int before = 0, after = 0;
  manager->OnBeforeChange = [&](TsSkinManager*) { ++before; };
  manager->OnAfterChange = [&](TsSkinManager*) {
    ++after;
    EXPECT_TRUE(SkinLoading == false);
  };
  // An unknown name falls back to the first internal skin and replaces the requested name, with
  // one before-change and one after-change event.
  manager->SetSkinName(L"Nothing of that name");
  EXPECT_EQ(manager->SkinName(), L"Ambrel (internal)");
  EXPECT_TRUE(manager->SkinActive());
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
  // Recolouring reloads without events.
  manager->SetHueOffset(40);
  manager->SetSaturation(-30);
  EXPECT_EQ(before, 1);
  EXPECT_TRUE(manager->SkinActive());
  delete form;
}

TEST_F(SkinManagerTest, APackedFileInTheSkinDirectoryComesBeforeTheInternalSkin) {
  TempFolder folder;
  const auto archive = InternalArchive();
  {
    // Writes the same archive as Blue.vsz. Naming "Blue" then finds that file in the skin
    // directory ahead of the internal skin.
    HANDLE file = CreateFileW(folder.File(L"Blue.vsz").c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, archive.data(), static_cast<DWORD>(archive.size()), &written, nullptr);
    CloseHandle(file);
  }
  auto* form = new LoggingForm(L"f", false);
  auto* manager = ReadManager(form, {StoredSkin(u"Ambrel (internal)", {})}, L"Ambrel (internal)");
  EXPECT_TRUE(manager->SkinActive());
  EXPECT_FALSE(manager->Packed()) << "an internal skin without Data is read from its collections";
  manager->SetSkinDirectory(folder.Path());
  manager->SetSkinName(L"Blue");
  EXPECT_EQ(manager->SkinName(), L"Blue");
  EXPECT_TRUE(manager->Packed());
  EXPECT_EQ(manager->SkinInfo(), L"5.6");
  // The wide folder path is widened char by char to u16string, plus the trailing backslash that
  // SkinPath carries.
  EXPECT_EQ(manager->Model().SkinData().SkinPath,
            std::u16string(folder.Path().begin(), folder.Path().end()) + u"\\");
  delete form;
}

TEST_F(SkinManagerTest, IsDefaultCannotBeSwitchedOffOnTheOnlyManagerAndInactiveSaysNA) {
  auto* form = new LoggingForm(L"f", false);
  auto* manager = ReadManager(form, {StoredSkin(u"Ambrel (internal)", InternalArchive())},
                              L"Ambrel (internal)");
  // With only one manager, the request to stop being the default is ignored.
  manager->SetIsDefault(false);
  EXPECT_TRUE(manager->IsDefault());

  g_log.clear();
  // Deactivating sends code 2 and empties the model: FORM is no longer found and GlobalInfo drops
  // to -1. Reactivating brings both back.
  manager->SetActive(false);
  EXPECT_EQ(g_log, (std::vector<std::wstring>{L"f:2"}));
  EXPECT_EQ(manager->SkinInfo(), L"N/A");
  EXPECT_EQ(manager->Model().FindSection("FORM"), -1);
  EXPECT_EQ(manager->Model().CachedIndexes().GlobalInfo, -1);
  manager->SetActive(true);
  EXPECT_EQ(manager->SkinInfo(), L"5.6");
  EXPECT_GE(manager->Model().CachedIndexes().GlobalInfo, 0);
  delete form;
}

TEST_F(SkinManagerTest, ChangeOrderWithRedrawOffAndOnAndWalkIntoUnskinnedPanels) {
  auto* skinned = new LoggingForm(L"skinned", true);
  auto* manager = ReadManager(skinned, {StoredSkin(u"Ambrel (internal)", InternalArchive()),
                                        StoredSkin(u"Second", InternalArchive())},
                              L"Ambrel (internal)");
  skinned->manager = manager;
  // Takes the skin-change animation out of the sequence being logged.
  manager->AnimEffects().SkinChanging.Active = false;
  auto* plain = new LoggingForm(L"plain", false);
  auto* panel = new LoggingPanel(plain, L"panel", false);
  // A skinned panel under an unskinned panel on an unskinned form; the change must still reach it.
  new LoggingPanel(panel, L"inner", true);
  skinned->Show();
  plain->Show();
  Pump();
  g_log.clear();

  manager->SetSkinName(L"Second");
  // Each round goes plain, inner, skinned. Only the skinned form gets redraw messages, twice
  // switched off and once back on, followed by its rebuild.
  const std::vector<std::wstring> expected{
      // before-change, the announcement of the new skin
      L"skinned:redraw0", L"plain:1", L"inner:1", L"skinned:1",
      // the refresh: animations stopped, redraw off, refresh, redraw on
      L"plain:16", L"inner:16", L"skinned:16", L"skinned:redraw0", L"plain:3", L"inner:3",
      L"skinned:3", L"skinned:redraw1", L"skinned:rebuild"};
  EXPECT_EQ(g_log, expected);

  g_log.clear();
  manager->SetActive(false);
  // Deactivation sends code 2 in the same window order, with no redraw switching.
  EXPECT_EQ(g_log, (std::vector<std::wstring>{L"plain:2", L"inner:2", L"skinned:2"}));
  delete plain;
  delete skinned;
}

TEST_F(SkinManagerTest, AFormClosedDuringTheChangeDoesNotStopTheBroadcast) {
  auto* first = new LoggingForm(L"first", true);
  auto* manager = ReadManager(first, {StoredSkin(u"Ambrel (internal)", InternalArchive())},
                              L"Ambrel (internal)");
  first->manager = manager;
  auto* doomed = new LoggingForm(L"doomed", true);
  auto* last = new LoggingForm(L"last", true);
  last->manager = manager;
  for (auto* f : {first, doomed, last}) f->Show();
  // The first form closes another one while it handles the new skin.
  first->onCommand = [&] {
    first->onCommand = nullptr;
    delete doomed;
  };
  g_log.clear();
  manager->SetSkinName(L"Ambrel (internal)");
  int lastRefreshed = 0;
  // Counts the "last:3" entries; exactly one refresh must still reach the last form after the
  // deletion.
  for (const auto& entry : g_log) lastRefreshed += entry == L"last:3";
  EXPECT_EQ(lastRefreshed, 1);
  delete last;
  delete first;
}

TEST_F(SkinManagerTest, DamagedArchiveWarnsAndKeepsThePreviousSkin) {
  auto* form = new LoggingForm(L"f", false);
  std::vector<std::uint8_t> damaged = InternalArchive();
  // Flipping every bit of the first byte makes the archive unreadable as a packed skin.
  damaged[0] ^= 0xFF;
  auto* manager = ReadManager(form, {StoredSkin(u"Ambrel (internal)", InternalArchive()),
                                     StoredSkin(u"Damaged", damaged)},
                              L"Ambrel (internal)");
  const int formSection = manager->Model().FindSection("FORM");
  g_log.clear();
  {
    ModalWatcher watcher;
    manager->SetSkinName(L"Damaged");
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].caption, L"Warning");
    EXPECT_EQ(watcher.Seen()[0].text, L"Loaded data is not packed VantileSkin file");
  }
  EXPECT_EQ(manager->SkinName(), L"Damaged") << "the requested name is kept";
  EXPECT_TRUE(manager->SkinActive());
  // The FORM section keeps its earlier index, so the model was not replaced.
  EXPECT_EQ(manager->Model().FindSection("FORM"), formSection);
  EXPECT_TRUE(g_log.empty()) << "nothing changed on screen, nothing is announced";
  EXPECT_EQ(manager->InternalSkins()[1].Data, damaged);
  delete form;
}

TEST_F(SkinManagerTest, HotWindowIsTold29And30AndForgetsDestroyedWindows) {
  auto* form = new LoggingForm(L"f", false);
  auto* manager = ReadManager(form, {}, L"");
  auto* a = new LoggingPanel(form, L"a", true);
  auto* b = new LoggingPanel(form, L"b", true);
  form->Show();
  g_log.clear();
  // Making a window hot sends it 29; moving on to another window first sends 30 to the old one,
  // then 29 to the new one.
  manager->SetHotWindow(a->Handle());
  manager->SetHotWindow(b->Handle());
  EXPECT_EQ(g_log, (std::vector<std::wstring>{L"a:29", L"a:30", L"b:29"}));
  // Destroying the current hot window resets HotWindow to null.
  delete b;
  EXPECT_EQ(manager->HotWindow(), nullptr);
  delete form;
}

TEST_F(SkinManagerTest, ChangingSkinsBackAndForthLeavesNoHandleBehind) {
  auto* form = new LoggingForm(L"f", true);
  auto* manager = ReadManager(form, {StoredSkin(u"Ambrel (internal)", InternalArchive()),
                                     StoredSkin(u"Second", InternalArchive())},
                              L"Ambrel (internal)");
  form->manager = manager;
  new LoggingPanel(form, L"p", true);
  form->Show();
  manager->SetSkinName(L"Second");
  Pump();
  // The baseline is taken after one switch and a pump, so handles made on first use are not
  // counted. Then i even selects the first skin and i odd the second, with an off/on cycle at i =
  // 0, 10, 20 and 30.
  const auto before = HandleCount::Take();
  for (int i = 0; i < 40; ++i) {
    manager->SetSkinName(i % 2 ? L"Second" : L"Ambrel (internal)");
    if (i % 10 == 0) {
      manager->SetActive(false);
      manager->SetActive(true);
    }
  }
  // Posted messages are handled before the final count is compared with the baseline.
  Pump();
  EXPECT_EQ(HandleCount::Take(), before);
  delete form;
}

}  // namespace
