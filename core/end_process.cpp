/*
 * Ends or lists processes from a fresh Snapshot taken on each call. Names are matched by prefix,
 * after lower-casing both sides and passing each process name through TrimProfileSpace.
 */
#include "core/end_process.h"

#include "core/text.h"

namespace pelvane {

bool EndProcessByName(platform::Processes& processes, std::string_view name) {
  if (name.empty()) return false;
  const std::string wanted = AsciiLower(name);
  for (const auto& p : processes.Snapshot()) {
    // Returns the result of Terminate for the first match; no later match is tried, even if
    // Terminate fails.
    if (AsciiLower(TrimProfileSpace(p.name)).starts_with(wanted)) return processes.Terminate(p.id);
  }
  return false;
}

std::vector<std::string> SnapshotProcessNames(platform::Processes& processes, std::size_t limit) {
  std::vector<std::string> names;
  for (const auto& p : processes.Snapshot()) {
    if (names.size() >= limit) break;
    names.push_back(p.name);
  }
  return names;
}

}  // namespace pelvane
