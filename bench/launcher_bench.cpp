// Loading a page of a full group and recounting it, each reported as a
// ratio to one parse of the whole settings file (10 groups x 352 icons),
// both measured in the same run so the machine's speed cancels out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/ini_document.h"
#include "core/ini_store.h"
#include "core/settings.h"
#include "launcher/icon_records.h"
#include "launcher/launcher_panel.h"
#include "platform/codepage.h"
#include "tests/rigs/launcher_rig.h"

namespace pelvane::launcher {
namespace {

std::string FullSettingsFile() {
  std::string ini = "[TOLV]\r\nso=0\r\n[统计]\r\nb=10\r\n[组名]\r\n";
  for (int g = 1; g <= 10; ++g) ini += std::to_string(g) + "=常用组" + std::to_string(g) + "\r\n";
  for (int g = 1; g <= 10; ++g) {
    ini += "[常用组" + std::to_string(g) + "]\r\n";
    for (int n = 1; n <= 352; ++n) {
      const std::string s = std::to_string(n);
      ini += s + "=C:\\Program Files\\软件" + s + "\\程序" + s + ".exe\r\n";
      ini += s + "m=程序" + s + "\r\n";
      ini += s + "g=C:\\Icons\\图标" + s + ".ico\r\n";
    }
    ini += "count=352\r\n";
  }
  return platform::Utf8ToCp936(ini);
}

// Seconds for one parse of the file, averaged over a few runs.
double ParseSeconds(const std::string& bytes) {
  constexpr int kRuns = 20;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRuns; ++i) benchmark::DoNotOptimize(IniDocument::FromBytes(bytes));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRuns;
}

struct Rig : pelvane_test::LauncherRig {
  Rig() { fs.Put(pelvane_test::kIniPath, bytes); }
  std::string bytes = FullSettingsFile();
};

template <typename Body>
void RunAgainstParse(benchmark::State& state, Rig& rig, Body body) {
  const double parse = ParseSeconds(rig.bytes);
  long long iterations = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    body();
    ++iterations;
  }
  const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(std::max(1LL, iterations));
  state.counters["ratio_to_one_parse"] = each / parse;
}

void BM_LoadPage(benchmark::State& state) {
  Rig rig;
  rig.panel.RefillGroupList();
  int page = 0;
  RunAgainstParse(state, rig, [&] {
    rig.navigation.LoadPage(page);
    page = (page + 1) % 11;
  });
}
BENCHMARK(BM_LoadPage);

void BM_RecountGroup(benchmark::State& state) {
  Rig rig;
  RunAgainstParse(state, rig, [&] { benchmark::DoNotOptimize(RecountGroup(rig.settings, "常用组5")); });
}
BENCHMARK(BM_RecountGroup);

}  // namespace
}  // namespace pelvane::launcher

BENCHMARK_MAIN();
