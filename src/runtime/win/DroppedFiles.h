#pragma once
// The files of a drop (WM_DROPFILES), owned from the moment the message
// arrives: the system's drop memory is given back however the handling ends.

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace folvane {

class DroppedFiles {
 public:
  explicit DroppedFiles(HDROP drop);
  ~DroppedFiles();
  DroppedFiles(const DroppedFiles&) = delete;
  DroppedFiles& operator=(const DroppedFiles&) = delete;

  // Every dropped name, in the order of the drop, each of any length.
  std::vector<std::wstring> Names() const;

 private:
  HDROP drop_;
};

}  // namespace folvane
