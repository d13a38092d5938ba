// The icon-properties frame (修改值) drawn with real controls: the path
// and caption boxes, the icon box that a click replaces, the boxes 网址标记
// and 外挂图标, and 保存. Enter in a box saves.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <oleidl.h>

#include "launcher/icon_properties.h"
#include "platform/win32/dialog_frame.h"
#include "platform/win32/drop_data.h"
#include "platform/win32/handle.h"

namespace pelvane::win32 {

inline constexpr int kIconPathId = 2201;
inline constexpr int kIconCaptionId = 2202;
inline constexpr int kIconBoxId = 2203;
inline constexpr int kWebMarkBoxId = 2204;
inline constexpr int kIconFileBoxId = 2205;
inline constexpr int kIconSaveId = 2206;

// Text dragged onto the caption box replaces its text.
class CaptionDrop final : public StaticDropTarget {
 public:
  void SetBox(HWND box) { box_ = box; }
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL pt, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override;

 private:
  HWND box_ = nullptr;
  bool acceptable_ = false;
};

class IconFrameWindow final : public DialogFrame, public launcher::IconFrameView {
 public:
  IconFrameWindow() { SetDesignHeight(3090); }
  void Attach(launcher::IconProperties* presenter) { presenter_ = presenter; }
  // The window is smaller for this frame; its layout is squeezed upright.
  SIZE DesignSize() const override { return {5055, 2835}; }
  void OnDefaultAction() override;

  void SetCaption(const std::string& caption) override { SetHostCaption(caption); }
  void SetTexts(const std::string& path, const std::string& caption) override;
  void SetIconBox(const std::string& iconSource) override;
  void SetWebMarkBox(bool shown, bool ticked) override;
  void SetIconFileBox(bool shown, bool ticked) override;
  // What the caption box takes drops with.
  IDropTarget* CaptionDropTarget() { return &drop_; }

 private:
  void Build() override;
  bool OnCommand(int id, int code, HWND control) override;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  static void ShowBox(HWND box, bool shown, bool ticked);

  launcher::IconProperties* presenter_ = nullptr;
  HWND path_ = nullptr, caption_ = nullptr, icon_ = nullptr, webMark_ = nullptr, iconFile_ = nullptr;
  UniqueGdi<HFONT> boxFont_;
  UniqueIcon picture_;
  CaptionDrop drop_;
  bool settingText_ = false;
};

}  // namespace pelvane::win32
