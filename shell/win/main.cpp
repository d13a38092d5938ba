#include <windows.h>

#include "core/trace.h"
#include "shell/win/program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // One program object for the life of the process; the exit procedure
  // ends the process without unwinding, as every way out does.
  pelvane::trace::Mark("entry");
  static pelvane::win32::Program program;
  if (!program.Start()) return 0;
  pelvane::trace::Mark("panel shown");
  return program.RunMessageLoop();
}
