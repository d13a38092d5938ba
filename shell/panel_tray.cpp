/*
 * Owns the tray icon and the about box, and records whether the icon is shown so that it can be
 * added again. Entering the tray state marks the panel hidden and adds the icon.
 */
#include "shell/panel_tray.h"

#include "core/version.h"
#include "core/z_order_guard.h"
#include "shell/panel_settings.h"

namespace pelvane {

std::string AboutText() {
  std::string text(kAboutHeading);
  text += "\r\n\r\n";
  text += kAboutMessenger;
  text += "\r\n\r\n";
  text += kAboutMail;
  text += "\r\n\r\n";
  text += kAboutVersion;
  text += kVersion;
  return text;
}

void PanelTray::ApplyAtStartup() {
  PanelSettings settings(s_.settings);
  const StartupTray startup = StartupTrayOf(settings.RunStateOf(), settings.StartInTray());
  if (startup.enterTrayState) EnterTrayState();
  if (startup.addIcon) AddIcon();
}

void PanelTray::AddIcon() {
  s_.view.AddIcon();
  iconShown_ = true;
}

void PanelTray::EnterTrayState() {
  // EnterTrayState adds the icon itself, so ApplyAtStartup may add it twice.
  s_.flags.hidden = true;
  s_.flags.showToggle = true;
  AddIcon();
  s_.process.TrimWorkingSet();
}

void PanelTray::RemoveIcon() {
  s_.view.RemoveIcon();
  iconShown_ = false;
}

void PanelTray::ShowAbout() {
  // The guard spans the message box; the home page opens only after ShowMessage returns.
  ZOrderGuard zOrder(placement_);
  s_.dialogs.ShowMessage(AboutText(), std::string(kAboutTitle), platform::MessageIcon::Information);
  s_.homePage.OpenPage();
}

// Adds the icon again only when it was shown; an icon that was removed stays removed.
void PanelTray::OnTaskbarCreated() {
  if (iconShown_) s_.view.AddIcon();
}

}  // namespace pelvane
