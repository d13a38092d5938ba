// The launcher drawn on the panel window: group buttons, page tabs, icon
// cells and captions, the path line, the group list and the highlight
// frame. It sees the panel's messages before the panel does, turns pointer
// input into calls on the launcher logic and draws what the logic asks.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "launcher/cell_picture_queue.h"
#include "launcher/launcher_panel.h"
#include "launcher/panel_layout.h"
#include "launcher/panel_view.h"
#include "launcher/win/cell_pictures.h"
#include "platform/win32/handle.h"
#include "platform/win32/message_filter.h"

namespace pelvane::win32 {

// What lies under the grid: the panel's background picture.
class PanelBackdrop {
 public:
  virtual ~PanelBackdrop() = default;
  // Paints over the panel's colour; nothing when there is no picture.
  virtual void PaintBackdrop(HDC dc, const RECT& client) = 0;
  virtual bool HasPicture() const = 0;
};

// The panel's timer that starts fetching the cells' pictures once the panel
// has painted and has nothing else to do, and the message posted to go on
// with the next few while no input waits.
inline constexpr UINT_PTR kFetchPicturesTimer = 0x4C50;
inline constexpr UINT kFetchPicturesMessage = WM_APP + 0x4C;

class LauncherView final : public launcher::PanelView, public MessageFilter {
 public:
  LauncherView() = default;
  LauncherView(const LauncherView&) = delete;
  LauncherView& operator=(const LauncherView&) = delete;

  // Creates the group list and the fonts on the panel window, which also
  // becomes the owner of the logic's shell calls.
  void Attach(HWND panel, launcher::LauncherPanel* logic);
  void SetFaceColour(COLORREF colour);
  COLORREF FaceColour() const { return face_; }
  void SetBackdrop(PanelBackdrop* backdrop);
  // Repaints the panel, as after its picture changed.
  void Redraw();
  HWND Panel() const { return panel_; }
  int Dpi() const { return dpi_; }
  // The size icons are loaded at for the panel's DPI.
  int IconPixels() const { return MulDiv(32, dpi_, 96); }

  bool Filter(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  // The cell 1-32 at a point of the panel's client area, or 0.
  int CellAt(POINT client) const;
  // The picture cell `c` draws, none while it waits for it; whether any
  // cell still waits.
  HICON CellIcon(int c) const;
  bool PicturesWaiting() const override { return wanted_.AnyWaiting(); }

  // PanelView.
  void SetGroupButton(int k, std::string_view caption, bool visible) override;
  void ShowPageTab(int k, bool visible) override;
  void SetPageTabBorder(int k, bool border) override;
  void SetPathLineBorder(bool border) override;
  void SetCellPicture(int c, std::string_view iconSource) override;
  void ClearCellPicture(int c) override;
  bool CellShowsPicture(int c) override;
  void SetCellCaption(int c, std::string_view caption) override;
  void SetCellPressed(int c, bool pressed) override;
  void SetPathLine(std::string_view text) override;
  void ShowPathLine(bool visible) override;
  void StretchPictures(bool stretch) override;
  void SetCaption(std::string_view caption) override;
  void SetHelpLine(std::string_view text) override;
  void SetSearchLine(std::string_view text) override;
  void SetCellHighlight(int c) override;
  void ClearGroupList() override;
  void ShowGroupList(bool visible) override;
  void AddGroupListEntry(std::string_view name) override;
  bool SelectGroupListEntry(std::string_view name) override;
  void ShowFrame(const launcher::FrameTarget& target) override;
  void HideFrame() override;
  void SetPointer(launcher::Pointer pointer) override;
  void MoveWindowWithMouse() override;
  std::optional<launcher::MenuCommand> ShowPanelMenu(const std::vector<launcher::MenuItem>& items) override;

 private:
  enum class Part { None, GroupButton, Tab, Cell, Caption, Background };
  struct Hit {
    Part part = Part::None;
    int index = 0;
    bool operator==(const Hit&) const = default;
  };
  struct Button {
    std::wstring caption;
    bool visible = false;
  };
  struct Tab {
    bool visible = false, border = false;
  };
  struct Cell {
    std::string source;  // loaded again at the size of a new DPI
    CellPictures::Picture icon;
    int iconWidth = 0;  // the icon's own, read once: every paint asks
    std::wstring caption;
    bool pressed = false;
  };

  void ShowIcon(Cell& cell, CellPictures::Picture icon);
  RECT ToPixels(const launcher::TwipRect& r) const;
  POINT ToPixels(int xTwips, int yTwips) const;
  SIZE ClientTwips() const;
  Hit HitTest(POINT p) const;
  void Layout();
  // Fonts and icons at the panel's DPI.
  void MakeFonts();
  void MakeGroupList();
  void OnDpiChanged(int dpi);
  void Paint(HDC dc, const RECT& client);
  void PaintCell(HDC dc, int c);
  void PaintHelpLine(HDC dc, const RECT& client);
  void PaintGroupButton(HDC dc, int k);
  void PaintFrame(HDC dc);
  // The pictures are fetched once the panel has painted what it has and
  // the thread would wait: a few at a time, input first.
  void ScheduleFetch();
  void FetchPictures();
  void OnMouseMove(POINT p);
  void OnButtonDown(POINT p, launcher::MouseButton button, WPARAM keys);
  void OnButtonUp(POINT p, launcher::MouseButton button);
  // Typed keys for finding icons; false when the launcher has no use for them.
  bool OnChar(WPARAM unit);
  bool OnKeyDown(WPARAM key);
  void PaintSearchLine(HDC dc, const RECT& client);

  HWND panel_ = nullptr;
  HWND list_ = nullptr;  // made when first shown
  std::vector<std::wstring> listEntries_;
  int listChoice_ = -1;
  launcher::LauncherPanel* logic_ = nullptr;
  int dpi_ = 96;
  COLORREF face_ = RGB(236, 235, 230);
  PanelBackdrop* backdrop_ = nullptr;
  std::wstring helpLine_;
  UniqueGdi<HFONT> font_, tabFont_;
  std::array<Button, 10> buttons_;
  std::array<Tab, 10> tabs_;
  CellPictures pictures_;
  std::array<Cell, 32> cells_;  // after the pictures they share
  launcher::CellPictureQueue wanted_;
  bool fetchPosted_ = false, fetchTimer_ = false;
  std::wstring pathLine_, searchLine_;
  int highlight_ = 0;
  wchar_t highSurrogate_ = 0;  // the first half of a character typed in two units
  bool pathLineVisible_ = false, pathLineBorder_ = false, listVisible_ = false, stretch_ = true;
  std::optional<launcher::FrameTarget> frame_;
  HCURSOR cursor_ = nullptr;
  Hit hovered_, pressed_;
  bool tracking_ = false, movedWindow_ = false;
};

}  // namespace pelvane::win32
