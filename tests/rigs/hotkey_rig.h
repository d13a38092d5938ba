// The hotkey dispatcher with every service and owner faked, over one
// settings file; the owners log to `log`.
#pragma once

#include <string>

#include "core/ini_store.h"
#include "core/settings.h"
#include "hotkeys/hotkey_dispatcher.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/owner_fakes.h"

namespace pelvane_test {

// The settings file path the rig's Settings reads and writes through the in-memory store over
// `fs`; being inline, every test file that includes the rig shares this one string.
inline const std::string kRigIni = "C:\\Pelvane\\TOLV.INI";

// Members are built in declaration order, so `log` comes first, before the owners that get its
// address. `store` is built before `settings`. `dispatcher` is built last, so every service and
// owner it is handed already exists.
struct HotkeyRig {
  HotkeyRig()
      : settings(store, kRigIni),
        dispatcher(
            pelvane::HotkeyServices{settings, timers, hotkeys, input, desktop, windows, shell, fs, processes, flags},
            pelvane::HotkeyOwners{panel, settingsDialog, taskEditor, exit}) {}

  EventLog log;
  FakeFileSystem fs;
  pelvane::IniStore store{fs};
  pelvane::Settings settings;
  FakeTimers timers;
  FakeGlobalHotkeys hotkeys;
  FakeInput input;
  FakeDesktop desktop;
  FakeWindowManager windows;
  FakeShell shell;
  FakeProcesses processes;
  pelvane::RunFlags flags;
  // Only the owners log; the faked services record their calls, if at all, in their own state.
  FakePanelFrame panel{&log};
  FakeSettingsDialog settingsDialog{&log};
  FakeTaskEditor taskEditor{&log};
  FakeProgramExit exit{&log};
  pelvane::HotkeyDispatcher dispatcher;
};

}  // namespace pelvane_test
