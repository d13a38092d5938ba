// The traced build's marks: each appends one line to trace.txt beside the
// executable, at once, since the benchmark ends the program from outside:
//   <counter ticks> <ticks per second> <committed bytes> <working set bytes> <step>
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <delayimp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "core/trace.h"

namespace pelvane::trace {
namespace {

HANDLE Output() {
  static HANDLE file = [] {
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    wchar_t* slash = n ? wcsrchr(path, L'\\') : nullptr;
    if (!slash || slash + 10 >= path + MAX_PATH) return INVALID_HANDLE_VALUE;
    wcscpy(slash + 1, L"trace.txt");
    return CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  }();
  return file;
}

void Write(const char* step, const char* suffix) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  PROCESS_MEMORY_COUNTERS_EX pmc{};
  pmc.cb = sizeof pmc;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof pmc);
  char line[256];
  const int length = std::snprintf(line, sizeof line, "%lld %lld %llu %llu %s%s\n", now.QuadPart, frequency.QuadPart,
                                   static_cast<unsigned long long>(pmc.PagefileUsage),
                                   static_cast<unsigned long long>(pmc.WorkingSetSize), step, suffix);
  DWORD put = 0;
  if (length > 0 && Output() != INVALID_HANDLE_VALUE) {
    WriteFile(Output(), line, static_cast<DWORD>(std::min<int>(length, sizeof line - 1)), &put, nullptr);
  }
}

}  // namespace

// The libraries loaded on first use show as marks of their own: "loading
// <library>" before, "<library> loaded" once its first function is found.
FARPROC WINAPI NoteDelayLoad(unsigned note, PDelayLoadInfo info) {
  static SRWLOCK lock = SRWLOCK_INIT;
  static std::set<std::string> loaded;
  if (!info || !info->szDll) return nullptr;
  AcquireSRWLockExclusive(&lock);
  if (note == dliNotePreLoadLibrary) {
    Write("loading ", info->szDll);
  } else if (note == dliNotePreGetProcAddress && loaded.insert(info->szDll).second) {
    Write(info->szDll, " loaded");
  }
  ReleaseSRWLockExclusive(&lock);
  return nullptr;
}

}  // namespace pelvane::trace

extern "C" {
PfnDliHook __pfnDliNotifyHook2 = &pelvane::trace::NoteDelayLoad;
}

namespace pelvane::trace {

void Mark(const char* step) { Write(step, ""); }
void Scope::Begin(const char* step) { Write(step, ""); }
void Scope::End(const char* step) { Write(step, " done"); }

}  // namespace pelvane::trace
