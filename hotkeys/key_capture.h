// Turns the key presses of the hotkey box into a record's combination text,
// stored modifiers and key code.
#pragma once

#include <string>

namespace pelvane {

class KeyCapture {
 public:
  // `mask`: held modifiers (kMaskShift, kMaskCtrl, kMaskAlt).
  void KeyDown(int code, int mask);
  void KeyUp(int code, int mask);
  void Reset() { *this = KeyCapture(); }

  const std::string& CombinationText() const { return combination_; }
  const std::string& StoredModifiers() const { return modifiers_; }
  const std::string& KeyCode() const { return keyCode_; }

 private:
  std::string combination_, modifiers_, keyCode_;
  // "1" only has to be non-empty: it keeps a finished combination on release.
  std::string lastKeyName_ = "1";
  bool winHeld_ = false;
};

}  // namespace pelvane
