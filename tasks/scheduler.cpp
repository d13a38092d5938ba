#include "tasks/scheduler.h"

#include <limits>

#include "core/numbers.h"
#include "core/settings_keys.h"
#include "tasks/task_keys.h"

namespace pelvane {

namespace k = task_keys;

namespace {
constexpr int kMinuteClockMs = 1000, kSecondClockMs = 900, kStartDelayMs = 1000, kReloadMs = 500;
constexpr int kEndProcessCalls = 10;
}  // namespace

Scheduler::Scheduler(TaskRecords& records, TaskActions& actions, platform::Clock& clock, platform::Timers& timers)
    : records_(records), actions_(actions), clock_(clock), timers_(timers) {
  // The editor's own saves ask for the reload themselves.
  subscription_ = records_.settings().Subscribe(keys::kTasks, {}, [this](const SettingsChange& change) {
    if (change.FromOutside()) LoadTaskTable();
  });
}

void Scheduler::StartStartDelayCounter() {
  if (startDelayClock_ || !records_.AnyStartDelay()) return;
  startDelayClock_ = timers_.StartRepeating(kStartDelayMs, [this] {
    ++startupSeconds_;
    OnStartupSecond();
  });
}

void Scheduler::StartMinuteClock() {
  if (minuteClock_) return;
  minuteClock_ = timers_.StartRepeating(kMinuteClockMs, [this] { MinuteClockTick(); });
}

void Scheduler::RequestTableReload() {
  if (reloadTimer_) return;
  reloadTimer_ = timers_.StartRepeating(kReloadMs, [this] { LoadTaskTable(); });
}

void Scheduler::LoadTaskTable() {
  SettingsBatch batch(records_.settings());  // one look at the file for the table
  bound_ = records_.ScanBound();
  for (int n = 1; n <= TableBound(); ++n) {
    TaskEntry& e = table_[n];
    e.time = records_.Read(n, k::kTime);
    e.path = records_.Read(n, k::kPath);
    e.enabled = records_.Read(n, k::kEnabled);
    e.show = records_.Read(n, k::kShow);
    e.startDelay = records_.Read(n, k::kStartDelay);
    e.whenAbsent = records_.Read(n, k::kWhenAbsent);
    e.whenPresent = records_.Read(n, k::kWhenPresent);
    e.source = records_.Read(n, k::kSource);
    e.fileMode = records_.Read(n, k::kFileMode);
    e.destination = records_.Read(n, k::kDestination);
    e.keepExisting = records_.Read(n, k::kKeepExisting);
    e.noProgress = records_.Read(n, k::kNoProgress);
    e.interval = records_.Read(n, k::kInterval);
    e.newWindow = records_.Read(n, k::kNewWindow);
  }
  if (reloadTimer_) timers_.Stop(reloadTimer_);
  reloadTimer_ = 0;
}

void Scheduler::LoadRepeatState() {
  SettingsBatch batch(records_.settings());
  for (int n = 1; n <= TableBound(); ++n) {
    Repeat& r = repeat_[n];
    if (const auto interval = ParseWholeNumber(records_.Read(n, k::kInterval))) r.interval = *interval;
    r.elapsed = 0;
    r.action = records_.Read(n, k::kRepeatAction);
    r.count = records_.Read(n, k::kRepeatCount);
    r.runs = 0;
    r.endName = records_.Read(n, k::kEndName);
  }
}

long long Scheduler::RepeatCount(int n) const {
  // A count that is not a whole number of at least 1 (or -1, no end) allows
  // the run at the trigger only.
  const auto count = ParseWholeNumber(repeat_[n].count);
  if (!count || (*count < 1 && *count != -1)) return 1;
  return *count;
}

void Scheduler::MinuteClockTick() {
  const auto now = clock_.Now();
  const std::string text = TwoDigits(now.hour) + ":" + TwoDigits(now.minute);
  if (text == minuteText_) return;
  minuteText_ = text;
  actions_.SetMinuteText(text);
  weekday_ = DecimalText(now.weekday + 1);
  day_ = DecimalText(now.day);
  monthDay_ = DecimalText(now.month) + "-" + DecimalText(now.day);
  OnMinuteTick();
}

void Scheduler::SecondClockTick() {
  const std::string text = TwoDigits(clock_.Now().second);
  if (text == secondText_) return;
  secondText_ = text;
  OnSecondTick();
  // With no repeat left the clock has nothing to do; the next repeat's start
  // starts it again (and resets every repeat's counting).
  for (int n = 1; n <= TableBound(); ++n) {
    if (records_.State(n) == TaskRunState::Repeating) return;
  }
  timers_.Stop(secondClock_);
  secondClock_ = 0;
}

void Scheduler::OnMinuteTick() {
  for (int n = 1; n <= TableBound(); ++n) {
    if (!AtMinute(n)) continue;
    if (records_.Read(n, k::kWeekday) == weekday_) CheckWeekdayTask(n);
    const std::string kind = records_.Read(n, k::kKind);
    if (kind == k::kKindDaily) CheckDailyTask(n);
    if (kind == k::kKindTimeRepeat && !table_[n].interval.empty()) StartRepeat(n);
    if (records_.Read(n, k::kMonthDay) == monthDay_) CheckMonthDayTask(n);
    if (records_.Read(n, k::kDayOfMonth) == day_) CheckDayOfMonthTask(n);
  }
}

void Scheduler::OnStartupSecond() {
  for (int n = 1; n <= TableBound(); ++n) {
    const auto delay = ParseWholeNumberIn(table_[n].startDelay, 1, std::numeric_limits<std::int32_t>::max());
    if (delay && *delay == startupSeconds_) CheckStartupTask(n);
  }
}

void Scheduler::CheckWeekdayTask(int n) {
  if (records_.Read(n, k::kKind) != k::kKindWeekday || !AtMinute(n)) return;
  if (records_.Read(n, k::kWeekday) != weekday_) return;
  RunDueTask(n);
}

void Scheduler::CheckDailyTask(int n) {
  if (records_.Read(n, k::kKind) != k::kKindDaily || !AtMinute(n)) return;
  RunDueTask(n);
}

void Scheduler::CheckMonthDayTask(int n) {
  if (records_.Read(n, k::kKind) != k::kKindMonthDay || !AtMinute(n)) return;
  if (records_.Read(n, k::kMonthDay) != monthDay_) return;
  RunDueTask(n);
}

void Scheduler::CheckDayOfMonthTask(int n) {
  if (records_.Read(n, k::kKind) != k::kKindDayOfMonth || !AtMinute(n)) return;
  if (records_.Read(n, k::kDayOfMonth) != day_) return;
  RunDueTask(n);
}

void Scheduler::CheckStartupTask(int n) {
  if (records_.Read(n, k::kKind) != k::kKindStartup || !Enabled(n)) return;
  const auto delay = ParseWholeNumberIn(table_[n].startDelay, 1, std::numeric_limits<std::int32_t>::max());
  if (!delay || *delay != startupSeconds_) return;
  RunDueTask(n);
}

void Scheduler::FileOperation(int n) {
  records_.current = n;
  actions_.FileOperation(table_[n]);
}

void Scheduler::Reminder(int n) {
  if (!records_.Read(n, k::kMusic).empty()) actions_.PlayReminderMusic(n);
  if (!records_.Read(n, k::kReminderText).empty()) actions_.ShowTextReminder(n);
}

// The action of a task whose trigger has come, then its after-run rule.
void Scheduler::RunDueTask(int n) {
  const TaskEntry& e = table_[n];
  if (!e.newWindow.empty() && records_.Read(n, k::kRepeatCount).empty()) {
    actions_.OpenInNewBrowserWindow(e);
  } else if (e.path == k::kEndProcess && e.interval.empty()) {
    for (int i = 0; i < kEndProcessCalls; ++i) actions_.EndProcess(records_.Read(n, k::kEndName));
  } else if (!e.interval.empty()) {
    StartRepeat(n);
  } else if (e.path == k::kCleanup) {
    actions_.Cleanup();
  } else if (IsFileOperationCode(e.path)) {
    FileOperation(n);
  } else if (e.path == k::kCheckProcess) {
    actions_.CheckProcess(n, e);
  } else if (e.path == k::kReminder) {
    Reminder(n);
  } else if (e.path == k::kRestart) {
    actions_.PowerAction(n, kPowerRestart);
  } else if (e.path == k::kShutDown) {
    actions_.PowerAction(n, kPowerShutDown);
  } else if (e.path == k::kLogOff) {
    actions_.PowerAction(n, kPowerLogOff);
  } else if (!records_.Read(n, k::kEnabled).empty()) {
    actions_.OpenTaskPath(e, actions_.FolderOf(e.path));
  }
  records_.current = n;
  actions_.AfterRun();
}

void Scheduler::StartRepeat(int n) {
  LoadRepeatState();
  records_.SetState(n, TaskRunState::Repeating);
  RunRepeatTask(n);
  if (!secondClock_) secondClock_ = timers_.StartRepeating(kSecondClockMs, [this] { SecondClockTick(); });
}

void Scheduler::RunRepeatTask(int n) {
  const TaskEntry& e = table_[n];
  const std::string& code = repeat_[n].action;
  auto repeating = [&] { return Enabled(n) && records_.State(n) == TaskRunState::Repeating; };
  auto afterRun = [&] {
    records_.current = n;
    actions_.AfterRun();
  };
  if (code == k::kRepeatWeb && repeating()) {
    if (!e.newWindow.empty()) {
      actions_.OpenInNewBrowserWindow(e);
    } else {
      actions_.OpenTaskPath(e, "");
    }
    afterRun();
  }
  if (code == k::kRepeatProgram && repeating()) {
    actions_.OpenTaskPath(e, actions_.FolderOf(e.path));
    afterRun();
  }
  if (code == k::kRepeatReminder && repeating()) {
    if (!records_.Read(n, k::kMusic).empty()) actions_.PlayReminderMusic(n);
    if (!records_.Read(n, k::kReminderText).empty()) {
      actions_.ShowTextReminder(n);
      afterRun();
    }
  }
  if (IsFileOperationCode(e.path)) {
    FileOperation(n);
  } else if (e.path == k::kCleanup) {
    actions_.Cleanup();
  }
  if (code == k::kRepeatCheckProcess && repeating()) {
    actions_.CheckProcess(n, e);
    afterRun();
  }
  if (code == k::kRepeatEndProcess && repeating()) {
    actions_.EndProcess(repeat_[n].endName);
    afterRun();
  }
}

void Scheduler::OnSecondTick() {
  for (int n = 1; n <= TableBound(); ++n) {
    Repeat& r = repeat_[n];
    const TaskEntry& e = table_[n];
    const long long count = RepeatCount(n);
    if (count == 1) records_.SetState(n, TaskRunState::Finished);
    if (++r.elapsed != r.interval) continue;
    auto repeating = [&] { return Enabled(n) && records_.State(n) == TaskRunState::Repeating; };
    if (repeating() && r.action == k::kRepeatProgram) actions_.OpenTaskPath(e, actions_.FolderOf(e.path));
    if (e.path == k::kCleanup && records_.State(n) == TaskRunState::Repeating) actions_.Cleanup();
    if (repeating() && IsFileOperationCode(e.path)) FileOperation(n);
    if (repeating() && r.action == k::kRepeatReminder) Reminder(n);
    if (repeating() && r.action == k::kRepeatWeb) {
      if (e.newWindow.empty()) {
        actions_.OpenTaskPath(e, "");
      } else {
        actions_.OpenInNewBrowserWindow(e);
      }
    }
    if (repeating() && r.action == k::kRepeatCheckProcess) actions_.CheckProcess(n, e);
    if (repeating() && r.action == k::kRepeatEndProcess) actions_.EndProcess(r.endName);
    ++r.runs;
    if (count != -1 && r.runs == count - 1) records_.SetState(n, TaskRunState::Finished);
    r.elapsed = 0;
  }
}

}  // namespace pelvane
