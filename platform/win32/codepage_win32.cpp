/*
 * Converts between code page 936 bytes and UTF-8 by way of UTF-16. Each direction first calls the
 * system conversion with no buffer to learn the needed length, then converts into a buffer of
 * exactly that size. Empty input returns empty.
 */
#include "platform/codepage.h"
#include "platform/win32/wide.h"

namespace pelvane::platform {

namespace {
constexpr UINT kCodePage = 936;
}

std::string Cp936ToUtf8(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int n = MultiByteToWideChar(kCodePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(kCodePage, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), n);
  return win32::Narrow(wide);
}

std::string Utf8ToCp936(std::string_view utf8) {
  const std::wstring wide = win32::Widen(utf8);
  if (wide.empty()) return {};
  // Characters that code page 936 cannot hold are written as "?".
  const int n = WideCharToMultiByte(kCodePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, "?", nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(kCodePage, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, "?", nullptr);
  return out;
}

}  // namespace pelvane::platform
