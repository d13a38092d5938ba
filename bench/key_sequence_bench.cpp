// The key-sequence notation over texts of growing length: plain letters, and
// "{" without an end (each brace looks for its end). Google Benchmark fits
// the growth of each; both must come out linear (O(N)).
#include <benchmark/benchmark.h>

#include <string>

#include "hotkeys/key_sequence.h"

namespace pelvane {
namespace {

void Parse(benchmark::State& state, char fill) {
  const std::string text(static_cast<std::size_t>(state.range(0)), fill);
  for (auto _ : state) benchmark::DoNotOptimize(ParseKeySequence(text));
  state.SetComplexityN(state.range(0));
}

void PlainLetters(benchmark::State& state) { Parse(state, 'a'); }
void UnclosedBraces(benchmark::State& state) { Parse(state, '{'); }

BENCHMARK(PlainLetters)->RangeMultiplier(4)->Range(12500, 200000)->Complexity();
BENCHMARK(UnclosedBraces)->RangeMultiplier(4)->Range(12500, 200000)->Complexity();

}  // namespace
}  // namespace pelvane

BENCHMARK_MAIN();
