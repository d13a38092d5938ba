#include "launcher/cell_picture_queue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace pelvane::launcher {
namespace {

// Shows a page the way the panel does: every cell told what it shows.
void ShowPage(CellPictureQueue& queue, const std::map<int, std::string>& sources) {
  for (int c = 1; c <= kCellCount; ++c) {
    const auto it = sources.find(c);
    queue.Want(c, it == sources.end() ? "" : it->second);
  }
}

// Fetches everything still waiting, as the panel does once it has painted,
// and returns what each cell ends up drawing.
std::map<int, std::string> FetchAll(CellPictureQueue& queue, std::map<int, std::string> drawn = {}) {
  while (const auto fetch = queue.Next()) {
    if (queue.Accept(*fetch)) drawn[fetch->cell] = fetch->source;
  }
  return drawn;
}

TEST(CellPictureQueue, OnlyTheCellsShownAreFetchedTopLeftFirst) {
  CellPictureQueue queue;
  ShowPage(queue, {{5, "b.exe"}, {1, "a.exe"}, {32, "c.txt"}});
  EXPECT_TRUE(queue.Waiting(1) && queue.Waiting(5) && queue.Waiting(32));
  EXPECT_FALSE(queue.Waiting(2));
  std::vector<int> order;
  while (const auto fetch = queue.Next()) order.push_back(fetch->cell);
  EXPECT_EQ(order, (std::vector<int>{1, 5, 32}));
  EXPECT_FALSE(queue.AnyWaiting());
  // Out of range asks nothing and accepts nothing.
  queue.Want(0, "x.exe");
  queue.Want(33, "x.exe");
  EXPECT_FALSE(queue.AnyWaiting());
  EXPECT_FALSE(queue.Accept({33, "x.exe", 1}));
}

// The user turns the page or picks another group while the pictures load:
// a fetch under way for the page left is dropped, the page now shown is
// fetched whole, and a page passed over fetches nothing.
TEST(CellPictureQueue, PicturesOfAPageLeftWhileLoadingNeverLandOnThePageShown) {
  CellPictureQueue queue;
  ShowPage(queue, {{1, "group1/a.exe"}, {2, "group1/b.exe"}, {3, "group1/c.exe"}});
  const auto underWay = queue.Next();  // cell 1 of the first page, being fetched
  ASSERT_TRUE(underWay);
  ShowPage(queue, {{1, "page2/x.exe"}, {4, "page2/y.exe"}});    // turned to page 2...
  ShowPage(queue, {{2, "group2/p.exe"}, {3, "group2/q.exe"}});  // ...and on to another group
  EXPECT_FALSE(queue.Accept(*underWay));
  const auto drawn = FetchAll(queue);
  EXPECT_EQ(drawn, (std::map<int, std::string>{{2, "group2/p.exe"}, {3, "group2/q.exe"}}));
}

TEST(CellPictureQueue, ACellAskedAgainForTheSamePictureTakesOnlyTheNewFetch) {
  CellPictureQueue queue;
  queue.Want(7, "a.exe");
  const auto first = queue.Next();
  queue.Want(7, "a.exe");  // the page shown again, as after an outside change
  EXPECT_FALSE(queue.Accept(*first));
  const auto second = queue.Next();
  ASSERT_TRUE(second);
  EXPECT_TRUE(queue.Accept(*second));
  // Emptied while its fetch is under way: nothing is drawn there.
  queue.Want(7, "b.exe");
  const auto third = queue.Next();
  queue.Want(7, "");
  EXPECT_FALSE(queue.Accept(*third));
  EXPECT_FALSE(queue.Next());
}

}  // namespace
}  // namespace pelvane::launcher
