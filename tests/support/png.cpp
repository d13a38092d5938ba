/*
 * Encodes RGB pixels as a PNG without any real compression. Each row gets a leading filter byte of
 * zero. The rows are wrapped in a zlib stream made of stored deflate blocks and closed by an
 * Adler-32 checksum. That stream then goes into IHDR, IDAT and IEND chunks, each with a big-endian
 * length and a CRC.
 */
#include "tests/support/png.h"

#include <algorithm>

namespace pelvane::testing_support {
namespace {

std::uint32_t Crc(const std::string& data, std::size_t from) {
  // The table is built on the first call and kept for later calls.
  static std::uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    ready = true;
  }
  std::uint32_t c = 0xFFFFFFFFu;
  // The CRC covers data from `from` to the end. Chunk passes the offset of the type field, so the
  // length field is left out and the type and data are covered.
  for (std::size_t i = from; i < data.size(); ++i)
    c = table[(c ^ static_cast<std::uint8_t>(data[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Put32(std::string& out, std::uint32_t v) {
  // Writes the value big-endian, most significant byte first, as PNG lengths and sizes require.
  out += static_cast<char>(v >> 24);
  out += static_cast<char>(v >> 16);
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

void Chunk(std::string& out, const char* type, const std::string& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out += type;
  out += data;
  Put32(out, Crc(out, start));
}

}  // namespace

std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb) {
  std::string raw;
  // Each row takes width*3 pixel bytes plus one filter byte. A 2x2 image needs 2*(6+1) = 14 bytes.
  raw.reserve(static_cast<std::size_t>(height) * (width * 3 + 1));
  for (int y = 0; y < height; ++y) {
    raw += '\0';  // filter: none
    raw.append(reinterpret_cast<const char*>(rgb.data()) + static_cast<std::size_t>(y) * width * 3,
               static_cast<std::size_t>(width) * 3);
  }
  // zlib stream of stored blocks.
  std::string z = "\x78\x01";
  std::size_t pos = 0;
  // Stored blocks hold at most 65535 bytes each. A raw size of 70000 gives a non-final block of
  // 65535 and a final one of 4465. With zero raw bytes the do-while still writes one final empty
  // block.
  do {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    const bool last = pos + n == raw.size();
    z += static_cast<char>(last ? 1 : 0);
    // Each block header has a final-block flag byte, then LEN little-endian, then its one's
    // complement NLEN.
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  // The checksum runs over the uncompressed row data and is stored big-endian after the last
  // block.
  std::uint32_t a = 1, b = 0;
  for (const char ch : raw) {
    a = (a + static_cast<std::uint8_t>(ch)) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, (b << 16) | a);

  std::string png = "\x89PNG\r\n\x1A\n";
  std::string header;
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", "");
  return png;
}

}  // namespace pelvane::testing_support
