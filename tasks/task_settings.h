// The settings model of the scheduled tasks' options (section TOLV); the
// task records of section JH have theirs in task_record.h.
#pragma once

#include "core/settings.h"

namespace pelvane {

class TaskSettings {
 public:
  explicit TaskSettings(Settings& settings) : s_(settings) {}

  // 显示错过的任务 (`mt`): judged leniently, so a file without it shows the
  // window; written "1" or "0".
  bool MissedTasksShown();
  void SetMissedTasksShown(bool on);

 private:
  Settings& s_;
};

}  // namespace pelvane
