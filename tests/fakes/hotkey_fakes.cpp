/*
 * Gives the hotkey fake the system's refusal rules and the process fake its kill, both working on
 * public fields that tests fill and read.
 */
#include "tests/fakes/hotkey_fakes.h"

#include <algorithm>

namespace pelvane::fakes {

// Counts refused calls too; e.g. after Register(1, 2, 65), Register(2, 2, 65) fails yet still
// counts.
bool FakeGlobalHotkeys::Register(int id, int flags, int keyCode) {
  ++registerCalls;
  const Combination c{flags, keyCode};
  if (registered.count(id) || keyCode <= 0 || keyCode > 254) return false;
  if (std::find(takenElsewhere.begin(), takenElsewhere.end(), c) != takenElsewhere.end()) return false;
  for (const auto& [other, combination] : registered) {
    if (combination == c) return false;
  }
  registered[id] = c;
  return true;
}

int FakeGlobalHotkeys::IdFor(int flags, int keyCode) const {
  for (const auto& [id, combination] : registered) {
    if (combination == Combination{flags, keyCode}) return id;
  }
  return 0;
}

// Only a listed id is removed and recorded; an unknown one changes nothing.
bool FakeProcesses::Terminate(std::uint32_t id) {
  const auto it = std::find_if(running.begin(), running.end(), [&](const auto& p) { return p.id == id; });
  if (it == running.end()) return false;
  running.erase(it);
  terminated.push_back(id);
  return true;
}

}  // namespace pelvane::fakes
