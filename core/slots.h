// The numbered records of a group's icons and of the task list both run
// from 1 to this bound: a main page of 32 cells and ten pages of 32.
#pragma once

namespace pelvane {

inline constexpr int kSlotCount = 352;

}  // namespace pelvane
