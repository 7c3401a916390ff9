/*
 * Checks FillFromDrop, which takes the control a drop landed on and the dropped names and returns
 * a folder path and an icon path. A table of cases, each under SCOPED_TRACE so a failure names its
 * case, covers which target accepts which kind, the ",0" index added to libraries and programs,
 * extensions matched without regard to case, and taking the first name of each kind.
 */
#include "app/FieldDrop.h"

#include <gtest/gtest.h>

namespace folvane {
namespace {

// Folders of the cases have no dot in their names.
bool IsFolder(const std::wstring& path) { return path.find(L'.') == std::wstring::npos; }

// The window accepts both kinds, while a field takes only its own, so a folder on the icon field
// or an icon on the folder field fills nothing; "no extension" is neither a folder by IsFolder,
// since dir.d has a dot, nor an icon.
TEST(FieldDrop, FoldersGoToTheFolderFieldIconsToTheIconField) {
  const struct {
    const char* name;
    DropTarget target;
    std::vector<std::wstring> names;
    const wchar_t* folder;
    const wchar_t* icon;
  } cases[] = {
      {"folder on the window", DropTarget::Window, {L"C:\\Work"}, L"C:\\Work", L""},
      {"folder on the folder field", DropTarget::FolderField, {L"C:\\Work"}, L"C:\\Work", L""},
      {"folder on the icon field", DropTarget::IconField, {L"C:\\Work"}, L"", L""},
      {"icon on the icon field", DropTarget::IconField, {L"C:\\i\\a.ico"}, L"", L"C:\\i\\a.ico"},
      {"icon on the window", DropTarget::Window, {L"C:\\i\\a.ICO"}, L"", L"C:\\i\\a.ICO"},
      {"icon on the folder field", DropTarget::FolderField, {L"C:\\i\\a.ico"}, L"", L""},
      {"library gets its first icon", DropTarget::IconField, {L"C:\\lib\\shapes.dll"}, L"", L"C:\\lib\\shapes.dll,0"},
      {"program gets its first icon", DropTarget::IconField, {L"C:\\a b\\tool.Exe"}, L"", L"C:\\a b\\tool.Exe,0"},
      {"icon library", DropTarget::IconField, {L"C:\\set.icl"}, L"", L"C:\\set.icl,0"},
      {"other files are left alone", DropTarget::Window, {L"C:\\notes.txt", L"C:\\pic.png"}, L"", L""},
      {"no extension", DropTarget::IconField, {L"C:\\dir.d\\icox"}, L"", L""},
      {"first of each kind", DropTarget::Window,
       {L"C:\\notes.txt", L"C:\\b.ico", L"C:\\One", L"C:\\c.ico", L"C:\\Two"}, L"C:\\One", L"C:\\b.ico"},
      {"nothing dropped", DropTarget::Window, {}, L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // IsFolder decides folders here, so the cases need no real file system.
    const DropFill fill = FillFromDrop(c.target, c.names, IsFolder);
    EXPECT_EQ(fill.folder, c.folder);
    EXPECT_EQ(fill.icon, c.icon);
  }
}

}  // namespace
}  // namespace folvane
