/*
 * Runs the task table. LoadTaskTable copies each numbered record into table_. A one-second timer
 * turns new wall-clock minutes into CheckMinute and OnMinuteTick calls. A second clock runs
 * repeats at their interval until none is left. The last minute seen is kept in seen_, so no
 * minute runs twice after the clock is set back, and a gap of unseen minutes goes to ReportMissed.
 * Startup tasks count seconds on their own timer. Tasks are numbered from 1 to TableBound, and
 * records_.current is set before each AfterRun so that it acts on that task.
 */
#include "tasks/scheduler.h"

#include <algorithm>
#include <limits>

#include "core/calendar.h"
#include "core/general_settings.h"
#include "core/numbers.h"
#include "core/settings_keys.h"
#include "tasks/task_keys.h"

namespace pelvane {

namespace k = task_keys;

namespace {
// The minute clock polls every second and acts only on a new wall minute. The second clock's 900
// ms period means no whole second is skipped, and SecondClockTick's text check drops a second seen
// twice.
constexpr int kMinuteClockMs = 1000, kSecondClockMs = 900, kStartDelayMs = 1000, kReloadMs = 500;
// RunDueTask calls EndProcess this many times in a row.
constexpr int kEndProcessCalls = 10;
// Missed tasks are looked for at most this far back.
constexpr std::int64_t kMissedReach = 7 * kMinutesPerDay;
// A clock set back by more than this put a wrong date right: the minutes it
// had shown are not held against the new ones.
constexpr std::int64_t kSetBackReach = kMinutesPerDay;

}  // namespace

Scheduler::Scheduler(TaskRecords& records, TaskActions& actions, MissedTasks& missed, platform::Clock& clock,
                     platform::Timers& timers)
    : records_(records), actions_(actions), missed_(missed), clock_(clock), timers_(timers) {
  // The editor's own saves ask for the reload themselves.
  subscription_ = records_.settings().Subscribe(keys::kTasks, {}, [this](const SettingsChange& change) {
    if (change.FromOutside()) LoadTaskTable();
  });
}

void Scheduler::StartStartDelayCounter() {
  // There is only one counter, and it does not start when no task has a start delay.
  if (startDelayClock_ || !records_.AnyStartDelay()) return;
  startDelayClock_ = timers_.StartRepeating(kStartDelayMs, [this] {
    ++startupSeconds_;
    // startupSeconds_ counts the seconds since the counter started; a task runs when its delay
    // equals that count.
    OnStartupSecond();
  });
}

void Scheduler::StartMinuteClock() {
  if (minuteClock_) return;
  // The run that ended then saw every minute up to it.
  if (const auto lastExit = GeneralSettings(records_.settings()).LastExit()) seen_ = WallMinute(*lastExit);
  minuteClock_ = timers_.StartRepeating(kMinuteClockMs, [this] { MinuteClockTick(); });
}

void Scheduler::CheckClockNow() {
  // Does nothing before StartMinuteClock, so seen_ is always taken from the last exit before the
  // first check.
  if (minuteClock_) MinuteClockTick();
}

void Scheduler::RequestTableReload() {
  if (reloadTimer_) return;
  // LoadTaskTable stops this timer, so all requests made within 500 ms lead to a single load.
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
  // This also cancels a requested reload when an outside change has already loaded the table.
  if (reloadTimer_) timers_.Stop(reloadTimer_);
  reloadTimer_ = 0;
}

void Scheduler::LoadRepeatState() {
  SettingsBatch batch(records_.settings());
  for (int n = 1; n <= TableBound(); ++n) {
    Repeat& r = repeat_[n];
    // An interval that does not parse keeps its old value. Elapsed and runs reset for every task,
    // so starting one repeat restarts the counting of all.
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
  // For example, "0" or "abc" give 1, "-1" stays -1, and "5" gives 5.
  if (!count || (*count < 1 && *count != -1)) return 1;
  return *count;
}

void Scheduler::MinuteClockTick() {
  const std::int64_t utc = clock_.UtcMinute();
  const platform::LocalTime local = clock_.LocalTimeAt(utc);
  const std::int64_t now = WallMinute(local);
  actions_.SetMinuteText(TwoDigits(local.hour) + ":" + TwoDigits(local.minute));
  if (seen_ && now <= *seen_) {
    // Seen already: the clock was set back, or daylight saving repeats an hour.
    if (*seen_ - now <= kSetBackReach) return;
    seen_.reset();
  }
  // Due now: this minute, and the local times a daylight-saving change
  // skipped on the way to it. Before them, minutes that went by unseen.
  std::int64_t dueFrom = std::min(WallMinute(clock_.LocalTimeAt(utc - 1)), now - 1);
  std::int64_t missedFrom = dueFrom;
  if (seen_) {
    // For example, with seen_ at 600 and now at 605, minute 605 runs and minutes 601 to 604 go to
    // ReportMissed(600, 604). The gap reaches back at most seven days.
    dueFrom = std::max(dueFrom, *seen_);
    missedFrom = std::max(*seen_, now - kMissedReach);
  }
  seen_ = now;
  // ranNow_ lists the tasks due in this tick's minutes; ReportMissed leaves those out.
  ranNow_.clear();
  for (std::int64_t minute = dueFrom + 1; minute <= now; ++minute) {
    // CheckMinute sets the date texts that DueInMinute compares for this minute.
    CheckMinute(minute);
    OnMinuteTick();
  }
  if (missedFrom < dueFrom) ReportMissed(missedFrom, dueFrom);
}

void Scheduler::CheckMinute(std::int64_t wallMinute) {
  const platform::LocalTime t = WallTime(wallMinute);
  // These are the text forms the records hold: the weekday counted from 1 (weekday 0 gives "1"),
  // and month and day as, for example, "3-15".
  minuteText_ = TwoDigits(t.hour) + ":" + TwoDigits(t.minute);
  weekday_ = DecimalText(t.weekday + 1);
  day_ = DecimalText(t.day);
  monthDay_ = DecimalText(t.month) + "-" + DecimalText(t.day);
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
    const Due due = DueInMinute(n);
    // Any task found due counts as run now, even a time repeat that only starts.
    if (due != Due::No) ranNow_.push_back(n);
    if (due == Due::Run) RunDueTask(n);
    if (due == Due::StartRepeat) StartRepeat(n);
  }
}

Scheduler::Due Scheduler::DueInMinute(int n) {
  // Each kind has its own guard, so at most one of them holds.
  const std::string kind = records_.Read(n, k::kKind);
  if (kind == k::kKindWeekday) return records_.Read(n, k::kWeekday) == weekday_ ? Due::Run : Due::No;
  if (kind == k::kKindDaily) return Due::Run;
  // A time repeat without an interval is never due.
  if (kind == k::kKindTimeRepeat) return table_[n].interval.empty() ? Due::No : Due::StartRepeat;
  if (kind == k::kKindMonthDay) return records_.Read(n, k::kMonthDay) == monthDay_ ? Due::Run : Due::No;
  if (kind == k::kKindDayOfMonth) return records_.Read(n, k::kDayOfMonth) == day_ ? Due::Run : Due::No;
  return Due::No;
}

void Scheduler::ReportMissed(std::int64_t from, std::int64_t to) {
  // Each task once, at the last of its minutes in the gap; one that runs
  // now has nothing to make up.
  std::vector<MissedTask> missed;
  for (int n = 1; n <= TableBound(); ++n) {
    const auto ofDay = MinuteOfDay(table_[n].time);
    if (!ofDay || !Enabled(n) || std::find(ranNow_.begin(), ranNow_.end(), n) != ranNow_.end()) continue;
    // Walks the days back from the gap's end, including the day before its start, and tries the
    // task's time of day on each. The first due minute found inside (from, to] is therefore the
    // latest one. For example, with from 1400, to 3000 and a time of 600, day 2 gives 3480 and is
    // skipped, and day 1 gives 2040.
    for (std::int64_t day = to / kMinutesPerDay; day >= from / kMinutesPerDay - 1; --day) {
      const std::int64_t minute = day * kMinutesPerDay + *ofDay;
      if (minute > to) continue;
      // Earlier days lie further back still, so the search ends here.
      if (minute <= from) break;
      CheckMinute(minute);
      const Due due = DueInMinute(n);
      if (due == Due::No) continue;
      if (auto task = Missed(n, due)) {
        task->due = minute;
        missed.push_back(std::move(*task));
      }
      // One due minute settles the task, even when Missed chose not to report it.
      break;
    }
  }
  // CheckMinute changed the date texts above; this puts them back to the current minute.
  CheckMinute(seen_.value_or(to));
  // The order matches the order in which Report inserts lines.
  std::sort(missed.begin(), missed.end(), [](const MissedTask& a, const MissedTask& b) {
    return a.due != b.due ? a.due < b.due : a.number < b.number;
  });
  missed_.Report(missed);
}

std::optional<MissedTask> Scheduler::Missed(int n, Due due) {
  const TaskEntry& e = table_[n];
  // Power, file and process actions are never made up for.
  static constexpr std::string_view kLetGo[] = {k::kShutDown, k::kRestart, k::kLogOff, k::kEndProcess, k::kCheckProcess,
                                                k::kDelete,   k::kCopy,    k::kEmpty,  k::kMove,       k::kCleanup};
  if (std::find(std::begin(kLetGo), std::end(kLetGo), e.path) != std::end(kLetGo)) return std::nullopt;
  MissedTask task;
  task.number = n;
  task.name = records_.Read(n, k::kName);
  task.entry = e;
  task.content = e.path;
  if (e.path == k::kReminder) {
    const std::string text = records_.Read(n, k::kReminderText), music = records_.Read(n, k::kMusic);
    // A reminder with neither text nor music is not reported.
    if (text.empty() && music.empty()) return std::nullopt;
    task.content = text.empty() ? music : text;
    return task;
  }
  // The way a run would have opened it, in the order RunDueTask picks it; a
  // repeat by its repeat action.
  if (due == Due::Run && !e.newWindow.empty() && records_.Read(n, k::kRepeatCount).empty()) {
    task.run = LateRun::NewBrowserWindow;
  } else if (due == Due::Run && e.interval.empty()) {
    // Matches RunDueTask's last branch, which opens a path only when kEnabled is set.
    if (records_.Read(n, k::kEnabled).empty()) return std::nullopt;
    task.run = LateRun::Program;
  } else {
    const std::string code = records_.Read(n, k::kRepeatAction);
    if (code == k::kRepeatProgram) {
      task.run = LateRun::Program;
    } else if (code == k::kRepeatWeb) {
      task.run = e.newWindow.empty() ? LateRun::Address : LateRun::NewBrowserWindow;
    } else {
      return std::nullopt;
    }
  }
  return task;
}

void Scheduler::OnStartupSecond() {
  for (int n = 1; n <= TableBound(); ++n) {
    // Only delays from 1 up to the int32 maximum count; "0", negative numbers and text never
    // match.
    const auto delay = ParseWholeNumberIn(table_[n].startDelay, 1, std::numeric_limits<std::int32_t>::max());
    if (delay && *delay == startupSeconds_) CheckStartupTask(n);
  }
}

void Scheduler::CheckStartupTask(int n) {
  if (records_.Read(n, k::kKind) != k::kKindStartup || !Enabled(n)) return;
  const auto delay = ParseWholeNumberIn(table_[n].startDelay, 1, std::numeric_limits<std::int32_t>::max());
  if (!delay || *delay != startupSeconds_) return;
  RunDueTask(n);
}

void Scheduler::FileOperation(int n) {
  // current is set so that FileOperation's settings reads act on task n.
  records_.current = n;
  actions_.FileOperation(table_[n]);
}

void Scheduler::Reminder(int n) {
  // Music and text are separate, so a task with both plays the music and shows the text.
  if (!records_.Read(n, k::kMusic).empty()) actions_.PlayReminderMusic(n);
  if (!records_.Read(n, k::kReminderText).empty()) actions_.ShowTextReminder(n);
}

// The action of a task whose trigger has come, then its after-run rule.
void Scheduler::RunDueTask(int n) {
  const TaskEntry& e = table_[n];
  // The order decides. A new-window address without a repeat count comes before every path code.
  // An interval sends the task to StartRepeat before the other path codes are checked, apart from
  // end process, whose branch requires no interval.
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
  // The after-run rule follows every branch, including StartRepeat and a path that was not opened.
  actions_.AfterRun();
}

void Scheduler::StartRepeat(int n) {
  // Reloading restarts the elapsed and runs of every repeat, not only this one.
  LoadRepeatState();
  // The state is set before the first run, because each guard in RunRepeatTask requires Repeating.
  records_.SetState(n, TaskRunState::Repeating);
  RunRepeatTask(n);
  // At most one second clock runs; SecondClockTick stops it once nothing is repeating.
  if (!secondClock_) secondClock_ = timers_.StartRepeating(kSecondClockMs, [this] { SecondClockTick(); });
}

void Scheduler::RunRepeatTask(int n) {
  const TaskEntry& e = table_[n];
  const std::string& code = repeat_[n].action;
  // The guard is evaluated at each use, so it sees the state as it is at that moment.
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
    // A reminder's after-run rule applies only when it shows text, not for music alone.
    if (!records_.Read(n, k::kReminderText).empty()) {
      actions_.ShowTextReminder(n);
      afterRun();
    }
  }
  // File operations and cleanup are picked by path rather than by repeat action, and without the
  // repeating guard.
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
    // A count of 1 marks the task finished on every second, so only the run at the trigger
    // happens.
    if (count == 1) records_.SetState(n, TaskRunState::Finished);
    // The actions run when elapsed reaches the interval, and elapsed then resets. For example,
    // with an interval of 5 they run on the 5th, 10th and later seconds after StartRepeat.
    if (++r.elapsed != r.interval) continue;
    auto repeating = [&] { return Enabled(n) && records_.State(n) == TaskRunState::Repeating; };
    if (repeating() && r.action == k::kRepeatProgram) actions_.OpenTaskPath(e, actions_.FolderOf(e.path));
    // Cleanup checks the state but not Enabled.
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
    // runs counts only the runs of the second clock. Together with the run at the trigger this
    // makes count runs in all: with a count of 3 there are two more runs after the trigger, and
    // then the task is finished. A count of -1 never ends.
    if (count != -1 && r.runs == count - 1) records_.SetState(n, TaskRunState::Finished);
    r.elapsed = 0;
  }
}

}  // namespace pelvane
