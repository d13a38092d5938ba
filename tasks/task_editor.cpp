#include "tasks/task_editor.h"

#include <array>
#include <cstdio>

#include "core/numbers.h"
#include "core/path_names.h"
#include "core/paths.h"
#include "core/text.h"
#include "core/web_browser.h"
#include "tasks/task_keys.h"
#include "tasks/task_save.h"

namespace pelvane {

namespace k = task_keys;
using C = EditorControl;

namespace {

constexpr int kClockMs = 900, kSpinMs = 50, kTrayDelayMs = 100;
constexpr std::string_view kMessageTitle = "Pelvane";
constexpr std::string_view kQuestionTitle = "提示 ";
constexpr std::string_view kPauseCaption = "暂停", kContinueCaption = "继续";

constexpr char32_t kBackspace = 8, kEnter = 13;

// The detail frames, of which at most one shows.
constexpr C kDetailFrames[] = {C::IntervalFrame, C::MonthDayFrame, C::DayOfMonthFrame,
                               C::WeekdayFrame,  C::StartupFrame,  C::ReminderFrame,
                               C::ProcessFrame,  C::FileFrame,     C::EndProcessFrame};

constexpr std::pair<C, TriggerKind> kKindOptions[] = {{C::KindDaily, TriggerKind::Daily},
                                                      {C::KindWeekday, TriggerKind::Weekday},
                                                      {C::KindMonthDay, TriggerKind::MonthDay},
                                                      {C::KindDayOfMonth, TriggerKind::DayOfMonth},
                                                      {C::KindStartup, TriggerKind::Startup}};

// The value a unit of the repeat list puts into the interval box.
constexpr std::string_view kUnitDefaults[] = {"30", "5", "1", "1"};

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

bool IsDigitKey(char32_t key) { return key >= '0' && key <= '9'; }

// The boxes that take digits only, and the start-delay boxes, which also
// take Enter and hold at most 11 digits.
bool DigitsOnly(C box) {
  return box == C::TimeBox || box == C::IntervalValue || box == C::RepeatCount || box == C::CountdownSeconds ||
         box == C::PlayCount;
}
bool DelayBox(C box) { return box == C::DaysBox || box == C::HoursBox || box == C::MinutesBox || box == C::SecondsBox; }

// A box's number, 0 when it holds none.
int NumberOrZero(std::string_view text) { return ParseWholeNumber(text).value_or(0); }

}  // namespace

TaskEditorPresenter::~TaskEditorPresenter() {
  for (auto timer : {spinTimer_, clockTimer_, trayTimer_}) s_.timers.Stop(timer);
}

std::string* TaskEditorPresenter::TextOf(C box) {
  switch (box) {
    case C::PathBox:
      return &draft_.path;
    case C::NameBox:
      return &draft_.name;
    case C::TimeBox:
      return &draft_.time;
    case C::CountdownSeconds:
      return &draft_.countdownSeconds;
    case C::IntervalValue:
      return &draft_.repeatValue;
    case C::RepeatCount:
      return &draft_.repeatCount;
    case C::DaysBox:
      return &draft_.days;
    case C::HoursBox:
      return &draft_.hours;
    case C::MinutesBox:
      return &draft_.minutes;
    case C::SecondsBox:
      return &draft_.seconds;
    case C::ReminderText:
      return &draft_.reminderText;
    case C::MusicFile:
      return &draft_.musicFile;
    case C::PlayCount:
      return &draft_.playCount;
    case C::CheckName:
      return &draft_.checkName;
    case C::WhenAbsentPath:
      return &draft_.whenAbsentPath;
    case C::WhenPresentPath:
      return &draft_.whenPresentPath;
    case C::SourceBox:
      return &draft_.source;
    case C::DestinationBox:
      return &draft_.destination;
    case C::EndName:
      return &draft_.endName;
    default:
      return nullptr;
  }
}

bool* TaskEditorPresenter::FlagOf(C box) {
  switch (box) {
    case C::NewWindowBox:
      return &draft_.newWindow;
    case C::CountdownBox:
      return &draft_.countdown;
    case C::EndlessBox:
      return &draft_.endless;
    case C::ReminderBox:
      return &draft_.reminder;
    case C::MusicBox:
      return &draft_.music;
    case C::WhenAbsentBox:
      return &draft_.whenAbsent;
    case C::WhenPresentBox:
      return &draft_.whenPresent;
    case C::KeepExistingBox:
      return &draft_.keepExisting;
    case C::NoProgressBox:
      return &draft_.noProgress;
    case C::DeleteAfterBox:
      return &draft_.deleteAfterRun;
    case C::ClearAfterBox:
      return &draft_.clearAfterRun;
    default:
      return nullptr;
  }
}

void TaskEditorPresenter::SetBox(C box, std::string text) {
  if (std::string* field = TextOf(box)) *field = text;
  view_.SetText(box, text);
  if (box == C::PathBox) view_.ShowPathIcon(text);
}

void TaskEditorPresenter::SetFlag(C box, bool on) {
  if (bool* flag = FlagOf(box)) *flag = on;
  view_.SetChecked(box, on);
}

// Every control shows what the draft holds, and what depends on a box
// shows while that box is set.
void TaskEditorPresenter::ShowDraft() {
  for (const auto& entry : EditorLayout()) {
    if (const std::string* text = TextOf(entry.id)) view_.SetText(entry.id, *text);
    if (const bool* flag = FlagOf(entry.id)) view_.SetChecked(entry.id, *flag);
  }
  view_.ShowPathIcon(draft_.path);
  ShowKind();
  ShowDeleteMode();
  for (std::size_t i = 0; i < std::size(kWindowStyleCodes); ++i) {
    if (kWindowStyleCodes[i] == draft_.windowStyle) view_.Select(C::WindowStyleList, static_cast<int>(i));
  }
  view_.SetValue(C::VolumeSlider, draft_.volume);
  view_.SetVisible(C::CountdownSeconds, draft_.countdown);
  view_.SetVisible(C::CountdownLabel, draft_.countdown);
  view_.SetVisible(C::ReminderText, draft_.reminder);
  view_.SetVisible(C::MusicGroup, draft_.music);
  view_.SetVisible(C::AbsentGroup, draft_.whenAbsent);
  view_.SetVisible(C::PresentGroup, draft_.whenPresent);
  view_.SetEnabled(C::RepeatCount, !draft_.endless);
  view_.SetColour(C::IntervalButton, draft_.intervalSet ? kIntervalSetColour : kIntervalButtonColour);
}

void TaskEditorPresenter::ShowKind() {
  for (const auto& [option, kind] : kKindOptions) view_.SetChecked(option, draft_.kind == kind);
}

void TaskEditorPresenter::ShowDeleteMode() {
  view_.SetChecked(C::DeleteDirect, draft_.deleteMode == "0");
  view_.SetChecked(C::DeleteRecycle, draft_.deleteMode == "1");
}

// --- The owner's side ---------------------------------------------------

void TaskEditorPresenter::Create() {
  if (created_ || !view_.Create()) return;
  created_ = true;
  // The first rescale records the window at its designed size.
  view_.Rescale();
  view_.SetItems(C::WindowStyleList, kWindowStyles);
  view_.SetItems(C::SystemOpList, kSystemOperations);
  view_.SetItems(C::UnitList, kRepeatUnits);
  view_.SetItems(C::WeekdayList, kWeekdayEntries);
  view_.SetItems(C::MonthList, kMonths);
  view_.SetItems(C::MonthDayList, kDays);
  view_.SetItems(C::DayList, kDays);

  // Its own loading: back where it was, the current time in the time box.
  startPlace_ = PlaceToRestore(ReadTaskEditorPlace(s_.settings));
  RestorePlace();
  draft_.time = MinuteText();
  draft_.windowStyle = kWindowStyleCodes[0];
  spinPart_ = SpinPart::Minutes;
  spinValue_ = s_.clock.Now().minute;
  ShowDraft();
  ShowClock();
  clockTimer_ = s_.timers.StartRepeating(kClockMs, [this] { ShowClock(); });
  s_.homePage.MonthlyVisit();
}

void TaskEditorPresenter::RestorePlace() {
  if (created_) view_.SetPlace(startPlace_);
}

void TaskEditorPresenter::Open(const std::optional<IconPrefill>& pointedIcon) {
  if (!created_) return;
  o_.placement.DropTopMost();
  if (pointedIcon) {
    SetBox(C::PathBox, pointedIcon->path);
    SetBox(C::NameBox, pointedIcon->caption);
    // The mark is taken although 新窗口打开 stays as it is.
    draft_.newWindowMark = pointedIcon->webMark;
  }
  view_.ShowModal();
}

void TaskEditorPresenter::OnResized(bool minimized) {
  // A minimised editor goes out of sight; its controls are laid out again
  // when it comes back.
  if (minimized) {
    view_.HideWindow();
  } else {
    view_.Rescale();
  }
  if (!trayTimer_) {
    trayTimer_ = s_.timers.StartOnce(kTrayDelayMs, [this] {
      trayTimer_ = 0;
      o_.tray.EnterTrayState();
    });
  }
}

void TaskEditorPresenter::OnClose() {
  const WindowPlace place = view_.Place();
  WriteTaskEditorPlace(s_.settings, place.height.value_or(0), place.width.value_or(0), place.left.value_or(0),
                       place.top.value_or(0));
  s_.homePage.MonthlyVisit();
  view_.HideWindow();
  o_.exit.Exit();
}

// --- What the user does ---------------------------------------------------

void TaskEditorPresenter::OnClicked(C control) {
  if (FlagOf(control)) return ToggleBox(control);
  for (const auto& [option, kind] : kKindOptions) {
    if (control == option) return ChooseKind(kind);
  }
  switch (control) {
    case C::AddButton:
      return AddProgram();
    case C::WebButton:
      return AddWebAddress();
    case C::NowButton:
      return SetTimeNow();
    case C::ReminderButton:
      return SetReminder();
    case C::IntervalButton:
      return SetInterval();
    case C::DeleteDirect:
    case C::DeleteRecycle:
      draft_.deleteMode = control == C::DeleteDirect ? "0" : "1";
      return ShowDeleteMode();
    case C::AddMusicButton:
      return AddMusic();
    case C::TestButton:
      return TestMusic();
    case C::PauseButton:
      return PauseMusic();
    case C::CheckPickButton:
      return PickProcess(C::CheckName);
    case C::EndPickButton:
      return PickProcess(C::EndName);
    case C::WhenAbsentBrowse:
      return ChooseFile(C::WhenAbsentPath, true);
    case C::WhenPresentBrowse:
      return ChooseFile(C::WhenPresentPath, false);
    case C::SourceFileButton:
      return ChooseFile(C::SourceBox, true);
    case C::SourceFolderButton:
      return ChooseFolder(C::SourceBox);
    case C::DestinationFolderButton:
      return ChooseFolder(C::DestinationBox);
    case C::SaveButton:
      return Save();
    case C::ListButton:
    case C::RefreshButton:
      return List();
    case C::ListAddButton:
      return ShowEditorPage();
    case C::DeleteButton:
      return DeleteSelected();
    case C::HomeLink:
      return OpenHomePage();
    default:
      return;
  }
}

void TaskEditorPresenter::OnChosen(C list, int index) {
  switch (list) {
    case C::WindowStyleList:
      if (index >= 0 && index < static_cast<int>(std::size(kWindowStyleCodes))) {
        draft_.windowStyle = kWindowStyleCodes[index];
      }
      return;
    case C::SystemOpList:
      return ChooseSystemOperation(index);
    case C::UnitList:
      return ChooseUnit(index);
    case C::WeekdayList:
      // 星期一 comes first and is code "2"; 星期日 comes last and is "1".
      if (index >= 0 && index < 7) draft_.weekdayCode = DecimalText((index + 1) % 7 + 1);
      return;
    case C::MonthList:
      monthIndex_ = index;
      return ChooseMonthDay();
    case C::MonthDayList:
      monthDayIndex_ = index;
      return ChooseMonthDay();
    case C::DayList:
      dayIndex_ = index;
      return ChooseMonthDay();
    default:
      return;
  }
}

void TaskEditorPresenter::OnTextChanged(C box, std::string_view text) {
  std::string* field = TextOf(box);
  if (!field) return;
  *field = std::string(text);
  std::string kept = *field;
  if (box == C::TimeBox) kept = ReplaceAll(kept, " ", "");
  if (box == C::CountdownSeconds) kept = CountdownOrTen(kept);
  if (box == C::IntervalValue || box == C::RepeatCount) kept = CountOrOne(kept);
  if (kept != *field) {
    SetBox(box, kept);
  } else if (box == C::PathBox) {
    view_.ShowPathIcon(kept);
  }
}

bool TaskEditorPresenter::AcceptsKey(C box, char32_t key, std::string_view text) const {
  if (DigitsOnly(box)) return IsDigitKey(key) || key == kBackspace;
  if (DelayBox(box)) {
    if (key == kBackspace || key == kEnter) return true;
    return IsDigitKey(key) && CharCount(text) <= 10;
  }
  return true;
}

void TaskEditorPresenter::OnTimeBoxClick(int caret) {
  if (caret <= 2) {
    spinPart_ = SpinPart::Hours;
    spinValue_ = NumberOrZero(FirstChars(draft_.time, 2));
  } else {
    spinPart_ = SpinPart::Minutes;
    spinValue_ = NumberOrZero(LastChars(draft_.time, 2));
  }
}

void TaskEditorPresenter::OnBoxClick(C box) {
  // 天, 时 and 分 holding 0 are selected whole, to be typed over.
  if (box != C::DaysBox && box != C::HoursBox && box != C::MinutesBox) return;
  if (ParseNumber(*TextOf(box)) == 0.0) view_.SelectAllText(box);
}

void TaskEditorPresenter::OnSpinPressed(C button) {
  spinStep_ = button == C::SpinUp ? 1 : -1;
  s_.timers.Stop(spinTimer_);
  // The first step comes one interval after the press.
  spinTimer_ = s_.timers.StartRepeating(kSpinMs, [this] { SpinStep(); });
}

void TaskEditorPresenter::OnSpinReleased() {
  s_.timers.Stop(spinTimer_);
  spinTimer_ = 0;
  spinStep_ = 0;
}

void TaskEditorPresenter::SpinStep() {
  const int top = spinPart_ == SpinPart::Minutes ? 59 : 23;
  spinValue_ += spinStep_;
  if (spinValue_ > top) spinValue_ = 0;
  if (spinValue_ < 0) spinValue_ = top;
  const std::string part = TwoDigits(spinValue_);
  SetBox(C::TimeBox,
         spinPart_ == SpinPart::Minutes ? FirstChars(draft_.time, 3) + part : part + LastChars(draft_.time, 3));
}

void TaskEditorPresenter::OnVolumeChanged(int value) {
  draft_.volume = value;
  s_.player.SetVolume(value);
}

void TaskEditorPresenter::OnDrop(C box, const std::vector<std::string>& files) {
  if (files.empty()) return;
  const std::string& first = files.front();
  if (box == C::PathBox) {
    // A shortcut gives its target; the extension must be written "lnk".
    SetBox(C::PathBox, FileExtension(first) == "lnk" ? ShortcutTarget(first, s_.links) : first);
    SetBox(C::NameBox, DefaultCaption(first, s_.fs));
  } else if (box == C::SourceBox) {
    SetBox(C::SourceBox, first);
  } else if (box == C::DestinationBox) {
    // A dropped file gives its folder; a dropped folder gives itself.
    SetBox(C::DestinationBox, WorkingDirectoryOf(first, s_.fs));
  }
}

void TaskEditorPresenter::OnRowChecked(int number, bool checked) {
  if (number < 1 || number > kSlotCount) return;
  s_.records.SetEnabled(number, checked);
  s_.scheduler.RequestTableReload();
}

// --- The rules of the editor page ---------------------------------------

// The detail area empties: no frame, no repeat, and the path box takes no
// typing until 添加 or 网址 give it a path.
void TaskEditorPresenter::ResetDetails() {
  draft_.intervalSet = false;
  view_.SetColour(C::IntervalButton, kIntervalButtonColour);
  view_.SetEnabled(C::PathBox, false);
  for (C frame : kDetailFrames) view_.SetVisible(frame, false);
}

void TaskEditorPresenter::ChooseKind(TriggerKind kind) {
  ResetDetails();
  draft_.kind = kind;
  ShowKind();
  const platform::LocalTime now = s_.clock.Now();
  switch (kind) {
    case TriggerKind::Weekday: {
      view_.SetVisible(C::WeekdayFrame, true);
      const int index = (now.weekday + 6) % 7;  // 星期一 first
      view_.Select(C::WeekdayList, index);
      OnChosen(C::WeekdayList, index);
      break;
    }
    case TriggerKind::MonthDay:
      view_.SetVisible(C::MonthDayFrame, true);
      monthIndex_ = now.month - 1;
      monthDayIndex_ = now.day - 1;
      view_.Select(C::MonthList, monthIndex_);
      view_.Select(C::MonthDayList, monthDayIndex_);
      ChooseMonthDay();
      break;
    case TriggerKind::DayOfMonth:
      view_.SetVisible(C::DayOfMonthFrame, true);
      dayIndex_ = now.day - 1;
      view_.Select(C::DayList, dayIndex_);
      ChooseMonthDay();
      break;
    case TriggerKind::Startup:
      view_.SetVisible(C::StartupFrame, true);
      break;
    default:
      break;
  }
}

void TaskEditorPresenter::ChooseMonthDay() {
  draft_.monthDay = DecimalText(monthIndex_ + 1) + "-" + DecimalText(monthDayIndex_ + 1);
  if (draft_.kind == TriggerKind::DayOfMonth && dayIndex_ >= 0) draft_.dayOfMonth = DecimalText(dayIndex_ + 1);
}

void TaskEditorPresenter::ChooseSystemOperation(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kSystemOperations))) return;
  for (C part : {C::DeleteModes, C::DestinationPart, C::CountdownFrame, C::NoProgressBox, C::KeepExistingBox}) {
    view_.SetVisible(part, false);
  }
  struct Operation {
    std::string_view path, name;
  };
  static constexpr Operation kOperations[] = {{k::kShutDown, "系统关机"},
                                              {k::kRestart, "系统重启"},
                                              {k::kLogOff, "系统注销"},
                                              {k::kEndProcess, "进程结束"},
                                              {k::kCheckProcess, "判断进程"},
                                              {"", ""},
                                              {k::kDelete, "删除文件"},
                                              {k::kCopy, "复制文件"},
                                              {k::kEmpty, "清空"},
                                              {k::kMove, "移动文件"},
                                              {"", ""},
                                              {k::kCleanup, "垃圾清理"}};
  static_assert(std::size(kOperations) == std::size(kSystemOperations));
  const Operation& op = kOperations[index];
  SetBox(C::PathBox, std::string(op.path));
  SetBox(C::NameBox, std::string(op.name));
  ResetDetails();

  const auto countdown = [&](std::string_view caption) {
    view_.SetText(C::CountdownFrame, caption);
    view_.SetVisible(C::CountdownFrame, true);
  };
  const auto files = [&](std::string_view source, std::string_view destination) {
    view_.SetVisible(C::FileFrame, true);
    view_.SetVisible(C::SourcePart, !source.empty());
    if (!source.empty()) view_.SetText(C::SourcePart, source);
    view_.SetVisible(C::DestinationPart, !destination.empty());
    if (!destination.empty()) view_.SetText(C::DestinationPart, destination);
  };
  const std::string_view path = op.path;
  if (path == k::kShutDown) countdown("关机前提醒");
  if (path == k::kRestart) countdown("重启前提醒");
  if (path == k::kLogOff) countdown("注销前提醒");
  if (path == k::kEndProcess) {
    view_.SetVisible(C::EndProcessFrame, true);
    PickProcess(C::EndName);
  }
  if (path == k::kCheckProcess) view_.SetVisible(C::ProcessFrame, true);
  if (path == k::kDelete) {
    files("添加要删除的文件或文件夹", "");
    view_.SetVisible(C::DeleteModes, true);
  }
  if (path == k::kCopy) {
    files("添加要复制的文件或文件夹", "复制到此目录");
    view_.SetVisible(C::KeepExistingBox, true);
    view_.SetVisible(C::NoProgressBox, true);
  }
  if (path == k::kEmpty) {
    files("", "添加要清空的目录");
    view_.SetVisible(C::DeleteModes, true);
  }
  if (path == k::kMove) {
    files("添加要移动的文件或文件夹", "移动到此目录");
    view_.SetVisible(C::KeepExistingBox, true);
  }
}

void TaskEditorPresenter::ChooseUnit(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kRepeatUnits))) return;
  draft_.repeatUnit = static_cast<RepeatUnit>(index);
  view_.Select(C::UnitList, index);
  view_.SetText(C::UnitLabel, kRepeatUnits[index]);
  SetBox(C::IntervalValue, std::string(kUnitDefaults[index]));
}

void TaskEditorPresenter::ToggleBox(C box) {
  bool* flag = FlagOf(box);
  SetFlag(box, !*flag);
  const bool on = *flag;
  switch (box) {
    case C::NewWindowBox:
      draft_.newWindowMark = on ? "1" : "";
      break;
    case C::CountdownBox:
      view_.SetVisible(C::CountdownSeconds, on);
      view_.SetVisible(C::CountdownLabel, on);
      break;
    case C::EndlessBox:
      SetBox(C::RepeatCount, on ? "-1" : "1");
      view_.SetEnabled(C::RepeatCount, !on);
      break;
    case C::ReminderBox:
    case C::MusicBox:
      ShowReminderParts();
      break;
    case C::WhenAbsentBox:
      view_.SetVisible(C::AbsentGroup, on);
      break;
    case C::WhenPresentBox:
      view_.SetVisible(C::PresentGroup, on);
      break;
    case C::DeleteAfterBox:
      if (on) SetFlag(C::ClearAfterBox, false);
      break;
    case C::ClearAfterBox:
      if (on) SetFlag(C::DeleteAfterBox, false);
      break;
    default:
      break;
  }
}

void TaskEditorPresenter::ShowReminderParts() {
  SetBox(C::PathBox, draft_.reminder || draft_.music ? std::string(k::kReminder) : "");
  view_.SetVisible(C::ReminderText, draft_.reminder);
  view_.SetVisible(C::MusicGroup, draft_.music);
}

void TaskEditorPresenter::AddProgram() {
  const std::string file = s_.dialogs.OpenFile({"添加程序", "所有文件", "*.*", s_.env.ExeFolder(), view_.Id()});
  o_.placement.DropTopMost();
  if (file.empty()) return;
  SetBox(C::PathBox, file);
  view_.SetEnabled(C::PathBox, true);
  SetBox(C::NameBox, DefaultCaption(file, s_.fs));
}

void TaskEditorPresenter::AddWebAddress() {
  const auto answer = s_.dialogs.InputText("请输入网址", "添加网页", "http://");
  if (!answer || answer->empty() || *answer == "http://" || TrimProfileSpace(*answer).empty()) return;
  SetBox(C::PathBox, *answer);
  view_.SetEnabled(C::PathBox, true);
  draft_.webAddressEntered = true;
  view_.SetVisible(C::NewWindowBox, true);
}

void TaskEditorPresenter::SetTimeNow() {
  SetBox(C::TimeBox, MinuteText());
  spinPart_ = SpinPart::Minutes;
  spinValue_ = NumberOrZero(LastChars(draft_.time, 2));
}

void TaskEditorPresenter::SetReminder() {
  SetBox(C::PathBox, std::string(k::kReminder));
  SetBox(C::NameBox, "系统提醒");
  ResetDetails();
  view_.SetVisible(C::ReminderFrame, true);
}

void TaskEditorPresenter::SetInterval() {
  ResetDetails();
  view_.SetVisible(C::IntervalFrame, true);
  ChooseUnit(static_cast<int>(RepeatUnit::Minutes));
  draft_.intervalSet = true;
  view_.SetColour(C::IntervalButton, kIntervalSetColour);
}

void TaskEditorPresenter::AddMusic() {
  const std::string file = s_.dialogs.OpenFile(
      {"添加音乐", "音乐文件  (*.mp3;*.wma;*.wav;*.mid)", "*.mp3;*.wma;*.wav;*.mid", s_.env.ExeFolder(), view_.Id()});
  o_.placement.DropTopMost();
  if (!file.empty()) SetBox(C::MusicFile, file);
}

void TaskEditorPresenter::TestMusic() {
  // An emptied play count plays once.
  const int count = NumberOrZero(draft_.playCount);
  s_.player.Play(draft_.musicFile, draft_.volume, count >= 1 ? count : 1);
  paused_ = false;
  view_.SetText(C::PauseButton, kPauseCaption);
}

void TaskEditorPresenter::PauseMusic() {
  if (paused_) {
    s_.player.Resume();
  } else {
    s_.player.Pause();
  }
  paused_ = !paused_;
  view_.SetText(C::PauseButton, paused_ ? kContinueCaption : kPauseCaption);
}

void TaskEditorPresenter::PickProcess(C box) {
  if (const auto name = s_.picker.Pick()) SetBox(box, *name);
}

void TaskEditorPresenter::ChooseFile(C box, bool panelDropsTopMost) {
  const std::string file = s_.dialogs.OpenFile({"添加程序", "所有文件", "*.*", s_.env.ExeFolder(), view_.Id()});
  if (panelDropsTopMost) {
    o_.placement.DropTopMost();
  } else {
    view_.DropTopMost();
  }
  if (!file.empty()) SetBox(box, file);
}

void TaskEditorPresenter::ChooseFolder(C box) {
  const std::string folder = s_.dialogs.ChooseFolder();
  if (!folder.empty()) SetBox(box, folder);
}

void TaskEditorPresenter::OpenHomePage() {
  s_.shell.Execute(
      {view_.Id(), "open", std::string(kWebBrowser), std::string(kHomePageAddress), "", platform::Show::Normal});
}

// --- Saving and the list ------------------------------------------------

void TaskEditorPresenter::Message(std::string_view text) {
  s_.dialogs.ShowMessage(std::string(text), std::string(kMessageTitle), platform::MessageIcon::Exclamation);
}

void TaskEditorPresenter::Save() {
  const bool newWindowWasSet = draft_.newWindow;
  const SaveResult result = SaveTask(draft_, s_.records);
  switch (result.refusal) {
    case SaveRefusal::EmptyPath:
      return Message(kEmptyPathMessage);
    case SaveRefusal::BadTime:
      Message(kBadTimeMessage);
      return SetTimeNow();
    case SaveRefusal::EmptyName:
      Message(kEmptyNameMessage);
      return view_.Focus(C::NameBox);
    case SaveRefusal::Full:
      return Message(kTasksFullMessage);
    case SaveRefusal::None:
      break;
  }
  if (newWindowWasSet) view_.SetVisible(C::NewWindowBox, false);
  // The scheduler takes the new task without a restart.
  s_.scheduler.RequestTableReload();
  List();
  view_.Focus(C::TaskList);
  view_.SelectRow(result.number);
  ShowDraft();
  view_.SetText(C::SystemOpList, kSystemOpCaption);
}

void TaskEditorPresenter::List() {
  view_.SetVisible(C::EditorPage, false);
  view_.SetVisible(C::ListPage, true);
  view_.ShowRows(ListTaskRows(s_.records));
}

void TaskEditorPresenter::ShowEditorPage() {
  view_.SetVisible(C::ListPage, false);
  view_.SetVisible(C::EditorPage, true);
}

void TaskEditorPresenter::DeleteSelected() {
  const auto number = view_.SelectedRow();
  if (!number || *number < 1 || *number > kSlotCount) return;
  if (!s_.dialogs.AskYesNo("是否删除 序号" + DecimalText(*number), std::string(kQuestionTitle))) return;
  o_.backups.BeforeRemoving();
  s_.records.current = *number;
  s_.records.Delete();
  List();
  s_.scheduler.RequestTableReload();
}

// --- Clocks ---------------------------------------------------------------

std::string TaskEditorPresenter::MinuteText() {
  const platform::LocalTime now = s_.clock.Now();
  return TwoDigits(now.hour) + ":" + TwoDigits(now.minute);
}

void TaskEditorPresenter::ShowClock() {
  const platform::LocalTime now = s_.clock.Now();
  view_.SetCaption("今天是 " + DecimalText(now.year) + "年" + DecimalText(now.month) + "月" + DecimalText(now.day) +
                   "日 " + s_.clock.WeekdayName(now.weekday) + " " + TwoDigits(now.hour) + ":" + TwoDigits(now.minute) +
                   ":" + TwoDigits(now.second));
}

}  // namespace pelvane
