// The panel window's design size, in twips.
#pragma once

namespace pelvane {

inline constexpr int kPanelWidthTwips = 9165;
inline constexpr int kPanelHeightTwips = 5850;
inline constexpr char kPanelCaption[] = "Pelvane 1.2";

}  // namespace pelvane
