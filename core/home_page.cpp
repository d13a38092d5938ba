#include "core/home_page.h"

#include "core/settings_keys.h"

namespace pelvane {

void HomePage::OpenPage() {
  // A failed launch is ignored; the flags are written all the same.
  shell_.Execute(WebAddressRequest(settings_, std::string(kHomePageAddress), platform::Show::Minimized));
}

bool HomePage::FirstRunVisit() {
  if (registry_.ReadClassesRootDefault(kFirstRunMarkerKey)) return false;
  OpenPage();
  registry_.WriteUserClassesDefault(kFirstRunMarkerKey, kFirstRunMarkerValue);
  return true;
}

void HomePage::MonthlyVisit(bool firstRunOpenedPage) {
  using namespace keys;
  const int d = clock_.Now().day;
  SettingsBatch batch(settings_);  // the flags change as one
  auto flag = [&](std::string_view key) { return settings_.ReadIniValue(kGeneral, key); };
  auto set = [&](std::string_view key, std::string_view value) { settings_.WriteIniValue(kGeneral, key, value); };

  if (d == 1 && flag(kVisitDay1) == "1") {
    if (!firstRunOpenedPage) OpenPage();
    set(kVisitDay1, "0");
    set(kVisitDay2, "0");
    set(kVisitDay3, "0");
  }
  if (d == 2 && flag(kVisitDay2) == "1") {
    if (!firstRunOpenedPage) OpenPage();
    set(kVisitDay2, "0");
    set(kVisitDay3, "0");
  }
  if (d == 3 && flag(kVisitDay3) == "1") {
    if (!firstRunOpenedPage) OpenPage();
    set(kVisitDay3, "0");
  }
  if (flag(kVisitDay1) != "1" && d != 1) set(kVisitDay1, "1");
  if (flag(kVisitDay2) != "1" && d != 1 && d != 2) set(kVisitDay2, "1");
  if (flag(kVisitDay3) != "1" && d != 1 && d != 2 && d != 3) set(kVisitDay3, "1");
}

}  // namespace pelvane
