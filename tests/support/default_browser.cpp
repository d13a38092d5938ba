// Stands in for the user's default browser in the test environment: the
// prefix registers it for the web's schemes, so the shell's open on an
// address starts it. It records the address as one line in the file named
// by PELVANE_DEFAULT_BROWSER_LOG (or C:\pelvane-default-browser.log) and
// opens nothing.
#include <windows.h>

#include "tests/support/command_line_log.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace pelvane_test;
  AppendLogLine(L"PELVANE_DEFAULT_BROWSER_LOG", L"C:\\pelvane-default-browser.log", ArgumentsOfThisProcess());
  return 0;
}
