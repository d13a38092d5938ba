// Turns the key presses of the hotkey box into a record's combination text,
// stored modifiers and key code.
#pragma once

#include <string>
#include <utility>

namespace pelvane {

class KeyCapture {
 public:
  // `mask`: held modifiers (kMaskShift, kMaskCtrl, kMaskAlt).
  void KeyDown(int code, int mask);
  void KeyUp(int code, int mask);
  void Reset() { *this = KeyCapture(); }
  // The three results as a record had them (a record loaded into the
  // hotkey box); what is held and the last key's name stay as they were.
  void SetResults(std::string combination, std::string modifiers, std::string keyCode) {
    combination_ = std::move(combination);
    modifiers_ = std::move(modifiers);
    keyCode_ = std::move(keyCode);
  }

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
