// The settings store's hot paths on the largest file the program makes.
#include <benchmark/benchmark.h>

#include "bench/large_settings.h"
#include "core/ini_store.h"
#include "platform/codepage.h"
#include "tests/fakes/fakes.h"

namespace pelvane::bench {
namespace {

const std::string kFile = "C:\\Pelvane\\TOLV.INI";

struct Fixture {
  pelvane_test::FakeFileSystem fs;
  IniStore store{fs};
  Fixture() { fs.Put(kFile, platform::Utf8ToCp936(LargeSettingsText())); }
};

// One parse of the whole file: the unit the other figures compare against.
void BM_ParseWholeFile(benchmark::State& state) {
  const std::string bytes = platform::Utf8ToCp936(LargeSettingsText());
  for (auto _ : state) {
    benchmark::DoNotOptimize(IniDocument::FromBytes(bytes));
  }
}
BENCHMARK(BM_ParseWholeFile)->Unit(benchmark::kMillisecond);

// A page of 32 icons: 128 reads from the parsed file.
void BM_ReadPageOf32Icons(benchmark::State& state) {
  Fixture f;
  f.store.Read(kFile, "组5", "1");
  for (auto _ : state) {
    for (int n = 33; n <= 64; ++n) {
      const std::string k = std::to_string(n);
      benchmark::DoNotOptimize(f.store.Read(kFile, "组5", k));
      benchmark::DoNotOptimize(f.store.Read(kFile, "组5", k + "m"));
      benchmark::DoNotOptimize(f.store.Read(kFile, "组5", k + "g"));
      benchmark::DoNotOptimize(f.store.Read(kFile, "组5", k + "e"));
    }
  }
}
BENCHMARK(BM_ReadPageOf32Icons)->Unit(benchmark::kMicrosecond);

// One changed key: edit, re-parse and hand the whole file to the disk.
void BM_WriteOneKey(benchmark::State& state) {
  Fixture f;
  int i = 0;
  for (auto _ : state) {
    f.store.Write(kFile, "组5", "100m", "名称" + std::to_string(++i));
  }
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelvane::bench

BENCHMARK_MAIN();
