#pragma once

#include <string>

namespace folvane {

// Why an icon location cannot be shown.
enum class IconFault {
  None,
  Missing,     // no file of that name
  Folder,      // the name is a folder's
  Unreadable,  // the file cannot be opened or read
  NotAnIcon,   // neither an icon file nor a library holding icons
  NoSuchIcon,  // a library without the icon the index names
};

// The reason in words, naming the file as it was resolved: "C:\x\a.ico does
// not exist". Empty for IconFault::None.
std::wstring DescribeIconFault(IconFault fault, const std::wstring& file, int index);

}  // namespace folvane
