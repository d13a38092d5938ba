#include <windows.h>

#include "shell/win/program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // One program object for the life of the process; the exit procedure
  // ends the process without unwinding, as every way out does.
  static pelvane::win32::Program program;
  if (!program.Start()) return 0;
  return program.RunMessageLoop();
}
