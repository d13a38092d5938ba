/*
 * Builds the settings dialog's window over the panel, creates each attached frame on it, and
 * switches which frame is shown, sizing and placing the window for that frame. Create stores the
 * panel and dialog before making the popup, so ShowFrame can centre on the panel. ShowFrame does
 * nothing until the window exists. Enter goes to the shown frame; every other message goes to
 * DialogWindow.
 */
#include "shell/win/settings_window.h"

#include <algorithm>

namespace pelvane::win32 {

bool SettingsWindow::Create(HWND panel, SettingsDialog& dialog) {
  panel_ = panel;
  dialog_ = &dialog;
  // The size follows the frame shown; an owned popup has no taskbar button.
  if (!DialogWindow::Create(kSettingsClass, "", WS_POPUP | WS_CLIPCHILDREN, 405, 256, kSettingsColour, panel)) {
    return false;
  }
  // Slots that AttachFrame never filled stay null and are skipped. A frame attached after Create
  // is not created here.
  for (DialogFrame* frame : frames_) {
    if (frame) frame->CreateOn(hwnd_, kSettingsColour);
  }
  return true;
}

void SettingsWindow::ShowFrame(SettingsFrame frame) {
  // Index is the enum's value, so the frame's value must be below the array's five slots.
  DialogFrame* next = frames_[Index(frame)];
  if (!hwnd_ || !next) return;
  const SIZE size = next->DesignSize();
  // The frame's design size is in twips, so the window takes its pixel size from the frame rather
  // than from Create's numbers.
  const int width = TwipsToPixels(size.cx), height = TwipsToPixels(size.cy);
  // Centred on the panel, kept on its screen.
  RECT owner{};
  GetWindowRect(panel_, &owner);
  MONITORINFO monitor{sizeof monitor};
  GetMonitorInfoW(MonitorFromWindow(panel_, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  int x = (owner.left + owner.right - width) / 2, y = (owner.top + owner.bottom - height) / 2;
  // The right edge is clamped first and the left edge second, so a window wider than the work area
  // starts at its left. For example, with a work area of 0..1920, a width of 600 and a centred x
  // of 1700, x is capped to 1320.
  x = std::max(static_cast<int>(work.left), std::min(x, static_cast<int>(work.right) - width));
  y = std::max(static_cast<int>(work.top), std::min(y, static_cast<int>(work.bottom) - height));
  SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  for (DialogFrame* f : frames_) {
    if (f && f != next) f->Show(false);
  }
  next->Show(true);
  // The frame recorded here is the one that receives Enter in HandleMessage.
  shown_ = next;
}

void SettingsWindow::Close() {
  if (dialog_) dialog_->Close();
}

LRESULT SettingsWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // Enter where no button took it: the frame's own action.
  if (msg == WM_COMMAND && LOWORD(wp) == IDOK) {
    if (shown_) shown_->OnDefaultAction();
    return 0;
  }
  return DialogWindow::HandleMessage(msg, wp, lp);
}

}  // namespace pelvane::win32
