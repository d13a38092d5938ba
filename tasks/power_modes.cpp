#include "tasks/power_modes.h"

namespace pelvane {

// Maps a power mode to exit flags; any unknown mode gets the forced power off of shutting down.
unsigned PowerFlags(int mode) {
  switch (mode) {
    case kPowerRestart:
      return platform::kExitReboot;
    case kPowerLogOff:
      return platform::kExitLogOff;
    default:
      return platform::kExitPowerOff | platform::kExitForce;
  }
}

}  // namespace pelvane
