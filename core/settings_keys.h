// Names of the settings file, its sections and the keys of the general
// section. Keys are matched without regard to letter case; each is written
// in the case given here.
#pragma once

#include <string_view>

namespace pelvane::keys {

inline constexpr std::string_view kSettingsFileName = "TOLV.INI";

// Sections.
inline constexpr std::string_view kGeneral = "TOLV";
inline constexpr std::string_view kGroupStats = "统计";
inline constexpr std::string_view kGroupNames = "组名";
inline constexpr std::string_view kTasks = "JH";
inline constexpr std::string_view kHotkeys = "HOT";

// Section TOLV.
inline constexpr std::string_view kRun = "run";         // only one instance: "1"
inline constexpr std::string_view kEditorHeight = "h";  // task editor place, twips
inline constexpr std::string_view kEditorWidth = "w";
inline constexpr std::string_view kEditorLeft = "l";
inline constexpr std::string_view kEditorTop = "t";
inline constexpr std::string_view kPathLine = "PATH";      // show the path line
inline constexpr std::string_view kBackground = "BJ";      // background picture on
inline constexpr std::string_view kBackgroundFile = "IM";  // background picture file
inline constexpr std::string_view kStretchBackground = "BAK";
inline constexpr std::string_view kOwnSizePictures = "SZ";
inline constexpr std::string_view kRunState = "windows";  // "0".."4"
inline constexpr std::string_view kStartInTray = "S";
inline constexpr std::string_view kTransparency = "ts";
inline constexpr std::string_view kOpacity = "tm";
inline constexpr std::string_view kTopMost = "wi";  // "-1" / "-2"
inline constexpr std::string_view kMaximizeWebWindows = "3D";
// 用IE打开网址: "1" opens web addresses with the named browser, as older
// versions did; missing or anything else, with the user's default browser.
inline constexpr std::string_view kNamedBrowser = "ie";
inline constexpr std::string_view kColour = "color";
inline constexpr std::string_view kColourMode = "color1";
inline constexpr std::string_view kRed = "R";
inline constexpr std::string_view kGreen = "G";
inline constexpr std::string_view kBlue = "B";
inline constexpr std::string_view kClickSound = "so";
inline constexpr std::string_view kPointToSwitch = "P";
inline constexpr std::string_view kHotkeysEnabled = "yj";
inline constexpr std::string_view kLocateInPlainWindow = "w1";
inline constexpr std::string_view kVisitDay1 = "Pelvane";
inline constexpr std::string_view kVisitDay2 = "Pelvane1";
inline constexpr std::string_view kVisitDay3 = "Pelvane2";
inline constexpr std::string_view kStamp = "TIME";
inline constexpr std::string_view kLastExit = "LT";         // local "yyyy-mm-dd hh:mm" of the last exit
inline constexpr std::string_view kShowMissedTasks = "mt";  // 显示错过的任务

// Run states stored in `windows`.
inline constexpr std::string_view kRunStateClose = "0";
inline constexpr std::string_view kRunStateMinimize = "1";
inline constexpr std::string_view kRunStateIgnore = "2";
inline constexpr std::string_view kRunStateTray = "3";
inline constexpr std::string_view kRunStateHide = "4";

// Section JH: the scan bound of the task numbers.
inline constexpr std::string_view kTaskBound = "ALL";

// The single-instance marker in the temporary folder.
inline constexpr std::string_view kMarkerFileName = "tolvgard.ini";
inline constexpr std::string_view kMarkerSection = "check";
inline constexpr std::string_view kMarkerKey = "value";

}  // namespace pelvane::keys
