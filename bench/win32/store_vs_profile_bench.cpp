// Our settings store against the system's profile API on the largest file
// the program makes (10 groups x 352 icons x 4 keys), measured in one run
// and reported as ratios (below 1: ours is faster).
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/large_settings.h"
#include "bench/win32/figures.h"
#include "core/ini_store.h"
#include "platform/codepage.h"
#include "platform/win32/file_system_win32.h"
#include "platform/win32/wide.h"

namespace {

using pelvane::win32::Narrow;
using pelvane::win32::Widen;

using pelvane::bench::NowSeconds;

void WriteWhole(const std::wstring& path, const std::string& bytes) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD put = 0;
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
  CloseHandle(h);
}

}  // namespace

int main() {
  wchar_t tmp[MAX_PATH];
  GetTempPathW(MAX_PATH, tmp);
  const std::wstring ours = std::wstring(tmp) + L"pelvane-bench-ours.ini";
  const std::wstring theirs = std::wstring(tmp) + L"pelvane-bench-theirs.ini";
  const std::string bytes = pelvane::platform::Utf8ToCp936(pelvane::bench::LargeSettingsText());
  WriteWhole(ours, bytes);
  WriteWhole(theirs, bytes);

  const int kReads = 4 * 352;  // one whole group, as a recount and 11 pages read it
  const int kWrites = 40;
  pelvane::win32::FileSystem fs;
  pelvane::IniStore store(fs);
  const std::string oursPath = Narrow(ours);
  const std::wstring section = Widen(pelvane::bench::GroupName(7));
  const char* suffixes[] = {"", "m", "g", "e"};

  double t = NowSeconds();
  std::size_t sink = 0;
  for (int i = 0; i < kReads; ++i) {
    sink += store.Read(oursPath, pelvane::bench::GroupName(7), std::to_string(i / 4 + 1) + suffixes[i % 4]).size();
  }
  const double ourReads = NowSeconds() - t;

  t = NowSeconds();
  wchar_t buffer[1024];
  for (int i = 0; i < kReads; ++i) {
    const std::wstring key = Widen(std::to_string(i / 4 + 1) + suffixes[i % 4]);
    sink += GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", buffer, 1024, theirs.c_str());
  }
  const double theirReads = NowSeconds() - t;

  t = NowSeconds();
  for (int i = 0; i < kWrites; ++i) {
    store.Write(oursPath, pelvane::bench::GroupName(7), std::to_string(i + 1) + "m", "新名称" + std::to_string(i));
  }
  const double ourWrites = NowSeconds() - t;

  t = NowSeconds();
  for (int i = 0; i < kWrites; ++i) {
    const std::wstring key = Widen(std::to_string(i + 1) + "m");
    const std::wstring value = Widen("新名称" + std::to_string(i));
    WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), theirs.c_str());
  }
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, theirs.c_str());
  const double theirWrites = NowSeconds() - t;

  std::printf("settings file: %zu bytes; %d reads, %d writes (checksum %zu)\n", bytes.size(), kReads, kWrites, sink);
  std::printf("reads : store %.2f ms, profile API %.2f ms, ratio store/profile = %.3f\n", ourReads * 1e3,
              theirReads * 1e3, ourReads / theirReads);
  std::printf("writes: store %.2f ms, profile API %.2f ms, ratio store/profile = %.3f\n", ourWrites * 1e3,
              theirWrites * 1e3, ourWrites / theirWrites);
  std::printf(
      "(store writes reach the disk through a flushed temporary file and a replace; the profile API's\n"
      " writes may stay in its cache until flushed)\n");
  DeleteFileW(ours.c_str());
  DeleteFileW(theirs.c_str());
  return 0;
}
