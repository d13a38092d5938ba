// The scheduler over whole days of virtual time.
#include <gtest/gtest.h>

#include "tests/rigs/task_world.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

// 2026-03-15 is a Sunday; the world starts at 08:29:30.
constexpr platform::LocalTime kSunday0829{2026, 3, 15, 8, 29, 30, 0, 0};

TEST(Scheduler, DailyTaskFiresOnceInItsMinuteAndAgainNextDayButNotWhenTheClockIsSetBackIntoIt) {
  TaskWorld w(kSunday0829);
  w.Tasks({"ALL=1", "1p=C:\\Tools\\a.exe", "1t=08:30", "1r=1", "1ms=2", "1ws=1"});
  w.Start();
  w.RunFor(29);
  EXPECT_EQ(w.shell.requests.size(), 0u);
  w.RunFor(2);  // 08:30:01
  ASSERT_EQ(w.shell.requests.size(), 1u);
  w.RunFor(24 * 3600 - 10);  // the rest of the day, to 08:29:51 next day
  EXPECT_EQ(w.shell.requests.size(), 1u);
  w.RunFor(20);
  EXPECT_EQ(w.shell.requests.size(), 2u);
  // The user sets the clock back into the minute from 08:35: that minute
  // has been seen, it does not run again.
  w.RunFor(300);
  w.clock.offsetMs -= 5 * 60 * 1000;
  w.RunFor(2);
  w.RunFor(50);
  EXPECT_EQ(w.shell.requests.size(), 2u);
}

TEST(Scheduler, StartInTheTaskMinuteFiresWithinTheFirstSecond) {
  TaskWorld w({2026, 3, 15, 8, 30, 40, 0, 0});
  w.Tasks({"ALL=1", "1p=C:\\Tools\\a.exe", "1t=08:30", "1r=1", "1ms=2", "1ws=1"});
  w.Start();
  w.timers.Advance(1000);
  EXPECT_EQ(w.shell.requests.size(), 1u);
}

TEST(Scheduler, TwoTasksInOneMinuteRunInAscendingNumberEachComplete) {
  TaskWorld w(kSunday0829);
  // Task 1 deletes itself after it ran; task 2 must see that already done.
  w.Tasks({"ALL=2", "2p=C:\\b.exe", "2t=08:30", "2r=1", "2ms=2", "2ws=1", "1p=+", "1t=08:30", "1r=1", "1ms=2",
           "1wz=开会", "1de=1"});
  w.Start();
  bool firstGoneBeforeSecond = false;
  w.RunFor(31);
  ASSERT_EQ(w.log.size(), 5u);
  EXPECT_EQ(w.log[3], "reminder 开会 08:30");
  EXPECT_EQ(w.log[4], "open C:\\b.exe");
  firstGoneBeforeSecond = !w.HasJh("1t") && !w.HasJh("1p");
  EXPECT_TRUE(firstGoneBeforeSecond);
}

TEST(Scheduler, CalendarKindsFireOnlyOnTheirDay) {
  TaskWorld w(kSunday0829);
  w.Tasks({"ALL=3",
           // Tuesday (3), 17 March, the 19th.
           "1p=C:\\week.exe", "1t=08:30", "1r=1", "1ms=0", "1we=3", "2p=C:\\md.exe", "2t=08:30", "2r=1", "2ms=3",
           "2zq=3-17", "3p=C:\\dom.exe", "3t=08:30", "3r=1", "3ms=4", "3da=19"});
  w.Start();
  std::vector<std::string> days;
  for (int day = 15; day <= 22; ++day) {
    const auto before = w.shell.requests.size();
    w.RunFor(24 * 3600);
    for (auto i = before; i < w.shell.requests.size(); ++i)
      days.push_back(std::to_string(day) + w.shell.requests[i].file);
  }
  EXPECT_EQ(days, (std::vector<std::string>{"17C:\\week.exe", "17C:\\md.exe", "19C:\\dom.exe"}));
}

TEST(Scheduler, StartupTasksFireOnceAtTheirSecond) {
  TaskWorld w(kSunday0829);
  w.Tasks({"ALL=4",    "1p=C:\\sixty.exe",  "1t=00:00", "1r=1", "1ms=5",
           "1ST=60",   "2p=C:\\zero.exe",   "2t=00:00", "2r=1", "2ms=5",
           "2ST=0",    "3p=C:\\bad.exe",    "3t=00:00", "3r=1", "3ms=5",
           "3ST=1e99", "4p=C:\\padded.exe", "4t=00:00", "4r=1", "4ms=5",
           "4ST=002"});
  w.Start();
  w.timers.Advance(59'999);
  EXPECT_EQ(w.log, (std::vector<std::string>{"open C:\\padded.exe"}));
  w.timers.Advance(1);
  EXPECT_EQ(CountPrefix(w.log, "open C:\\sixty.exe"), 1u);
  w.RunFor(24 * 3600);
  EXPECT_EQ(w.log.size(), 2u);
}

TEST(Scheduler, RepeatRunsItsCountThenStopsAndEndlessKeepsGoing) {
  TaskWorld w(kSunday0829);
  w.Tasks({"ALL=2", "1p=C:\\three.exe", "1t=08:30", "1r=1", "1ms=2", "1sj=30", "1qs=3", "1sb=0", "1ws=1",
           "2p=C:\\endless.exe", "2t=08:31", "2r=1", "2ms=2", "2sj=60", "2qs=-1", "2sb=0"});
  w.Start();
  w.RunFor(31);
  EXPECT_EQ(CountPrefix(w.log, "open C:\\three.exe"), 1u);
  EXPECT_TRUE(w.scheduler.SecondClockRunning());
  w.RunFor(59);  // 08:31:00: the endless task starts and restarts task 1's counting
  w.RunFor(5);
  EXPECT_EQ(CountPrefix(w.log, "open C:\\endless.exe"), 1u);
  w.RunFor(3600);
  EXPECT_EQ(CountPrefix(w.log, "open C:\\three.exe"), 3u);
  EXPECT_EQ(w.records.State(1), TaskRunState::Finished);
  EXPECT_EQ(w.records.State(2), TaskRunState::Repeating);
  EXPECT_GE(CountPrefix(w.log, "open C:\\endless.exe"), 55u);
}

TEST(Scheduler, RepeatOfThirtySecondsRunsAtTheTriggerThenThirtyAndSixtySecondsLater) {
  TaskWorld w(kSunday0829);
  w.Tasks({"ALL=1", "1p=C:\\r.exe", "1t=08:30", "1r=1", "1ms=2", "1sj=30", "1qs=3", "1sb=0"});
  w.Start();
  // The seconds at which the task ran in the next `seconds`.
  auto runsIn = [&w](int seconds) {
    std::vector<long long> at;
    for (int s = 0; s < seconds; ++s) {
      const auto before = w.shell.requests.size();
      w.RunFor(1);
      if (w.shell.requests.size() != before) at.push_back(w.timers.now / 1000);
    }
    return at;
  };
  std::vector<long long> at = runsIn(600);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[1] - at[0], 30, 1);
  EXPECT_NEAR(at[2] - at[0], 60, 1);
  // Its runs done, no clock ticks for it; the next day's trigger repeats alike.
  EXPECT_FALSE(w.scheduler.SecondClockRunning());
  at = runsIn(24 * 3600);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[1] - at[0], 30, 1);
  EXPECT_NEAR(at[2] - at[0], 60, 1);
}

TEST(Scheduler, SecondRepeatingTaskRestartsTheFirstOnesCounting) {
  TaskWorld w(kSunday0829);
  w.Tasks({"ALL=2", "1p=C:\\first.exe", "1t=08:30", "1r=1", "1ms=2", "1sj=120", "1qs=2", "1sb=0", "2p=C:\\second.exe",
           "2t=08:31", "2r=1", "2ms=2", "2sj=600", "2qs=2", "2sb=0"});
  w.Start();
  w.RunFor(31);  // first runs at 08:30
  w.RunFor(60);  // second starts at 08:31, the first's interval starts again
  w.RunFor(90);  // 08:32:30: the first would have run at 08:32 without the restart
  EXPECT_EQ(CountPrefix(w.log, "open C:\\first.exe"), 1u);
  w.RunFor(60);  // 08:33:30: 120 s after the restart
  EXPECT_EQ(CountPrefix(w.log, "open C:\\first.exe"), 2u);
}

TEST(Scheduler, AfterRunDeleteStopsARepeatAndClearKeepsItUntilReload) {
  TaskWorld w(kSunday0829);
  w.Tasks({"ALL=2", "1p=C:\\del.exe", "1t=08:30", "1r=1", "1ms=2", "1sj=30", "1qs=-1", "1sb=0", "1de=1",
           "2p=C:\\clr.exe", "2t=08:30", "2r=1", "2ms=2", "2sj=30", "2qs=-1", "2sb=0", "2de=0"});
  w.Start();
  w.RunFor(31 + 300);
  EXPECT_EQ(CountPrefix(w.log, "open C:\\del.exe"), 1u);
  EXPECT_FALSE(w.HasJh("1t"));
  EXPECT_GE(CountPrefix(w.log, "open C:\\clr.exe"), 10u);
  EXPECT_FALSE(w.HasJh("2r"));
  EXPECT_TRUE(w.HasJh("2t"));
  // Once the table is reloaded the cleared task stops.
  w.scheduler.RequestTableReload();
  w.RunFor(1);
  const auto runs = CountPrefix(w.log, "open C:\\clr.exe");
  w.RunFor(300);
  EXPECT_EQ(CountPrefix(w.log, "open C:\\clr.exe"), runs);
}

TEST(Scheduler, TaskAboveTheTableNeverFires) {
  TaskWorld w(kSunday0829);
  w.Tasks({"ALL=101", "101p=C:\\high.exe", "101t=08:30", "101r=1", "101ms=2", "101ST=5"});
  w.Start();
  w.RunFor(2 * 24 * 3600);
  EXPECT_TRUE(w.log.empty());
}

TEST(Scheduler, ShutdownWithARepeatOpensTheStarInstead) {
  TaskWorld w(kSunday0829);
  w.Tasks({"ALL=1", "1p=*", "1t=08:30", "1r=1", "1ms=2", "1sj=60", "1qs=2", "1sb=0", "1ws=1"});
  w.Start();
  w.RunFor(31 + 120);
  EXPECT_EQ(w.log, (std::vector<std::string>{"open *", "open *"}));
  EXPECT_TRUE(w.power.exits.empty());
}

TEST(Scheduler, DamagedNumbersNeverHangOrOverflow) {
  struct Case {
    std::vector<std::string> keys;
    std::size_t runsInAnHour;
  };
  const std::vector<Case> cases = {
      {{"ALL=abc", "1ms=2"}, 0},                             // no bound: nothing loaded
      {{"ALL=1e300", "1ms=2"}, 0},                           // out of range: as no number
      {{"ALL=400", "1ms=2"}, 1},                             // bound clamped to the key space
      {{"ALL=-5", "1ms=2"}, 0},                              //
      {{"ALL=1", "1ms=2", "1sj=abc", "1qs=3", "1sb=0"}, 1},  // no interval: only the trigger
      {{"ALL=1", "1ms=2", "1sj=99999999999", "1qs=3", "1sb=0"}, 1},
      {{"ALL=1", "1ms=2", "1sj=-30", "1qs=3", "1sb=0"}, 1},
      {{"ALL=1", "1ms=2", "1sj=60", "1qs=zz", "1sb=0"}, 1},  // no count: only the trigger
      {{"ALL=1", "1ms=2", "1sj=60", "1qs=0", "1sb=0"}, 1},
      {{"ALL=1", "1ms=2", "1sj=60", "1qs=2", "1sb=0"}, 2},
  };
  for (const auto& c : cases) {
    TaskWorld w(kSunday0829);
    std::vector<std::string> keys = {"1p=C:\\x.exe", "1t=08:30", "1r=1"};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    w.Tasks(keys);
    w.Start();
    w.RunFor(3600);
    EXPECT_EQ(w.shell.requests.size(), c.runsInAnHour) << c.keys[0] << " " << c.keys.back();
  }
}

}  // namespace
}  // namespace pelvane
