// The launcher's in-memory state, shared by the grid, launching and the
// editing commands. Owned by the panel for the life of the program.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "launcher/icon_records.h"
#include "launcher/launcher_keys.h"

namespace pelvane::launcher {

enum class AddMode { None, Place };

// A control the highlight frame can be drawn around.
struct FrameTarget {
  enum class Kind { Cell, Tab };
  Kind kind = Kind::Cell;
  int index = 0;  // cell 1-32 or tab 1-10
  bool operator==(const FrameTarget&) const = default;
};

// A copy, cut or swap started on one icon and waiting for its target cell.
struct PendingEdit {
  enum class Kind { None, Copy, Cut, Swap };
  Kind kind = Kind::None;
  std::string sourceGroup;
  int sourceSlot = 0, sourceCell = 0, sourcePage = 0;
  std::string sourcePicture;  // the icon source the source cell showed
  IconRecord source;          // read when a swap starts
};

// A Ctrl-drag of an icon to another cell of the same page.
struct DragState {
  bool active = false;
  std::string sourceGroup;
  int sourceSlot = 0, sourceCell = 0;
  std::string dragPicture;
  int targetCell = 0, targetSlot = 0;
};

// Which items of the panel menu the last press enabled.
struct PanelMenuEnables {
  bool iconCommands = false;  // 定位图标, 发送桌面
  bool deleteIcon = false;
  bool editSubmenu = false;  // 编辑图标 and its items; disabled at start
};

struct PanelState {
  std::string currentGroupName{kNoGroupSection};
  std::optional<int> currentGroupIndex;
  int currentPage = 0;
  int hoveredCell = 0, hoveredSlot = 0;  // 0: none yet
  std::string hoveredPath;
  int pressedCell = 0, pressedSlot = 0;
  int contextSlot = 0;
  AddMode addMode = AddMode::None;
  std::array<std::string, kCellCount> cellCaptions;
  // The group count as read at the last refresh of the group buttons.
  std::string buttonGroupCount;
  std::array<std::string, kGroupButtonCount> buttonCaptions;
  std::string lastPointedGroupName;
  // The press that belongs to the coming click completed a copy, cut or swap.
  bool pressCompletedEdit = false;
  std::optional<FrameTarget> frame;  // where the highlight frame is shown
  // The paths or the one text of the drop being added; empty otherwise.
  std::vector<std::string> dropQueue;
  // The caption for the icon now added through a shortcut.
  std::string captionOverride;
  PendingEdit pending;
  // The grid shows icons found by typing instead of the page; showing a
  // page ends that.
  bool searching = false;
  PanelMenuEnables menu;
  DragState drag;
};

}  // namespace pelvane::launcher
