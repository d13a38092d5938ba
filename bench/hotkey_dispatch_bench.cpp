// One press of the last of 200 hotkeys (find the record, classify it, open
// its path) against one parse of section HOT from the file's bytes. The
// counter "dispatch_per_section_read" is the ratio of the two, measured in
// the same run.
#include <benchmark/benchmark.h>

#include "bench/nanos_per_call.h"
#include "core/ini_document.h"
#include "hotkeys/hotkey_dispatcher.h"
#include "tests/fakes/owner_fakes.h"
#include "tests/rigs/hotkey_rig.h"

namespace pelvane {
namespace {

constexpr int kRecords = 200;

std::string HotSection() {
  std::string ini = "[TOLV]\r\nyj=1\r\n[HOT]\r\nALL=" + std::to_string(kRecords) + "\r\n";
  for (int i = 1; i <= kRecords; ++i) {
    const std::string n = std::to_string(i);
    ini += n + "n=Alt + Ctrl + A\r\n" + n + "v=record " + n + "\r\n" + n + "m=Ctrl+Alt\r\n" + n +
           "c=" + std::to_string(32 + i) + "\r\n" + n + "p=C:\\Program Files\\Tool " + n + "\\tool.exe\r\n" + n +
           "e=\r\n";
  }
  return ini;
}

void BM_HotkeyDispatch(benchmark::State& state) {
  pelvane_test::HotkeyRig rig;
  const std::string bytes = HotSection();
  rig.fs.Put(pelvane_test::kRigIni, bytes);
  HotkeyDispatcher& dispatcher = rig.dispatcher;
  dispatcher.StartRegistration();
  rig.timers.Advance(kRegistrationPeriodMs);

  auto press = [&] {
    dispatcher.OnHotkey(kRecords);
    rig.shell.requests.clear();
  };
  auto readSection = [&] { benchmark::DoNotOptimize(IniDocument::FromBytes(bytes).Get("HOT", "ALL")); };
  double dispatchNs = 0, readNs = 0;
  for (auto _ : state) {
    dispatchNs += NanosPerCall(press, 100);
    readNs += NanosPerCall(readSection, 100);
  }
  state.counters["dispatch_ns"] = dispatchNs / static_cast<double>(state.iterations());
  state.counters["section_read_ns"] = readNs / static_cast<double>(state.iterations());
  state.counters["dispatch_per_section_read"] = dispatchNs / readNs;
}
BENCHMARK(BM_HotkeyDispatch);

}  // namespace
}  // namespace pelvane

BENCHMARK_MAIN();
