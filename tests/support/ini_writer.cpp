// A settings writer for the crash test: writes versions first, first+1, ...
// of key v in section TOLV of the file named by its first argument, through
// the program's own store, as fast as it can until it is killed. Each
// version is one whole file; the test checks whichever one it finds. It
// signals the event named by its second argument once it has begun.
#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <string>

#include "core/ini_store.h"
#include "platform/win32/file_system_win32.h"
#include "platform/win32/wide.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc < 4) return 2;
  const std::string file = pelvane::win32::Narrow(argv[1]);
  HANDLE started = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
  long long version = std::wcstoll(argv[3], nullptr, 10);
  pelvane::win32::FileSystem fs;
  pelvane::IniStore store(fs);
  for (;; ++version) {
    store.Write(file, "TOLV", "v", std::to_string(version));
    if (started) {
      SetEvent(started);
      CloseHandle(started);
      started = nullptr;
    }
  }
}
