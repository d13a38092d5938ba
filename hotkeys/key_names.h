// Key names and the two text forms of a modifier combination, as the hotkey
// records store them.
#pragma once

#include <string>
#include <string_view>

namespace pelvane {

// Modifier bits of a key event's mask. The Windows key is not in the mask.
inline constexpr int kMaskShift = 1;
inline constexpr int kMaskCtrl = 2;
inline constexpr int kMaskAlt = 4;

// The system's registration flags.
inline constexpr int kModAlt = 1;
inline constexpr int kModControl = 2;
inline constexpr int kModShift = 4;
inline constexpr int kModWin = 8;

// The text shown for a virtual-key code after the display prefix; "" for a
// code without a name (the modifiers themselves, Caps Lock, F13 upward...).
std::string KeyName(int code);

// The registration flags of a stored form. Only the exact stored forms
// count; anything else, the empty text included, gives 0.
int ModifierFlags(std::string_view stored);

// The display prefix ("Alt + Shift + ") and the stored form ("Shift+Alt")
// of the held modifiers `mask`, with or without the Windows key.
std::string_view DisplayPrefix(int mask, bool win);
std::string_view StoredForm(int mask, bool win);

}  // namespace pelvane
