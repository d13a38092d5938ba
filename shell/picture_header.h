// The size of a picture file read from its header, before any decoder is
// given the file: a picture too large to decode within reason is refused
// before a decoder would allocate the whole bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace pelvane {

struct PictureSize {
  std::int64_t width = 0, height = 0;
  bool operator==(const PictureSize&) const = default;
};

// Reads up to `count` bytes at `offset` into `into`; fewer at the end of
// the file, none past it.
using ReadAt = std::function<std::size_t(std::uint64_t offset, void* into, std::size_t count)>;

// The largest size among the frames of a JPEG, BMP, GIF or PNG file, from
// its headers; nothing for another format or a damaged header.
std::optional<PictureSize> PictureSizeOf(const ReadAt& read);

// A picture is decoded whole by some decoders before it is scaled: beyond
// this many pixels it is not shown.
inline constexpr std::int64_t kMaxPicturePixels = 40'000'000;

bool DecodableSize(const PictureSize& size);

}  // namespace pelvane
