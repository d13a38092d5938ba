// The settings dialog's window: one borderless window without a title bar,
// in the dialog's green, centred on the panel and modal over it, holding a
// frame per purpose of which one is shown. Esc, Alt+F4 and the frames' own
// close buttons ask the dialog to close.
#pragma once

#include <windows.h>

#include <array>

#include "platform/win32/dialog_frame.h"
#include "platform/win32/dialog_window.h"
#include "shell/settings_dialog.h"

namespace pelvane::win32 {

inline constexpr wchar_t kSettingsClass[] = L"PelvaneSettings";
inline constexpr COLORREF kSettingsColour = RGB(0, 192, 0);

class SettingsWindow final : public DialogWindow, public SettingsWindowView {
 public:
  // The frames are created on the window with it; a frame not attached
  // (热键设置 until it exists) is never shown.
  void AttachFrame(SettingsFrame frame, DialogFrame& view) { frames_[Index(frame)] = &view; }
  bool Create(HWND panel, SettingsDialog& dialog);
  // The window is made over `panel` when the dialog first opens.
  void SetOwner(HWND panel, SettingsDialog& dialog) {
    panel_ = panel;
    dialog_ = &dialog;
  }

  // SettingsWindowView.
  void ShowFrame(SettingsFrame frame) override;
  void RunModal() override { DialogWindow::RunModal(); }
  void EndModal() override { DialogWindow::Close(); }
  bool IsOpen() const override { return DialogWindow::IsOpen(); }
  void Prepare() override {
    if (!hwnd_ && dialog_) Create(panel_, *dialog_);
  }

  // The user's close (Esc, Alt+F4, a frame's close button).
  void Close() override;

 private:
  static std::size_t Index(SettingsFrame frame) { return static_cast<std::size_t>(frame); }
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  std::array<DialogFrame*, 5> frames_{};
  DialogFrame* shown_ = nullptr;
  SettingsDialog* dialog_ = nullptr;
  HWND panel_ = nullptr;
};

}  // namespace pelvane::win32
