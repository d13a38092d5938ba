// The messages of power, session and clock that reach the panel, turned
// into calls on SystemEvents. It never swallows a message.
#pragma once

#include <windows.h>

#include "platform/win32/message_filter.h"
#include "shell/system_events.h"

namespace pelvane::win32 {

class SystemEventsFilter final : public MessageFilter {
 public:
  explicit SystemEventsFilter(SystemEvents& events) : events_(events) {}
  ~SystemEventsFilter() override;
  SystemEventsFilter(const SystemEventsFilter&) = delete;
  SystemEventsFilter& operator=(const SystemEventsFilter&) = delete;

  // The session's lock and unlock come only to a window that asked for them.
  void Attach(HWND panel);
  bool Filter(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  SystemEvents& events_;
  HWND panel_ = nullptr;
};

}  // namespace pelvane::win32
