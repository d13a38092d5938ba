// The process picker: lists the names as given and hands a double-clicked
// line, case kept, to the field it was opened for.
#include <gtest/gtest.h>

#include "tasks/win/process_picker.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace testing_support;

win32::ProcessPicker* gPicker = nullptr;

void CALLBACK PickSecondLine(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  HWND picker = gPicker->Handle();
  HWND list = GetWindow(picker, GW_CHILD);
  wchar_t folder[MAX_PATH * 2] = {};
  if (GetEnvironmentVariableW(L"PELVANE_SCREENSHOTS", folder, MAX_PATH * 2)) {
    const std::wstring windowsFolder = HostPathToWindows(Narrow(folder));
    CreateDirectoryW(windowsFolder.c_str(), nullptr);
    SaveScreenshot(windowsFolder + L"\\tasks-process-picker.png");
  }
  SendMessageW(list, LB_SETCURSEL, 1, 0);
  SendMessageW(picker, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
}

TEST(ProcessPicker, DoubleClickedNameGoesToTheTargetWithItsCase) {
  win32::ProcessPicker picker;
  ASSERT_TRUE(picker.Create(nullptr));
  EXPECT_EQ(WindowText(picker.Handle()), L"选择进程");
  gPicker = &picker;
  std::vector<std::pair<PickerTarget, std::string>> picked;
  SetTimer(nullptr, 0, 500, PickSecondLine);
  picker.ShowModal({"[System Process]", "Note.exe", "explorer.exe"}, PickerTarget::TaskCheckName,
                   [&](PickerTarget target, const std::string& name) { picked.emplace_back(target, name); });
  EXPECT_FALSE(picker.IsOpen());
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0].first, PickerTarget::TaskCheckName);
  EXPECT_EQ(picked[0].second, "Note.exe");
  gPicker = nullptr;
}

}  // namespace
}  // namespace pelvane
