// Key combinations registered with the system for the panel window; a
// press arrives at the panel as the hotkey message with the id.
#pragma once

namespace pelvane::platform {

class GlobalHotkeys {
 public:
  virtual ~GlobalHotkeys() = default;
  // `flags`: Alt 1, Ctrl 2, Shift 4, Win 8. False when the system refused
  // (the combination is taken, the key is invalid).
  virtual bool Register(int id, int flags, int keyCode) = 0;
  // Releasing an id that holds nothing does nothing.
  virtual void Unregister(int id) = 0;
};

}  // namespace pelvane::platform
