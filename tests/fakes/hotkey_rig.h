// The hotkey dispatcher with every service faked, over one settings file.
#pragma once

#include <string>

#include "hotkeys/hotkey_dispatcher.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/hotkey_fakes.h"

namespace pelvane::fakes {

// Settings path inside the fake file system; tests Put the settings text here before building the
// rig.
inline const std::string kRigIni = "C:\\Pelvane\\TOLV.INI";

template <typename Host>
struct HotkeyRig {
  // Members start in declaration order, so every service exists before the dispatcher takes them.
  HotkeyRig()
      : settings(store, kRigIni),
        dispatcher(
            HotkeyServices{settings, timers, hotkeys, input, desktop, windows, shell, fs, processes, flags, host}) {}

  // Declared before `store` and `settings`, which read through it.
  FakeFileSystem fs;
  IniStore store{fs};
  Settings settings;
  FakeTimers timers;
  FakeGlobalHotkeys hotkeys;
  FakeInput input;
  FakeDesktop desktop;
  FakeWindowManager windows;
  FakeShell shell;
  FakeProcesses processes;
  RunFlags flags;
  Host host;
  // Last, since it is built from all the members above.
  HotkeyDispatcher dispatcher;
};

}  // namespace pelvane::fakes
