// The two ways a stored on/off flag is judged, and the form it is written
// in. Each key's accessor in its subsystem's settings model picks one, and
// every reader of the key gets that meaning.
#pragma once

#include <string_view>

#include "core/numbers.h"

namespace pelvane {

// On only when exactly "1"; missing or anything else is off.
inline bool ExactFlag(std::string_view stored) { return stored == "1"; }
// Judged as a number: off only when it is a number other than 1; missing or
// not a number counts as on (a fresh file behaves as the defaults say).
inline bool LenientFlag(std::string_view stored) { return LenientEquals(stored, 1); }
inline std::string_view FlagText(bool on) { return on ? "1" : "0"; }

}  // namespace pelvane
