#include "core/startup.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/settings_keys.h"

namespace pelvane {
namespace {

// Task numbers run from 1 to 352; a hand-edited bound never makes a longer loop.
constexpr int kHighestTaskNumber = 352;

std::optional<platform::WindowId> ParseWindowId(std::string_view text) {
  const auto v = ParseNumber(text);
  if (!v || *v != static_cast<double>(static_cast<long long>(*v))) return std::nullopt;
  if (*v < -2147483648.0 || *v > 4294967295.0) return std::nullopt;
  // Handles are 32-bit values; a negative one was written sign-extended.
  return static_cast<platform::WindowId>(static_cast<std::intptr_t>(static_cast<long long>(*v)));
}

}  // namespace

std::string Startup::MarkerPath() const {
  // With no `tmp` variable this is "\tolvgard.ini" on the current drive.
  const std::string tmp = s_.env.Variable("tmp");
  if (!tmp.empty()) return JoinPath(tmp, keys::kMarkerFileName);
  std::string atRoot(1, '\\');
  atRoot += keys::kMarkerFileName;
  return atRoot;
}

bool Startup::Run(platform::WindowId panel) {
  using namespace keys;
  Settings& ini = s_.settings;

  // 1. The settings file is TOLV.INI beside the executable (ini.SettingsPath()).
  // 2. Single instance, only when asked for.
  if (ini.ReadIniValue(kGeneral, kRun) == "1" && AnotherInstanceRuns(panel)) {
    s_.process.ExitNow();
    return false;
  }
  // 3. Hold the marker open, unread, until the process ends.
  HoldMarker();
  // 4.-5. The task editor's place.
  ReadTaskEditorPlace();
  // 6. Creating the task editor runs its own loading.
  steps_.CreateTaskEditor();
  // 7.
  steps_.RestoreTaskEditorPlace(editorPlace_);
  // 8.
  steps_.ApplyColours();
  // 9.
  s_.process.PumpMessages();
  steps_.StartDropReceiver();
  // 10.
  steps_.ShowPathLine(LenientEquals(ini.ReadIniValue(kGeneral, kPathLine), 1));
  // 11.
  steps_.HideBorderIfVisible();
  // 12.
  if (ini.ReadIniValue(kGeneral, kBackground) == "1") {
    steps_.LoadBackgroundPicture(ini.ReadIniValue(kGeneral, kBackgroundFile));
  }
  // 13.
  const std::string runState = ini.ReadIniValue(kGeneral, kRunState);
  if (runState == kRunStateHide) steps_.StartDelayedAutoHide();
  // 14.
  if (LenientEquals(ini.ReadIniValue(kGeneral, kOwnSizePictures), 1)) steps_.ShowPicturesAtOwnSize();
  // 15.
  s_.process.PumpMessages();
  if (LenientEquals(ini.ReadIniValue(kGeneral, kTransparency), 1)) steps_.ApplyStoredOpacity();
  // 16.
  steps_.ClearHiddenFlag();
  steps_.RefillGroupListAndSelectFirst();
  steps_.StartHotkeyRegistration();
  // 17. A missing or non-numeric `S` enters the tray state whatever the run state.
  const auto startInTray = ParseNumber(ini.ReadIniValue(kGeneral, kStartInTray));
  if (!startInTray || (runState == kRunStateTray && *startInTray == 1)) steps_.EnterTrayState();
  // 18.
  if (runState == kRunStateTray) steps_.AddTrayIcon();
  // 19.
  if (AnyTaskHasStartDelay()) steps_.StartStartDelayCounter();
  // 20.
  steps_.LoadTaskTable();
  // 21.
  firstRun_ = s_.homePage.FirstRunVisit();
  // 22. The maximizer starts in the middle of the monthly visit in the
  // original order; starting it first has the same visible effect.
  if (ini.ReadIniValue(kGeneral, kMaximizeWebWindows) == "1") steps_.StartWebWindowMaximizer();
  s_.homePage.MonthlyVisit(firstRun_);
  // 23.
  steps_.SetPointerMoveStep(10);
  s_.process.Sleep(200);
  steps_.StartSchedulerTick();
  return true;
}

bool Startup::AnotherInstanceRuns(platform::WindowId panel) {
  IniStore& store = s_.settings.Store();
  const std::string marker = MarkerPath();
  const std::string own = DecimalText(static_cast<long long>(panel));
  using namespace keys;
  if (s_.fs.FileExists(marker)) {
    const auto other = ParseWindowId(store.Read(marker, kMarkerSection, kMarkerKey));
    // Handles are reused after a restart: only a titled window of our own
    // panel class, other than this one, is a running instance.
    if (other && *other != panel && s_.windows.ClassName(*other) == kPanelClassName &&
        !s_.windows.Title(*other).empty()) {
      s_.windows.Show(*other, platform::Show::Normal);
      s_.windows.MoveTo(*other, kRunningPanelX, kRunningPanelY);
      return true;
    }
  }
  // Another instance may hold the marker open: it is one line, rewritten in place then.
  store.AllowRewriteInPlace(marker);
  store.Write(marker, kMarkerSection, kMarkerKey, own);
  return false;
}

void Startup::ReadTaskEditorPlace() {
  using namespace keys;
  Settings& ini = s_.settings;
  editorPlace_.height = ini.ReadIniValue(kGeneral, kEditorHeight);
  editorPlace_.width = ini.ReadIniValue(kGeneral, kEditorWidth);
  editorPlace_.left = ini.ReadIniValue(kGeneral, kEditorLeft);
  editorPlace_.top = ParseWholeNumber(ini.ReadIniValue(kGeneral, kEditorTop)).value_or(0);
}

bool Startup::AnyTaskHasStartDelay() {
  using namespace keys;
  const auto bound = ParseWholeNumber(s_.settings.ReadIniValue(kTasks, kTaskBound));
  if (!bound) return false;
  const int last = std::min(*bound, kHighestTaskNumber);
  for (int n = 1; n <= last; ++n) {
    if (!s_.settings.ReadIniValue(kTasks, DecimalText(n) + "ST").empty()) return true;
  }
  return false;
}

void Startup::StampSettingsSize() {
  using namespace keys;
  if (!s_.settings.ReadIniValue(kGeneral, kStamp).empty()) return;
  // The size of TOLV.INI in the working directory, as the stamp always was.
  const auto stamp = s_.fs.Stamp(JoinPath(s_.env.WorkingDirectory(), kSettingsFileName));
  if (!stamp) return;
  s_.settings.WriteIniValue(kGeneral, kStamp, DecimalText(static_cast<long long>(stamp->size)));
}

void Startup::Exit() {
  // 1. The settings file is TOLV.INI beside the executable again.
  steps_.HidePanel();
  s_.homePage.MonthlyVisit();
  StampSettingsSize();
  steps_.RemoveTrayIcon();
  // Changes kept while another program held TOLV.INI get a last chance.
  s_.settings.Store().WritePending();
  s_.process.ExitNow();
}

}  // namespace pelvane
