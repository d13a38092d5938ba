// Keyboard and mouse input injected into the system's input queue, and the
// pointer's position.
#pragma once

#include <cstdint>
#include <vector>

namespace pelvane::platform {

// One key going down or up: a virtual key, or a character typed as itself.
struct KeyEvent {
  enum class Kind { Key, Char };
  Kind kind = Kind::Key;
  std::uint32_t code = 0;  // virtual-key code, or a Unicode code point
  bool up = false;
  // A character typed while modifiers are held goes as its key, so that
  // Ctrl+A selects and Shift+a gives "A"; otherwise it is typed as itself.
  bool asKey = false;
  bool operator==(const KeyEvent&) const = default;
};

enum class MouseButton { Left, Right };

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

class Input {
 public:
  virtual ~Input() = default;
  // Sends the events in one batch, after letting go of modifiers still held
  // from the hotkey that asked for them.
  virtual void SendKeys(const std::vector<KeyEvent>& events) = 0;
  // Sends events that go on from an earlier SendKeys of the same text: the
  // modifiers held now are the text's own and stay down.
  virtual void ContinueKeys(const std::vector<KeyEvent>& events) = 0;
  // Whether Shift, Ctrl, Alt or a Windows key is down now, as the user
  // holds the keys of a hotkey.
  virtual bool ModifiersHeld() = 0;
  // Button down, then up, where the pointer is.
  virtual void Click(MouseButton button) = 0;
  virtual Point CursorPos() = 0;
  virtual void SetCursorPos(Point where) = 0;
};

}  // namespace pelvane::platform
