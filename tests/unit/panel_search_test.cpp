// Finding icons by typing on the panel: keys in, the grid, the search line
// and the highlight out, and the page the search leaves exactly as it was.
#include <gtest/gtest.h>

#include <variant>

#include "launcher/launcher_keys.h"
#include "platform/codepage.h"
#include "tests/rigs/launcher_rig.h"

namespace pelvane::launcher {
namespace {

using namespace pelvane_test;

// Group 1 has two pages; 记事本 lives in group 3 and 重庆地图 on page 1 of
// group 2, which also holds 45 图片 icons, more than a grid shows.
std::string Fixture(const std::string& tolv = "") {
  std::string ini = "[TOLV]\r\n" + tolv + "[统计]\r\nb=3\r\n[组名]\r\n1=常用\r\n2=地图\r\n3=工具\r\n[常用]\r\n";
  for (int n = 1; n <= 40; ++n) ini += std::to_string(n) + "=C:\\a\\p" + std::to_string(n) + ".exe\r\n";
  ini += "1m=浏览器\r\n2m=记录\r\ncount=40\r\n[地图]\r\n";
  for (int n = 1; n <= 45; ++n) {
    ini += std::to_string(n) + "=C:\\pic\\" + std::to_string(n) + ".exe\r\n" + std::to_string(n) + "m=图片" +
           std::to_string(n) + "\r\n";
  }
  ini += "50=C:\\map\\cq.exe\r\n50m=重庆地图\r\ncount=50\r\n";
  ini += "[工具]\r\n3=C:\\Windows\\notepad.exe\r\n3m=记事本\r\n4=C:\\t\\calc.exe\r\n4m=计算器\r\ncount=4\r\n";
  return ini;
}

struct SearchRig : LauncherRig {
  explicit SearchRig(const std::string& tolv = "") : LauncherRig(Fixture(tolv)) {
    panel.RefreshGroupButtons();
    panel.RefillGroupList();
    bytes = fs.Get(kIniPath);
  }
  // Typed text, one character at a time, as the view hands it over.
  void Type(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
      std::size_t n = 1;
      while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
      panel.OnCharacter(text.substr(i, n));
      i += n;
    }
  }
  std::string Shown(int c) const { return view.cells.at(c - 1).caption; }
  std::optional<std::string> bytes;
};

using Step = std::variant<const char*, SearchKey>;

TEST(PanelSearch, KeySequencesShowTheHitsTheSearchLineAndTheHighlight) {
  using K = SearchKey;
  struct Case {
    std::vector<Step> steps;
    bool searching;
    std::string line;   // the search line
    std::string first;  // the first cell's caption
    int highlight;
    std::string help;
  };
  const Case cases[] = {
      {{"jsb"}, true, "查找：jsb    找到 1 个", "记事本", 1, ""},
      {{"cq"}, true, "查找：cq    找到 1 个", "重庆地图", 1, ""},
      {{"JSB"}, true, "查找：JSB    找到 1 个", "记事本", 1, ""},
      {{"记"}, true, "查找：记    找到 2 个", "记录", 1, ""},  // group 1 before group 3
      {{"jsbx"}, true, "查找：jsbx", "", 0, std::string(kNoSearchResult)},
      {{"jsbx", K::Backspace}, true, "查找：jsb    找到 1 个", "记事本", 1, ""},
      {{"记", K::Backspace}, false, "", "浏览器", 0, ""},
      {{"j", K::Escape}, false, "", "浏览器", 0, ""},
      {{"tp", K::Right, K::Right, K::Left}, true, "查找：tp    找到 45 个", "图片1", 2, ""},
      {{"tp", K::Down, K::Right, K::Up, K::Up, K::Left, K::Left}, true, "查找：tp    找到 45 个", "图片1", 1, ""},
      // Neither a space nor a sign starts a search; inside one they count.
      {{" "}, false, "", "浏览器", 0, ""},
      {{"-"}, false, "", "浏览器", 0, ""},
      {{"tp 1"}, true, "查找：tp 1", "", 0, std::string(kNoSearchResult)},
      // Keys that mean nothing without a search are not taken.
      {{K::Down, K::Backspace}, false, "", "浏览器", 0, ""},
  };
  for (const Case& c : cases) {
    SearchRig rig;
    std::string name;
    for (const Step& step : c.steps) {
      if (const auto* text = std::get_if<const char*>(&step)) {
        rig.Type(*text);
        name += *text;
      } else {
        const bool searching = rig.panel.Search().Active();
        EXPECT_EQ(rig.panel.OnSearchKey(std::get<SearchKey>(step)), searching) << name;
        name += "<" + std::to_string(static_cast<int>(std::get<SearchKey>(step))) + ">";
      }
    }
    EXPECT_EQ(rig.panel.Search().Active(), c.searching) << name;
    EXPECT_EQ(rig.view.searchLine, c.line) << name;
    EXPECT_EQ(rig.Shown(1), c.first) << name;
    EXPECT_EQ(rig.view.highlight, c.highlight) << name;
    EXPECT_EQ(rig.view.helpLine, c.help) << name;
    EXPECT_EQ(rig.fs.Get(kIniPath), rig.bytes) << name;
  }
}

TEST(PanelSearch, LeavingShowsThePageAsItWas) {
  SearchRig rig;
  rig.navigation.OnTabClicked(1);
  rig.navigation.OnPointerOverCell(3);
  rig.navigation.OnPointerOverTab(1);
  const FakePanelView before = rig.view;
  ASSERT_TRUE(before.frame);
  const PanelState state = rig.panel.State();

  for (const SearchKey leave : {SearchKey::Escape, SearchKey::Backspace}) {
    rig.Type("j");
    EXPECT_EQ(rig.Shown(1), "记录");
    EXPECT_EQ(rig.Shown(9), "");
    EXPECT_FALSE(rig.view.frame);  // the pointer's frame gives way to the highlight
    rig.panel.OnSearchKey(leave);
    EXPECT_FALSE(rig.panel.Search().Active());
    for (int c = 1; c <= kCellCount; ++c) {
      EXPECT_EQ(rig.view.cells[c - 1].caption, before.cells[c - 1].caption) << c;
      EXPECT_EQ(rig.view.cells[c - 1].picture, before.cells[c - 1].picture) << c;
    }
    EXPECT_EQ(rig.Shown(1), "");  // page 1: slots 33-40 without captions
    EXPECT_EQ(rig.view.cells[0].picture, "C:\\a\\p33.exe");
    EXPECT_EQ(rig.view.caption, before.caption);
    EXPECT_EQ(rig.view.tabs[0].border, true);
    EXPECT_EQ(rig.view.frame, before.frame);
    EXPECT_EQ(rig.view.searchLine, "");
    EXPECT_EQ(rig.view.highlight, 0);
    EXPECT_EQ(rig.panel.State().currentGroupName, state.currentGroupName);
    EXPECT_EQ(rig.panel.State().currentPage, 1);
    EXPECT_EQ(rig.panel.State().cellCaptions, state.cellCaptions);
  }
  // Typed after leaving: a new search, not the old text.
  rig.Type("cq");
  EXPECT_EQ(rig.view.searchLine, "查找：cq    找到 1 个");
}

TEST(PanelSearch, EnterAndAClickLaunchTheFoundIconAsFromItsOwnCell) {
  // Run state 1 minimises the panel around a launch, as a click does.
  SearchRig rig("windows=1\r\n");
  rig.Type("jsb");
  rig.log.clear();
  EXPECT_TRUE(rig.panel.OnEnter());
  EXPECT_EQ(rig.log, (EventLog{"minimize", "sound Run.wav", "open C:\\Windows\\notepad.exe"}));
  ASSERT_EQ(rig.shell.requests.size(), 1u);
  EXPECT_FALSE(rig.panel.Search().Active());
  EXPECT_EQ(rig.Shown(1), "浏览器");
  EXPECT_EQ(rig.panel.State().currentGroupName, "常用");
  EXPECT_FALSE(rig.panel.OnEnter());  // without a search Enter is not the panel's

  // No hit: Enter launches nothing; nor does a click beyond the hits.
  rig.Type("zzz");
  EXPECT_TRUE(rig.panel.OnEnter());
  rig.panel.OnSearchKey(SearchKey::Backspace);
  rig.Type("jsb");
  rig.panel.OnPressCell(2, MouseButton::Left, false);
  rig.panel.OnReleaseCell(MouseButton::Left, true);
  EXPECT_EQ(rig.shell.requests.size(), 1u);
  EXPECT_TRUE(rig.panel.Search().Active());
  rig.panel.OnSearchKey(SearchKey::Escape);

  // A click: down and up on the same cell; released elsewhere, nothing.
  rig.Type("tp");
  rig.panel.OnPressCell(3, MouseButton::Left, false);
  EXPECT_TRUE(rig.view.cells[2].pressed);
  EXPECT_EQ(rig.view.highlight, 3);
  rig.panel.OnReleaseCell(MouseButton::Left, false);
  EXPECT_EQ(rig.shell.requests.size(), 1u);
  EXPECT_FALSE(rig.view.cells[2].pressed);
  rig.panel.OnPressCell(3, MouseButton::Left, false);
  rig.panel.OnReleaseCell(MouseButton::Left, true);
  ASSERT_EQ(rig.shell.requests.size(), 2u);
  EXPECT_EQ(rig.shell.requests[1].file, "C:\\pic\\3.exe");
  EXPECT_FALSE(rig.panel.Search().Active());
  EXPECT_EQ(rig.fs.Get(kIniPath), rig.bytes);
}

TEST(PanelSearch, ARightClickOpensTheMenuForTheIconInItsOwnGroupAndPage) {
  SearchRig rig;
  rig.Type("cq");
  rig.log.clear();
  rig.view.menuChoice = MenuCommand::DeleteIcon;
  rig.dialogs.answers.push_back(true);
  rig.panel.OnPressCell(1, MouseButton::Right, false);
  EXPECT_TRUE(Logged(rig.log, "ask " + std::string(kQuestionTitle) + "|是否删除 重庆地图 图标"));
  EXPECT_FALSE(rig.panel.Search().Active());
  EXPECT_EQ(rig.panel.State().currentGroupName, "地图");
  EXPECT_EQ(rig.panel.State().currentPage, 1);
  EXPECT_EQ(rig.view.caption, "地图/1");
  EXPECT_EQ(rig.panel.State().pressedSlot, 50);
  EXPECT_TRUE(rig.view.lastMenu[0].enabled);  // 定位图标: the icon's commands
  // The command worked on that icon's record, not on the page shown before.
  EXPECT_EQ(rig.Value("地图", "50"), "");
  EXPECT_EQ(rig.Value("地图", "45"), "C:\\pic\\45.exe");
  EXPECT_EQ(rig.Value("常用", "18"), "C:\\a\\p18.exe");
}

TEST(PanelSearch, MoreHitsThanCellsScrollARowAtATimeWithTheHighlight) {
  SearchRig rig;
  rig.Type("tp");
  EXPECT_EQ(rig.Shown(32), "图片32");
  for (int i = 0; i < 7; ++i) rig.panel.OnSearchKey(SearchKey::Right);
  for (int i = 0; i < 3; ++i) rig.panel.OnSearchKey(SearchKey::Down);
  EXPECT_EQ(rig.view.highlight, 32);
  EXPECT_EQ(rig.Shown(1), "图片1");
  rig.panel.OnSearchKey(SearchKey::Down);  // hit 40: one row further
  EXPECT_EQ(rig.Shown(1), "图片9");
  EXPECT_EQ(rig.view.highlight, 32);
  rig.panel.OnSearchKey(SearchKey::Down);  // the row below is short: its last, hit 45
  EXPECT_EQ(rig.Shown(1), "图片17");
  EXPECT_EQ(rig.Shown(29), "图片45");
  EXPECT_EQ(rig.Shown(30), "");
  EXPECT_EQ(rig.view.highlight, 29);
  rig.panel.OnSearchKey(SearchKey::Down);  // the last: stays
  rig.panel.OnSearchKey(SearchKey::Right);
  EXPECT_EQ(rig.view.highlight, 29);
  rig.log.clear();
  EXPECT_TRUE(rig.panel.OnEnter());
  EXPECT_EQ(rig.log, (EventLog{"sound Run.wav", "open C:\\pic\\45.exe"}));

  rig.Type("tp");
  for (int i = 0; i < 5; ++i) rig.panel.OnSearchKey(SearchKey::Down);
  for (int i = 0; i < 5; ++i) rig.panel.OnSearchKey(SearchKey::Up);
  EXPECT_EQ(rig.Shown(1), "图片1");
  EXPECT_EQ(rig.view.highlight, 1);
}

TEST(PanelSearch, AnOutsideChangeWhileSearchingShowsTheNewRecords) {
  SearchRig rig;
  rig.store.Watch(kIniPath);
  rig.Type("jsb");
  // Someone renamed 记事本 and added 记事薄.
  std::string ini = Fixture();
  ini.insert(ini.find("4=C:\\t\\calc.exe"), "5=C:\\t\\jsb2.exe\r\n5m=记事薄\r\n");
  ini.replace(ini.find("3m=记事本"), std::string("3m=记事本").size(), "3m=写字板");
  rig.fs.Put(kIniPath, platform::Utf8ToCp936(ini));
  ASSERT_EQ(rig.store.TakeOutsideChange(kIniPath), OutsideChange::Taken);
  EXPECT_TRUE(rig.panel.Search().Active());
  EXPECT_EQ(rig.view.searchLine, "查找：jsb    找到 1 个");
  EXPECT_EQ(rig.Shown(1), "记事薄");
  EXPECT_EQ(rig.Shown(2), "");
  rig.panel.OnSearchKey(SearchKey::Escape);
  EXPECT_EQ(rig.Shown(1), "浏览器");
  EXPECT_EQ(rig.panel.State().currentGroupName, "常用");
}

TEST(PanelSearch, ShowingAnotherGroupOrPageEndsTheSearch) {
  SearchRig rig;
  rig.Type("jsb");
  rig.navigation.OnGroupButtonClicked(3);
  EXPECT_FALSE(rig.panel.Search().Active());
  EXPECT_EQ(rig.view.searchLine, "");
  EXPECT_EQ(rig.view.highlight, 0);
  EXPECT_EQ(rig.Shown(3), "记事本");
  rig.Type("tp");
  rig.navigation.OnTabClicked(1);
  EXPECT_FALSE(rig.panel.Search().Active());
  // While searching the pointer over a cell is not over a page's slot.
  rig.Type("jsb");
  rig.navigation.OnPointerOverCell(1);
  EXPECT_EQ(rig.panel.State().hoveredCell, 0);
  EXPECT_FALSE(rig.view.frame);
}

}  // namespace
}  // namespace pelvane::launcher
