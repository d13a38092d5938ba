#include "tasks/task_editor_place.h"

#include "core/numbers.h"
#include "core/settings_keys.h"

namespace pelvane {

TaskEditorPlace ReadTaskEditorPlace(Settings& settings) {
  using namespace keys;
  TaskEditorPlace place;
  place.height = settings.ReadIniValue(kGeneral, kEditorHeight);
  place.width = settings.ReadIniValue(kGeneral, kEditorWidth);
  place.left = settings.ReadIniValue(kGeneral, kEditorLeft);
  place.top = ParseWholeNumber(settings.ReadIniValue(kGeneral, kEditorTop)).value_or(0);
  return place;
}

}  // namespace pelvane
