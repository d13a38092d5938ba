// What the tray icon's clicks do: the left button restores the task editor,
// the right button opens the tray menu while the panel is in the tray. Kept
// apart from the tray owner because the task editor, which puts the panel
// in its tray state through that owner, is built between the two.
#pragma once

#include "core/owners.h"
#include "core/run_flags.h"
#include "platform/process.h"
#include "shell/panel_tray.h"
#include "shell/panel_views.h"

namespace pelvane {

// What the tray icon reports.
enum class TrayEvent {
  Move,          // the pointer moved over the icon
  LeftRelease,   // the left button went up over it
  RightRelease,  // the right button went up over it
  OtherButton,   // any other press, release or double click
};

struct TrayIconEventParts {
  PanelTray& tray;  // the about message, the icon after the shell's restart
  TaskEditor& taskEditor;
  ProgramExit& exit;  // the menu's 关闭
  RunFlags& flags;
  TrayView& view;
  platform::Process& process;
};

class TrayIconEvents {
 public:
  explicit TrayIconEvents(const TrayIconEventParts& parts) : p_(parts) {}

  void OnTrayEvent(TrayEvent event);
  // The taskbar was created again (the shell restarted).
  void OnTaskbarCreated() { p_.tray.OnTaskbarCreated(); }

 private:
  TrayIconEventParts p_;
};

}  // namespace pelvane
