// Field suffixes of a task record in section JH, the action codes stored in
// the path field, and the texts of the task windows.
#pragma once

#include <string_view>

namespace pelvane::task_keys {

inline constexpr std::string_view kPath = "p", kName = "m", kTime = "t", kEnabled = "r", kKind = "ms", kWeekday = "we",
                                  kMonthDay = "zq", kDayOfMonth = "da", kStartDelay = "ST", kInterval = "sj",
                                  kRepeatCount = "qs", kRepeatAction = "sb", kShow = "ws", kNewWindow = "e",
                                  kEndName = "j", kRunWhenAbsent = "j1", kCheckName = "l", kWhenAbsent = "k",
                                  kRunWhenPresent = "j2", kWhenPresent = "kk", kReminderText = "wz", kMusic = "mp",
                                  kPlayCount = "pc", kVolume = "pv", kCountdown = "gj", kAfterRun = "de",
                                  kSource = "sc", kDestination = "mb", kFileMode = "nl", kKeepExisting = "h",
                                  kNoProgress = "jd";

// Every key of a task, in the order a delete removes them ("st" is "ST").
inline constexpr std::string_view kAllFields[] = {"p",  "m",  "t",  "r",  "ms", "we", "j",  "wz", "ws", "zq", "sb",
                                                  "da", "st", "qs", "e",  "sj", "de", "j1", "j2", "k",  "kk", "l",
                                                  "mp", "pc", "pv", "sc", "nl", "gj", "h",  "mb", "jd"};

// Trigger kinds.
inline constexpr std::string_view kKindWeekday = "0", kKindTimeRepeat = "1", kKindDaily = "2", kKindMonthDay = "3",
                                  kKindDayOfMonth = "4", kKindStartup = "5";

// The caption of each trigger kind, by its code "0" to "5".
inline constexpr std::string_view kKindCaptions[] = {"指定星期", "间隔时间", "每天时间",
                                                     "指定月日", "指定每号", "当Pelvane启动"};

// Weekday names by the weekday code "1" (Sunday) to "7" (Saturday).
inline constexpr std::string_view kWeekdayNames[] = {"星期日", "星期一", "星期二", "星期三",
                                                     "星期四", "星期五", "星期六"};

// Action codes of the path field.
inline constexpr std::string_view kShutDown = "*", kRestart = "(", kLogOff = "&", kEndProcess = ")",
                                  kCheckProcess = "**", kDelete = "&d", kCopy = "!", kEmpty = "%", kMove = "@",
                                  kCleanup = "-", kReminder = "+";

// Repeat action codes.
inline constexpr std::string_view kRepeatProgram = "0", kRepeatWeb = "1", kRepeatEndProcess = "3",
                                  kRepeatCheckProcess = "4", kRepeatReminder = "5";

// Window texts.
inline constexpr std::string_view kReminderCaption = "文字提醒";
inline constexpr std::string_view kHistoryMark = "  ***  ";
inline constexpr std::string_view kCountdownCaptions[] = {"倒计时关机", "倒计时重启", "倒计时注销"};
inline constexpr std::string_view kCancelText = "取消", kConfirmText = "确定";

}  // namespace pelvane::task_keys
