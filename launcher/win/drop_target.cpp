#include "launcher/win/drop_target.h"

#include "platform/win32/com.h"
#include "platform/win32/drop_data.h"

namespace pelvane::win32 {

void DropTarget::Start() {
  Stop();
  panel_ = view_.Panel();
  StartOle();
  if (panel_) RegisterDragDrop(panel_, this);
}

void DropTarget::Stop() {
  if (panel_) RevokeDragDrop(panel_);
  panel_ = nullptr;
}

void DropTarget::ReadDrop(IDataObject* data, std::string& text, std::vector<std::string>& files) {
  text = DroppedText(data);
  if (text.empty()) files = DroppedFiles(data);
}

// Dragging across a cell counts as the pointer moving over it, so the drop
// lands in the cell under the pointer.
void DropTarget::FollowPointer(POINTL pt) {
  POINT p{pt.x, pt.y};
  if (!panel_ || !ScreenToClient(panel_, &p)) return;
  if (const int cell = view_.CellAt(p)) logic_.Navigation().OnPointerOverCell(cell);
}

HRESULT DropTarget::DragEnter(IDataObject* data, DWORD, POINTL pt, DWORD* effect) {
  acceptable_ = Offers(data, CF_UNICODETEXT) || Offers(data, CF_HDROP);
  if (effect) *effect = acceptable_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  // A drop lands in a cell of the page: found icons give way to it.
  if (acceptable_) logic_.Search().Leave();
  if (acceptable_) FollowPointer(pt);
  return S_OK;
}

HRESULT DropTarget::DragOver(DWORD, POINTL pt, DWORD* effect) {
  if (effect) *effect = acceptable_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  if (acceptable_) FollowPointer(pt);
  return S_OK;
}

HRESULT DropTarget::Drop(IDataObject* data, DWORD, POINTL pt, DWORD* effect) {
  FollowPointer(pt);
  std::string text;
  std::vector<std::string> files;
  ReadDrop(data, text, files);
  if (effect) *effect = text.empty() && files.empty() ? DROPEFFECT_NONE : DROPEFFECT_COPY;
  logic_.Adding().OnDrop(text, files);
  return S_OK;
}

}  // namespace pelvane::win32
