#include "tasks/win/reminder_window.h"

#include "platform/win32/wide.h"
#include "tasks/task_keys.h"

namespace pelvane::win32 {
namespace {
constexpr int kShakeMs = 150, kShakeRounds = 7, kShakeStep = 3, kShakeWaitMs = 40;
constexpr COLORREF kBackground = RGB(192, 192, 0);
}  // namespace

ReminderWindow::~ReminderWindow() { timers_.Stop(shaker_); }

bool ReminderWindow::Create(HWND owner) {
  if (!DialogWindow::Create(kReminderClass, task_keys::kReminderCaption, WS_CAPTION | WS_SYSMENU, 285, 131, kBackground,
                           owner)) {
    return false;
  }
  RECT client;
  GetClientRect(hwnd_, &client);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  label_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX,
                           (client.right - Scale(217)) / 2, Scale(6), Scale(217), Scale(57), hwnd_, nullptr, instance,
                           nullptr);
  list_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"", WS_CHILD | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0,
                          client.bottom - Scale(50), client.right, Scale(50), hwnd_, nullptr, instance, nullptr);
  font_ = MakeFont(L"宋体", 120, true);
  SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return true;
}

void ReminderWindow::ShowText(const std::string& text, const std::string& minuteText) {
  if (!hwnd_) return;
  SetTopmost();
  SetText(label_, text);
  const std::string caption = history_.Add(text, minuteText);
  SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(history_.Lines().back()).c_str()));
  SetWindowTextW(hwnd_, Widen(caption).c_str());
  SendMessageW(list_, LB_SETCURSEL, history_.Lines().size() - 1, 0);
  timers_.Stop(shaker_);
  shaker_ = timers_.StartOnce(kShakeMs, [this] {
    shaker_ = 0;
    Shake();
  });
  ShowWindow(hwnd_, SW_SHOWNORMAL);
}

void ReminderWindow::Close() {
  if (!hwnd_) return;
  timers_.Stop(shaker_);
  shaker_ = 0;
  ShowWindow(hwnd_, SW_HIDE);
  // Closing discards the history.
  history_.Clear();
  SendMessageW(list_, LB_RESETCONTENT, 0, 0);
  ShowWindow(list_, SW_HIDE);
}

void ReminderWindow::Shake() {
  if (history_.ListVisible()) ShowWindow(list_, SW_SHOW);
  const POINT steps[] = {{0, -kShakeStep}, {-kShakeStep, 0}, {0, kShakeStep}, {kShakeStep, 0}};
  for (int round = 0; round < kShakeRounds; ++round) {
    for (const POINT& step : steps) {
      if (!hwnd_) return;
      RECT r;
      GetWindowRect(hwnd_, &r);
      SetWindowPos(hwnd_, nullptr, r.left + step.x, r.top + step.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      process_.Sleep(kShakeWaitMs);
      process_.PumpMessages();
    }
  }
}

}  // namespace pelvane::win32
