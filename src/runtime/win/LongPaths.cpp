#include "runtime/win/LongPaths.h"

#include <vector>

namespace folvane {

namespace {

// The longest path the system takes, its terminating zero included.
constexpr DWORD kLongestPath = 32768;

}  // namespace

// Asked for the length first: the answer counts the terminating zero, and a
// second answer as large means the path changed in between.
std::wstring FullPathName(const std::wstring& path) {
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return {};
  std::vector<wchar_t> buffer(needed);
  const DWORD length = GetFullPathNameW(path.c_str(), needed, buffer.data(), nullptr);
  if (length == 0 || length >= needed) return {};
  return std::wstring(buffer.data(), length);
}

std::wstring CurrentDirectory() {
  const DWORD needed = GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return {};
  std::vector<wchar_t> buffer(needed);
  const DWORD length = GetCurrentDirectoryW(needed, buffer.data());
  if (length == 0 || length >= needed) return {};
  return std::wstring(buffer.data(), length);
}

// GetModuleFileNameW cannot be asked for the length: it fills the buffer and
// cuts the name when the buffer is too small, so the buffer grows until the
// name fits.
std::wstring ModuleFileName(HMODULE module) {
  for (DWORD size = MAX_PATH; size <= kLongestPath; size *= 2) {
    std::vector<wchar_t> buffer(size);
    const DWORD length = GetModuleFileNameW(module, buffer.data(), size);
    if (length == 0) return {};
    if (length < size) return std::wstring(buffer.data(), length);
  }
  return {};
}

}  // namespace folvane
