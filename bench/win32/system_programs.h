// The full settings file (bench/full_settings.h) with programs that exist
// in the system folders for its icons, tasks and hotkeys.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/full_settings.h"
#include "platform/codepage.h"
#include "platform/win32/wide.h"

namespace pelvane::bench {

inline std::vector<std::string> SystemPrograms() {
  std::vector<std::string> out;
  wchar_t folder[MAX_PATH];
  for (bool system : {true, false}) {
    if (!(system ? GetSystemDirectoryW(folder, MAX_PATH) : GetWindowsDirectoryW(folder, MAX_PATH))) continue;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((std::wstring(folder) + L"\\*.exe").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) continue;
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        out.push_back(win32::Narrow((std::wstring(folder) + L"\\" + found.cFileName).c_str()));
      }
    } while (FindNextFileW(h, &found));
    FindClose(h);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The full file as it is stored, for a run started now.
inline std::string FullSettingsBytesForNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return platform::Utf8ToCp936(FullSettingsText(SystemPrograms(), now.wHour * 60 + now.wMinute, now.wDay));
}

}  // namespace pelvane::bench
