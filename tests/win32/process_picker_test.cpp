// The process picker's window driven as a user would: the running
// processes are listed, a real double-click on a line hands that name back
// with its case, and Esc closes it with nothing picked.
#include <gtest/gtest.h>

#include "core/process_picker.h"
#include "tasks/win/process_picker_window.h"
#include "tests/fakes/fakes.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

struct PickerRig {
  PickerRig() {
    processes.running = {{4, "[System Process]"}, {8, "Note.exe"}, {12, "explorer.exe"}};
    EXPECT_TRUE(window.Create(nullptr));
    window.Attach(&picker);
  }
  FakeProcesses processes;
  win32::ProcessPickerWindow window;
  ProcessPicker picker{processes, window};
};

TEST(ProcessPickerWindow, DoubleClickedNameGoesBackWithItsCase) {
  PickerRig rig;
  EXPECT_EQ(WindowText(rig.window.Handle()), L"选择进程");
  std::optional<std::string> picked;
  DriveWhile(
      [&] { picked = rig.picker.Pick(); },
      [&] {
        DialogDriver dialog(WaitForDialog(win32::kPickerClass, L"选择进程"));
        HWND list = dialog.Control(win32::kPickerListId);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(dialog.Items(list), (std::vector<std::wstring>{L"[System Process]", L"Note.exe", L"explorer.exe"}));
        if (const char* folder = std::getenv("PELVANE_SCREENSHOTS")) {
          SaveScreenshot(HostPathToWindows(folder) + L"\\tasks-process-picker.png");
        }
        dialog.DoubleClickItem(list, 1);
      });
  EXPECT_FALSE(rig.window.IsOpen());
  EXPECT_EQ(picked, "Note.exe");
}

TEST(ProcessPickerWindow, EscClosesItWithNothingPicked) {
  PickerRig rig;
  std::optional<std::string> picked = "unchanged";
  DriveWhile([&] { picked = rig.picker.Pick(); },
             [&] {
               DialogDriver dialog(WaitForDialog(win32::kPickerClass, L"选择进程"));
               dialog.Press(VK_ESCAPE);
             });
  EXPECT_FALSE(rig.window.IsOpen());
  EXPECT_EQ(picked, std::nullopt);
}

}  // namespace
}  // namespace pelvane
