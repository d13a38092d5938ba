// Adding icons: a drop on the panel (text wins over files), one path (a
// file, folder or shortcut) stored in the hovered cell, and dropped text
// taken as a web address for the first free slot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/owners.h"
#include "core/settings.h"
#include "launcher/icon_records.h"
#include "launcher/panel_navigation.h"
#include "launcher/panel_state.h"
#include "launcher/panel_view.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/shell_links.h"

namespace pelvane::launcher {

struct IconAdderServices {
  Settings& settings;
  platform::FileSystem& fs;
  platform::ShellLinks& links;
  platform::Dialogs& dialogs;  // the replace question
};

class IconAdder {
 public:
  // `placement`: the z-order around the replace question.
  IconAdder(const IconAdderServices& services, PanelView& view, PanelState& state, PanelNavigation& navigation,
            PanelPlacement& placement)
      : s_(services), view_(view), state_(state), navigation_(navigation), placement_(placement) {}

  void OnDrop(const std::string& text, const std::vector<std::string>& files);
  void AddPath(const std::string& path);
  void AddDroppedText(const std::string& text);
  // Stores an icon in the hovered cell, then `then` on the same record, as
  // one change of the file; the slot written, or none when the user kept the
  // icon that was there.
  std::optional<int> PlaceInCell(const std::string& path, const std::string& caption, const IconRecordEdit& then = {});

 private:
  void AddPathResolving(const std::string& path, int depth);

  IconAdderServices s_;
  PanelView& view_;
  PanelState& state_;
  PanelNavigation& navigation_;
  PanelPlacement& placement_;
};

}  // namespace pelvane::launcher
