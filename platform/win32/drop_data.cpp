/*
 * Reads drag-and-drop data through Medium, which fetches one clipboard format as global memory and
 * releases it when it goes out of scope. Each reader therefore finishes with the memory before it
 * returns. Text is read as UTF-16 and returned as UTF-8, and file lists come from the shell's drop
 * queries. StaticDropTarget answers only for IUnknown and IDropTarget.
 */
#include "platform/win32/drop_data.h"

#include <shellapi.h>

#include "platform/win32/wide.h"

namespace pelvane::win32 {
namespace {

// The data of one format as global memory, released with the medium.
class Medium {
 public:
  Medium(IDataObject* data, CLIPFORMAT format) {
    FORMATETC f{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    // ok_ is set only when the fetch succeeded and gave global memory. Global() and the destructor
    // both depend on it.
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

}  // namespace

bool Offers(IDataObject* data, CLIPFORMAT format) {
  FORMATETC f{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  return data && data->QueryGetData(&f) == S_OK;
}

std::string DroppedText(IDataObject* data) {
  Medium medium(data, CF_UNICODETEXT);
  if (!medium.Global()) return "";
  const auto* text = static_cast<const wchar_t*>(GlobalLock(medium.Global()));
  if (!text) return "";
  const SIZE_T limit = GlobalSize(medium.Global()) / sizeof(wchar_t);
  SIZE_T length = 0;
  while (length < limit && text[length]) ++length;
  std::string result = Narrow(std::wstring_view(text, length));
  // Unlocked only after Narrow has copied the text out.
  GlobalUnlock(medium.Global());
  return result;
}

std::vector<std::string> DroppedFiles(IDataObject* data) {
  std::vector<std::string> files;
  Medium medium(data, CF_HDROP);
  if (!medium.Global()) return files;
  auto drop = static_cast<HDROP>(medium.Global());
  // The index 0xFFFFFFFF asks for the number of files rather than a name.
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);
    // The length returned excludes the terminator. One more character is allocated for the call
    // and trimmed off afterwards.
    std::wstring path(length + 1, L'\0');
    DragQueryFileW(drop, i, path.data(), length + 1);
    path.resize(length);
    files.push_back(Narrow(path));
  }
  return files;
}

HRESULT StaticDropTarget::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDropTarget) {
    *object = static_cast<IDropTarget*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

}  // namespace pelvane::win32
