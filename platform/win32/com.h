// COM on the calling thread, as the shell's calls, shortcuts and the imaging
// component want it. The program starts OLE on its window thread only after
// the first paint (with the panel's drop receiver), so a call that may come
// before then starts COM first; OLE started later on the thread shares it.
#pragma once

namespace pelvane::win32 {

// Apartment-threaded, once per thread; later calls cost a flag's test.
void StartCom();

}  // namespace pelvane::win32
