// A tiny program for tests: records its working directory and arguments as
// one line "cwd=<folder>|args=<arguments>" in the file named by
// PELVANE_MARKER_LOG (or "<this exe>.log"), then ends. Started with
// "--stay N" as its first arguments it stays running for N seconds first.
#include <windows.h>

#include <string>

#include "tests/support/command_line_log.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace pelvane_test;
  wchar_t cwd[MAX_PATH * 2] = {};
  GetCurrentDirectoryW(MAX_PATH * 2, cwd);
  wchar_t self[MAX_PATH * 2] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
  const std::wstring args = ArgumentsOfThisProcess();
  AppendLogLine(L"PELVANE_MARKER_LOG", std::wstring(self) + L".log", L"cwd=" + std::wstring(cwd) + L"|args=" + args);
  if (args.rfind(L"--stay ", 0) == 0) {
    const int seconds = _wtoi(args.c_str() + 7);
    Sleep(static_cast<DWORD>(seconds > 0 && seconds < 600 ? seconds : 60) * 1000);
  }
  return 0;
}
