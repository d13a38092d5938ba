/*
 * Describes the task editor window as one constant table: every control with its kind, caption,
 * parent, place in twips and whether it starts shown. Compile-time checks keep the table's order
 * the same as EditorControl and put each parent before its children. Because of that order,
 * EntryOf can look up an entry by taking the control's enum value as an array index. EditorLayout
 * hands the whole table out, parents first, so a window built by walking it in order already has
 * each frame or group when its contents arrive.
 */
#include "tasks/task_editor_layout.h"

#include <array>

namespace pelvane {
namespace {

using C = EditorControl;
using K = ControlKind;

// A place given in pixels at 96 dpi, in twips.
constexpr TwipRect P(int x, int y, int w, int h) { return {x * 15, y * 15, w * 15, h * 15}; }

// The order here must follow EditorControl exactly, with one entry per control; the checks below
// reject anything else. Places are in the window's inner area, not relative to the parent:
// CountdownBox at x=380 sits inside CountdownFrame at x=372. P multiplies by 15, so P(6, 2, 604,
// 396) becomes {90, 30, 9060, 5940}, and 6+604=610 pixels stays within the 616-pixel inner width.
// The detail frames from IntervalFrame to EndProcessFrame share the rectangle P(154, 126, 442,
// 190) and all start hidden. ListPage also starts hidden over EditorPage.
constexpr ControlEntry kLayout[] = {
    {C::Frame, K::Frame, "计划任务", C::None, P(6, 2, 604, 396)},
    {C::EditorPage, K::Group, "", C::Frame, P(6, 2, 604, 396)},
    {C::ListPage, K::Group, "", C::Frame, P(6, 2, 604, 396), false},

    {C::PathLabel, K::Label, "执行路径", C::EditorPage, P(18, 25, 54, 16)},
    {C::PathBox, K::Edit, "", C::EditorPage, P(74, 22, 262, 21)},
    {C::AddButton, K::Button, "添加", C::EditorPage, P(340, 21, 44, 23)},
    {C::WebButton, K::Button, "网址", C::EditorPage, P(388, 21, 44, 23)},
    {C::PathIcon, K::Picture, "", C::EditorPage, P(440, 14, 32, 32)},
    {C::WindowStyleList, K::DropList, "", C::EditorPage, P(480, 22, 116, 21)},

    {C::TimeLabel, K::Label, "执行时间", C::EditorPage, P(18, 58, 54, 16)},
    {C::TimeBox, K::TimeEdit, "", C::EditorPage, P(74, 52, 70, 26)},
    {C::SpinUp, K::Button, "+", C::EditorPage, P(146, 52, 18, 13)},
    {C::SpinDown, K::Button, "-", C::EditorPage, P(146, 65, 18, 13)},
    {C::NowButton, K::Button, "当前时间", C::EditorPage, P(170, 53, 66, 24)},
    {C::ReminderButton, K::Button, "系统提醒", C::EditorPage, P(240, 53, 66, 24)},
    {C::IntervalButton, K::Button, "设置间隔时间", C::EditorPage, P(310, 53, 90, 24)},
    {C::SystemOpList, K::DropList, kSystemOpCaption, C::EditorPage, P(406, 54, 190, 21)},

    {C::NameLabel, K::Label, "名称", C::EditorPage, P(18, 91, 54, 16)},
    {C::NameBox, K::Edit, "", C::EditorPage, P(74, 88, 196, 21)},
    {C::NewWindowBox, K::CheckBox, "新窗口打开", C::EditorPage, P(276, 89, 90, 20), false},
    {C::CountdownFrame, K::Frame, "关机前提醒", C::EditorPage, P(372, 78, 224, 42), false},
    {C::CountdownBox, K::CheckBox, "倒计时提醒", C::CountdownFrame, P(380, 95, 84, 20)},
    {C::CountdownSeconds, K::Edit, "15", C::CountdownFrame, P(466, 95, 40, 20), false},
    {C::CountdownLabel, K::Label, "秒倒计时提示", C::CountdownFrame, P(510, 98, 82, 16), false},

    {C::KindFrame, K::Frame, "类型", C::EditorPage, P(18, 126, 128, 190)},
    {C::KindDaily, K::Option, "每天时间", C::KindFrame, P(28, 150, 112, 20)},
    {C::KindWeekday, K::Option, "指定星期", C::KindFrame, P(28, 180, 112, 20)},
    {C::KindMonthDay, K::Option, "指定月日", C::KindFrame, P(28, 210, 112, 20)},
    {C::KindDayOfMonth, K::Option, "指定每号", C::KindFrame, P(28, 240, 112, 20)},
    {C::KindStartup, K::Option, "当Pelvane启动", C::KindFrame, P(28, 270, 112, 20)},

    {C::IntervalFrame, K::Frame, "间隔执行", C::EditorPage, P(154, 126, 442, 190), false},
    {C::UnitCaption, K::Label, "间隔选择", C::IntervalFrame, P(166, 152, 56, 16)},
    {C::UnitList, K::DropList, "", C::IntervalFrame, P(226, 148, 90, 21)},
    {C::EveryLabel, K::Label, "每", C::IntervalFrame, P(166, 188, 16, 16)},
    {C::IntervalValue, K::Edit, "30", C::IntervalFrame, P(186, 185, 60, 21)},
    {C::UnitLabel, K::Label, "秒", C::IntervalFrame, P(250, 188, 36, 16)},
    {C::OnceLabel, K::Label, "执行一次", C::IntervalFrame, P(290, 188, 60, 16)},
    {C::CountCaption, K::Label, "循环次数", C::IntervalFrame, P(166, 224, 56, 16)},
    {C::RepeatCount, K::Edit, "2", C::IntervalFrame, P(226, 221, 60, 21)},
    {C::EndlessBox, K::CheckBox, "无限循环", C::IntervalFrame, P(296, 221, 90, 20)},

    {C::WeekdayFrame, K::Frame, "指定星期", C::EditorPage, P(154, 126, 442, 190), false},
    {C::WeekdayList, K::List, "", C::WeekdayFrame, P(166, 146, 130, 150)},

    {C::MonthDayFrame, K::Frame, "指定月日", C::EditorPage, P(154, 126, 442, 190), false},
    {C::MonthList, K::List, "", C::MonthDayFrame, P(166, 146, 90, 160)},
    {C::MonthDayList, K::List, "", C::MonthDayFrame, P(266, 146, 90, 160)},

    {C::DayOfMonthFrame, K::Frame, "指定每号", C::EditorPage, P(154, 126, 442, 190), false},
    {C::DayList, K::List, "", C::DayOfMonthFrame, P(166, 146, 90, 160)},

    {C::StartupFrame, K::Frame, "当Pelvane启动", C::EditorPage, P(154, 126, 442, 190), false},
    {C::DaysBox, K::Edit, "0", C::StartupFrame, P(166, 160, 56, 21)},
    {C::DaysLabel, K::Label, "天", C::StartupFrame, P(226, 163, 20, 16)},
    {C::HoursBox, K::Edit, "0", C::StartupFrame, P(256, 160, 56, 21)},
    {C::HoursLabel, K::Label, "时", C::StartupFrame, P(316, 163, 20, 16)},
    {C::MinutesBox, K::Edit, "0", C::StartupFrame, P(346, 160, 56, 21)},
    {C::MinutesLabel, K::Label, "分", C::StartupFrame, P(406, 163, 20, 16)},
    {C::SecondsBox, K::Edit, "60", C::StartupFrame, P(436, 160, 56, 21)},
    {C::SecondsLabel, K::Label, "秒", C::StartupFrame, P(496, 163, 20, 16)},

    {C::ReminderFrame, K::Frame, "系统提醒", C::EditorPage, P(154, 126, 442, 190), false},
    {C::ReminderBox, K::CheckBox, "弹出提醒文字", C::ReminderFrame, P(166, 144, 110, 20)},
    {C::ReminderText, K::MultiLineEdit, "", C::ReminderFrame, P(166, 166, 200, 140), false},
    {C::MusicBox, K::CheckBox, "音乐播放", C::ReminderFrame, P(376, 144, 90, 20)},
    {C::MusicGroup, K::Group, "", C::ReminderFrame, P(376, 166, 214, 140), false},
    {C::MusicFile, K::Edit, "", C::MusicGroup, P(376, 166, 150, 21)},
    {C::AddMusicButton, K::Button, "添加音乐", C::MusicGroup, P(530, 165, 60, 23)},
    {C::PlayCountLabel, K::Label, "播放次数", C::MusicGroup, P(376, 201, 54, 16)},
    {C::PlayCount, K::Edit, "1", C::MusicGroup, P(432, 198, 40, 21)},
    {C::TestButton, K::Button, "测试", C::MusicGroup, P(478, 197, 54, 23)},
    {C::PauseButton, K::Button, "暂停", C::MusicGroup, P(536, 197, 54, 23)},
    {C::VolumeLabel, K::Label, "音量", C::MusicGroup, P(376, 238, 30, 16)},
    {C::VolumeSlider, K::Slider, "", C::MusicGroup, P(408, 232, 182, 30)},

    {C::ProcessFrame, K::Frame, "判断进程", C::EditorPage, P(154, 126, 442, 190), false},
    {C::WhenAbsentBox, K::CheckBox, "当没此进程", C::ProcessFrame, P(166, 144, 100, 20)},
    {C::AbsentGroup, K::Group, "", C::ProcessFrame, P(166, 168, 424, 120), false},
    {C::AbsentLabel, K::Label, "当没进程", C::AbsentGroup, P(166, 175, 56, 16)},
    {C::CheckName, K::Edit, "", C::AbsentGroup, P(226, 172, 160, 21)},
    {C::CheckPickButton, K::Button, "+", C::AbsentGroup, P(390, 171, 24, 23)},
    {C::ThenRunLabel, K::Label, "则运行", C::AbsentGroup, P(166, 207, 56, 16)},
    {C::WhenAbsentPath, K::ReadOnlyEdit, "", C::AbsentGroup, P(226, 204, 300, 21)},
    {C::WhenAbsentBrowse, K::Button, "路径", C::AbsentGroup, P(530, 203, 54, 23)},
    {C::WhenPresentBox, K::CheckBox, "当有则运行", C::AbsentGroup, P(166, 236, 100, 20)},
    {C::PresentGroup, K::Group, "", C::AbsentGroup, P(226, 260, 364, 24), false},
    {C::WhenPresentPath, K::ReadOnlyEdit, "", C::PresentGroup, P(226, 262, 300, 21)},
    {C::WhenPresentBrowse, K::Button, "路径", C::PresentGroup, P(530, 261, 54, 23)},

    {C::FileFrame, K::Frame, "文件操作", C::EditorPage, P(154, 126, 442, 190), false},
    {C::SourcePart, K::Frame, "添加要删除的文件或文件夹", C::FileFrame, P(166, 142, 420, 50)},
    {C::SourceBox, K::Edit, "", C::SourcePart, P(176, 162, 300, 21)},
    {C::SourceFileButton, K::Button, "文件", C::SourcePart, P(480, 161, 48, 23)},
    {C::SourceFolderButton, K::Button, "目录", C::SourcePart, P(532, 161, 48, 23)},
    {C::DeleteModes, K::Group, "", C::FileFrame, P(176, 198, 220, 20)},
    {C::DeleteDirect, K::Option, "直接删除", C::DeleteModes, P(176, 198, 90, 20)},
    {C::DeleteRecycle, K::Option, "删除到回收站", C::DeleteModes, P(276, 198, 110, 20)},
    {C::DestinationPart, K::Frame, "复制到此目录", C::FileFrame, P(166, 222, 420, 50)},
    {C::DestinationBox, K::Edit, "", C::DestinationPart, P(176, 242, 352, 21)},
    {C::DestinationFolderButton, K::Button, "目录", C::DestinationPart, P(532, 241, 48, 23)},
    {C::KeepExistingBox, K::CheckBox, "不替换原有文件以时间命名", C::FileFrame, P(166, 284, 200, 20)},
    {C::NoProgressBox, K::CheckBox, "不显示进度条", C::FileFrame, P(376, 284, 120, 20)},

    {C::EndProcessFrame, K::Frame, "添加要结束进程", C::EditorPage, P(154, 126, 442, 190), false},
    {C::EndName, K::Edit, "", C::EndProcessFrame, P(166, 156, 200, 21)},
    {C::EndPickButton, K::Button, "+", C::EndProcessFrame, P(370, 155, 24, 23)},

    {C::DeleteAfterBox, K::CheckBox, "运行一次后删除本任务", C::EditorPage, P(18, 330, 160, 20)},
    {C::ClearAfterBox, K::CheckBox, "运行一次后清空本任务", C::EditorPage, P(184, 330, 160, 20)},
    {C::SaveButton, K::Button, "确定", C::EditorPage, P(400, 326, 90, 28)},
    {C::ListButton, K::Button, "查看", C::EditorPage, P(500, 326, 90, 28)},
    {C::HomeLink, K::Link, "访问主页--", C::EditorPage, P(18, 366, 90, 16)},

    {C::TaskList, K::TaskTable, "", C::ListPage, P(18, 22, 578, 296)},
    {C::ListAddButton, K::Button, "添加", C::ListPage, P(300, 326, 90, 28)},
    {C::RefreshButton, K::Button, "涮新", C::ListPage, P(400, 326, 90, 28)},
    {C::DeleteButton, K::Button, "删除", C::ListPage, P(500, 326, 90, 28)},
};

// Count is the enumerator after DeleteButton, and Frame is 0, so Count equals the number of real
// controls. Adding a control to the enum without giving it an entry, or the reverse, stops the
// build here.
static_assert(std::size(kLayout) == static_cast<std::size_t>(C::Count), "every control has its place");

// InOrder is constexpr, so the static_assert below runs this loop while compiling, and a bad table
// never reaches run time.
constexpr bool InOrder() {
  for (std::size_t i = 0; i < std::size(kLayout); ++i) {
    // Entry i must describe control i; this is the only thing that makes EntryOf's direct indexing
    // land on the right entry.
    if (kLayout[i].id != static_cast<C>(i)) return false;
    // A parent must be None or an entry listed earlier, which also rules out a control being its
    // own parent and rules out cycles. The None test comes first because None is -1, and casting
    // that to size_t would give a huge index that fails the comparison. Only Frame uses None.
    if (kLayout[i].parent != C::None && static_cast<std::size_t>(kLayout[i].parent) >= i) return false;
  }
  return true;
}
// Swapping two entries, or listing a control before the frame or group it shows in, breaks the
// build here.
static_assert(InOrder(), "the layout lists the controls in order, each after its frame");

}  // namespace

// The span views the static array itself, so it stays valid for the whole program and costs no
// copy.
std::span<const ControlEntry> EditorLayout() { return kLayout; }

// The enum value is the index because InOrder holds. The argument must be a real control from
// Frame to DeleteButton, not None or Count.
const ControlEntry& EntryOf(EditorControl id) { return kLayout[static_cast<std::size_t>(id)]; }

}  // namespace pelvane
