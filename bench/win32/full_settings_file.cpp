// Writes the full settings file of a heavy user (bench/full_settings.h), for
// a start now, with the run state given: the idle benchmark of tools/bench.sh
// runs the program over it.
//
// usage: full_settings_file <TOLV.INI path> <run state>
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/win32/system_programs.h"

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: full_settings_file path run-state\n");
    return 2;
  }
  std::string bytes = pelvane::bench::FullSettingsBytesForNow();
  const std::string stored = "windows=2\r\n";
  const size_t at = bytes.find(stored);
  if (at == std::string::npos) return 1;
  bytes.replace(at, stored.size(), "windows=" + pelvane::win32::Narrow(argv[2]) + "\r\n");
  HANDLE h = CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return 1;
  DWORD put = 0;
  const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) && put == bytes.size();
  CloseHandle(h);
  return ok ? 0 : 1;
}
