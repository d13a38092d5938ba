// A launcher over an in-memory settings file, a fake view and fake owners;
// what the panel does around a launch is the program's own run-state rule
// over those fakes. Everything logs to `log`. `LauncherRigWith` takes
// another view, the real one under Wine.
#pragma once

#include <string>
#include <type_traits>

#include "core/ini_store.h"
#include "core/settings.h"
#include "launcher/launcher_panel.h"
#include "platform/codepage.h"
#include "shell/panel_run_state.h"
#include "tests/fakes/fake_panel_view.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/owner_fakes.h"

namespace pelvane_test {

inline constexpr char kIniPath[] = "C:\\Pelvane\\TOLV.INI";

template <typename View>
View MakeRigView(EventLog* log) {
  if constexpr (std::is_constructible_v<View, EventLog*>) {
    return View(log);
  } else {
    return View();
  }
}

template <typename View>
struct LauncherRigWith {
  explicit LauncherRigWith(const std::string& iniUtf8 = "") {
    if (!iniUtf8.empty()) fs.Put(kIniPath, pelvane::platform::Utf8ToCp936(iniUtf8));
  }
  std::string Value(std::string_view section, std::string_view key) { return settings.ReadIniValue(section, key); }

  EventLog log;
  FakeFileSystem fs;
  FakeProcess process;
  FakeShell shell{&log};
  FakeSound sound{&log};
  FakeShellLinks links;
  FakeDialogs dialogs{&log};
  FakeDesktop desktop{&log};
  FakeMediaPlayer music;
  pelvane::IniStore store{fs};
  pelvane::Settings settings{store, kIniPath};
  View view = MakeRigView<View>(&log);
  FakePanelFrame panelFrame{&log};
  FakeTray tray{&log};
  FakePlacement placement{&log};
  FakeProgramExit exit{&log};
  FakeGroupMenu groupMenu{&log};
  FakeSettingsDialog settingsDialog{&log};
  FakeTaskEditor taskEditor{&log};
  FakeAppearance appearance{&log};
  FakeDropReceiver dropReceiver;
  pelvane::PanelRunState runState{settings, panelFrame, tray, placement, exit};
  pelvane::launcher::LauncherPanel panel{
      pelvane::launcher::LauncherServices{settings, fs, process, shell, sound, links, dialogs, desktop, music}, view,
      pelvane::launcher::LauncherOwners{placement, runState, groupMenu, settingsDialog, taskEditor, appearance, tray},
      dropReceiver};
  // The launcher's parts, as the panel's view reaches them.
  pelvane::launcher::PanelNavigation& navigation = panel.Navigation();
  pelvane::launcher::PendingEdits& edits = panel.Edits();
  pelvane::launcher::IconAdder& adding = panel.Adding();
  pelvane::launcher::PanelCommands& commands = panel.Commands();
};

using LauncherRig = LauncherRigWith<FakePanelView>;

}  // namespace pelvane_test
