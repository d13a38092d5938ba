// Names of the launcher's sections and record keys, and the fixed texts the
// launcher hands to the system.
#pragma once

#include <string_view>

#include "core/slots.h"
#include "platform/dialogs.h"

namespace pelvane::launcher {

// Section of the icons added before any group was chosen.
inline constexpr std::string_view kNoGroupSection = "Label3";
// Key of the group list's size in section 统计, and of a group's icon count.
inline constexpr std::string_view kGroupCountKey = "b";
inline constexpr std::string_view kIconCountKey = "count";

// Letters that follow the slot number in a record's keys.
inline constexpr std::string_view kCaptionSuffix = "m";
inline constexpr std::string_view kIconFileSuffix = "g";
inline constexpr std::string_view kWebMarkSuffix = "e";
inline constexpr std::string_view kWebMarkSet = "1";

// Resolved against the working directory, as the program always did.
inline constexpr std::string_view kClickSound = "Run.wav";
// The external icon of web addresses added by dropping.
inline constexpr std::string_view kWebIcon = "ico\\1.ico";
inline constexpr std::string_view kShortcutExtension = "lnk";
inline constexpr std::string_view kInternetShortcutExtension = "url";
inline constexpr std::string_view kQuestionTitle = platform::kQuestionTitle;
inline constexpr std::string_view kReplaceQuestionStart = "是否替换 ";
inline constexpr std::string_view kReplaceQuestionEnd = " 图标";
// Shown on the grid while the group shown has no icon.
inline constexpr std::string_view kEmptyGroupHelp = "拖放文件到这里添加图标，右键点击打开菜单";
// The search line while icons are found by typing: "查找：wx    找到 3 个".
inline constexpr std::string_view kSearchLineStart = "查找：";
inline constexpr std::string_view kSearchCountStart = "    找到 ";
inline constexpr std::string_view kSearchCountEnd = " 个";
// Shown on the grid when nothing matches what was typed.
inline constexpr std::string_view kNoSearchResult = "没有找到图标";

inline constexpr int kCellCount = 32;
inline constexpr int kCellColumns = 8;
inline constexpr int kPageCount = 10;  // overflow pages; page 0 is the main page
inline constexpr int kGroupButtonCount = 10;

}  // namespace pelvane::launcher
