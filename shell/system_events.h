// What the program does when the computer wakes from sleep or hibernation,
// when the session is unlocked, and when the clock or its time zone is
// changed: the hotkeys are registered again (something may have taken or
// dropped them meanwhile) and the scheduler looks at the clock at once.
#pragma once

#include "hotkeys/hotkey_dispatcher.h"
#include "tasks/scheduler.h"

namespace pelvane {

class SystemEvents {
 public:
  SystemEvents(HotkeyDispatcher& hotkeys, Scheduler& scheduler) : hotkeys_(hotkeys), scheduler_(scheduler) {}

  void OnResume() { OnWake(); }
  void OnUnlock() { OnWake(); }
  void OnTimeChange() { scheduler_.CheckClockNow(); }

 private:
  void OnWake() {
    hotkeys_.RegisterAgain();
    scheduler_.CheckClockNow();
  }

  HotkeyDispatcher& hotkeys_;
  Scheduler& scheduler_;
};

}  // namespace pelvane
