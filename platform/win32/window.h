// The base of the program's own windows: the window class registered once
// per process, the window procedure routed to the object, filters that see
// the messages first, and the window's DPI with what scales by it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"
#include "platform/win32/handle.h"
#include "platform/win32/message_filter.h"

namespace pelvane::win32 {

// The program's icon, from its resources.
HICON ProgramIcon();

// The DPI a window is drawn at: its monitor's where the system says so,
// otherwise the screen's.
int WindowDpi(HWND hwnd);

// The monitors of the desktop with their work areas, the primary first.
std::vector<platform::Monitor> DisplayMonitors();

// Pops the menu up at the pointer for `owner` and destroys it; the id of
// the item chosen, 0 for none.
UINT TrackMenuAtPointer(HMENU menu, HWND owner);

// The whole text of a window or control of this process.
std::wstring ControlText(HWND control);

class Window {
 public:
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND Handle() const { return hwnd_; }

  // Filters see messages in the order added, before the window does.
  void AddFilter(MessageFilter* filter) { filters_.push_back(filter); }
  void RemoveFilter(MessageFilter* filter);

  void SetCaption(std::string_view utf8);

  int Dpi() const { return dpi_; }
  // A length given for 96 dpi, at this window's DPI.
  int Scale(int pixelsAt96) const { return MulDiv(pixelsAt96, dpi_, 96); }
  int TwipsToPixels(int twips) const;
  int PixelsToTwips(int pixels) const;
  // A font of the face, in tenths of a point, at this window's DPI.
  UniqueGdi<HFONT> MakeFont(const wchar_t* face, int tenthsOfPoint, bool bold) const;

 protected:
  Window() = default;

  struct Class {
    const wchar_t* name;
    HBRUSH background = nullptr;  // owned by the caller; null: the window paints it
    HCURSOR cursor = nullptr;     // null: the arrow
  };
  // Registers the class unless this process already did, and creates the
  // window. `width` and `height` are in pixels.
  bool CreateWindowOf(const Class& windowClass, std::string_view caption, DWORD style, DWORD exStyle, int x, int y,
                      int width, int height, HWND owner);

  // The window's own handling; messages no filter handled come here. The
  // default handles the DPI change and leaves the rest to the system.
  virtual LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  // After the window moved to a monitor of another DPI: the base has taken
  // the system's suggested place; the window lays itself out again.
  virtual void OnDpiChanged() {}

  HWND hwnd_ = nullptr;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  std::vector<MessageFilter*> filters_;
  int dpi_ = 96;
};

}  // namespace pelvane::win32
