// What a drag-and-drop data object carries: text, or a list of files; and
// the part every drop target of the program shares.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <oleidl.h>

#include <string>
#include <vector>

namespace pelvane::win32 {

// Whether the data object offers data in a clipboard format.
bool Offers(IDataObject* data, CLIPFORMAT format);
// The Unicode text of a drop; "" when it carries none.
std::string DroppedText(IDataObject* data);
// Every file of a drop, in order; none when it carries no files.
std::vector<std::string> DroppedFiles(IDataObject* data);

// A drop target that lives as long as the window it serves, so reference
// counting is nominal. Leaving a drag does nothing unless a target says so.
class StaticDropTarget : public IDropTarget {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }

 protected:
  StaticDropTarget() = default;
  ~StaticDropTarget() = default;
};

}  // namespace pelvane::win32
