// The visits to the author's home page: once at the first run, and once a
// month on the first of days 1, 2 and 3 on which the program runs.
#pragma once

#include <string_view>

#include "core/settings.h"
#include "core/web_browser.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "platform/shell.h"

namespace pelvane {

inline constexpr std::string_view kHomePageAddress = "http://www.pelvane.com/";
// The first-run marker: the default value of this key under the classes root.
inline constexpr std::string_view kFirstRunMarkerKey = "CLSID\\{7C8959DE-4076-4CF9-AAF3-2500EA8B701F}\\Pelvane";
inline constexpr std::string_view kFirstRunMarkerValue = "1.2";

class HomePage {
 public:
  HomePage(Settings& settings, platform::Shell& shell, platform::Registry& registry, platform::Clock& clock)
      : settings_(settings), shell_(shell), registry_(registry), clock_(clock) {}

  // Opens the page when the first-run marker is missing and writes the
  // marker. Returns true when the page was opened (the first-run flag).
  bool FirstRunVisit();

  // The monthly visit. With `firstRunOpenedPage` set (the start-up form
  // after a first-run visit) the page is not opened again; the flags are
  // updated all the same.
  void MonthlyVisit(bool firstRunOpenedPage = false);

  // Opens the page minimised in the browser (the about message does too).
  void OpenPage();

 private:
  Settings& settings_;
  platform::Shell& shell_;
  platform::Registry& registry_;
  platform::Clock& clock_;
};

}  // namespace pelvane
