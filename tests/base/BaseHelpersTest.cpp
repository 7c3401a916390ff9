// The window-free helpers: saturating arithmetic at the ends of the int
// range, the flag scope's restore order, and the text conversions' edge
// code units.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "base/CheckedInt.h"
#include "base/FlagScope.h"
#include "base/TextConversion.h"

namespace folvane {
namespace {

TEST(CheckedInt, SumsStopAtTheEndsOfTheRange) {
  struct Case {
    int a, b, sum;
  } const cases[] = {
      {1, 2, 3},
      {INT32_MAX, 1, INT32_MAX},
      {INT32_MAX, INT32_MAX, INT32_MAX},
      {INT32_MIN, -1, INT32_MIN},
      {INT32_MIN, INT32_MAX, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
  }
  EXPECT_TRUE(FitsInt(INT32_MIN));
  EXPECT_FALSE(FitsInt(std::int64_t{INT32_MAX} + 1));
  EXPECT_EQ(ClampToInt(std::int64_t{1} << 40), INT32_MAX);
  EXPECT_EQ(ClampToInt(-(std::int64_t{1} << 40)), INT32_MIN);
}

TEST(FlagScope, NestedScopesGiveBackTheValueTheyFound) {
  bool busy = false;
  {
    FlagScope outer(busy);
    EXPECT_TRUE(busy);
    {
      FlagScope inner(busy);
      FlagScope cleared(busy, false);
      EXPECT_FALSE(busy);
    }
    EXPECT_TRUE(busy);  // the inner scopes did not clear the outer one's flag
  }
  EXPECT_FALSE(busy);
  try {
    FlagScope thrown(busy);
    throw std::runtime_error("left early");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(busy);
}

TEST(TextConversion, Latin1KeepsEveryByteAndMarksWhatItCannotHold) {
  const std::string bytes{'A', '\0', static_cast<char>(0x80), static_cast<char>(0xFF)};
  const std::u16string wide = WidenLatin1(bytes);
  EXPECT_EQ(wide, (std::u16string{u'A', u'\0', u'\u0080', u'\u00FF'}));
  EXPECT_EQ(WidenLatin1ToWide(bytes), (std::wstring{L'A', L'\0', L'\u0080', L'\u00FF'}));
  EXPECT_EQ(NarrowLatin1(wide), bytes);
  EXPECT_EQ(NarrowLatin1(u"\u0100x\u20AC"), "?x?");
  EXPECT_EQ(ToU16(L"Ambrel \u00E9"), u"Ambrel \u00E9");
  EXPECT_EQ(ToWide(u"Ambrel \u00E9"), L"Ambrel \u00E9");
}

}  // namespace
}  // namespace folvane
