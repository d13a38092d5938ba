// The hotkey dispatcher on a real panel window: registration with the
// system, real key presses through the input queue, typed text arriving in
// an edit control, and the window functions acting on real windows.
#include <gtest/gtest.h>

#include "core/ini_store.h"
#include "core/settings.h"
#include "hotkeys/hotkey_dispatcher.h"
#include "hotkeys/win/hotkey_filter.h"
#include "platform/win32/file_system_win32.h"
#include "platform/win32/hotkey_services_win32.h"
#include "platform/win32/processes_win32.h"
#include "platform/win32/services_win32.h"
#include "shell/win/panel_window.h"
#include "tests/fakes/owner_fakes.h"
#include "tests/support/win_support.h"

namespace pelvane::win32 {
namespace {

using namespace pelvane_test;

// One panel for the whole run: its window class is registered once.
PanelWindow& Panel() {
  // Static locals build the panel on the first call only; Create runs once, but its result is
  // checked on every call.
  static pelvane_test::FakeProgramExit exit;
  static PanelWindow panel(exit);
  static bool created = panel.Create();
  EXPECT_TRUE(created);
  return panel;
}

// Runs the message loop of this thread until the condition holds.
bool PumpUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
  // Each round drains every queued message, then tests the condition, then waits at most 20 ms for
  // new input; returns false once timeoutMs has passed.
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (condition()) return true;
    // Unsigned subtraction keeps the elapsed time right even if GetTickCount wraps.
    if (GetTickCount() - start > static_cast<DWORD>(timeoutMs)) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}
void PumpFor(int ms) {
  // A condition that never holds pumps for the full ms.
  PumpUntil([] { return false; }, ms);
}

std::wstring ExeFolder() {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path = self;
  // Cuts the module path at its last backslash: C:\t\tests.exe gives C:\t.
  return path.substr(0, path.find_last_of(L'\\'));
}

// A counting filter behind the dispatcher: every message still gets there.
struct CountingFilter : MessageFilter {
  bool Filter(HWND, UINT msg, WPARAM, LPARAM, LRESULT&) override {
    if (msg == WM_HOTKEY) ++hotkeys;
    // Returning false passes the message on, so this only counts WM_HOTKEY that the dispatcher's
    // filter let through.
    return false;
  }
  int hotkeys = 0;
};

class HotkeysWin32 : public ::testing::Test {
 protected:
  HotkeysWin32()
      : panel_(Panel()),
        settings_(store_, Narrow(dir_ / L"TOLV.INI")),
        dispatcher_(
            HotkeyServices{settings_, timers_, hotkeys_, input_, desktop_, windows_, shell_, fs_, processes_, flags_},
            HotkeyOwners{frame_, settingsDialog_, taskEditor_, exit_}),
        filter_(dispatcher_) {
    // Hotkeys are registered against the shared panel window, whose messages PumpUntil dispatches.
    hotkeys_.SetWindow(panel_.Handle());
    dispatcher_.SetPanel(reinterpret_cast<platform::WindowId>(panel_.Handle()));
    // The dispatcher's filter goes in first and the counter after it, so the counter sees what the
    // dispatcher passed on.
    panel_.AddFilter(&filter_);
    panel_.AddFilter(&behind_);
    markerLog_ = dir_ / L"marker.log";
    // Points the copied marker tool at the log the tests read back; each run adds one line with
    // its working folder and arguments.
    SetEnvironmentVariableW(L"PELVANE_MARKER_LOG", markerLog_.c_str());
    CreateDirectoryW((dir_ / L"tools").c_str(), nullptr);
    marker_ = dir_ / L"tools\\marker.exe";
    // The marker is copied from the support folder beside the test build into a folder of its own,
    // so a launch's working folder can be checked.
    CopyFileW((ExeFolder() + L"\\..\\support\\marker.exe").c_str(), marker_.c_str(), FALSE);
  }
  ~HotkeysWin32() override {
    dispatcher_.SetHotkey(1, "", "Del");
    // The panel outlives each fixture, so the filters must be removed before their objects are
    // destroyed.
    panel_.RemoveFilter(&behind_);
    panel_.RemoveFilter(&filter_);
    SetEnvironmentVariableW(L"PELVANE_MARKER_LOG", nullptr);
  }

  void WriteHot(const std::string& hot) {
    // The [HOT] section follows a [TOLV] section, and the whole file is written in code page 936.
    WriteBytes(dir_ / L"TOLV.INI", ToCp936("[TOLV]\r\nyj=1\r\n[HOT]\r\n" + hot));
  }
  bool Register() {
    dispatcher_.StartRegistration();
    // Registration completes through the message loop, so it is pumped until RegistrationRunning
    // turns false; false means a timeout.
    return PumpUntil([&] { return !dispatcher_.RegistrationRunning(); });
  }
  // Whether another window could take the combination now (then nobody
  // holds it).
  static bool Free(UINT mods, UINT vk) {
    HWND other = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    // 0xB000 lies in the id range RegisterHotKey allows applications; a success is undone straight
    // away.
    const bool ok = RegisterHotKey(other, 0xB000, mods, vk);
    if (ok) UnregisterHotKey(other, 0xB000);
    DestroyWindow(other);
    return ok;
  }

  TempFolder dir_;
  PanelWindow& panel_;
  FileSystem fs_;
  IniStore store_{fs_};
  Settings settings_;
  Timers timers_;
  GlobalHotkeys hotkeys_;
  Input input_;
  Desktop desktop_;
  WindowManager windows_;
  Shell shell_;
  Processes processes_;
  RunFlags flags_;
  pelvane_test::FakePanelFrame frame_;
  pelvane_test::FakeSettingsDialog settingsDialog_;
  pelvane_test::FakeTaskEditor taskEditor_;
  pelvane_test::FakeProgramExit exit_;
  HotkeyDispatcher dispatcher_;
  HotkeyFilter filter_;
  CountingFilter behind_;
  std::wstring markerLog_, marker_;
};

TEST_F(HotkeysWin32, RealKeyPressStartsThePathInItsFolder) {
  // Key code 120 is VK_F9, matching the press below.
  WriteHot("ALL=1\r\n1m=Ctrl+Alt\r\n1c=120\r\n1p=" + Narrow(marker_) + "\r\n1n=Alt + Ctrl + F9\r\n");
  ASSERT_TRUE(Register());
  // While registered, Ctrl+Alt+F9 cannot be taken by another window.
  EXPECT_FALSE(Free(MOD_CONTROL | MOD_ALT, VK_F9));
  PressKeys({VK_CONTROL, VK_MENU, VK_F9});
  ASSERT_TRUE(PumpUntil([&] { return !ReadLogLines(markerLog_).empty(); }, 10000))
      << "the press did not reach the dispatcher";
  const auto runs = ReadLogLines(markerLog_);
  ASSERT_EQ(runs.size(), 1u);
  // The marker ran in its own folder with no arguments.
  EXPECT_EQ(runs[0], "cwd=" + Narrow(dir_ / L"tools") + "|args=");
  EXPECT_EQ(behind_.hotkeys, 1);  // the message went on to the filters behind

  // The drop receiver behind is stopped and started again (as the opacity
  // setting does): the dispatcher stays in front and both see the press.
  panel_.RemoveFilter(&behind_);
  panel_.AddFilter(&behind_);
  PressKeys({VK_CONTROL, VK_MENU, VK_F9});
  EXPECT_TRUE(PumpUntil([&] { return ReadLogLines(markerLog_).size() == 2; }, 10000));
  EXPECT_EQ(behind_.hotkeys, 2);
}

TEST_F(HotkeysWin32, SuspendingLeavesOnlyItselfAndResumingRestoresAll) {
  // Entries use F9 (120), F10 (121) and F11 (122); the F10 press below suspends, so entry 2's path
  // "?" is the toggle.
  WriteHot("ALL=3\r\n1m=Ctrl+Alt\r\n1c=120\r\n1p=" + Narrow(marker_) +
           "\r\n2m=Ctrl+Alt\r\n2c=121\r\n2p=?\r\n3m=Ctrl+Alt\r\n3c=122\r\n3p=" + Narrow(marker_) + "\r\n");
  ASSERT_TRUE(Register());
  PressKeys({VK_CONTROL, VK_MENU, VK_F10});
  ASSERT_TRUE(PumpUntil([&] { return dispatcher_.Suspended(); }));
  // While suspended, only the toggle's own combination stays registered.
  EXPECT_TRUE(Free(MOD_CONTROL | MOD_ALT, VK_F9));
  EXPECT_TRUE(Free(MOD_CONTROL | MOD_ALT, VK_F11));
  EXPECT_FALSE(Free(MOD_CONTROL | MOD_ALT, VK_F10));
  PressKeys({VK_CONTROL, VK_MENU, VK_F9});
  // A fixed 700 ms pump gives the press time to arrive; the log must stay empty.
  PumpFor(700);
  EXPECT_TRUE(ReadLogLines(markerLog_).empty());

  PressKeys({VK_CONTROL, VK_MENU, VK_F10});
  // Resuming starts registration again, so the wait covers both flags.
  ASSERT_TRUE(PumpUntil([&] { return !dispatcher_.Suspended() && !dispatcher_.RegistrationRunning(); }));
  EXPECT_FALSE(Free(MOD_CONTROL | MOD_ALT, VK_F9));
  PressKeys({VK_CONTROL, VK_MENU, VK_F11});
  EXPECT_TRUE(PumpUntil([&] { return ReadLogLines(markerLog_).size() == 1; }, 10000));
}

// A top-level test window with an edit control filling it.
struct TestWindow {
  explicit TestWindow(const wchar_t* title) {
    hwnd = CreateWindowExW(0, L"STATIC", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr,
                           nullptr, nullptr);
    edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 5, 5, 280, 24, hwnd, nullptr,
                           nullptr, nullptr);
  }
  ~TestWindow() { DestroyWindow(hwnd); }
  void Activate() {
    SetForegroundWindow(hwnd);
    // The switch to the foreground may be delayed, so this waits up to the default 5 s.
    PumpUntil([&] { return GetForegroundWindow() == hwnd; });
  }
  HWND hwnd, edit;
};

TEST_F(HotkeysWin32, TypedTextWithModifiersAndChineseArrivesExactly) {
  TestWindow w(L"typing target");
  w.Activate();
  SetFocus(w.edit);
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == w.edit; }));
  // Ctrl+V pastes this; Shift+End selects what was typed so far.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // Room for one wide character and its terminator.
  HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 2 * sizeof(wchar_t));
  static_cast<wchar_t*>(GlobalLock(text))[0] = L'剪';
  static_cast<wchar_t*>(GlobalLock(text))[1] = 0;
  GlobalUnlock(text);
  // Each GlobalLock raises the lock count, so two locks need two unlocks.
  GlobalUnlock(text);
  // After SetClipboardData the system owns the memory, so it is not freed here.
  SetClipboardData(CF_UNICODETEXT, text);
  CloseClipboard();
  // 84 is 'T'. Traced: "old", Home, Shift+End selects it, +(ab) replaces it with "AB", c gives
  // "ABc", two Lefts put the caret after A, "X中文" gives "AX中文Bc", End, Ctrl+V pastes 剪, {+} types
  // a literal plus, then 1.
  WriteHot("ALL=1\r\n1m=Ctrl+Alt\r\n1c=84\r\n1a=1\r\n1p=old{HOME}+{END}+(ab)c{LEFT 2}X中文{END}^v{+}1~\r\n");
  ASSERT_TRUE(Register());
  PressKeys({VK_CONTROL, VK_MENU, 'T'});
  const std::wstring expected = L"AX中文Bc剪+1";
  EXPECT_TRUE(PumpUntil([&] { return WindowText(w.edit) == expected; }, 10000)) << Narrow(WindowText(w.edit));
  // Nothing stays held.
  for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) EXPECT_FALSE(GetAsyncKeyState(vk) & 0x8000) << vk;
}

TEST_F(HotkeysWin32, MaximiseAndTopMostToggleOnTestWindows) {
  TestWindow a(L"window A"), b(L"window B");
  // 77 is 'M' with path "%", 80 is 'P' with path "("; the presses below show that they toggle
  // maximise and top-most on the foreground window.
  WriteHot("ALL=2\r\n1m=Ctrl+Alt\r\n1c=77\r\n1p=%\r\n2m=Ctrl+Alt\r\n2c=80\r\n2p=(\r\n");
  ASSERT_TRUE(Register());
  auto topMost = [](HWND h) { return (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };

  a.Activate();
  PressKeys({VK_CONTROL, VK_MENU, 'M'});
  EXPECT_TRUE(PumpUntil([&] { return IsZoomed(a.hwnd) != FALSE; }));
  PressKeys({VK_CONTROL, VK_MENU, 'M'});
  EXPECT_TRUE(PumpUntil([&] { return !IsZoomed(a.hwnd); }));
  b.Activate();
  PressKeys({VK_CONTROL, VK_MENU, 'M'});
  EXPECT_TRUE(PumpUntil([&] { return IsZoomed(b.hwnd) != FALSE; }));
  // Only the foreground window is maximised, so A stays as it was.
  EXPECT_FALSE(IsZoomed(a.hwnd));

  PressKeys({VK_CONTROL, VK_MENU, 'P'});
  EXPECT_TRUE(PumpUntil([&] { return topMost(b.hwnd); }));
  PressKeys({VK_CONTROL, VK_MENU, 'P'});
  EXPECT_TRUE(PumpUntil([&] { return !topMost(b.hwnd); }));
  a.Activate();
  PressKeys({VK_CONTROL, VK_MENU, 'P'});
  EXPECT_TRUE(PumpUntil([&] { return topMost(a.hwnd); }));
  // Top-most moves with the foreground window too: B keeps the state it was left in.
  EXPECT_FALSE(topMost(b.hwnd));
}

}  // namespace
}  // namespace pelvane::win32
