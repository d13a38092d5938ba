// Puts the panel's options into effect whenever they change: after the
// user's action in the settings dialog (one notice per action) and after
// TOLV.INI was changed by someone else. The settings dialog only writes the
// options; this is the one place that says which owner acts on which key.
#pragma once

#include "core/owners.h"
#include "core/run_flags.h"
#include "core/settings.h"

namespace pelvane {

struct OptionOwners {
  Appearance& appearance;     // colours, picture, opacity
  PanelPlacement& placement;  // z-order, docking, the web-window maximizer
  Tray& tray;                 // the tray icon follows the run state
  TaskEditor& taskEditor;     // rescaled when the picture is stretched
  RunFlags& flags;            // the panel hidden in the tray keeps its icon
};

class OptionNotices {
 public:
  OptionNotices(Settings& settings, const OptionOwners& owners);

 private:
  void Apply(const SettingsChange& change);

  Settings& settings_;
  OptionOwners o_;
  SettingsSubscription subscription_;
};

}  // namespace pelvane
