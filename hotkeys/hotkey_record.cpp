/*
 * Maps a stored hotkey record to the action it runs. kSystemFunctions lists the 24 system
 * functions, each with its list name, the code stored as a record's target, a mark and its
 * SystemFunction. CodeAmong indexes the table by an enumerator's value, so the entries must stay
 * in enumerator order. ClassifyHotkey tests the web mark, then the early codes, the end and typing
 * marks and the late codes, and treats anything else as a path.
 */
#include "hotkeys/hotkey_record.h"

#include <optional>

namespace pelvane {

using enum SystemFunction;

// Entries with an empty code are never matched by a target; those records are told apart by their
// marks instead.
const std::array<SystemFunctionEntry, 24> kSystemFunctions = {{
    {"音量+", ">", "音量+", HotkeyMark::None, VolumeUp},
    {"音量-", "<", "音量-", HotkeyMark::None, VolumeDown},
    {"静音*", "jy", "静音", HotkeyMark::None, Mute},
    {"关闭显示器", "&", "关闭显示器", HotkeyMark::None, MonitorOff},
    {"我的电脑", "!", "我的电脑", HotkeyMark::None, MyComputer},
    {"我的文档", "~", "我的文档", HotkeyMark::None, MyDocuments},
    {"资源管理器", "$", "资源管理器", HotkeyMark::None, Explorer},
    {"控制面板", "^", "控制面板", HotkeyMark::None, ControlPanel},
    {"隐藏/显示程序", "*", "隐藏/显示程序", HotkeyMark::None, HideShow},
    {"结束本程序", "@", "结束本程序", HotkeyMark::None, Quit},
    {"结束进程", "", "结束进程", HotkeyMark::EndProcess, EndProcess},
    {"开/关光驱", "((", "开/关光驱", HotkeyMark::None, CdDoor},
    {"粘贴文字", "", "粘贴文字", HotkeyMark::Typing, TypeText},
    {"关闭当前窗口", "#", "关闭当前窗口", HotkeyMark::None, CloseWindow},
    {"最大化当前窗口", "%", "最大化当前窗口", HotkeyMark::None, MaximiseWindow},
    {"禁/启当前窗口最顶", "(", "禁/启 当前窗口最顶", HotkeyMark::None, TopMostWindow},
    {"模拟鼠标左键", "[", "模拟鼠标左键", HotkeyMark::None, LeftClick},
    {"模拟鼠标右键", "]", "模拟鼠标右键", HotkeyMark::None, RightClick},
    {"模拟鼠标上移", "\\", "模拟鼠标上移", HotkeyMark::None, MouseUp},
    {"模拟鼠标下移", "/", "模拟鼠标下移", HotkeyMark::None, MouseDown},
    {"模拟鼠标左移", ",", "模拟鼠标左移", HotkeyMark::None, MouseLeft},
    {"模拟鼠标右移", ".", "模拟鼠标右移", HotkeyMark::None, MouseRight},
    {"以网页打开剪贴板信息", ")", "以网页打开剪贴板信息", HotkeyMark::None, ClipboardAsWebAddress},
    {"禁用/启用热键", "?", "禁用/启用热键", HotkeyMark::Suspend, SuspendHotkeys},
}};

namespace {

// The codes tested before the marks, and those tested after them.
constexpr std::array<SystemFunction, 10> kEarlyCodes = {VolumeUp,  VolumeDown, Mute,    ClipboardAsWebAddress,
                                                        LeftClick, RightClick, MouseUp, MouseDown,
                                                        MouseLeft, MouseRight};
// The marks are tested between the two lists: a target equal to a late code but carrying an end or
// typing mark runs as that mark's kind, while an early code wins over the marks.
constexpr std::array<SystemFunction, 12> kLateCodes = {CloseWindow, MaximiseWindow, TopMostWindow, SuspendHotkeys,
                                                       MyComputer,  MyDocuments,    Explorer,      ControlPanel,
                                                       HideShow,    Quit,           CdDoor,        MonitorOff};

// Linear search in list order; the first function whose code equals target is returned.
template <std::size_t N>
std::optional<SystemFunction> CodeAmong(std::string_view target, const std::array<SystemFunction, N>& functions) {
  for (SystemFunction f : functions) {
    if (kSystemFunctions[static_cast<std::size_t>(f)].code == target) return f;
  }
  return std::nullopt;
}

}  // namespace

HotkeyAction ClassifyHotkey(const HotkeyRecord& r) {
  // Tested first, so a web-address record whose target equals a code such as ">" still opens as an
  // address.
  if (!r.webMark.empty()) return {HotkeyKind::WebAddress, VolumeUp, r.target};
  if (auto f = CodeAmong(r.target, kEarlyCodes)) return {HotkeyKind::System, *f, r.target};
  // Only the exact text "1" counts as the end mark, while any non-empty typing mark counts.
  if (r.endMark == "1") return {HotkeyKind::EndProcess, EndProcess, r.target};
  if (!r.typingMark.empty()) return {HotkeyKind::TypeText, TypeText, r.target};
  if (auto f = CodeAmong(r.target, kLateCodes)) return {HotkeyKind::System, *f, r.target};
  // Anything unmatched, such as a program's file path, is opened as a path.
  return {HotkeyKind::Path, VolumeUp, r.target};
}

}  // namespace pelvane
