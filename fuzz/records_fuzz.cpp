// The task and hotkey records over a fuzzed TOLV.INI: the hotkey pass
// registers and every registered hotkey is pressed, the scheduler starts and
// runs two minutes, and a record added to the file reads back as written.
// The copies of the file: a fuzzed file is restored whole from a copy only
// when it looks damaged, kept aside byte for byte, and never copied then.
#include <string>

#include "core/settings_backups.h"
#include "core/slots.h"
#include "fuzz/fuzz_check.h"
#include "hotkeys/hotkey_dispatcher.h"
#include "platform/codepage.h"
#include "shell/settings_contents.h"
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

void CopiesOfTheFile(const std::string& file) {
  static const std::string kCopy =
      platform::Utf8ToCp936("[TOLV]\r\n[统计]\r\nb=1\r\n[组名]\r\n1=A\r\n[A]\r\n1=C:\\a.exe\r\n");
  const std::string ini = "C:\\Pelvane\\TOLV.INI";
  const std::string folder = JoinPath("C:\\Pelvane", kBackupFolderName);
  pelvane_test::FakeFileSystem fs;
  pelvane_test::FakeClock clock;
  pelvane_test::FakeTimers timers;
  pelvane_test::FakeDialogs dialogs;
  dialogs.answers = {true};
  IniStore store(fs);
  Settings settings(store, ini);
  RecordCounter counter;
  SettingsBackups backups(BackupServices{settings, fs, clock, timers, dialogs, counter});
  fs.Put(folder + "\\TOLV-2026-12-16-0800.INI", kCopy);
  fs.Put(ini, file);
  backups.RecoverDamagedFile();
  const bool whole = JudgeBytes(file) == Damage::None && HasRecordSections(file);
  const auto aside = fs.Get(ini + ".damaged-2026-12-17-0930");
  if (whole) FUZZ_CHECK(fs.Get(ini) == file && !aside);
  if (aside) FUZZ_CHECK(*aside == file && fs.Get(ini) == kCopy);
  // The file as it is now is copied only when it is whole.
  if (backups.BackUpNow() == BackupOutcome::Written) {
    FUZZ_CHECK(JudgeBytes(*fs.Get(ini)) == Damage::None);
  }
  for (const BackupEntry& entry : backups.List()) {
    FUZZ_CHECK(entry.contents.groups >= 0 && entry.contents.icons >= 0 && entry.contents.tasks >= 0);
  }
}

}  // namespace
}  // namespace pelvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  pelvane::Hotkeys(file);
  pelvane::Tasks(file);
  pelvane::CopiesOfTheFile(file);
  return 0;
}
