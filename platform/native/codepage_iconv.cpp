// Code page 936 for the native build, through iconv.
#include <iconv.h>

#include <cerrno>

#include "platform/codepage.h"

namespace pelvane::platform {
namespace {

// Converts as far as possible; an unconvertible character becomes `bad`
// and conversion goes on after it.
std::string Convert(const char* to, const char* from, std::string_view in, std::string_view bad,
                    std::size_t badInputLength) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string out;
  char buffer[1024];
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (r == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip one unit of input and go on.
      out.append(bad);
      std::size_t skip = badInputLength;
      if (badInputLength == 0) {  // one UTF-8 character
        skip = 1;
        while (skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
      }
      if (skip > srcLeft) skip = srcLeft;
      src += skip;
      srcLeft -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Cp936ToUtf8(std::string_view bytes) { return Convert("UTF-8", "CP936", bytes, "\xEF\xBF\xBD", 1); }

std::string Utf8ToCp936(std::string_view utf8) { return Convert("CP936", "UTF-8", utf8, "?", 0); }

}  // namespace pelvane::platform
