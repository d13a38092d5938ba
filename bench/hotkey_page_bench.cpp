// Opening the 热键设置 page with its hotkey list and closing it again, with
// 200 records against none, measured in the same run; the ratio is printed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "tests/rigs/settings_dialog_rig.h"

namespace pelvane {
namespace {

std::string HotSection(int records) {
  std::string ini = "[TOLV]\r\nts=0\r\nyj=1\r\n[HOT]\r\nALL=" + std::to_string(records) + "\r\n";
  for (int n = 1; n <= records; ++n) {
    const std::string s = std::to_string(n);
    ini += s + "m=Ctrl+Alt\r\n" + s + "c=" + std::to_string(112 + n % 12) + "\r\n" + s + "p=C:\\Program Files\\软件" +
           s + "\\程序.exe\r\n" + s + "v=热键" + s + "\r\n" + s + "e=\r\n" + s + "n=Alt + Ctrl + F" +
           std::to_string(1 + n % 12) + "\r\n";
  }
  return ini;
}

// Seconds for one opening: the page, its list, the first record chosen, closed.
double OpenSeconds(int records, int runs) {
  pelvane_test::SettingsDialogRig rig(HotSection(records));
  auto once = [&] {
    rig.OpenHotkeys([&] {
      rig.hotkeyPage.OnManage();
      rig.hotkeyPage.OnCancel();
    });
  };
  once();  // the file parsed once, as it is by the running program
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) once();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

void BM_OpenHotkeyPage(benchmark::State& state) {
  double ratio = 0;
  for (auto _ : state) {
    const double none = OpenSeconds(0, 200);
    const double full = OpenSeconds(200, 20);
    ratio = full / none;
    state.counters["seconds_none"] = none;
    state.counters["seconds_200"] = full;
  }
  state.counters["ratio_200_to_none"] = ratio;
  std::printf("hotkey page: opening with 200 records takes %.1f times as long as with none\n", ratio);
}
BENCHMARK(BM_OpenHotkeyPage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelvane

BENCHMARK_MAIN();
