// The panel window (Form1) as a window: a resizable frame with a title bar,
// no maximize box and no taskbar button.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "shell/win/message_filter.h"

namespace pelvane::win32 {

class PanelWindow {
 public:
  class Events {
   public:
    virtual ~Events() = default;
    // Title-bar close, Alt+F4, the system ending the session.
    virtual void OnCloseRequested() = 0;
  };

  explicit PanelWindow(Events& events) : events_(events) {}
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
  void Show();
  void Hide();

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

  Events& events_;
  HWND owner_ = nullptr;  // hidden owner: keeps the panel off the taskbar
  HWND hwnd_ = nullptr;
  std::vector<MessageFilter*> filters_;
};

}  // namespace pelvane::win32
