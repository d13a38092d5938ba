// Stands in for the web browser in the test environment: records the
// address it was asked to open as one line in the file named by
// PELVANE_BROWSER_LOG (or C:\pelvane-browser.log) and opens nothing.
#include <windows.h>

#include "tests/support/command_line_log.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace pelvane_test;
  AppendLogLine(L"PELVANE_BROWSER_LOG", L"C:\\pelvane-browser.log", ArgumentsOfThisProcess());
  return 0;
}
