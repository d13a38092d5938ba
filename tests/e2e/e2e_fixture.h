// The end-to-end harness: a copy of pelvane.exe in a fresh folder with its
// own settings file, temporary folder and logs for the two browsers and the
// marker program, started and driven as a person would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/twips.h"
#include "tests/support/win_support.h"

namespace pelvane_test {

using pelvane::TwipRect;

class PelvaneE2e : public ::testing::Test {
 protected:
  PelvaneE2e();
  ~PelvaneE2e() override;

  // The folder of the copy under test, and files in it.
  const std::wstring& Folder() const { return dir_.Path(); }
  std::wstring IniPath() const { return dir_ / L"TOLV.INI"; }
  std::wstring MarkerPath() const { return tmp_ + L"\\tolvgard.ini"; }
  std::wstring MarkerProgram() const { return marker_; }

  void WriteIni(const std::string& utf8);  // stored in code page 936
  std::string ReadIni() const;             // as UTF-8
  std::string IniValue(const std::string& section, const std::string& key) const;

  // Starts a Pelvane process and waits for its panel (nullptr: none showed).
  Child StartPelvane();
  HWND WaitForPanel(const Child& child, int timeoutMs = 15000);
  // Closes the panel with a click on its title-bar close button.
  void ClickClose(HWND panel);
  // A real click at the centre of a place on the panel given in twips from
  // its client area's top left.
  void ClickOnPanel(HWND panel, const pelvane::TwipRect& r, bool right = false);
  bool CaptionBecomes(HWND panel, const std::string& caption);
  // The menu window of a process once it shows, or null after five seconds.
  static HWND WaitForMenu(DWORD pid);
  // A question box (title "提示 ") of a process once it shows, or null.
  static HWND WaitForQuestion(DWORD pid);
  // The screen point at the centre of a place given in twips on the panel's
  // client area, at the DPI the panel runs at.
  static POINT PanelPoint(HWND panel, const TwipRect& place, int dpi = 96);
  static COLORREF ScreenPixel(POINT at);
  static bool TopMost(HWND window);
  // Whether the notification area has the panel's icon.
  static bool TrayIconThere(HWND panel);

  // The addresses the named browser's stub was started with, and those the
  // default browser's recorder got through the shell.
  std::vector<std::string> BrowserVisits() const;
  std::vector<std::string> DefaultBrowserVisits() const;
  std::vector<std::string> MarkerRuns() const;
  // Writes a screenshot to the screenshots folder and returns its path.
  std::wstring Screenshot(const std::wstring& name) const;

  // Waits until the minute has at least `seconds` left, so that a test's
  // minute does not change under it; the time then.
  static SYSTEMTIME RoomInMinute(int seconds);

  static void ForgetFirstRun();
  static void MarkFirstRunDone();

 private:
  TempFolder dir_;
  std::wstring tmp_, browserLog_, defaultBrowserLog_, markerLog_, marker_;
};

}  // namespace pelvane_test
