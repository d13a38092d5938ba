// The presenters of the countdown and reminder windows over recording
// views and fake timers.
#include <gtest/gtest.h>

#include "tasks/countdown.h"
#include "tasks/power_modes.h"
#include "tasks/reminder.h"
#include "tests/fakes/fakes.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

struct FakeCountdownView : CountdownView {
  bool Created() const override { return created; }
  void SetCaption(const std::string& c) override { caption = c; }
  void SetSeconds(const std::string& text) override { seconds = text; }
  void ShowOnTop() override { shown = true; }
  void HideWindow() override { shown = false; }
  bool created = true, shown = false;
  std::string caption, seconds;
};

struct CountdownRig {
  FakePower power;
  FakeTimers timers;
  FakeCountdownView view;
  CountdownPresenter countdown{power, timers, view};
};

TEST(Countdown, CountsTheSecondsDownAndActsAtZero) {
  CountdownRig rig;
  rig.countdown.Start(kPowerShutDown, 15);
  EXPECT_TRUE(rig.view.shown);
  EXPECT_EQ(rig.view.caption, "倒计时关机");
  EXPECT_EQ(rig.view.seconds, "15");
  rig.timers.Advance(1000);
  EXPECT_EQ(rig.view.seconds, "14");
  rig.timers.Advance(13'999);
  EXPECT_EQ(rig.view.seconds, "1");
  EXPECT_TRUE(rig.power.exits.empty());
  rig.timers.Advance(1);
  EXPECT_EQ(rig.view.seconds, "0");
  EXPECT_EQ(rig.power.exits, std::vector<unsigned>{12});
  EXPECT_FALSE(rig.countdown.Running());
  // Nothing counts on at zero, and nothing acts twice.
  EXPECT_EQ(rig.timers.RunningCount(), 0u);
  rig.timers.Advance(5000);
  EXPECT_EQ(rig.power.exits.size(), 1u);
}

TEST(Countdown, CancelStopsItConfirmActsAtOnceAndEachModeHasItsCaption) {
  CountdownRig rig;
  rig.countdown.Start(kPowerLogOff, 3);
  EXPECT_EQ(rig.view.caption, "倒计时注销");
  rig.timers.Advance(1000);
  rig.countdown.Close();
  EXPECT_FALSE(rig.view.shown);
  rig.timers.Advance(5000);
  EXPECT_TRUE(rig.power.exits.empty());
  EXPECT_EQ(rig.view.seconds, "2");

  rig.countdown.Start(kPowerRestart, 30);
  EXPECT_EQ(rig.view.caption, "倒计时重启");
  rig.countdown.Confirm();
  EXPECT_EQ(rig.power.exits, std::vector<unsigned>{2});
  // 确定 leaves the counting as it is.
  EXPECT_TRUE(rig.countdown.Running());
  rig.timers.Advance(1000);
  EXPECT_EQ(rig.view.seconds, "29");

  // A mode the actions do not know counts down to a shut down; a second
  // start counts from its own seconds on one timer.
  rig.countdown.Start(7, 2);
  EXPECT_EQ(rig.view.caption, "倒计时关机");
  EXPECT_EQ(rig.timers.RunningCount(), 1u);
  rig.timers.Advance(2000);
  EXPECT_EQ(rig.power.exits, (std::vector<unsigned>{2, 12}));
}

TEST(Countdown, NothingCountsBeforeTheWindowExists) {
  CountdownRig rig;
  rig.view.created = false;
  rig.countdown.Start(kPowerShutDown, 1);
  rig.timers.Advance(5000);
  EXPECT_FALSE(rig.view.shown);
  EXPECT_TRUE(rig.power.exits.empty());
}

// The reminder window as a log of what it was told and where it stands.
struct FakeReminderView : ReminderView {
  bool Created() const override { return created; }
  void PutOnTop() override { log.push_back("on top"); }
  void SetCaption(const std::string& c) override { caption = c; }
  void SetText(const std::string& t) override { text = t; }
  void AddHistoryLine(const std::string& line) override { history.push_back(line); }
  void ShowHistory(bool shown) override { historyShown = shown; }
  void ClearHistory() override {
    history.clear();
    historyShown = false;
  }
  void ShowNotModal() override { shown = true; }
  void HideWindow() override { shown = false; }
  bool MoveBy(int dx, int dy) override {
    x += dx;
    y += dy;
    ++moves;
    return !gone;
  }
  bool created = true, shown = false, historyShown = false, gone = false;
  std::string caption, text;
  std::vector<std::string> history, log;
  int x = 0, y = 0, moves = 0;
};

struct ReminderRig {
  FakeProcess process;
  FakeTimers timers;
  FakeReminderView view;
  ReminderPresenter reminder{process, timers, view};
};

TEST(Reminder, ShowsTheTextOnTopWithAStampedHistoryLine) {
  ReminderRig rig;
  rig.reminder.Show("该开会了", "08:30");
  EXPECT_TRUE(rig.view.shown);
  EXPECT_EQ(rig.view.log, std::vector<std::string>{"on top"});
  EXPECT_EQ(rig.view.caption, "文字提醒  08:30");
  EXPECT_EQ(rig.view.text, "该开会了");
  rig.reminder.Show("喝水", "08:45");
  EXPECT_EQ(rig.view.caption, "文字提醒  08:45");
  EXPECT_EQ(rig.view.text, "喝水");
  EXPECT_EQ(rig.view.history, (std::vector<std::string>{"该开会了  ***  08:30", "喝水  ***  08:45"}));

  // Closing discards the history: the next reminder starts it anew.
  rig.reminder.Close();
  EXPECT_FALSE(rig.view.shown);
  EXPECT_TRUE(rig.view.history.empty());
  rig.reminder.Show("下班", "18:00");
  EXPECT_EQ(rig.reminder.History(), std::vector<std::string>{"下班  ***  18:00"});
}

TEST(Reminder, ShakesSoonAfterShowingAndEndsWhereItBegan) {
  ReminderRig rig;
  rig.reminder.Show("该开会了", "08:30");
  rig.timers.Advance(kShakeDelayMs - 1);
  EXPECT_EQ(rig.view.moves, 0);
  rig.timers.Advance(1);
  EXPECT_EQ(rig.view.moves, kShakeRounds * 4);
  EXPECT_EQ(rig.view.x, 0);
  EXPECT_EQ(rig.view.y, 0);
  // Each step waits a little and lets the window draw itself.
  EXPECT_EQ(rig.process.slept, kShakeRounds * 4 * kShakeWaitMs);
  EXPECT_EQ(rig.process.pumps, kShakeRounds * 4);
  // The history list shows from the second reminder's shake on.
  EXPECT_FALSE(rig.view.historyShown);
  rig.reminder.Show("喝水", "08:45");
  EXPECT_FALSE(rig.view.historyShown);
  rig.timers.Advance(kShakeDelayMs);
  EXPECT_TRUE(rig.view.historyShown);
}

TEST(Reminder, ClosedOrGoneWindowsAreNotShaken) {
  ReminderRig rig;
  rig.reminder.Show("该开会了", "08:30");
  rig.reminder.Close();
  rig.timers.Advance(1000);
  EXPECT_EQ(rig.view.moves, 0);

  // A window that went away during the shake stops it at once.
  rig.reminder.Show("喝水", "08:45");
  rig.view.gone = true;
  rig.timers.Advance(kShakeDelayMs);
  EXPECT_EQ(rig.view.moves, 1);
  EXPECT_EQ(rig.process.slept, 0);

  ReminderRig early;
  early.view.created = false;
  early.reminder.Show("该开会了", "08:30");
  early.timers.Advance(1000);
  EXPECT_FALSE(early.view.shown);
  EXPECT_TRUE(early.reminder.History().empty());
}

}  // namespace
}  // namespace pelvane
