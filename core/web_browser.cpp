/*
 * Builds the shell request that opens a web address, choosing by the general settings between the
 * shell's own open on the address and the named browser. Both WebAddressRequest forms read that
 * switch, then hand the rest to Request; only the first asks the file system.
 */
#include "core/web_browser.h"

#include "core/general_settings.h"

#include "core/paths.h"
#include "core/settings_keys.h"

namespace pelvane {
namespace {

platform::ShellRequest Request(bool namedBrowser, const std::string& address, std::string folder, platform::Show show) {
  platform::ShellRequest r;
  r.show = show;
  // The named browser gets the address as its parameter, and any folder passed in is ignored.
  if (namedBrowser) {
    r.file = std::string(kWebBrowser);
    r.parameters = address;
  } else {
    r.file = address;
    r.directory = std::move(folder);
  }
  return r;
}

}  // namespace

bool OpensInNamedBrowser(Settings& settings) { return GeneralSettings(settings).NamedBrowser(); }

platform::ShellRequest WebAddressRequest(Settings& settings, platform::FileSystem& fs, const std::string& address,
                                         platform::Show show) {
  const bool named = OpensInNamedBrowser(settings);
  // A web address is no folder to start in; a marked file path has one.
  const bool file = !named && !address.empty() && fs.FileExists(address);
  return Request(named, address, file ? FolderOfPath(address, true) : std::string(), show);
}

platform::ShellRequest WebAddressRequest(Settings& settings, const std::string& address, platform::Show show) {
  // No file lookup, so the folder is always empty.
  return Request(OpensInNamedBrowser(settings), address, "", show);
}

}  // namespace pelvane
