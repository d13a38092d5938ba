/*
 * Declares the Win32 process lister and terminator behind platform::Processes.
 */
#pragma once

#include "platform/processes.h"

namespace pelvane::win32 {

class Processes final : public platform::Processes {
 public:
  std::vector<platform::ProcessEntry> Snapshot() override;
  bool Terminate(std::uint32_t id) override;
};

}  // namespace pelvane::win32
