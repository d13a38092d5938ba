// The task editor window as designed: every control with its kind,
// caption, the frame or group it shows in, and its place in twips in the
// window's inner area; and the entries of its lists.
#pragma once

#include <span>
#include <string_view>

#include "core/twips.h"

namespace pelvane {

enum class EditorControl : int {
  None = -1,
  Frame,
  EditorPage,
  ListPage,
  // Row 1: path.
  PathLabel,
  PathBox,
  AddButton,
  WebButton,
  PathIcon,
  WindowStyleList,
  // Row 2: time.
  TimeLabel,
  TimeBox,
  SpinUp,
  SpinDown,
  NowButton,
  ReminderButton,
  IntervalButton,
  SystemOpList,
  // Row 3: name and countdown.
  NameLabel,
  NameBox,
  NewWindowBox,
  CountdownFrame,
  CountdownBox,
  CountdownSeconds,
  CountdownLabel,
  // Trigger kinds.
  KindFrame,
  KindDaily,
  KindWeekday,
  KindMonthDay,
  KindDayOfMonth,
  KindStartup,
  // 间隔执行.
  IntervalFrame,
  UnitCaption,
  UnitList,
  EveryLabel,
  IntervalValue,
  UnitLabel,
  OnceLabel,
  CountCaption,
  RepeatCount,
  EndlessBox,
  // 指定星期.
  WeekdayFrame,
  WeekdayList,
  // 指定月日.
  MonthDayFrame,
  MonthList,
  MonthDayList,
  // 指定每号.
  DayOfMonthFrame,
  DayList,
  // 当Pelvane启动.
  StartupFrame,
  DaysBox,
  DaysLabel,
  HoursBox,
  HoursLabel,
  MinutesBox,
  MinutesLabel,
  SecondsBox,
  SecondsLabel,
  // 系统提醒.
  ReminderFrame,
  ReminderBox,
  ReminderText,
  MusicBox,
  MusicGroup,
  MusicFile,
  AddMusicButton,
  PlayCountLabel,
  PlayCount,
  TestButton,
  PauseButton,
  VolumeLabel,
  VolumeSlider,
  // 判断进程.
  ProcessFrame,
  WhenAbsentBox,
  AbsentGroup,
  AbsentLabel,
  CheckName,
  CheckPickButton,
  ThenRunLabel,
  WhenAbsentPath,
  WhenAbsentBrowse,
  WhenPresentBox,
  PresentGroup,
  WhenPresentPath,
  WhenPresentBrowse,
  // 文件操作.
  FileFrame,
  SourcePart,
  SourceBox,
  SourceFileButton,
  SourceFolderButton,
  DeleteModes,
  DeleteDirect,
  DeleteRecycle,
  DestinationPart,
  DestinationBox,
  DestinationFolderButton,
  KeepExistingBox,
  NoProgressBox,
  // 添加要结束进程.
  EndProcessFrame,
  EndName,
  EndPickButton,
  // Bottom of the editor page.
  DeleteAfterBox,
  ClearAfterBox,
  SaveButton,
  ListButton,
  HomeLink,
  // The list page.
  TaskList,
  ListAddButton,
  RefreshButton,
  DeleteButton,
  Count
};

enum class ControlKind {
  Frame,     // a captioned frame around controls
  Group,     // controls shown and hidden together, with no look of its own
  Label,     // text
  Edit,      // a one-line text box
  TimeEdit,  // the time box: large red bold digits
  MultiLineEdit,
  ReadOnlyEdit,
  Button,
  CheckBox,
  Option,    // one of the options of its frame or group
  DropList,  // a drop-down list that shows a text of its own when nothing is chosen
  List,
  Slider,
  Picture,  // the path's icon
  Link,
  TaskTable  // the report list with a check box per row
};

struct ControlEntry {
  EditorControl id;
  ControlKind kind;
  std::string_view caption;
  EditorControl parent;  // the frame, group or page it shows in
  TwipRect place;        // in the window's inner area
  bool visible = true;   // at first
};

// The inner size of the window as designed.
inline constexpr int kEditorInnerWidth = 616 * 15, kEditorInnerHeight = 404 * 15;

// Every control, each after the frame or group it shows in.
std::span<const ControlEntry> EditorLayout();
const ControlEntry& EntryOf(EditorControl id);

// The entries of the lists.
inline constexpr std::string_view kWindowStyles[] = {"常规窗口", "最小化", "最大化", "隐藏窗口"};
inline constexpr std::string_view kWindowStyleCodes[] = {"1", "2", "3", "0"};
inline constexpr std::string_view kSystemOperations[] = {"系统关机", "系统重启", "系统注销", "进程结束",
                                                         "判断进程", "--------", "删除文件", "复制文件",
                                                         "清空目录", "移动文件", "--------", "垃圾清理"};
inline constexpr std::string_view kSystemOpCaption = "添加系统操作";
inline constexpr std::string_view kRepeatUnits[] = {"秒钟", "分钟", "小时", "天"};
inline constexpr std::string_view kWeekdayEntries[] = {"星期一", "星期二", "星期三", "星期四",
                                                       "星期五", "星期六", "星期日"};
inline constexpr std::string_view kMonths[] = {"1月", "2月", "3月", "4月",  "5月",  "6月",
                                               "7月", "8月", "9月", "10月", "11月", "12月"};
inline constexpr std::string_view kDays[] = {"1日",  "2日",  "3日",  "4日",  "5日",  "6日",  "7日",  "8日",
                                             "9日",  "10日", "11日", "12日", "13日", "14日", "15日", "16日",
                                             "17日", "18日", "19日", "20日", "21日", "22日", "23日", "24日",
                                             "25日", "26日", "27日", "28日", "29日", "30日", "31日"};

// The task list's column widths in twips; 时间 wide enough for a repeat's text.
inline constexpr int kListColumnWidths[] = {600, 900, 900, 1800, 5000};

// The volume slider, hundredths of a decibel.
inline constexpr int kVolumeLowest = -3000, kVolumeHighest = -1, kVolumeStep = 5;

}  // namespace pelvane
