#pragma once
// The main window: folder field, icon field with its preview, info-tip
// field, five buttons and a status line, wired to the folder operations.

#include <memory>
#include <string>
#include <vector>

#include "app/FieldDrop.h"
#include "app/FolderCustomizer.h"
#include "controls/win/sBevel.h"
#include "controls/win/sBitBtn.h"
#include "controls/win/sEdit.h"
#include "controls/win/sLabel.h"
#include "controls/win/sStatusBar.h"
#include "controls/win/sTooledit.h"
#include "forms/win/sSkinProvider.h"
#include "runtime/win/ExtCtrls.h"
#include "runtime/win/StdCtrls.h"
#include "skin/win/sSkinManager.h"

namespace folvane {

class TAboutBox;

class TForm1 : public TForm {
 public:
  // `platform` defaults to the real file system.
  explicit TForm1(TComponent* owner, std::unique_ptr<FolderPlatform> platform = nullptr);
  ~TForm1() override;
  const wchar_t* ClassName() const override { return L"TForm1"; }

  TImage* Image1;
  TsBevel* sBevel1;
  TsLabel* sLabel1;
  TsLabel* sLabel2;
  TsLabel* sLabel3;
  TsDirectoryEdit* DirEdt;
  TsFilenameEdit* IconEdt;
  TsBitBtn* sBitBtn1;
  TsEdit* HintEdt;
  TsStatusBar* sStatusBar1;
  TsBitBtn* sBitBtn2;
  TsBitBtn* sBitBtn3;
  TsBitBtn* sBitBtn4;
  TsBitBtn* sBitBtn5;
  TsSkinManager* sSkinManager1;
  TsSkinProvider* sSkinProvider1;
  TImageList* ImageList1;

  // The About box the About button shows (created by the program start).
  TAboutBox* AboutBox = nullptr;

  const FolderCustomizer& Customizer() const { return customizer_; }
  void ClearFields();
  // Puts a status into the status line, its path shortened to fit if need
  // be (the reason at its end stays in view; the whole text is then the
  // line's hint).
  void ShowStatus(const std::wstring& text);
  // The whole status text last shown.
  const std::wstring& StatusText() const { return statusText_; }

 protected:
  void CreateWindowHandleDone() override;
  void WndProc(Message& m) override;

 private:
  void CreateControls();
  void CreateSkinManager();
  TsBitBtn* MakeButton(const wchar_t* name, const wchar_t* caption, const wchar_t* hint,
                      const wchar_t* glyph, int left, int width, int tabOrder);
  void DirEdtChange(TControl*);
  void IconEdtChange(TControl*);
  void HintEdtChange(TControl*);
  void ShowPreview();
  void ShowPreviewProblem(const std::wstring& reason);
  void ClearPreviewProblem();
  void sBitBtn1Click(TControl*);
  void sBitBtn2Click(TControl*);
  void sBitBtn3Click(TControl*);
  void sBitBtn4Click(TControl*);
  void sBitBtn5Click(TControl*);
  void FillFromDropped(DropTarget target, const std::vector<std::wstring>& names);

  std::unique_ptr<FolderPlatform> platform_;
  std::unique_ptr<ShellNotifier> notifier_;
  FolderCustomizer customizer_;
  // The preview's picture for an icon that cannot be shown.
  TImageList* noIconList_ = nullptr;
  // What the folder in the folder field has, as last read.
  PreviewResult folderLook_{true, {}, {}, false};
  // Set while the program itself fills the icon and tip fields, so their
  // change events can tell its texts from the user's.
  bool filling_ = false;
  // A field the user has edited keeps its text when the folder changes.
  bool iconEdited_ = false;
  bool tipEdited_ = false;
  // The preview's last complaint in the status line, taken back once the
  // icon shows.
  std::wstring previewStatus_;
  std::wstring statusText_;
};

}  // namespace folvane
