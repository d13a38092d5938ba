// The panel window (Form1) as a window: a resizable frame with a title bar,
// no maximize box and no taskbar button.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "core/owners.h"
#include "platform/win32/message_filter.h"

namespace pelvane::win32 {

class PanelWindow final : public PanelFrame {
 public:
  // Closing the panel (title-bar close, Alt+F4, the system ending the
  // session) ends the program.
  explicit PanelWindow(ProgramExit& exit) : exit_(exit) {}
  ~PanelWindow();
  PanelWindow(const PanelWindow&) = delete;
  PanelWindow& operator=(const PanelWindow&) = delete;

  // Creates the window hidden, at the design size for the screen's DPI.
  bool Create();
  HWND Handle() const { return hwnd_; }

  // Filters see messages in the order added, before the panel does.
  void AddFilter(MessageFilter* filter) { filters_.push_back(filter); }
  void RemoveFilter(MessageFilter* filter);

  void SetCaption(std::string_view caption);
  void Show() override;
  void Hide() override;
  void Minimize() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

  ProgramExit& exit_;
  HWND owner_ = nullptr;  // hidden owner: keeps the panel off the taskbar
  HWND hwnd_ = nullptr;
  std::vector<MessageFilter*> filters_;
};

}  // namespace pelvane::win32
