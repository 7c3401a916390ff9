#pragma once

#include <string>

namespace folvane::snapshots {

// The main window after choosing a folder that has an icon and a tip
// (main-folder-chosen.png), after an Apply that failed (main-apply-failed.png),
// after a Remove that failed (main-remove-failed.png), and with a folder
// whose icon is gone (main-no-icon.png).
void SnapFolderEdits(const std::wstring& iconFile);

}  // namespace folvane::snapshots
