// Start-up time (start to a visible top-level window) and memory of a
// program, against a minimal Win32 window program measured in the same run.
// Usage: startup_bench <program.exe> <minimal_window.exe> [runs]
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Sample {
  double seconds = 0;
  double workingSetKb = 0;
  double privateKb = 0;
};

struct Find {
  DWORD pid;
  bool found;
};

BOOL CALLBACK FindVisible(HWND hwnd, LPARAM lp) {
  auto* f = reinterpret_cast<Find*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == f->pid && IsWindowVisible(hwnd)) f->found = true;
  return !f->found;
}

bool Measure(const std::wstring& exe, Sample& out) {
  wchar_t folder[MAX_PATH];
  lstrcpynW(folder, exe.c_str(), MAX_PATH);
  if (wchar_t* slash = wcsrchr(folder, L'\\')) *slash = 0;
  std::wstring cmd = L"\"" + exe + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  LARGE_INTEGER f, a, b;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&a);
  if (!CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &si, &pi)) return false;
  Find find{pi.dwProcessId, false};
  for (int i = 0; i < 3000 && !find.found; ++i) {
    EnumWindows(&FindVisible, reinterpret_cast<LPARAM>(&find));
    if (!find.found) Sleep(2);
  }
  QueryPerformanceCounter(&b);
  out.seconds = static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(f.QuadPart);
  Sleep(500);  // let it settle, then read its memory
  PROCESS_MEMORY_COUNTERS_EX pmc{};
  pmc.cb = sizeof pmc;
  GetProcessMemoryInfo(pi.hProcess, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof pmc);
  out.workingSetKb = static_cast<double>(pmc.WorkingSetSize) / 1024.0;
  out.privateKb = static_cast<double>(pmc.PagefileUsage) / 1024.0;  // commit charge
  TerminateProcess(pi.hProcess, 0);
  WaitForSingleObject(pi.hProcess, 5000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return find.found;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench program.exe minimal_window.exe [runs]\n");
    return 2;
  }
  const int runs = argc > 3 ? _wtoi(argv[3]) : 5;
  std::vector<double> t[2], ws[2], priv[2];
  for (int r = 0; r < runs; ++r) {
    for (int k = 0; k < 2; ++k) {  // interleaved, so both see the same machine
      Sample s;
      if (!Measure(argv[1 + k], s)) {
        std::fprintf(stderr, "no window from %ls\n", argv[1 + k]);
        return 1;
      }
      t[k].push_back(s.seconds);
      ws[k].push_back(s.workingSetKb);
      priv[k].push_back(s.privateKb);
    }
  }
  std::printf("start to visible window (median of %d): program %.1f ms, minimal window %.1f ms, ratio %.2f\n", runs,
              Median(t[0]) * 1e3, Median(t[1]) * 1e3, Median(t[0]) / Median(t[1]));
  std::printf("working set: program %.0f KiB, minimal window %.0f KiB, ratio %.2f\n", Median(ws[0]), Median(ws[1]),
              Median(ws[0]) / Median(ws[1]));
  std::printf("committed memory: program %.0f KiB, minimal window %.0f KiB, ratio %.2f\n", Median(priv[0]),
              Median(priv[1]), Median(priv[0]) / Median(priv[1]));
  return 0;
}
