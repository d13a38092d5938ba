// A settings file as large as the program allows: 10 groups of 352 icons,
// each with path, caption, icon file and web mark.
#pragma once

#include <string>

namespace pelvane::bench {

inline std::string GroupName(int g) { return "组" + std::to_string(g); }

// UTF-8 text; store it in code page 936 before use.
inline std::string LargeSettingsText(int groups = 10, int slots = 352) {
  std::string s = "[TOLV]\r\nrun=0\r\nwindows=2\r\n[统计]\r\nb=" + std::to_string(groups) + "\r\n[组名]\r\n";
  for (int g = 1; g <= groups; ++g) s += std::to_string(g) + "=" + GroupName(g) + "\r\n";
  for (int g = 1; g <= groups; ++g) {
    s += "[" + GroupName(g) + "]\r\n";
    for (int n = 1; n <= slots; ++n) {
      const std::string k = std::to_string(n);
      s += k + "=D:\\程序\\工具" + k + "\\app" + k + ".exe\r\n";
      s += k + "m=程序" + k + "\r\n";
      s += k + "g=ico\\" + k + ".ico\r\n";
      s += k + "e=\r\n";
    }
    s += "count=" + std::to_string(slots) + "\r\n";
  }
  return s;
}

}  // namespace pelvane::bench
