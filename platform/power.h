// Shutting down, restarting and logging off the computer.
#pragma once

namespace pelvane::platform {

// ExitWindowsEx flags as the system numbers them.
inline constexpr unsigned kExitLogOff = 0, kExitReboot = 2, kExitForce = 4, kExitPowerOff = 8;

class Power {
 public:
  virtual ~Power() = default;
  // Enables the shutdown privilege of the process's token; results ignored.
  virtual void EnableShutdownPrivilege() = 0;
  virtual void ExitSession(unsigned flags) = 0;
};

}  // namespace pelvane::platform
