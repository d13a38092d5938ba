// The settings model of the hotkeys' switch (section TOLV); the records of
// section HOT have theirs in hotkey_store.h.
#pragma once

#include "core/settings.h"

namespace pelvane {

class HotkeySettings {
 public:
  explicit HotkeySettings(Settings& settings) : s_(settings) {}

  // `yj`: on when exactly "1" or missing (a fresh install answers its
  // hotkeys); 禁用热键 writes "0".
  bool Enabled();
  void SetEnabled(bool on);

 private:
  Settings& s_;
};

}  // namespace pelvane
