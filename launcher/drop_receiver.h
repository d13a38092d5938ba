// The panel's receiver of dropped files and text. It is started at start-up
// and started again whenever a change of the panel's window style could
// have ended the panel's acceptance of drops.
#pragma once

namespace pelvane::launcher {

class DropReceiver {
 public:
  virtual ~DropReceiver() = default;
  virtual void Start() = 0;
};

}  // namespace pelvane::launcher
