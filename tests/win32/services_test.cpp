/*
 * Runs the Win32 service wrappers against the real system. It checks code page 936 conversion, a
 * first-run marker in the registry, the window manager's reads and moves on a real window, timers
 * driven by a message loop, and environment lookup. The registry and environment tests put back
 * what they change, and the window test destroys its own window.
 */
#include <gtest/gtest.h>

#include "core/home_page.h"
#include "core/startup.h"
#include "platform/codepage.h"
#include "platform/win32/services_win32.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

TEST(Services, CodePage936IsUsedWhateverTheSystemCodePage) {
  EXPECT_EQ(platform::Utf8ToCp936("癩子"), "\xB0\x5D\xD7\xD3");
  EXPECT_EQ(platform::Cp936ToUtf8("\xB3\xA3\xD3\xC3"), "常用");
  // A character outside code page 936 comes back as '?'.
  EXPECT_EQ(platform::Utf8ToCp936("a\u20A9b"), "a?b");  // not in the code page: lost
}

TEST(Services, FirstRunMarkerIsWrittenPerUserAndReadThroughTheClassesRoot) {
  const std::wstring userKey = L"Software\\Classes\\" + Widen(std::string(kFirstRunMarkerKey));
  // Deleted first so the opening read sees no marker, and deleted again at the end to leave the
  // user's registry as it was.
  RegDeleteTreeW(HKEY_CURRENT_USER, userKey.c_str());
  win32::Registry registry;
  EXPECT_EQ(registry.ReadClassesRootDefault(kFirstRunMarkerKey), std::nullopt);
  EXPECT_TRUE(registry.WriteUserClassesDefault(kFirstRunMarkerKey, kFirstRunMarkerValue));
  // Written under HKCU\Software\Classes but read through HKEY_CLASSES_ROOT, which merges in the
  // user's classes.
  EXPECT_EQ(registry.ReadClassesRootDefault(kFirstRunMarkerKey), "1.2");
  RegDeleteTreeW(HKEY_CURRENT_USER, userKey.c_str());
}

TEST(Services, WindowManagerSeesClassAndTitleAndMovesWindows) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"PelvaneTestWindow";
  RegisterClassW(&wc);
  HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"常用软件", WS_OVERLAPPEDWINDOW, 50, 60, 300, 200, nullptr, nullptr,
                              wc.hInstance, nullptr);
  ASSERT_NE(hwnd, nullptr);
  win32::WindowManager wm;
  const auto id = reinterpret_cast<platform::WindowId>(hwnd);
  EXPECT_EQ(wm.Title(id), "常用软件");
  EXPECT_EQ(wm.ClassName(id), "PelvaneTestWindow");
  wm.Show(id, platform::Show::Normal);
  // The move changes only the position. The width stays the 300 it was created with.
  wm.MoveTo(id, 230, 10);
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.left, 230);
  EXPECT_EQ(r.top, 10);
  EXPECT_EQ(r.right - r.left, 300);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  DestroyWindow(hwnd);
  // Once destroyed, the window no longer exists and its title reads empty.
  EXPECT_FALSE(wm.Exists(id));
  EXPECT_EQ(wm.Title(id), "");
}

TEST(Services, TimersFireFromTheMessageLoop) {
  win32::Timers timers;
  int once = 0, repeating = 0, stopped = 0;
  timers.StartOnce(20, [&] { ++once; });
  const auto r = timers.StartRepeating(20, [&] { ++repeating; });
  const auto s = timers.StartOnce(20, [&] { ++stopped; });
  // Stopped before any message is pumped, so this callback never runs.
  timers.Stop(s);
  const DWORD start = GetTickCount();
  MSG msg;
  // Pumps messages for 300 ms. The 20 ms repeating timer is only required to fire three times,
  // allowing for coarse timer resolution.
  while (GetTickCount() - start < 300) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(5);
  }
  timers.Stop(r);
  EXPECT_EQ(once, 1);
  EXPECT_GE(repeating, 3);
  EXPECT_EQ(stopped, 0);
}

TEST(Services, EnvironmentReadsTmpWithoutRegardToCase) {
  wchar_t saved[MAX_PATH] = {};
  GetEnvironmentVariableW(L"TMP", saved, MAX_PATH);
  SetEnvironmentVariableW(L"TMP", L"C:\\某个\\临时");
  win32::Environment env;
  // The lower-case name still finds TMP, since Windows environment names ignore case.
  EXPECT_EQ(env.Variable("tmp"), "C:\\某个\\临时");
  SetEnvironmentVariableW(L"TMP", saved);
  EXPECT_FALSE(env.ExeFolder().empty());
  // The exe folder is reported without a trailing backslash.
  EXPECT_NE(env.ExeFolder().back(), '\\');
}

}  // namespace
}  // namespace pelvane
