// The panel's drop target: files and text dragged from other programs.
// The shell's drag-and-drop delivers every file of a drop in order and
// text too, so the older file-drop message (first file only) is not used.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <oleidl.h>

#include "launcher/drop_receiver.h"
#include "launcher/launcher_panel.h"
#include "launcher/win/launcher_view.h"
#include "platform/win32/drop_data.h"

namespace pelvane::win32 {

class DropTarget final : public StaticDropTarget, public launcher::DropReceiver {
 public:
  DropTarget(LauncherView& view, launcher::LauncherPanel& logic) : view_(view), logic_(logic) {}
  DropTarget(const DropTarget&) = delete;
  DropTarget& operator=(const DropTarget&) = delete;

  // (Re-)registers the view's panel as a drop target; safe to call again
  // after the window's extended style changed.
  void Start() override;
  void Stop();

  // Reads text (preferred) or the file list of a data object.
  static void ReadDrop(IDataObject* data, std::string& text, std::vector<std::string>& files);

  // IDropTarget.
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL pt, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override;

 private:
  void FollowPointer(POINTL pt);

  LauncherView& view_;
  launcher::LauncherPanel& logic_;
  HWND panel_ = nullptr;
  bool acceptable_ = false;
};

}  // namespace pelvane::win32
