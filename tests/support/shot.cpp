// Writes a PNG of the whole screen to the path given as the argument.
#include <windows.h>

#include "tests/support/command_line_log.h"
#include "tests/support/win_support.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::wstring path = pelvane_test::ArgumentsOfThisProcess();
  if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"') path = path.substr(1, path.size() - 2);
  if (path.empty()) return 2;
  return pelvane_test::SaveScreenshot(path) ? 0 : 1;
}
