#include "launcher/win/launcher_view.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include "core/trace.h"
#include "core/twips.h"
#include "launcher/launcher_keys.h"

#include "platform/win32/shell_icon.h"
#include "platform/win32/wide.h"
#include "platform/win32/window.h"

namespace pelvane::win32 {
namespace {

using launcher::FrameTarget;
using launcher::MouseButton;
using launcher::TwipRect;

constexpr int kGroupListId = 0x4C31;
constexpr wchar_t kFontFace[] = L"宋体";
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kFrameLight = RGB(192, 192, 192);
constexpr COLORREF kFrameDark = RGB(99, 99, 99);
// The found icon the keys act on: the system's selection colours.
constexpr int kHighlightColour = COLOR_HIGHLIGHT;
// An icon this close to the cell's size is drawn at its own size, centred,
// rather than stretched by a pixel or two.
constexpr int kStretchSlackPixels = 2;
// Rows of the panel painted off screen at a time.
constexpr int kPaintBandRows = 48;
// Pictures fetched at one go, so input between them is not held up long.
constexpr int kPicturesPerFetch = 8;

COLORREF Shade(COLORREF c, int delta) {
  auto channel = [delta](int v) { return static_cast<BYTE>(std::clamp(v + delta, 0, 255)); };
  return RGB(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c)));
}

void FillRectColour(HDC dc, const RECT& r, COLORREF colour) {
  SetDCBrushColor(dc, colour);
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void OutlineRect(HDC dc, const RECT& r, COLORREF colour) {
  SetDCBrushColor(dc, colour);
  FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Line(HDC dc, POINT a, POINT b, COLORREF colour) {
  SetDCPenColor(dc, colour);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DC_PEN));
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, b.x, b.y);
  SelectObject(dc, old);
}

bool Inside(const RECT& r, POINT p) { return PtInRect(&r, p) != FALSE; }

}  // namespace

void LauncherView::Attach(HWND panel, launcher::LauncherPanel* logic) {
  panel_ = panel;
  logic_ = logic;
  logic_->SetOwner(reinterpret_cast<platform::WindowId>(panel));
  dpi_ = WindowDpi(panel);
  MakeFonts();
  cursor_ = LoadCursorW(nullptr, IDC_ARROW);
  Layout();
}

// The group list is made when it first shows (more groups than buttons):
// the common controls it loads cost a start without it some 25 ms and
// 1.5 MB. Until then its entries and choice are kept here.
void LauncherView::MakeGroupList() {
  if (list_ || !panel_) return;
  trace::Mark("making the group list");
  list_ =
      CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 0, 0, 10, 10, panel_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kGroupListId)), GetModuleHandleW(nullptr), nullptr);
  trace::Mark("group list made");
  if (!list_) return;
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  for (const std::wstring& entry : listEntries_) {
    SendMessageW(list_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  }
  if (listChoice_ >= 0) SendMessageW(list_, CB_SETCURSEL, static_cast<WPARAM>(listChoice_), 0);
  Layout();
}

void LauncherView::MakeFonts() {
  font_.reset(CreateFontW(-MulDiv(9, dpi_, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kFontFace));
  tabFont_.reset(CreateFontW(-MulDiv(21, dpi_, 144), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, GB2312_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kFontFace));
  if (list_) SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
}

// The panel moved to a monitor of another DPI: fonts and icons are made
// again at that size; the window's new size lays the grid out again.
void LauncherView::OnDpiChanged(int dpi) {
  if (dpi <= 0 || dpi == dpi_) return;
  dpi_ = dpi;
  MakeFonts();
  for (Cell& cell : cells_) {
    if (cell.icon) ShowIcon(cell, pictures_.For(cell.source, IconPixels()));
  }
  Layout();
  ScheduleFetch();
}

void LauncherView::SetFaceColour(COLORREF colour) {
  face_ = colour;
  Redraw();
}

void LauncherView::SetBackdrop(PanelBackdrop* backdrop) {
  backdrop_ = backdrop;
  Redraw();
}

RECT LauncherView::ToPixels(const TwipRect& r) const {
  return RECT{TwipsToPixels(r.left, dpi_), TwipsToPixels(r.top, dpi_), TwipsToPixels(r.left + r.width, dpi_),
              TwipsToPixels(r.top + r.height, dpi_)};
}

POINT LauncherView::ToPixels(int x, int y) const { return POINT{TwipsToPixels(x, dpi_), TwipsToPixels(y, dpi_)}; }

SIZE LauncherView::ClientTwips() const {
  RECT client{};
  if (panel_) GetClientRect(panel_, &client);
  return SIZE{PixelsToTwips(client.right, dpi_), PixelsToTwips(client.bottom, dpi_)};
}

void LauncherView::Layout() {
  if (list_) {
    const SIZE client = ClientTwips();
    const RECT r = ToPixels(launcher::GroupListRect(client.cx, client.cy));
    // The drop-down part opens upwards or downwards as the screen allows.
    MoveWindow(list_, r.left, r.top, r.right - r.left, TwipsToPixels(3000, dpi_), TRUE);
  }
  Redraw();
}

void LauncherView::Redraw() {
  if (panel_) InvalidateRect(panel_, nullptr, FALSE);
}

LauncherView::Hit LauncherView::HitTest(POINT p) const {
  for (int k = 1; k <= launcher::kGroupButtonCount; ++k) {
    if (buttons_[k - 1].visible && Inside(ToPixels(launcher::GroupButtonRect(k)), p)) return {Part::GroupButton, k};
  }
  for (int k = 1; k <= launcher::kPageCount; ++k) {
    if (tabs_[k - 1].visible && Inside(ToPixels(launcher::PageTabRect(k)), p)) return {Part::Tab, k};
  }
  for (int c = 1; c <= launcher::kCellCount; ++c) {
    if (Inside(ToPixels(launcher::CellRect(c)), p)) return {Part::Cell, c};
    if (Inside(ToPixels(launcher::CaptionRect(c)), p)) return {Part::Caption, c};
  }
  return {};
}

int LauncherView::CellAt(POINT client) const {
  const Hit hit = HitTest(client);
  return hit.part == Part::Cell ? hit.index : 0;
}

bool LauncherView::Filter(HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (msg == WM_DPICHANGED) {
    // The window base takes the suggested place, which resizes the panel.
    OnDpiChanged(HIWORD(wp));
    return false;
  }
  if (!logic_) return false;
  const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  result = 0;
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(panel_, &ps);
      RECT client;
      GetClientRect(panel_, &client);
      // Drawn off screen first so the grid does not flicker, a band of rows
      // at a time: a buffer as large as the panel stays in the process's
      // memory once a few paints have asked for one.
      HDC memory = CreateCompatibleDC(dc);
      HBITMAP band = CreateCompatibleBitmap(dc, client.right, kPaintBandRows);
      HGDIOBJ old = SelectObject(memory, band);
      for (LONG top = ps.rcPaint.top; top < ps.rcPaint.bottom; top += kPaintBandRows) {
        SetViewportOrgEx(memory, 0, -top, nullptr);
        Paint(memory, client);
        BitBlt(dc, 0, top, client.right, std::min<LONG>(kPaintBandRows, ps.rcPaint.bottom - top), memory, 0, top,
               SRCCOPY);
      }
      SelectObject(memory, old);
      DeleteObject(band);
      DeleteDC(memory);
      EndPaint(panel_, &ps);
      trace::Mark("panel painted");
      ScheduleFetch();
      return true;
    }
    case WM_TIMER:
      if (wp != kFetchPicturesTimer) return false;
      KillTimer(panel_, kFetchPicturesTimer);
      fetchTimer_ = false;
      FetchPictures();
      return true;
    case kFetchPicturesMessage:
      fetchPosted_ = false;
      FetchPictures();
      return true;
    case WM_ERASEBKGND:
      result = 1;
      return true;
    case WM_SIZE:
      Layout();
      return false;
    case WM_SETCURSOR:
      if (LOWORD(lp) != HTCLIENT || reinterpret_cast<HWND>(wp) != panel_) return false;
      SetCursor(cursor_);
      result = TRUE;
      return true;
    case WM_MOUSEMOVE:
      OnMouseMove(p);
      return true;
    case WM_MOUSELEAVE:
      tracking_ = false;
      if (hovered_.part == Part::GroupButton) {
        hovered_ = {};
        Redraw();
      }
      hovered_ = {};
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnButtonDown(p, MouseButton::Left, wp);
      return true;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      OnButtonDown(p, MouseButton::Right, wp);
      return true;
    case WM_LBUTTONUP:
      OnButtonUp(p, MouseButton::Left);
      return true;
    case WM_RBUTTONUP:
      OnButtonUp(p, MouseButton::Right);
      return true;
    case WM_CAPTURECHANGED:
      if (pressed_.part == Part::GroupButton) Redraw();
      pressed_ = {};
      return false;
    case WM_CHAR:
      return OnChar(wp);
    case WM_KEYDOWN:
      return OnKeyDown(wp);
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(lp) == list_ && list_ && HIWORD(wp) == CBN_SELCHANGE) {
        const LRESULT index = SendMessageW(list_, CB_GETCURSEL, 0, 0);
        if (index != CB_ERR) {
          listChoice_ = static_cast<int>(index);
          const LRESULT length = SendMessageW(list_, CB_GETLBTEXTLEN, index, 0);
          std::wstring text(length > 0 ? static_cast<size_t>(length) : 0, L'\0');
          SendMessageW(list_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
          logic_->Navigation().OnGroupListPicked(Narrow(text.c_str()));
        }
        return true;
      }
      return false;
    default:
      return false;
  }
}

void LauncherView::OnMouseMove(POINT p) {
  if (!tracking_) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, panel_, 0};
    tracking_ = TrackMouseEvent(&track) != FALSE;
  }
  if (logic_->Edits().Dragging()) {
    const Hit over = HitTest(p);
    if (over.part == Part::Cell) {
      logic_->Edits().OnDragOverCell(over.index);
    } else if (over.part == Part::None) {
      logic_->Edits().OnDragOverBackground();
    }
    return;
  }
  // While a button is held the pressed control keeps the pointer's events.
  const Hit hit = pressed_.part != Part::None ? pressed_ : HitTest(p);
  if ((hit.part == Part::GroupButton) != (hovered_.part == Part::GroupButton) ||
      (hit.part == Part::GroupButton && hit.index != hovered_.index)) {
    Redraw();
  }
  hovered_ = hit;
  switch (hit.part) {
    case Part::GroupButton:
      logic_->Navigation().OnPointerOverGroupButton(hit.index);
      break;
    case Part::Tab:
      logic_->Navigation().OnPointerOverTab(hit.index);
      break;
    case Part::Cell:
      logic_->Navigation().OnPointerOverCell(hit.index);
      break;
    case Part::Caption:
    case Part::None:
    case Part::Background:
      break;
  }
}

void LauncherView::OnButtonDown(POINT p, MouseButton button, WPARAM keys) {
  const Hit hit = HitTest(p);
  movedWindow_ = false;
  const bool ctrlOnly = (keys & MK_CONTROL) && !(keys & MK_SHIFT) && GetKeyState(VK_MENU) >= 0;
  switch (hit.part) {
    case Part::GroupButton:
      if (button == MouseButton::Right) {
        logic_->OnRightPressGroupButton(hit.index);
        return;
      }
      break;
    case Part::Cell:
      logic_->OnPressCell(hit.index, button, ctrlOnly);
      break;
    case Part::Caption:
      logic_->OnPressCaption(hit.index, button);
      return;
    case Part::Tab:
      break;
    case Part::None:
    case Part::Background:
      logic_->OnPressBackground(button);
      break;
  }
  // The system's move loop or the menu has taken the pointer; the press is over.
  if (movedWindow_ || (hit.part == Part::Cell && button == MouseButton::Right)) return;
  pressed_ = hit.part == Part::None ? Hit{Part::Background, 0} : hit;
  SetCapture(panel_);
  if (logic_->Edits().Dragging()) SetPointer(launcher::Pointer::Hand);
  if (hit.part == Part::GroupButton) Redraw();
}

void LauncherView::OnButtonUp(POINT p, MouseButton button) {
  const Hit pressed = pressed_;
  if (pressed.part == Part::None) return;
  const Hit released = HitTest(p);
  const bool over = released == pressed;
  ReleaseCapture();
  pressed_ = {};
  if (logic_->Edits().Dragging()) {
    SetPointer(launcher::Pointer::Arrow);
    if (released.part == Part::Cell) {
      logic_->Edits().OnDropOnCell(released.index);
    } else {
      logic_->Edits().OnDropOnBackground();
    }
    return;
  }
  switch (pressed.part) {
    case Part::Cell:
      logic_->OnReleaseCell(button, over);
      break;
    case Part::GroupButton:
      Redraw();
      if (over && button == MouseButton::Left) logic_->Navigation().OnGroupButtonClicked(pressed.index);
      break;
    case Part::Tab:
      if (over && button == MouseButton::Left) logic_->Navigation().OnTabClicked(pressed.index);
      break;
    case Part::Background:
      logic_->OnReleaseBackground(button);
      break;
    case Part::Caption:
    case Part::None:
      break;
  }
}

// Characters come one UTF-16 unit at a time, an input method's too (the
// panel is a Unicode window); control characters are the keys' own.
bool LauncherView::OnChar(WPARAM unit) {
  const auto u = static_cast<wchar_t>(unit);
  if (u >= 0xD800 && u <= 0xDBFF) {
    highSurrogate_ = u;
    return true;
  }
  std::wstring character;
  if (u >= 0xDC00 && u <= 0xDFFF) {
    if (!highSurrogate_) return false;
    character = {highSurrogate_, u};
  } else if (u >= 0x20) {
    character = {u};
  }
  highSurrogate_ = 0;
  if (character.empty()) return logic_->Search().Active();
  return logic_->OnCharacter(Narrow(character.c_str()));
}

bool LauncherView::OnKeyDown(WPARAM key) {
  using launcher::SearchKey;
  switch (key) {
    case VK_RETURN:
      return logic_->OnEnter();
    case VK_ESCAPE:
      return logic_->OnSearchKey(SearchKey::Escape);
    case VK_BACK:
      return logic_->OnSearchKey(SearchKey::Backspace);
    case VK_UP:
      return logic_->OnSearchKey(SearchKey::Up);
    case VK_DOWN:
      return logic_->OnSearchKey(SearchKey::Down);
    case VK_LEFT:
      return logic_->OnSearchKey(SearchKey::Left);
    case VK_RIGHT:
      return logic_->OnSearchKey(SearchKey::Right);
    default:
      return false;
  }
}

void LauncherView::Paint(HDC dc, const RECT& client) {
  FillRectColour(dc, client, face_);
  if (backdrop_) backdrop_->PaintBackdrop(dc, client);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kText);
  HGDIOBJ oldFont = SelectObject(dc, font_.get());

  for (int k = 1; k <= launcher::kGroupButtonCount; ++k) PaintGroupButton(dc, k);

  SelectObject(dc, tabFont_.get());
  for (int k = 1; k <= launcher::kPageCount; ++k) {
    const Tab& tab = tabs_[k - 1];
    if (!tab.visible) continue;
    RECT r = ToPixels(launcher::PageTabRect(k));
    if (!RectVisible(dc, &r)) continue;
    const std::wstring caption = std::to_wstring(k);
    DrawTextW(dc, caption.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (tab.border) OutlineRect(dc, r, kText);
  }

  SelectObject(dc, font_.get());
  for (int c = 1; c <= launcher::kCellCount; ++c) PaintCell(dc, c);
  PaintHelpLine(dc, client);

  if (!searchLine_.empty()) {
    PaintSearchLine(dc, client);
  } else if (pathLineVisible_) {
    const SIZE size = ClientTwips();
    RECT r = ToPixels(launcher::PathLineRect(size.cx, size.cy, listVisible_));
    if (RectVisible(dc, &r)) {
      if (backdrop_ && backdrop_->HasPicture()) FillRectColour(dc, r, face_);
      RECT text = r;
      text.left += 2;
      DrawTextW(dc, pathLine_.c_str(), -1, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_PATH_ELLIPSIS);
      if (pathLineBorder_) OutlineRect(dc, r, kText);
    }
  }

  PaintFrame(dc);
  SelectObject(dc, oldFont);
}

void LauncherView::PaintCell(HDC dc, int c) {
  const Cell& cell = cells_[c - 1];
  const RECT r = ToPixels(launcher::CellRect(c));
  // A band of the panel shows few cells: the others are not drawn at all.
  const int own = cell.iconWidth;
  RECT drawn{r.left, r.top, std::max<LONG>(r.right, r.left + own), std::max<LONG>(r.bottom, r.top + own)};
  const RECT caption = ToPixels(launcher::CaptionRect(c));
  UnionRect(&drawn, &drawn, &caption);
  InflateRect(&drawn, 4, 4);  // the highlight's margin
  if (!RectVisible(dc, &drawn)) return;
  if (highlight_ == c) {
    RECT marked = r;
    InflateRect(&marked, 4, 4);
    UnionRect(&marked, &marked, &caption);
    FillRectColour(dc, marked, GetSysColor(kHighlightColour));
  }
  if (cell.icon) {
    const int cellWidth = r.right - r.left, cellHeight = r.bottom - r.top;
    if (!stretch_ || std::abs(cellWidth - own) <= kStretchSlackPixels) {
      // At its own size; centred when it stands in for a stretched one.
      const int x = stretch_ ? r.left + (cellWidth - own) / 2 : r.left;
      const int y = stretch_ ? r.top + (cellHeight - own) / 2 : r.top;
      DrawIconEx(dc, x, y, cell.icon.get(), own, own, 0, nullptr, DI_NORMAL);
    } else {
      DrawIconEx(dc, r.left, r.top, cell.icon.get(), cellWidth, cellHeight, 0, nullptr, DI_NORMAL);
    }
  }
  if (cell.pressed) OutlineRect(dc, r, kText);
  if (!cell.caption.empty()) {
    RECT text = caption;
    // Captions take the panel's colour over a picture.
    if (backdrop_ && backdrop_->HasPicture() && highlight_ != c) FillRectColour(dc, text, face_);
    const COLORREF old = highlight_ == c ? SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT)) : GetTextColor(dc);
    DrawTextW(dc, cell.caption.c_str(), -1, &text, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SetTextColor(dc, old);
  }
}

// In the path line's place, framed, whether or not the path line shows; as
// tall as the group list, so it stays whole inside the panel.
void LauncherView::PaintSearchLine(HDC dc, const RECT& client) {
  const SIZE size = ClientTwips();
  RECT r = ToPixels(launcher::PathLineRect(size.cx, size.cy, listVisible_));
  r.top = ToPixels(launcher::GroupListRect(size.cx, size.cy)).top;
  r.bottom = std::max(r.top + 1, client.bottom - 2);
  FillRectColour(dc, r, Shade(face_, 16));
  OutlineRect(dc, r, Shade(face_, -110));
  RECT text = r;
  text.left += 4;
  DrawTextW(dc, searchLine_.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// One quiet line across the middle of the grid.
void LauncherView::PaintHelpLine(HDC dc, const RECT& client) {
  if (helpLine_.empty()) return;
  const RECT top = ToPixels(launcher::CellRect(1));
  const RECT bottom = ToPixels(launcher::CaptionRect(launcher::kCellCount));
  RECT r{client.left, top.top, client.right, bottom.bottom};
  if (!RectVisible(dc, &r)) return;
  const COLORREF old = SetTextColor(dc, Shade(face_, -110));
  DrawTextW(dc, helpLine_.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  SetTextColor(dc, old);
}

// Flat face in the panel's colour with a thin outline; the outline darkens
// under the pointer and the face sinks while the button is held.
void LauncherView::PaintGroupButton(HDC dc, int k) {
  const Button& button = buttons_[k - 1];
  if (!button.visible) return;
  RECT r = ToPixels(launcher::GroupButtonRect(k));
  if (!RectVisible(dc, &r)) return;  // another band of the panel
  const bool hot = hovered_ == Hit{Part::GroupButton, k};
  const bool down = pressed_ == Hit{Part::GroupButton, k};
  FillRectColour(dc, r, down ? Shade(face_, -24) : hot ? Shade(face_, 10) : face_);
  OutlineRect(dc, r, hot || down ? Shade(face_, -110) : Shade(face_, -60));
  RECT text = r;
  InflateRect(&text, -2, 0);
  if (down) OffsetRect(&text, 1, 1);
  DrawTextW(dc, button.caption.c_str(), -1, &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void LauncherView::PaintFrame(HDC dc) {
  if (!frame_) return;
  const TwipRect target = frame_->kind == FrameTarget::Kind::Cell ? launcher::CellRect(frame_->index)
                                                                  : launcher::PageTabRect(frame_->index);
  const auto lines = launcher::FrameLines(target);
  const COLORREF colours[4] = {kFrameLight, kFrameDark, kFrameLight, kFrameDark};
  for (int i = 0; i < 4; ++i) {
    Line(dc, ToPixels(lines[i].x1, lines[i].y1), ToPixels(lines[i].x2, lines[i].y2), colours[i]);
  }
}

void LauncherView::SetGroupButton(int k, std::string_view caption, bool visible) {
  if (k < 1 || k > launcher::kGroupButtonCount) return;
  Button next{Widen(caption), visible};
  Button& button = buttons_[k - 1];
  if (button.caption == next.caption && button.visible == next.visible) return;
  button = std::move(next);
  // The buttons fill after the panel's first paint: only they are painted again.
  if (panel_) {
    const RECT r = ToPixels(launcher::GroupButtonRect(k));
    InvalidateRect(panel_, &r, FALSE);
  }
}

void LauncherView::ShowPageTab(int k, bool visible) {
  if (k < 1 || k > launcher::kPageCount) return;
  tabs_[k - 1].visible = visible;
  Redraw();
}

void LauncherView::SetPageTabBorder(int k, bool border) {
  if (k < 1 || k > launcher::kPageCount) return;
  tabs_[k - 1].border = border;
  Redraw();
}

void LauncherView::SetPathLineBorder(bool border) {
  pathLineBorder_ = border;
  Redraw();
}

void LauncherView::ShowIcon(Cell& cell, CellPictures::Picture icon) {
  cell.iconWidth = pictures_.Width(icon);
  cell.icon = std::move(icon);
}

// A picture already at hand shows at once; any other is fetched after the
// next paint, so the captions never wait for the shell.
void LauncherView::SetCellPicture(int c, std::string_view iconSource) {
  if (c < 1 || c > launcher::kCellCount) return;
  Cell& cell = cells_[c - 1];
  cell.source = iconSource;
  ShowIcon(cell, pictures_.Known(iconSource, IconPixels()));
  wanted_.Want(c, cell.icon ? "" : iconSource);
  ScheduleFetch();
  Redraw();
}

void LauncherView::ClearCellPicture(int c) {
  if (c < 1 || c > launcher::kCellCount) return;
  cells_[c - 1].source.clear();
  ShowIcon(cells_[c - 1], nullptr);
  wanted_.Want(c, "");
  Redraw();
}

bool LauncherView::CellShowsPicture(int c) {
  if (c < 1 || c > launcher::kCellCount) return false;
  Cell& cell = cells_[c - 1];
  // Asked before its picture came: fetched now.
  if (wanted_.Waiting(c)) {
    ShowIcon(cell, pictures_.For(cell.source, IconPixels()));
    wanted_.Want(c, "");
  }
  return cell.icon != nullptr;
}

HICON LauncherView::CellIcon(int c) const {
  return c >= 1 && c <= launcher::kCellCount ? cells_[c - 1].icon.get() : nullptr;
}

// A timer message comes only when nothing else waits, the panel's paint
// included, so the first pictures never hold up the paint or the input.
void LauncherView::ScheduleFetch() {
  if (fetchTimer_ || !panel_ || !wanted_.AnyWaiting()) return;
  fetchTimer_ = SetTimer(panel_, kFetchPicturesTimer, USER_TIMER_MINIMUM, nullptr) != 0;
}

// Each picture lands in its cell only while the cell still wants it: a page
// turned meanwhile asked for its own. The cells fetched are painted once.
// A hidden or minimised panel fetches nothing; its next paint goes on.
void LauncherView::FetchPictures() {
  if (!IsWindowVisible(panel_) || IsIconic(panel_)) return;
  for (int n = 0; n < kPicturesPerFetch; ++n) {
    const auto fetch = wanted_.Next();
    if (!fetch) break;
    CellPictures::Picture picture = pictures_.For(fetch->source, IconPixels());
    if (!wanted_.Accept(*fetch)) continue;
    Cell& cell = cells_[fetch->cell - 1];
    ShowIcon(cell, std::move(picture));
    if (!cell.icon) continue;
    RECT r = ToPixels(launcher::CellRect(fetch->cell));
    const int own = cell.iconWidth;
    r.right = std::max<LONG>(r.right, r.left + own);
    r.bottom = std::max<LONG>(r.bottom, r.top + own);
    InvalidateRect(panel_, &r, FALSE);
  }
  if (!wanted_.AnyWaiting()) {
    trace::Mark("pictures fetched");
    return;
  }
  // Posted messages come before input: with a key or a button waiting, the
  // rest waits for the timer instead (the pointer's moves are not held up
  // for long and come all the time while the pointer is over the panel).
  if (HIWORD(GetQueueStatus(QS_KEY | QS_MOUSEBUTTON)) != 0) {
    ScheduleFetch();
  } else if (!fetchPosted_) {
    fetchPosted_ = PostMessageW(panel_, kFetchPicturesMessage, 0, 0) != FALSE;
  }
}

void LauncherView::SetCellCaption(int c, std::string_view caption) {
  if (c < 1 || c > launcher::kCellCount) return;
  cells_[c - 1].caption = Widen(caption);
  Redraw();
}

void LauncherView::SetCellPressed(int c, bool pressed) {
  if (c < 1 || c > launcher::kCellCount) return;
  cells_[c - 1].pressed = pressed;
  Redraw();
}

void LauncherView::SetPathLine(std::string_view text) {
  std::wstring wide = Widen(text);
  if (wide == pathLine_) return;
  pathLine_ = std::move(wide);
  if (pathLineVisible_) Redraw();
}

void LauncherView::ShowPathLine(bool visible) {
  pathLineVisible_ = visible;
  Redraw();
}

void LauncherView::StretchPictures(bool stretch) {
  stretch_ = stretch;
  Redraw();
}

void LauncherView::SetCaption(std::string_view caption) {
  if (panel_) SetWindowTextW(panel_, Widen(caption).c_str());
}

void LauncherView::SetHelpLine(std::string_view text) {
  std::wstring wide = Widen(text);
  if (wide == helpLine_) return;
  helpLine_ = std::move(wide);
  Redraw();
}

void LauncherView::SetSearchLine(std::string_view text) {
  std::wstring wide = Widen(text);
  if (wide == searchLine_) return;
  searchLine_ = std::move(wide);
  Redraw();
}

void LauncherView::SetCellHighlight(int c) {
  const int highlight = c >= 1 && c <= launcher::kCellCount ? c : 0;
  if (highlight == highlight_) return;
  highlight_ = highlight;
  Redraw();
}

void LauncherView::ClearGroupList() {
  listEntries_.clear();
  listChoice_ = -1;
  if (list_) SendMessageW(list_, CB_RESETCONTENT, 0, 0);
}

void LauncherView::ShowGroupList(bool visible) {
  listVisible_ = visible;
  if (visible) MakeGroupList();
  if (list_) ShowWindow(list_, visible ? SW_SHOWNA : SW_HIDE);
  Redraw();
}

// Kept as the list keeps them: in the order added, up to a NUL.
void LauncherView::AddGroupListEntry(std::string_view name) {
  listEntries_.emplace_back(Widen(name).c_str());
  if (list_) SendMessageW(list_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(listEntries_.back().c_str()));
}

bool LauncherView::SelectGroupListEntry(std::string_view name) {
  const std::wstring wide = Widen(name);
  for (size_t i = 0; i < listEntries_.size(); ++i) {
    if (listEntries_[i] == wide) {
      listChoice_ = static_cast<int>(i);
      if (list_) SendMessageW(list_, CB_SETCURSEL, i, 0);
      return true;
    }
  }
  return false;
}

void LauncherView::ShowFrame(const FrameTarget& target) {
  frame_ = target;
  Redraw();
}

void LauncherView::HideFrame() {
  frame_.reset();
  Redraw();
}

void LauncherView::SetPointer(launcher::Pointer pointer) {
  const wchar_t* shape = pointer == launcher::Pointer::Hand   ? IDC_HAND
                         : pointer == launcher::Pointer::Move ? IDC_SIZEALL
                                                              : IDC_ARROW;
  cursor_ = LoadCursorW(nullptr, shape);
  SetCursor(cursor_);
}

void LauncherView::MoveWindowWithMouse() {
  movedWindow_ = true;
  ReleaseCapture();
  SendMessageW(panel_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

std::optional<launcher::MenuCommand> LauncherView::ShowPanelMenu(const std::vector<launcher::MenuItem>& items) {
  HMENU menu = CreatePopupMenu();
  HMENU edit = nullptr;
  bool editEnabled = false;
  constexpr UINT kFirstId = 1;
  for (size_t i = 0; i < items.size(); ++i) {
    const launcher::MenuItem& item = items[i];
    HMENU into = menu;
    if (item.inEditSubmenu) {
      if (!edit) {
        edit = CreatePopupMenu();
        editEnabled = item.enabled;
        AppendMenuW(menu, MF_POPUP | (editEnabled ? MF_ENABLED : MF_GRAYED), reinterpret_cast<UINT_PTR>(edit),
                    Widen(launcher::kEditSubmenuCaption).c_str());
      }
      into = edit;
    }
    if (item.separatorBefore) AppendMenuW(into, MF_SEPARATOR, 0, nullptr);
    const UINT flags = MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED) | (item.checked ? MF_CHECKED : 0);
    AppendMenuW(into, flags, kFirstId + i, Widen(item.caption).c_str());
  }
  const UINT chosen = TrackMenuAtPointer(menu, panel_);
  if (chosen < kFirstId || chosen - kFirstId >= items.size()) return std::nullopt;
  return items[chosen - kFirstId].command;
}

}  // namespace pelvane::win32
