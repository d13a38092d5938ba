/*
 * Finds a picture's pixel size from the leading bytes of a BMP, JPEG, PNG or GIF file, read
 * through a ReadAt callback instead of loading the file. PictureSizeOf picks the format from the
 * first two bytes and hands one Reader, already past them, to the matching parser, which reads the
 * header fields in that format's byte order. A GIF is scanned frame by frame so that the widest
 * and tallest frame counts. DecodableSize then checks the result against kMaxPicturePixels.
 */
#include "shell/picture_header.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace pelvane {
namespace {

// Sequential reading with a small buffer over ReadAt.
class Reader {
 public:
  explicit Reader(const ReadAt& read) : read_(read) {}

  // The buffer refills when it is used up. start_ moves on by the bytes the buffer held, so after
  // a first 4096-byte read the next read starts at offset 4096. A read of zero bytes is the end of
  // the file.
  std::optional<std::uint8_t> Byte() {
    if (pos_ >= end_) {
      start_ += end_;
      end_ = read_(start_, buffer_.data(), buffer_.size());
      pos_ = 0;
      if (end_ == 0) return std::nullopt;
    }
    return buffer_[pos_++];
  }
  // A skip inside the buffer only moves pos_. A longer one moves start_ instead: with end_ 4096,
  // pos_ 4000 and count 200, start_ grows by 4096 + 104, which is 200 bytes past the current
  // position. With pos_ and end_ at zero, the next Byte refills from there.
  bool Skip(std::uint64_t count) {
    const std::uint64_t inBuffer = end_ - pos_;
    if (count <= inBuffer) {
      pos_ += static_cast<std::size_t>(count);
      return true;
    }
    start_ += end_ + (count - inBuffer);
    pos_ = end_ = 0;
    return true;
  }
  // Least significant byte first, so 0x34 then 0x12 give 0x1234. Big below goes the other way:
  // 0x12 then 0x34 give 0x1234.
  std::optional<std::uint32_t> Little(int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
      const auto b = Byte();
      if (!b) return std::nullopt;
      v |= static_cast<std::uint32_t>(*b) << (8 * i);
    }
    return v;
  }
  std::optional<std::uint32_t> Big(int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
      const auto b = Byte();
      if (!b) return std::nullopt;
      v = (v << 8) | *b;
    }
    return v;
  }

 private:
  const ReadAt& read_;
  std::array<std::uint8_t, 4096> buffer_{};
  std::uint64_t start_ = 0;  // file offset of buffer_[0]
  std::size_t pos_ = 0, end_ = 0;
};

std::optional<PictureSize> Sized(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  return PictureSize{width, height};
}

std::optional<PictureSize> BmpSize(Reader& r) {
  // Two bytes are already read, so twelve more reach offset 14, where the size of the info header
  // sits. A 12-byte header holds 16-bit dimensions; any other size is read as 32-bit signed ones.
  if (!r.Skip(12)) return std::nullopt;  // rest of the file header
  const auto headerSize = r.Little(4);
  if (!headerSize) return std::nullopt;
  if (*headerSize == 12) {
    const auto w = r.Little(2), h = r.Little(2);
    if (!w || !h) return std::nullopt;
    return Sized(*w, *h);
  }
  // Both values are read unsigned and then reinterpreted as signed 32-bit, so a stored height of
  // 0xFFFFFF38 is -200 and counts as 200.
  const auto w = r.Little(4), h = r.Little(4);
  if (!w || !h) return std::nullopt;
  // A negative height marks a picture stored top row first.
  return Sized(static_cast<std::int32_t>(*w), std::llabs(static_cast<std::int32_t>(*h)));
}

std::optional<PictureSize> PngSize(Reader& r) {
  // Six more bytes finish the eight-byte signature. The first chunk's type must match the value
  // checked below, and its data opens with the big-endian width and then the height.
  if (!r.Skip(6)) return std::nullopt;  // rest of the signature
  const auto length = r.Big(4), type = r.Big(4);
  if (!length || !type || *type != 0x49484452u) return std::nullopt;  // "IHDR"
  const auto w = r.Big(4), h = r.Big(4);
  if (!w || !h) return std::nullopt;
  return Sized(*w, *h);
}

// Each sub-block is a length byte followed by that many bytes. A zero length ends the chain, and a
// missing byte counts as failure.
bool SkipGifSubBlocks(Reader& r) {
  for (;;) {
    const auto size = r.Byte();
    if (!size) return false;
    if (*size == 0) return true;
    if (!r.Skip(*size)) return false;
  }
}

// The logical screen, and every frame, which may be larger than the screen.
std::optional<PictureSize> GifSize(Reader& r) {
  const auto w = r.Little(2), h = r.Little(2);
  const auto flags = r.Byte();
  if (!w || !h || !flags || !r.Skip(2)) return std::nullopt;
  PictureSize size{*w, *h};
  // Flag bit 0x80 marks a table of 3 << (n + 1) bytes, where n is the low three bits: n = 7 gives
  // 768 bytes, all skipped.
  if (*flags & 0x80) r.Skip(3u << ((*flags & 7) + 1));
  for (;;) {
    const auto block = r.Byte();
    if (!block || *block == 0x3B) break;  // the end of the file, or its trailer
    if (*block == 0x21) {
      if (!r.Byte() || !SkipGifSubBlocks(r)) break;
    } else if (*block == 0x2C) {
      const auto left = r.Little(2), top = r.Little(2), fw = r.Little(2), fh = r.Little(2);
      const auto local = r.Byte();
      if (!left || !top || !fw || !fh || !local) break;
      // A frame at left 90 with width 20 on a 100-wide screen raises the width to 110.
      size.width = std::max<std::int64_t>(size.width, *left + *fw);
      size.height = std::max<std::int64_t>(size.height, *top + *fh);
      if (*local & 0x80) r.Skip(3u << ((*local & 7) + 1));
      if (!r.Byte() || !SkipGifSubBlocks(r)) break;  // the code size, then the data
    } else {
      // An unknown block, like a failed read, ends the scan, and the size gathered so far is still
      // returned.
      break;
    }
  }
  return Sized(size.width, size.height);
}

// The first frame header after the markers before it.
std::optional<PictureSize> JpegSize(Reader& r) {
  for (;;) {
    auto b = r.Byte();
    if (!b || *b != 0xFF) return std::nullopt;
    while (b && *b == 0xFF) b = r.Byte();  // fill bytes
    if (!b) return std::nullopt;
    const std::uint8_t marker = *b;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;           // data before any frame
    const auto length = r.Big(2);
    if (!length || *length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      const auto precision = r.Byte();
      // The frame header holds height before width, after a one-byte precision.
      const auto h = r.Big(2), w = r.Big(2);
      if (!precision || !w || !h) return std::nullopt;
      return Sized(*w, *h);
    }
    // The length counts its own two bytes, so a length of 16 skips 14 more.
    r.Skip(*length - 2u);
  }
}

}  // namespace

std::optional<PictureSize> PictureSizeOf(const ReadAt& read) {
  Reader r(read);
  const auto b0 = r.Byte(), b1 = r.Byte();
  if (!b0 || !b1) return std::nullopt;
  if (*b0 == 'B' && *b1 == 'M') return BmpSize(r);
  if (*b0 == 0xFF && *b1 == 0xD8) return JpegSize(r);
  if (*b0 == 0x89 && *b1 == 'P') return PngSize(r);
  if (*b0 == 'G' && *b1 == 'I') {
    const auto f = r.Byte(), v1 = r.Byte(), v2 = r.Byte(), v3 = r.Byte();
    // A missing byte compares unequal to its letter, so a truncated signature is refused.
    if (f != 'F' || v1 != '8' || (v2 != '7' && v2 != '9') || v3 != 'a') return std::nullopt;
    return GifSize(r);
  }
  return std::nullopt;
}

bool DecodableSize(const PictureSize& size) {
  // The check divides instead of multiplying, which keeps huge dimensions from overflowing. With a
  // height of 5000, widths up to 8000 pass, which is exactly 40,000,000 pixels.
  return size.width > 0 && size.height > 0 && size.width <= kMaxPicturePixels / size.height;
}

}  // namespace pelvane
