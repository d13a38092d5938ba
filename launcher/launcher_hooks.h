// Calls from the launcher into parts of the program that own them: the
// tray, docking, the panel and group menus, the editing commands and the
// drop receiver. The program object answers each.
#pragma once

#include <string>

#include "launcher/panel_menu.h"

namespace pelvane::launcher {

class LauncherHooks {
 public:
  virtual ~LauncherHooks() = default;
  // Run states before a launch: "3" tray, "4" retract to the docking edge.
  virtual void EnterTrayState() = 0;
  virtual void RetractToDockingEdge() = 0;
  // Run state "0" after a launch: the exit procedure.
  virtual void ClosePanel() = 0;
  // The group menu (right press on group button k).
  virtual void OpenGroupMenu(int k) = 0;
  // Panel menu commands that belong to other parts of the program.
  virtual void RunMenuCommand(MenuCommand command) = 0;
  // Opens a command line in a normal, focused window (the file manager).
  virtual void RunCommandLine(const std::string& commandLine) = 0;
  // Around a question over the panel: give up top-most, then restore the
  // panel's z-order.
  virtual void DropTopMost() = 0;
  virtual void RefreshZOrder() = 0;
};

}  // namespace pelvane::launcher
