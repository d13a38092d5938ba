// Registration and dispatch of the hotkeys through fakes that answer like
// the system: a press reaches the id its combination is registered under.
#include <gtest/gtest.h>

#include "hotkeys/hotkey_dispatcher.h"
#include "hotkeys/key_sequence.h"
#include "platform/codepage.h"
#include "tests/rigs/hotkey_rig.h"

namespace pelvane {
namespace {

using platform::Show;
using platform::WindowId;

// The settings path the hotkey rig reads; SetRecords writes it in code page 936.
const std::string& kIni = pelvane_test::kRigIni;
// Window ids the fake desktop can report as foreground; kPanel is the panel's own window.
constexpr WindowId kPanel = 0x100, kWindowA = 0x200, kWindowB = 0x300;
// F1's key code; record i is bound to kF1 + i - 1.
constexpr int kF1 = 112;

// One hotkey record: target is written to key p, modifiers to m, and the marks to e, a and b.
struct Rec {
  std::string target, modifiers = "", webMark = "", typingMark = "", endMark = "";
};

class HotkeyDispatcherTest : public testing::Test, protected pelvane_test::HotkeyRig {
 protected:
  HotkeyDispatcherTest() {
    dispatcher.SetPanel(kPanel);
    // All three windows are entered in the fake window list, so show calls on any of them are
    // recorded per window.
    for (WindowId w : {kPanel, kWindowA, kWindowB}) windows.windows[w] = {};
  }

  // Records 1..n on F1, F2, ... (with their modifiers), and YJ as given.
  void SetRecords(const std::vector<Rec>& records, const std::string& yj = "1") {
    // An empty yj leaves the switch key out, which the second test shows counts as on.
    std::string ini = "[TOLV]\r\n" + (yj.empty() ? "" : "yj=" + yj + "\r\n") + "[HOT]\r\n";
    ini += "ALL=" + std::to_string(records.size()) + "\r\n";
    for (std::size_t i = 0; i < records.size(); ++i) {
      // Record i + 1 gets key code kF1 + i, so the third record is written as 3c=114.
      const std::string n = std::to_string(i + 1);
      const Rec& r = records[i];
      ini += n + "m=" + r.modifiers + "\r\n" + n + "c=" + std::to_string(kF1 + i) + "\r\n" + n + "p=" + r.target +
             "\r\n" + n + "e=" + r.webMark + "\r\n" + n + "a=" + r.typingMark + "\r\n" + n + "b=" + r.endMark + "\r\n";
    }
    // Replaces the whole file, so values written earlier through WriteIniValue are lost.
    fs.Put(kIni, platform::Utf8ToCp936(ini));
  }
  void Pass() {
    // One registration pass: start it, then run its timer for one period.
    dispatcher.StartRegistration();
    timers.Advance(kRegistrationPeriodMs);
  }
  // The user presses F1+i (with modifier flags): what the system delivers.
  bool Press(int record, int flags = 0) {
    // Asks the fake which id holds this combination, as the system routes a press. 0 means none,
    // and then nothing is delivered.
    const int id = hotkeys.IdFor(flags, kF1 + record - 1);
    if (id != 0) dispatcher.OnHotkey(id);
    return id != 0;
  }
  bool PressOnly(const std::string& target) {
    SetRecords({{target}});
    Pass();
    return Press(1);
  }
};

TEST_F(HotkeyDispatcherTest, PassRegistersEveryRecordAndStops) {
  SetRecords({{"a", "Ctrl+Alt"}, {"b"}, {"c", "Shift+Win"}});
  // Record 2's key code becomes x, so only records 1 and 3 register.
  settings.WriteIniValue("HOT", "2c", "x");  // a key code that is not a number is skipped
  Pass();
  EXPECT_EQ(hotkeys.registered.size(), 2u);
  // Ctrl+Alt registers as flags 3 and Shift+Win as 12, and the ids are the record numbers.
  EXPECT_EQ(hotkeys.IdFor(3, kF1), 1);
  EXPECT_EQ(hotkeys.IdFor(12, kF1 + 2), 3);
  // The pass ends after one run and leaves no timer running.
  EXPECT_FALSE(dispatcher.RegistrationRunning());
  EXPECT_EQ(timers.RunningCount(), 0u);
  EXPECT_TRUE(dispatcher.Installed());
}

TEST_F(HotkeyDispatcherTest, MissingSwitchCountsAsOnAndZeroEndsThePassUntilItIsStartedAgain) {
  SetRecords({{"a"}}, "");
  Pass();
  EXPECT_EQ(hotkeys.IdFor(0, kF1), 1);

  hotkeys.registered.clear();
  SetRecords({{"a"}}, "0");
  // A new dispatcher over the same fakes starts with nothing installed and reads yj=0.
  HotkeyDispatcher fresh(
      HotkeyServices{settings, timers, hotkeys, input, desktop, windows, shell, fs, processes, flags},
      HotkeyOwners{panel, settingsDialog, taskEditor, exit});
  fresh.StartRegistration();
  timers.Advance(100);
  // Off: nothing registered, and no timer keeps waking the program.
  EXPECT_TRUE(hotkeys.registered.empty());
  EXPECT_FALSE(fresh.RegistrationRunning());
  EXPECT_EQ(timers.RunningCount(), 0u);
  // After YJ=1 is written (the rig wrote yj), the next start registers record 1 and ends its pass.
  settings.WriteIniValue("TOLV", "YJ", "1");
  fresh.StartRegistration();  // as turning the switch on does
  timers.Advance(100);
  EXPECT_EQ(hotkeys.IdFor(0, kF1), 1);
  EXPECT_FALSE(fresh.RegistrationRunning());
}

TEST_F(HotkeyDispatcherTest, SetHotkeyTextForms) {
  struct Case {
    std::string text;
    bool ok;
    int flags, code;
  };
  // The text is an optional modifier part, a comma, and a decimal key code. Alt+Ctrl gives flags
  // 0, unlike Ctrl+Alt's 3. An empty, non-numeric or oversized code is refused, and so is a second
  // comma.
  const std::vector<Case> cases = {
      {"Ctrl+Alt,65", true, 3, 65}, {",66", true, 0, 66},   {"67", true, 0, 67},
      {"Alt+Ctrl,68", true, 0, 68}, {"Ctrl,", false, 0, 0}, {"Ctrl,x", false, 0, 0},
      {"Ctrl,1e99", false, 0, 0},   {"x", false, 0, 0},     {"Ctrl,69,70", false, 0, 0},
  };
  // Each case takes its own id, refused ones included.
  int id = 1;
  for (const auto& c : cases) {
    EXPECT_EQ(dispatcher.SetHotkey(id, c.text, "Add"), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(hotkeys.IdFor(c.flags, c.code), id) << c.text;
    }
    ++id;
  }
  // Del with an empty text is accepted and leaves the dispatcher uninstalled.
  EXPECT_TRUE(dispatcher.SetHotkey(50, "", "Del"));  // an empty text is key code 0
  EXPECT_FALSE(dispatcher.Installed());
}

TEST_F(HotkeyDispatcherTest, UpdatedRecordReleasesItsOldCombination) {
  SetRecords({{"a", "Ctrl"}});
  Pass();
  EXPECT_EQ(hotkeys.IdFor(2, kF1), 1);
  // With Alt as the modifier, the next pass releases Ctrl+F1 and holds Alt+F1 (flags 1) under the
  // same id.
  settings.WriteIniValue("HOT", "1m", "Alt");
  Pass();
  EXPECT_EQ(hotkeys.IdFor(2, kF1), 0);
  EXPECT_EQ(hotkeys.IdFor(1, kF1), 1);
}

TEST_F(HotkeyDispatcherTest, DisablingReleasesEveryCombinationAndStopsDispatch) {
  SetRecords({{"C:\\a.exe"}, {"C:\\b.exe"}});
  Pass();
  // Del releases every combination, and a delivered id 1 then starts nothing.
  dispatcher.SetHotkey(1, "", "Del");
  EXPECT_TRUE(hotkeys.registered.empty());
  dispatcher.OnHotkey(1);
  EXPECT_TRUE(shell.requests.empty());
  // Writing YJ=1 and passing again reinstalls, and record 2 opens b.exe.
  settings.WriteIniValue("TOLV", "YJ", "1");
  Pass();
  EXPECT_TRUE(Press(2));
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "C:\\b.exe");
}

TEST_F(HotkeyDispatcherTest, AfterADeleteTheFormerLastRecordAnswersToItsNewNumber) {
  SetRecords({{"one"}, {"two"}, {"three"}});
  Pass();
  // Deleting record 2 makes three the second record, so id 2 now holds F1+2.
  HotkeyStore(settings).Delete(2);
  Pass();
  EXPECT_EQ(hotkeys.IdFor(0, kF1 + 2), 2);
  // Press(3) still sends F1+2, which now reaches three under id 2, and id 3 is no longer held.
  EXPECT_TRUE(Press(3));
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "three");
  EXPECT_EQ(hotkeys.registered.count(3), 0u);
}

TEST_F(HotkeyDispatcherTest, PressBeyondTheRecordsOrBeforeInstallingDoesNothing) {
  SetRecords({{"C:\\a.exe"}});
  // Before the first pass nothing is installed, so id 1 does nothing.
  dispatcher.OnHotkey(1);  // nothing registered yet: no dispatcher
  Pass();
  // Ids past the one record, 0 and negative ids are ignored.
  dispatcher.OnHotkey(2);
  dispatcher.OnHotkey(0);
  dispatcher.OnHotkey(-1);
  EXPECT_TRUE(shell.requests.empty());
  dispatcher.OnHotkey(1);
  EXPECT_EQ(shell.requests.size(), 1u);
}

TEST_F(HotkeyDispatcherTest, WebAddressAndPathOpening) {
  fs.Put("C:\\tools\\run.exe", "");
  fs.AddDirectory("C:\\docs");
  // The records are a web address with mark e=1, an existing program, a folder, a missing program,
  // and the program again with mark e=1.
  SetRecords({{"http://example.test/a b", "", "1"},
              {"C:\\tools\\run.exe"},
              {"C:\\docs"},
              {"C:\\missing\\x.exe"},
              {"C:\\tools\\run.exe", "", "1"}});
  Pass();
  for (int i = 1; i <= 5; ++i) ASSERT_TRUE(Press(i));
  // A web record goes to the default browser; a marked file opens from its folder.
  platform::ShellRequest web;
  web.file = "http://example.test/a b";
  platform::ShellRequest path;
  path.owner = kPanel;
  path.file = "C:\\tools\\run.exe";
  // An existing file opens with the panel as owner and its folder, with a trailing backslash, as
  // directory.
  path.directory = "C:\\tools\\";
  platform::ShellRequest folder = path;
  // A folder and a missing path both use the full path as file and as directory.
  folder.file = folder.directory = "C:\\docs";
  platform::ShellRequest missing = path;
  missing.file = missing.directory = "C:\\missing\\x.exe";
  platform::ShellRequest fileAsWeb;
  // The marked program is sent with no owner, but still with its folder as directory.
  fileAsWeb.file = "C:\\tools\\run.exe";
  fileAsWeb.directory = "C:\\tools\\";
  EXPECT_EQ(shell.requests, (std::vector<platform::ShellRequest>{web, path, folder, missing, fileAsWeb}));

  // With 用IE打开网址 the named browser takes both, as before.
  shell.requests.clear();
  settings.WriteIniValue("TOLV", "ie", "1");
  Press(1);
  Press(5);
  // Only file and parameters are set in these requests.
  platform::ShellRequest named;
  named.file = "Iexplore.exe";
  named.parameters = "http://example.test/a b";
  platform::ShellRequest namedFile = named;
  namedFile.parameters = "C:\\tools\\run.exe";
  EXPECT_EQ(shell.requests, (std::vector<platform::ShellRequest>{named, namedFile}));
}

TEST_F(HotkeyDispatcherTest, TypingAndEndingProcesses) {
  // Four running processes; the fake removes each one it terminates.
  processes.running = {{1, "Notepad.exe"}, {2, "explorer.exe"}, {3, "notepad2.exe"}, {4, "NOTEPAD.EXE"}};
  // Record 1 types with mark a. Records 2 and 3 end processes with mark b, the last with an empty
  // target.
  SetRecords({{"+a中~", "", "", "1"}, {"note", "", "", "", "1"}, {"", "", "", "", "1"}});
  Pass();
  Press(1);
  ASSERT_EQ(input.sent.size(), 1u);
  // The typed text goes out as one batch, equal to ParseKeySequence of the target.
  EXPECT_EQ(input.sent[0], ParseKeySequence("+a中~"));
  Press(2);
  // Ending note stops ids 1, 3 and 4, whose names start with note in differing letter case, and
  // leaves explorer.exe running.
  EXPECT_EQ(processes.terminated, (std::vector<std::uint32_t>{1, 3, 4}));
  ASSERT_EQ(processes.running.size(), 1u);
  Press(3);  // an empty name ends nothing
  EXPECT_EQ(processes.running.size(), 1u);
}

TEST_F(HotkeyDispatcherTest, APressWhileALongTextIsTypedStartsNoSecondTyping) {
  // 2000 keys is more than one chunk, so the typing goes on by timer.
  const std::string text(2000, 'a');
  SetRecords({{text, "", "", "1"}});
  Pass();
  Press(1);
  // This press arrives while the first text is still being typed, and it sends nothing.
  Press(1);
  EXPECT_EQ(input.sent.size(), 1u);  // the first chunk only; the rest follows on the timer
  // A minute of timer time lets the typing finish, and the batches joined equal the whole parsed
  // text.
  timers.Advance(60000);
  std::vector<platform::KeyEvent> typed;
  for (const auto& batch : input.sent) typed.insert(typed.end(), batch.begin(), batch.end());
  EXPECT_EQ(typed, ParseKeySequence(text));
  // Done: the next press types again.
  const std::size_t batches = input.sent.size();
  Press(1);
  EXPECT_EQ(input.sent.size(), batches + 1);
}

TEST_F(HotkeyDispatcherTest, VolumeMonitorShellWindowsAndCdDoor) {
  // Nine single-purpose targets; the last, ((, is pressed a second time below.
  SetRecords({{">"}, {"<"}, {"jy"}, {"&"}, {"!"}, {"~"}, {"$"}, {"^"}, {"(("}});
  Pass();
  for (int i = 1; i <= 9; ++i) Press(i);
  Press(9);
  using C = pelvane_test::FakeDesktop::AppCommand;
  // Three app commands go to the panel window, four command lines run, and the two presses of ((
  // send the door open and then closed.
  EXPECT_EQ(desktop.appCommands,
            (std::vector<C>{{kPanel, 0x30292, 0xA0000}, {kPanel, 0x30292, 0x90000}, {kPanel, 0x200EB0, 0x80000}}));
  EXPECT_EQ(desktop.commandLines, (std::vector<std::string>{"explorer /n,::{20D04FE0-3AEA-1069-A2D8-08002B30309D}",
                                                            "explorer /n,::{450D8FBA-AD25-11D0-98A8-0800361B1103}",
                                                            "explorer /n,/e,::{20D04FE0-3AEA-1069-A2D8-08002B30309D}",
                                                            "rundll32.exe shell32.dll,Control_RunDLL"}));
  EXPECT_EQ(desktop.mediaCommands,
            (std::vector<std::string>{"set  CDAudio  door  open", "set  CDAudio  door  closed"}));
  // The monitor goes off half a second after the press.
  EXPECT_TRUE(desktop.monitorPower.empty());
  // The monitor call waits for a timer: none at 499 ms, one at 500 ms.
  timers.Advance(499);
  EXPECT_TRUE(desktop.monitorPower.empty());
  timers.Advance(1);
  EXPECT_EQ(desktop.monitorPower, (std::vector<std::pair<WindowId, int>>{{kPanel, 1}}));
}

TEST_F(HotkeyDispatcherTest, HideShowFollowsTheShowToggleAndQuitEndsThroughTheExit) {
  SetRecords({{"*"}, {"@"}});
  Pass();
  // * toggles. The first press closes the settings, hides the editor and the panel, and sets both
  // hidden and showToggle.
  Press(1);
  EXPECT_EQ(log, (pelvane_test::EventLog{"close settings", "hide editor", "hide panel"}));
  EXPECT_TRUE(flags.hidden);
  EXPECT_TRUE(flags.showToggle);
  log.clear();
  Press(1);
  EXPECT_EQ(log, pelvane_test::EventLog{"show panel"});
  EXPECT_FALSE(flags.hidden);
  EXPECT_FALSE(flags.showToggle);
  // In the tray state (toggle set) the first press shows the panel.
  flags = RunFlags{true, true};
  log.clear();
  Press(1);
  EXPECT_EQ(log, pelvane_test::EventLog{"show panel"});
  // The exit procedure removes the tray icon itself.
  log.clear();
  // @ ends the program through the exit owner alone.
  Press(2);
  EXPECT_EQ(log, pelvane_test::EventLog{"exit"});
}

TEST_F(HotkeyDispatcherTest, ClosingNeverThePanel) {
  SetRecords({{"#"}});
  Pass();
  desktop.foreground = kPanel;
  // # closes the foreground window, but not the panel and not when the foreground is 0.
  Press(1);
  desktop.foreground = 0;
  Press(1);
  desktop.foreground = kWindowA;
  Press(1);
  EXPECT_EQ(desktop.closed, std::vector<WindowId>{kWindowA});
}

TEST_F(HotkeyDispatcherTest, MaximiseAndTopMostToggleAcrossTwoWindows) {
  SetRecords({{"%"}, {"("}});
  Pass();
  desktop.foreground = kWindowA;
  // % on one window alternates Maximized and Normal, starting with Maximized.
  for (int i = 0; i < 3; ++i) Press(1);
  desktop.foreground = kWindowB;
  Press(1);
  desktop.foreground = kWindowA;  // A is no longer the last: maximised again
  Press(1);
  // The toggle follows the last window acted on, so a press on B in between restarts A at
  // Maximized.
  EXPECT_EQ(windows.windows[kWindowA].shows,
            (std::vector<Show>{Show::Maximized, Show::Normal, Show::Maximized, Show::Maximized}));
  EXPECT_EQ(windows.windows[kWindowB].shows, std::vector<Show>{Show::Maximized});

  desktop.foreground = kWindowA;
  // ( alternates top-most on and off, restarting at on when the foreground window changes.
  for (int i = 0; i < 3; ++i) Press(2);
  desktop.foreground = kWindowB;
  Press(2);
  Press(2);
  using T = std::pair<WindowId, bool>;
  EXPECT_EQ(
      desktop.topMostCalls,
      (std::vector<T>{{kWindowA, true}, {kWindowA, false}, {kWindowA, true}, {kWindowB, true}, {kWindowB, false}}));
}

TEST_F(HotkeyDispatcherTest, MouseClicksMovesAndClipboard) {
  SetRecords({{"["}, {"]"}, {"\\"}, {"/"}, {","}, {"."}, {")"}});
  // Pointer moves use a 10-pixel step.
  dispatcher.SetPointerMoveStep(10);
  Pass();
  Press(1);
  Press(2);
  // [ clicks left and ] clicks right.
  EXPECT_EQ(input.clicks,
            (std::vector<platform::MouseButton>{platform::MouseButton::Left, platform::MouseButton::Right}));
  input.cursor = {100, 200};
  Press(3);
  EXPECT_EQ(input.cursor, (platform::Point{100, 190}));
  Press(4);
  Press(4);
  EXPECT_EQ(input.cursor, (platform::Point{100, 210}));
  Press(5);
  EXPECT_EQ(input.cursor, (platform::Point{90, 210}));
  Press(6);
  Press(6);
  EXPECT_EQ(input.cursor, (platform::Point{110, 210}));
  // ) opens the clipboard text, and an empty clipboard sends nothing.
  Press(7);  // empty clipboard: nothing
  EXPECT_TRUE(shell.requests.empty());
  desktop.clipboard = "www.example.test";
  Press(7);
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "www.example.test");
  EXPECT_EQ(shell.requests[0].parameters, "");
  // Without ie=1, the text opens directly with no owner window.
  EXPECT_EQ(shell.requests[0].owner, 0u);
  settings.WriteIniValue("TOLV", "ie", "1");
  Press(7);
  ASSERT_EQ(shell.requests.size(), 2u);
  EXPECT_EQ(shell.requests[1].file, "Iexplore.exe");
  EXPECT_EQ(shell.requests[1].parameters, "www.example.test");
}

TEST_F(HotkeyDispatcherTest, SuspendLeavesOnlyItselfAndResumeRestoresAll) {
  SetRecords({{"C:\\a.exe"}, {"?", "Ctrl"}, {"C:\\c.exe"}});
  Pass();
  ASSERT_EQ(hotkeys.registered.size(), 3u);
  // Ctrl+F2 (flags 2) reaches record 2, ?, which suspends: only its own combination stays
  // registered.
  ASSERT_TRUE(Press(2, 2));
  EXPECT_TRUE(dispatcher.Suspended());
  EXPECT_EQ(hotkeys.registered.size(), 1u);
  // The other records' presses now reach no id.
  EXPECT_FALSE(Press(1));
  EXPECT_FALSE(Press(3));
  EXPECT_TRUE(shell.requests.empty());
  // A second press resumes: it starts the pass, which restores all three at its timer.
  ASSERT_TRUE(Press(2, 2));  // resume: the pass runs on its timer
  EXPECT_FALSE(dispatcher.Suspended());
  EXPECT_TRUE(dispatcher.RegistrationRunning());
  timers.Advance(100);
  EXPECT_EQ(hotkeys.registered.size(), 3u);
  EXPECT_TRUE(Press(1));
  EXPECT_EQ(shell.requests.size(), 1u);

  // A pass while suspended registers everything; the next press then only
  // clears the flag, and the one after suspends again.
  Press(2, 2);
  Pass();
  EXPECT_TRUE(dispatcher.Suspended());
  EXPECT_EQ(hotkeys.registered.size(), 3u);
  // This press only clears the flag. After the timer, the next press suspends again and releases
  // down to one.
  Press(2, 2);
  EXPECT_FALSE(dispatcher.Suspended());
  timers.Advance(100);
  Press(2, 2);
  EXPECT_TRUE(dispatcher.Suspended());
  EXPECT_EQ(hotkeys.registered.size(), 1u);
}

TEST_F(HotkeyDispatcherTest, ARefusedCombinationIsTriedAgainEveryThirtySecondsUntilHad) {
  SetRecords({{"C:\\a.exe", "Ctrl"}, {"C:\\b.exe", "Ctrl"}, {"C:\\c.exe", "Ctrl"}});
  // Ctrl+F2 and Ctrl+F3 are held by another program, so records 2 and 3 are refused.
  hotkeys.takenElsewhere = {{2, kF1 + 1}, {2, kF1 + 2}};
  Pass();
  ASSERT_TRUE(dispatcher.Refused(2));
  ASSERT_TRUE(dispatcher.RetryRunning());
  const int calls = hotkeys.registerCalls;
  // One retry period re-registers only the two refused records: two more register calls.
  timers.Advance(kRefusedRetryMs);
  EXPECT_EQ(hotkeys.registerCalls, calls + 2);  // the refused ones only
  // The other program lets go of one; the next try takes it.
  hotkeys.takenElsewhere = {{2, kF1 + 2}};
  // One millisecond before the next try, the freed Ctrl+F2 is still not held.
  timers.Advance(kRefusedRetryMs - 1);
  EXPECT_FALSE(Press(2, 2));
  timers.Advance(1);
  EXPECT_FALSE(dispatcher.Refused(2));
  EXPECT_TRUE(Press(2, 2));
  EXPECT_EQ(shell.requests.back().file, "C:\\b.exe");
  // A record deleted meanwhile is not tried again; with nothing refused no
  // timer wakes the program.
  HotkeyStore(settings).Delete(3);
  // With two records left, the refused record 3 is dropped and the retry timer stops.
  timers.Advance(kRefusedRetryMs);
  EXPECT_FALSE(dispatcher.Refused(3));
  EXPECT_FALSE(dispatcher.RetryRunning());
  EXPECT_EQ(timers.RunningCount(), 0u);
  // Switched off, nothing is tried.
  hotkeys.registered.clear();
  hotkeys.takenElsewhere = {{2, kF1}};
  // Ctrl+F1 is taken, so record 1 is refused and the retry runs again.
  Pass();
  ASSERT_TRUE(dispatcher.RetryRunning());
  settings.WriteIniValue("TOLV", "yj", "0");
  // Writing yj=0 stops the retry at once, with no pass or timer step.
  EXPECT_FALSE(dispatcher.RetryRunning());
}

TEST_F(HotkeyDispatcherTest, RegisteringAgainOnWakingKeepsWhatEachRecordHolds) {
  // Records 1 and 2 share one combination: 1 holds it, 2 is refused. Another
  // program holds record 3's until it lets go; id 40 is no record's.
  SetRecords({{"C:\\a.exe", "Ctrl"}, {"C:\\b.exe", "Ctrl"}, {"C:\\c.exe", "Ctrl"}});
  // Record 2's code becomes F1, so it shares Ctrl+F1 with record 1.
  settings.WriteIniValue("HOT", "2c", std::to_string(kF1));
  hotkeys.takenElsewhere = {{2, kF1 + 2}};
  Pass();
  // Id 40 is registered straight into the fake, alongside the records.
  hotkeys.registered[40] = {2, 'Z'};
  ASSERT_EQ(hotkeys.IdFor(2, kF1), 1);
  ASSERT_TRUE(dispatcher.Refused(2));
  ASSERT_TRUE(dispatcher.Refused(3));
  hotkeys.takenElsewhere.clear();
  // With the other program gone, RegisterAgain restores what was held. Record 1 keeps Ctrl+F1, 2
  // stays refused behind it, 3 gets Ctrl+F3 at once, and id 40 keeps Ctrl+Z: three registrations
  // in all.
  dispatcher.RegisterAgain();
  EXPECT_EQ(hotkeys.IdFor(2, kF1), 1);
  EXPECT_TRUE(dispatcher.Refused(2));
  EXPECT_EQ(hotkeys.IdFor(2, kF1 + 2), 3);  // at once, not at the next try
  EXPECT_EQ(hotkeys.IdFor(2, 'Z'), 40);
  EXPECT_EQ(hotkeys.registered.size(), 3u);

  // Suspended, only the suspending key is held, and stays so.
  SetRecords({{"C:\\a.exe"}, {"?", "Ctrl"}});
  hotkeys.registered.clear();
  Pass();
  ASSERT_TRUE(Press(2, 2));
  // Re-registering while suspended keeps only id 2's combination.
  dispatcher.RegisterAgain();
  EXPECT_TRUE(dispatcher.Suspended());
  EXPECT_EQ(hotkeys.registered.size(), 1u);
  EXPECT_EQ(hotkeys.IdFor(2, kF1 + 1), 2);
}

TEST_F(HotkeyDispatcherTest, HandEditedHugeCountDoesNotRunAway) {
  // ALL is the int maximum, with a single record on F1.
  fs.Put(kIni, "[HOT]\r\nALL=2147483647\r\n1c=112\r\n1p=x\r\n");
  // The pass registers the one record and finishes instead of walking up to ALL.
  Pass();
  EXPECT_EQ(hotkeys.registered.size(), 1u);
  // An id above kMaxHotkeyRecords is ignored.
  dispatcher.OnHotkey(kMaxHotkeyRecords + 1);
  EXPECT_TRUE(shell.requests.empty());
}

}  // namespace
}  // namespace pelvane
