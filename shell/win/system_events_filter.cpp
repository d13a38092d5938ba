#include "shell/win/system_events_filter.h"

#include <wtsapi32.h>

namespace pelvane::win32 {

SystemEventsFilter::~SystemEventsFilter() {
  if (panel_) WTSUnRegisterSessionNotification(panel_);
}

void SystemEventsFilter::Attach(HWND panel) {
  if (WTSRegisterSessionNotification(panel, NOTIFY_FOR_THIS_SESSION)) panel_ = panel;
}

bool SystemEventsFilter::Filter(HWND, UINT msg, WPARAM wp, LPARAM, LRESULT&) {
  switch (msg) {
    case WM_POWERBROADCAST:
      // The automatic resume comes first; the one for a user who is there
      // may follow it. Registering twice does no harm.
      if (wp == PBT_APMRESUMEAUTOMATIC || wp == PBT_APMRESUMESUSPEND) events_.OnResume();
      break;
    case WM_WTSSESSION_CHANGE:
      if (wp == WTS_SESSION_UNLOCK) events_.OnUnlock();
      break;
    case WM_TIMECHANGE:
      events_.OnTimeChange();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace pelvane::win32
