// What the panel does whenever its size changes, the first showing and
// minimising included: the tray state when it is minimised in the tray run
// state, the z-order, and the stretched background picture.
#pragma once

#include "core/owners.h"
#include "core/run_flags.h"
#include "core/settings.h"
#include "platform/process.h"

namespace pelvane {

struct ResizeParts {
  Settings& settings;
  RunFlags& flags;
  platform::Process& process;
  Tray& tray;
  PanelPlacement& placement;
  TaskEditor& taskEditor;
  Appearance& appearance;
};

class PanelResize {
 public:
  explicit PanelResize(const ResizeParts& parts) : p_(parts) {}
  void OnResize(bool minimized);

 private:
  ResizeParts p_;
};

}  // namespace pelvane
