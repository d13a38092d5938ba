// Operations on windows the program does not own as views (another
// instance's panel, the foreground window).
#pragma once

#include <string>

#include "platform/types.h"

namespace pelvane::platform {

class WindowManager {
 public:
  virtual ~WindowManager() = default;
  virtual bool Exists(WindowId window) = 0;
  virtual std::string Title(WindowId window) = 0;      // "" for none
  virtual std::string ClassName(WindowId window) = 0;  // "" for none
  virtual void Show(WindowId window, Show how) = 0;
  // Moves the window's top left to x, y (pixels), keeping size and z-order.
  virtual void MoveTo(WindowId window, int x, int y) = 0;
};

}  // namespace pelvane::platform
