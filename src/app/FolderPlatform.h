#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/CodePage.h"
#include "app/IconFault.h"

// <windows.h> maps these names to its wide functions; the interface keeps
// the plain names in every unit, whatever was included before it.
#ifdef DeleteFile
#undef DeleteFile
#endif
#ifdef SetFileAttributes
#undef SetFileAttributes
#endif

namespace folvane {

// The file attribute bits the folder operations look at (Win32 values).
namespace file_attribute {
constexpr std::uint32_t kReadOnly = 0x1;
constexpr std::uint32_t kHidden = 0x2;
constexpr std::uint32_t kSystem = 0x4;
constexpr std::uint32_t kDirectory = 0x10;
constexpr std::uint32_t kNormal = 0x80;
}  // namespace file_attribute

// What the folder operations need of the platform. The Windows build
// implements it with the file system; tests replace it.
class FolderPlatform {
 public:
  virtual ~FolderPlatform() = default;

  // The attributes of a file or folder (kDirectory marks a folder);
  // nullopt when there is nothing of that name.
  virtual std::optional<std::uint32_t> Attributes(const std::wstring& path) = 0;

  // The whole file; false when it cannot be opened or read.
  virtual bool ReadBytes(const std::wstring& path, std::string& bytes) = 0;

  // Puts `bytes` in the file's place in one step, creating it when missing;
  // an existing file keeps its attributes. False when it could not be done,
  // in which case the file is as it was.
  virtual bool WriteBytes(const std::wstring& path, std::string_view bytes) = 0;

  // Replaces all attributes of a file or folder; false when refused.
  virtual bool SetFileAttributes(const std::wstring& path, std::uint32_t attributes) = 0;

  // Deletes a file; false when it could not be deleted.
  virtual bool DeleteFile(const std::wstring& path) = 0;

  // Environment variables (%NAME%) replaced by their values; unknown names stay.
  virtual std::wstring ExpandEnvironment(const std::wstring& text) = 0;

  // Whether the icon `index` of `file` (a full path) can be shown, read as
  // the preview reads it.
  virtual IconFault CheckIcon(const std::wstring& file, int index) = 0;

  // The code page of desktop.ini files without a byte-order mark.
  virtual const CodePage& SystemCodePage() = 0;
};

}  // namespace folvane
