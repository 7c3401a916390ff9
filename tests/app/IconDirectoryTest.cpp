/*
 * Checks ReadIconDirectory, ReadIconGroup and BestIconImage on icon data built byte by byte.
 * Helpers write the little-endian directory header and sixteen-byte entries, followed by a minimal
 * header for each image, either a PNG signature and IHDR or a bitmap info header, so the reader
 * sees real layouts without pixel data. Tests cover which image is chosen for a 32-pixel target,
 * which inputs are refused outright, and entries dropped for pointing past the end.
 */
#include "app/IconDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace folvane {
namespace {

// Width and height in pixels, bitCount the colour depth, png the image format.
struct ImageShape {
  int width, height, bitCount;
  bool png;
};

// Appends the low byte first; Put(out, 0x0102, 2) appends 02 then 01.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// The image's own header only: enough for the directory reader.
std::string Image(const ImageShape& s) {
  // PNG: the signature, then the IHDR chunk's length 13 and type, then width and height big-endian
  // as PNG stores them. Bitmap: the 40-byte info header, height doubled as icon bitmaps count
  // colour and mask rows together; 4+4+4+2+2+24 bytes make the 40.
  std::string image;
  if (s.png) {
    // The length 16 is given because the literal holds NUL bytes, where a plain string conversion
    // would stop.
    image = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {static_cast<std::uint32_t>(s.width), static_cast<std::uint32_t>(s.height)}) {
      for (int shift = 24; shift >= 0; shift -= 8) image += static_cast<char>(v >> shift & 0xFF);
    }
  } else {
    Put(image, 40, 4);
    Put(image, s.width, 4);
    Put(image, 2 * s.height, 4);
    Put(image, 1, 2);
    Put(image, s.bitCount, 2);
    image += std::string(24, '\0');
  }
  return image;
}

// Directory entries as icon editors write them: 0 for 256, and no depth
// for PNG images.
std::string IconFile(const std::vector<ImageShape>& images) {
  // Header: reserved 0, type 1 for icons, then the count. Image data starts after the header and
  // all entries, 6 + 16 per image, so 38 for two, and each image follows the one before.
  std::string file;
  Put(file, 0, 2);
  Put(file, 1, 2);
  Put(file, static_cast<std::uint32_t>(images.size()), 2);
  std::string data;
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (const ImageShape& s : images) {
    const std::string image = Image(s);
    // Size bytes hold 0 for 256; colour count and reserved are 0, planes 1, then depth, image size
    // and offset.
    file += static_cast<char>(s.width >= 256 ? 0 : s.width);
    file += static_cast<char>(s.height >= 256 ? 0 : s.height);
    Put(file, 0, 2);
    Put(file, 1, 2);
    Put(file, s.png ? 0 : s.bitCount, 2);
    Put(file, static_cast<std::uint32_t>(image.size()), 4);
    Put(file, offset, 4);
    offset += static_cast<std::uint32_t>(image.size());
    data += image;
  }
  return file + data;
}

// Exact size wins, else the smallest larger one, else the largest; among equal sizes the greater
// depth, and a 32-bit PNG beats an 8-bit bitmap. Entries written as 0 read back as width 256.
TEST(IconDirectory, PicksTheImageThatBestFits32) {
  const struct {
    const char* name;
    std::vector<ImageShape> images;
    std::size_t best;
  } cases[] = {
      {"16 first, 32 later", {{16, 16, 32, false}, {32, 32, 32, false}, {48, 48, 32, false}}, 1},
      {"256 PNG first", {{256, 256, 32, true}, {32, 32, 8, false}, {16, 16, 32, false}}, 1},
      {"256 PNG alone", {{256, 256, 32, true}}, 0},
      {"48 only", {{48, 48, 32, false}}, 0},
      {"16 or 48: the larger scales down", {{16, 16, 32, false}, {48, 48, 32, false}}, 1},
      {"24 or 256 or 64: the next larger", {{24, 24, 32, false}, {256, 256, 32, true}, {64, 64, 32, false}}, 2},
      {"all smaller: the largest", {{16, 16, 32, false}, {24, 24, 32, false}, {20, 20, 32, false}}, 1},
      {"same size: the deeper colour", {{32, 32, 4, false}, {32, 32, 32, false}, {32, 32, 8, false}}, 1},
      {"32 PNG beside 32 BMP of 8 bits", {{32, 32, 8, false}, {32, 32, 32, true}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto images = ReadIconDirectory(IconFile(c.images));
    ASSERT_TRUE(images);
    ASSERT_EQ(images->size(), c.images.size());
    for (std::size_t i = 0; i < images->size(); ++i) {
      EXPECT_EQ((*images)[i].width, c.images[i].width);
      EXPECT_EQ((*images)[i].png, c.images[i].png);
    }
    EXPECT_EQ(BestIconImage(*images, 32), c.best);
  }
}

TEST(IconDirectory, RefusesWhatIsNoIconDirectory) {
  std::string pngFile = Image({32, 32, 32, true});
  std::string cursor = IconFile({{32, 32, 32, false}});
  // Byte 2 is the type; 2 is a cursor.
  cursor[2] = 2;
  // Header only, with the count set to zero.
  std::string noImages = IconFile({{32, 32, 32, false}}).substr(0, 6);
  noImages[4] = 0;
  // Thirty bytes cannot hold two 16-byte entries after the 6-byte header.
  const std::string truncatedEntries = IconFile({{32, 32, 32, false}, {16, 16, 32, false}}).substr(0, 30);
  std::string outside = IconFile({{32, 32, 32, false}});
  // Byte 6+12+3 is the highest byte of the first entry's offset.
  outside[6 + 12 + 3] = '\x7f';  // offset far past the end
  std::string huge = IconFile({{32, 32, 32, false}});
  for (int i = 0; i < 4; ++i) huge[6 + 8 + i] = '\xff';  // offset + size would wrap
  for (const std::string& bytes : {std::string(), pngFile, cursor, noImages, truncatedEntries, outside, huge}) {
    EXPECT_FALSE(ReadIconDirectory(bytes));
  }
}

TEST(IconDirectory, LeavesOutImagesOutsideTheFile) {
  std::string file = IconFile({{16, 16, 32, false}, {32, 32, 32, false}});
  // The third byte of the second entry's offset: that entry now points past the end and is
  // dropped, while the first stays.
  file[6 + 16 + 12 + 2] = '\x7f';
  const auto images = ReadIconDirectory(file);
  ASSERT_TRUE(images);
  ASSERT_EQ(images->size(), 1u);
  EXPECT_EQ((*images)[0].width, 16);
}

// A library's icon group lists its images by resource id; the sizes come
// from the entries (0 for 256), and a group cut short is no group.
TEST(IconDirectory, ReadsALibrarysIconGroup) {
  // Group entries are 14 bytes: the file entry's fields with a 2-byte resource id in place of the
  // 4-byte offset; the size 1000 is checked against nothing here.
  std::string group;
  Put(group, 0, 2), Put(group, 1, 2), Put(group, 2, 2);
  for (const auto& [side, bits, id] : {std::tuple{16, 32, 7}, std::tuple{0, 32, 9}}) {
    Put(group, side, 1), Put(group, side, 1), Put(group, 0, 2), Put(group, 1, 2), Put(group, bits, 2);
    Put(group, 1000, 4), Put(group, id, 2);
  }
  const auto images = ReadIconGroup(group);
  ASSERT_TRUE(images);
  ASSERT_EQ(images->size(), 2u);
  EXPECT_EQ((*images)[0].width, 16);
  EXPECT_EQ((*images)[0].resourceId, 7);
  EXPECT_EQ((*images)[1].width, 256);
  EXPECT_EQ((*images)[1].resourceId, 9);
  // 32 lies between 16 and 256, so the larger one, index 1, is chosen.
  EXPECT_EQ(BestIconImage(*images, 32), 1u);
  EXPECT_FALSE(ReadIconGroup(group.substr(0, group.size() - 1)));
  // A valid group header whose count is zero.
  EXPECT_FALSE(ReadIconGroup(std::string("\0\0\1\0\0\0", 6)));
}

}  // namespace
}  // namespace folvane
