#include "tasks/task_save.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbers.h"
#include "core/settings_keys.h"
#include "core/text.h"
#include "tasks/task_keys.h"

namespace pelvane {

namespace k = task_keys;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One or two digits of a number no larger than `most`.
std::optional<int> TimePart(std::string_view digits, int most) {
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > most) return std::nullopt;
  return value;
}

// A whole number from a box, 0 when it is empty or holds no number.
long long WholeOrZero(std::string_view text) {
  const auto v = ParseNumber(text);
  if (!v) return 0;
  // The boxes take at most 11 digits; a pasted exponent is kept in range.
  return std::llround(std::clamp(*v, -1e15, 1e15));
}

// Seconds in a repeat unit; none for a value taken as typed.
std::optional<long long> UnitSeconds(RepeatUnit unit) {
  switch (unit) {
    case RepeatUnit::Seconds:
      return 1;
    case RepeatUnit::Minutes:
      return 60;
    case RepeatUnit::Hours:
      return 3600;
    case RepeatUnit::Days:
      return 86400;
    case RepeatUnit::None:
      break;
  }
  return std::nullopt;
}

// The repeat interval in seconds. The scheduler counts it in a 32-bit
// number, so a longer interval is cut to the longest it can wait.
std::string IntervalSeconds(const TaskDraft& d) {
  const std::string value = CountOrOne(d.repeatValue);
  const auto unit = UnitSeconds(d.repeatUnit);
  if (!unit) return value;
  const double seconds = std::round(*ParseNumber(value) * static_cast<double>(*unit));
  const double longest = std::numeric_limits<std::int32_t>::max();
  return DecimalText(static_cast<long long>(std::clamp(seconds, 1.0, longest)));
}

std::string_view KindCode(TriggerKind kind) {
  switch (kind) {
    case TriggerKind::Weekday:
      return k::kKindWeekday;
    case TriggerKind::TimeRepeat:
      return k::kKindTimeRepeat;
    case TriggerKind::MonthDay:
      return k::kKindMonthDay;
    case TriggerKind::DayOfMonth:
      return k::kKindDayOfMonth;
    case TriggerKind::Startup:
      return k::kKindStartup;
    case TriggerKind::Daily:
      break;
  }
  return k::kKindDaily;
}

// The play count of the music: an empty box, 0 or no number plays once.
std::string PlayCountOrOne(std::string_view text) {
  const auto v = ParseWholeNumber(text);
  return v && *v >= 1 ? DecimalText(*v) : "1";
}

void WriteKeys(int n, TaskDraft& d, const std::string& time, TaskRecords& records) {
  const auto w = [&](std::string_view suffix, std::string_view value) { records.Write(n, suffix, value); };
  const bool repeat = d.intervalSet || d.kind == TriggerKind::TimeRepeat;

  w(k::kPath, d.path);
  w(k::kName, d.name);
  w(k::kTime, time);
  if (d.newWindow) {
    w(k::kNewWindow, d.newWindowMark);
    d.newWindow = false;
  }
  w(k::kEnabled, "1");
  w(k::kEndName, d.endName);
  if (d.intervalSet) w(k::kRepeatAction, k::kRepeatProgram);
  if (d.webAddressEntered && d.intervalSet) w(k::kRepeatAction, k::kRepeatWeb);
  if (repeat) w(k::kRepeatCount, CountOrOne(d.repeatCount));
  if (d.music) {
    w(k::kMusic, d.musicFile);
    w(k::kPlayCount, PlayCountOrOne(d.playCount));
    w(k::kVolume, DecimalText(d.volume));
  }
  if (d.reminder) w(k::kReminderText, d.reminderText);
  w(k::kKind, KindCode(d.kind));
  if (d.kind == TriggerKind::DayOfMonth) w(k::kDayOfMonth, d.dayOfMonth);
  if (d.kind == TriggerKind::Weekday) w(k::kWeekday, d.weekdayCode);
  if (d.kind == TriggerKind::MonthDay) w(k::kMonthDay, d.monthDay);
  w(k::kShow, d.windowStyle);
  if (d.deleteAfterRun) w(k::kAfterRun, "1");
  if (d.clearAfterRun) w(k::kAfterRun, "0");
  if (d.reminder || (d.path == k::kReminder && d.music)) w(k::kRepeatAction, k::kRepeatReminder);
  if (!d.endName.empty() && d.path == k::kEndProcess) w(k::kRepeatAction, k::kRepeatEndProcess);
  if (d.whenAbsent) {
    w(k::kRepeatAction, k::kRepeatCheckProcess);
    w(k::kRunWhenAbsent, "1");
    w(k::kCheckName, ReplaceAll(d.checkName, ".exe", "") + ".exe");
    w(k::kWhenAbsent, d.whenAbsentPath);
  }
  if (d.whenPresent) {
    w(k::kRunWhenPresent, "1");
    w(k::kWhenPresent, d.whenPresentPath);
  }
  if (repeat) w(k::kInterval, IntervalSeconds(d));
  if (d.kind == TriggerKind::Startup) {
    // Empty boxes count as 0, the seconds box too.
    const long long delay = WholeOrZero(d.days) * 86400 + WholeOrZero(d.hours) * 3600 + WholeOrZero(d.minutes) * 60 +
                            WholeOrZero(d.seconds);
    w(k::kStartDelay, DecimalText(delay));
  }
  if (d.countdown) w(k::kCountdown, CountdownOrTen(d.countdownSeconds));

  const auto clearFiles = [&] {
    d.source.clear();
    d.destination.clear();
  };
  if (d.path == k::kDelete) {
    w(k::kSource, d.source);
    w(k::kFileMode, d.deleteMode);
    clearFiles();
  }
  if (d.path == k::kCopy || d.path == k::kMove) {
    w(k::kSource, d.source);
    w(k::kDestination, d.destination);
    w(k::kFileMode, d.path == k::kCopy ? "3" : "4");
    if (d.keepExisting) w(k::kKeepExisting, "1");
    clearFiles();
    d.keepExisting = false;
  }
  if (d.path == k::kEmpty) {
    // The folder to empty is entered in the destination box.
    w(k::kSource, d.destination + "\\*.*");
    w(k::kFileMode, d.deleteMode);
    clearFiles();
  }
  if (d.noProgress) {
    w(k::kNoProgress, "0");
    d.noProgress = false;
  }
}

// What a save clears for the next task; the trigger kind, the time, the
// repeat and the detail boxes stay as they were.
void ResetAfterSave(TaskDraft& d) {
  d.countdown = d.deleteAfterRun = d.clearAfterRun = d.whenAbsent = d.whenPresent = d.music = d.reminder = false;
  d.path.clear();
  d.name.clear();
  d.newWindowMark.clear();
  d.endName.clear();
  d.intervalSet = false;
  // The web address went with the path.
  d.webAddressEntered = false;
  d.windowStyle = "1";
}

}  // namespace

std::optional<std::string> TimeOfDay(std::string_view text) {
  if (CharCount(text) > 5) return std::nullopt;
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto hours = TimePart(text.substr(0, colon), 23);
  const auto minutes = TimePart(text.substr(colon + 1), 59);
  if (!hours || !minutes) return std::nullopt;
  return TwoDigits(*hours) + ":" + TwoDigits(*minutes);
}

std::string CountOrOne(std::string_view text) {
  const auto v = ParseNumber(text);
  return !v || *v == 0 ? "1" : std::string(text);
}

std::string CountdownOrTen(std::string_view text) {
  const auto v = ParseNumber(text);
  return !v || *v < 1 ? "10" : std::string(text);
}

SaveResult SaveTask(TaskDraft& draft, TaskRecords& records) {
  if (draft.path.empty()) return {SaveRefusal::EmptyPath};
  const auto time = TimeOfDay(draft.time);
  if (!time) return {SaveRefusal::BadTime};
  if (draft.name.empty()) return {SaveRefusal::EmptyName};
  // The task reaches the file whole, as one replacement.
  Settings& settings = records.settings();
  SettingsBatch batch(settings);
  // Every number taken: nothing is written, not even the scan bound.
  const int n = records.AllocateNumber();
  if (n == 0) return {SaveRefusal::Full};

  if (settings.ReadIniValue(keys::kTasks, keys::kTaskBound).empty()) {
    settings.WriteIniValue(keys::kTasks, keys::kTaskBound, "0");
  }
  WriteKeys(n, draft, *time, records);
  records.BumpBound(n);
  ResetAfterSave(draft);
  return {SaveRefusal::None, n};
}

}  // namespace pelvane
