// The junk cleanup's batch file, lj.bat in the temporary folder.
#pragma once

#include <string>
#include <vector>

namespace pelvane {

inline constexpr std::string_view kCleanupBatchName = "lj.bat";

// The 18 lines of the batch for the temporary folder `tmp` (without line
// ends). The folder is quoted so that spaces cannot split the command.
std::vector<std::string> CleanupBatchLines(const std::string& tmp);

}  // namespace pelvane
