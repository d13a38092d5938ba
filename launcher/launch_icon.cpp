// Opening the icon of a clicked cell, with the run state's action around it.
#include "core/numbers.h"
#include "core/paths.h"
#include "core/settings_keys.h"
#include "launcher/icon_records.h"
#include "launcher/launcher_keys.h"
#include "launcher/launcher_panel.h"

namespace pelvane::launcher {
namespace {

enum class RunState { Close, Minimize, Ignore, Tray, Hide };

// "0" to "2" are judged as numbers ("01" is 1), "3" and "4" as exact text.
// Anything else, a missing value included, leaves the panel alone: the
// lenient test would minimise a fresh install's panel and then end it.
RunState RunStateOf(std::string_view stored) {
  if (const auto n = ParseNumber(stored)) {
    if (*n == 0) return RunState::Close;
    if (*n == 1) return RunState::Minimize;
  }
  if (stored == keys::kRunStateTray) return RunState::Tray;
  if (stored == keys::kRunStateHide) return RunState::Hide;
  return RunState::Ignore;
}

}  // namespace

void LauncherPanel::LaunchIcon() {
  if (state_.pressCompletedEdit) {
    state_.pressCompletedEdit = false;
  } else if (!state_.hoveredPath.empty()) {
    const RunState runState = RunStateOf(s_.settings.ReadIniValue(keys::kGeneral, keys::kRunState));
    switch (runState) {
      case RunState::Minimize:
        view_.MinimizePanel();
        break;
      case RunState::Tray:
        hooks_.EnterTrayState();
        break;
      case RunState::Hide:
        hooks_.RetractToDockingEdge();
        break;
      case RunState::Close:
      case RunState::Ignore:
        break;
    }
    if (runState == RunState::Minimize || runState == RunState::Tray || runState == RunState::Hide) {
      state_.hoveredPath.clear();
      view_.SetPathLine("");
    }
    if (LenientEquals(s_.settings.ReadIniValue(keys::kGeneral, keys::kClickSound), 1)) {
      s_.sound.PlayAsync(std::string(kClickSound));
    }
    const IconRecord record = ReadIconRecord(s_.settings, state_.currentGroupName, state_.pressedSlot);
    platform::ShellRequest request;
    if (!record.webMark.empty()) {
      request.file = std::string(kWebBrowser);
      request.parameters = record.path;
    } else {
      request.owner = owner_;
      request.file = record.path;
      request.directory = WorkingDirectoryOf(record.path, s_.fs);
    }
    s_.shell.Execute(request);
    if (runState == RunState::Close) hooks_.ClosePanel();
  }
  s_.process.TrimWorkingSet();
}

}  // namespace pelvane::launcher
