/*
 * Builds the hotkey box's results from key events. Each press rewrites the display text, stored
 * modifiers and key code from the held Shift/Ctrl/Alt mask. A Windows key press sets winHeld_, so
 * later keys get the Win forms until that key is released or an empty release clears it.
 */
#include "hotkeys/key_capture.h"

#include "hotkeys/key_names.h"

namespace pelvane {
namespace {
bool IsWinKey(int code) { return code == 91 || code == 92; }
}  // namespace

void KeyCapture::KeyDown(int code, int mask) {
  mask &= kMaskShift | kMaskCtrl | kMaskAlt;
  keyCode_ = std::to_string(code);
  if (mask != 0) {
    combination_ = std::string(DisplayPrefix(mask, false));
    modifiers_ = std::string(StoredForm(mask, false));
    lastKeyName_ = KeyName(code);
    combination_ += lastKeyName_;
  }
  if (mask == 0 && !winHeld_) {
    combination_ = KeyName(code);
    modifiers_.clear();
  }
  if (IsWinKey(code)) {
    modifiers_ = "Win";
    winHeld_ = true;
  }
  if (winHeld_ && mask != 0) {
    combination_ = std::string(DisplayPrefix(mask, true));
    modifiers_ = std::string(StoredForm(mask, true));
  }
  if (winHeld_) {
    lastKeyName_ = KeyName(code);
    combination_ += lastKeyName_;
  }
  if (winHeld_ && mask == 0) combination_.assign(DisplayPrefix(0, true)).append(lastKeyName_);
}

void KeyCapture::KeyUp(int code, int mask) {
  mask &= kMaskShift | kMaskCtrl | kMaskAlt;
  // A release with no modifier held, after a key with no name such as a lone modifier, clears the
  // half-made text and the Win state.
  if (lastKeyName_.empty() && mask == 0) {
    lastKeyName_ = "1";
    combination_.clear();
    winHeld_ = false;
  }
  if (IsWinKey(code)) winHeld_ = false;
}

}  // namespace pelvane
