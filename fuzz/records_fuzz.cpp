// The task and hotkey records over a fuzzed TOLV.INI: the hotkey pass
// registers and every registered hotkey is pressed, the scheduler starts and
// runs two minutes, and a record added to the file reads back as written.
#include <string>

#include "core/slots.h"
#include "fuzz/fuzz_check.h"
#include "hotkeys/hotkey_dispatcher.h"
#include "tests/rigs/hotkey_rig.h"
#include "tests/rigs/task_world.h"

namespace pelvane {
namespace {

// Presses per run: enough to reach every kind of action in a small file.
constexpr int kMostPresses = 32;

void Hotkeys(const std::string& file) {
  pelvane_test::HotkeyRig rig;
  rig.fs.Put(pelvane_test::kRigIni, file);
  rig.dispatcher.SetPanel(0x1234);
  rig.dispatcher.StartRegistration();
  rig.timers.Advance(kRegistrationPeriodMs);
  // A press may change what is registered (suspending hotkeys): ids first.
  std::vector<int> ids;
  for (const auto& entry : rig.hotkeys.registered) ids.push_back(entry.first);
  if (ids.size() > kMostPresses) ids.resize(kMostPresses);
  for (const int id : ids) rig.dispatcher.OnHotkey(id);
  rig.timers.Advance(60000);  // typing, the monitor's delay

  HotkeyStore store(rig.settings);
  HotkeyRecord added;
  added.combination = "Alt + Ctrl + F5";
  added.name = "记事本";
  added.modifiers = "Ctrl+Alt";
  added.keyCode = "116";
  added.target = "C:\\Program Files\\工具\\a b.exe";
  const int n = store.Add(added, 0);
  if (n == 0) return;  // the file already holds as many as can be registered
  FUZZ_CHECK(store.Count() == n);
  const HotkeyRecord read = store.Read(n);
  FUZZ_CHECK(read.combination == added.combination && read.name == added.name && read.modifiers == added.modifiers &&
             read.keyCode == added.keyCode && read.target == added.target);
}

void Tasks(const std::string& file) {
  pelvane_test::TaskWorld world;
  world.fs.Put(pelvane_test::kIni, file);
  world.Start();
  world.RunFor(125);
  const int free = world.records.AllocateNumber();
  FUZZ_CHECK(free >= 0 && free <= kSlotCount);
  if (free > 0) FUZZ_CHECK(!world.records.InUse(free));
}

}  // namespace
}  // namespace pelvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  pelvane::Hotkeys(file);
  pelvane::Tasks(file);
  return 0;
}
