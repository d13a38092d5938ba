// The process picker's presenter over a scripted view: what is listed, and
// which name (if any) goes back to the opener.
#include <gtest/gtest.h>

#include <functional>

#include "core/process_picker.h"
#include "tests/fakes/fakes.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

// Runs the user's script while "modal", as the real window's loop would.
struct ScriptedView : ProcessPickerView {
  void RunModal(const std::vector<std::string>& names) override {
    shown = names;
    open = true;
    if (script) script();
    open = false;
  }
  void Close() override { open = false; }
  std::vector<std::string> shown;
  bool open = false;
  std::function<void()> script;
};

TEST(ProcessPicker, ListsTheSnapshotAndReturnsTheDoubleClickedName) {
  FakeProcesses processes;
  for (std::uint32_t id = 1; id <= 250; ++id) processes.running.push_back({id, "P" + std::to_string(id) + ".EXE"});
  ScriptedView view;
  ProcessPicker picker(processes, view);
  struct Case {
    std::vector<int> clicks;
    std::optional<std::string> picked;
  } cases[] = {
      {{0}, "P1.EXE"},
      {{200}, "P201.EXE"},
      // Lines that are not there pick nothing and leave the picker open.
      {{201, -1, 4}, "P5.EXE"},
      {{201, -1}, std::nullopt},
      {{}, std::nullopt},  // closed another way
  };
  for (const auto& c : cases) {
    view.script = [&] {
      for (int index : c.clicks) {
        ASSERT_TRUE(view.open) << "a click after the picker closed";
        picker.OnDoubleClick(index);
      }
    };
    EXPECT_EQ(picker.Pick(), c.picked);
    EXPECT_EQ(view.shown.size(), 201u);
    EXPECT_EQ(view.shown.front(), "P1.EXE");
  }
}

}  // namespace
}  // namespace pelvane
