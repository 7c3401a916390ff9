#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/FolderPlatform.h"
#include "app/IconLocation.h"
#include "app/ShellNotifier.h"

namespace folvane {

class ProfileDocument;

// What a folder's desktop.ini says about its look, read as the shell reads
// it: "IconResource" first, then "IconFile" with "IconIndex".
struct PreviewResult {
  bool defaultIcon;      // no icon is named: the default folder picture
  std::wstring iconFile; // the icon as the icon field shows it: "path" or "path,index"
  std::wstring tip;      // the "InfoTip" value
  bool hasDesktopIni = false;
  std::wstring problem;  // why the folder cannot be customized; empty when it can
};

// The operations that give a folder its custom icon and info tip through
// its desktop.ini and attributes, take them away again, and find the icon to
// preview. Each takes the main window's field texts as users give them
// (surrounding quotes, as "Copy as path" adds them, are dropped) and returns
// the status text for its status line; the main window's clear step is
// passed in. A drive root is refused: a drive's icon is not set through
// desktop.ini.
// After a change succeeds, `notifier` (when given) tells the shell.
//
// Apply and Remove change only what is the program's: the keys "IconFile",
// "IconIndex" and "InfoTip" of the section ".ShellClassInfo", and
// "IconResource" where it names the icon Apply wrote. Every other byte of
// desktop.ini stays, and attributes are added and taken away one by one,
// never set as a whole.
class FolderCustomizer {
 public:
  FolderCustomizer(FolderPlatform& platform, std::function<void()> clearStep,
                   ShellNotifier* notifier = nullptr);

  // Writes the tip, and the icon unless iconText is blank; an icon the
  // preview could not show is refused before anything is written.
  std::wstring Apply(const std::wstring& folderText, const std::wstring& iconText, const std::wstring& tipText);
  std::wstring Remove(const std::wstring& folderText);
  PreviewResult PreviewLookup(const std::wstring& folderText);

  // An icon text made a location to open, as the shell does: environment
  // variables expanded, a relative path taken against FolderPath (with no
  // folder, a relative path gives an empty file: it names nothing yet).
  IconLocation ResolveIcon(const std::wstring& iconText);

  // The folder text last taken over by an operation or the preview lookup.
  const std::wstring& FolderPath() const { return folderPath_; }
  // The icon text last taken over by Apply or read by the preview lookup.
  const std::wstring& IconPath() const { return iconPath_; }

  // The clear step's part: empties FolderPath, then IconPath.
  void ClearPaths();

 private:
  struct Folder;
  std::wstring ApplyToFolder(const std::wstring& iconText, const std::wstring& tipText);
  std::wstring RemoveFromFolder();
  std::optional<std::wstring> OpenFolder(Folder& folder);
  std::optional<std::wstring> WriteIcon(ProfileDocument& document, const std::wstring& iconText);
  std::wstring WriteFailure(const Folder& folder);
  std::optional<std::wstring> MarkApplied(const Folder& folder);
  std::optional<std::wstring> UnmarkFolder(const Folder& folder);
  void RunClearStep() noexcept;
  void Notify(IniChange ini) noexcept;

  FolderPlatform& platform_;
  std::function<void()> clearStep_;
  ShellNotifier* notifier_;
  std::wstring folderPath_;
  std::wstring iconPath_;
};

}  // namespace folvane
