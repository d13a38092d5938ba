// A frame of a dialog: a child window that holds a group of controls shown
// together, one of several that share a dialog window. The controls'
// notifications come to the frame; the frame lays them out in twips of its
// own design, painted in its host's colour.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/win32/handle.h"
#include "platform/win32/window.h"

namespace pelvane::win32 {

class DialogFrame : public Window {
 public:
  // Creates the frame and its controls, hidden, on `host`.
  bool CreateOn(HWND host, COLORREF background);
  // Shows or hides the frame, filling its host's client area.
  void Show(bool shown);
  // The size the host's window takes while this frame is shown, in twips.
  virtual SIZE DesignSize() const = 0;
  // Enter in the frame, where no button took it.
  virtual void OnDefaultAction() {}

 protected:
  DialogFrame() = default;
  // Creates the controls.
  virtual void Build() = 0;
  // A control placed in twips of the design; the frame's font unless given.
  HWND Add(const wchar_t* className, std::string_view text, DWORD style, int x, int y, int width, int height,
           int id = 0, HFONT font = nullptr);
  // The design is squeezed vertically: `designHeight` twips of layout take
  // the window's DesignSize().cy.
  void SetDesignHeight(int designHeight) { designHeight_ = designHeight; }
  // The dialog window the frame lies on.
  HWND Host() const { return host_; }
  void SetHostCaption(std::string_view utf8);
  // Asks the dialog to close, as its close box would.
  void CloseHost();
  COLORREF Background() const { return colour_; }

  // Notifications of the controls; true when handled.
  virtual bool OnCommand(int id, int code, HWND control) = 0;
  virtual void OnHorizontalScroll(HWND, int, int) {}
  // The brush a static control or a box paints its background with; the
  // frame's colour unless a frame says otherwise.
  virtual HBRUSH ControlBrush(HWND, HDC dc);

  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  UniqueGdi<HFONT> font_;

 private:
  HWND host_ = nullptr;
  COLORREF colour_ = 0;
  UniqueGdi<HBRUSH> brush_;
  int designHeight_ = 0;  // 0: as DesignSize()
};

}  // namespace pelvane::win32
