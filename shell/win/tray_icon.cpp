/*
 * Keeps the panel's icon in the notification area. Attach stores the panel and the event sink and
 * loads the icon at the panel's DPI. Record builds the one shell record that both add and delete
 * use. Filter turns the panel's callback message and the shell's taskbar-created broadcast into
 * calls on the sink. Attach has to come first: add and remove do nothing without a panel, and
 * Filter passes every message on while there is no sink.
 */
#include "shell/win/tray_icon.h"

#include "platform/win32/window.h"

namespace pelvane::win32 {
namespace {

constexpr UINT kMenuClose = 1, kMenuAbout = 2;

// The low word of lparam holds the mouse message. Anything other than a move or the two button
// releases becomes OtherButton.
TrayEvent EventOf(LPARAM lp) {
  switch (LOWORD(lp)) {
    case WM_MOUSEMOVE:
      return TrayEvent::Move;
    case WM_LBUTTONUP:
      return TrayEvent::LeftRelease;
    case WM_RBUTTONUP:
      return TrayEvent::RightRelease;
    default:
      return TrayEvent::OtherButton;
  }
}

}  // namespace

TrayIcon::TrayIcon() {
  // The shell broadcasts this when the taskbar is created again.
  taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::Attach(HWND panel, TrayIconEvents* events) {
  panel_ = panel;
  events_ = events;
  // The notification area's icon size at the panel's DPI, drawn for it.
  const int size = MulDiv(16, WindowDpi(panel), 96);
  icon_.reset(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

NOTIFYICONDATAW TrayIcon::Record() const {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = panel_;
  data.uID = kTrayIconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayCallbackMessage;
  // If the load in Attach failed, the program's own icon is used.
  data.hIcon = icon_ ? icon_.get() : ProgramIcon();
  lstrcpynW(data.szTip, L"Pelvane", ARRAYSIZE(data.szTip));
  return data;
}

void TrayIcon::AddIcon() {
  if (!panel_) return;
  NOTIFYICONDATAW data = Record();
  // Only the add's result is kept; a failed delete is not recorded.
  lastAdd_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

void TrayIcon::RemoveIcon() {
  if (!panel_) return;
  NOTIFYICONDATAW data = Record();
  Shell_NotifyIconW(NIM_DELETE, &data);
}

std::optional<TrayCommand> TrayIcon::ShowMenu() {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, kMenuClose, kTrayMenuClose);
  AppendMenuW(menu, MF_STRING, kMenuAbout, kTrayMenuAbout);
  // The menu is tracked with the panel as its owner, and the chosen item's id comes back, or 0
  // when nothing was chosen.
  const UINT chosen = TrackMenuAtPointer(menu, panel_);
  // Then the panel comes to the foreground.
  SetForegroundWindow(panel_);
  if (chosen == kMenuClose) return TrayCommand::Close;
  if (chosen == kMenuAbout) return TrayCommand::About;
  return std::nullopt;
}

bool TrayIcon::Filter(HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (!events_) return false;
  if (msg == kTrayCallbackMessage && wp == kTrayIconId) {
    events_->OnTrayEvent(EventOf(lp));
    result = 0;
    return true;
  }
  // RegisterWindowMessageW gives 0 on failure, and the zero check keeps that from matching the
  // message numbered 0.
  if (msg == taskbarCreated_ && taskbarCreated_ != 0) {
    events_->OnTaskbarCreated();
    result = 0;
    return true;
  }
  return false;
}

}  // namespace pelvane::win32
