/*
 * Holds the live counters and the cache-release callbacks in function-local statics, built on
 * their first use.
 */
#include "win32/HandleCount.h"

namespace folvane {

HandleCount::LiveCounts& HandleCount::counts() {
  static LiveCounts live{};
  return live;
}

std::vector<void (*)()>& HandleCount::caches() {
  static std::vector<void (*)()> list;
  return list;
}

void HandleCount::AddCache(void (*release)()) {
  // A callback registered twice is kept once, so ReleaseCaches runs it once.
  for (auto* known : caches())
    if (known == release) return;
  caches().push_back(release);
}

void HandleCount::ReleaseCaches() {
  for (auto* release : caches()) release();
}

}  // namespace folvane
