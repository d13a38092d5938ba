/*
 * Passes each hotkey message with an id up to kMaxHotkeyRecords to the dispatcher and never
 * consumes it.
 */
#include "hotkeys/win/hotkey_filter.h"

namespace pelvane::win32 {

bool HotkeyFilter::Filter(HWND, UINT msg, WPARAM wp, LPARAM, LRESULT&) {
  if (msg == WM_HOTKEY && wp <= static_cast<WPARAM>(kMaxHotkeyRecords)) dispatcher_.OnHotkey(static_cast<int>(wp));
  return false;
}

}  // namespace pelvane::win32
