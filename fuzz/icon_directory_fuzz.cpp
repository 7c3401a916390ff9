// Icon files and libraries' icon groups from strangers: the directory is
// read or refused, every image of an icon file lies inside the file, and the
// best image for any size is one of those read.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/IconDirectory.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An exact-size copy, so that a read one byte past the input is caught.
  const std::vector<char> input(data, data + size);
  const std::string_view file(input.data(), input.size());
  if (const auto group = folvane::ReadIconGroup(file)) {
    Check(!group->empty());
    for (int side : {16, 32, 256}) Check(folvane::BestIconImage(*group, side) < group->size());
  }
  const auto images = folvane::ReadIconDirectory(file);
  if (!images) return 0;
  Check(!images->empty());
  for (const folvane::IconImage& image : *images) {
    Check(image.size > 0);
    Check(image.offset <= file.size() && image.size <= file.size() - image.offset);
    Check(image.width > 0 && image.height > 0 && image.width <= 1024 && image.height <= 1024);
    // What the preview hands on to the system's decoder.
    const std::string_view bytes = file.substr(image.offset, image.size);
    Check(bytes.size() == image.size);
  }
  for (int side : {0, 1, 16, 32, 48, 256, 1024, 100000}) {
    Check(folvane::BestIconImage(*images, side) < images->size());
  }
  return 0;
}
