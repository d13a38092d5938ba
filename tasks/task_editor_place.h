// Where the task editor was when it was last closed: its height, width,
// left and top in twips, kept in the general section.
#pragma once

#include <optional>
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

// A window's place in twips; a part not given is left as it is.
struct WindowPlace {
  std::optional<int> height, width, left, top;
  bool operator==(const WindowPlace&) const = default;
};

// What restoring puts back: height, width, left and top in that order, up
// to the first of them that is missing or not a number.
WindowPlace PlaceToRestore(const TaskEditorPlace& stored);

// Writes the place as the text of single-precision numbers ("6555").
void WriteTaskEditorPlace(Settings& settings, int height, int width, int left, int top);

}  // namespace pelvane
