#pragma once
// desktop.ini files as they are found on real folders, for the round trip
// of Apply and Remove: the special folders' own files, view settings, a
// folder shortcut, cloud-synced folders, hand-written files, and every
// encoding and line-break style the shell reads.

#include <cstdint>
#include <string>
#include <vector>

#include "app/Latin1CodePage.h"

namespace folvane::test_support {

constexpr char kDeleted[] = "<deleted>";

struct DesktopIniShape {
  const char* name;
  std::string bytes;
  std::uint32_t folderMarks;  // read-only, hidden, system as found
  std::uint32_t iniMarks;
  // The file after Apply and Remove. Apply keeps the folder's own icon (the
  // icon field as the folder fills it) and sets a tip; with a new icon Apply
  // writes C:\Icons\work.ico. Empty: the original bytes, which is what every
  // shape without the program's keys must give; kDeleted: the file is gone.
  std::string afterOwnIcon;
  std::string afterNewIcon;
};

inline std::vector<DesktopIniShape> DesktopIniShapes() {
  const std::string downloads =
      "\r\n[.ShellClassInfo]\r\nLocalizedResourceName=@%SystemRoot%\\system32\\shell32.dll,-21798\r\n"
      "IconResource=%SystemRoot%\\system32\\imageres.dll,-184\r\n";
  return {
      {"special folder with a localized name and IconResource", downloads, 0x1, 0x6, "",
       "\r\n[.ShellClassInfo]\r\nLocalizedResourceName=@%SystemRoot%\\system32\\shell32.dll,-21798\r\n"},
      {"special folder in UTF-16LE with a byte-order mark",
       Utf16Le(L"\uFEFF\r\n[.ShellClassInfo]\r\nLocalizedResourceName=@%SystemRoot%\\system32\\shell32.dll,-21798\r\n"
               L"IconResource=%SystemRoot%\\system32\\imageres.dll,-184\r\n"),
       0x1, 0x6, "",
       Utf16Le(L"\uFEFF\r\n[.ShellClassInfo]\r\nLocalizedResourceName=@%SystemRoot%\\system32\\shell32.dll,-21798\r\n")},
      {"special folder whose file also names an icon the old way",
       "\r\n[.ShellClassInfo]\r\nLocalizedResourceName=@%SystemRoot%\\system32\\shell32.dll,-21770\r\n"
       "IconResource=%SystemRoot%\\system32\\imageres.dll,-112\r\nIconFile=%SystemRoot%\\system32\\shell32.dll\r\n"
       "IconIndex=-235\r\n",
       0x1, 0x6,
       "\r\n[.ShellClassInfo]\r\nLocalizedResourceName=@%SystemRoot%\\system32\\shell32.dll,-21770\r\n"
       "IconResource=%SystemRoot%\\system32\\imageres.dll,-112\r\n",
       "\r\n[.ShellClassInfo]\r\nLocalizedResourceName=@%SystemRoot%\\system32\\shell32.dll,-21770\r\n"},
      {"special folder with its own tip",
       "[.ShellClassInfo]\r\nLocalizedResourceName=@%SystemRoot%\\system32\\shell32.dll,-21790\r\n"
       "InfoTip=@%SystemRoot%\\system32\\shell32.dll,-12689\r\nIconResource=%SystemRoot%\\system32\\imageres.dll,-108\r\n",
       0x1, 0x6,
       "[.ShellClassInfo]\r\nLocalizedResourceName=@%SystemRoot%\\system32\\shell32.dll,-21790\r\n"
       "IconResource=%SystemRoot%\\system32\\imageres.dll,-108\r\n",
       "[.ShellClassInfo]\r\nLocalizedResourceName=@%SystemRoot%\\system32\\shell32.dll,-21790\r\n"},
      {"view settings only", "[ViewState]\r\nMode=\r\nVid=\r\nFolderType=Pictures\r\n", 0x0, 0x2, "", ""},
      {"folder shortcut with a CLSID",
       "[.ShellClassInfo]\r\nCLSID2={0AFACED1-E828-11D1-9187-B532F1E9575D}\r\nFlags=2\r\nConfirmFileOp=0\r\n"
       "[{5984FFE0-28D4-11CF-AE66-08002B2E1262}]\r\nMode=4\r\n",
       0x1, 0x6, "", ""},
      {"cloud-synced folder",
       "[.ShellClassInfo]\r\nIconResource=C:\\Program Files\\Cloud Sync\\CloudSync.exe,0\r\n"
       "[ViewState]\r\nMode=\r\nVid=\r\nFolderType=Generic\r\n",
       0x1, 0x6, "", "[ViewState]\r\nMode=\r\nVid=\r\nFolderType=Generic\r\n"},
      {"comments and blank lines",
       "; written by hand\r\n\r\n[.ShellClassInfo]\r\n; keep this\r\n  ConfirmFileOp = 0\r\n\r\n\r\n[Other]\r\nA = 1\r\n\r\n",
       0x0, 0x0, "", ""},
      {"LF line breaks", "[.ShellClassInfo]\nLocalizedResourceName=Work\n[ViewState]\nMode=\n", 0x4, 0x2, "", ""},
      {"no final line break after another section", "[ViewState]\r\nMode=", 0x0, 0x2, "", ""},
      {"no final line break inside the section", "[.ShellClassInfo]\r\nConfirmFileOp=0", 0x0, 0x2, "", ""},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBF[.ShellClassInfo]\r\nLocalizedResourceName=Caf\xC3\xA9 \xE6\x96\x87\r\n", 0x0, 0x2, "", ""},
      {"code-page text", "[.ShellClassInfo]\r\nLocalizedResourceName=\xC9t\xE9\r\n", 0x0, 0x2, "", ""},
      {"IconResource only", "[.ShellClassInfo]\r\nIconResource=C:\\Icons\\old.ico,0\r\n", 0x0, 0x2, "", kDeleted},
      {"a tip only", "[.ShellClassInfo]\r\nInfoTip=Old tip\r\n", 0x2, 0x2, kDeleted, kDeleted},
      {"a tip only, no final line break", "[ViewState]\nMode=\n[.ShellClassInfo]\nInfoTip=Old tip", 0x0, 0x2,
       "[ViewState]\nMode=", "[ViewState]\nMode="},
  };
}

}  // namespace folvane::test_support
