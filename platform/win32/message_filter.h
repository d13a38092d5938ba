#pragma once

#include <windows.h>

namespace pelvane::win32 {

// Something that sees a window's messages before the window does (the
// hotkey dispatcher, the drop receiver). Returns true when it handled the
// message; `result` is then the window procedure's answer.
class MessageFilter {
 public:
  virtual ~MessageFilter() = default;
  virtual bool Filter(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) = 0;
};

}  // namespace pelvane::win32
