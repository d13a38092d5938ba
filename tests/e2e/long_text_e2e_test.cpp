// A hotkey that types a long stored text: the panel keeps answering while
// the text is being typed, and the program still ends cleanly on close.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "tests/e2e/e2e_fixture.h"

namespace pelvane::e2e {
namespace {

using namespace pelvane_test;

constexpr std::size_t kTextLength = 200 * 1024;

// A window on a thread of its own that takes the typed text as an editor
// would, quickly, and counts the characters.
class Receiver {
 public:
  Receiver() {
    thread_ = std::thread([this] { Run(); });
    WaitFor([this] { return window_.load() != nullptr; });
  }
  ~Receiver() {
    if (HWND w = window_.load()) PostMessageW(w, WM_CLOSE, 0, 0);
    thread_.join();
  }
  HWND Window() const { return window_.load(); }
  int Characters() const { return characters_.load(); }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<Receiver*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (msg == WM_CHAR && self) ++self->characters_;
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  void Run() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &Receiver::Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PelvaneTypingTarget";
    RegisterClassW(&wc);
    HWND w = CreateWindowExW(0, wc.lpszClassName, L"typing target", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 650, 100, 300,
                             200, nullptr, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetForegroundWindow(w);
    window_ = w;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  std::atomic<HWND> window_{nullptr};
  std::atomic<int> characters_{0};
  std::thread thread_;
};

class LongText : public PelvaneE2e {};

TEST_F(LongText, ThePanelAnswersWhileALongTextIsTyped) {
  MarkFirstRunDone();
  std::string text;
  while (text.size() < kTextLength) text += "abcdefghijklmnopqrstuvwxyz";
  text.resize(kTextLength);
  WriteIni(
      "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nS=0\r\n[HOT]\r\nALL=1\r\n"
      "1n=Alt + Ctrl + F6\r\n1v=打字\r\n1m=Ctrl+Alt\r\n1c=117\r\n1a=1\r\n1p=" +
      text + "\r\n");
  Child pelvane = StartPelvane();
  HWND panel = WaitForPanel(pelvane);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(WaitForHotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F6)) << "the hotkeys were not registered";

  // The typed keys come to a window of this test.
  Receiver target;
  ASSERT_NE(target.Window(), nullptr);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == target.Window(); }));

  PressKeys({VK_CONTROL, VK_MENU, VK_F6});
  ASSERT_TRUE(WaitFor([&] { return target.Characters() > 0; })) << "the text did not start";

  // While the text goes on arriving, messages to the panel are answered
  // quickly. The machine is shared, so a rare late answer is allowed; a
  // typist that held the window thread would leave most of them late.
  std::vector<DWORD> waits;
  const int typedBefore = target.Characters();
  for (const DWORD end = GetTickCount() + 3000; GetTickCount() < end; Sleep(20)) {
    const DWORD start = GetTickCount();
    DWORD_PTR answer = 0;
    ASSERT_NE(SendMessageTimeoutW(panel, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer), 0);
    waits.push_back(GetTickCount() - start);
  }
  const int typedWhileAsking = target.Characters() - typedBefore;
  std::sort(waits.begin(), waits.end());
  const DWORD ninetieth = waits[waits.size() * 9 / 10];
  EXPECT_LT(ninetieth, 100u) << waits.size() << " messages";
  EXPECT_LT(waits.back(), 1000u);
  EXPECT_GT(typedWhileAsking, 1000) << "the text was not being typed meanwhile";
  EXPECT_LT(target.Characters(), static_cast<int>(kTextLength))
      << "the whole text was typed before the panel was asked";
  std::printf("long text: %zu messages answered, 90%% within %lu ms, slowest %lu ms, %d characters typed meanwhile\n",
              waits.size(), static_cast<unsigned long>(ninetieth), static_cast<unsigned long>(waits.back()),
              typedWhileAsking);

  ClickClose(panel);
  ASSERT_TRUE(pelvane.WaitExit(20000)) << "did not end on close while typing";
}

}  // namespace
}  // namespace pelvane::e2e
