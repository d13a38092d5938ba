// Where the task editor was when it was last closed: its height, width,
// left and top in twips, kept in the general section.
#pragma once

#include <string>

#include "core/settings.h"

namespace pelvane {

// Height, width and left as stored (a missing one stops the restore there),
// top as a whole number (0 when missing or not a number).
struct TaskEditorPlace {
  std::string height, width, left;
  int top = 0;
};

TaskEditorPlace ReadTaskEditorPlace(Settings& settings);

}  // namespace pelvane
