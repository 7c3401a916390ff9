#include "app/FolderCustomizer.h"

#include <utility>

#include "app/FolderStatus.h"
#include "app/IconFilePath.h"
#include "app/PathText.h"
#include "app/ProfileDocument.h"
#include "app/ShellChange.h"

namespace folvane {

namespace {

using namespace file_attribute;

constexpr wchar_t kSection[] = L".ShellClassInfo";
constexpr wchar_t kIconFile[] = L"IconFile";
constexpr wchar_t kIconIndex[] = L"IconIndex";
constexpr wchar_t kIconResource[] = L"IconResource";
constexpr wchar_t kInfoTip[] = L"InfoTip";

// The attributes SetFileAttributes takes: read-only, hidden, system, archive,
// temporary, offline, not content-indexed. The rest (a folder's directory
// mark among them) only describe the file.
constexpr std::uint32_t kSettable = kReadOnly | kHidden | kSystem | 0x20 | 0x100 | 0x1000 | 0x2000;

std::uint32_t Settable(std::uint32_t attributes) {
  attributes &= kSettable;
  return attributes ? attributes : kNormal;
}

// An empty folder text would make "\desktop.ini", a file at the root of the
// current drive, and Windows strips trailing blanks from names, so a text of
// blanks names no folder (and an icon text of blanks no icon) either.
bool HasText(const std::wstring& text) { return text.find_first_not_of(L" \t") != std::wstring::npos; }

// For messages: one separator between the folder and the name.
std::wstring DriveRootReason(const std::wstring& folder) {
  return folder + L" is a drive: a drive's icon is not set through desktop.ini";
}

std::wstring JoinPath(const std::wstring& folder, const wchar_t* name) {
  if (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) return folder + name;
  return folder + L"\\" + name;
}

struct ShownIcon {
  std::wstring text;
  IconLocation location;
};

// The icon the shell shows for the folder: "IconResource" wins over
// "IconFile" with "IconIndex".
std::optional<ShownIcon> ReadShownIcon(const ProfileDocument& document) {
  const std::wstring resource = document.ReadString(kSection, kIconResource, L"");
  if (!resource.empty()) return ShownIcon{resource, ParseIconLocation(resource)};
  const std::wstring file = document.ReadString(kSection, kIconFile, L"");
  if (file.empty()) return std::nullopt;
  const int index = ParseIconIndex(document.ReadString(kSection, kIconIndex, L"0"));
  return ShownIcon{IconLocationText(file, index), IconLocation{file, index, index != 0}};
}

// Deletes the program's keys; "IconResource" only where it names the icon
// of "IconFile" and "IconIndex", which Apply writes together with it: a
// special folder's own "IconResource" stays. The section goes with the
// last of its keys.
bool TakeBackCustomization(ProfileDocument& document) {
  bool changed = false;
  if (document.HasKey(kSection, kIconResource) && document.HasKey(kSection, kIconFile)) {
    const IconLocation written{document.ReadString(kSection, kIconFile, L""),
                               ParseIconIndex(document.ReadString(kSection, kIconIndex, L"0")), false};
    const IconLocation resource = ParseIconLocation(document.ReadString(kSection, kIconResource, L""));
    if (SameIconLocation(resource, written)) changed |= document.DeleteKey(kSection, kIconResource);
  }
  for (const wchar_t* key : {kIconFile, kIconIndex, kInfoTip}) changed |= document.DeleteKey(kSection, key);
  if (changed) document.DeleteSectionIfEmpty(kSection);
  return changed;
}

}  // namespace

struct FolderCustomizer::Folder {
  std::wstring path;     // the folder text
  std::wstring iniPath;  // the folder text + "\desktop.ini", as the file is opened
  std::wstring iniName;  // the same for messages, without a doubled separator
  std::uint32_t attributes = 0;
  std::optional<std::uint32_t> iniAttributes;  // nullopt: no desktop.ini yet
  std::string bytes;
};

FolderCustomizer::FolderCustomizer(FolderPlatform& platform, std::function<void()> clearStep,
                                   ShellNotifier* notifier)
    : platform_(platform), clearStep_(std::move(clearStep)), notifier_(notifier) {}

// Apply and Remove let no error escape (the platform reports by its
// answers; what is left is running out of memory): it becomes their status.
std::wstring FolderCustomizer::Apply(const std::wstring& folderText, const std::wstring& iconText,
                                     const std::wstring& tipText) {
  folderPath_ = StripPathQuotes(folderText);
  iconPath_ = StripPathQuotes(iconText);
  try {
    return ApplyToFolder(iconPath_, tipText);
  } catch (...) {
    return ApplyFailedStatus(folderPath_ + L" could not be changed");
  }
}

std::wstring FolderCustomizer::Remove(const std::wstring& folderText) {
  folderPath_ = StripPathQuotes(folderText);
  try {
    return RemoveFromFolder();
  } catch (...) {
    return RemoveFailedStatus(folderPath_ + L" could not be changed");
  }
}

std::wstring FolderCustomizer::ApplyToFolder(const std::wstring& iconText, const std::wstring& tipText) {
  Folder folder;
  if (auto reason = OpenFolder(folder)) return ApplyFailedStatus(*reason);
  if (folder.iniAttributes && (*folder.iniAttributes & kReadOnly)) {
    return ApplyFailedStatus(folder.iniName + L" is read-only");
  }
  ProfileDocument document(folder.bytes, platform_.SystemCodePage());
  if (auto reason = WriteIcon(document, iconText)) return ApplyFailedStatus(*reason);
  document.WriteString(kSection, kInfoTip, tipText);
  const std::string bytes = document.Bytes();
  if ((!folder.iniAttributes || bytes != folder.bytes) && !platform_.WriteBytes(folder.iniPath, bytes)) {
    return ApplyFailedStatus(WriteFailure(folder));
  }
  if (auto reason = MarkApplied(folder)) return ApplyFailedStatus(*reason);
  Notify(folder.iniAttributes ? IniChange::Updated : IniChange::Created);
  RunClearStep();
  return kAppliedStatus;
}

std::wstring FolderCustomizer::RemoveFromFolder() {
  Folder folder;
  if (auto reason = OpenFolder(folder)) return RemoveFailedStatus(*reason);
  IniChange change = IniChange::Unchanged;
  if (folder.iniAttributes) {
    ProfileDocument document(folder.bytes, platform_.SystemCodePage());
    const bool changed = TakeBackCustomization(document);
    const bool empty = document.IsBlank();
    if (changed || empty) {
      if (*folder.iniAttributes & kReadOnly) return RemoveFailedStatus(folder.iniName + L" is read-only");
      if (empty) {
        if (!platform_.DeleteFile(folder.iniPath)) return RemoveFailedStatus(folder.iniName + L" could not be deleted");
        change = IniChange::Deleted;
      } else {
        if (!platform_.WriteBytes(folder.iniPath, document.Bytes())) return RemoveFailedStatus(WriteFailure(folder));
        change = IniChange::Updated;
      }
    }
  }
  // A folder whose desktop.ini stays keeps the mark that makes the shell read it.
  if (!folder.iniAttributes || change == IniChange::Deleted) {
    if (auto reason = UnmarkFolder(folder)) return RemoveFailedStatus(*reason);
  }
  Notify(change);
  RunClearStep();
  return kRemovedStatus;
}

PreviewResult FolderCustomizer::PreviewLookup(const std::wstring& folderText) {
  folderPath_ = StripPathQuotes(folderText);
  PreviewResult result{true, {}, {}, false, {}};
  if (!HasText(folderPath_)) return result;
  if (IsDriveRoot(folderPath_)) {
    result.defaultIcon = false;
    result.problem = DriveRootReason(folderPath_);
    return result;
  }
  const std::wstring file = folderPath_ + L"\\desktop.ini";
  const auto attributes = platform_.Attributes(file);
  if (!attributes || (*attributes & kDirectory)) return result;
  std::string bytes;
  if (!platform_.ReadBytes(file, bytes)) bytes.clear();
  const ProfileDocument document(bytes, platform_.SystemCodePage());
  result.hasDesktopIni = true;
  result.tip = document.ReadString(kSection, kInfoTip, L"");
  if (const auto shown = ReadShownIcon(document)) {
    result.defaultIcon = false;
    result.iconFile = shown->text;
  }
  iconPath_ = result.iconFile;
  return result;
}

IconLocation FolderCustomizer::ResolveIcon(const std::wstring& iconText) {
  IconLocation location = ParseIconLocation(StripPathQuotes(iconText));
  location.file = IconPathAgainstFolder(folderPath_, location.file,
                                        [this](const std::wstring& text) { return platform_.ExpandEnvironment(text); });
  return location;
}

void FolderCustomizer::ClearPaths() {
  folderPath_.clear();
  iconPath_.clear();
}

// Checks the folder and reads its desktop.ini; the reason when either fails.
std::optional<std::wstring> FolderCustomizer::OpenFolder(Folder& folder) {
  if (!HasText(folderPath_)) return std::wstring(L"no folder is named");
  if (IsDriveRoot(folderPath_)) return DriveRootReason(folderPath_);
  folder.path = folderPath_;
  // Plain concatenation: a folder text ending in a backslash gives a doubled
  // separator, which the file system accepts.
  folder.iniPath = folderPath_ + L"\\desktop.ini";
  folder.iniName = JoinPath(folderPath_, L"desktop.ini");
  const auto attributes = platform_.Attributes(folder.path);
  if (!attributes) return folder.path + L" does not exist";
  if (!(*attributes & kDirectory)) return folder.path + L" is not a folder";
  folder.attributes = *attributes;
  folder.iniAttributes = platform_.Attributes(folder.iniPath);
  if (!folder.iniAttributes) return std::nullopt;
  if (*folder.iniAttributes & kDirectory) return folder.iniName + L" is a folder";
  if (!platform_.ReadBytes(folder.iniPath, folder.bytes)) return folder.iniName + L" cannot be read";
  return std::nullopt;
}

// The icon keys, unless the icon text is blank or names the icon the folder
// already shows (then its keys stay as they are, byte for byte). A new icon
// is checked first: nothing is written for one the preview cannot show.
std::optional<std::wstring> FolderCustomizer::WriteIcon(ProfileDocument& document, const std::wstring& iconText) {
  if (!HasText(iconText)) return std::nullopt;
  const IconLocation wanted = ParseIconLocation(iconText);
  const auto shown = ReadShownIcon(document);
  if (shown && SameIconLocation(wanted, shown->location)) return std::nullopt;
  const IconLocation resolved = ResolveIcon(iconText);
  const IconFault fault = platform_.CheckIcon(resolved.file, resolved.index);
  if (fault != IconFault::None) return DescribeIconFault(fault, resolved.file, resolved.index);
  document.WriteString(kSection, kIconFile, wanted.file);
  document.WriteString(kSection, kIconIndex, std::to_wstring(wanted.index));
  // The shell reads "IconResource" before the other two: one that is there
  // must name the new icon too, and "path,index" is its own form.
  if (wanted.indexGiven || document.HasKey(kSection, kIconResource)) {
    document.WriteString(kSection, kIconResource, iconText);
  }
  return std::nullopt;
}

// Reasons the program can see for itself come first: some systems answer
// these failures with error codes that do not say which.
std::wstring FolderCustomizer::WriteFailure(const Folder& folder) {
  const auto attributes = platform_.Attributes(folder.path);
  if (!attributes) return folder.path + L" does not exist";
  const auto iniAttributes = platform_.Attributes(folder.iniPath);
  if (iniAttributes && (*iniAttributes & kReadOnly)) return folder.iniName + L" is read-only";
  if (IsRoot(WithoutTrailingSeparator(folder.path))) {
    return folder.iniName + L" could not be written in the root of a drive";
  }
  return folder.iniName + L" could not be written";
}

// Hidden is added to desktop.ini and system to the folder; every mark they
// had stays.
std::optional<std::wstring> FolderCustomizer::MarkApplied(const Folder& folder) {
  const auto iniAttributes = platform_.Attributes(folder.iniPath);
  if (iniAttributes && !(*iniAttributes & kHidden) &&
      !platform_.SetFileAttributes(folder.iniPath, Settable(*iniAttributes | kHidden))) {
    return folder.iniName + L" could not be hidden";
  }
  if (!(folder.attributes & kSystem) && !platform_.SetFileAttributes(folder.path, Settable(folder.attributes | kSystem))) {
    return folder.path + L" could not be marked as a system folder";
  }
  return std::nullopt;
}

// Without desktop.ini the system and read-only marks (either makes the shell
// look for the file) have no more use; every other mark stays.
std::optional<std::wstring> FolderCustomizer::UnmarkFolder(const Folder& folder) {
  const std::uint32_t kept = folder.attributes & ~(kSystem | kReadOnly);
  if (kept == folder.attributes) return std::nullopt;
  if (!platform_.SetFileAttributes(folder.path, Settable(kept))) {
    return folder.path + L" could not be made a plain folder again";
  }
  return std::nullopt;
}

// The folder has been changed by the time the clear step runs. A failure of
// the clear step (a window matter) must not turn that into "IO Error", which
// would send the user to redo a change that is already on disk. Without a
// clear step, or when it fails, the paths are still emptied, so the next
// operation starts clean.
void FolderCustomizer::RunClearStep() noexcept {
  try {
    if (clearStep_) {
      clearStep_();
      return;
    }
  } catch (...) {
  }
  ClearPaths();
}

void FolderCustomizer::Notify(IniChange ini) noexcept {
  if (notifier_) notifier_->FolderChanged(folderPath_, ini);
}

}  // namespace folvane
