// The process picker: the running processes' names in one list; the name
// the user double-clicks goes back to whoever opened the picker (the task
// editor's process fields, the hotkey dialog's end-process field).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/processes.h"

namespace pelvane {

inline constexpr std::string_view kPickerCaption = "选择进程";

class ProcessPickerView {
 public:
  virtual ~ProcessPickerView() = default;
  // Lists the names, case kept, and runs until the picker closes.
  virtual void RunModal(const std::vector<std::string>& names) = 0;
  virtual void Close() = 0;
};

class ProcessPicker {
 public:
  ProcessPicker(platform::Processes& processes, ProcessPickerView& view) : processes_(processes), view_(view) {}

  // Lists the running processes (at most 201, in the system's order) and
  // waits: the name double-clicked, or nothing when the picker was closed
  // another way.
  std::optional<std::string> Pick();

  // From the view: line `index` was double-clicked. The picker closes.
  void OnDoubleClick(int index);
  // Closed from outside (a reminder coming up), as the close box would.
  void Close() { view_.Close(); }

 private:
  platform::Processes& processes_;
  ProcessPickerView& view_;
  // The draft: the names shown and the one picked.
  std::vector<std::string> names_;
  std::optional<std::string> picked_;
};

}  // namespace pelvane
