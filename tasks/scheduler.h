// The scheduler: the task table and the clocks that decide when a task is
// due. It runs on the user-interface thread's timers; a due task is handed
// to the task actions.
//
// The minute clock keeps the last minute of the clock's face it looked at.
// Minutes that went by unseen (sleep, a busy machine, the clock set forward,
// the time the program was not running since the last exit) hold missed
// tasks, which never run late by themselves (MissedTasks). A minute seen
// once is never run again: not when the clock is set back, nor in the hour a
// daylight-saving change repeats. A local time the change skips is due at
// the first minute after it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/startup.h"
#include "platform/clock.h"
#include "platform/timers.h"
#include "tasks/missed_tasks.h"
#include "tasks/task_actions.h"
#include "tasks/task_record.h"

namespace pelvane {

class Scheduler final : public SchedulerStartup {
 public:
  // The table is loaded again when someone else changes the tasks in the file.
  Scheduler(TaskRecords& records, TaskActions& actions, MissedTasks& missed, platform::Clock& clock,
            platform::Timers& timers);

  // Start-up: the start-delay counter (only when some task has a delay; a
  // second start does nothing), the table, and last the minute clock.
  void StartStartDelayCounter() override;
  void LoadTaskTable() override;
  // The minutes up to the last exit (`LT`) count as seen.
  void StartMinuteClock() override;
  // The computer woke, the session was unlocked or the clock was changed:
  // the minute clock looks at the clock now rather than on its next tick.
  void CheckClockNow();
  // After a save, a delete or a change of a task's enabled box.
  void RequestTableReload();

  void LoadRepeatState();
  // The checks of the minute being looked at.
  void OnMinuteTick();
  void OnSecondTick();
  void OnStartupSecond();

  // For tests and the benchmark.
  const TaskEntry& Entry(int n) const { return table_[n]; }
  int ScanBound() const { return bound_; }
  bool SecondClockRunning() const { return secondClock_ != 0; }

 private:
  struct Repeat {
    long long interval = 0, elapsed = 0, runs = 0;
    std::string action, count, endName;
  };
  // How a task due in the minute of the checks runs.
  enum class Due { No, Run, StartRepeat };

  int TableBound() const { return bound_ < kSchedulerCapacity ? bound_ : kSchedulerCapacity; }
  bool Enabled(int n) const { return !table_[n].enabled.empty(); }
  bool AtMinute(int n) const { return table_[n].time == minuteText_ && Enabled(n); }
  void MinuteClockTick();
  void SecondClockTick();
  // The checks look at this minute of the clock's face.
  void CheckMinute(std::int64_t wallMinute);
  // The guards of the minute checks: the kind read from the file and the
  // day it asks for.
  Due DueInMinute(int n);
  // The tasks due in the minutes (from, to] of the clock's face that went by
  // unseen, except those that ran now, to the missed tasks.
  void ReportMissed(std::int64_t from, std::int64_t to);
  // What a missed task would have done, and whether it is worth telling.
  std::optional<MissedTask> Missed(int n, Due due);

  void CheckStartupTask(int n);
  void RunDueTask(int n);
  void StartRepeat(int n);
  void RunRepeatTask(int n);
  void FileOperation(int n);
  void Reminder(int n);
  // The repeat count as a number of runs; -1 without end.
  long long RepeatCount(int n) const;

  TaskRecords& records_;
  TaskActions& actions_;
  MissedTasks& missed_;
  platform::Clock& clock_;
  platform::Timers& timers_;

  int bound_ = 0;
  std::array<TaskEntry, kSchedulerCapacity + 1> table_{};
  std::array<Repeat, kSchedulerCapacity + 1> repeat_{};
  // The minute the checks look at, "hh:mm", with its weekday, day and
  // month-day; no time at all before the first look.
  std::string minuteText_ = "--:--", secondText_;
  // The latest minute of the clock's face looked at; nothing before the
  // first look of a program that has no last exit to go by.
  std::optional<std::int64_t> seen_;
  // The tasks the checks found due since the minute clock's last look.
  std::vector<int> ranNow_;
  long long startupSeconds_ = 0;
  std::string weekday_, day_, monthDay_;
  platform::Timers::Id minuteClock_ = 0, secondClock_ = 0, startDelayClock_ = 0, reloadTimer_ = 0;
  SettingsSubscription subscription_;
};

}  // namespace pelvane
