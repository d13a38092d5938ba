/*
 * Creates a dialog frame as a hidden child that covers its host's client area, then builds its
 * controls in design twips. It routes their notifications: commands the frame does not handle go
 * on to the host. The frame, its static controls and its buttons paint in the frame's colour.
 * CreateOn must run before Show and Add, since both use the window and host it sets.
 */
#include "platform/win32/dialog_frame.h"

#include "platform/win32/wide.h"

namespace pelvane::win32 {

bool DialogFrame::CreateOn(HWND host, COLORREF background) {
  host_ = host;
  colour_ = background;
  brush_.reset(CreateSolidBrush(background));
  RECT client{};
  GetClientRect(host, &client);
  // Tab and the arrow keys move among the frame's controls as if they lay
  // on the dialog itself.
  if (!CreateWindowOf({L"PelvaneDialogFrame"}, "", WS_CHILD | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, 0, 0, client.right,
                      client.bottom, host)) {
    return false;
  }
  // Made before Build, so the controls Build adds through Add receive this font.
  font_ = MakeFont(L"宋体", 90, false);
  Build();
  return true;
}

void DialogFrame::Show(bool shown) {
  if (!hwnd_) return;
  if (shown) {
    RECT client{};
    GetClientRect(host_, &client);
    // Resized on every show, so a host that changed size while the frame was hidden is filled
    // again. HWND_TOP raises it above the sibling frames on the same host.
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, client.right, client.bottom, SWP_SHOWWINDOW);
  } else {
    ShowWindow(hwnd_, SW_HIDE);
  }
}

HWND DialogFrame::Add(const wchar_t* className, std::string_view text, DWORD style, int x, int y, int width, int height,
                      int id, HFONT font) {
  const SIZE design = DesignSize();
  const int layoutHeight = designHeight_ > 0 ? designHeight_ : static_cast<int>(design.cy);
  // Vertical places are scaled from the layout height to DesignSize().cy. With designHeight_ 3000
  // and a design 2400 twips high, y 1500 becomes 1200 twips before the pixel conversion. A height
  // is the difference of two scaled edges, so controls that touch in the design also touch on
  // screen.
  auto py = [&](int twips) { return TwipsToPixels(MulDiv(twips, static_cast<int>(design.cy), layoutHeight)); };
  HWND control = CreateWindowExW(0, className, Widen(text).c_str(), WS_CHILD | style, TwipsToPixels(x), py(y),
                                 TwipsToPixels(width), py(y + height) - py(y), hwnd_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font : font_.get()), FALSE);
  return control;
}

void DialogFrame::SetHostCaption(std::string_view utf8) {
  if (host_) SetWindowTextW(host_, Widen(utf8).c_str());
}

void DialogFrame::CloseHost() {
  if (host_) SendMessageW(host_, WM_CLOSE, 0, 0);
}

HBRUSH DialogFrame::ControlBrush(HWND, HDC dc) {
  SetBkColor(dc, colour_);
  return brush_.get();
}

LRESULT DialogFrame::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      // Only commands that come from a control (lp not 0) reach OnCommand.
      if (lp && OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp))) return 0;
      // Enter and Esc of the dialog's keyboard handling go to the dialog.
      return SendMessageW(host_, msg, wp, lp);
    case WM_HSCROLL:
      OnHorizontalScroll(reinterpret_cast<HWND>(lp), LOWORD(wp), HIWORD(wp));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(ControlBrush(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp)));
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd_, &client);
      FillRect(reinterpret_cast<HDC>(wp), &client, brush_.get());
      // Returning 1 tells the system the background is already erased.
      return 1;
    }
    default:
      return Window::HandleMessage(msg, wp, lp);
  }
}

}  // namespace pelvane::win32
