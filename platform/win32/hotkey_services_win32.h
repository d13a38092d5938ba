// The Win32 services behind the hotkey functions: registration for the
// panel window, injected input, and the desktop operations.
#pragma once

#include "platform/desktop.h"
#include "platform/global_hotkeys.h"
#include "platform/input.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {

class GlobalHotkeys final : public platform::GlobalHotkeys {
 public:
  void SetWindow(HWND window) { window_ = window; }
  bool Register(int id, int flags, int keyCode) override;
  void Unregister(int id) override;

 private:
  HWND window_ = nullptr;
};

// Injected events carry this mark, so they can be told from typed ones.
inline constexpr ULONG_PTR kInjectedMark = 0x50454C56;  // "PELV"

class Input final : public platform::Input {
 public:
  void SendKeys(const std::vector<platform::KeyEvent>& events) override;
  void ContinueKeys(const std::vector<platform::KeyEvent>& events) override;
  bool ModifiersHeld() override;
  void Click(platform::MouseButton button) override;
  platform::Point CursorPos() override;
  void SetCursorPos(platform::Point where) override;

 private:
  // Sends `inputs` followed by the events.
  static void Send(std::vector<INPUT> inputs, const std::vector<platform::KeyEvent>& events);
};

class Desktop final : public platform::Desktop {
 public:
  platform::WindowId Foreground() override;
  void PostClose(platform::WindowId window) override;
  void SetTopMost(platform::WindowId window, bool topMost) override;
  std::string ClipboardText() override;
  void SendAppCommand(platform::WindowId window, std::uintptr_t wParam, std::intptr_t lParam) override;
  void SendMonitorPower(platform::WindowId window, int state) override;
  void SendMediaCommand(const std::string& command) override;
  bool RunCommandLine(const std::string& commandLine) override;
};

}  // namespace pelvane::win32
