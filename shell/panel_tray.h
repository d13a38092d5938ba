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

// What the tray icon reports.
enum class TrayEvent {
  Move,          // the pointer moved over the icon
  LeftRelease,   // the left button went up over it
  RightRelease,  // the right button went up over it
  OtherButton,   // any other press, release or double click
};

struct TrayServices {
  Settings& settings;
  RunFlags& flags;
  platform::Process& process;
  platform::Dialogs& dialogs;
  HomePage& homePage;
  TrayView& view;
};

struct TrayOwners {
  PanelPlacement& placement;  // z-order around the about message
  ProgramExit& exit;          // the menu's 关闭
};

class PanelTray final : public Tray {
 public:
  PanelTray(const TrayServices& services, const TrayOwners& owners) : s_(services), o_(owners) {}

  void ApplyAtStartup() override;
  void AddIcon() override;
  void EnterTrayState() override;
  void RemoveIcon() override;
  void ShowAbout() override;

  // A click on the icon restores the task editor. The editor itself puts
  // the panel in its tray state, so it is handed over once both exist.
  void SetTaskEditor(TaskEditor& editor) { taskEditor_ = &editor; }

  void OnTrayEvent(TrayEvent event);
  // The taskbar was created again (the shell restarted): the icon it lost
  // comes back when it was there.
  void OnTaskbarCreated();
  bool IconShown() const { return iconShown_; }

 private:
  TrayServices s_;
  TrayOwners o_;
  TaskEditor* taskEditor_ = nullptr;
  bool iconShown_ = false;
};

}  // namespace pelvane
