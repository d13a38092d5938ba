// The panel window's place, z-order and opacity, the tray icon in the
// notification area with its menu, and the background picture decoded by
// the system's imaging component.
#include <gtest/gtest.h>
#include <ole2.h>
#include <wincodec.h>

#include "core/home_page.h"
#include "core/ini_store.h"
#include "core/settings.h"
#include "launcher/win/launcher_view.h"
#include "shell/panel_tray.h"
#include "shell/win/background_picture.h"
#include "shell/win/panel_looks.h"
#include "shell/win/panel_window.h"
#include "shell/win/tray_icon.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/owner_fakes.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool TopMost(HWND hwnd) { return (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

TEST(PanelWindow, PlaceInTwipsZOrderOpacityAndResizes) {
  FakeProgramExit exit;
  win32::PanelWindow panel(exit);
  ASSERT_TRUE(panel.Create());
  std::vector<bool> resizes;
  panel.OnResize([&](bool minimized) { resizes.push_back(minimized); });
  panel.Show();
  Pump();
  ASSERT_FALSE(resizes.empty());  // the first showing counts
  EXPECT_FALSE(resizes.back());
  const int dpi = panel.Dpi();
  const PanelPlace design = panel.Place();
  EXPECT_NEAR(design.width, 9165, 1440 / dpi + 1);
  EXPECT_NEAR(design.height, 5850, 1440 / dpi + 1);

  // A place set in twips reads back as set while the window stays there,
  // though -10 twips is no whole pixel.
  panel.MoveTo({-10, 3000, 0, 0});
  EXPECT_EQ(panel.Place().left, -10);
  EXPECT_EQ(panel.Place().top, 3000);
  RECT r{};
  GetWindowRect(panel.Handle(), &r);
  EXPECT_EQ(r.top, TwipsToPixels(3000, dpi));
  EXPECT_EQ(panel.WindowRect(), (PixelRect{r.left, r.top, r.right, r.bottom}));
  // Moved by anything else, the window's own rectangle counts.
  SetWindowPos(panel.Handle(), nullptr, 30, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(panel.Place().left, PixelsToTwips(30, dpi));
  // The monitors as the system reports them, the primary one first.
  const Monitors monitors = panel.DisplayMonitors();
  ASSERT_FALSE(monitors.empty());
  EXPECT_EQ(monitors[0].bounds, (PixelRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
  EXPECT_EQ(static_cast<int>(monitors.size()), GetSystemMetrics(SM_CMONITORS));
  EXPECT_EQ(panel.PixelsPerInch(), dpi);

  panel.SetZOrder(ZOrder::TopMost);
  EXPECT_TRUE(TopMost(panel.Handle()));
  panel.SetZOrder(ZOrder::NotTopMost);
  EXPECT_FALSE(TopMost(panel.Handle()));
  panel.Hide();
  panel.ShowTopMost();
  EXPECT_TRUE(IsWindowVisible(panel.Handle()));
  EXPECT_TRUE(TopMost(panel.Handle()));
  panel.SetZOrder(ZOrder::Top);
  EXPECT_TRUE(TopMost(panel.Handle()));  // raising keeps the attribute

  panel.SetOpacity(128);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(panel.Handle(), nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 128);
  EXPECT_TRUE(flags & LWA_ALPHA);
  // The other extended styles stay.
  EXPECT_TRUE(TopMost(panel.Handle()));

  resizes.clear();
  panel.Minimize();
  Pump();
  EXPECT_TRUE(panel.Minimized());
  ASSERT_FALSE(resizes.empty());
  EXPECT_TRUE(resizes.back());
  ShowWindow(panel.Handle(), SW_RESTORE);
  Pump();
  EXPECT_FALSE(resizes.back());
}

// Moved to a monitor of 144 dpi: the panel takes the suggested place, its
// twips convert at the new DPI and the launcher's view follows.
TEST(PanelWindow, DpiChangeTakesTheSuggestedPlaceAndTheViewFollows) {
  FakeProgramExit exit;
  win32::PanelWindow panel(exit);
  ASSERT_TRUE(panel.Create());
  win32::LauncherView view;
  panel.AddFilter(&view);
  ASSERT_EQ(panel.Dpi(), 96);
  RECT suggested{40, 30, 40 + 917, 30 + 585};
  SendMessageW(panel.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(panel.Dpi(), 144);
  EXPECT_EQ(panel.WindowRect(), (PixelRect{40, 30, 40 + 917, 30 + 585}));
  EXPECT_EQ(panel.Place(), (PanelPlace{400, 300, 9170, 5850}));
  EXPECT_EQ(view.Dpi(), 144);
  EXPECT_EQ(view.IconPixels(), 48);
}

// Whether the shell has the icon: only an icon that is there can be changed.
bool IconThere(HWND panel) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = panel;
  data.uID = win32::kTrayIconId;
  data.uFlags = NIF_TIP;
  lstrcpyW(data.szTip, L"Pelvane");
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

HWND WaitForMenu() {
  HWND menu = nullptr;
  WaitFor(
      [&] {
        const auto menus = WindowsOf(GetCurrentProcessId(), L"#32768", true);
        menu = menus.empty() ? nullptr : menus[0];
        return menu != nullptr;
      },
      5000);
  return menu;
}

TEST(TrayIcon, AddedRemovedBackAfterTheShellRestartsAndItsMenu) {
  FakeProgramExit panelExit;
  win32::PanelWindow panel(panelExit);
  ASSERT_TRUE(panel.Create());
  EventLog log;
  FakeFileSystem fs;
  IniStore store(fs);
  Settings settings(store, "C:\\P\\TOLV.INI");
  RunFlags flags;
  FakeProcess process;
  FakeDialogs dialogs(&log);
  FakeShell shell(&log);
  FakeRegistry registry;
  FakeClock clock;
  HomePage homePage(settings, shell, registry, clock);
  FakePlacement placement(&log);
  FakeTaskEditor editor(&log);
  FakeProgramExit exit(&log);
  win32::TrayIcon icon;
  PanelTray tray({settings, flags, process, dialogs, homePage, icon}, placement);
  TrayIconEvents events({tray, editor, exit, flags, icon, process});
  icon.Attach(panel.Handle(), &events);
  panel.AddFilter(&icon);

  EXPECT_FALSE(IconThere(panel.Handle()));
  tray.EnterTrayState();
  EXPECT_TRUE(icon.LastAddSucceeded());
  EXPECT_TRUE(IconThere(panel.Handle()));
  // The shell restarted and lost it: its broadcast brings it back.
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = panel.Handle();
  data.uID = win32::kTrayIconId;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
  EXPECT_FALSE(IconThere(panel.Handle()));
  SendMessageW(panel.Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_TRUE(IconThere(panel.Handle()));

  // The icon's events come as the panel's private message.
  SendMessageW(panel.Handle(), win32::kTrayCallbackMessage, win32::kTrayIconId, WM_LBUTTONUP);
  EXPECT_EQ(log, EventLog{"restore editor"});
  // The right button opens the menu; its second item is 关于.
  log.clear();
  DriveWhile([&] { SendMessageW(panel.Handle(), win32::kTrayCallbackMessage, win32::kTrayIconId, WM_RBUTTONUP); },
             [&] {
               HWND menu = WaitForMenu();
               EXPECT_NE(menu, nullptr);
               if (!menu) return;
               const std::wstring shot =
                   Widen(std::getenv("PELVANE_SCREENSHOTS") ? std::getenv("PELVANE_SCREENSHOTS") : "");
               if (!shot.empty()) SaveScreenshot(HostPathToWindows(Narrow(shot)) + L"\\shell-tray-menu.png");
               PressKeys({VK_DOWN});
               PressKeys({VK_DOWN});
               PressKeys({VK_RETURN});
             });
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "not top-most");
  EXPECT_TRUE(log[1].starts_with("message Pelvane|免费小软件:")) << log[1];
  EXPECT_EQ(log[2], "open http://www.pelvane.com/");  // the home page, in the default browser

  tray.RemoveIcon();
  EXPECT_FALSE(IconThere(panel.Handle()));
  // Not there, the broadcast adds nothing.
  SendMessageW(panel.Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_FALSE(IconThere(panel.Handle()));
}

// A picture of `width` x `height`, left half red and right half blue,
// written by the system's imaging component in the container format.
bool WritePicture(const std::wstring& path, const GUID& container, UINT width, UINT height) {
  std::vector<BYTE> pixels(width * height * 3);
  for (UINT y = 0; y < height; ++y) {
    for (UINT x = 0; x < width; ++x) {
      BYTE* p = &pixels[(y * width + x) * 3];
      const bool left = x < width / 2;
      p[0] = left ? 0 : 255;  // blue
      p[1] = 0;
      p[2] = left ? 255 : 0;  // red
    }
  }
  IWICImagingFactory* factory = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapEncoder* encoder = nullptr;
  IWICBitmapFrameEncode* frame = nullptr;
  IWICBitmap* bitmap = nullptr;
  IPropertyBag2* options = nullptr;
  bool ok = SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                       reinterpret_cast<void**>(&factory))) &&
            SUCCEEDED(factory->CreateBitmapFromMemory(width, height, GUID_WICPixelFormat24bppBGR, width * 3,
                                                      static_cast<UINT>(pixels.size()), pixels.data(), &bitmap)) &&
            SUCCEEDED(factory->CreateStream(&stream)) &&
            SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
            SUCCEEDED(factory->CreateEncoder(container, nullptr, &encoder)) &&
            SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
            SUCCEEDED(encoder->CreateNewFrame(&frame, &options)) && SUCCEEDED(frame->Initialize(options)) &&
            SUCCEEDED(frame->SetSize(width, height)) && SUCCEEDED(frame->WriteSource(bitmap, nullptr)) &&
            SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
  for (IUnknown* u : std::initializer_list<IUnknown*>{options, frame, encoder, stream, bitmap, factory}) {
    if (u) u->Release();
  }
  return ok;
}

COLORREF PixelOf(const win32::DecodedPicture& picture, int x, int y) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, picture.bitmap.get());
  const COLORREF c = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteDC(dc);
  return c;
}

bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) < 40 && std::abs(GetGValue(a) - GetGValue(b)) < 40 &&
         std::abs(GetBValue(a) - GetBValue(b)) < 40;
}

TEST(BackgroundPicture, DecodedToWhatThePanelShowsAndRefusedWhenBadOrHuge) {
  OleInitialize(nullptr);
  TempFolder folder(L"pelvane-picture");
  struct Format {
    const wchar_t* name;
    GUID container;
  } formats[] = {
      {L"p.bmp", GUID_ContainerFormatBmp}, {L"p.jpg", GUID_ContainerFormatJpeg}, {L"p.gif", GUID_ContainerFormatGif}};
  for (const auto& f : formats) {
    const std::wstring path = folder / f.name;
    ASSERT_TRUE(WritePicture(path, f.container, 200, 100)) << Narrow(f.name);
    // At its own size only the part that fits is kept.
    auto own = win32::DecodePicture(path, false, {120, 80});
    ASSERT_TRUE(own) << Narrow(f.name);
    EXPECT_EQ(own->size.cx, 120);
    EXPECT_EQ(own->size.cy, 80);
    EXPECT_EQ(own->full.cx, 200);
    EXPECT_TRUE(Near(PixelOf(*own, 10, 10), RGB(255, 0, 0))) << Narrow(f.name);
    EXPECT_TRUE(Near(PixelOf(*own, 115, 70), RGB(0, 0, 255))) << Narrow(f.name);
    // Stretched, the whole picture at the area's size.
    auto stretched = win32::DecodePicture(path, true, {400, 50});
    ASSERT_TRUE(stretched) << Narrow(f.name);
    EXPECT_EQ(stretched->size.cx, 400);
    EXPECT_EQ(stretched->size.cy, 50);
    EXPECT_TRUE(Near(PixelOf(*stretched, 150, 25), RGB(255, 0, 0))) << Narrow(f.name);
    EXPECT_TRUE(Near(PixelOf(*stretched, 250, 25), RGB(0, 0, 255))) << Narrow(f.name);
  }

  // A 20000 x 20000 picture is refused from its header; so are a text
  // file, a picture cut short, a missing file and an empty area.
  const std::string jpeg = ReadBytes(folder / L"p.jpg");
  std::string huge = "BM" + std::string(12, '\0');
  const unsigned char info[] = {40, 0, 0, 0, 0x20, 0x4E, 0, 0, 0x20, 0x4E, 0, 0, 1, 0, 24, 0};
  huge.append(reinterpret_cast<const char*>(info), sizeof info);
  huge.resize(4096, '\0');
  WriteBytes(folder / L"huge.bmp", huge);
  WriteBytes(folder / L"text.jpg", "not a picture at all");
  WriteBytes(folder / L"short.jpg", jpeg.substr(0, jpeg.size() / 3));
  for (const wchar_t* name : {L"huge.bmp", L"text.jpg", L"short.jpg", L"missing.jpg"}) {
    EXPECT_FALSE(win32::DecodePicture(folder / name, true, {300, 200})) << Narrow(name);
  }
  EXPECT_FALSE(win32::DecodePicture(folder / L"p.bmp", true, {0, 200}));
}

TEST(PanelLooks, HoldsThePictureAtThePanelsSizeAndKeepsItWhenANewOneFails) {
  OleInitialize(nullptr);
  TempFolder folder(L"pelvane-looks");
  ASSERT_TRUE(WritePicture(folder / L"big.bmp", GUID_ContainerFormatBmp, 2400, 1800));
  ASSERT_TRUE(WritePicture(folder / L"small.gif", GUID_ContainerFormatGif, 40, 30));
  FakeProgramExit exit;
  win32::PanelWindow panel(exit);
  ASSERT_TRUE(panel.Create());
  win32::LauncherView launcher;
  win32::PanelLooks looks(panel, launcher);
  panel.AddFilter(&looks);
  RECT client{};
  GetClientRect(panel.Handle(), &client);

  ASSERT_TRUE(looks.ShowPicture(Narrow(folder / L"big.bmp"), false));
  EXPECT_EQ(looks.HeldPictureSize()->cx, client.right);
  EXPECT_EQ(looks.HeldPictureSize()->cy, client.bottom);
  // Grown, the panel shows more of it.
  SetWindowPos(panel.Handle(), nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  GetClientRect(panel.Handle(), &client);
  EXPECT_EQ(looks.HeldPictureSize()->cx, client.right);

  ASSERT_TRUE(looks.ShowPicture(Narrow(folder / L"small.gif"), false));
  EXPECT_EQ(looks.HeldPictureSize()->cx, 40);
  looks.StretchPicture();
  EXPECT_EQ(looks.HeldPictureSize()->cx, client.right);
  EXPECT_EQ(looks.HeldPictureSize()->cy, client.bottom);

  EXPECT_FALSE(looks.ShowPicture(Narrow(folder / L"missing.jpg"), true));
  EXPECT_TRUE(looks.HasPicture());
  looks.RemovePicture();
  EXPECT_FALSE(looks.HasPicture());
  EXPECT_FALSE(looks.HeldPictureSize());
}

}  // namespace
}  // namespace pelvane
