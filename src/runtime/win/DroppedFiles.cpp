/*
 * Owns a drop handle. The constructor counts it, and the destructor finishes the drop and uncounts
 * it. Names sizes each file name to its reported length.
 */
#include "runtime/win/DroppedFiles.h"

#include "win32/HandleCount.h"

namespace folvane {

DroppedFiles::DroppedFiles(HDROP drop) : drop_(drop) {
  if (drop_) HandleCount::Created(HandleKind::Drop);
}

DroppedFiles::~DroppedFiles() {
  if (!drop_) return;
  DragFinish(drop_);
  HandleCount::Released(HandleKind::Drop);
}

std::vector<std::wstring> DroppedFiles::Names() const {
  std::vector<std::wstring> names;
  if (!drop_) return names;
  // Index 0xFFFFFFFF asks for the number of files instead of a name.
  const UINT count = DragQueryFileW(drop_, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // Asked for its length first, so a name of any length arrives whole.
    const UINT length = DragQueryFileW(drop_, i, nullptr, 0);
    std::wstring name(static_cast<std::size_t>(length) + 1, L'\0');
    const UINT got = DragQueryFileW(drop_, i, name.data(), length + 1);
    // Trims the extra slot that held the terminator.
    name.resize(got);
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace folvane
