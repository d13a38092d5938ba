// What one user action costs on the disk against one plain write, on the
// full settings file, through the real store and file system under Wine:
//  - plain write: one key of the file changed (one durable replacement);
//  - delete an icon: the launcher's 删除图标, confirmed;
//  - save a hotkey record: a record given a new key, target and name.
// Each row gives the median time, the replacements of the file it made and
// its ratio to the plain write; runs are interleaved so the disk's mood
// falls on all three alike.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/win32/figures.h"
#include "bench/win32/system_programs.h"
#include "core/ini_store.h"
#include "core/settings.h"
#include "hotkeys/hotkey_store.h"
#include "launcher/launcher_panel.h"
#include "platform/codepage.h"
#include "platform/win32/file_system_win32.h"
#include "platform/win32/wide.h"
#include "shell/panel_run_state.h"
#include "tests/fakes/fake_panel_view.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/owner_fakes.h"

namespace {

using pelvane::bench::Median;
using pelvane::bench::NowSeconds;
using pelvane::win32::Narrow;

// The system's file access, counting the replacements of a file.
class CountingFileSystem : public pelvane::platform::FileSystem {
 public:
  // Each call is passed to the system's file access unchanged; only the replacement count is
  // added.
  std::optional<std::string> ReadFile(const std::string& path) override { return system_.ReadFile(path); }
  std::optional<pelvane::platform::FileStamp> Stamp(const std::string& path) override { return system_.Stamp(path); }
  // The counter rises before the call, so a replacement that fails is counted as well.
  pelvane::platform::WriteResult ReplaceContents(const std::string& path, std::string_view bytes) override {
    ++replacements;
    return system_.ReplaceContents(path, bytes);
  }
  // Overwriting in place is not counted, so the replacements column shows only whole-file
  // replacements.
  bool OverwriteInPlace(const std::string& path, std::string_view bytes) override {
    return system_.OverwriteInPlace(path, bytes);
  }
  bool FileExists(const std::string& path) override { return system_.FileExists(path); }
  bool DirectoryExists(const std::string& path) override { return system_.DirectoryExists(path); }
  std::vector<std::string> ListFiles(const std::string& folder) override { return system_.ListFiles(folder); }
  bool MakeFolder(const std::string& path) override { return system_.MakeFolder(path); }
  bool RemoveFile(const std::string& path) override { return system_.RemoveFile(path); }
  // Public so that measure can read it before and after an action; the difference is that action's
  // replacements.
  int replacements = 0;

 private:
  pelvane::win32::FileSystem system_;
};

// One line of the report, with one entry per run in each vector: the action's milliseconds and the
// replacements it made.
struct Row {
  const char* name;
  std::vector<double> ms;
  std::vector<int> replacements;
};

}  // namespace

int main(int argc, char** argv) {
  // The run count comes from the first argument, raised to at least 1, so a non-number, which atoi
  // reads as 0, still gives one run; with no argument there are 15.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  wchar_t tmp[MAX_PATH];
  GetTempPathW(MAX_PATH, tmp);
  const std::wstring folder = std::wstring(tmp) + L"pelvane-action-bench";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::string path = Narrow((folder + L"\\TOLV.INI").c_str());

  const std::vector<std::string> programs = pelvane::bench::SystemPrograms();
  const std::string bytes = pelvane::bench::FullSettingsBytesForNow();

  CountingFileSystem fs;
  // This first write also goes through the counter, so it already stands at 1; measure only takes
  // differences, so no row is skewed by it.
  if (fs.ReplaceContents(path, bytes) != pelvane::platform::WriteResult::Written) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  // Only the store and the file system are real; every other service the panel needs is a fake, so
  // the time measured is the real store's disk work plus the panel's own logic.
  pelvane::IniStore store(fs);
  pelvane::Settings settings(store, path);
  pelvane_test::FakeProcess process;
  pelvane_test::FakeShell shell;
  pelvane_test::FakeSound sound;
  pelvane_test::FakeShellLinks links;
  pelvane_test::FakeDialogs dialogs;
  pelvane_test::FakeDesktop desktop;
  pelvane_test::FakeMediaPlayer music;
  pelvane_test::FakePanelView view;
  pelvane_test::FakePanelFrame frame;
  pelvane_test::FakeTray tray;
  pelvane_test::FakePlacement placement;
  pelvane_test::FakeProgramExit exit;
  pelvane_test::FakeGroupMenu groupMenu;
  pelvane_test::FakeSettingsDialog settingsDialog;
  pelvane_test::FakeTaskEditor taskEditor;
  pelvane_test::FakeAppearance appearance;
  pelvane_test::FakeDropReceiver dropReceiver;
  pelvane::PanelRunState runState(settings, frame, tray, placement, exit);
  pelvane::launcher::LauncherPanel panel(
      pelvane::launcher::LauncherServices{settings, fs, process, shell, sound, links, dialogs, desktop, music}, view,
      pelvane::launcher::LauncherOwners{placement, runState, groupMenu, settingsDialog, taskEditor, appearance, tray},
      dropReceiver);
  panel.RefillGroupList();  // group 1, page 0
  pelvane::HotkeyStore hotkeys(settings);

  Row rows[] = {{"plain write of one key", {}, {}}, {"delete an icon", {}, {}}, {"save a hotkey record", {}, {}}};
  // The clock and the counter are read just around the action, so work done before it, such as
  // pressing a cell, is left out of both.
  auto measure = [&fs](Row& row, auto action) {
    const int before = fs.replacements;
    const double t = NowSeconds();
    action();
    row.ms.push_back((NowSeconds() - t) * 1e3);
    row.replacements.push_back(fs.replacements - before);
  };
  // Each run does all three actions in turn, so a slow stretch of the disk falls on every row
  // alike.
  for (int r = 0; r < runs; ++r) {
    // The value alternates between 0 and 1, so one run writes a different value from the run
    // before it.
    measure(rows[0], [&] { settings.WriteIniValue("TOLV", "so", r % 2 ? "1" : "0"); });
    // A different icon each time, all on page 0, pressed before the clock runs.
    const int cell = 1 + r % 32;
    // Press and release come before measure runs, so they are not timed; for r = 33 the cell is 1
    // + 33 % 32 = 2.
    panel.OnPressCell(cell, pelvane::launcher::MouseButton::Left, false);
    panel.OnReleaseCell(pelvane::launcher::MouseButton::Left, false);
    measure(rows[1], [&] {
      // The queued answer confirms the delete dialog, and it is set again on every run before the
      // command.
      dialogs.answers = {true};
      panel.OnMenuCommand(pelvane::launcher::MenuCommand::DeleteIcon);
    });
    measure(rows[2], [&] {
      // Run r edits record 1 + r, so each run changes a different record.
      pelvane::HotkeyRecord record = hotkeys.Read(1 + r);
      const bool odd = r % 2;
      record.modifiers = odd ? "Ctrl+Shift" : "Ctrl+Alt";
      // Odd runs use Ctrl+Shift; for r = 1 the combination reads "Shift + Ctrl + B".
      record.combination = (odd ? "Shift + Ctrl + " : "Alt + Ctrl + ") + std::string(1, static_cast<char>('A' + r));
      // The key code is stored as the decimal text of the character code: for r = 1, 'A' + 1 gives
      // "66".
      record.keyCode = std::to_string('A' + r);
      record.target =
          programs.empty() ? "C:\\windows\\notepad.exe" : programs[static_cast<std::size_t>(r) % programs.size()];
      record.name = "改过的热键" + std::to_string(r);
      hotkeys.Update(1 + r, record);
    });
  }

  // The plain write's median is the denominator of every ratio below.
  const double plain = Median(rows[0].ms);
  std::printf("one user action against one plain write (%zu bytes; median of %d interleaved runs)\n", bytes.size(),
              runs);
  std::printf("  %-26s %9s %13s %10s\n", "", "ms", "replacements", "/ plain");
  for (const Row& row : rows) {
    // Counts are copied into doubles so that Median can take them.
    std::vector<double> counts(row.replacements.begin(), row.replacements.end());
    std::printf("  %-26s %9.2f %13.0f %8.2f x\n", row.name, Median(row.ms), Median(counts), Median(row.ms) / plain);
  }
  // The worst ratio is the slower of the two user actions, measured against the plain write.
  const double worst = std::max(Median(rows[1].ms), Median(rows[2].ms)) / plain;
  int most = 0;
  // The largest count seen in any single run of any row, the plain write included; the goal needs
  // it to be exactly 1.
  for (const Row& row : rows)
    most = std::max(most, *std::max_element(row.replacements.begin(), row.replacements.end()));
  std::printf("  goal one replacement per action, <= 1.5 x plain write: %d, %.2f x (%s)\n", most, worst,
              most == 1 && worst <= 1.5 ? "met" : "not met");
  // The file and its folder are removed, so the next start begins from a fresh write.
  DeleteFileW((folder + L"\\TOLV.INI").c_str());
  RemoveDirectoryW(folder.c_str());
  return 0;
}
