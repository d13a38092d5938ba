/*
 * Draws the missed-tasks window from fixed 96-dpi geometry scaled to the window's dpi. It uses
 * eight reusable line slots of four controls each, which show a scrolling view of rows_. Show
 * stores the rows, sizes the window to the lines needed, reapplies the scroll position top_ and
 * fills the slots. It centres and shows the window only when the window is not already open.
 * Scrolling changes only top_ and refills the slots. A 运行 click is mapped back to row top_ plus
 * the slot number and handed to the presenter, as closing is.
 */
#include "tasks/win/missed_tasks_window.h"

#include <algorithm>

#include "platform/win32/wide.h"

namespace pelvane::win32 {
namespace {

constexpr COLORREF kBackground = RGB(192, 192, 0);
// Places at 96 dpi: the columns' left edges and widths, the lines.
constexpr int kMargin = 12, kHeadingTop = 10, kHeadingHeight = 18;
constexpr int kLinesTop = 32, kLineHeight = 28, kControlHeight = 24;
constexpr int kColumnX[kMissedColumns] = {12, 112, 236, 462};
constexpr int kColumnWidth[kMissedColumns] = {96, 120, 220, 60};
constexpr int kScrollX = 528, kScrollWidth = 16;
// 528 + 16 + 12 gives a client width of 556.
constexpr int kClientWidth = kScrollX + kScrollWidth + kMargin;
constexpr int kCloseWidth = 80, kCloseHeight = 26, kCloseGap = 8;
constexpr DWORD kTextStyle = WS_VISIBLE | SS_NOPREFIX | SS_CENTERIMAGE | SS_ENDELLIPSIS;

// Eight lines give 32 + 8 * 28 + 8 + 26 + 12 = 302.
int ClientHeight(int lines) { return kLinesTop + lines * kLineHeight + kCloseGap + kCloseHeight + kMargin; }

}  // namespace

bool MissedTasksWindow::Create() {
  if (!DialogWindow::Create(kMissedTasksClass, kMissedTasksCaption, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                            kClientWidth, ClientHeight(kMissedVisibleLines), kBackground, ownerWindow_)) {
    return false;
  }
  font_ = MakeFont(L"宋体", 90, false);
  auto add = [&](const wchar_t* className, std::string_view text, DWORD style, int x, int y, int width, int height,
                 int id) {
    HWND control = AddControl(className, text, style, Scale(x), Scale(y), Scale(width), Scale(height), id);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    return control;
  };
  // Only three headings exist; the button column has none.
  const std::string_view headings[] = {kMissedDueHeading, kMissedNameHeading, kMissedContentHeading};
  for (int c = 0; c < 3; ++c) {
    add(L"STATIC", headings[c], kTextStyle, kColumnX[c], kHeadingTop, kColumnWidth[c], kHeadingHeight, 0);
  }
  for (int s = 0; s < kMissedVisibleLines; ++s) {
    Slot& slot = slots_[static_cast<std::size_t>(s)];
    const int y = kLinesTop + s * kLineHeight;
    for (int c = 0; c < kMissedColumns; ++c) {
      const bool button = c == kMissedColumns - 1;
      // The ids follow the header's scheme: slot 2, column 3 is 310 + 4 * 2 + 3 = 321. Neither
      // style includes WS_VISIBLE, so every slot control starts hidden until Fill shows it.
      slot.controls[static_cast<std::size_t>(c)] =
          add(button ? L"BUTTON" : L"STATIC", button ? kMissedRunCaption : "",
              button ? (WS_TABSTOP | BS_PUSHBUTTON) : kTextStyle & ~WS_VISIBLE, kColumnX[c], y, kColumnWidth[c],
              kControlHeight, kMissedLineId + kMissedColumns * s + c);
    }
  }
  scroll_ = add(L"SCROLLBAR", "", SBS_VERT, kScrollX, kLinesTop, kScrollWidth, kMissedVisibleLines * kLineHeight,
                kMissedScrollId);
  // Created at the origin; Layout moves it below the lines.
  close_ = add(L"BUTTON", kMissedCloseCaption, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, kCloseWidth, kCloseHeight,
               kMissedCloseId);
  return true;
}

void MissedTasksWindow::Show(const std::vector<MissedRow>& rows) {
  // The window is made on the first Show; if making it fails, nothing is shown.
  if (!hwnd_ && !Create()) return;
  rows_ = rows;
  // The height follows min(rows, 8): three rows give a window three lines tall.
  Layout(std::min(static_cast<int>(rows_.size()), kMissedVisibleLines));
  // Reclamping the old top_ against the new rows keeps a shorter list from starting past its end.
  ScrollTo(top_);
  SetTopmost();
  // An open window keeps its place and is not recentred.
  if (IsOpen()) return;
  // Centred as its lines have sized it.
  RECT r{};
  GetWindowRect(hwnd_, &r);
  SetWindowPos(hwnd_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(hwnd_, SW_SHOWNORMAL);
}

void MissedTasksWindow::Layout(int lines) {
  const int closeTop = kLinesTop + lines * kLineHeight + kCloseGap;
  SetWindowPos(close_, nullptr, Scale(kClientWidth - kMargin - kCloseWidth), Scale(closeTop), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT window{}, client{};
  GetWindowRect(hwnd_, &window);
  GetClientRect(hwnd_, &client);
  // frame is the outer height minus the client height, so the new outer size gives a client of
  // exactly ClientHeight(lines), scaled.
  const int frame = (window.bottom - window.top) - client.bottom;
  SetWindowPos(hwnd_, nullptr, 0, 0, window.right - window.left, Scale(ClientHeight(lines)) + frame,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const int count = static_cast<int>(rows_.size());
  // The scroll bar appears only when there are more rows than slots.
  ShowWindow(scroll_, count > kMissedVisibleLines ? SW_SHOWNA : SW_HIDE);
}

void MissedTasksWindow::ScrollTo(int top) {
  const int count = static_cast<int>(rows_.size());
  // With 11 rows, top_ stays within 0..3.
  top_ = std::clamp(top, 0, std::max(0, count - kMissedVisibleLines));
  // A range of 0..count-1 with a page of 8 lets the thumb stop at count-8, which is the same upper
  // limit as top_.
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, count - 1), kMissedVisibleLines, top_, 0};
  SetScrollInfo(scroll_, SB_CTL, &info, TRUE);
  Fill();
}

void MissedTasksWindow::Fill() {
  for (int s = 0; s < kMissedVisibleLines; ++s) {
    const auto& controls = slots_[static_cast<std::size_t>(s)].controls;
    const int index = top_ + s;
    // Slots past the last row hide all four of their controls.
    if (index >= static_cast<int>(rows_.size())) {
      for (HWND control : controls) ShowWindow(control, SW_HIDE);
      continue;
    }
    const MissedRow& row = rows_[static_cast<std::size_t>(index)];
    SetText(controls[0], row.due);
    SetText(controls[1], row.name);
    SetText(controls[2], row.content);
    SetText(controls[3], row.ran ? kMissedRanCaption : kMissedRunCaption);
    // The button is enabled only for a runnable row that has not run yet; after a run it shows the
    // ran caption.
    EnableWindow(controls[3], row.runnable && !row.ran);
    for (int c = 0; c < kMissedColumns; ++c) {
      // Rows that cannot run hide the button column, while their text columns stay visible.
      const bool shown = c < kMissedColumns - 1 || row.runnable;
      ShowWindow(controls[static_cast<std::size_t>(c)], shown ? SW_SHOWNA : SW_HIDE);
    }
  }
}

LRESULT MissedTasksWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CLOSE:
      // Closing is left to the presenter instead of destroying the window here; with no presenter,
      // the close does nothing.
      if (presenter_) presenter_->OnClose();
      return 0;
    case WM_COMMAND: {
      const int id = LOWORD(wp);
      // IDCANCEL, sent for Esc, is treated as 关闭.
      if (id == kMissedCloseId || id == IDCANCEL) {
        if (presenter_) presenter_->OnClose();
      } else if (id >= kMissedLineId && id < kMissedLineId + kMissedColumns * kMissedVisibleLines &&
                 (id - kMissedLineId) % kMissedColumns == kMissedColumns - 1 && presenter_) {
        presenter_->OnRun(top_ + (id - kMissedLineId) / kMissedColumns);
      }
      return 0;
    }
    case WM_VSCROLL: {
      int top = top_;
      switch (LOWORD(wp)) {
        case SB_LINEUP:
          --top;
          break;
        case SB_LINEDOWN:
          ++top;
          break;
        case SB_PAGEUP:
          top -= kMissedVisibleLines;
          break;
        case SB_PAGEDOWN:
          top += kMissedVisibleLines;
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          // The 16-bit thumb position is taken as typed, and ScrollTo clamps it.
          top = HIWORD(wp);
          break;
        default:
          break;
      }
      ScrollTo(top);
      return 0;
    }
    case WM_MOUSEWHEEL:
      // One wheel notch up gives a positive 120, which moves up one line. Integer division makes
      // smaller deltas move nothing.
      ScrollTo(top_ - GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA);
      return 0;
    default:
      return DialogWindow::HandleMessage(msg, wp, lp);
  }
}

}  // namespace pelvane::win32
