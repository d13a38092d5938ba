// How a web address is opened: by the shell's open on the address, which
// starts the user's default browser, or with 用IE打开网址 on by the named
// browser as before.
#include <gtest/gtest.h>

#include "core/ini_store.h"
#include "core/settings.h"
#include "core/web_browser.h"
#include "tests/fakes/fakes.h"

namespace pelvane {
namespace {

using platform::ShellRequest;
using platform::Show;

TEST(WebAddress, TheDefaultBrowserUnlessTheNamedOneIsChosen) {
  constexpr char kIni[] = "C:\\P\\TOLV.INI";
  struct Case {
    const char* tolv;  // the general section
    std::string address;
    ShellRequest expected;
  } cases[] = {
      // A missing key, an old file: the default browser.
      {"", "http://example.test/a b", {0, "open", "http://example.test/a b", "", "", Show::Normal}},
      {"ie=0\r\n", "www.example.test", {0, "open", "www.example.test", "", "", Show::Normal}},
      {"ie=yes\r\n", "https://example.test/", {0, "open", "https://example.test/", "", "", Show::Normal}},
      // A marked file path opens from its folder; a folder has none.
      {"", "C:\\Docs\\page.htm", {0, "open", "C:\\Docs\\page.htm", "", "C:\\Docs\\", Show::Normal}},
      {"", "C:\\Docs", {0, "open", "C:\\Docs", "", "", Show::Normal}},
      // 用IE打开网址: the named browser takes the address as its parameter.
      {"ie=1\r\n", "http://example.test/", {0, "open", "Iexplore.exe", "http://example.test/", "", Show::Normal}},
      {"IE=1\r\n", "C:\\Docs\\page.htm", {0, "open", "Iexplore.exe", "C:\\Docs\\page.htm", "", Show::Normal}},
  };
  for (const auto& c : cases) {
    pelvane_test::FakeFileSystem fs;
    fs.Put("C:\\Docs\\page.htm", "<html>");
    fs.AddDirectory("C:\\Docs");
    fs.Put(kIni, std::string("[TOLV]\r\n") + c.tolv);
    IniStore store{fs};
    Settings settings{store, kIni};
    EXPECT_EQ(WebAddressRequest(settings, fs, c.address), c.expected) << c.tolv << c.address;
    ShellRequest minimised = c.expected;
    minimised.show = Show::Minimized;
    minimised.directory.clear();
    EXPECT_EQ(WebAddressRequest(settings, c.address, Show::Minimized), minimised) << c.tolv << c.address;
  }
}

}  // namespace
}  // namespace pelvane
