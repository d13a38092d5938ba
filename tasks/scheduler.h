// The scheduler: the task table and the clocks that decide when a task is
// due. It runs on the user-interface thread's timers; a due task is handed
// to the task actions.
#pragma once

#include <array>
#include <string>

#include "core/startup.h"
#include "platform/clock.h"
#include "platform/timers.h"
#include "tasks/task_actions.h"
#include "tasks/task_record.h"

namespace pelvane {

class Scheduler final : public SchedulerStartup {
 public:
  // The table is loaded again when someone else changes the tasks in the file.
  Scheduler(TaskRecords& records, TaskActions& actions, platform::Clock& clock, platform::Timers& timers);

  // Start-up: the start-delay counter (only when some task has a delay; a
  // second start does nothing), the table, and last the minute clock.
  void StartStartDelayCounter() override;
  void LoadTaskTable() override;
  void StartMinuteClock() override;
  // After a save, a delete or a change of a task's enabled box.
  void RequestTableReload();

  void LoadRepeatState();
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
  int TableBound() const { return bound_ < kSchedulerCapacity ? bound_ : kSchedulerCapacity; }
  bool Enabled(int n) const { return !table_[n].enabled.empty(); }
  bool AtMinute(int n) const { return table_[n].time == minuteText_ && Enabled(n); }
  void MinuteClockTick();
  void SecondClockTick();

  void CheckWeekdayTask(int n);
  void CheckDailyTask(int n);
  void CheckMonthDayTask(int n);
  void CheckDayOfMonthTask(int n);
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
  platform::Clock& clock_;
  platform::Timers& timers_;

  int bound_ = 0;
  std::array<TaskEntry, kSchedulerCapacity + 1> table_{};
  std::array<Repeat, kSchedulerCapacity + 1> repeat_{};
  // The minute clock's held text starts as no time at all, so the first
  // tick always runs the checks.
  std::string minuteText_ = "--:--", secondText_;
  long long startupSeconds_ = 0;
  std::string weekday_, day_, monthDay_;
  platform::Timers::Id minuteClock_ = 0, secondClock_ = 0, startDelayClock_ = 0, reloadTimer_ = 0;
  SettingsSubscription subscription_;
};

}  // namespace pelvane
