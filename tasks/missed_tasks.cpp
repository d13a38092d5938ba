/*
 * Keeps the lines of the missed-tasks window. Report merges a batch into tasks_ and the parallel
 * rows_, sorted by due minute and then by task number, applies the after-run rule of reminders,
 * and shows the rows. OnRun opens a runnable line once. OnClose empties both lists. Because tasks_
 * and rows_ share indexes, every insert and erase is made on both.
 */
#include "tasks/missed_tasks.h"

#include <algorithm>
#include <cstdio>

#include "core/calendar.h"
#include "tasks/task_keys.h"
#include "tasks/task_settings.h"

namespace pelvane {

namespace k = task_keys;

std::string MissedDueText(std::int64_t wallMinute) {
  const platform::LocalTime t = WallTime(wallMinute);
  char text[32];
  // For example, March 15 at 08:05 gives "3月15日 08:05"; the month and day carry no leading zero.
  std::snprintf(text, sizeof text, "%d月%d日 %02d:%02d", t.month, t.day, t.hour, t.minute);
  return text;
}

void MissedTasks::Report(const std::vector<MissedTask>& tasks) {
  if (tasks.empty() || !TaskSettings(settings_).MissedTasksShown()) return;
  for (const MissedTask& task : tasks) {
    // A task missed again takes the place of its earlier line.
    const auto same = std::find_if(tasks_.begin(), tasks_.end(),
                                   [&](const MissedTask& shown) { return shown.number == task.number; });
    if (same != tasks_.end()) {
      // The row is erased first, while `same` still points into tasks_ and gives the row's index.
      rows_.erase(rows_.begin() + (same - tasks_.begin()));
      tasks_.erase(same);
    }
    // upper_bound places a task after others with the same key. For example, with due minutes 10
    // and 20 held, a new 20 goes in at index 2.
    const auto at = std::upper_bound(tasks_.begin(), tasks_.end(), task, [](const MissedTask& a, const MissedTask& b) {
      return a.due != b.due ? a.due < b.due : a.number < b.number;
    });
    const auto index = at - tasks_.begin();
    tasks_.insert(at, task);
    rows_.insert(rows_.begin() + index,
                 MissedRow{MissedDueText(task.due), task.name, task.content, task.run != LateRun::None, false});
  }
  {
    // The after-run rules of all the reminders in this batch share one settings batch.
    SettingsBatch batch(settings_);
    for (const MissedTask& task : tasks) {
      if (task.run == LateRun::None) AfterRun(task);
    }
  }
  shown_ = true;
  view_.Show(rows_);
}

void MissedTasks::OnRun(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= tasks_.size()) return;
  MissedRow& line = rows_[static_cast<std::size_t>(row)];
  const MissedTask& task = tasks_[static_cast<std::size_t>(row)];
  // A line without 运行, or one already run, ignores the press, so a line opens its task at most
  // once.
  if (!line.runnable || line.ran) return;
  switch (task.run) {
    case LateRun::Program:
      actions_.OpenTaskPath(task.entry, actions_.FolderOf(task.entry.path));
      break;
    case LateRun::Address:
      actions_.OpenTaskPath(task.entry, "");
      break;
    case LateRun::NewBrowserWindow:
      actions_.OpenInNewBrowserWindow(task.entry);
      break;
    case LateRun::None:
      return;
  }
  line.ran = true;
  AfterRun(task);
  view_.Show(rows_);
}

void MissedTasks::OnClose() {
  tasks_.clear();
  rows_.clear();
  shown_ = false;
  view_.Close();
}

void MissedTasks::AfterRun(const MissedTask& task) {
  const int n = task.number;
  // Path and time must both still match the record; otherwise the number may now belong to another
  // task.
  if (records_.Read(n, k::kPath) != task.entry.path || records_.Read(n, k::kTime) != task.entry.time) return;
  records_.current = n;
  actions_.AfterRun();
}

}  // namespace pelvane
