/*
 * Pick fills names_, clears picked_ and runs the view modally; OnDoubleClick, called from the view
 * meanwhile, records a name and closes it.
 */
#include "core/process_picker.h"

#include <utility>

#include "core/end_process.h"

namespace pelvane {

std::optional<std::string> ProcessPicker::Pick() {
  names_ = SnapshotProcessNames(processes_);
  picked_.reset();
  view_.RunModal(names_);
  // Leaves picked_ empty, so a later Pick never returns an earlier name.
  return std::exchange(picked_, std::nullopt);
}

void ProcessPicker::OnDoubleClick(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= names_.size()) return;
  picked_ = names_[static_cast<std::size_t>(index)];
  view_.Close();
}

}  // namespace pelvane
