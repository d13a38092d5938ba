/*
 * Lays out the properties frame's controls in design units within its 6075 by 3840 design size,
 * and turns their notifications into calls on the presenter. `Build` creates every control once.
 * The presenter then drives what they show through the `Set`, `Show`, `Select` and `Enable`
 * methods. `OnCommand` and `OnHorizontalScroll` map control ids and scroll codes back to presenter
 * calls. The theme group and the custom-colour group share one rectangle, and `ShowCustomColour`
 * shows one of them at a time. The two step buttons are subclassed so that their press and release
 * reach the presenter.
 */
#include "shell/win/properties_frame_window.h"

#include <algorithm>

#include "platform/win32/wide.h"

namespace pelvane::win32 {
namespace {

// Each step button stores the frame's pointer under this property, which is how `StepButtonProc`
// finds it.
constexpr wchar_t kFrameProperty[] = L"PelvaneStepFrame";
// `BS_CHECKBOX` and `BS_RADIOBUTTON` are the non-automatic styles, so a click never changes a
// check by itself. The presenter sets every check through `SetBox`, `SelectRunState` and
// `SelectTheme`.
constexpr DWORD kCheckStyle = WS_VISIBLE | WS_TABSTOP | BS_CHECKBOX;
constexpr DWORD kOptionStyle = WS_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON;
constexpr DWORD kButtonStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// One check box, with its caption and its top-left corner in design units.
struct Placed {
  OptionBox box;
  const char* caption;
  int x, y;
};
// Two columns of boxes; 启动时不显示 lies in the run-state frame.
constexpr int kBoxWidth = 1500, kBoxHeight = 270;
// The left column sits at x 180 and the right at x 1740, with rows 300 apart from y 300. Each
// box's enum value is both its index in `boxes_` and its offset from `kOptionBoxId`.
constexpr Placed kBoxes[] = {
    {OptionBox::TopMost, "总在最前", 180, 300},
    {OptionBox::MaximizeWeb, "网页自动最大化", 180, 600},
    {OptionBox::PathLine, "显示路径", 180, 900},
    {OptionBox::LocatePlain, "窗口定位", 180, 1200},
    {OptionBox::OwnSizeIcons, "抗图失真", 180, 1500},
    {OptionBox::ClickSound, "点击声音", 180, 1800},
    {OptionBox::PointToSwitch, "免点击组名", 180, 2100},
    {OptionBox::Background, "背景图片", 1740, 300},
    {OptionBox::StretchPicture, "比例缩小", 1740, 600},
    {OptionBox::Transparency, "透明设置", 1740, 900},
    {OptionBox::DisableHotkeys, "禁用热键", 1740, 1200},
    {OptionBox::SingleInstance, "只运行一个", 1740, 1500},
    {OptionBox::CustomColour, "自定义RGB", 1740, 1800},
    {OptionBox::NamedBrowser, "用IE打开网址", 1740, 2100},
    {OptionBox::StartInTray, "启动时不显示", 3420, 1080},
    // Beside the opacity's 应用, the only room left in the left column.
    {OptionBox::MissedTasks, "显示错过的任务", 1560, 3045},
};
// Captions in run-state order 0 to 4, the same order as the offsets from `kRunStateId`.
constexpr const char* kRunStateCaptions[kRunStateCount] = {"关闭", "最小", "忽略", "托盘", "隐藏"};
// Theme k, numbered 1 to 6, takes caption k - 1.
constexpr const char* kThemeCaptions[6] = {"青", "红", "绿", "蓝", "橙", "黄"};
constexpr const char* kColourCaptions[kColourParts] = {"R", "G", "B"};
// Three buttons to a row, in the frames at the right.
constexpr int OptionX(int i) { return 3420 + 840 * (i % 3); }

}  // namespace

void PropertiesFrameWindow::Build() {
  Add(L"BUTTON", "属性设置", WS_VISIBLE | BS_GROUPBOX, 60, 30, 5955, 3750);
  for (const Placed& p : kBoxes) {
    // Most boxes are 1500 wide; the start-in-tray box gets 1800 and the missed-tasks box 1560.
    const int width = p.box == OptionBox::StartInTray ? 1800 : p.box == OptionBox::MissedTasks ? 1560 : kBoxWidth;
    boxes_[static_cast<std::size_t>(p.box)] =
        Add(L"BUTTON", p.caption, kCheckStyle, p.x, p.y, width, kBoxHeight, kOptionBoxId + static_cast<int>(p.box));
  }
  Add(L"BUTTON", "运行状态", WS_VISIBLE | BS_GROUPBOX, 3300, 240, 2640, 1140);
  for (int i = 0; i < kRunStateCount; ++i) {
    // The first three buttons sit on row y 510 and the last two on row y 780; i = 3 lands at x
    // 3420, y 780.
    runStates_[static_cast<std::size_t>(i)] = Add(L"BUTTON", kRunStateCaptions[i], kOptionStyle, OptionX(i),
                                                  i < 3 ? 510 : 780, 780, kBoxHeight, kRunStateId + i);
  }
  themeFrame_ = Add(L"BUTTON", "颜色主题", WS_VISIBLE | BS_GROUPBOX, 3300, 1440, 2640, 1020);
  // Themes are numbered from 1, so their ids run from `kThemeId + 1` to `kThemeId + 6`, and
  // `kThemeId` itself is never a control.
  for (int k = 1; k <= 6; ++k) {
    themes_[static_cast<std::size_t>(k - 1)] = Add(L"BUTTON", kThemeCaptions[k - 1], kOptionStyle, OptionX(k - 1),
                                                   k <= 3 ? 1740 : 2070, 780, kBoxHeight, kThemeId + k);
  }
  // This group and its children are made without `WS_VISIBLE`, so at first only the theme group
  // shows in the shared rectangle at 3300, 1440.
  colourFrame_ = Add(L"BUTTON", "自定义RGB", BS_GROUPBOX, 3300, 1440, 2640, 1020);
  for (int p = 0; p < kColourParts; ++p) {
    // Label p sits at x 3360 + 840p and its edit box 240 further right; for p = 2 that is 5040 and
    // 5280.
    colourLabels_[static_cast<std::size_t>(p)] =
        Add(L"STATIC", kColourCaptions[p], SS_RIGHT, 3360 + 840 * p, 1755, 210, 270);
    colourBoxes_[static_cast<std::size_t>(p)] =
        Add(L"EDIT", "0", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 3600 + 840 * p, 1710, 540, 330, kColourBoxId + p);
  }
  stepUp_ = Add(L"BUTTON", "+", WS_TABSTOP | BS_PUSHBUTTON, 3420, 2070, 360, 330, kStepUpId);
  stepDown_ = Add(L"BUTTON", "-", WS_TABSTOP | BS_PUSHBUTTON, 3840, 2070, 360, 330, kStepDownId);
  // The preview names itself on the colour it shows.
  preview_ = Add(L"STATIC", std::string(kPreviewCaption), WS_BORDER | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, 4260,
                 2070, 1020, 330, kPreviewId);
  colourApply_ = Add(L"BUTTON", "应用", WS_TABSTOP | BS_PUSHBUTTON, 5340, 2070, 480, 330, kColourApplyId);
  // The step buttons act while held down, so they see the button itself.
  for (HWND step : {stepUp_, stepDown_}) {
    // The property is set before the procedure is swapped, so the frame is found from the first
    // message the new procedure sees.
    SetPropW(step, kFrameProperty, this);
    buttonProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(step, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PropertiesFrameWindow::StepButtonProc)));
  }
  mode_ = Add(L"BUTTON", std::string(kToThemesCaption), kButtonStyle, 3300, 2580, 1260, 360, kModeButtonId);
  bar_ = Add(L"SCROLLBAR", "", WS_TABSTOP | SBS_HORZ, 180, 2580, 2940, 300, kOpacityBarId);
  // The range is `kLowestOpacity` to `kFullOpacity` with a page of 1, and the bar starts at the
  // lowest level; `FALSE` skips the redraw.
  SCROLLINFO range{sizeof range, SIF_RANGE | SIF_PAGE | SIF_POS, kLowestOpacity, kFullOpacity, 1, kLowestOpacity, 0};
  SetScrollInfo(bar_, SB_CTL, &range, FALSE);
  opacityApply_ =
      Add(L"BUTTON", std::string(kApplyCaption), WS_TABSTOP | BS_PUSHBUTTON, 180, 3000, 1260, 360, kOpacityApplyId);
  Add(L"BUTTON", "备份与恢复", kButtonStyle, 3300, 3240, 1260, 360, kBackupsButtonId);
  Add(L"BUTTON", "关闭", kButtonStyle, 4680, 3240, 1140, 360, kPropertiesCloseId);
}

void PropertiesFrameWindow::SetBox(OptionBox box, bool ticked) {
  SendMessageW(boxes_[static_cast<std::size_t>(box)], BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void PropertiesFrameWindow::ShowStartInTray(bool shown) {
  // `SW_SHOWNA` shows the box without activating it.
  ShowWindow(boxes_[static_cast<std::size_t>(OptionBox::StartInTray)], shown ? SW_SHOWNA : SW_HIDE);
}

void PropertiesFrameWindow::SelectRunState(std::optional<int> state) {
  for (int i = 0; i < kRunStateCount; ++i) {
    // No state, or a value outside 0 to 4, leaves every run-state button unchecked.
    SendMessageW(runStates_[static_cast<std::size_t>(i)], BM_SETCHECK, state == i ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void PropertiesFrameWindow::SelectTheme(std::optional<int> theme) {
  for (int k = 1; k <= 6; ++k) {
    // Themes are 1 to 6, so no theme, or 0, clears them all.
    SendMessageW(themes_[static_cast<std::size_t>(k - 1)], BM_SETCHECK, theme == k ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void PropertiesFrameWindow::SetModeCaption(const std::string& caption) {
  SetWindowTextW(mode_, Widen(caption).c_str());
}

void PropertiesFrameWindow::EnableThemes(bool enabled) {
  EnableWindow(themeFrame_, enabled);
  for (HWND theme : themes_) EnableWindow(theme, enabled);
}

void PropertiesFrameWindow::ShowCustomColour(bool shown) {
  // Exactly one of the two groups in the shared rectangle is shown: the colour controls when true,
  // the themes when false.
  const int themes = shown ? SW_HIDE : SW_SHOWNA, colour = shown ? SW_SHOWNA : SW_HIDE;
  ShowWindow(themeFrame_, themes);
  for (HWND theme : themes_) ShowWindow(theme, themes);
  for (HWND control : {colourFrame_, stepUp_, stepDown_, preview_, colourApply_}) ShowWindow(control, colour);
  for (HWND box : colourBoxes_) ShowWindow(box, colour);
  for (HWND label : colourLabels_) ShowWindow(label, colour);
}

void PropertiesFrameWindow::SetColourText(int part, const std::string& text) {
  HWND box = colourBoxes_[static_cast<std::size_t>(part)];
  const std::wstring wide = Widen(text);
  wchar_t current[64] = {};
  GetWindowTextW(box, current, 64);
  // Identical text returns early, so no `SetWindowTextW` is sent and the edit box's caret and
  // selection stay as they are.
  if (wide == current) return;
  // The presenter already knows this text.
  settingText_ = true;
  SetWindowTextW(box, wide.c_str());
  settingText_ = false;
}

void PropertiesFrameWindow::SetPreview(Rgb colour) {
  previewColour_ = RGB(colour.red, colour.green, colour.blue);
  // The new brush replaces the previous one, and invalidating the preview redraws it;
  // `ControlBrush` supplies the new brush and text colours.
  previewBrush_.reset(CreateSolidBrush(previewColour_));
  InvalidateRect(preview_, nullptr, TRUE);
}

void PropertiesFrameWindow::ShowOpacityControls(bool shown) {
  ShowWindow(bar_, shown ? SW_SHOWNA : SW_HIDE);
  ShowWindow(opacityApply_, shown ? SW_SHOWNA : SW_HIDE);
}

void PropertiesFrameWindow::SetOpacityBar(int level) { SetScrollPos(bar_, SB_CTL, level, TRUE); }

void PropertiesFrameWindow::SetOpacityApplyCaption(const std::string& caption) {
  SetWindowTextW(opacityApply_, Widen(caption).c_str());
}

bool PropertiesFrameWindow::OnCommand(int id, int code, HWND control) {
  // With no presenter attached, every command is left unhandled.
  if (!presenter_) return false;
  // Edit notifications are not clicks, so the colour boxes are handled before the `BN_CLICKED`
  // test. Focus counts as a click on the box, and changes made by `SetColourText` are not reported
  // back.
  if (id >= kColourBoxId && id < kColourBoxId + kColourParts) {
    const int part = id - kColourBoxId;
    if (code == EN_SETFOCUS) presenter_->OnColourBoxClicked(part);
    if (code == EN_CHANGE && !settingText_) {
      wchar_t text[64] = {};
      GetWindowTextW(control, text, 64);
      presenter_->OnColourEdited(part, Narrow(text));
    }
    return true;
  }
  // The remaining controls react only to clicks.
  if (code != BN_CLICKED) return false;
  if (id >= kOptionBoxId && id < kOptionBoxId + kOptionBoxCount) {
    presenter_->OnBoxClicked(static_cast<OptionBox>(id - kOptionBoxId));
  } else if (id >= kRunStateId && id < kRunStateId + kRunStateCount) {
    presenter_->OnRunStateClicked(id - kRunStateId);
  } else if (id > kThemeId && id <= kThemeId + 6) {
    presenter_->OnThemeClicked(id - kThemeId);
  } else if (id == kModeButtonId) {
    presenter_->OnModeClicked();
  } else if (id == kColourApplyId) {
    presenter_->OnColourApply();
  } else if (id == kOpacityApplyId) {
    presenter_->OnOpacityApply();
  } else if (id == kPropertiesCloseId) {
    // Close is handled by the frame's host and never reaches the presenter.
    CloseHost();
  } else if (id == kBackupsButtonId) {
    presenter_->OnBackupsClicked();
  } else {
    return false;
  }
  return true;
}

void PropertiesFrameWindow::OnHorizontalScroll(HWND bar, int code, int position) {
  if (bar != bar_ || !presenter_) return;
  // The new level is worked out from the current position: 1 per arrow, 10 per page, the ends for
  // `SB_LEFT` and `SB_RIGHT`. Any other code, such as `SB_ENDSCROLL`, returns without a call.
  int level = GetScrollPos(bar_, SB_CTL);
  switch (code) {
    case SB_LINELEFT:
      --level;
      break;
    case SB_LINERIGHT:
      ++level;
      break;
    case SB_PAGELEFT:
      level -= 10;
      break;
    case SB_PAGERIGHT:
      level += 10;
      break;
    case SB_LEFT:
      level = kLowestOpacity;
      break;
    case SB_RIGHT:
      level = kFullOpacity;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      level = position;
      break;
    default:
      return;
  }
  level = std::clamp(level, kLowestOpacity, kFullOpacity);
  // At `kFullOpacity`, for example, `SB_LINERIGHT` gives one more, which clamps back to the same
  // level, so nothing is sent. `SB_THUMBPOSITION` is always reported, so the presenter sees the
  // final drop.
  if (level == GetScrollPos(bar_, SB_CTL) && code != SB_THUMBPOSITION) return;
  SetScrollPos(bar_, SB_CTL, level, TRUE);
  presenter_->OnOpacityBarMoved(level);
}

HBRUSH PropertiesFrameWindow::ControlBrush(HWND control, HDC dc) {
  if (control == preview_ && previewBrush_) {
    // Its label stays readable on a dark colour as on a light one.
    const int light = GetRValue(previewColour_) * 3 + GetGValue(previewColour_) * 6 + GetBValue(previewColour_);
    SetTextColor(dc, light >= 1280 ? RGB(0, 0, 0) : RGB(255, 255, 255));
    SetBkColor(dc, previewColour_);
    return previewBrush_.get();
  }
  return DialogFrame::ControlBrush(control, dc);
}

LRESULT CALLBACK PropertiesFrameWindow::StepButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* self = static_cast<PropertiesFrameWindow*>(GetPropW(hwnd, kFrameProperty));
  // Messages that arrive before the property is set, or after it is removed, go to the default
  // procedure.
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  if (self->presenter_) {
    // A press or double-click starts stepping, +1 on the up button and -1 on the down button.
    // Release or loss of capture stops it, so a held step always ends.
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
      self->presenter_->OnStepPressed(hwnd == self->stepUp_ ? 1 : -1);
    } else if (msg == WM_LBUTTONUP || msg == WM_CAPTURECHANGED) {
      self->presenter_->OnStepReleased();
    }
  }
  // The original procedure is read before `WM_NCDESTROY` removes the property. Every message is
  // still passed on, so the button draws and clicks as usual.
  const WNDPROC original = self->buttonProc_;
  if (msg == WM_NCDESTROY) RemovePropW(hwnd, kFrameProperty);
  return CallWindowProcW(original, hwnd, msg, wp, lp);
}

}  // namespace pelvane::win32
