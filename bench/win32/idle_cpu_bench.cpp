// What the running panel costs while nobody uses it: the processor time the
// program takes over a stretch of idle seconds, with the full settings file
// of a heavy user, in run state "2" (no timers of the panel's own) and "4"
// (docked at the top edge, the edge watcher looking every 150 ms), against a
// minimal window program measured in the same run.
//
// usage: idle_cpu_bench <folder> [seconds]
//   <folder> holds pelvane.exe and minimal_window.exe.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/win32/system_programs.h"

namespace {

constexpr DWORD kStartTimeoutMs = 30000;
// Past the start-up and the docking panel's retreat 1.3 s after it.
constexpr DWORD kSettleMs = 4000;

struct WindowSearch {
  DWORD pid;
  const wchar_t* className;
  HWND found = nullptr;
};

BOOL CALLBACK Look(HWND hwnd, LPARAM lp) {
  auto* f = reinterpret_cast<WindowSearch*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  if (pid == f->pid && IsWindowVisible(hwnd) && std::wstring(name) == f->className) f->found = hwnd;
  return f->found == nullptr;
}

double ProcessorMs(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return -1;
  auto ms = [](const FILETIME& t) {
    return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
  };
  return ms(kernel) + ms(user);
}

bool WriteBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD put = 0;
  const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) && put == bytes.size();
  CloseHandle(h);
  return ok;
}

// Starts the program, waits until its window shows and settles, and returns
// the processor time it takes over `seconds` idle seconds (-1 on failure).
double IdleMs(const std::wstring& exe, const wchar_t* className, int seconds) {
  const std::wstring folder = exe.substr(0, exe.find_last_of(L'\\'));
  std::wstring cmd = L"\"" + exe + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi)) {
    return -1;
  }
  WindowSearch find{pi.dwProcessId, className};
  for (DWORD waited = 0; !find.found && waited < kStartTimeoutMs; waited += 50) {
    EnumWindows(&Look, reinterpret_cast<LPARAM>(&find));
    if (!find.found) Sleep(50);
  }
  double used = -1;
  if (find.found) {
    Sleep(kSettleMs);
    const double before = ProcessorMs(pi.hProcess);
    Sleep(static_cast<DWORD>(seconds) * 1000);
    used = ProcessorMs(pi.hProcess) - before;
  }
  TerminateProcess(pi.hProcess, 0);
  WaitForSingleObject(pi.hProcess, 5000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return used;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: idle_cpu_bench folder [seconds]\n");
    return 2;
  }
  const std::wstring folder = argv[1];
  const int seconds = argc > 2 ? std::max(5, _wtoi(argv[2])) : 60;
  // The pointer rests away from the panel, as when nobody uses it.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 10, GetSystemMetrics(SM_CYSCREEN) - 10);

  const std::string full = pelvane::bench::FullSettingsBytesForNow();
  std::string docking = full;
  const std::string ignore = "windows=2\r\n";
  docking.replace(docking.find(ignore), ignore.size(), "windows=4\r\n");

  const double minimal = IdleMs(folder + L"\\minimal_window.exe", L"YardstickWindow", seconds);
  if (!WriteBytes(folder + L"\\TOLV.INI", full)) return 1;
  const double ignoring = IdleMs(folder + L"\\pelvane.exe", L"PelvanePanel", seconds);
  if (!WriteBytes(folder + L"\\TOLV.INI", docking)) return 1;
  const double docked = IdleMs(folder + L"\\pelvane.exe", L"PelvanePanel", seconds);
  if (minimal < 0 || ignoring < 0 || docked < 0) {
    std::fprintf(stderr, "a program did not show its window\n");
    return 1;
  }
  std::printf(
      "processor time over %d idle seconds (ms): minimal window %.0f, panel in run state \"2\" %.0f, "
      "panel in run state \"4\" %.0f\n",
      seconds, minimal, ignoring, docked);
  // The minimal window takes next to nothing: the ratio is against at least 10 ms.
  const double floor = std::max(minimal, 10.0);
  std::printf("ratio to the minimal window (at least 10 ms): run state \"2\" %.1f, run state \"4\" %.1f\n",
              ignoring / floor, docked / floor);
  std::printf("share of one processor: minimal %.3f%%, run state \"2\" %.3f%%, run state \"4\" %.3f%%\n",
              minimal / (seconds * 10.0), ignoring / (seconds * 10.0), docked / (seconds * 10.0));
  return 0;
}
