/*
 * The Windows implementation of FolderPlatform, where each method hands its work to one Win32 call
 * or to a file helper. The object makes its code page once, when it is built, and SystemCodePage
 * hands out a reference to that same object for as long as the platform lives.
 * MakeWindowsFolderPlatform is the only way out of this unit, so callers see only the interface.
 */
#include <windows.h>

#include <vector>

#include "app/FileBytes.h"
#include "app/FolderPlatform.h"
#include "app/SystemCodePage.h"
#include "app/WindowsFolderPlatform.h"
#include "app/win/PreviewIcon.h"

namespace folvane {

namespace {

class WindowsFolderPlatform final : public FolderPlatform {
 public:
  std::optional<std::uint32_t> Attributes(const std::wstring& path) override {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // A failed lookup of any kind, not just a missing name, comes back as nullopt.
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
  }

  bool ReadBytes(const std::wstring& path, std::string& bytes) override { return ReadFileBytes(path, bytes); }

  // The system's private-profile writer is not used: its Wine version
  // rewrites every line of the file and, run as root, writes read-only
  // files. A read-only file is refused here for the same reason.
  bool WriteBytes(const std::wstring& path, std::string_view bytes) override {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // A directory of that name is refused as well, so a folder is never replaced by a file.
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
      return false;
    }
    return ReplaceFileBytes(path, bytes);
  }

  bool SetFileAttributes(const std::wstring& path, std::uint32_t attributes) override {
    return SetFileAttributesW(path.c_str(), attributes) != FALSE;
  }

  bool DeleteFile(const std::wstring& path) override { return DeleteFileW(path.c_str()) != FALSE; }

  std::wstring ExpandEnvironment(const std::wstring& text) override {
    // The first call, with no buffer, returns the length needed including the terminator; 0 means
    // the call failed, and the text then goes back unexpanded.
    const DWORD needed = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    if (needed == 0) return text;
    std::vector<wchar_t> buffer(needed);
    const DWORD written = ExpandEnvironmentStringsW(text.c_str(), buffer.data(), needed);
    // A result larger than the buffer means it proved too small, and the unexpanded text is
    // returned rather than a cut one.
    if (written == 0 || written > needed) return text;
    return std::wstring(buffer.data());
  }

  IconFault CheckIcon(const std::wstring& file, int index) override {
    // The icon is loaded only to test it; it is kept in this local and only the fault is returned.
    IconHandle icon;
    return LoadIconLocation(file, index, icon);
  }

  const CodePage& SystemCodePage() override { return *codePage_; }

 private:
  // Made with the object, so SystemCodePage never makes one per call.
  std::unique_ptr<CodePage> codePage_ = MakeSystemCodePage();
};

}  // namespace

std::unique_ptr<FolderPlatform> MakeWindowsFolderPlatform() { return std::make_unique<WindowsFolderPlatform>(); }

}  // namespace folvane
