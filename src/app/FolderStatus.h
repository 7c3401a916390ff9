#pragma once

#include <string>

namespace folvane {

// The status texts of the folder operations. A failure keeps the words the
// status line has always shown and adds what failed and why.
constexpr wchar_t kAppliedStatus[] = L"Last action: folder was changed successfully";
constexpr wchar_t kRemovedStatus[] = L"Last action: remove icon from folder";

// "IO Error: <reason>"
std::wstring ApplyFailedStatus(const std::wstring& reason);
// "Last action: IO Error: <reason>"
std::wstring RemoveFailedStatus(const std::wstring& reason);

}  // namespace folvane
