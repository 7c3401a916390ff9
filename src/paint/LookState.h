#pragma once
// The look a control or part is painted in. The numbers are the state
// columns of a skin's sections, masks and glyphs (normal, hot, pressed):
// painters index with StateColumn, and stored data carries the same values.

namespace folvane {

enum class LookState : int { Normal = 0, Hot = 1, Pressed = 2 };

constexpr int StateColumn(LookState state) { return static_cast<int>(state); }

}  // namespace folvane
