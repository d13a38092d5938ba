// The icons of the keystroke benchmarks: a heavy user's 12 groups of 60,
// with Chinese, Latin and mixed captions and a few empty, and the queries
// typed letter by letter.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "bench/full_settings.h"

namespace pelvane::bench {

// Captions, "|" between them; one is empty.
constexpr std::string_view kSearchCaptions =
    "微信|腾讯QQ|网易云音乐|酷狗音乐|百度网盘|迅雷|"
    "搜狗输入法|记事本|画图|计算器|任务管理器|"
    "控制面板|重庆地图|长城宽带|银行助手|乐视视频|"
    "首都机场|绿色软件|爱奇艺|钉钉|金山文档|有道词典|"
    "福昕阅读器|美图秀秀|暴风影音|火绒安全|阿里旺旺|"
    "支付宝|腾讯会议|企业微信|印象笔记|360安全卫士|"
    "360浏览器|Word 2019|Excel 2019|PowerPoint|Outlook|"
    "Visual Studio Code|Notepad++|Photoshop CC|Chrome|Firefox|7-Zip|WinRAR|"
    "Steam|VLC 播放器|foobar2000|Everything|PotPlayer|Git Bash|"
    "Python 3.11|Node.js 命令行||WPS Office|CCleaner";

// Captions: the names above in turn, numbered after their first round.
inline std::string SearchSettingsText() {
  std::string s = "[统计]\r\nb=" + std::to_string(kFullGroups) + "\r\n[组名]\r\n";
  for (int g = 1; g <= kFullGroups; ++g) s += std::to_string(g) + "=" + FullGroupName(g) + "\r\n";
  std::vector<std::string> names;
  for (std::size_t at = 0; at <= kSearchCaptions.size();) {
    const std::size_t bar = std::min(kSearchCaptions.find('|', at), kSearchCaptions.size());
    names.emplace_back(kSearchCaptions.substr(at, bar - at));
    at = bar + 1;
  }
  const int count = static_cast<int>(names.size());
  int next = 0;
  for (int g = 1; g <= kFullGroups; ++g) {
    s += "[" + FullGroupName(g) + "]\r\n";
    for (int n = 1; n <= kFullIconsPerGroup; ++n, ++next) {
      const std::string k = std::to_string(n);
      std::string caption = names[next % count];
      if (!caption.empty() && next >= count) caption += " " + std::to_string(next / count + 1);
      s += k + "=C:\\Program Files\\软件" + std::to_string(next % 40) + "\\程序" + k + ".exe\r\n";
      s += k + "m=" + caption + "\r\n";
    }
    s += "count=" + std::to_string(kFullIconsPerGroup) + "\r\n";
  }
  return s;
}

// Queries as they grow key by key.
inline const char* const kSearchKeystrokes[] = {"w", "wx", "wxi", "wxin", "q",  "qq",  "qqy",  "qqyy", "c",  "cq",
                                                "2", "20", "201", "2019", "n",  "no",  "not",  "note", "安", "安全",
                                                "z", "zh", "zhu", "y",    "yi", "yin", "yinh", "x",    "xz", "xzz"};

}  // namespace pelvane::bench
