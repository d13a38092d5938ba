// The owner of the tray: the tray icon, the tray state with its flags, the
// events of the icon with its menu, and the about message.
#pragma once

#include <string_view>

#include "core/home_page.h"
#include "core/owners.h"
#include "core/run_flags.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "platform/process.h"
#include "shell/panel_views.h"

namespace pelvane {

// The about message: the program's title, the author's contact lines, and
// the version, so a user can say which one they run.
inline constexpr std::string_view kAboutTitle = "Pelvane";
inline constexpr std::string_view kAboutHeading = "免费小软件:";
inline constexpr std::string_view kAboutMessenger = "即时通讯: 20240601";
inline constexpr std::string_view kAboutMail = "电子邮件: author@pelvane.com";
inline constexpr std::string_view kAboutVersion = "版本 ";  // followed by the version number

// The text of the about message, one line each, with empty lines between.
std::string AboutText();

struct TrayServices {
  Settings& settings;
  RunFlags& flags;
  platform::Process& process;
  platform::Dialogs& dialogs;
  HomePage& homePage;
  TrayView& view;
};

class PanelTray final : public Tray {
 public:
  // `placement`: the z-order around the about message.
  PanelTray(const TrayServices& services, PanelPlacement& placement) : s_(services), placement_(placement) {}

  void ApplyAtStartup() override;
  void AddIcon() override;
  void EnterTrayState() override;
  void RemoveIcon() override;
  void ShowAbout() override;

  // The taskbar was created again (the shell restarted): the icon it lost
  // comes back when it was there.
  void OnTaskbarCreated();
  bool IconShown() const { return iconShown_; }

 private:
  TrayServices s_;
  PanelPlacement& placement_;
  bool iconShown_ = false;
};

}  // namespace pelvane
