// The power modes of the task actions and the countdown.
#pragma once

#include "platform/power.h"

namespace pelvane {

enum PowerMode : int { kPowerShutDown = 0, kPowerRestart = 1, kPowerLogOff = 2 };
// ExitWindowsEx flags of a mode: only shutting down forces programs closed.
unsigned PowerFlags(int mode);

}  // namespace pelvane
