#include "tasks/task_list.h"

#include <algorithm>

#include "tasks/task_keys.h"

namespace pelvane {

namespace k = task_keys;

namespace {

// The kind caption of a code "0" to "5"; none for anything else.
std::optional<std::string_view> KindCaption(std::string_view code) {
  if (code.size() != 1 || code[0] < '0' || code[0] > '5') return std::nullopt;
  return k::kKindCaptions[code[0] - '0'];
}

std::optional<std::string_view> WeekdayName(std::string_view code) {
  if (code.size() != 1 || code[0] < '1' || code[0] > '7') return std::nullopt;
  return k::kWeekdayNames[code[0] - '1'];
}

}  // namespace

std::vector<TaskRow> ListTaskRows(TaskRecords& records) {
  const TaskSnapshot tasks = records.Snapshot();
  const int bound = tasks.ScanBound();
  std::vector<TaskRow> rows;
  rows.reserve(static_cast<std::size_t>(bound));
  // A kind code the list does not know shows the kind of the task before.
  std::string kind;
  for (int n = 1; n <= bound; ++n) {
    const auto field = [&](std::string_view suffix) { return tasks.Read(n, suffix); };
    if (const auto caption = KindCaption(field(k::kKind))) kind = *caption;
    TaskRow row;
    row.number = n;
    row.kind = kind;
    row.name = field(k::kName);

    // Each key present replaces the time text, in this order.
    const std::string t = field(k::kTime);
    row.time = t;
    const std::string monthDay = field(k::kMonthDay), count = field(k::kRepeatCount), delay = field(k::kStartDelay),
                      interval = field(k::kInterval), day = field(k::kDayOfMonth);
    if (!monthDay.empty()) row.time = t + " (" + monthDay + ")";
    if (!count.empty()) row.time = t + "(" + count + "秒)";
    if (!delay.empty()) row.time = delay + "秒";
    if (!interval.empty()) row.time = t + " (" + interval + "秒)" + count + "次";
    if (!day.empty()) row.time = t + "(" + day + " 号)";

    const std::string afterRun = field(k::kAfterRun);
    if (afterRun == "1") row.kindColour = kDeleteAfterRunColour;
    if (afterRun == "0") row.kindColour = kClearAfterRunColour;
    if (const auto weekday = WeekdayName(field(k::kWeekday))) row.time = t + " (" + std::string(*weekday) + ")";

    // The command: the path, or what the action works on.
    const std::string path = field(k::kPath);
    row.command = path;
    const std::string endName = field(k::kEndName), text = field(k::kReminderText), music = field(k::kMusic),
                      checkName = field(k::kCheckName), source = field(k::kSource);
    if (path == k::kEndProcess && !endName.empty()) row.command = endName;
    if (!text.empty()) row.command = text;
    if (!music.empty()) row.command = music;
    if (!checkName.empty()) {
      row.command = checkName + "  -  " + field(k::kWhenAbsent) + "  **  " + field(k::kWhenPresent);
    }
    if (!source.empty()) row.command = source;

    row.enabled = !field(k::kEnabled).empty();
    rows.push_back(std::move(row));
  }
  // Free and deleted numbers have no name and leave no row.
  std::erase_if(rows, [](const TaskRow& row) { return row.name.empty(); });
  return rows;
}

}  // namespace pelvane
