// The hotkey dispatcher in front of the panel's message handling. It never
// swallows a message: every one, the hotkey message included, goes on to
// the filters behind it (the drop receiver) and the panel itself.
#pragma once

#include "hotkeys/hotkey_dispatcher.h"
#include "platform/win32/message_filter.h"

namespace pelvane::win32 {

class HotkeyFilter final : public MessageFilter {
 public:
  explicit HotkeyFilter(HotkeyDispatcher& dispatcher) : dispatcher_(dispatcher) {}
  bool Filter(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  HotkeyDispatcher& dispatcher_;
};

}  // namespace pelvane::win32
