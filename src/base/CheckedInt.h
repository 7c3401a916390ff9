#pragma once
// Integer arithmetic that cannot overflow. Sizes and coordinates that come
// from files or callers are combined in 64 bits and brought back to int by
// clamping, so no sum on its way to a row pointer can wrap.

#include <algorithm>
#include <cstdint>

namespace folvane {

constexpr bool FitsInt(std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The int nearest to `v`.
constexpr int ClampToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// a + b, held at the ends of the int range instead of wrapping.
constexpr int SaturatingAdd(int a, int b) { return ClampToInt(std::int64_t{a} + b); }

}  // namespace folvane
