#pragma once
// The icon the main window's preview shows.

#include <string>

#include "app/IconFault.h"
#include "win32/Handles.h"

namespace folvane {

constexpr int kPreviewIconSize = 32;

// The icon `index` of `file` (a full path) as the shell finds it: in an .ico
// file (index 0, its only icon), or in a library's icon groups (index n from
// 0: the n-th group the library lists; -n: the group whose resource id is n).
// Makes a size × size icon of the image that best fits that size, scaled as
// the platform's icon creation scales; PNG images are decoded with the
// platform's imaging component. Sets `icon` and answers IconFault::None, or
// answers why there is no icon and leaves `icon` alone.
IconFault LoadIconLocation(const std::wstring& file, int index, IconHandle& icon, int size = kPreviewIconSize);

// The first icon of `path`, or throws: EFOpenError when the file cannot be
// read, EInvalidGraphic ("Icon image is not valid") when it holds no icon.
IconHandle LoadPreviewIcon(const std::wstring& path, int size = kPreviewIconSize);

}  // namespace folvane
