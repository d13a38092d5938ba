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
