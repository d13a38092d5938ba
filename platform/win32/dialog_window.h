// The base of the program's dialogs and small windows: a fixed window of
// its own class with the program's icon, centred on the screen, painted in
// one colour, that can run modally over its owner. Esc, the close box and
// Alt+F4 close it; Tab moves between its controls.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>
#include <utility>

#include "platform/win32/handle.h"
#include "platform/win32/window.h"

namespace pelvane::win32 {

class DialogWindow : public Window {
 public:
  bool IsOpen() const { return hwnd_ && IsWindowVisible(hwnd_); }
  // Runs once, just before the window is made: the windows opened over it
  // are made first.
  void BeforeMade(std::function<void()> step) { beforeMade_ = std::move(step); }
  // Hides the window for next time; a modal run ends with it.
  virtual void Close();

 protected:
  DialogWindow() = default;
  // Creates the window hidden, `width` by `height` pixels at 96 dpi, centred.
  bool Create(const wchar_t* className, std::string_view caption, DWORD style, int width, int height,
              COLORREF background, HWND owner);
  // Shows the window and runs its messages until it closes; its owner takes
  // no input meanwhile.
  void RunModal();
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  // A child control; place and size in pixels at this window's DPI.
  HWND AddControl(const wchar_t* className, std::string_view text, DWORD style, int x, int y, int width, int height,
                  int id = 0, DWORD exStyle = 0);
  void SetText(HWND control, std::string_view utf8);
  void SetTopmost();

 private:
  UniqueGdi<HBRUSH> background_;
  COLORREF colour_ = 0;
  HWND owner_ = nullptr;
  std::function<void()> beforeMade_;
};

}  // namespace pelvane::win32
