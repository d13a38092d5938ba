/*
 * Lists processes through a Toolhelp snapshot and ends them through OpenProcess. Each handle is
 * owned by a UniqueHandle, so it is closed on every return.
 */
#include "platform/win32/processes_win32.h"

#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include "platform/win32/handle.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {

std::vector<platform::ProcessEntry> Processes::Snapshot() {
  std::vector<platform::ProcessEntry> out;
  UniqueHandle snap(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snap) return out;
  PROCESSENTRY32W pe{};
  pe.dwSize = sizeof pe;
  // A snapshot that yields no entries gives an empty vector. Each name is the executable's file
  // name only.
  for (BOOL ok = Process32FirstW(snap.get(), &pe); ok; ok = Process32NextW(snap.get(), &pe)) {
    out.push_back({pe.th32ProcessID, Narrow(pe.szExeFile)});
  }
  return out;
}

bool Processes::Terminate(std::uint32_t id) {
  UniqueHandle h(OpenProcess(PROCESS_TERMINATE, FALSE, id));
  // False when the process cannot be opened with terminate access or when termination fails; the
  // exit code given is 0.
  return h && TerminateProcess(h.get(), 0);
}

}  // namespace pelvane::win32
