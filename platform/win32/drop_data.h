// What a drag-and-drop data object carries: text, or a list of files.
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

}  // namespace pelvane::win32
