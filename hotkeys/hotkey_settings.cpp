/*
 * Reads and writes the hotkeys' on/off switch in the general section; an empty stored value counts
 * as on.
 */
#include "hotkeys/hotkey_settings.h"

#include "core/setting_flags.h"
#include "core/settings_keys.h"

namespace pelvane {

bool HotkeySettings::Enabled() {
  const std::string stored = s_.ReadIniValue(keys::kGeneral, keys::kHotkeysEnabled);
  return stored.empty() || ExactFlag(stored);
}

void HotkeySettings::SetEnabled(bool on) { s_.WriteIniValue(keys::kGeneral, keys::kHotkeysEnabled, FlagText(on)); }

}  // namespace pelvane
