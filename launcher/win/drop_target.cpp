#include "launcher/win/drop_target.h"

#include <shellapi.h>

#include "platform/win32/wide.h"

namespace pelvane::win32 {
namespace {

bool Offers(IDataObject* data, CLIPFORMAT format) {
  FORMATETC f{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  return data && data->QueryGetData(&f) == S_OK;
}

// The data of one format as global memory, released with the medium.
class Medium {
 public:
  Medium(IDataObject* data, CLIPFORMAT format) {
    FORMATETC f{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    ok_ = data && SUCCEEDED(data->GetData(&f, &medium_)) && medium_.tymed == TYMED_HGLOBAL;
  }
  ~Medium() {
    if (ok_) ReleaseStgMedium(&medium_);
  }
  Medium(const Medium&) = delete;
  Medium& operator=(const Medium&) = delete;
  HGLOBAL Global() const { return ok_ ? medium_.hGlobal : nullptr; }

 private:
  STGMEDIUM medium_{};
  bool ok_ = false;
};

std::string UnicodeText(IDataObject* data) {
  Medium medium(data, CF_UNICODETEXT);
  if (!medium.Global()) return "";
  const auto* text = static_cast<const wchar_t*>(GlobalLock(medium.Global()));
  if (!text) return "";
  const SIZE_T limit = GlobalSize(medium.Global()) / sizeof(wchar_t);
  SIZE_T length = 0;
  while (length < limit && text[length]) ++length;
  std::string result = Narrow(std::wstring_view(text, length));
  GlobalUnlock(medium.Global());
  return result;
}

}  // namespace

void DropTarget::Start() {
  Stop();
  panel_ = view_.Panel();
  if (panel_) RegisterDragDrop(panel_, this);
}

void DropTarget::Stop() {
  if (panel_) RevokeDragDrop(panel_);
  panel_ = nullptr;
}

void DropTarget::ReadDrop(IDataObject* data, std::string& text, std::vector<std::string>& files) {
  text = UnicodeText(data);
  if (!text.empty()) return;
  Medium medium(data, CF_HDROP);
  if (!medium.Global()) return;
  auto drop = static_cast<HDROP>(medium.Global());
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    DragQueryFileW(drop, i, path.data(), length + 1);
    path.resize(length);
    files.push_back(Narrow(path));
  }
}

HRESULT DropTarget::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDropTarget) {
    *object = static_cast<IDropTarget*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// Dragging across a cell counts as the pointer moving over it, so the drop
// lands in the cell under the pointer.
void DropTarget::FollowPointer(POINTL pt) {
  POINT p{pt.x, pt.y};
  if (!panel_ || !ScreenToClient(panel_, &p)) return;
  if (const int cell = view_.CellAt(p)) logic_.OnPointerOverCell(cell);
}

HRESULT DropTarget::DragEnter(IDataObject* data, DWORD, POINTL pt, DWORD* effect) {
  acceptable_ = Offers(data, CF_UNICODETEXT) || Offers(data, CF_HDROP);
  if (effect) *effect = acceptable_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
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
  logic_.OnDrop(text, files);
  return S_OK;
}

}  // namespace pelvane::win32
