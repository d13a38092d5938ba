// One global hotkey as section HOT stores it, the 24 system functions of
// the hotkey dialog, and the rule that tells which action a record stands for.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pelvane {

struct HotkeyRecord {
  std::string combination;  // "n": display form, e.g. "Ctrl + A"
  std::string name;         // "v"
  std::string modifiers;    // "m": stored form, e.g. "Ctrl+Alt"
  std::string keyCode;      // "c": virtual-key code in decimal
  std::string target;       // "p"
  std::string webMark;      // "e": "1" for a web address
  std::string typingMark;   // "a": "1" for text to type
  std::string endMark;      // "b": "1" for a process name to end
  bool operator==(const HotkeyRecord&) const = default;
};

// The built-in functions a record's target can name.
enum class SystemFunction {
  VolumeUp,
  VolumeDown,
  Mute,
  MonitorOff,
  MyComputer,
  MyDocuments,
  Explorer,
  ControlPanel,
  HideShow,
  Quit,
  EndProcess,  // no code: the target is the process name
  CdDoor,
  TypeText,  // no code: the target is the text
  CloseWindow,
  MaximiseWindow,
  TopMostWindow,
  LeftClick,
  RightClick,
  MouseUp,
  MouseDown,
  MouseLeft,
  MouseRight,
  ClipboardAsWebAddress,
  SuspendHotkeys,
};

enum class HotkeyMark { None, EndProcess, Typing, Suspend };

struct SystemFunctionEntry {
  std::string_view caption;  // in the dialog's list
  std::string_view code;     // the target "p"; "" where the user supplies it
  std::string_view name;     // the record's name "v"
  HotkeyMark mark;
  SystemFunction function;
};

// In list order: a record's marks follow the list position at the time it
// was added.
extern const std::array<SystemFunctionEntry, 24> kSystemFunctions;
inline constexpr int kEndProcessPosition = 10;
inline constexpr int kTypeTextPosition = 12;
inline constexpr int kSuspendPosition = 23;

enum class HotkeyKind { WebAddress, Path, TypeText, EndProcess, System };

struct HotkeyAction {
  HotkeyKind kind = HotkeyKind::Path;
  SystemFunction function = SystemFunction::VolumeUp;  // for System
  std::string argument;                                // the target
  bool operator==(const HotkeyAction&) const = default;
};

// Which action the record stands for. A web mark wins over every code; a
// typing or end-process record whose text is one of the first codes
// performs that code.
HotkeyAction ClassifyHotkey(const HotkeyRecord& record);

}  // namespace pelvane
