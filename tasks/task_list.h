// The list of stored tasks as the task editor's list page shows it: one row
// per task with its number, kind, name, a time text and a command text
// composed from its keys, the colour of its after-run rule, and whether it
// is switched on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rgb.h"
#include "tasks/task_record.h"

namespace pelvane {

inline constexpr std::string_view kListColumns[] = {"序号", "类型", "名称", "时间", "命令"};

// The kind cell of a task deleted after its run, and of one cleared after it.
inline constexpr Rgb kDeleteAfterRunColour{192, 0, 0};
inline constexpr Rgb kClearAfterRunColour{0, 128, 128};

struct TaskRow {
  int number = 0;
  std::string kind, name, time, command;
  std::optional<Rgb> kindColour;
  bool enabled = false;
  bool operator==(const TaskRow&) const = default;
};

// Every task from 1 to the scan bound that has a name, in number order.
std::vector<TaskRow> ListTaskRows(TaskRecords& records);

}  // namespace pelvane
