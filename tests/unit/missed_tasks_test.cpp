// Minutes the scheduler did not see as they went by: sleep, the time the
// program was off, the clock set forward or back, daylight saving. What was
// due then never runs late by itself; what is worth telling is listed in
// the window 错过的任务, and nothing runs twice for one due minute.
#include <gtest/gtest.h>

#include "core/calendar.h"
#include "platform/codepage.h"
#include "tests/rigs/task_world.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

// 2026-03-15 is a Sunday.
constexpr platform::LocalTime kSunday0800{2026, 3, 15, 8, 0, 30, 0, 0};

// TOLV.INI with section TOLV (lines given) and the tasks of section JH.
void Ini(TaskWorld& w, const std::vector<std::string>& general, const std::vector<std::string>& tasks) {
  std::string text = "[TOLV]\r\n";
  for (const auto& l : general) text += l + "\r\n";
  text += "[JH]\r\n";
  for (const auto& l : tasks) text += l + "\r\n";
  w.fs.Put(kIni, platform::Utf8ToCp936(text));
}

// The computer sleeps: the clock moves on and no timer fires.
void Sleep(TaskWorld& w, long long minutes) { w.clock.offsetMs += minutes * 60'000; }

// The lines of the window as "due|name|content", with "|运行" when it has the button.
std::vector<std::string> Lines(const TaskWorld& w) {
  std::vector<std::string> lines;
  for (const auto& r : w.missedView.rows) {
    lines.push_back(r.due + "|" + r.name + "|" + r.content + (r.runnable ? "|运行" : "") + (r.ran ? "|已运行" : ""));
  }
  return lines;
}

// A daily task n at `time`: its path, name and further keys, which come
// first and so win over the daily kind.
std::vector<std::string> Daily(int n, const std::string& time, const std::string& path, const std::string& name,
                               const std::vector<std::string>& more = {}) {
  const std::string k = std::to_string(n);
  std::vector<std::string> keys;
  for (const auto& m : more) keys.push_back(k + m);
  for (const std::string& key :
       {"p=" + path, "m=" + name, "t=" + time, std::string("r=1"), std::string("ms=2"), std::string("ws=1")}) {
    keys.push_back(k + key);
  }
  return keys;
}

std::vector<std::string> Join(const std::vector<std::vector<std::string>>& parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(MissedTasks, AGapOverEachCalendarKindListsEveryTaskOnceAndRunsNothing) {
  TaskWorld w(kSunday0800);
  w.Tasks(Join({{"ALL=10"},
                Daily(1, "08:30", "+", "每天", {"wz=该开会了"}),
                Daily(2, "08:40", "+", "星期日", {"ms=0", "we=1", "wz=周日"}),
                Daily(3, "08:40", "+", "星期一", {"ms=0", "we=2", "wz=周一"}),
                Daily(4, "08:50", "+", "十五号", {"ms=4", "da=15", "wz=十五"}),
                Daily(5, "08:50", "+", "十六号", {"ms=4", "da=16", "wz=十六"}),
                Daily(6, "08:10", "+", "三月十五", {"ms=3", "zq=3-15", "wz=生日"}),
                // The time-with-repeat kind: listed once, by its repeat action.
                Daily(7, "08:20", "C:\\r.exe", "间隔", {"ms=1", "sj=600", "qs=3", "sb=0"}),
                Daily(8, "09:30", "+", "之后", {"wz=之后"}),
                Daily(9, "07:30", "+", "之前", {"wz=之前"}),
                {"10p=+", "10m=关着", "10t=08:30", "10ms=2", "10wz=关着"}}));
  w.Start();
  w.RunFor(1);
  Sleep(w, 60);
  w.RunFor(1);
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"3月15日 08:10|三月十五|生日", "3月15日 08:20|间隔|C:\\r.exe|运行",
                                                "3月15日 08:30|每天|该开会了", "3月15日 08:40|星期日|周日",
                                                "3月15日 08:50|十五号|十五"}));
  EXPECT_EQ(w.log, (EventLog{"missed window 5"}));
  EXPECT_FALSE(w.scheduler.SecondClockRunning());
  // The clock goes on as before.
  w.RunFor(30 * 60);
  EXPECT_EQ(w.log.back(), "reminder 之后 09:30");
}

TEST(MissedTasks, ARepeatGoesOnAcrossAGapWithoutBeingListed) {
  TaskWorld w({2026, 3, 15, 8, 29, 30, 0, 0});
  w.Tasks(Join({{"ALL=1"}, Daily(1, "08:30", "C:\\every.exe", "每分钟", {"sj=60", "qs=-1", "sb=0"})}));
  w.Start();
  w.RunFor(150);  // 08:32:00: at 08:30, 08:31 and 08:32
  EXPECT_EQ(w.shell.requests.size(), 3u);
  Sleep(w, 90);
  w.RunFor(1);
  EXPECT_FALSE(w.missedView.open);
  EXPECT_EQ(w.shell.requests.size(), 3u);  // nothing made up for
  w.RunFor(60);
  EXPECT_EQ(w.shell.requests.size(), 4u);  // it simply goes on
}

TEST(MissedTasks, AGapOfEightDaysLooksBackSevenAndATaskDueNowIsNotListed) {
  TaskWorld w({2026, 3, 15, 9, 0, 30, 0, 0});
  Ini(w, {"LT=2026-03-07 08:00"},
      Join({{"ALL=5"},
            Daily(1, "08:30", "+", "每天", {"wz=喝水"}),
            Daily(2, "08:30", "+", "七号", {"ms=3", "zq=3-7", "wz=七号"}),
            Daily(3, "09:30", "+", "八号晚", {"ms=3", "zq=3-8", "wz=八号晚"}),
            Daily(4, "08:30", "+", "八号早", {"ms=3", "zq=3-8", "wz=八号早"}),
            Daily(5, "09:00", "C:\\now.exe", "现在")}));
  w.Start();
  w.RunFor(1);
  // Seven days back reach 8 March 09:00: the 7th and the 8th at 08:30 lie beyond.
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"3月8日 09:30|八号晚|八号晚", "3月15日 08:30|每天|喝水"}));
  ASSERT_EQ(w.shell.requests.size(), 1u);
  EXPECT_EQ(w.shell.requests[0].file, "C:\\now.exe");
}

TEST(MissedTasks, EachKindOfTaskInAGap) {
  TaskWorld w(kSunday0800);
  w.Tasks(Join({{"ALL=16"},
                Daily(1, "08:30", "+", "提醒", {"wz=该开会了", "de=1"}),
                Daily(2, "08:30", "+", "音乐", {"mp=C:\\歌.mp3", "pc=1"}),
                Daily(3, "08:30", "C:\\Tools\\a.exe", "程序", {"de=1"}),
                Daily(4, "08:30", "http://example.test/", "网页", {"e=1"}),
                Daily(5, "08:30", "*", "系统关机", {"gj=30"}),
                Daily(6, "08:30", "(", "系统重启"),
                Daily(7, "08:30", "&", "系统注销"),
                Daily(8, "08:30", ")", "进程结束", {"j=note"}),
                Daily(9, "08:30", "**", "判断进程", {"l=note.exe", "j1=1", "k=C:\\k.exe"}),
                Daily(10, "08:30", "&d", "删除文件", {"sc=C:\\old", "nl=0"}),
                Daily(11, "08:30", "!", "复制文件", {"sc=C:\\a", "mb=D:\\b", "nl=3"}),
                Daily(12, "08:30", "@", "移动文件", {"sc=C:\\a", "mb=D:\\b", "nl=4"}),
                Daily(13, "08:30", "%", "清空", {"sc=C:\\tmp\\*.*", "nl=0"}),
                Daily(14, "08:30", "-", "垃圾清理"),
                Daily(15, "08:30", "C:\\Tools\\r.exe", "重复程序", {"sj=60", "qs=3", "sb=0"}),
                Daily(16, "08:30", "C:\\x.exe", "重复结束", {"sj=60", "qs=3", "sb=3", "j=note"})}));
  w.processes.running = {{0, "[System Process]"}, {8, "note.exe"}};
  w.files.fileNames["C:\\Tools\\a.exe"] = "a.exe";
  w.Start();
  w.RunFor(1);
  Sleep(w, 60);
  w.RunFor(1);
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"3月15日 08:30|提醒|该开会了", "3月15日 08:30|音乐|C:\\歌.mp3",
                                                "3月15日 08:30|程序|C:\\Tools\\a.exe|运行",
                                                "3月15日 08:30|网页|http://example.test/|运行",
                                                "3月15日 08:30|重复程序|C:\\Tools\\r.exe|运行"}));
  // Nothing ran late: no program, music, power action, countdown, file
  // operation or ended process.
  EXPECT_EQ(w.log, (EventLog{"missed window 5"}));
  EXPECT_TRUE(w.player.plays.empty());
  EXPECT_TRUE(w.power.exits.empty());
  EXPECT_TRUE(w.files.requests.empty());
  EXPECT_TRUE(w.processes.terminated.empty());
  // A reminder shown counts as run: its after-run rule applied. The program
  // waits for 运行.
  EXPECT_FALSE(w.HasJh("1t"));
  EXPECT_TRUE(w.HasJh("3t"));

  // 运行 starts the program once, in its folder, and then applies its rule.
  w.missed.OnRun(2);
  ASSERT_EQ(w.shell.requests.size(), 1u);
  EXPECT_EQ(w.shell.requests[0].file, "C:\\Tools\\a.exe");
  EXPECT_EQ(w.shell.requests[0].directory, "C:\\Tools\\");
  EXPECT_EQ(Lines(w)[2], "3月15日 08:30|程序|C:\\Tools\\a.exe|运行|已运行");
  EXPECT_FALSE(w.HasJh("3t"));
  w.missed.OnRun(2);
  w.missed.OnRun(0);  // a reminder has nothing to run
  EXPECT_EQ(w.shell.requests.size(), 1u);
  // The web address in a new browser window; the repeat's program once.
  w.missed.OnRun(3);
  w.missed.OnRun(4);
  ASSERT_EQ(w.shell.requests.size(), 3u);
  // Opened as every web address is: by the user's default browser.
  EXPECT_EQ(w.shell.requests[1].file, "http://example.test/");
  EXPECT_EQ(w.shell.requests[1].parameters, "");
  EXPECT_EQ(w.shell.requests[2].file, "C:\\Tools\\r.exe");
  EXPECT_FALSE(w.scheduler.SecondClockRunning());

  w.missed.OnClose();
  EXPECT_FALSE(w.missedView.open);
  EXPECT_TRUE(w.missed.Rows().empty());
}

TEST(MissedTasks, OffTheOptionLeavesMissedTasksSilentlyAsBefore) {
  TaskWorld w(kSunday0800);
  Ini(w, {"mt=0"},
      Join({{"ALL=2"},
            Daily(1, "08:30", "+", "提醒", {"wz=该开会了", "de=1"}),
            Daily(2, "08:30", "C:\\a.exe", "程序")}));
  w.Start();
  w.RunFor(1);
  Sleep(w, 60);
  w.RunFor(1);
  EXPECT_TRUE(w.log.empty());
  EXPECT_TRUE(w.HasJh("1t"));
}

TEST(MissedTasks, StartUpLooksBackToTheLastExit) {
  // Start at 09:00:30; a reminder and a shutdown were due at 08:30, a
  // program is due now.
  struct Case {
    const char* lastExit;  // nullptr: no LT
    std::vector<std::string> lines;
    bool programRuns;
  } cases[] = {
      {"2026-03-15 08:00", {"3月15日 08:30|提醒|该开会了"}, true},
      {nullptr, {}, true},
      {"2026-03-15 8:00", {}, true},  // damaged: no gap
      {"", {}, true},
      // The last exit lies ahead (the clock went back since): its minutes were seen.
      {"2026-03-15 09:10", {}, false},
      // More than a day ahead: a wrong date put right, not held against today.
      {"2026-03-17 09:10", {}, true},
  };
  for (const auto& c : cases) {
    TaskWorld w({2026, 3, 15, 9, 0, 30, 0, 0});
    std::vector<std::string> general;
    if (c.lastExit) general.push_back(std::string("LT=") + c.lastExit);
    Ini(w, general,
        Join({{"ALL=3"},
              Daily(1, "08:30", "+", "提醒", {"wz=该开会了"}),
              Daily(2, "08:30", "*", "系统关机", {"gj=30"}),
              Daily(3, "09:00", "C:\\now.exe", "现在")}));
    w.Start();
    w.RunFor(1);
    const std::string label = c.lastExit ? c.lastExit : "no LT";
    EXPECT_EQ(Lines(w), c.lines) << label;
    EXPECT_EQ(w.missedView.open, !c.lines.empty()) << label;
    EXPECT_EQ(w.shell.requests.size(), c.programRuns ? 1u : 0u) << label;
    EXPECT_EQ(CountPrefix(w.log, "countdown"), 0u) << label;
    EXPECT_TRUE(w.power.exits.empty()) << label;
  }
}

TEST(MissedTasks, ClockSetBackRunsNoMinuteTwiceAndSetForwardMakesAGap) {
  TaskWorld w({2026, 3, 15, 8, 29, 30, 0, 0});
  w.Tasks(Join({{"ALL=6"},
                Daily(1, "08:30", "C:\\a.exe", "甲"),
                Daily(2, "08:33", "C:\\b.exe", "乙"),
                Daily(3, "08:36", "C:\\c.exe", "丙"),
                Daily(4, "09:00", "C:\\d.exe", "丁"),
                Daily(5, "09:30", "+", "提醒", {"wz=九点半"}),
                Daily(6, "10:00", "C:\\f.exe", "戊")}));
  w.Start();
  auto runs = [&w](const std::string& file) {
    return std::count_if(w.shell.requests.begin(), w.shell.requests.end(),
                         [&](const auto& r) { return r.file == file; });
  };
  w.RunFor(5 * 60 + 20);  // 08:34:50
  EXPECT_EQ(runs("C:\\a.exe"), 1);
  EXPECT_EQ(runs("C:\\b.exe"), 1);
  // Back ten minutes: 08:30 and 08:33 come again and run no second time;
  // 08:36, not seen before, runs once.
  w.clock.offsetMs -= 10 * 60'000;
  w.scheduler.CheckClockNow();
  w.RunFor(13 * 60);  // 08:37:50
  EXPECT_EQ(runs("C:\\a.exe"), 1);
  EXPECT_EQ(runs("C:\\b.exe"), 1);
  EXPECT_EQ(runs("C:\\c.exe"), 1);
  EXPECT_FALSE(w.missedView.open);
  // Forward to 10:00: 09:00 and 09:30 went by unseen, 10:00 is now.
  w.clock.offsetMs += (82 * 60 + 10) * 1000;
  w.scheduler.CheckClockNow();
  EXPECT_EQ(runs("C:\\d.exe"), 0);
  EXPECT_EQ(runs("C:\\f.exe"), 1);
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"3月15日 09:00|丁|C:\\d.exe|运行", "3月15日 09:30|提醒|九点半"}));
  // Back by more than a day puts a wrong date right: 08:30 of the day
  // before was never seen and runs.
  w.clock.offsetMs -= (25 * 60 + 31) * 60'000LL;  // 14 March 08:29
  w.RunFor(60);
  EXPECT_EQ(runs("C:\\a.exe"), 2);
}

// A zone of central Europe in 2026: UTC+1, UTC+2 from 29 March 01:00 UTC
// (02:00 becomes 03:00) to 25 October 01:00 UTC (03:00 becomes 02:00).
void CentralEurope(FakeTimedClock& clock) {
  clock.zoneOffset = 60;
  clock.zoneChanges = {{WallMinute({2026, 3, 29, 1, 0, 0, 0, 0}), 120},
                       {WallMinute({2026, 10, 25, 1, 0, 0, 0, 0}), 60}};
}

TEST(MissedTasks, ALocalTimeSkippedInSpringIsDueAtTheFirstMinuteAfterTheJump) {
  TaskWorld w({2026, 3, 29, 1, 58, 30, 0, 0});
  CentralEurope(w.clock);
  w.Tasks(Join({{"ALL=4"},
                Daily(1, "01:59", "C:\\a.exe", "甲"),
                Daily(2, "02:30", "C:\\skipped.exe", "乙"),
                Daily(3, "03:00", "C:\\three.exe", "丙"),
                Daily(4, "03:01", "C:\\b.exe", "丁")}));
  w.Start();
  auto files = [&w] {
    std::vector<std::string> f;
    for (const auto& r : w.shell.requests) f.push_back(r.file);
    return f;
  };
  w.RunFor(40);  // 01:59:10
  EXPECT_EQ(files(), (std::vector<std::string>{"C:\\a.exe"}));
  w.RunFor(60);  // 03:00:10
  EXPECT_EQ(w.clock.Now().hour, 3);
  EXPECT_EQ(files(), (std::vector<std::string>{"C:\\a.exe", "C:\\skipped.exe", "C:\\three.exe"}));
  w.RunFor(3600);
  EXPECT_EQ(files(), (std::vector<std::string>{"C:\\a.exe", "C:\\skipped.exe", "C:\\three.exe", "C:\\b.exe"}));
  EXPECT_FALSE(w.missedView.open);
}

TEST(MissedTasks, AnHourRepeatedInAutumnRunsItsTasksOnce) {
  TaskWorld w({2026, 10, 25, 1, 58, 30, 0, 0});
  CentralEurope(w.clock);
  w.Tasks(Join({{"ALL=2"}, Daily(1, "02:30", "C:\\r.exe", "甲"), Daily(2, "03:00", "C:\\t.exe", "乙")}));
  w.Start();
  w.RunFor(35 * 60);  // 02:33, the first time
  ASSERT_EQ(w.shell.requests.size(), 1u);
  w.RunFor(60 * 60);  // 02:33 again, an hour later
  EXPECT_EQ(w.clock.Now().hour, 2);
  EXPECT_EQ(w.shell.requests.size(), 1u);
  w.RunFor(30 * 60);
  ASSERT_EQ(w.shell.requests.size(), 2u);
  EXPECT_EQ(w.shell.requests[1].file, "C:\\t.exe");
  EXPECT_FALSE(w.missedView.open);
}

TEST(MissedTasks, AnotherGapWhileTheWindowIsOpenAddsItsTasksAndKeepsOneLineEach) {
  TaskWorld w(kSunday0800);
  w.Tasks(Join({{"ALL=2"}, Daily(1, "08:30", "C:\\a.exe", "甲"), Daily(2, "10:30", "+", "提醒", {"wz=十点半"})}));
  w.Start();
  w.RunFor(1);
  Sleep(w, 60);
  w.RunFor(1);
  w.missed.OnRun(0);
  ASSERT_EQ(Lines(w), (std::vector<std::string>{"3月15日 08:30|甲|C:\\a.exe|运行|已运行"}));
  Sleep(w, 24 * 60);  // to the next morning, 09:00
  w.RunFor(1);
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"3月15日 10:30|提醒|十点半", "3月16日 08:30|甲|C:\\a.exe|运行"}));
  EXPECT_EQ(w.shell.requests.size(), 1u);
}

}  // namespace
}  // namespace pelvane
