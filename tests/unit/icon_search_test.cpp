#include "launcher/icon_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/ini_store.h"
#include "core/pinyin.h"
#include "core/settings.h"
#include "platform/codepage.h"
#include "tests/fakes/fakes.h"

namespace pelvane::launcher {
namespace {

using pelvane_test::FakeFileSystem;

constexpr char kIni[] = "C:\\Pelvane\\TOLV.INI";

// A settings file as the program reads it: code page 936 on disk.
struct SettingsRig {
  explicit SettingsRig(const std::string& utf8) : bytes(platform::Utf8ToCp936(utf8)) { fs.Put(kIni, bytes); }
  std::string bytes;
  FakeFileSystem fs;
  IniStore store{fs};
  Settings settings{store, kIni};
};

std::optional<SearchRank> RankOf(std::string caption, std::string_view query, std::string path = "C:\\x\\y.exe") {
  const std::vector<SearchIcon> one = {{1, "g", 1, std::move(caption), std::move(path)}};
  const auto hits = SearchIcons(one, query);
  if (hits.empty()) return std::nullopt;
  return hits.front().rank;
}

std::vector<std::string> Sorted(std::vector<std::string_view> v) {
  std::vector<std::string> out(v.begin(), v.end());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(Pinyin, CharactersWithSeveralReadingsHaveEveryOne) {
  struct Case {
    const char* character;
    std::vector<std::string> readings;  // at least these
  };
  const Case cases[] = {
      {"重", {"chong", "zhong"}},
      {"长", {"chang", "zhang"}},
      {"行", {"hang", "xing"}},
      {"乐", {"le", "yue"}},
      {"都", {"dou", "du"}},
      {"绿", {"lv"}},
      {"女", {"nv"}},
      {"微", {"wei"}},
      {"\uFA18", {"li"}},  // a compatibility character of code page 936, beyond the main block
  };
  for (const Case& c : cases) {
    std::size_t i = 0;
    const auto got = Sorted(pinyin::ReadingsOf(NextCodePoint(c.character, i)));
    EXPECT_TRUE(std::adjacent_find(got.begin(), got.end()) == got.end()) << c.character << ": a reading twice";
    for (const std::string& r : c.readings) {
      EXPECT_TRUE(std::binary_search(got.begin(), got.end(), r)) << c.character << " lacks " << r;
    }
  }
  // Tones are gone and ü is v: every syllable is plain lower-case letters.
  for (std::uint16_t id = 0; !pinyin::Syllable(id).empty(); ++id) {
    EXPECT_EQ(pinyin::Syllable(id).find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos);
  }
  EXPECT_TRUE(pinyin::ReadingsOf(U'a').empty());
  EXPECT_TRUE(pinyin::ReadingsOf(U'，').empty());
  EXPECT_TRUE(pinyin::ReadingsOf(0x10FFFF).empty());
}

// Every Chinese character of GB2312 (levels 1 and 2, rows 16 to 87) has a
// reading, and so have nearly all of the 20,902 of code page 936's main block.
TEST(Pinyin, CoversTheCharactersOfCodePage936) {
  std::string bytes;
  for (int lead = 0xB0; lead <= 0xF7; ++lead) {
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      if (lead == 0xD7 && trail > 0xF9) continue;  // the end of level 1
      bytes += {static_cast<char>(lead), static_cast<char>(trail)};
    }
  }
  const std::string text = platform::Cp936ToUtf8(bytes);
  std::size_t seen = 0;
  std::string missing;
  for (std::size_t i = 0; i < text.size(); ++seen) {
    const std::size_t at = i;
    if (pinyin::ReadingIds(NextCodePoint(text, i)).empty()) missing += text.substr(at, i - at);
  }
  EXPECT_EQ(seen, 3755u + 3008u);
  EXPECT_EQ(missing, "");
  EXPECT_GE(pinyin::CharactersWithReadings(), 20880u);
}

TEST(IconSearch, MatchesByLettersAndPinyin) {
  using R = SearchRank;
  struct Case {
    const char* caption;
    const char* query;
    std::optional<SearchRank> rank;
  };
  const Case cases[] = {
      // Full pinyin, initials and the mixed forms.
      {"微信", "wx", R::InitialsFromStart},
      {"微信", "WX", R::InitialsFromStart},
      {"微信", "weixin", R::PinyinFromStart},
      {"微信", "weix", R::PinyinFromStart},
      {"微信", "wxin", R::PinyinFromStart},
      {"微信", "wxi", R::PinyinFromStart},  // the last character by any start of its syllable
      {"微信", "w", R::InitialsFromStart},
      {"微信", "xin", R::Inside},
      {"微信", "wexin", std::nullopt},  // a character before the last: whole syllable or initial only
      {"微信", "weixinn", std::nullopt},
      {"微信", "xw", std::nullopt},
      // Every reading of a character with several.
      {"重庆", "cq", R::InitialsFromStart},
      {"重庆", "zq", R::InitialsFromStart},
      {"重庆", "zhq", R::InitialsFromStart},
      {"重庆", "chongqing", R::PinyinFromStart},
      {"重庆", "zhongqing", R::PinyinFromStart},
      {"重庆", "chongq", R::PinyinFromStart},
      {"重庆", "zhoq", std::nullopt},
      {"长城", "cc", R::InitialsFromStart},
      {"长城", "zhangcheng", R::PinyinFromStart},
      {"银行", "yinhang", R::PinyinFromStart},
      {"银行", "yx", R::InitialsFromStart},
      {"音乐", "yinyue", R::PinyinFromStart},
      {"音乐", "yinle", R::PinyinFromStart},
      {"首都", "shoudu", R::PinyinFromStart},
      {"首都", "sdou", R::PinyinFromStart},
      // ü typed as v or u.
      {"绿色", "lvse", R::PinyinFromStart},
      {"绿色", "luse", R::PinyinFromStart},
      {"绿色", "ls", R::InitialsFromStart},
      {"女装", "nvz", R::PinyinFromStart},
      {"女装", "nuzhuang", R::PinyinFromStart},
      {"路由", "lvyou", std::nullopt},  // a plain u is no ü
      // Latin and digits: case-insensitive substrings.
      {"Word 2019", "word", R::CaptionStart},
      {"Word 2019", "WoRd 2", R::CaptionStart},
      {"Word 2019", "2019", R::Inside},
      {"Word 2019", "rd 20", R::Inside},
      {"Word 2019", "wd", std::nullopt},
      {"Word 2019", "word2019", std::nullopt},
      {"ＱＱ音乐", "qq", R::CaptionStart},  // full-width letters as the input method types them
      // Mixed captions: Latin matches itself between the characters.
      {"QQ音乐", "qqyy", R::InitialsFromStart},
      {"QQ音乐", "qqyinyue", R::PinyinFromStart},
      {"QQ音乐", "yy", R::Inside},
      {"360安全卫士", "360aq", R::InitialsFromStart},
      {"360安全卫士", "anquanws", R::Inside},
      // Chinese characters typed match themselves, alone or with pinyin.
      {"微信", "微信", R::CaptionStart},
      {"微信", "微x", R::InitialsFromStart},
      {"腾讯微信", "微信", R::Inside},
      {"微信", "微博", std::nullopt},
      {"", "a", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RankOf(c.caption, c.query, ""), c.rank) << c.caption << " / " << c.query;
  }
  EXPECT_EQ(RankOf("微信", ""), std::nullopt);
  EXPECT_EQ(RankOf("aaa", std::string(kMaxQueryLength + 1, 'a')), std::nullopt);
}

TEST(IconSearch, ThePathsFileNameStandsInForACaptionThatDoesNotMatch) {
  using R = SearchRank;
  struct Case {
    const char* caption;
    const char* path;
    const char* query;
    std::optional<SearchRank> rank;
  };
  const Case cases[] = {
      {"", "C:\\Program Files\\Tencent\\微信.exe", "wx", R::PathName},
      {"", "C:\\Program Files\\Tencent\\微信.exe", "微信", R::PathName},
      {"编辑器", "C:\\Tools\\Notepad2.exe", "pad", R::PathName},
      {"编辑器", "C:\\Tools\\Notepad2.exe", "bjq", R::InitialsFromStart},  // the caption first
      {"编辑器", "C:\\Tools\\Notepad2.exe", "tools", std::nullopt},        // not the folder
      {"编辑器", "C:\\Tools\\Notepad2.exe", "exe", std::nullopt},          // nor the extension
      {"", "D:\\游戏\\", "yx", R::PathName},                               // a folder
      {"", "", "a", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RankOf(c.caption, c.query, c.path), c.rank) << c.caption << " / " << c.path << " / " << c.query;
  }
}

// Three groups listed in another order than their sections lie in the file;
// slots out of order within a section; a caption without a path; keys that
// no slot's read finds ("07", the second "7") and one it finds ("12M").
constexpr char kFixture[] =
    "[统计]\r\nb=3\r\n[组名]\r\n1=常用\r\n2=办公\r\n3=游戏\r\n"
    "[游戏]\r\n1=D:\\Games\\Anno.exe\r\n1m=纪元\r\n2=D:\\Games\\平安.exe\r\n2m=平安京\r\n"
    "[办公]\r\n40=C:\\a\\安全.exe\r\n40m=安全中心\r\n3=C:\\a\\b.exe\r\n3m=安宁\r\n5m=安装盘\r\n"
    "[常用]\r\n7=C:\\a\\AndroidStudio.exe\r\n7m=Android Studio\r\n2=C:\\a\\w.exe\r\n2m=Word\r\n"
    "07=C:\\a\\zero.exe\r\n7=C:\\a\\again.exe\r\n"
    "9=C:\\a\\anyview.exe\r\n9m=看图\r\n12=C:\\a\\q.exe\r\n12M=安全卫士\r\n";

TEST(IconSearch, ListsEveryGroupInItsOwnOrderAndRanksTheMatches) {
  SettingsRig rig(kFixture);
  const std::vector<SearchIcon> icons = ReadSearchIcons(rig.settings);
  std::vector<std::string> listed;
  for (const SearchIcon& icon : icons)
    listed.push_back(std::to_string(icon.groupIndex) + icon.groupName + "/" + icon.caption);
  EXPECT_EQ(listed, (std::vector<std::string>{"1常用/Word", "1常用/Android Studio", "1常用/看图", "1常用/安全卫士",
                                              "2办公/安宁", "2办公/安全中心", "3游戏/纪元", "3游戏/平安京"}));
  EXPECT_EQ(icons[1], (SearchIcon{1, "常用", 7, "Android Studio", "C:\\a\\AndroidStudio.exe"}));

  std::vector<std::string> found;
  for (const SearchHit& hit : SearchIcons(icons, "an")) {
    found.push_back(icons[hit.icon].caption + " " + std::to_string(static_cast<int>(hit.rank)));
  }
  // Caption start, initials, pinyin from the start (group 1 before group 2),
  // inside, then the path's name (group 1 before group 3).
  EXPECT_EQ(found, (std::vector<std::string>{"Android Studio 0", "安宁 1", "安全卫士 2", "安全中心 2", "平安京 3",
                                             "看图 4", "纪元 4"}));
}

TEST(IconSearch, SearchingChangesNeitherTheListNorTheFile) {
  SettingsRig rig(kFixture);
  const std::vector<SearchIcon> icons = ReadSearchIcons(rig.settings);
  const std::vector<SearchIcon> before = icons;
  for (const char* query : {"an", "aq", "w", "安", "Word", "zzz"}) SearchIcons(icons, query);
  EXPECT_EQ(icons, before);
  EXPECT_EQ(rig.fs.Get(kIni), rig.bytes);
  EXPECT_EQ(ReadSearchIcons(rig.settings), before);
}

// Characters whose second byte in code page 936 is "\", "[" or "]" come back
// from the file whole, in captions, group names and paths alike.
TEST(IconSearch, CharactersWithBracketOrBackslashBytesMatch) {
  SettingsRig rig(
      "[统计]\r\nb=1\r\n[组名]\r\n1=考慮\r\n[考慮]\r\n"
      "1=C:\\乗\\乗客.exe\r\n1m=乗客\r\n2=C:\\a\\擺渡.exe\r\n2m=擺渡\r\n3=C:\\a\\x.exe\r\n3m=考慮\r\n"
      "4=C:\\淺水\\籠.exe\r\n");
  for (const std::string pair : {"\x81\x5C", "\x94\x5B", "\x91\x5D", "\x9C\x5C", "\xBB\x5C"}) {
    ASSERT_NE(rig.bytes.find(pair), std::string::npos) << "the fixture lost a tricky byte pair";
  }
  const std::vector<SearchIcon> icons = ReadSearchIcons(rig.settings);
  ASSERT_EQ(icons.size(), 4u);
  EXPECT_EQ(icons[0], (SearchIcon{1, "考慮", 1, "乗客", "C:\\乗\\乗客.exe"}));
  auto captionsFound = [&](std::string_view query) {
    std::vector<std::string> out;
    for (const SearchHit& hit : SearchIcons(icons, query)) out.push_back(icons[hit.icon].caption);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(captionsFound("chengke"), V{"乗客"});
  EXPECT_EQ(captionsFound("bd"), V{"擺渡"});
  EXPECT_EQ(captionsFound("kaolv"), V{"考慮"});
  EXPECT_EQ(captionsFound("kl"), V{"考慮"});
  EXPECT_EQ(captionsFound("long"), V{""});  // the path's file name 籠
  EXPECT_EQ(captionsFound("慮"), V{"考慮"});
}

}  // namespace
}  // namespace pelvane::launcher
