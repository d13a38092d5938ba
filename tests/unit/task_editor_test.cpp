// The task editor's presenter over a recording view: what each control
// does to the draft and the other controls, the list page's commands, and
// the window's own events; a task saved here runs on the world's clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/settings_keys.h"
#include "tasks/task_keys.h"
#include "tests/rigs/task_editor_rig.h"

namespace pelvane {
namespace {

using namespace pelvane_test;
using C = EditorControl;

// The nine detail frames that ShownFrames checks. Expected frame lists in the cases below must
// follow this order, because ShownFrames keeps it.
constexpr C kFrames[] = {C::IntervalFrame, C::WeekdayFrame, C::MonthDayFrame, C::DayOfMonthFrame, C::StartupFrame,
                         C::ReminderFrame, C::ProcessFrame, C::FileFrame,     C::EndProcessFrame};

// The detail frames that show.
std::vector<C> ShownFrames(const FakeTaskEditorView& view) {
  std::vector<C> out;
  // Each frame is asked separately, so the result holds every shown frame in kFrames order, and is
  // empty when none shows.
  for (C f : kFrames) {
    if (view.Shows(f)) out.push_back(f);
  }
  return out;
}

// The editor created at 08:29:30 on Sunday 15 March 2026.
struct Editor : TaskEditorRig {
  // The editor is loaded and then created, and the log is cleared, so each case's log holds only
  // what happens after creation.
  explicit Editor(platform::LocalTime start = {2026, 3, 15, 8, 29, 30, 0, 0}) : TaskEditorRig(start) {
    editor.Load();
    editor.Create();
    log.clear();
  }
  void Click(C c) { editor.OnClicked(c); }
  void Type(C c, const std::string& text) {
    // The fake view's text is set before the page hears of the change, so anything the page reads
    // back from the box already sees the new text.
    view.texts[c] = text;
    page.OnTextChanged(c, text);
  }
  // A press of a spinner button held for `ms`.
  void Hold(C button, int ms) {
    // The spinner steps from timer ticks while the button is held. In the cases below, 49 ms gives
    // no step, 50 ms gives one, 120 ms gives two and 175 ms gives three.
    page.OnSpinPressed(button);
    timers.Advance(ms);
    page.OnSpinReleased();
  }
};

TEST(TaskEditor, CreatedHiddenAtItsDesignThenWhereItWasLeft) {
  // Each case pairs the lines written under [TOLV] with the place the editor is expected to
  // restore from them.
  struct Case {
    std::vector<std::string> general;
    WindowPlace restored;
  } cases[] = {
      {{"h=6555", "w=9000", "l=1200", "t=300"}, {6555, 9000, 1200, 300}},
      {{"h=6555", "w=9000", "t=300"}, {6555, 9000, std::nullopt, std::nullopt}},  // no left: stops there
      {{"h=abc", "w=9000", "l=1", "t=2"}, {}},
      {{}, {}},
      {{"h=6555.5", "w=-20", "l=99999999999", "t=x"}, {6555, -20, 10000000, 0}},
  };
  // The cases show how each value is read. A fraction is cut to its whole part (6555.5 becomes
  // 6555). An oversized left becomes 10000000. A non-number top after numbers reads as 0. A
  // non-number height leaves the whole place unset.
  for (const auto& c : cases) {
    TaskEditorRig rig;
    // The settings text is built with CRLF line ends under the [TOLV] section and put at kIni
    // before creation.
    std::string text = "[TOLV]\r\n";
    for (const auto& line : c.general) text += line + "\r\n";
    rig.fs.Put(kIni, text);
    // Create runs here without Load, on a fresh rig for each case.
    rig.editor.Create();
    EXPECT_FALSE(rig.view.shown);
    // The first rescale comes before the place is restored, so the design is recorded.
    ASSERT_GE(rig.log.size(), 3u);
    EXPECT_EQ(rig.log[0], "create editor window");
    EXPECT_EQ(rig.log[1], "rescale");
    EXPECT_EQ(rig.log[2], "place editor");
    ASSERT_EQ(rig.view.placed.size(), 1u);
    EXPECT_EQ(rig.view.placed[0], c.restored);
  }

  Editor e;
  // The time box gets the start time to the minute, so 08:29:30 shows as 08:29.
  EXPECT_EQ(e.view.Text(C::TimeBox), "08:29");
  EXPECT_EQ(e.view.selected[C::WindowStyleList], 0);
  EXPECT_EQ(e.view.items[C::SystemOpList].size(), 12u);
  EXPECT_EQ(e.view.items[C::WeekdayList].front(), "星期一");
  // The caption carries the full date, the weekday and the time to the second.
  EXPECT_EQ(e.view.caption, "今天是 2026年3月15日 星期日 08:29:30");
  EXPECT_TRUE(e.view.Checked(C::KindDaily));
  EXPECT_TRUE(e.view.Shows(C::EditorPage));
  EXPECT_FALSE(e.view.Shows(C::ListPage));
  EXPECT_TRUE(ShownFrames(e.view).empty());
  // The monthly visit ran with the editor's loading (day 15 re-arms the flags).
  EXPECT_EQ(e.settings.ReadIniValue(keys::kGeneral, keys::kVisitDay1), "1");
  // The caption clock ticks every 900 ms for as long as the window exists.
  e.timers.Advance(900 * 34);
  EXPECT_EQ(e.view.caption, "今天是 2026年3月15日 星期日 08:30:00");
}

// Start-up only loads the editor; its window is made, where it was left,
// the first time it shows, and the caption's clock runs from then on.
TEST(TaskEditor, TheWindowIsMadeTheFirstTimeItShows) {
  TaskEditorRig rig;
  rig.fs.Put(kIni, "[TOLV]\r\nh=6555\r\nw=9000\r\nl=1200\r\nt=300\r\n");
  rig.editor.Load();
  rig.editor.Hide();
  rig.editor.Rescale();
  // Hiding, rescaling and 2700 ms of ticks all come before the window exists. None of them creates
  // it, counts a rescale or starts the caption clock.
  rig.timers.Advance(900 * 3);
  EXPECT_FALSE(rig.view.created);
  EXPECT_EQ(rig.view.rescales, 0);
  EXPECT_EQ(rig.view.caption, "");

  rig.editor.Restore();  // the tray icon's click
  // A second Restore finds the window already made, so "create editor window" is logged only once.
  rig.editor.Restore();
  EXPECT_EQ(std::count(rig.log.begin(), rig.log.end(), "create editor window"), 1);
  EXPECT_TRUE(rig.view.shown);
  ASSERT_EQ(rig.view.placed.size(), 1u);
  EXPECT_EQ(rig.view.placed[0], (WindowPlace{6555, 9000, 1200, 300}));
  // Only the prefix is checked. The seconds depend on how far the rig's clock has moved by the
  // time the window is made.
  EXPECT_EQ(rig.view.caption.rfind("今天是 2026年3月15日 星期日 08:29:", 0), 0u) << rig.view.caption;
  rig.editor.Hide();
  EXPECT_FALSE(rig.view.shown);
}

TEST(TaskEditor, OpensModallyPrefilledFromThePointedIcon) {
  Editor e;
  // The prefill carries the path, the name and the web mark. The log shows the top-most state
  // dropped before the editor goes modal.
  e.editor.Open(IconPrefill{"http://example.com/", "示例网站", "1"});
  EXPECT_EQ(e.log, (EventLog{"not top-most", "editor modal"}));
  EXPECT_EQ(e.view.Text(C::PathBox), "http://example.com/");
  EXPECT_EQ(e.view.Text(C::NameBox), "示例网站");
  EXPECT_EQ(e.view.pathIcon, "http://example.com/");
  // The web mark is taken, while 新窗口打开 stays hidden and clear.
  EXPECT_EQ(e.page.Draft().newWindowMark, "1");
  EXPECT_FALSE(e.view.Shows(C::NewWindowBox));
  EXPECT_FALSE(e.view.Checked(C::NewWindowBox));

  Editor plain;
  // Without a prefill the path stays empty, but the editor still shows.
  plain.editor.Open(std::nullopt);
  EXPECT_EQ(plain.view.Text(C::PathBox), "");
  EXPECT_TRUE(plain.view.shown);
}

// Every case clicks the interval button first. Choosing a kind then clears intervalSet and gives
// the button back kIntervalButtonColour.
TEST(TaskEditor, TriggerKindsShowTheirFrameAndChooseToday) {
  struct Case {
    C option;
    platform::LocalTime day;
    std::vector<C> frames;
    C list;
    int index;
  } cases[] = {
      {C::KindDaily, {2026, 3, 15, 8, 0, 0, 0, 0}, {}, C::None, 0},
      {C::KindWeekday, {2026, 3, 15, 8, 0, 0, 0, 0}, {C::WeekdayFrame}, C::WeekdayList, 6},  // Sunday: last
      {C::KindWeekday, {2026, 3, 16, 8, 0, 0, 0, 1}, {C::WeekdayFrame}, C::WeekdayList, 0},  // Monday: first
      {C::KindMonthDay, {2026, 12, 1, 8, 0, 0, 0, 2}, {C::MonthDayFrame}, C::MonthList, 11},
      {C::KindDayOfMonth, {2026, 3, 15, 8, 0, 0, 0, 0}, {C::DayOfMonthFrame}, C::DayList, 14},
      {C::KindStartup, {2026, 3, 15, 8, 0, 0, 0, 0}, {C::StartupFrame}, C::None, 0},
  };
  for (const auto& c : cases) {
    Editor e(c.day);
    e.Click(C::IntervalButton);  // a repeat set before is cleared
    e.Click(c.option);
    EXPECT_EQ(ShownFrames(e.view), c.frames);
    // The path box stays disabled whichever kind is chosen.
    EXPECT_FALSE(e.view.Enabled(C::PathBox));
    EXPECT_FALSE(e.page.Draft().intervalSet);
    EXPECT_EQ(e.view.colours[C::IntervalButton], kIntervalButtonColour);
    if (c.list != C::None) {
      // Lists are zero-based: Sunday is index 6, Monday index 0, December index 11 and the 15th
      // index 14.
      EXPECT_EQ(e.view.selected[c.list], c.index);
    }
    for (C option : {C::KindDaily, C::KindWeekday, C::KindMonthDay, C::KindDayOfMonth, C::KindStartup}) {
      EXPECT_EQ(e.view.Checked(option), option == c.option);
    }
  }
  Editor sunday;
  sunday.Click(C::KindWeekday);
  // Weekday codes count Sunday as "1". Index 0 (Monday) gives "2" and index 5 gives "7".
  EXPECT_EQ(sunday.page.Draft().weekdayCode, "1");
  sunday.page.OnChosen(C::WeekdayList, 0);
  EXPECT_EQ(sunday.page.Draft().weekdayCode, "2");
  sunday.page.OnChosen(C::WeekdayList, 5);
  EXPECT_EQ(sunday.page.Draft().weekdayCode, "7");

  Editor december({2026, 12, 1, 8, 0, 0, 0, 2});
  december.Click(C::KindMonthDay);
  // The month-day is written month-day without leading zeros. Index 24 in December becomes
  // "12-25", one more than the index.
  EXPECT_EQ(december.page.Draft().monthDay, "12-1");
  december.page.OnChosen(C::MonthDayList, 24);
  EXPECT_EQ(december.page.Draft().monthDay, "12-25");
  december.Click(C::KindDayOfMonth);
  EXPECT_EQ(december.page.Draft().dayOfMonth, "1");
  // Day index 30 becomes "31", also the index plus one.
  december.page.OnChosen(C::DayList, 30);
  EXPECT_EQ(december.page.Draft().dayOfMonth, "31");
}

TEST(TaskEditor, SystemOperationsFillPathAndNameAndShowTheirParts) {
  // Each case names an entry, the path and name it fills in, the frames it shows, other parts
  // shown and hidden, and the captions expected. An empty caption means that caption is not
  // checked.
  struct Case {
    const char *entry, *path, *name;
    std::vector<C> frames;
    std::vector<C> shown;  // besides the frames
    std::vector<C> hidden;
    const char* countdownCaption = "";
    const char* sourceCaption = "";
    const char* destinationCaption = "";
  } cases[] = {
      {"系统关机", "*", "系统关机", {}, {C::CountdownFrame, C::CountdownBox}, {C::CountdownSeconds}, "关机前提醒"},
      {"系统重启", "(", "系统重启", {}, {C::CountdownFrame}, {}, "重启前提醒"},
      {"系统注销", "&", "系统注销", {}, {C::CountdownFrame}, {}, "注销前提醒"},
      {"判断进程", "**", "判断进程", {C::ProcessFrame}, {C::WhenAbsentBox}, {C::AbsentGroup, C::CountdownFrame}},
      {"--------", "", "", {}, {}, {C::CountdownFrame}},
      {"删除文件",
       "&d",
       "删除文件",
       {C::FileFrame},
       {C::SourcePart, C::DeleteDirect, C::DeleteRecycle},
       {C::DestinationPart, C::KeepExistingBox, C::NoProgressBox},
       "",
       "添加要删除的文件或文件夹"},
      {"复制文件",
       "!",
       "复制文件",
       {C::FileFrame},
       {C::SourcePart, C::DestinationPart, C::KeepExistingBox, C::NoProgressBox},
       {C::DeleteModes},
       "",
       "添加要复制的文件或文件夹",
       "复制到此目录"},
      {"清空目录",
       "%",
       "清空",
       {C::FileFrame},
       {C::DestinationPart, C::DeleteModes},
       {C::SourcePart, C::KeepExistingBox, C::NoProgressBox},
       "",
       "",
       "添加要清空的目录"},
      {"移动文件",
       "@",
       "移动文件",
       {C::FileFrame},
       {C::SourcePart, C::DestinationPart, C::KeepExistingBox},
       {C::DeleteModes, C::NoProgressBox},
       "",
       "添加要移动的文件或文件夹",
       "移动到此目录"},
      {"垃圾清理", "-", "垃圾清理", {}, {}, {C::CountdownFrame}},
  };
  for (const auto& c : cases) {
    Editor e;
    // Starting from a shutdown in every case checks that choosing another entry hides the
    // countdown frame again.
    e.page.OnChosen(C::SystemOpList, 0);  // a shutdown first: its countdown frame goes again
    const auto& entries = e.view.items[C::SystemOpList];
    // The entry is found by its text, so the cases do not rely on their positions in the list.
    const int index = static_cast<int>(std::find(entries.begin(), entries.end(), c.entry) - entries.begin());
    e.page.OnChosen(C::SystemOpList, index);
    EXPECT_EQ(e.view.Text(C::PathBox), c.path) << c.entry;
    EXPECT_EQ(e.page.Draft().path, c.path) << c.entry;
    EXPECT_EQ(e.view.Text(C::NameBox), c.name) << c.entry;
    EXPECT_FALSE(e.view.Enabled(C::PathBox)) << c.entry;
    EXPECT_EQ(ShownFrames(e.view), c.frames) << c.entry;
    for (C s : c.shown) EXPECT_TRUE(e.view.Shows(s)) << c.entry << " shows " << static_cast<int>(s);
    for (C h : c.hidden) EXPECT_FALSE(e.view.Shows(h)) << c.entry << " hides " << static_cast<int>(h);
    if (*c.countdownCaption) {
      EXPECT_EQ(e.view.Text(C::CountdownFrame), c.countdownCaption);
    }
    if (*c.sourceCaption) {
      EXPECT_EQ(e.view.Text(C::SourcePart), c.sourceCaption);
    }
    if (*c.destinationCaption) {
      EXPECT_EQ(e.view.Text(C::DestinationPart), c.destinationCaption);
    }
  }

  // 进程结束 opens the picker at once; the name picked is the one to end.
  Editor end;
  // PickOnOpen sets the name the process picker returns when it opens.
  end.PickOnOpen("Note.exe");
  end.page.OnChosen(C::SystemOpList, 3);
  EXPECT_EQ(end.pickerView.opened, 1);
  EXPECT_EQ(ShownFrames(end.view), std::vector<C>{C::EndProcessFrame});
  EXPECT_EQ(end.view.Text(C::EndName), "Note.exe");
  EXPECT_EQ(end.page.Draft().endName, "Note.exe");
}

TEST(TaskEditor, TheSpinnerStepsTheChosenPartWhileHeld) {
  // The caret picks the part that spins. Positions 0 to 2 step the hours, and 3 to 5 the minutes.
  // Each part wraps on its own, so minutes never carry into the hour.
  struct Case {
    const char* time;
    int caret;
    C button;
    int heldMs;
    const char* after;
  } cases[] = {
      {"23:59", 4, C::SpinUp, 50, "23:00"},    // minutes wrap within their hour
      {"23:59", 1, C::SpinUp, 50, "00:59"},    // hours wrap
      {"00:00", 3, C::SpinDown, 50, "00:59"},  // the colon counts as the minutes
      {"00:00", 0, C::SpinDown, 50, "23:00"},
      {"08:30", 5, C::SpinUp, 49, "08:30"},  // a click shorter than a step changes nothing
      {"08:30", 5, C::SpinUp, 175, "08:33"},
      {"08:30", 2, C::SpinDown, 120, "06:30"},
      {"ab:cd", 5, C::SpinUp, 50, "ab:01"},  // no number counts as 0
      {"8:30", 4, C::SpinUp, 50, "8:331"},   // the box's characters as they are
      {"", 0, C::SpinUp, 50, "01"},
  };
  for (const auto& c : cases) {
    Editor e;
    e.Type(C::TimeBox, c.time);
    e.page.OnTimeBoxClick(c.caret);
    e.Hold(c.button, c.heldMs);
    EXPECT_EQ(e.view.Text(C::TimeBox), c.after) << c.time << " caret " << c.caret;
    EXPECT_EQ(e.page.Draft().time, c.after);
    // Another 500 ms after release leaves the text alone, so no step timer is left running.
    e.timers.Advance(500);  // released: no more steps
    EXPECT_EQ(e.view.Text(C::TimeBox), c.after);
  }
  // 当前时间 puts the minute back and spins its minutes.
  Editor now;
  now.Type(C::TimeBox, "12:00");
  now.page.OnTimeBoxClick(0);
  // 当前时间 writes 08:29, the editor's minute, and one up step gives 08:30 even though the caret was
  // at the hours.
  now.Click(C::NowButton);
  now.Hold(C::SpinUp, 50);
  EXPECT_EQ(now.view.Text(C::TimeBox), "08:30");
}

TEST(TaskEditor, BoxesTakeOnlyWhatTheyHoldAndMendWhatTheyCannot) {
  Editor e;
  // Each key case gives the box, the key, the box's current text and whether the key is taken.
  // Codes 8 and 13 are backspace and Enter.
  struct Key {
    C box;
    char32_t key;
    std::string text;
    bool taken;
  } keys[] = {
      {C::TimeBox, '7', "", true},
      {C::TimeBox, ':', "08", false},
      {C::TimeBox, 8, "08:3", true},
      {C::TimeBox, 13, "", false},
      {C::IntervalValue, 'a', "", false},
      {C::RepeatCount, '-', "", false},
      {C::CountdownSeconds, '0', "", true},
      {C::PlayCount, ' ', "", false},
      {C::DaysBox, 13, "", true},
      {C::SecondsBox, '9', "1234567890", true},
      {C::SecondsBox, '9', "12345678901", false},
      {C::SecondsBox, 8, "12345678901", true},
      {C::MinutesBox, 'x', "", false},
      {C::NameBox, 'x', "", true},
      {C::ReminderText, 13, "", true},
  };
  for (const auto& k : keys) {
    EXPECT_EQ(e.page.AcceptsKey(k.box, k.key, k.text), k.taken)
        << static_cast<int>(k.box) << " key " << static_cast<int>(k.key);
  }
  // Typed text is mended. Spaces are dropped from the time. A countdown of 0 or empty becomes 10.
  // An empty interval becomes 1. A repeat count of 0 or a non-number becomes 1. The play count and
  // the seconds box may stay empty.
  struct Typed {
    C box;
    const char *typed, *kept;
  } typed[] = {
      {C::TimeBox, "08 :3 0", "08:30"}, {C::CountdownSeconds, "0", "10"}, {C::CountdownSeconds, "", "10"},
      {C::CountdownSeconds, "5", "5"},  {C::IntervalValue, "", "1"},      {C::RepeatCount, "0", "1"},
      {C::RepeatCount, "x", "1"},       {C::PlayCount, "", ""},           {C::SecondsBox, "", ""},
  };
  for (const auto& t : typed) {
    e.Type(t.box, t.typed);
    EXPECT_EQ(e.view.Text(t.box), t.kept) << t.typed;
  }
  // Clicking 天, 时 or 分 while it holds 0 selects it, to be typed over.
  e.log.clear();
  e.Type(C::DaysBox, "0");
  e.page.OnBoxClick(C::DaysBox);
  e.Type(C::HoursBox, "3");
  e.page.OnBoxClick(C::HoursBox);
  e.page.OnBoxClick(C::SecondsBox);
  EXPECT_EQ(e.log, (EventLog{"select all " + std::to_string(static_cast<int>(C::DaysBox))}));
}

TEST(TaskEditor, RepeatUnitsEndlessLoopsAndTheIntervalButton) {
  Editor e;
  // The interval button opens with unit index 1 (分钟) and value 5. It also marks the draft and
  // gives the button kIntervalSetColour.
  e.Click(C::IntervalButton);
  EXPECT_EQ(ShownFrames(e.view), std::vector<C>{C::IntervalFrame});
  EXPECT_EQ(e.view.selected[C::UnitList], 1);
  EXPECT_EQ(e.view.Text(C::UnitLabel), "分钟");
  EXPECT_EQ(e.view.Text(C::IntervalValue), "5");
  EXPECT_TRUE(e.page.Draft().intervalSet);
  EXPECT_EQ(e.view.colours[C::IntervalButton], kIntervalSetColour);
  // Each unit puts its own starting value in the box: index 0 gives 30, 2 and 3 give 1, and going
  // back to 1 gives 5 again, not the value shown before.
  const std::pair<int, const char*> units[] = {{0, "30"}, {2, "1"}, {3, "1"}, {1, "5"}};
  for (const auto& [index, value] : units) {
    e.page.OnChosen(C::UnitList, index);
    EXPECT_EQ(e.view.Text(C::IntervalValue), value);
    EXPECT_EQ(e.view.Text(C::UnitLabel), kRepeatUnits[index]);
  }
  e.Type(C::RepeatCount, "7");
  // Endless writes -1 and disables the count. Unticking it writes 1 and enables the count again.
  e.Click(C::EndlessBox);
  EXPECT_EQ(e.view.Text(C::RepeatCount), "-1");
  EXPECT_FALSE(e.view.Enabled(C::RepeatCount));
  e.Click(C::EndlessBox);
  EXPECT_EQ(e.view.Text(C::RepeatCount), "1");  // not the earlier 7
  EXPECT_TRUE(e.view.Enabled(C::RepeatCount));
}

TEST(TaskEditor, ReminderMusicAndTheirPartsFollowTheirBoxes) {
  Editor e;
  // The reminder button fills the path with "+" and the name with 系统提醒, and shows only the
  // reminder frame.
  e.Click(C::ReminderButton);
  EXPECT_EQ(e.view.Text(C::PathBox), "+");
  EXPECT_EQ(e.view.Text(C::NameBox), "系统提醒");
  EXPECT_EQ(ShownFrames(e.view), std::vector<C>{C::ReminderFrame});
  EXPECT_FALSE(e.view.Shows(C::ReminderText));
  e.Click(C::ReminderBox);
  EXPECT_TRUE(e.view.Shows(C::ReminderText));
  e.Click(C::MusicBox);
  EXPECT_TRUE(e.view.Shows(C::TestButton));
  // The path keeps "+" while either the reminder or the music box is ticked, and is emptied only
  // once both are off.
  e.Click(C::ReminderBox);
  EXPECT_EQ(e.view.Text(C::PathBox), "+");  // music still set
  EXPECT_FALSE(e.view.Shows(C::ReminderText));
  e.Click(C::MusicBox);
  EXPECT_EQ(e.view.Text(C::PathBox), "");
  EXPECT_FALSE(e.view.Shows(C::VolumeSlider));

  // 添加音乐, 测试 with the slider's volume and the play count, 暂停 and 继续.
  e.Click(C::MusicBox);
  e.dialogs.chosenFile = "C:\\Music\\闹钟.mp3";
  e.Click(C::AddMusicButton);
  // The request carries the title, the filter text, the pattern, the start folder and the view's
  // id as its owner.
  EXPECT_EQ(e.dialogs.lastOpenFile,
            (platform::OpenFileRequest{"添加音乐", "音乐文件  (*.mp3;*.wma;*.wav;*.mid)", "*.mp3;*.wma;*.wav;*.mid",
                                       "C:\\Pelvane", FakeTaskEditorView::kId}));
  EXPECT_TRUE(Logged(e.log, "not top-most"));
  EXPECT_EQ(e.view.Text(C::MusicFile), "C:\\Music\\闹钟.mp3");
  // The slider's volume reaches the player once, through volumes. Each test play carries the file,
  // that volume and the play count.
  e.page.OnVolumeChanged(-1500);
  e.Type(C::PlayCount, "3");
  e.Click(C::TestButton);
  e.Type(C::PlayCount, "");  // an emptied count plays once
  e.Click(C::TestButton);
  EXPECT_EQ(e.player.plays, (std::vector<FakeMediaPlayer::PlayRequest>{{"C:\\Music\\闹钟.mp3", -1500, 3},
                                                                       {"C:\\Music\\闹钟.mp3", -1500, 1}}));
  EXPECT_EQ(e.player.volumes, std::vector<int>{-1500});
  // The pause button swaps its caption between 暂停 and 继续, and each press alternates between
  // pausing and resuming the player.
  e.Click(C::PauseButton);
  EXPECT_EQ(e.view.Text(C::PauseButton), "继续");
  e.Click(C::PauseButton);
  EXPECT_EQ(e.view.Text(C::PauseButton), "暂停");
  EXPECT_EQ(e.player.pauses, 1);
  EXPECT_EQ(e.player.resumes, 1);
}

TEST(TaskEditor, ProcessCheckFileOperationsAndTheirPickers) {
  Editor e;
  e.page.OnChosen(C::SystemOpList, 4);  // 判断进程
  // Ticking the "when absent" box shows the process name, and ticking the "when present" box shows
  // its own path.
  e.Click(C::WhenAbsentBox);
  EXPECT_TRUE(e.view.Shows(C::CheckName));
  EXPECT_FALSE(e.view.Shows(C::WhenPresentPath));
  e.Click(C::WhenPresentBox);
  EXPECT_TRUE(e.view.Shows(C::WhenPresentPath));
  // The picked process name goes into the check name box.
  e.PickOnOpen("Note.exe");
  e.Click(C::CheckPickButton);
  EXPECT_EQ(e.view.Text(C::CheckName), "Note.exe");
  e.dialogs.chosenFile = "C:\\start.exe";
  // The log is cleared here so the expected log holds only the two browse clicks.
  e.log.clear();
  e.Click(C::WhenAbsentBrowse);
  EXPECT_EQ(e.view.Text(C::WhenAbsentPath), "C:\\start.exe");
  e.dialogs.chosenFile = "C:\\other.exe";
  e.Click(C::WhenPresentBrowse);
  EXPECT_EQ(e.view.Text(C::WhenPresentPath), "C:\\other.exe");
  // The lower 路径 drops the editor's own always-on-top state, not the panel's.
  EXPECT_EQ(e.log, (EventLog{"open file 添加程序|所有文件", "not top-most", "open file 添加程序|所有文件",
                             "editor not top-most"}));
  // A cancelled dialog changes nothing.
  e.dialogs.chosenFile = "";
  e.Click(C::WhenAbsentBrowse);
  EXPECT_EQ(e.view.Text(C::WhenAbsentPath), "C:\\start.exe");

  e.page.OnChosen(C::SystemOpList, 6);  // 删除文件
  // Recycle and direct delete exclude each other, and recycle puts deleteMode "1" in the draft.
  e.Click(C::DeleteRecycle);
  EXPECT_TRUE(e.view.Checked(C::DeleteRecycle));
  EXPECT_FALSE(e.view.Checked(C::DeleteDirect));
  EXPECT_EQ(e.page.Draft().deleteMode, "1");
  e.dialogs.chosenFolder = "D:\\旧文件";
  // The source box takes either a folder or a file, and each pick replaces the one before.
  e.Click(C::SourceFolderButton);
  EXPECT_EQ(e.view.Text(C::SourceBox), "D:\\旧文件");
  e.dialogs.chosenFile = "D:\\a.txt";
  e.Click(C::SourceFileButton);
  EXPECT_EQ(e.view.Text(C::SourceBox), "D:\\a.txt");
  // An empty chosen folder stands for a cancelled picker and leaves the destination empty.
  e.dialogs.chosenFolder = "";
  e.Click(C::DestinationFolderButton);
  EXPECT_EQ(e.view.Text(C::DestinationBox), "");
  e.dialogs.chosenFolder = "E:\\备份";
  e.Click(C::DestinationFolderButton);
  EXPECT_EQ(e.view.Text(C::DestinationBox), "E:\\备份");

  // The after-run boxes exclude each other.
  e.Click(C::DeleteAfterBox);
  e.Click(C::ClearAfterBox);
  EXPECT_FALSE(e.view.Checked(C::DeleteAfterBox));
  EXPECT_TRUE(e.view.Checked(C::ClearAfterBox));
  e.Click(C::DeleteAfterBox);
  EXPECT_FALSE(e.view.Checked(C::ClearAfterBox));
}

TEST(TaskEditor, DropsOnThePathSourceAndDestinationBoxes) {
  Editor e;
  // Only the lower-case .lnk gets a target in links.targets. The upper-case .LNK stays an ordinary
  // file.
  e.fs.Put("C:\\Users\\me\\Desktop\\Editor.lnk", "link");
  e.fs.Put("C:\\Users\\me\\Desktop\\Capital.LNK", "link");
  e.fs.Put("D:\\Docs\\report.txt", "x");
  e.fs.AddDirectory("D:\\Docs");
  e.links.targets["C:\\Users\\me\\Desktop\\Editor.lnk"] = "C:\\Tools\\editor.exe";
  // Only the first dropped item is used. A link fills the path and icon with its target and the
  // name with the link's file name, less its extension.
  e.page.OnDrop(C::PathBox, {"C:\\Users\\me\\Desktop\\Editor.lnk", "D:\\Docs\\report.txt"});
  EXPECT_EQ(e.view.Text(C::PathBox), "C:\\Tools\\editor.exe");
  EXPECT_EQ(e.view.Text(C::NameBox), "Editor");
  EXPECT_EQ(e.view.pathIcon, "C:\\Tools\\editor.exe");
  e.page.OnDrop(C::PathBox, {"C:\\Users\\me\\Desktop\\Capital.LNK"});  // taken as an ordinary file
  EXPECT_EQ(e.view.Text(C::PathBox), "C:\\Users\\me\\Desktop\\Capital.LNK");
  EXPECT_EQ(e.view.Text(C::NameBox), "Capital");
  // An empty drop leaves the path as it was.
  e.page.OnDrop(C::PathBox, {});
  EXPECT_EQ(e.view.Text(C::PathBox), "C:\\Users\\me\\Desktop\\Capital.LNK");

  e.page.OnDrop(C::SourceBox, {"D:\\Docs\\report.txt"});
  EXPECT_EQ(e.view.Text(C::SourceBox), "D:\\Docs\\report.txt");
  // Dropping a file on the destination keeps its folder with a trailing backslash. A dropped
  // directory, marked by AddDirectory, is kept as it is.
  e.page.OnDrop(C::DestinationBox, {"D:\\Docs\\report.txt"});
  EXPECT_EQ(e.view.Text(C::DestinationBox), "D:\\Docs\\");
  e.page.OnDrop(C::DestinationBox, {"D:\\Docs"});
  EXPECT_EQ(e.view.Text(C::DestinationBox), "D:\\Docs");
}

TEST(TaskEditor, AddAndWebAddressFillThePathBox) {
  Editor e;
  e.fs.Put("C:\\Tools\\记事本.exe", "x");
  e.dialogs.chosenFile = "C:\\Tools\\记事本.exe";
  // 添加 fills the path, enables the path box, and takes the name from the file name less its
  // extension.
  e.Click(C::AddButton);
  EXPECT_EQ(e.dialogs.lastOpenFile,
            (platform::OpenFileRequest{"添加程序", "所有文件", "*.*", "C:\\Pelvane", FakeTaskEditorView::kId}));
  EXPECT_EQ(e.view.Text(C::PathBox), "C:\\Tools\\记事本.exe");
  EXPECT_TRUE(e.view.Enabled(C::PathBox));
  EXPECT_EQ(e.view.Text(C::NameBox), "记事本");

  // Answers that are no address change nothing.
  for (std::optional<std::string> answer :
       std::vector<std::optional<std::string>>{std::nullopt, "", "http://", "   "}) {
    e.dialogs.typed = {answer};
    e.Click(C::WebButton);
    EXPECT_EQ(e.view.Text(C::PathBox), "C:\\Tools\\记事本.exe");
    EXPECT_FALSE(e.view.Shows(C::NewWindowBox));
  }
  EXPECT_TRUE(Logged(e.log, "input 添加网页|请输入网址|http://"));
  e.dialogs.typed = {"http://example.com/"};
  e.Click(C::WebButton);
  EXPECT_EQ(e.view.Text(C::PathBox), "http://example.com/");
  EXPECT_TRUE(e.view.Shows(C::NewWindowBox));
  e.Click(C::NewWindowBox);
  EXPECT_EQ(e.page.Draft().newWindowMark, "1");
  e.Click(C::IntervalButton);
  e.Type(C::NameBox, "示例");
  e.Click(C::SaveButton);
  // Saving with 新窗口打开 ticked writes "1" to both 1e and 1sb. The box is then hidden and cleared for
  // the next task.
  EXPECT_EQ(e.Jh("1e"), "1");
  EXPECT_EQ(e.Jh("1sb"), "1");
  EXPECT_FALSE(e.view.Shows(C::NewWindowBox));
  EXPECT_FALSE(e.view.Checked(C::NewWindowBox));
}

TEST(TaskEditor, ValidationMessagesComeInOrderAndNothingIsWritten) {
  // The checks run in this order: path, time, name. Only the first failure is reported. A bad time
  // is replaced by the editor's minute 08:29, and a missing name moves focus to the name box.
  struct Case {
    const char *path, *time, *name;
    const char* message;
    const char* timeAfter;
    C focus;
  } cases[] = {
      {"", "25:00", "", "message Pelvane|路径不能为空", "25:00", C::None},
      {"C:\\a.exe", "25:00", "", "message Pelvane|时间格式不正确", "08:29", C::None},
      {"C:\\a.exe", "08:30", "", "message Pelvane|名称不能为空", "08:30", C::NameBox},
  };
  for (const auto& c : cases) {
    Editor e;
    // An existing task makes sure a rejected save leaves a non-empty file byte for byte unchanged.
    e.Tasks({"ALL=1", "1t=07:00", "1m=x"});
    const auto before = e.fs.Get(kIni);
    e.Type(C::PathBox, c.path);
    e.Type(C::TimeBox, c.time);
    e.Type(C::NameBox, c.name);
    e.log.clear();
    e.Click(C::SaveButton);
    EXPECT_EQ(e.log, EventLog{c.message});
    EXPECT_EQ(e.fs.Get(kIni), before);
    EXPECT_EQ(e.view.Text(C::TimeBox), c.timeAfter);
    EXPECT_EQ(e.view.focus, c.focus);
    EXPECT_TRUE(e.view.Shows(C::EditorPage));
  }
  // The time put back spins by its minutes.
  Editor bad;
  bad.Type(C::PathBox, "x");
  bad.Type(C::TimeBox, "25:00");
  bad.page.OnTimeBoxClick(0);
  bad.Click(C::SaveButton);
  // After the rejected save the time is 08:29 and the caret is at the minutes, so one up step
  // gives 08:30.
  bad.Hold(C::SpinUp, 50);
  EXPECT_EQ(bad.view.Text(C::TimeBox), "08:30");

  // With every number taken the save says so and the file stays as it was.
  Editor full;
  // ALL=352 with numbers 1 to 352 all holding a time leaves no free number, and the message names
  // 352 as the most.
  std::vector<std::string> lines = {"ALL=352"};
  for (int n = 1; n <= 352; ++n) lines.push_back(std::to_string(n) + "t=07:00");
  full.Tasks(lines);
  const auto before = full.fs.Get(kIni);
  full.Click(C::ReminderButton);
  full.Click(C::SaveButton);
  EXPECT_EQ(full.log.back(), "message Pelvane|计划任务已满 (最多 352 个)，请先删除不用的任务");
  EXPECT_EQ(full.fs.Get(kIni), before);
}

TEST(TaskEditor, ASavedReminderRunsAtItsMinuteWithoutARestart) {
  Editor e;
  e.Start();
  e.Click(C::ReminderButton);
  e.Click(C::ReminderBox);
  e.Type(C::ReminderText, "该开会了");
  // The time typed as 8:30 is saved padded as 08:30.
  e.Type(C::TimeBox, "8:30");
  e.Click(C::SaveButton);
  EXPECT_EQ(e.Jh("1t"), "08:30");
  EXPECT_EQ(e.Jh("1wz"), "该开会了");
  // The list page shows the new task, selected; the editor is ready for the next.
  EXPECT_TRUE(e.view.Shows(C::ListPage));
  EXPECT_FALSE(e.view.Shows(C::EditorPage));
  ASSERT_EQ(e.view.rows.size(), 1u);
  // The row holds the number, the kind, the name, the time, the reminder text, an unset field and
  // a ticked state.
  EXPECT_EQ(e.view.rows[0], (TaskRow{1, "每天时间", "系统提醒", "08:30", "该开会了", std::nullopt, true}));
  EXPECT_EQ(e.view.selectedRow, 1);
  EXPECT_EQ(e.view.focus, C::TaskList);
  // After saving, the editor is reset: path emptied, reminder unticked, the system list back to
  // its prompt, and window style 0.
  EXPECT_EQ(e.view.Text(C::PathBox), "");
  EXPECT_FALSE(e.view.Checked(C::ReminderBox));
  EXPECT_EQ(e.view.Text(C::SystemOpList), "添加系统操作");
  EXPECT_EQ(e.view.selected[C::WindowStyleList], 0);

  // Forty seconds from 08:29:30 crosses 08:30, so the reminder fires with no restart.
  e.RunFor(40);  // to 08:30:10
  EXPECT_TRUE(Logged(e.log, "reminder 该开会了 08:30"));
}

TEST(TaskEditor, TheListPageSwitchesDeletesAndRefreshes) {
  Editor e;
  // Tasks 1 and 2 start ticked (r=1) and task 3 does not. Task 2 also has de=1.
  e.Tasks({"ALL=3", "1p=C:\\a.exe", "1m=a", "1t=08:30", "1r=1", "1ms=2", "1ws=1", "2p=C:\\b.exe", "2m=b", "2t=08:31",
           "2r=1", "2ms=2", "2ws=1", "2wz=", "2de=1", "3p=C:\\c.exe", "3m=c", "3t=08:32", "3ms=2"});
  e.Start();
  e.Click(C::ListButton);
  ASSERT_EQ(e.view.rows.size(), 3u);
  EXPECT_TRUE(e.view.Shows(C::TaskList));

  // Unticking task 1 removes its r and it no longer runs; ticking 3 adds it.
  e.list.OnRowChecked(1, false);
  e.list.OnRowChecked(3, true);
  EXPECT_FALSE(e.HasJh("1r"));
  EXPECT_EQ(e.Jh("3r"), "1");
  // Ninety-five seconds from 08:29:30 reaches 08:31:05. Task 1 is unticked and task 3 is due at
  // 08:32, so only C:\b.exe runs.
  e.RunFor(95);  // the reload, then 08:30 and 08:31
  EXPECT_EQ(e.shell.requests.size(), 1u);
  EXPECT_EQ(e.shell.requests[0].file, "C:\\b.exe");

  // 删除 asks about the selected row's number; No keeps it, Yes removes every key.
  e.Click(C::DeleteButton);  // nothing selected: nothing asked
  EXPECT_FALSE(Logged(e.log, "ask 提示 |是否删除 序号2"));
  e.view.selectedRow = 3;
  // With no answer queued the question gets No, so task 3 keeps its keys.
  e.Click(C::DeleteButton);
  EXPECT_TRUE(Logged(e.log, "ask 提示 |是否删除 序号3"));
  EXPECT_EQ(e.Jh("3m"), "c");
  e.dialogs.answers = {true};
  e.Click(C::DeleteButton);
  for (const auto suffix : task_keys::kAllFields) EXPECT_FALSE(e.HasJh("3" + std::string(suffix))) << suffix;
  EXPECT_EQ(e.view.rows.size(), 1u);  // task 2 deleted itself after its run
  // ALL stays 3 after deleting, so numbers are not shifted down.
  EXPECT_EQ(e.Jh("ALL"), "3");

  // 添加 shows the editor page again; 涮新 lists anew.
  e.Click(C::ListAddButton);
  EXPECT_TRUE(e.view.Shows(C::EditorPage));
  EXPECT_FALSE(e.view.Shows(C::ListPage));
  // The file is rewritten behind the list. 刷新 reads it again and shows the list page.
  e.Tasks({"ALL=1", "1p=x", "1m=新", "1t=09:00", "1ms=2"});
  e.Click(C::RefreshButton);
  ASSERT_EQ(e.view.rows.size(), 1u);
  EXPECT_EQ(e.view.rows[0].name, "新");
  EXPECT_TRUE(e.view.Shows(C::ListPage));
}

TEST(TaskEditor, ResizingRescalesAndMinimisingHidesWithoutTouchingTheTray) {
  Editor e;
  // Each resize that is not a minimise rescales. The minimise while shown hides the window, and a
  // further second of ticks adds nothing.
  e.editor.OnResized(false);
  e.editor.OnResized(false);
  e.view.shown = true;
  e.editor.OnResized(true);
  e.timers.Advance(1000);
  // Nothing reaches the tray: its icon and the hidden flag follow the run
  // state and the panel, whatever happens to the editor.
  EXPECT_EQ(e.log, (EventLog{"rescale", "rescale", "hide editor window"}));
}

TEST(TaskEditor, ClosingSavesThePlaceAndEndsTheProgram) {
  Editor e;
  e.view.place = {6555, 9000, -150, 1200};
  // Closing hides the window, then writes the place to the general section, a negative left
  // included, and ends the program.
  e.editor.OnClose();
  EXPECT_EQ(e.log, (EventLog{"hide editor window", "exit"}));
  EXPECT_EQ(e.settings.ReadIniValue(keys::kGeneral, "h"), "6555");
  EXPECT_EQ(e.settings.ReadIniValue(keys::kGeneral, "w"), "9000");
  EXPECT_EQ(e.settings.ReadIniValue(keys::kGeneral, "l"), "-150");
  EXPECT_EQ(e.settings.ReadIniValue(keys::kGeneral, "t"), "1200");

  // The link opens the home page in a normal window.
  e.Click(C::HomeLink);
  ASSERT_FALSE(e.shell.requests.empty());
  EXPECT_EQ(e.shell.requests.back(),
            (platform::ShellRequest{FakeTaskEditorView::kId, "open", std::string(kHomePageAddress), "", "",
                                    platform::Show::Normal}));
  // With ie set to 1, the home page opens through Iexplore.exe, with the address passed as its
  // parameter.
  e.settings.WriteIniValue(keys::kGeneral, "ie", "1");
  e.Click(C::HomeLink);
  EXPECT_EQ(e.shell.requests.back(),
            (platform::ShellRequest{FakeTaskEditorView::kId, "open", "Iexplore.exe", std::string(kHomePageAddress), "",
                                    platform::Show::Normal}));
}

}  // namespace
}  // namespace pelvane
