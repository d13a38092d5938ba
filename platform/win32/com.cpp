#include "platform/win32/com.h"

#include <ole2.h>

namespace pelvane::win32 {

void StartCom() {
  thread_local bool started = false;
  if (started) return;
  // A thread that already has COM (OLE, or another apartment) keeps it.
  const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  started = SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
}

void StartOle() {
  thread_local bool started = false;
  if (!started) started = SUCCEEDED(OleInitialize(nullptr));
}

}  // namespace pelvane::win32
