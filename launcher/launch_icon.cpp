// Opening the icon of a clicked cell, with what the run state does to the
// panel around it.
#include "core/numbers.h"
#include "core/paths.h"
#include "core/settings_keys.h"
#include "core/web_browser.h"
#include "launcher/icon_records.h"
#include "launcher/launcher_keys.h"
#include "launcher/launcher_panel.h"
#include "launcher/launcher_settings.h"

namespace pelvane::launcher {

void LauncherPanel::LaunchIcon() {
  // A release after a press that completed a pending copy, cut or swap only clears the flag, so
  // finishing the edit does not also open the icon under it.
  if (state_.pressCompletedEdit) {
    state_.pressCompletedEdit = false;
  } else if (!state_.hoveredPath.empty()) {
    Launch(state_.currentGroupName, state_.pressedSlot);
  }
  s_.process.TrimWorkingSet();
}

void LauncherPanel::LaunchFound(const SearchIcon& icon) {
  search_.Leave();
  Launch(icon.groupName, icon.slot);
  s_.process.TrimWorkingSet();
}

void LauncherPanel::Launch(const std::string& group, int slot) {
  const IconRecord record = ReadIconRecord(s_.settings, group, slot);
  // An empty slot returns before the run state, the sound or the shell is touched, so a launch
  // that does not happen leaves the run state alone.
  if (record.path.empty()) return;
  if (o_.runState.BeforeLaunch()) {
    state_.hoveredPath.clear();
    view_.SetPathLine("");
  }
  if (LauncherSettings(s_.settings).ClickSound()) {
    s_.sound.PlayAsync(std::string(kClickSound));
  }
  platform::ShellRequest request;
  // A record with any non-empty web mark opens its path as a web address; any other record opens
  // as a file owned by the panel window, in the working directory worked out from its path.
  if (!record.webMark.empty()) {
    request = WebAddressRequest(s_.settings, s_.fs, record.path);
  } else {
    request.owner = owner_;
    request.file = record.path;
    request.directory = WorkingDirectoryOf(record.path, s_.fs);
  }
  s_.shell.Execute(request);
  o_.runState.AfterLaunch();
}

}  // namespace pelvane::launcher
