#include "core/home_page.h"

#include "core/general_settings.h"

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
  const int d = clock_.Now().day;
  SettingsBatch batch(settings_);  // the flags change as one
  GeneralSettings general(settings_);
  // On day `day` an armed visit opens the page and disarms that day's and
  // the later days' visits of the month.
  for (int day = 1; day <= 3; ++day) {
    if (d != day || !general.VisitArmed(day)) continue;
    if (!firstRunOpenedPage) OpenPage();
    for (int later = day; later <= 3; ++later) general.SetVisitArmed(later, false);
  }
  // Each visit is armed again on the days after its own.
  for (int day = 1; day <= 3; ++day) {
    if (!general.VisitArmed(day) && d > day) general.SetVisitArmed(day, true);
  }
}

}  // namespace pelvane
