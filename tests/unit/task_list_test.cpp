// The task list: one row per named task up to the scan bound, its texts
// composed from the task's keys.
#include <gtest/gtest.h>

#include "tasks/task_list.h"
#include "tests/rigs/task_world.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

TEST(TaskList, RowsComposeTheirTextsFromTheKeys) {
  TaskWorld w;
  w.Tasks({
      "ALL=14",
      // A weekday task for Monday.
      "1p=C:\\Tools\\a.exe",
      "1m=周一",
      "1t=08:30",
      "1r=1",
      "1ms=0",
      "1we=2",
      // A daily repeat of 5 minutes, 3 runs, deleted after it ran.
      "2p=C:\\b.exe",
      "2m=重复",
      "2t=09:00",
      "2ms=2",
      "2sj=300",
      "2qs=3",
      "2de=1",
      "2r=1",
      // A month-day task with a repeat: the repeat's text wins; cleared after its run.
      "3p=+",
      "3m=提醒",
      "3t=10:00",
      "3ms=3",
      "3zq=12-1",
      "3sj=60",
      "3qs=-1",
      "3wz=交报告",
      "3de=0",
      // At start-up.
      "4p=C:\\c.exe",
      "4m=开机",
      "4t=00:00",
      "4ms=5",
      "4ST=90",
      "4r=1",
      // A day of the month; a repeat count alone.
      "5p=)",
      "5m=结束",
      "5t=11:00",
      "5ms=4",
      "5da=15",
      "5j=note",
      "6p=**",
      "6m=判断",
      "6t=12:00",
      "6ms=2",
      "6qs=2",
      "6l=note.exe",
      "6k=C:\\start.exe",
      "6kk=C:\\on.exe",
      // Music, file operations, and an end-process task without a name to end.
      "7p=+",
      "7m=音乐",
      "7t=13:00",
      "7ms=2",
      "7mp=C:\\a.mp3",
      "7wz=",
      "8p=!",
      "8m=复制",
      "8t=14:00",
      "8ms=7",
      "8sc=C:\\report.txt",
      "8mb=D:\\Back",
      "9p=)",
      "9m=空",
      "9t=15:00",
      "9ms=x",
      // Task 10 is free; 11 has keys but no name; 12 has a weekday code no week has.
      "11t=16:00",
      "11p=C:\\x.exe",
      "11ms=2",
      "12p=C:\\y.exe",
      "12m=坏星期",
      "12t=17:00",
      "12ms=0",
      "12we=9",
      // Keys in other letter cases are the same keys.
      "13P=C:\\z.exe",
      "13M=大写",
      "13T=18:00",
      "13MS=2",
      "13R=1",
  });
  const std::vector<TaskRow> expected = {
      {1, "指定星期", "周一", "08:30 (星期一)", "C:\\Tools\\a.exe", std::nullopt, true},
      {2, "每天时间", "重复", "09:00 (300秒)3次", "C:\\b.exe", kDeleteAfterRunColour, true},
      {3, "指定月日", "提醒", "10:00 (60秒)-1次", "交报告", kClearAfterRunColour, false},
      {4, "当Pelvane启动", "开机", "90秒", "C:\\c.exe", std::nullopt, true},
      {5, "指定每号", "结束", "11:00(15 号)", "note", std::nullopt, false},
      {6, "每天时间", "判断", "12:00(2秒)", "note.exe  -  C:\\start.exe  **  C:\\on.exe", std::nullopt, false},
      {7, "每天时间", "音乐", "13:00", "C:\\a.mp3", std::nullopt, false},
      // An unknown kind shows the kind of the task before it.
      {8, "每天时间", "复制", "14:00", "C:\\report.txt", std::nullopt, false},
      {9, "每天时间", "空", "15:00", ")", std::nullopt, false},
      {12, "指定星期", "坏星期", "17:00", "C:\\y.exe", std::nullopt, false},
      {13, "每天时间", "大写", "18:00", "C:\\z.exe", std::nullopt, true},
  };
  EXPECT_EQ(ListTaskRows(w.records), expected);
}

TEST(TaskList, TheScanBoundIsReadFromTheFileAndKeptWithinTheKeySpace) {
  struct Case {
    const char* bound;
    std::size_t rows;
  } cases[] = {{"", 0}, {"x", 0}, {"-5", 0}, {"2", 2}, {"400", 352}, {"1e9", 352}, {"99999999999", 0}};
  for (const auto& c : cases) {
    TaskWorld w;
    std::vector<std::string> lines = {std::string("ALL=") + c.bound};
    for (int n = 1; n <= 360; ++n) {
      lines.push_back(std::to_string(n) + "m=t" + std::to_string(n));
      lines.push_back(std::to_string(n) + "t=08:00");
    }
    w.Tasks(lines);
    const auto rows = ListTaskRows(w.records);
    EXPECT_EQ(rows.size(), c.rows) << c.bound;
    if (!rows.empty()) {
      EXPECT_EQ(rows.back().number, static_cast<int>(c.rows));
    }
  }
}

}  // namespace
}  // namespace pelvane
