/*
 * Holds at most one decoded background picture, together with the file it came from and whether it
 * was stretched, and redraws the launcher when it changes. Showing decodes the picture for the
 * current client size. A stretched picture is decoded again for a new size on request, and one at
 * its own size is decoded again when the panel grows past the part held.
 */
#include "shell/win/panel_looks.h"

#include "platform/win32/wide.h"

namespace pelvane::win32 {

void PanelLooks::SetPanelColour(const Rgb& colour) {
  launcher_.SetFaceColour(RGB(colour.red, colour.green, colour.blue));
}

SIZE PanelLooks::ClientSize() const {
  RECT client{};
  GetClientRect(panel_.Handle(), &client);
  return {client.right, client.bottom};
}

bool PanelLooks::ShowPicture(const std::string& file, bool stretched) {
  const std::wstring wide = Widen(file);
  auto decoded = DecodePicture(wide, stretched, ClientSize());
  // A file that fails to decode leaves the previous picture, file and mode as they were.
  if (!decoded) return false;
  file_ = wide;
  stretched_ = stretched;
  picture_ = std::move(decoded);
  launcher_.Redraw();
  return true;
}

void PanelLooks::StretchPicture() {
  if (!picture_) return;
  const SIZE client = ClientSize();
  if (stretched_ && picture_->size.cx == client.cx && picture_->size.cy == client.cy) return;
  // A file gone since keeps the picture as it was.
  if (auto decoded = DecodePicture(file_, true, client)) {
    picture_ = std::move(decoded);
    stretched_ = true;
    launcher_.Redraw();
  }
}

void PanelLooks::RemovePicture() {
  picture_.reset();
  file_.clear();
  launcher_.Redraw();
}

void PanelLooks::SetOpacity(int level) { panel_.SetOpacity(level); }

void PanelLooks::PaintBackdrop(HDC dc, const RECT& client) {
  if (!picture_) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, picture_->bitmap.get());
  // Only the overlap of the bitmap and the client area is copied, from the top-left corner.
  BitBlt(dc, 0, 0, std::min<LONG>(picture_->size.cx, client.right), std::min<LONG>(picture_->size.cy, client.bottom),
         memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

bool PanelLooks::Filter(HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT&) {
  // The message is never consumed, so the window still handles every resize.
  if (msg != WM_SIZE || wp == SIZE_MINIMIZED || !picture_ || stretched_) return false;
  const SIZE client{LOWORD(lp), HIWORD(lp)};
  // Decoded again only when the panel is now larger and the file has more to show. A 400-wide part
  // of an 800-wide picture grows when the panel reaches 500, but a picture only 400 wide never
  // does.
  const bool wider = client.cx > picture_->size.cx && picture_->size.cx < picture_->full.cx;
  const bool taller = client.cy > picture_->size.cy && picture_->size.cy < picture_->full.cy;
  if (wider || taller) {
    if (auto decoded = DecodePicture(file_, false, client)) picture_ = std::move(decoded);
  }
  return false;
}

std::optional<SIZE> PanelLooks::HeldPictureSize() const {
  if (!picture_) return std::nullopt;
  return picture_->size;
}

}  // namespace pelvane::win32
