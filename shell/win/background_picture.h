// The panel's background picture: a JPEG, BMP or GIF file decoded by the
// system's imaging component straight to what the panel shows of it (the
// top-left part that fits at its own size, or the whole scaled to the
// panel), so no more than the panel's size is ever kept.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/win32/handle.h"

namespace pelvane::win32 {

struct DecodedPicture {
  UniqueGdi<HBITMAP> bitmap;  // 32-bit, top row first
  SIZE size{};                // of the bitmap
  SIZE full{};                // of the picture in the file
};

// Nothing for a missing file, one that is no picture, a damaged one, one
// too large to decode or an empty area. Needs COM on the calling thread.
std::optional<DecodedPicture> DecodePicture(const std::wstring& file, bool stretched, SIZE area);

}  // namespace pelvane::win32
