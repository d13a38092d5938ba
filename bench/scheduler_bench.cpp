// The scheduler's ticks with 100 tasks, as a ratio to reading the tasks'
// table keys once (what a table load does).
#include <benchmark/benchmark.h>

#include "bench/nanos_per_call.h"
#include "core/ini_store.h"
#include "core/settings.h"
#include "platform/codepage.h"
#include "tasks/scheduler.h"
#include "tests/rigs/task_world.h"

namespace pelvane {
namespace {

// 100 enabled weekday tasks at 08:30 for another weekday: every one passes
// the table tests of the 08:30 tick and is turned away by the file, and each
// carries a repeat that never comes due.
struct World : pelvane_test::TaskWorld {
  World() : TaskWorld({2026, 3, 15, 8, 30, 0, 0, 0}) {
    std::string text = "[JH]\r\nALL=100\r\n";
    for (int n = 1; n <= 100; ++n) {
      const std::string k = std::to_string(n);
      text += k + "p=C:\\Tools\\t" + k + ".exe\r\n" + k + "m=task " + k + "\r\n" + k + "t=08:30\r\n" + k + "r=1\r\n" +
              k + "ms=0\r\n" + k + "we=3\r\n" + k + "ws=1\r\n" + k + "sj=86400\r\n" + k + "qs=-1\r\n" + k + "sb=0\r\n";
    }
    fs.Put(pelvane_test::kIni, platform::Utf8ToCp936(text));
    scheduler.LoadTaskTable();
    scheduler.LoadRepeatState();
    scheduler.StartMinuteClock();
    timers.Advance(1000);  // the clock now reads 08:30 on a Sunday
  }
};

// Reading the table's keys of all 100 tasks once, in the same run.
double KeyReadNanos(World& w) {
  return NanosPerCall([&] { w.scheduler.LoadTaskTable(); }, 20);
}

// Times one tick per iteration and reports it against the key read.
void TickRatio(benchmark::State& state, void (Scheduler::*tick)()) {
  World w;
  const double baseline = KeyReadNanos(w);
  double total = 0;
  std::int64_t calls = 0;
  for (auto _ : state) {
    total += NanosPerCall([&] { (w.scheduler.*tick)(); }, 1);
    ++calls;
  }
  benchmark::DoNotOptimize(w.shell.requests.size());
  state.counters["ratio_to_key_read"] = total / static_cast<double>(calls) / baseline;
}

void BM_MinuteTick(benchmark::State& state) { TickRatio(state, &Scheduler::OnMinuteTick); }
BENCHMARK(BM_MinuteTick)->Unit(benchmark::kMicrosecond);

void BM_SecondTick(benchmark::State& state) { TickRatio(state, &Scheduler::OnSecondTick); }
BENCHMARK(BM_SecondTick)->Unit(benchmark::kMicrosecond);

void BM_ReadTableKeysOnce(benchmark::State& state) {
  World w;
  for (auto _ : state) w.scheduler.LoadTaskTable();
}
BENCHMARK(BM_ReadTableKeysOnce)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelvane

BENCHMARK_MAIN();
