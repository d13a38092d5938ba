// The owners of concerns whose windows are not built yet. Each stands in
// for its concern in one place, the program object, and does nothing until
// the real owner replaces it there.
#pragma once

#include "core/owners.h"

namespace pelvane {

// The settings dialog's 热键设置 frame: there is none to show yet.
class NullHotkeyFrame final : public HotkeyFrame {
 public:
  bool Available() const override { return false; }
  void OnDialogLoad() override {}
  void Open(const IconPrefill&) override {}
  void OnDialogClose() override {}
};

}  // namespace pelvane
