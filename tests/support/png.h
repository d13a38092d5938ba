// A minimal PNG writer (stored deflate blocks), enough for screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelvane::testing_support {

// `rgb` holds width * height pixels, 3 bytes each, rows top to bottom.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace pelvane::testing_support
