#pragma once
// Sets a flag for the length of a scope ("loading", "busy", "hold the
// paint") and gives it back the value it had, however the scope is left -
// so a nested scope that sets the same flag does not clear it early.

namespace folvane {

class FlagScope {
 public:
  explicit FlagScope(bool& flag, bool value = true) : flag_(flag), old_(flag) { flag_ = value; }
  ~FlagScope() { flag_ = old_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool old_;
};

}  // namespace folvane
