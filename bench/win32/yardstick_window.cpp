// The yardsticks of the panel's start-up (tools/bench.sh). Built twice:
//  - minimal_window: a bare window of the panel's size;
//  - floor_window (PELVANE_FLOOR): the same window in a program that maps at
//    start every system library pelvane.exe links (the program itself loads
//    most of them on first use), carries its manifest and initialises OLE,
//    so the floor shows what Wine charges for those libraries.
// Both paint a stock icon in each of the panel's 32 cells, double-buffered as
// the panel paints, so "painted with icons" is judged alike for all three.
#include <windows.h>

#ifdef PELVANE_FLOOR
#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>
#include <ole2.h>
#include <shellapi.h>
#endif

#include "bench/win32/cell_probe.h"
#include "launcher/launcher_keys.h"
#include "shell/panel_geometry.h"

namespace {

#ifdef PELVANE_FLOOR
// Referenced, never called: each one makes the loader map its library at
// start, as the program's own imports do.
void* volatile kImports[] = {reinterpret_cast<void*>(&CommDlgExtendedError), reinterpret_cast<void*>(&RegCloseKey),
                             reinterpret_cast<void*>(&DragAcceptFiles), reinterpret_cast<void*>(&timeGetTime),
                             reinterpret_cast<void*>(&ImageList_GetIcon)};
#endif

int dpiX = 96, dpiY = 96;
HICON icon = nullptr;

void Paint(HWND h) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT client;
  GetClientRect(h, &client);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
  HGDIOBJ old = SelectObject(memory, bitmap);
  FillRect(memory, &client, GetSysColorBrush(COLOR_BTNFACE));
  for (int c = 1; c <= pelvane::launcher::kCellCount; ++c) {
    const RECT r = pelvane::bench::CellPixels(c, dpiX, dpiY);
    DrawIconEx(memory, r.left, r.top, icon, 0, 0, 0, nullptr, DI_NORMAL);
  }
  BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EndPaint(h, &ps);
}

LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_PAINT:
      Paint(h);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(h, m, w, l);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
#ifdef PELVANE_FLOOR
  OleInitialize(nullptr);
#endif
  HDC screen = GetDC(nullptr);
  dpiX = GetDeviceCaps(screen, LOGPIXELSX);
  dpiY = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  icon = LoadIconW(nullptr, IDI_APPLICATION);
  WNDCLASSW wc{};
  wc.lpfnWndProc = Proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = L"YardstickWindow";
  RegisterClassW(&wc);
  HWND h = CreateWindowW(L"YardstickWindow", L"Yardstick", WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, CW_USEDEFAULT,
                         CW_USEDEFAULT, pelvane::TwipsToPixels(pelvane::kPanelWidthTwips, dpiX),
                         pelvane::TwipsToPixels(pelvane::kPanelHeightTwips, dpiY), nullptr, nullptr, instance, nullptr);
  ShowWindow(h, SW_SHOWNORMAL);
  UpdateWindow(h);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
