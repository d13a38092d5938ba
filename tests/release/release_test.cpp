// The release as a user gets it: each zip unpacked into an empty folder (by
// run_release_test.sh, before this program starts) holds the program, the
// guide and the licence; the sums beside the zips are theirs; the programs
// carry the version; and the 64-bit one starts from its folder and keeps its
// settings there.
#include <windows.h>
// After windows.h, which they need.
#include <bcrypt.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>

#include "core/twips.h"
#include "core/version.h"
#include "launcher/panel_layout.h"
#include "tests/support/win_support.h"

namespace pelvane_test {
namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::wstring Dist() { return HostPathToWindows(Env("PELVANE_RELEASE_DIST")); }
std::wstring ZipName(const std::wstring& arch) {
  return L"Pelvane-" + Widen(std::string(pelvane::kVersion)) + L"-" + arch + L".zip";
}
// Where run_release_test.sh unpacked a zip: a folder named as the zip without ".zip".
std::wstring Unpacked(const std::wstring& arch) {
  const std::wstring zip = ZipName(arch);
  return HostPathToWindows(Env("PELVANE_RELEASE_UNPACKED")) + L"\\" + zip.substr(0, zip.size() - 4);
}

std::set<std::wstring> FilesIn(const std::wstring& folder) {
  std::set<std::wstring> names;
  WIN32_FIND_DATAW fd;
  HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &fd);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = fd.cFileName;
    if (name != L"." && name != L"..") names.insert(name);
  } while (FindNextFileW(find, &fd));
  FindClose(find);
  return names;
}

std::string Sha256Hex(const std::string& bytes) {
  std::uint8_t digest[32] = {};
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  BCRYPT_HASH_HANDLE hash = nullptr;
  if (BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0) != 0) return "no SHA-256";
  if (BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0) == 0) {
    BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())), static_cast<ULONG>(bytes.size()),
                   0);
    BCryptFinishHash(hash, digest, sizeof digest, 0);
    BCryptDestroyHash(hash);
  }
  BCryptCloseAlgorithmProvider(algorithm, 0);
  std::string hex;
  for (std::uint8_t b : digest) {
    static const char kDigits[] = "0123456789abcdef";
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

TEST(Release, EachZipHoldsTheProgramTheGuideAndTheLicenceAndTheSumsAreTheirs) {
  // SHA256SUMS as sha256sum writes it: one "<sum>  <name>" line per zip.
  std::istringstream sums(ReadBytes(Dist() + L"\\SHA256SUMS"));
  std::map<std::string, std::string> listed;
  for (std::string line; std::getline(sums, line);) {
    const auto gap = line.find("  ");
    ASSERT_NE(gap, std::string::npos) << line;
    listed[line.substr(gap + 2)] = line.substr(0, gap);
  }
  ASSERT_EQ(listed.size(), 2u);
  for (const std::wstring arch : {L"win64", L"win32"}) {
    SCOPED_TRACE(Narrow(arch));
    const std::string zip = ReadBytes(Dist() + L"\\" + ZipName(arch));
    ASSERT_FALSE(zip.empty()) << "no " << Narrow(ZipName(arch));
    EXPECT_EQ(listed[Narrow(ZipName(arch))], Sha256Hex(zip));

    EXPECT_EQ(FilesIn(Unpacked(arch)), (std::set<std::wstring>{L"LICENSE.txt", L"pelvane.exe", L"使用说明.html"}));
    const std::string guide = ReadBytes(Unpacked(arch) + L"\\使用说明.html");
    EXPECT_TRUE(guide.starts_with("<!DOCTYPE html>"));
    // Every picture is in the file itself, none left to fetch.
    EXPECT_NE(guide.find("src=\"data:image/png;base64,"), std::string::npos);
    EXPECT_EQ(guide.find("src=\"shot:"), std::string::npos);
    EXPECT_EQ(guide.find("src=\"http"), std::string::npos);
    const std::string licence = ReadBytes(Unpacked(arch) + L"\\LICENSE.txt");
    EXPECT_TRUE(licence.starts_with("MIT License\r\n")) << "a licence Notepad shows line by line";
  }
}

// The machine field of a program's PE header.
WORD Machine(const std::wstring& exe) {
  const std::string bytes = ReadBytes(exe);
  if (bytes.size() < 0x40) return 0;
  const auto at = *reinterpret_cast<const std::uint32_t*>(bytes.data() + 0x3C);
  if (bytes.size() < at + 6u || bytes.compare(at, 4, std::string("PE\0\0", 4)) != 0) return 0;
  return *reinterpret_cast<const WORD*>(bytes.data() + at + 4);
}

std::wstring VersionString(const std::vector<char>& info, const wchar_t* name) {
  wchar_t* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
  if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return {};
  return std::wstring(value, wcsnlen(value, length));
}

TEST(Release, BothProgramsCarryTheVersionAndAreBuiltForTheirWindows) {
  const struct {
    const wchar_t* arch;
    WORD machine;
  } kCases[] = {{L"win64", IMAGE_FILE_MACHINE_AMD64}, {L"win32", IMAGE_FILE_MACHINE_I386}};
  const std::wstring version = Widen(std::string(pelvane::kVersion));
  for (const auto& c : kCases) {
    SCOPED_TRACE(Narrow(c.arch));
    const std::wstring exe = Unpacked(c.arch) + L"\\pelvane.exe";
    EXPECT_EQ(Machine(exe), c.machine);
    // Read from the file as Explorer does, not from a running program.
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    std::wostringstream numbers;
    numbers << HIWORD(fixed->dwFileVersionMS) << L"." << LOWORD(fixed->dwFileVersionMS) << L"."
            << HIWORD(fixed->dwFileVersionLS);
    EXPECT_EQ(numbers.str(), version);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), 0);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(VersionString(info, L"FileVersion"), version);
    EXPECT_EQ(VersionString(info, L"ProductVersion"), version);
    EXPECT_EQ(VersionString(info, L"ProductName"), L"Pelvane");
    EXPECT_EQ(VersionString(info, L"OriginalFilename"), L"pelvane.exe");
    EXPECT_NE(VersionString(info, L"LegalCopyright").find(L"Pelvane developers"), std::wstring::npos);
    EXPECT_TRUE(VersionString(info, L"FileDescription").starts_with(L"Pelvane 启动面板"));
  }
}

TEST(Release, TheProgramStartsFromItsUnpackedFolderAndKeepsItsSettingsThere) {
  OleInitialize(nullptr);
  const std::wstring folder = Unpacked(L"win64");
  TempFolder tmp(L"pelvane-release");
  WriteBytes(tmp / L"新程序.txt", "x");
  Child pelvane =
      Launch(folder + L"\\pelvane.exe", folder, {{L"TMP", tmp.Path()}, {L"PELVANE_BROWSER_LOG", tmp / L"browser.log"}});
  ASSERT_TRUE(pelvane.Started());
  HWND panel = WaitForWindow(pelvane.Pid(), L"PelvanePanel");
  ASSERT_NE(panel, nullptr) << "no panel";
  EXPECT_TRUE(IsWindowVisible(panel));
  EXPECT_EQ(WindowText(panel), L"Pelvane 1.2");

  // A file dropped on a cell is kept in TOLV.INI beside the program.
  const pelvane::TwipRect place = pelvane::launcher::CellRect(5);
  POINT cell{pelvane::TwipsToPixels(place.left + place.width / 2, 96),
             pelvane::TwipsToPixels(place.top + place.height / 2, 96)};
  ClientToScreen(panel, &cell);
  // The panel takes drops once its start-up has run after the first paint.
  EXPECT_TRUE(WaitFor([&] { return DragFileTo(tmp / L"新程序.txt", POINT{900, 700}, cell) == DROPEFFECT_COPY; }));
  auto settings = [&] { return FromCp936(ReadBytes(folder + L"\\TOLV.INI")); };
  EXPECT_TRUE(WaitFor([&] { return settings().find("新程序.txt") != std::string::npos; })) << settings();

  POINT close{};
  ASSERT_TRUE(FindNonClientPoint(panel, HTCLOSE, close));
  Click(close.x, close.y);
  EXPECT_TRUE(pelvane.WaitExit(10000));
}

}  // namespace
}  // namespace pelvane_test
