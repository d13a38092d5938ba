// Tasks whose minute came while the computer slept or the program was not
// running. None of them runs late by itself: reminders are shown together in
// one window, 错过的任务, programs and web addresses wait there for 运行, and
// the rest (power, file and process actions) are let go.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "tasks/task_actions.h"
#include "tasks/task_record.h"

namespace pelvane {

inline constexpr std::string_view kMissedTasksCaption = "错过的任务";
inline constexpr std::string_view kMissedDueHeading = "时间";
inline constexpr std::string_view kMissedNameHeading = "名称";
inline constexpr std::string_view kMissedContentHeading = "内容";
inline constexpr std::string_view kMissedRunCaption = "运行";
inline constexpr std::string_view kMissedRanCaption = "已运行";
inline constexpr std::string_view kMissedCloseCaption = "关闭";

// What 运行 does for a missed task.
enum class LateRun {
  None,              // a reminder: shown, nothing to run
  Program,           // opened with its folder as working directory
  Address,           // opened as it is (the web address of a repeat)
  NewBrowserWindow,  // a web address in a new browser window
};

struct MissedTask {
  int number = 0;
  std::int64_t due = 0;  // the minute of the clock's face it was due (calendar.h)
  std::string name;
  std::string content;  // the reminder's text, its music file, or the path
  LateRun run = LateRun::None;
  TaskEntry entry;  // what 运行 opens
};

// One line of the window.
struct MissedRow {
  std::string due, name, content;
  bool runnable = false;  // it has 运行
  bool ran = false;       // 运行 was pressed: it shows 已运行, and is disabled
  bool operator==(const MissedRow&) const = default;
};

// "3月15日 08:30"
std::string MissedDueText(std::int64_t wallMinute);

class MissedTasksView {
 public:
  virtual ~MissedTasksView() = default;
  // Shows the window with these lines; the window is made on first use.
  virtual void Show(const std::vector<MissedRow>& rows) = 0;
  virtual void Close() = 0;
};

class MissedTasks {
 public:
  MissedTasks(Settings& settings, TaskRecords& records, TaskActions& actions, MissedTasksView& view)
      : settings_(settings), records_(records), actions_(actions), view_(view) {}

  // Missed tasks worth telling, as the scheduler found them: shown with the
  // lines already open, one line per task (its latest due minute). A reminder
  // counts as run once shown: its after-run rule applies. With 显示错过的任务
  // off nothing happens.
  void Report(const std::vector<MissedTask>& tasks);

  // From the view: 运行 of line `row`, and 关闭 (or the close box, Esc).
  void OnRun(int row);
  void OnClose();

  bool Shown() const { return shown_; }
  const std::vector<MissedRow>& Rows() const { return rows_; }

 private:
  // The after-run rule of a task run late, unless its record has changed
  // meanwhile (deleted, or another task saved under its number).
  void AfterRun(const MissedTask& task);

  Settings& settings_;
  TaskRecords& records_;
  TaskActions& actions_;
  MissedTasksView& view_;
  // The lines shown, in order of due minute, and the tasks behind them.
  std::vector<MissedTask> tasks_;
  std::vector<MissedRow> rows_;
  bool shown_ = false;
};

}  // namespace pelvane
