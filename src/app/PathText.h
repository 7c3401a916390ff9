#pragma once

#include <string>
#include <string_view>

#include "app/IconFilePath.h"

namespace folvane {

// Paths in the forms users have them: typed, pasted from the shell's "Copy as
// path" (which quotes every path), dropped, or passed on the command line.

// The longest path the system takes (with long paths enabled, or through the
// "\\?\" prefix): what the path fields hold.
constexpr int kMaxPathLength = 32767;

// The text without surrounding blanks and without one pair of double quotes
// around it; blanks inside the quotes stay. Any other text is returned as it
// is, so a path that merely contains a quote is not altered.
std::wstring StripPathQuotes(std::wstring_view text);

// True for the root of a drive letter: "C:", "C:\" or "C:/" (also after the
// "\\?\" prefix, and with any number of trailing separators). A drive's icon
// is not set through desktop.ini, so the folder operations refuse these. The
// root of a share ("\\server\share") is a folder like any other.
bool IsDriveRoot(std::wstring_view path);

// The path without trailing separators, except the one a drive root needs:
// "C:\a b\" and "C:\a b\\" are "C:\a b", "C:\\" is "C:\", "C:" stays "C:". A
// text of separators only keeps its first.
std::wstring WithoutTrailingSeparators(std::wstring_view path);

// The icon file the icon field names, as the shell will read it from the
// folder's desktop.ini: environment variables expanded, then a relative path
// taken against the folder (Apply writes it as typed). A relative path
// without a folder names no file yet: the result is then empty.
std::wstring IconPathAgainstFolder(const std::wstring& folder, const std::wstring& iconPath,
                                   const ExpandEnvironment& expand = nullptr);

}  // namespace folvane
