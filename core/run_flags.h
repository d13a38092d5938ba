// The panel's run-state flags shared by the tray and the hotkey functions.
#pragma once

namespace pelvane {

struct RunFlags {
  // Set while the panel is in the tray or hidden by the hide function; the
  // tray menu opens only then.
  bool hidden = false;
  // The hide/show function shows the panel when set and hides it when not.
  bool showToggle = false;
};

}  // namespace pelvane
