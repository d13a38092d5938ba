// Opening the task editor's list page with all 352 tasks (read section JH,
// compose every row, hand the rows to the view) against one read of
// section JH from the file's bytes, measured in the same run. The counters
// "list_per_section_read" (the settings file already read) and
// "list_after_change_per_section_read" (the file changed since, as after a
// save) are the ratios.
#include <benchmark/benchmark.h>

#include "bench/nanos_per_call.h"
#include "core/ini_document.h"
#include "platform/codepage.h"
#include "tests/rigs/task_editor_rig.h"

namespace pelvane {
namespace {

std::string FullTaskSection() {
  std::string ini = "[TOLV]\r\nPelvane=1\r\n[JH]\r\nALL=352\r\n";
  for (int n = 1; n <= 352; ++n) {
    const std::string k = std::to_string(n);
    ini += k + "p=C:\\Program Files\\Tool " + k + "\\tool.exe\r\n" + k + "m=任务 " + k + "\r\n" + k +
           "t=08:" + std::to_string(10 + n % 50) + "\r\n" + k + "r=1\r\n" + k + "j=\r\n" + k +
           "ms=" + std::to_string(n % 6) + "\r\n" + k + "ws=1\r\n";
    if (n % 6 == 0) ini += k + "we=" + std::to_string(1 + n % 7) + "\r\n";
    if (n % 3 == 0) ini += k + "sj=300\r\n" + k + "qs=3\r\n" + k + "sb=0\r\n";
    if (n % 4 == 0) ini += k + "wz=该开会了，带上第 " + k + " 季度的报告\r\n" + k + "de=1\r\n";
  }
  return platform::Utf8ToCp936(ini);
}

void BM_OpenListPage(benchmark::State& state) {
  pelvane_test::TaskEditorRig rig;
  const std::string bytes = FullTaskSection();
  rig.fs.Put(pelvane_test::kIni, bytes);
  rig.editor.Create();
  auto open = [&] { rig.editor.OnClicked(EditorControl::ListButton); };
  auto openAfterChange = [&] {
    rig.fs.Put(pelvane_test::kIni, bytes);
    open();
  };
  auto readSection = [&] { benchmark::DoNotOptimize(IniDocument::FromBytes(bytes).Entries("JH")); };
  open();
  if (rig.view.rows.size() != 352) state.SkipWithError("the list does not show 352 rows");
  double listNs = 0, changedNs = 0, readNs = 0;
  for (auto _ : state) {
    listNs += NanosPerCall(open, 5);
    changedNs += NanosPerCall(openAfterChange, 5);
    readNs += NanosPerCall(readSection, 5);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["list_us"] = listNs / n / 1000;
  state.counters["section_read_us"] = readNs / n / 1000;
  state.counters["list_per_section_read"] = listNs / readNs;
  state.counters["list_after_change_per_section_read"] = changedNs / readNs;
}
BENCHMARK(BM_OpenListPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelvane

BENCHMARK_MAIN();
