// Running processes of the system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelvane::platform {

struct ProcessEntry {
  std::uint32_t id = 0;
  std::string name;  // executable file name, as the system lists it
  bool operator==(const ProcessEntry&) const = default;
};

class Processes {
 public:
  virtual ~Processes() = default;
  // The running processes in the system's snapshot order.
  virtual std::vector<ProcessEntry> Snapshot() = 0;
  // Ends the process with this id; false when it could not be ended.
  virtual bool Terminate(std::uint32_t id) = 0;
};

}  // namespace pelvane::platform
