#pragma once
// Path queries that take a path of any length the system allows (up to
// 32,767 characters), never a buffer sized to MAX_PATH.

#include <windows.h>

#include <string>

namespace folvane {

// The full form of `path`; empty when the system cannot make one.
std::wstring FullPathName(const std::wstring& path);

// The process's current folder; empty when it cannot be read.
std::wstring CurrentDirectory();

// The file a module was loaded from (nullptr: the program); empty on failure.
std::wstring ModuleFileName(HMODULE module);

}  // namespace folvane
