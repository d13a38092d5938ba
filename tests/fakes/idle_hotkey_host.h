// A host for the hotkey dispatcher that does nothing: for tests and
// benchmarks that do not look at the panel.
#pragma once

#include "hotkeys/hotkey_dispatcher.h"

namespace pelvane::fakes {

struct IdleHotkeyHost : HotkeyHost {
  void ShowPanel() override {}
  void HidePanel() override {}
  void CloseSettingsDialog() override {}
  void HideTaskEditor() override {}
  void RemoveTrayIcon() override {}
  void QuitProgram() override {}
};

}  // namespace pelvane::fakes
