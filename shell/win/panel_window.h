// The panel window as a window: a resizable frame with a title bar, no
// maximize box and no taskbar button. The launcher draws on it and the
// hotkeys reach it through its filters.
#pragma once

#include <windows.h>

#include <string_view>

#include "core/owners.h"
#include "platform/win32/window.h"

namespace pelvane::win32 {

class PanelWindow final : public Window, public PanelFrame {
 public:
  // Closing the panel (title-bar close, Alt+F4, the system ending the
  // session) ends the program.
  explicit PanelWindow(ProgramExit& exit) : exit_(exit) {}
  ~PanelWindow() override;

  // Creates the window hidden, at the design size for its DPI.
  bool Create();

  void Show() override;
  void Hide() override;
  void Minimize() override;

 private:
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  ProgramExit& exit_;
  HWND owner_ = nullptr;  // hidden owner: keeps the panel off the taskbar
};

}  // namespace pelvane::win32
