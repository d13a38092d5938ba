/*
 * Builds each end-to-end test's sandbox: the constructor copies pelvane.exe and the marker program
 * from paths named in environment variables into a fresh folder, with a tmp folder and three log
 * paths that StartPelvane hands the child as its environment. The settings helpers read and write
 * TOLV.INI in that folder in code page 936. The waits poll the child's windows by process id, and
 * clicks go to real screen points. The first-run marker sits under the current user's
 * Software\Classes key and is set or removed in the registry before a start.
 */
#include "tests/e2e/e2e_fixture.h"

#include <shellapi.h>

#include "core/home_page.h"
#include "core/ini_document.h"

namespace pelvane_test {

using namespace pelvane;

namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable gives an empty string, since building a std::string from a null pointer is
  // undefined.
  return v ? v : "";
}
const std::wstring kFirstRunUserKey = L"Software\\Classes\\" + Widen(std::string(kFirstRunMarkerKey));
}  // namespace

PelvaneE2e::PelvaneE2e() : dir_(L"pelvane-e2e") {
  const std::wstring exe = HostPathToWindows(Env("PELVANE_EXE"));
  CopyFileW(exe.c_str(), (dir_ / L"pelvane.exe").c_str(), FALSE);
  tmp_ = dir_ / L"tmp";
  // tmp_ becomes the child's TMP, so MarkerPath's tolvgard.ini lands inside this folder.
  CreateDirectoryW(tmp_.c_str(), nullptr);
  browserLog_ = dir_ / L"browser.log";
  defaultBrowserLog_ = dir_ / L"default-browser.log";
  markerLog_ = dir_ / L"marker.log";
  marker_ = dir_ / L"marker.exe";
  CopyFileW(HostPathToWindows(Env("PELVANE_MARKER_EXE")).c_str(), marker_.c_str(), FALSE);
}

PelvaneE2e::~PelvaneE2e() = default;

void PelvaneE2e::WriteIni(const std::string& utf8) { WriteBytes(IniPath(), ToCp936(utf8)); }

std::string PelvaneE2e::ReadIni() const { return FromCp936(ReadBytes(IniPath())); }

std::string PelvaneE2e::IniValue(const std::string& section, const std::string& key) const {
  // A missing section or key reads as "", the same as an empty value; the foundation test relies
  // on this for unset visit flags.
  return IniDocument::FromBytes(ReadBytes(IniPath())).Get(section, key).value_or("");
}

Child PelvaneE2e::StartPelvane() {
  // The child runs with the copy's folder as its working folder.
  return Launch(dir_ / L"pelvane.exe", dir_.Path(),
                {{L"TMP", tmp_},
                 {L"PELVANE_BROWSER_LOG", browserLog_},
                 {L"PELVANE_DEFAULT_BROWSER_LOG", defaultBrowserLog_},
                 {L"PELVANE_MARKER_LOG", markerLog_}});
}

HWND PelvaneE2e::WaitForPanel(const Child& child, int timeoutMs) {
  return WaitForWindow(child.Pid(), L"PelvanePanel", timeoutMs);
}

void PelvaneE2e::ClickClose(HWND panel) {
  POINT p{};
  // The close button is found by hit-testing for HTCLOSE; an ASSERT here returns only from this
  // helper.
  ASSERT_TRUE(FindNonClientPoint(panel, HTCLOSE, p)) << "no close button on the panel";
  Click(p.x, p.y);
}

void PelvaneE2e::ClickOnPanel(HWND panel, const TwipRect& r, bool right) {
  const POINT p = PanelPoint(panel, r);
  Click(p.x, p.y, right);
}

bool PelvaneE2e::CaptionBecomes(HWND panel, const std::string& caption) {
  return WaitFor([&] { return WindowText(panel) == Widen(caption); }, 5000);
}

HWND PelvaneE2e::WaitForQuestion(DWORD pid) {
  HWND box = nullptr;
  WaitFor(
      [&] {
        for (HWND w : WindowsOf(pid, L"", true)) {
          // The title must match exactly, trailing space included; the last matching window wins.
          if (WindowText(w) == L"提示 ") box = w;
        }
        return box != nullptr;
      },
      5000);
  return box;
}

HWND PelvaneE2e::WaitForMenu(DWORD pid) {
  HWND menu = nullptr;
  WaitFor(
      [&] {
        // #32768 is the system class of pop-up menus; the first one found is taken.
        const auto menus = WindowsOf(pid, L"#32768", true);
        menu = menus.empty() ? nullptr : menus[0];
        return menu != nullptr;
      },
      5000);
  // A key pressed before the menu tracks input is lost: the program is
  // waited for until it waits for input in the menu's loop, then given a moment.
  if (menu) {
    if (HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, pid)) {
      WaitForInputIdle(process, 5000);
      CloseHandle(process);
    }
    Sleep(200);
  }
  return menu;
}

POINT PelvaneE2e::PanelPoint(HWND panel, const TwipRect& r, int dpi) {
  // Twips become pixels at 1440 per inch: a left of 1440 and a width of 720 give a centre of 1800
  // twips, 120 pixels at 96 DPI.
  POINT p{TwipsToPixels(r.left + r.width / 2, dpi), TwipsToPixels(r.top + r.height / 2, dpi)};
  ClientToScreen(panel, &p);
  return p;
}

COLORREF PelvaneE2e::ScreenPixel(POINT at) {
  HDC screen = GetDC(nullptr);
  const COLORREF c = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return c;
}

bool PelvaneE2e::TopMost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

bool PelvaneE2e::TrayIconThere(HWND panel) {
  // Only an icon that is there can be changed.
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = panel;
  data.uID = 1;
  data.uFlags = NIF_TIP;
  lstrcpyW(data.szTip, L"Pelvane");
  // NIM_MODIFY fails when no icon with this window and id 1 exists, so success shows it is there;
  // it also sets the tip.
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

std::vector<std::string> PelvaneE2e::BrowserVisits() const { return ReadLogLines(browserLog_); }

std::vector<std::string> PelvaneE2e::DefaultBrowserVisits() const { return ReadLogLines(defaultBrowserLog_); }

std::vector<std::string> PelvaneE2e::MarkerRuns() const { return ReadLogLines(markerLog_); }

std::wstring PelvaneE2e::Screenshot(const std::wstring& name) const {
  const std::wstring folder = HostPathToWindows(Env("PELVANE_SCREENSHOTS"));
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring path = folder + L"\\" + name + L".png";
  SaveScreenshot(path);
  return path;
}

SYSTEMTIME PelvaneE2e::RoomInMinute(int seconds) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  // At 55 seconds past with 10 needed, 5 < 10, so it sleeps 61 - 55 = 6 seconds to reach one
  // second into the next minute.
  if (60 - now.wSecond < seconds) {
    Sleep(static_cast<DWORD>(61 - now.wSecond) * 1000);
    GetLocalTime(&now);
  }
  return now;
}

void PelvaneE2e::ForgetFirstRun() { RegDeleteTreeW(HKEY_CURRENT_USER, kFirstRunUserKey.c_str()); }

void PelvaneE2e::MarkFirstRunDone() {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kFirstRunUserKey.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) == ERROR_SUCCESS) {
    // Eight bytes: the three wide characters of "1.2" and the terminator, two bytes each.
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(L"1.2"), 8);
    RegCloseKey(key);
  }
}

}  // namespace pelvane_test
