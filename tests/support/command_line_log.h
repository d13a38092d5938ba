// Shared by the marker program and the stub browser: the arguments part of
// this process's command line, and appending a line to a log file.
#pragma once

#include <windows.h>

#include <string>

namespace pelvane_test {

inline std::wstring ArgumentsOfThisProcess() {
  const wchar_t* p = GetCommandLineW();
  if (*p == L'"') {
    ++p;
    while (*p && *p != L'"') ++p;
    if (*p) ++p;
  } else {
    while (*p && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  return p;
}

// Appends `line` and a line break, in UTF-8, to the file named by the
// environment variable `variable`, or to `fallback` when it is not set.
inline void AppendLogLine(const wchar_t* variable, const std::wstring& fallback, const std::wstring& line) {
  wchar_t path[MAX_PATH * 2] = {};
  if (!GetEnvironmentVariableW(variable, path, MAX_PATH * 2)) lstrcpynW(path, fallback.c_str(), MAX_PATH * 2);
  HANDLE h = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  const std::wstring text = line + L"\r\n";
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
  DWORD put = 0;
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
  CloseHandle(h);
}

}  // namespace pelvane_test
