#pragma once

#include <string>

namespace folvane {

// Where an icon is, as desktop.ini and the icon field give it: a file, and
// which of its icons. In a library (.dll, .exe) an index from 0 counts the
// icon groups in the order the file lists them; a negative index -n names
// the group whose resource id is n, as the system writes them
// ("%SystemRoot%\system32\imageres.dll,-112"). An .ico file has one icon.
struct IconLocation {
  std::wstring file;
  int index = 0;
  bool indexGiven = false;  // the text ended in ",<number>"
};

// "path" or "path,index". Only a last comma followed by a whole number
// (blanks around it allowed) starts the index, so a comma inside a folder
// name stays part of the path. A number out of range is no index.
IconLocation ParseIconLocation(const std::wstring& text);

// The text of a location read from the keys IconFile and IconIndex: the file
// alone for index 0, "file,index" otherwise.
std::wstring IconLocationText(const std::wstring& file, int index);

// The IconIndex value as the shell reads it: a leading whole number, else 0.
int ParseIconIndex(const std::wstring& text);

// Same file (letters compared without regard to case) and same index.
bool SameIconLocation(const IconLocation& a, const IconLocation& b);

}  // namespace folvane
