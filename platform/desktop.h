// The foreground window and the desktop services the hotkey functions use:
// closing and pinning other programs' windows, the clipboard, volume and
// monitor commands, the CD door and plain command lines.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace pelvane::platform {

class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual WindowId Foreground() = 0;  // 0: none
  // Asks the window to close, without waiting for it.
  virtual void PostClose(WindowId window) = 0;
  // Top-most or not, keeping place and size.
  virtual void SetTopMost(WindowId window, bool topMost) = 0;
  virtual std::string ClipboardText() = 0;  // "" when there is none
  // The application-command message (volume keys), sent to `window`.
  virtual void SendAppCommand(WindowId window, std::uintptr_t wParam, std::intptr_t lParam) = 0;
  // The monitor-power system command, sent to `window`.
  virtual void SendMonitorPower(WindowId window, int state) = 0;
  // A command of the multimedia command interface; its answer is not used.
  virtual void SendMediaCommand(const std::string& command) = 0;
  // Runs a command line in a normal window with focus.
  virtual bool RunCommandLine(const std::string& commandLine) = 0;
};

}  // namespace pelvane::platform
