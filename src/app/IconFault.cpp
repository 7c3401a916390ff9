/*
 * Turns an IconFault into a sentence that names the resolved file, for the status line.
 */
#include "app/IconFault.h"

namespace folvane {

std::wstring DescribeIconFault(IconFault fault, const std::wstring& file, int index) {
  switch (fault) {
    case IconFault::None: return {};
    case IconFault::Missing: return file + L" does not exist";
    case IconFault::Folder: return file + L" is a folder";
    case IconFault::Unreadable: return file + L" cannot be read";
    case IconFault::NotAnIcon: return file + L" is not an icon file";
    case IconFault::NoSuchIcon:
      // The id is negated as a long long, so the lowest int cannot overflow; -112 gives "holds no
      // icon with the id 112".
      if (index < 0) return file + L" holds no icon with the id " + std::to_wstring(-static_cast<long long>(index));
      return file + L" holds no icon number " + std::to_wstring(index);
  }
  // Reached only for a value outside the enumerators.
  return {};
}

}  // namespace folvane
