// Saving the task editor's draft as a new task: three checks, a fresh task
// number, and the task's keys written in a fixed order. A save never edits
// a stored task; a task is changed by deleting it and saving a new one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tasks/task_draft.h"
#include "tasks/task_record.h"

namespace pelvane {

inline constexpr std::string_view kEmptyPathMessage = "路径不能为空";
inline constexpr std::string_view kBadTimeMessage = "时间格式不正确";
inline constexpr std::string_view kEmptyNameMessage = "名称不能为空";
inline constexpr std::string_view kTasksFullMessage = "计划任务已满 (最多 352 个)，请先删除不用的任务";

enum class SaveRefusal { None, EmptyPath, BadTime, EmptyName, Full };

struct SaveResult {
  SaveRefusal refusal = SaveRefusal::None;
  int number = 0;  // the new task's number when saved
};

// The time of day as "hh:mm" when the text reads as hours and minutes of
// at most 5 characters ("8:30" gives "08:30"); nothing otherwise.
std::optional<std::string> TimeOfDay(std::string_view text);

// Number boxes that were emptied or hold something else than a number are
// read the way a user means them.
// The repeat value and count: empty, 0 or not a number is "1".
std::string CountOrOne(std::string_view text);
// The countdown seconds: below 1 or not a number is "10".
std::string CountdownOrTen(std::string_view text);

// Checks the draft and, when it passes, writes it as task n, raises the
// scan bound, and clears what a save clears in the draft. A refused save
// writes nothing.
SaveResult SaveTask(TaskDraft& draft, TaskRecords& records);

}  // namespace pelvane
