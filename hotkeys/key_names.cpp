/*
 * Maps virtual-key codes to the names shown in the hotkey box and turns a held-modifier mask into
 * its display prefix, stored form and registration flags. Two eight-entry tables, one without and
 * one with the Windows key, are indexed by the Shift/Ctrl/Alt mask. ModifierFlags searches both by
 * stored text to go from a record back to flags.
 */
#include "hotkeys/key_names.h"

#include <array>

namespace pelvane {
namespace {

// One modifier combination: the text shown, the text stored in a record, and the registration
// flags it stands for.
struct Forms {
  std::string_view display, stored;
  int flags;
};

// Indexed by the mask (Shift 1, Ctrl 2, Alt 4); the two forms order the
// names differently and both orders are stored in existing files.
constexpr std::array<Forms, 8> kPlain = {{
    {"", "", 0},
    {"Shift + ", "Shift", kModShift},
    {"Ctrl + ", "Ctrl", kModControl},
    {"Shift + Ctrl + ", "Ctrl+Shift", kModControl | kModShift},
    {"Alt + ", "Alt", kModAlt},
    {"Alt + Shift + ", "Shift+Alt", kModAlt | kModShift},
    {"Alt + Ctrl + ", "Ctrl+Alt", kModAlt | kModControl},
    {"Alt + Shift + Ctrl + ", "Ctrl+Alt+Shift", kModAlt | kModControl | kModShift},
}};

// Same order as kPlain, with kModWin in every entry, so index 0 is the Windows key alone.
constexpr std::array<Forms, 8> kWithWin = {{
    {"Win + ", "Win", kModWin},
    {"Shift + Win + ", "Shift+Win", kModWin | kModShift},
    {"Win + Ctrl + ", "Ctrl+Win", kModWin | kModControl},
    {"Win + Shift + Ctrl + ", "Ctrl+Shift+Win", kModWin | kModControl | kModShift},
    {"Win + Alt + ", "Alt+Win", kModWin | kModAlt},
    {"Win + Shift + Alt + ", "Shift+Alt+Win", kModWin | kModAlt | kModShift},
    {"Win + Alt + Ctrl + ", "Ctrl+Alt+Win", kModWin | kModAlt | kModControl},
    {"Win + Alt + Shift + Ctrl + ", "Ctrl+Alt+Shift+Win", kModWin | kModAlt | kModControl | kModShift},
}};

// Only the low three bits index the table, so no mask reads past it; e.g. mask 6 (Ctrl+Alt) gives
// "Ctrl+Alt".
const Forms& FormsOf(int mask, bool win) { return (win ? kWithWin : kPlain)[static_cast<std::size_t>(mask & 7)]; }

}  // namespace

std::string KeyName(int code) {
  switch (code) {
    case 9:
      return "Tab";
    case 13:
      return "回车";
    case 19:
      return "Pause Break";
    case 32:
      return "空格";
    case 33:
      return "PgUp";
    case 34:
      return "PgDn";
    case 35:
      return "End";
    case 36:
      return "Home";
    case 37:
      return "左";
    case 38:
      return "上";
    case 39:
      return "右";
    case 40:
      return "下";
    case 45:
      return "Insert";
    case 46:
      return "Delete";
    case 106:
      return "小 *";
    case 107:
      return "小 +";
    case 109:
      return "小 -";
    case 111:
      return "小 /";
    case 145:
      return "Scroll Lock";
    case 186:
      return ";";
    case 187:
      return "=";
    case 188:
      return ",";
    case 189:
      return "-";
    case 190:
      return ".";
    case 191:
      return "/";
    case 192:
      return "~";
    case 219:
      return "[";
    case 220:
      return "\\";
    case 221:
      return "]";
    case 222:
      return "'";
    default:
      break;
  }
  // Digit and letter keys have their ASCII codes as virtual-key codes, so the code is its own
  // name; e.g. 65 gives "A".
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) return std::string(1, static_cast<char>(code));
  std::string name;
  // Numpad digits 96..105 and F1..F12 (112..123) are built from the code, e.g. 113 gives "F2";
  // other codes end with an empty name.
  if (code >= 96 && code <= 105) name.append("小 ").append(std::to_string(code - 96));
  if (code >= 112 && code <= 123) name.append("F").append(std::to_string(code - 111));
  return name;
  return {};
}

int ModifierFlags(std::string_view stored) {
  if (stored.empty()) return 0;
  for (const auto* table : {&kPlain, &kWithWin}) {
    for (const Forms& f : *table) {
      // Matching is on exact text only, and no two stored forms are equal, so the first hit is the
      // only one.
      if (f.stored == stored) return f.flags;
    }
  }
  return 0;
}

std::string_view DisplayPrefix(int mask, bool win) { return FormsOf(mask, win).display; }
std::string_view StoredForm(int mask, bool win) { return FormsOf(mask, win).stored; }

}  // namespace pelvane
