// Ending and listing processes by name, shared by the task actions, the
// hotkey functions and the process picker.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/processes.h"

namespace pelvane {

// Ends the first process, in snapshot order, whose lower-cased name starts
// with the lower-cased text. At most one process per call; true when one
// was ended. An empty text ends nothing.
bool EndProcessByName(platform::Processes& processes, std::string_view name);

// The names of at most `limit` running processes, in snapshot order.
inline constexpr std::size_t kProcessNameLimit = 201;
std::vector<std::string> SnapshotProcessNames(platform::Processes& processes, std::size_t limit = kProcessNameLimit);

}  // namespace pelvane
