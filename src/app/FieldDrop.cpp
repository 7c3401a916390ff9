/*
 * Turns dropped names into texts for the folder and icon fields: each name goes through the
 * caller's folder query, the first folder and first icon win, and the drop target decides which
 * fields may be filled.
 */
#include "app/FieldDrop.h"

#include <cwctype>

namespace folvane {

namespace {

enum class IconKind { None, File, Library };

std::wstring LowerExtension(const std::wstring& path) {
  // Dots and separators are sought together, so in "a.b\c" the backslash is found last and "c" has
  // no extension.
  const std::size_t dot = path.find_last_of(L".\\/");
  if (dot == std::wstring::npos || path[dot] != L'.') return {};
  std::wstring extension = path.substr(dot);
  for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towlower(c));
  return extension;
}

IconKind IconKindOf(const std::wstring& path) {
  const std::wstring extension = LowerExtension(path);
  if (extension == L".ico") return IconKind::File;
  if (extension == L".dll" || extension == L".exe" || extension == L".icl") return IconKind::Library;
  return IconKind::None;
}

}  // namespace

DropFill FillFromDrop(DropTarget target, const std::vector<std::wstring>& names, const IsFolderQuery& isFolder) {
  const bool takesFolder = target != DropTarget::IconField;
  const bool takesIcon = target != DropTarget::FolderField;
  DropFill fill;
  for (const std::wstring& name : names) {
    if (name.empty()) continue;
    if (isFolder(name)) {
      if (takesFolder && fill.folder.empty()) fill.folder = name;
      continue;
    }
    // A name of no icon kind leaves the icon empty, so a later icon still fills it.
    if (!takesIcon || !fill.icon.empty()) continue;
    switch (IconKindOf(name)) {
      case IconKind::File: fill.icon = name; break;
      case IconKind::Library: fill.icon = name + L",0"; break;
      case IconKind::None: break;
    }
  }
  return fill;
}

}  // namespace folvane
