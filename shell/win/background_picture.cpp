/*
 * Decodes a picture file into a 32-bit top-down bitmap no larger than the panel's client area. The
 * file's headers are read first, and an oversized picture is refused before the imaging component
 * is asked for anything. After that the first frame is decoded and either scaled to the area when
 * stretched or clipped to its top-left part otherwise. It is then converted to 32-bit BGR and
 * copied into a DIB section. Every failure returns nothing, and the owning pointers release the
 * COM objects on every path.
 */
#include "shell/win/background_picture.h"

#include <wincodec.h>

#include <algorithm>

#include "platform/win32/com.h"
#include "shell/picture_header.h"

namespace pelvane::win32 {
namespace {

// The picture's size from its headers, before a decoder is given the file.
std::optional<PictureSize> HeaderSize(const std::wstring& file) {
  UniqueHandle handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) return std::nullopt;
  // The header reader asks for bytes at any offset. Each read is placed through the OVERLAPPED
  // offset, split into its low and high 32 bits, is capped at 1 MiB per call so the count fits a
  // DWORD, and returns 0 on failure.
  return PictureSizeOf([&](std::uint64_t offset, void* into, std::size_t count) -> std::size_t {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD read = 0;
    if (!ReadFile(handle.get(), into, static_cast<DWORD>(std::min<std::size_t>(count, 1 << 20)), &read, &at)) return 0;
    return read;
  });
}

}  // namespace

std::optional<DecodedPicture> DecodePicture(const std::wstring& file, bool stretched, SIZE area) {
  if (file.empty() || area.cx <= 0 || area.cy <= 0) return std::nullopt;
  // Some decoders hold the whole bitmap before anything is scaled: a
  // picture beyond reason is refused from its header alone.
  const auto header = HeaderSize(file);
  if (!header || !DecodableSize(*header)) return std::nullopt;

  IWICImagingFactory* rawFactory = nullptr;
  StartCom();
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              reinterpret_cast<void**>(&rawFactory)))) {
    return std::nullopt;
  }
  ComPtr<IWICImagingFactory> factory(rawFactory);
  IWICBitmapDecoder* rawDecoder = nullptr;
  if (FAILED(factory->CreateDecoderFromFilename(file.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                &rawDecoder))) {
    return std::nullopt;
  }
  ComPtr<IWICBitmapDecoder> decoder(rawDecoder);
  IWICBitmapFrameDecode* rawFrame = nullptr;
  if (FAILED(decoder->GetFrame(0, &rawFrame))) return std::nullopt;
  ComPtr<IWICBitmapFrameDecode> frame(rawFrame);
  UINT width = 0, height = 0;
  // The decoded frame's own size is checked against the same limit as the header size.
  if (FAILED(frame->GetSize(&width, &height)) || !DecodableSize({width, height})) return std::nullopt;

  // Scaled first, so the conversion sees only the panel's size.
  IWICBitmapSource* source = frame.get();
  ComPtr<IWICBitmapScaler> scaler;
  // Unstretched, the output is the picture clipped to the area: a 1920×1080 picture in a 400×300
  // panel gives 400×300, while a 200×100 one stays 200×100.
  SIZE out{std::min<LONG>(static_cast<LONG>(width), area.cx), std::min<LONG>(static_cast<LONG>(height), area.cy)};
  if (stretched) {
    IWICBitmapScaler* rawScaler = nullptr;
    if (FAILED(factory->CreateBitmapScaler(&rawScaler))) return std::nullopt;
    scaler.reset(rawScaler);
    if (FAILED(scaler->Initialize(frame.get(), static_cast<UINT>(area.cx), static_cast<UINT>(area.cy),
                                  WICBitmapInterpolationModeFant))) {
      return std::nullopt;
    }
    source = scaler.get();
    out = area;
  }
  IWICFormatConverter* rawConverter = nullptr;
  if (FAILED(factory->CreateFormatConverter(&rawConverter))) return std::nullopt;
  ComPtr<IWICFormatConverter> converter(rawConverter);
  if (FAILED(converter->Initialize(source, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom))) {
    return std::nullopt;
  }

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = out.cx;
  // A negative height makes the DIB top-down, matching the converter's row order.
  info.bmiHeader.biHeight = -out.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  UniqueGdi<HBITMAP> bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) return std::nullopt;
  const UINT stride = static_cast<UINT>(out.cx) * 4;
  const WICRect rect{0, 0, out.cx, out.cy};
  // Rows are packed at 4 bytes per pixel with no padding, so the buffer is stride times height; a
  // 400-wide bitmap has a 1600-byte stride.
  if (FAILED(converter->CopyPixels(&rect, stride, stride * static_cast<UINT>(out.cy), static_cast<BYTE*>(bits)))) {
    return std::nullopt;
  }
  return DecodedPicture{std::move(bitmap), out, SIZE{static_cast<LONG>(width), static_cast<LONG>(height)}};
}

}  // namespace pelvane::win32
