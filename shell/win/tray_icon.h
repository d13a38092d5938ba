// The tray icon in the notification area: added and removed through the
// shell, its mouse events and the shell's restart reaching the tray owner
// through a filter on the panel, and the tray menu.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/win32/handle.h"
#include "platform/win32/message_filter.h"
#include "shell/panel_views.h"
#include "shell/tray_icon_events.h"

namespace pelvane::win32 {

// The panel's private message that carries the icon's mouse events.
inline constexpr UINT kTrayCallbackMessage = WM_APP + 0x54;
// The icon's number among the panel's icons.
inline constexpr UINT kTrayIconId = 1;
// The menu's items.
inline constexpr wchar_t kTrayMenuClose[] = L"关闭";
inline constexpr wchar_t kTrayMenuAbout[] = L"关于";

class TrayIcon final : public TrayView, public MessageFilter {
 public:
  TrayIcon();
  ~TrayIcon() override;
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // The panel the icon belongs to, whose filters bring its events, and
  // what handles them (created after this view, which it takes).
  void Attach(HWND panel, TrayIconEvents* events);

  void AddIcon() override;
  void RemoveIcon() override;
  std::optional<TrayCommand> ShowMenu() override;

  bool Filter(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

  // What the last add reported (false too when the icon was already there).
  bool LastAddSucceeded() const { return lastAdd_; }

 private:
  NOTIFYICONDATAW Record() const;

  TrayIconEvents* events_ = nullptr;
  HWND panel_ = nullptr;
  UniqueIcon icon_;
  UINT taskbarCreated_ = 0;
  bool lastAdd_ = false;
};

}  // namespace pelvane::win32
