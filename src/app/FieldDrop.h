#pragma once

#include <functional>
#include <string>
#include <vector>

namespace folvane {

// Where files were dropped on the main window.
enum class DropTarget { Window, FolderField, IconField };

// What a drop puts into the fields; an empty text leaves that field as it is.
struct DropFill {
  std::wstring folder;
  std::wstring icon;
};

// Answers whether a dropped name is a folder.
using IsFolderQuery = std::function<bool(const std::wstring& path)>;

// The first dropped folder fills the folder field (dropped on the window or
// on that field); the first icon fills the icon field (dropped on the window
// or on that field): an icon file (.ico) as it is, a library of icons
// (.dll, .exe, .icl) with its first icon, "path,0". Anything else is left
// alone, so a stray file never replaces what the user typed.
DropFill FillFromDrop(DropTarget target, const std::vector<std::wstring>& names, const IsFolderQuery& isFolder);

}  // namespace folvane
