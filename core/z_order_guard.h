// A dialog or message box over the panel: the panel gives up its top-most
// place while it shows and takes its place among the windows again
// afterwards, whichever way the command ends.
#pragma once

#include "core/owners.h"

namespace pelvane {

class ZOrderGuard {
 public:
  // For a command that shows its box only sometimes: the refresh at the end
  // is certain, the drop comes with DropTopMost once the box is needed.
  struct DropLater {};

  explicit ZOrderGuard(PanelPlacement& placement) : placement_(placement) { placement_.DropTopMost(); }
  ZOrderGuard(PanelPlacement& placement, DropLater) : placement_(placement) {}
  ~ZOrderGuard() { placement_.RefreshZOrder(); }
  ZOrderGuard(const ZOrderGuard&) = delete;
  ZOrderGuard& operator=(const ZOrderGuard&) = delete;

  void DropTopMost() { placement_.DropTopMost(); }

 private:
  PanelPlacement& placement_;
};

}  // namespace pelvane
