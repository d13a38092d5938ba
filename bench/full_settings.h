// The settings file of a heavy but ordinary user, the one the start-up and
// write benchmarks measure with: 12 groups of 60 icons pointing at programs
// that exist on the machine, 100 daily tasks and 200 hotkeys (about 65 KB in
// code page 936). Also the almost empty file of a fresh install, for
// comparison. Both leave nothing for a start to write: the home-page visit
// flags are those a start on `dayOfMonth` leaves behind.
#pragma once

#include <string>
#include <vector>

namespace pelvane::bench {

inline constexpr int kFullGroups = 12;
inline constexpr int kFullIconsPerGroup = 60;
inline constexpr int kFullTasks = 100;
inline constexpr int kFullHotkeys = 200;

inline std::string FullGroupName(int g) {
  static const char* const kNames[kFullGroups] = {"常用工具", "办公软件", "网络通讯", "影音娱乐",
                                                  "图形图像", "系统维护", "编程开发", "游戏天地",
                                                  "学习资料", "文件管理", "安全防护", "其他程序"};
  return kNames[(g - 1) % kFullGroups];
}

// The visit flags a start on this day leaves: armed from day 2, 3 and 4 on.
inline std::string SettledVisitFlags(int dayOfMonth) {
  const auto flag = [](bool armed) { return armed ? "1" : "0"; };
  return std::string("Pelvane=") + flag(dayOfMonth != 1) + "\r\nPelvane1=" + flag(dayOfMonth > 2) +
         "\r\nPelvane2=" + flag(dayOfMonth > 3) + "\r\n";
}

inline std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// UTF-8 text; store it in code page 936. `programs`: full paths of programs
// that exist (they are cycled through). `minuteOfDay`: now, so that no daily
// task comes due while a benchmark runs (none falls within half an hour).
inline std::string FullSettingsText(const std::vector<std::string>& programs, int minuteOfDay, int dayOfMonth) {
  auto program = [&](int i) {
    return programs.empty() ? std::string("C:\\windows\\notepad.exe") : programs[i % programs.size()];
  };
  std::string s = "[TOLV]\r\nrun=0\r\nwindows=2\r\nS=0\r\nPATH=1\r\nSZ=1\r\nso=1\r\nP=1\r\nyj=1\r\nw1=1\r\n3D=0\r\n";
  s += "BJ=0\r\nts=0\r\ncolor1=1\r\ncolor=4\r\nwi=-1\r\nh=6555\r\nw=9420\r\nl=2880\r\nt=1440\r\n";
  s += SettledVisitFlags(dayOfMonth);
  s += "[统计]\r\nb=" + std::to_string(kFullGroups) + "\r\n[组名]\r\n";
  for (int g = 1; g <= kFullGroups; ++g) s += std::to_string(g) + "=" + FullGroupName(g) + "\r\n";
  int next = 0;
  for (int g = 1; g <= kFullGroups; ++g) {
    s += "[" + FullGroupName(g) + "]\r\n";
    for (int n = 1; n <= kFullIconsPerGroup; ++n) {
      const std::string k = std::to_string(n);
      s += k + "=" + program(next++) + "\r\n";
      s += k + "m=程序" + std::to_string(g) + "-" + k + "\r\n";
    }
    s += "count=" + std::to_string(kFullIconsPerGroup) + "\r\n";
  }
  s += "[JH]\r\nALL=" + std::to_string(kFullTasks) + "\r\n";
  for (int n = 1; n <= kFullTasks; ++n) {
    const std::string k = std::to_string(n);
    const int minute = (minuteOfDay + 30 + 14 * (n - 1)) % (24 * 60);
    const bool reminder = n % 3 == 0;
    s += k + "p=" + (reminder ? std::string("+") : program(n * 7)) + "\r\n";
    s += k + "m=" + (reminder ? std::string("系统提醒") : "每日任务" + k) + "\r\n";
    s += k + "t=" + TwoDigits(minute / 60) + ":" + TwoDigits(minute % 60) + "\r\n";
    s += k + "r=1\r\n" + k + "j=\r\n" + k + "ms=2\r\n" + k + "ws=1\r\n";
    if (reminder) s += k + "wz=该休息一下了，第" + k + "次提醒\r\n";
  }
  // Ctrl+Alt, Ctrl+Shift, Shift+Alt and Ctrl+Alt+Shift over A-Z, 0-9 and
  // F1-F12: 192 combinations, then Win with A-H.
  static const char* const kStored[] = {"Ctrl+Alt", "Ctrl+Shift", "Shift+Alt", "Ctrl+Alt+Shift", "Win"};
  static const char* const kShown[] = {"Alt + Ctrl + ", "Shift + Ctrl + ", "Alt + Shift + ", "Alt + Shift + Ctrl + ",
                                       "Win + "};
  s += "[HOT]\r\nALL=" + std::to_string(kFullHotkeys) + "\r\n";
  for (int n = 1; n <= kFullHotkeys; ++n) {
    const int combo = (n - 1) / 48, key = (n - 1) % 48;
    int code;
    std::string name;
    if (key < 26) {
      code = 'A' + key;
      name = std::string(1, static_cast<char>(code));
    } else if (key < 36) {
      code = '0' + key - 26;
      name = std::string(1, static_cast<char>(code));
    } else {
      code = 0x70 + key - 36;  // F1..F12
      name = "F" + std::to_string(key - 35);
    }
    const std::string k = std::to_string(n);
    s += k + "n=" + kShown[combo] + name + "\r\n";
    s += k + "v=热键程序" + k + "\r\n";
    s += k + "m=" + kStored[combo] + "\r\n";
    s += k + "c=" + std::to_string(code) + "\r\n";
    s += k + "p=" + program(n * 3) + "\r\n";
  }
  return s;
}

// A fresh install after its first start: the visits settled, nothing else.
inline std::string AlmostEmptySettingsText(int dayOfMonth) {
  return "[TOLV]\r\nwindows=2\r\nS=0\r\n" + SettledVisitFlags(dayOfMonth);
}

}  // namespace pelvane::bench
