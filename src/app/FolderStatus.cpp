/*
 * Builds the failure status texts by putting fixed words before the reason.
 */
#include "app/FolderStatus.h"

namespace folvane {

std::wstring ApplyFailedStatus(const std::wstring& reason) { return L"IO Error: " + reason; }

std::wstring RemoveFailedStatus(const std::wstring& reason) { return L"Last action: IO Error: " + reason; }

}  // namespace folvane
