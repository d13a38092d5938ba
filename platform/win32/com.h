// COM and OLE on the calling thread, started by the calls that want them
// rather than at start, so the libraries are not loaded before the first
// paint: COM for the shell's calls, shortcuts and the imaging component, OLE
// for a window that takes drops (the panel's, after the first paint, is the
// first). OLE started after COM on a thread shares its apartment.
#pragma once

namespace pelvane::win32 {

// Apartment-threaded, once per thread; later calls cost a flag's test.
void StartCom();
// OLE (and with it COM), once per thread.
void StartOle();

}  // namespace pelvane::win32
