#include "core/startup.h"

#include "core/general_settings.h"
#include "core/numbers.h"
#include "core/settings_keys.h"
#include "core/trace.h"

namespace pelvane {
namespace {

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

bool Startup::Run(platform::WindowId panel, const StartupParts& parts) {
  Settings& ini = s_.settings;
  p_.emplace(parts);
  const StartupParts& p = *p_;

  // A damaged or emptied file is offered its newest copy before anything
  // reads it, the single-instance setting included.
  trace::Mark("damaged settings");
  p.backups.RecoverDamagedFile();
  trace::Mark("instance check");
  // Only one instance, when the user asked for it.
  if (GeneralSettings(ini).SingleInstance() && AnotherInstanceRuns(panel)) {
    s_.process.ExitNow();
    return false;
  }
  // The marker stays open, unread, until the process ends.
  trace::Mark("hold marker");
  Hold();
  groupButtonsDelay_ = s_.timers.StartOnce(kGroupButtonsDelayMs, [this] {
    groupButtonsDelay_ = 0;
    p_->launcher.RefreshGroupButtons();
  });

  // The panel as the user set it, with the first group's icons.
  trace::Mark("colours");
  p.appearance.ApplyColours();
  s_.process.PumpMessages();
  trace::Mark("panel settings");
  p.launcher.ApplyPanelSettings();
  p.appearance.ApplyStoredBackground();
  p.placement.ApplyDockingAtStartup();
  s_.process.PumpMessages();
  p.appearance.ApplyStoredOpacity();

  s_.flags.hidden = false;
  trace::Mark("group list and first page");
  p.launcher.RefillGroupList();
  trace::Mark("tray");
  p.tray.ApplyAtStartup();
  trace::Mark("start-up before the first paint done");

  // Nothing after this shows on the panel: it waits for the first paint
  // and the first page's pictures.
  afterFirstPaint_ = s_.timers.StartOnce(0, [this] { LookAtFirstPage(); });
  return true;
}

void Startup::LookAtFirstPage() {
  afterFirstPaint_ = 0;
  const bool whole = !p_->launcher.FirstPageLoading();
  if ((!whole || !firstPageWhole_) && firstPageWaitMs_ < kFirstPageLongestWaitMs) {
    firstPageWhole_ = whole;
    firstPageWaitMs_ += kFirstPageLookMs;
    afterFirstPaint_ = s_.timers.StartOnce(kFirstPageLookMs, [this] { LookAtFirstPage(); });
    return;
  }
  RunAfterFirstPaint();
}

Startup::~Startup() {
  s_.timers.Stop(groupButtonsDelay_);
  s_.timers.Stop(afterFirstPaint_);
  s_.timers.Stop(minuteClockDelay_);
}

void Startup::RunAfterFirstPaint() {
  const StartupParts& p = *p_;
  // The hidden windows are made when first used; the editor's loading runs.
  trace::Mark("task editor");
  p.taskEditor.Load();
  trace::Mark("drop receiver");
  p.launcher.StartDropReceiver();
  trace::Mark("hotkey pass started");
  p.hotkeys.StartRegistration();

  trace::Mark("start-delay counter");
  p.scheduler.StartStartDelayCounter();
  trace::Mark("task table");
  p.scheduler.LoadTaskTable();

  trace::Mark("visits");
  firstRun_ = s_.homePage.FirstRunVisit();
  // The maximizer starts before the monthly visit rather than in its
  // middle; nothing of the visit shows the difference.
  p.placement.ApplyMaximizerAtStartup();
  s_.homePage.MonthlyVisit(firstRun_);

  p.hotkeys.SetPointerMoveStep(kPointerMoveStep);
  // From now on a change someone else makes to the file is followed.
  trace::Mark("settings watcher");
  s_.watcher.Start();
  // After the visits wrote their flags, so the copy is the file as it stays.
  trace::Mark("backups");
  p.backups.StartAutomaticBackups();
  trace::Mark("start-up after the first paint done");
  // The wait before the minute clock no longer holds the program up.
  minuteClockDelay_ = s_.timers.StartOnce(kMinuteClockDelayMs, [this] {
    minuteClockDelay_ = 0;
    p_->scheduler.StartMinuteClock();
  });
}

void Startup::Hold() { marker_ = s_.process.HoldOpen(MarkerPath()); }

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

void Startup::StampSettingsSize() {
  GeneralSettings general(s_.settings);
  if (general.Stamped()) return;
  // The size of TOLV.INI in the working directory, as the stamp always was.
  const auto stamp = s_.fs.Stamp(JoinPath(s_.env.WorkingDirectory(), keys::kSettingsFileName));
  if (!stamp) return;
  general.SetStamp(stamp->size);
}

void Startup::StampExit() {
  SettingsBatch batch(s_.settings);
  StampSettingsSize();
  GeneralSettings(s_.settings).SetLastExit(s_.clock.Now());
}

void Startup::Exit() {
  if (p_) p_->panel.Hide();
  s_.homePage.MonthlyVisit();
  StampExit();
  if (p_) p_->tray.RemoveIcon();
  // Changes kept while another program held TOLV.INI get a last chance.
  s_.settings.Store().WritePending();
  s_.process.ExitNow();
}

}  // namespace pelvane
