// Waking from sleep, unlocking the session and changing the clock, as the
// panel passes them on: the hotkeys are registered again and the scheduler
// looks at the clock without waiting for its next tick.
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "shell/system_events.h"
#include "tests/rigs/hotkey_rig.h"
#include "tests/rigs/task_world.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

TEST(SystemEvents, WakingAndUnlockingRegisterTheHotkeysAgainAndEveryEventLooksAtTheClock) {
  struct Case {
    const char* name;
    void (SystemEvents::*event)();
    bool registers;
  } cases[] = {
      {"resume", &SystemEvents::OnResume, true},
      {"unlock", &SystemEvents::OnUnlock, true},
      {"time change", &SystemEvents::OnTimeChange, false},
  };
  for (const auto& c : cases) {
    // Another program held Ctrl+F1 when the hotkeys were registered, and
    // has let go of it since; the computer slept over a reminder.
    HotkeyRig keys;
    keys.fs.Put(kRigIni, "[TOLV]\r\nyj=1\r\n[HOT]\r\nALL=1\r\n1m=Ctrl\r\n1c=112\r\n1p=C:\\a.exe\r\n");
    keys.hotkeys.takenElsewhere = {{2, 112}};
    keys.dispatcher.StartRegistration();
    keys.timers.Advance(kRegistrationPeriodMs);
    keys.hotkeys.takenElsewhere.clear();
    TaskWorld tasks({2026, 3, 15, 8, 0, 30, 0, 0});
    tasks.Tasks({"ALL=1", "1p=+", "1m=提醒", "1t=08:30", "1r=1", "1ms=2", "1wz=开会"});
    tasks.Start();
    tasks.RunFor(1);
    tasks.clock.offsetMs += 60 * 60'000;

    SystemEvents events(keys.dispatcher, tasks.scheduler);
    (events.*c.event)();
    EXPECT_EQ(keys.hotkeys.IdFor(2, 112) == 1, c.registers) << c.name;
    EXPECT_TRUE(tasks.missedView.open) << c.name;
  }
}

}  // namespace
}  // namespace pelvane
