// Saving a task from the editor's draft: the three checks in their order
// with nothing written, the keys in their order, the numbering, and the
// boxes a user can empty or fill with anything.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "core/settings_keys.h"
#include "core/text.h"
#include "tasks/task_save.h"
#include "tests/rigs/task_world.h"

namespace pelvane {
namespace {

using namespace pelvane_test;
using Keys = std::vector<std::pair<std::string, std::string>>;

// Builds a draft that every save test treats as valid, with a program path, a name and a time. All
// other fields keep TaskDraft's own defaults, so each test sets only what it is about.
TaskDraft Daily(std::string path = "C:\\Tools\\a.exe", std::string name = "a", std::string time = "08:30") {
  TaskDraft d;
  d.path = std::move(path);
  d.name = std::move(name);
  d.time = std::move(time);
  return d;
}

// Task n's keys as they stand in the file, in file order.
Keys KeysOf(TaskWorld& w, int n) {
  Keys out;
  const std::string prefix = std::to_string(n);
  for (const auto& [key, value] : w.store.Entries(kIni, keys::kTasks)) {
    // A key belongs to task n when it starts with n's digits and the next character is not a
    // digit. For n = 1, "1t" gives the suffix "t" but "12t" is skipped, and "ALL" never matches.
    // The cast keeps isdigit defined for bytes above 127, which are negative as plain char.
    if (key.compare(0, prefix.size(), prefix) == 0 && key.size() > prefix.size() &&
        !std::isdigit(static_cast<unsigned char>(key[prefix.size()]))) {
      out.emplace_back(key.substr(prefix.size()), value);
    }
  }
  return out;
}

TEST(TaskSave, TimeOfDayReadsHoursAndMinutesAsHhMm) {
  struct Case {
    const char* text;
    std::optional<std::string> time;
  } cases[] = {
      {"08:30", "08:30"}, {"8:30", "08:30"}, {"8:3", "08:03"}, {"0:0", "00:00"}, {"23:59", "23:59"},
      {"25:00", {}},      {"24:00", {}},     {"23:60", {}},    {"830", {}},      {"08:300", {}},
      {":30", {}},        {"08:", {}},       {"", {}},         {"a8:30", {}},    {"08:30:00", {}},
      {"１2:30", {}},     {"8:30:", {}},     {"-1:30", {}},    {"08：30", {}},  // a full-width colon
  };
  // TimeOfDay pads one-digit hours and minutes to two digits, so 8:3 becomes 08:03. It gives
  // nothing for an hour above 23, a minute above 59, a missing or extra part, a sign or letter, or
  // a digit or colon outside ASCII.
  for (const auto& c : cases) EXPECT_EQ(TimeOfDay(c.text), c.time) << c.text;
}

TEST(TaskSave, ChecksPathThenTimeThenNameAndWritesNothingWhenRefused) {
  struct Case {
    const char *path, *time, *name;
    SaveRefusal refusal;
  } cases[] = {
      {"", "25:00", "", SaveRefusal::EmptyPath},          {"", "08:30", "a", SaveRefusal::EmptyPath},
      {"C:\\a.exe", "25:00", "", SaveRefusal::BadTime},   {"C:\\a.exe", "8:30:00", "a", SaveRefusal::BadTime},
      {"C:\\a.exe", "08:30", "", SaveRefusal::EmptyName},
  };
  // Several cases break more than one check at once. An empty path with a bad time and no name
  // still reports EmptyPath, and a bad time with no name reports BadTime, which pins the order as
  // path, then time, then name.
  for (const auto& c : cases) {
    TaskWorld w;
    w.Tasks({"ALL=1", "1p=x", "1m=x", "1t=08:00"});
    // The whole file's bytes are kept, so a refused save is checked for any change at all, not
    // only to task 1's keys.
    const auto before = w.fs.Get(kIni);
    TaskDraft d = Daily(c.path, c.name, c.time);
    EXPECT_EQ(SaveTask(d, w.records).refusal, c.refusal) << c.path << "|" << c.time << "|" << c.name;
    EXPECT_EQ(w.fs.Get(kIni), before);
    EXPECT_EQ(d.path, c.path);  // the draft is kept for the user to mend
  }
}

TEST(TaskSave, WritesTheKeysOfTheExamplesInTheirOrder) {
  // A daily task saved as number 3.
  TaskWorld w;
  // With ALL=2 and tasks 1 and 2 present, 3 is the lowest free number.
  w.Tasks({"ALL=2", "1t=07:00", "1m=x", "2t=07:00", "2m=y"});
  TaskDraft daily = Daily();
  EXPECT_EQ(SaveTask(daily, w.records).number, 3);
  EXPECT_EQ(
      KeysOf(w, 3),
      (Keys{{"p", "C:\\Tools\\a.exe"}, {"m", "a"}, {"t", "08:30"}, {"r", "1"}, {"j", ""}, {"ms", "2"}, {"ws", "1"}}));
  // The bound goes from 2 to 3 so that it reaches the new task.
  EXPECT_EQ(w.Jh("ALL"), "3");

  // A Monday reminder saved as number 5, repeating every 5 minutes, 3 runs;
  // its repeat action is written twice and keeps its first place.
  TaskWorld m;
  // Four tasks under ALL=4, so the reminder becomes number 5.
  m.Tasks({"ALL=4", "1t=1", "1m=x", "2t=1", "2m=x", "3t=1", "3m=x", "4t=1", "4m=x"});
  TaskDraft reminder = Daily("+", "系统提醒", "09:00");
  reminder.kind = TriggerKind::Weekday;
  reminder.weekdayCode = "2";
  reminder.reminder = true;
  reminder.reminderText = "该开会了";
  reminder.intervalSet = true;
  reminder.repeatUnit = RepeatUnit::Minutes;
  // A value of 5 in minutes is written as sj=300 seconds, and it lands last, after ws.
  reminder.repeatValue = "5";
  reminder.repeatCount = "3";
  // Every key of the task, and the scan bound, in one replacement of the file.
  const int replaces = m.fs.replaceCount;
  EXPECT_EQ(SaveTask(reminder, m.records).number, 5);
  EXPECT_EQ(m.fs.replaceCount, replaces + 1);
  EXPECT_EQ(KeysOf(m, 5), (Keys{{"p", "+"},
                                {"m", "系统提醒"},
                                {"t", "09:00"},
                                {"r", "1"},
                                {"j", ""},
                                {"sb", "5"},
                                {"qs", "3"},
                                {"wz", "该开会了"},
                                {"ms", "0"},
                                {"we", "2"},
                                {"ws", "1"},
                                {"sj", "300"}}));
  EXPECT_EQ(m.Jh("ALL"), "5");
}

TEST(TaskSave, EachChoiceOfTheEditorGivesItsKeys) {
  struct Case {
    const char* what;
    std::function<void(TaskDraft&)> compose;
    Keys expected;  // a subset of task 1's keys
    std::vector<std::string> absent = {};
  } cases[] = {
      {"a daily repeat of 5 minutes, 3 runs",
       [](TaskDraft& d) {
         // 5 minutes times 60 gives sj=300. sb is 0 for Daily()'s plain program path.
         d.intervalSet = true;
         d.repeatUnit = RepeatUnit::Minutes;
         d.repeatValue = "5";
         d.repeatCount = "3";
       },
       {{"ms", "2"}, {"sj", "300"}, {"qs", "3"}, {"sb", "0"}}},
      {"a repeat of 2 hours without end",
       [](TaskDraft& d) {
         d.intervalSet = true;
         // 2 hours times 3600 gives sj=7200, and a count of -1 is written as typed.
         d.repeatUnit = RepeatUnit::Hours;
         d.repeatValue = "2";
         d.repeatCount = "-1";
       },
       {{"sj", "7200"}, {"qs", "-1"}}},
      {"a repeat with no unit takes the value as typed",
       [](TaskDraft& d) {
         // With no unit chosen, 45 is written unconverted, and the untouched count box gives qs=2.
         d.intervalSet = true;
         d.repeatValue = "45";
       },
       {{"sj", "45"}, {"qs", "2"}}},
      {"emptied repeat boxes count one",
       [](TaskDraft& d) {
         d.intervalSet = true;
         // An empty value counts as 1, so 1 minute times 60 gives sj=60. The non-number count x
         // also becomes 1, matching CountOrOne below.
         d.repeatUnit = RepeatUnit::Minutes;
         d.repeatValue = "";
         d.repeatCount = "x";
       },
       {{"sj", "60"}, {"qs", "1"}}},
      {"a repeat longer than the scheduler can count is cut to its longest",
       [](TaskDraft& d) {
         d.intervalSet = true;
         // 99999999999 days is far past a 32-bit int, so sj is held at 2147483647, the largest
         // signed 32-bit value.
         d.repeatUnit = RepeatUnit::Days;
         d.repeatValue = "99999999999";
       },
       {{"sj", "2147483647"}}},
      {"no repeat without 设置间隔时间", [](TaskDraft& d) { d.repeatValue = "9"; }, {}, {"sj", "qs", "sb"}},
      {"the hidden 间隔时间 kind writes its repeat",
       [](TaskDraft& d) {
         // TimeRepeat writes ms=1 and its repeat without intervalSet. The draft's default value,
         // taken in seconds, gives sj=30, and no sb key is written.
         d.kind = TriggerKind::TimeRepeat;
         d.repeatUnit = RepeatUnit::Seconds;
       },
       {{"ms", "1"}, {"sj", "30"}, {"qs", "2"}},
       {"sb"}},
      {"a web address with a repeat", [](TaskDraft& d) { d.webAddressEntered = d.intervalSet = true; }, {{"sb", "1"}}},
      {"新窗口打开", [](TaskDraft& d) { d.newWindow = true, d.newWindowMark = "1"; }, {{"e", "1"}}},
      {"a web mark without 新窗口打开 is not written", [](TaskDraft& d) { d.newWindowMark = "1"; }, {}, {"e"}},
      {"at start-up after 0 days, 0 hours, 1 minute, 30 seconds",
       [](TaskDraft& d) {
         // 1 minute and 30 seconds give ST=90 seconds, with ms=5 for the start-up kind.
         d.kind = TriggerKind::Startup;
         d.minutes = "1";
         d.seconds = "30";
       },
       {{"ms", "5"}, {"ST", "90"}}},
      {"at start-up, emptied boxes count 0, the seconds too",
       [](TaskDraft& d) {
         d.kind = TriggerKind::Startup;
         d.days = "";
         // Only the hours box counts here: 2 times 3600 gives ST=7200.
         d.hours = "2";
         d.minutes = "";
         d.seconds = "";
       },
       {{"ST", "7200"}}},
      {"at start-up, 11 digits in every box",
       [](TaskDraft& d) {
         d.kind = TriggerKind::Startup;
         // ST is not held to 32 bits as sj is: 99999999999 times (86400 + 3600 + 60 + 1), that is
         // times 90061, gives 9006099999909939.
         d.days = d.hours = d.minutes = d.seconds = "99999999999";
       },
       {{"ST", "9006099999909939"}}},
      {"Sunday", [](TaskDraft& d) { d.kind = TriggerKind::Weekday, d.weekdayCode = "1"; }, {{"ms", "0"}, {"we", "1"}}},
      {"1 December",
       [](TaskDraft& d) { d.kind = TriggerKind::MonthDay, d.monthDay = "12-1"; },
       {{"ms", "3"}, {"zq", "12-1"}}},
      {"the 15th",
       [](TaskDraft& d) { d.kind = TriggerKind::DayOfMonth, d.dayOfMonth = "15"; },
       {{"ms", "4"}, {"da", "15"}}},
      {"music only, path +",
       [](TaskDraft& d) {
         d.path = "+";
         d.music = true;
         d.musicFile = "C:\\a.mp3";
         d.playCount = "";
         // Path + with music turns an empty play count into pc=1, writes the volume as given with
         // sb=5, and writes no wz.
         d.volume = -1200;
       },
       {{"mp", "C:\\a.mp3"}, {"pc", "1"}, {"pv", "-1200"}, {"sb", "5"}},
       {"wz"}},
      {"end a process",
       [](TaskDraft& d) {
         d.path = ")";
         // Path ) puts the process name into j and writes sb=3.
         d.endName = "note";
       },
       {{"j", "note"}, {"sb", "3"}}},
      {"a process check with both boxes",
       [](TaskDraft& d) {
         d.path = "**";
         d.whenAbsent = d.whenPresent = true;
         d.checkName = "note";
         d.whenAbsentPath = "C:\\start.exe";
         // Path ** with both boxes writes the j1 and j2 marks and each box's path in k and kk,
         // with sb=4. The name gains .exe, and the next cases show the suffix test is
         // case-sensitive: NOTE.EXE becomes NOTE.EXE.exe.
         d.whenPresentPath = "C:\\other.exe";
       },
       {{"sb", "4"}, {"j1", "1"}, {"l", "note.exe"}, {"k", "C:\\start.exe"}, {"j2", "1"}, {"kk", "C:\\other.exe"}}},
      {"a checked name keeps its case: NOTE.EXE",
       [](TaskDraft& d) { d.whenAbsent = true, d.checkName = "NOTE.EXE"; },
       {{"l", "NOTE.EXE.exe"}}},
      {"a checked name note.exe",
       [](TaskDraft& d) { d.whenAbsent = true, d.checkName = "note.exe"; },
       {{"l", "note.exe"}}},
      {"a countdown of 0 seconds is 10",
       [](TaskDraft& d) { d.countdown = true, d.countdownSeconds = "0"; },
       {{"gj", "10"}}},
      {"an emptied countdown is 10", [](TaskDraft& d) { d.countdown = true, d.countdownSeconds = ""; }, {{"gj", "10"}}},
      {"both after-run boxes: clear wins",
       [](TaskDraft& d) { d.deleteAfterRun = d.clearAfterRun = true; },
       {{"de", "0"}}},
      {"delete to the recycle bin without progress",
       [](TaskDraft& d) {
         // Path &d keeps the source in sc and deleteMode 1 in nl. noProgress is written as jd=0,
         // and no mb is written.
         d.path = "&d";
         d.source = "C:\\old";
         d.deleteMode = "1";
         d.noProgress = true;
       },
       {{"sc", "C:\\old"}, {"nl", "1"}, {"jd", "0"}},
       {"mb"}},
      {"copy keeping existing files",
       [](TaskDraft& d) {
         // Path ! is a copy with nl=3, and keepExisting adds h=1.
         d.path = "!";
         d.source = "C:\\report.txt";
         d.destination = "D:\\Back";
         d.keepExisting = true;
       },
       {{"sc", "C:\\report.txt"}, {"mb", "D:\\Back"}, {"nl", "3"}, {"h", "1"}}},
      {"empty a directory named in the destination box",
       [](TaskDraft& d) {
         // Path % takes its folder from the destination box, stores it with \*.* appended as sc
         // and nl=0, and writes no mb.
         d.path = "%";
         d.destination = "C:\\Temp";
       },
       {{"sc", "C:\\Temp\\*.*"}, {"nl", "0"}},
       {"mb"}},
      {"move",
       [](TaskDraft& d) { d.path = "@", d.source = "a", d.destination = "b"; },
       {{"sc", "a"}, {"mb", "b"}, {"nl", "4"}},
       {"h"}},
      {"a hidden window", [](TaskDraft& d) { d.windowStyle = "0"; }, {{"ws", "0"}}},
  };
  // Each case starts from an empty file, so the task is always number 1. HasJh is checked next to
  // Jh so that an expected empty value is told apart from a missing key.
  for (const auto& c : cases) {
    TaskWorld w;
    TaskDraft d = Daily();
    c.compose(d);
    // ASSERT leaves the whole test on the first case not saved as 1, since the key checks below
    // would then be meaningless.
    ASSERT_EQ(SaveTask(d, w.records).number, 1) << c.what;
    for (const auto& [suffix, value] : c.expected) {
      EXPECT_TRUE(w.HasJh("1" + suffix)) << c.what << ": 1" << suffix;
      EXPECT_EQ(w.Jh("1" + suffix), value) << c.what << ": 1" << suffix;
    }
    for (const auto& suffix : c.absent) EXPECT_FALSE(w.HasJh("1" + suffix)) << c.what << ": 1" << suffix;
  }
}

TEST(TaskSave, TakesTheLowestFreeNumberAndRaisesTheBoundOnlyAtTheEnd) {
  struct Case {
    std::vector<std::string> file;
    int number;
    std::string bound;
  } cases[] = {
      {{}, 1, "1"},                                         // no ALL yet: written 0, then raised
      {{"ALL=3", "1t=1", "1m=a", "3t=1", "3m=c"}, 2, "3"},  // a gap below the last number
      {{"ALL=4", "1t=1", "2t=1", "3t=1"}, 4, "5"},          // task 4 was deleted
      {{"ALL=2", "1t=1", "2t=1", "3t=1"}, 4, "3"},          // a bound behind the tasks
  };
  // ALL=3 with tasks 1 and 3 gives number 2 and keeps the bound. ALL=4 with tasks 1 to 3 gives 4
  // and a bound of 5. ALL=2 with tasks 1 to 3 gives 4, but the bound only goes one up, to 3.
  for (const auto& c : cases) {
    TaskWorld w;
    w.Tasks(c.file);
    TaskDraft d = Daily();
    EXPECT_EQ(SaveTask(d, w.records).number, c.number);
    EXPECT_EQ(w.Jh("ALL"), c.bound);
  }
}

TEST(TaskSave, WithEveryNumberTakenTheSaveIsRefusedAndTheFileUnchanged) {
  TaskWorld w;
  // 352 is the same cap ListTaskRows applies to larger bounds. A t key for each of 1 to 352 leaves
  // no number free.
  std::vector<std::string> lines = {"ALL=352"};
  for (int n = 1; n <= 352; ++n) lines.push_back(std::to_string(n) + "t=08:00");
  w.Tasks(lines);
  const auto before = w.fs.Get(kIni);
  const int replaces = w.fs.replaceCount;
  TaskDraft d = Daily();
  EXPECT_EQ(SaveTask(d, w.records).refusal, SaveRefusal::Full);
  EXPECT_EQ(w.fs.Get(kIni), before);
  // No replacement happened at all, not merely one that wrote the same bytes.
  EXPECT_EQ(w.fs.replaceCount, replaces);
  EXPECT_EQ(d.path, "C:\\Tools\\a.exe");
}

TEST(TaskSave, LongPathsAndRemindersAreStoredWhole) {
  TaskWorld w;
  // A path of 3 + 300 + 4 = 307 characters.
  TaskDraft d = Daily("C:\\" + std::string(300, 'p') + ".exe", "long");
  d.reminder = true;
  for (int i = 0; i < 150; ++i) d.reminderText += "该开会了";
  d.reminderText += "\r\n第二行";  // one line in the file
  const std::string path = d.path;
  ASSERT_EQ(SaveTask(d, w.records).number, 1);
  EXPECT_EQ(w.records.Read(1, "p"), path);
  const std::string text = w.records.Read(1, "wz");
  // 150 copies of four characters give 600, and a space plus three characters of the second line
  // give 604, so the CR LF pair is stored as one space.
  EXPECT_EQ(CharCount(text), 600u + 4u);
  // The last 10 bytes are the space and three 3-byte UTF-8 characters.
  EXPECT_EQ(text.substr(text.size() - 10), " 第二行");
  EXPECT_EQ(w.records.Read(1, "ms"), "2");  // nothing spilled into the next key
}

TEST(TaskSave, ASaveClearsWhatTheNextTaskWouldNotWant) {
  TaskWorld w;
  TaskDraft d = Daily("!", "复制文件", "8:30");
  d.kind = TriggerKind::Weekday;
  d.source = "a";
  d.destination = "b";
  d.keepExisting = d.noProgress = d.newWindow = d.countdown = d.reminder = d.music = true;
  d.deleteAfterRun = d.whenAbsent = d.whenPresent = d.intervalSet = d.webAddressEntered = true;
  d.newWindowMark = "1";
  d.endName = "x";
  d.windowStyle = "3";
  d.repeatValue = "7";
  ASSERT_EQ(SaveTask(d, w.records).number, 1);
  // The file gets the padded 08:30 from the 8:30 typed in the draft.
  EXPECT_EQ(w.Jh("1t"), "08:30");
  // After a successful save the draft's text boxes are emptied and the window style returns to 1.
  // Kind and repeat value stay for the next task.
  EXPECT_EQ(d.path + d.name + d.source + d.destination + d.newWindowMark + d.endName, "");
  EXPECT_EQ(d.time, "8:30");  // the box keeps what was typed
  EXPECT_EQ(d.windowStyle, "1");
  EXPECT_EQ(d.kind, TriggerKind::Weekday);
  EXPECT_EQ(d.repeatValue, "7");
  for (bool flag : {d.keepExisting, d.noProgress, d.newWindow, d.countdown, d.reminder, d.music, d.deleteAfterRun,
                    d.whenAbsent, d.whenPresent, d.intervalSet, d.webAddressEntered}) {
    EXPECT_FALSE(flag);
  }
}

TEST(TaskSave, NumberBoxesReadAsAUserMeansThem) {
  // Empty, zero and non-numbers all become 1, but -1 is kept, as the repeat without end uses it.
  EXPECT_EQ(CountOrOne(""), "1");
  EXPECT_EQ(CountOrOne("0"), "1");
  EXPECT_EQ(CountOrOne("abc"), "1");
  EXPECT_EQ(CountOrOne("-1"), "-1");
  EXPECT_EQ(CountOrOne("12"), "12");
  // Zero, empty, non-numbers and fractions all become 10.
  EXPECT_EQ(CountdownOrTen("0"), "10");
  EXPECT_EQ(CountdownOrTen(""), "10");
  EXPECT_EQ(CountdownOrTen("x"), "10");
  EXPECT_EQ(CountdownOrTen("0.5"), "10");
  EXPECT_EQ(CountdownOrTen("15"), "15");
}

}  // namespace
}  // namespace pelvane
