// One keystroke's search over a heavy user's icons (12 groups of 60, with
// Chinese, Latin and mixed captions, a few empty) against one read of the
// group list, measured in the same run. The icon list is read once, as the
// panel keeps it; only the search is timed. The keystrokes are those of
// typing a few queries letter by letter.
//
// Times are processor time, so the other work of a shared machine weighs
// less. The goal, at most 1 ms per keystroke (the slowest keystroke's
// median), is judged only on clean figures: an optimized build without
// sanitizers, a floor that read every group, and floor rounds that agree
// with each other (upper quartile within 1.5 x the lower). Otherwise the
// figures are printed and the goal is left unjudged.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "bench/search_settings.h"
#include "core/ini_store.h"
#include "core/settings.h"
#include "launcher/group_list.h"
#include "launcher/icon_search.h"
#include "platform/codepage.h"
#include "tests/fakes/fakes.h"

#if defined(__SANITIZE_ADDRESS__)
#define PELVANE_BENCH_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELVANE_BENCH_SANITIZED 1
#endif
#endif

namespace pelvane::launcher {
namespace {

constexpr char kIni[] = "C:\\Pelvane\\TOLV.INI";
constexpr int kRounds = 21;

struct Figures {
  std::vector<double> floorNs;
  std::vector<std::vector<double>> keystrokeNs = std::vector<std::vector<double>>(std::size(bench::kSearchKeystrokes));
  std::size_t icons = 0;
  std::size_t groupsRead = 0;
  std::size_t hitsForWx = 0;
  double listBuildNs = 0;
};
Figures figures;

template <typename F>
double CpuNanosPerCall(F&& f, int calls) {
  const std::clock_t start = std::clock();
  for (int i = 0; i < calls; ++i) f();
  return static_cast<double>(std::clock() - start) * 1e9 / CLOCKS_PER_SEC / calls;
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

void BM_Keystroke(benchmark::State& state) {
  pelvane_test::FakeFileSystem fs;
  IniStore store{fs};
  Settings settings{store, kIni};
  fs.Put(kIni, platform::Utf8ToCp936(bench::SearchSettingsText()));
  std::vector<SearchIcon> icons;
  figures.listBuildNs = CpuNanosPerCall([&] { icons = ReadSearchIcons(settings); }, 3);
  figures.icons = icons.size();
  figures.groupsRead = GroupTable::Read(settings).groups.size();
  figures.hitsForWx = SearchIcons(icons, "wx").size();

  for (auto _ : state) {
    figures.floorNs.push_back(CpuNanosPerCall([&] { benchmark::DoNotOptimize(GroupTable::Read(settings)); }, 200));
    for (std::size_t k = 0; k < std::size(bench::kSearchKeystrokes); ++k) {
      figures.keystrokeNs[k].push_back(
          CpuNanosPerCall([&] { benchmark::DoNotOptimize(SearchIcons(icons, bench::kSearchKeystrokes[k])); }, 10));
    }
  }
  double mean = 0, slowest = 0;
  for (const auto& ns : figures.keystrokeNs) {
    mean += Quantile(ns, 0.5) / static_cast<double>(std::size(bench::kSearchKeystrokes));
    slowest = std::max(slowest, Quantile(ns, 0.5));
  }
  const double floor = Quantile(figures.floorNs, 0.5);
  state.counters["keystroke_ms"] = mean / 1e6;
  state.counters["slowest_keystroke_ms"] = slowest / 1e6;
  state.counters["group_list_read_us"] = floor / 1e3;
  state.counters["keystroke_per_group_list_read"] = floor > 0 ? mean / floor : 0;
}
BENCHMARK(BM_Keystroke)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

void PrintGoal() {
  double mean = 0, slowest = 0;
  const char* slowestQuery = "";
  for (std::size_t k = 0; k < std::size(bench::kSearchKeystrokes); ++k) {
    const double median = Quantile(figures.keystrokeNs[k], 0.5);
    mean += median / static_cast<double>(std::size(bench::kSearchKeystrokes));
    if (median > slowest) {
      slowest = median;
      slowestQuery = bench::kSearchKeystrokes[k];
    }
  }
  const double floor = Quantile(figures.floorNs, 0.5);
  const double floorLow = Quantile(figures.floorNs, 0.25), floorHigh = Quantile(figures.floorNs, 0.75);
  std::printf("one keystroke's search over %zu icons against one read of the group list (median of %d rounds)\n",
              figures.icons, kRounds);
  std::printf(
      "  keystroke %.3f ms (slowest \"%s\" %.3f ms); group list read %.2f us (quartiles %.2f, %.2f);"
      " ratio %.0f x\n",
      mean / 1e6, slowestQuery, slowest / 1e6, floor / 1e3, floorLow / 1e3, floorHigh / 1e3,
      floor > 0 ? mean / floor : 0);
  std::printf("  the icon list, read once: %.2f ms\n", figures.listBuildNs / 1e6);

  std::string unclean;
#if defined(PELVANE_BENCH_SANITIZED) || !defined(NDEBUG)
  unclean = "a debug or sanitizer build";
#endif
  if (figures.icons != 720 || figures.groupsRead != 12 || figures.hitsForWx == 0) {
    unclean = "the fixture did not read as 12 groups of 60 icons";
  } else if (floorLow <= 0 || floorHigh > 1.5 * floorLow) {
    unclean = "the floor's rounds disagree";
  }
  if (!unclean.empty()) {
    std::printf("  goal <= 1 ms per keystroke: not judged (%s)\n", unclean.c_str());
  } else {
    std::printf("  goal <= 1 ms per keystroke: %s\n", slowest <= 1e6 ? "met" : "not met");
  }
}

}  // namespace
}  // namespace pelvane::launcher

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  pelvane::launcher::PrintGoal();
  return 0;
}
