// Finding icons by typing: a query matched against the captions of every
// group, by their letters or, for Chinese characters, by pinyin.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"

namespace pelvane::launcher {

// One icon as the search sees it.
struct SearchIcon {
  int groupIndex = 0;  // the group's number in the list, from 1
  std::string groupName;
  int slot = 0;  // 1-352
  std::string caption;
  std::string path;
  bool operator==(const SearchIcon&) const = default;
};

// Every icon with a path, groups in list order and slots in order within a
// group: the order results of equal rank keep.
std::vector<SearchIcon> ReadSearchIcons(Settings& settings);

// How an icon matched, best first.
enum class SearchRank {
  CaptionStart,       // the caption starts with the query as typed
  InitialsFromStart,  // the caption's first characters by their initials: 微信 for "wx"
  PinyinFromStart,    // the first characters by pinyin, full or mixed: "weixin", "weix", "wxin"
  Inside,             // either way, from a later character on
  PathName,           // the path's file name matched where the caption did not
};

struct SearchHit {
  std::size_t icon = 0;  // position in the list searched
  SearchRank rank = SearchRank::CaptionStart;
  bool operator==(const SearchHit&) const = default;
};

// A longer query matches nothing; the search line holds no more.
inline constexpr std::size_t kMaxQueryLength = 100;

// The icons that match `query` (UTF-8 as typed), best rank first; equal
// ranks keep group order, then slot order. Letters match without regard to
// case. A Chinese character of a caption matches itself, or any of its
// readings (tones ignored, "ü" typed "v" or "u") in one of three ways: the
// whole syllable, its initial ("z" or "zh" for zhong), or, for the character
// the query ends in, any start of the syllable. The file name of the path,
// without folder and extension, is tried when the caption is empty or does
// not match. An empty query matches nothing. The list itself is not touched.
std::vector<SearchHit> SearchIcons(std::span<const SearchIcon> icons, std::string_view query);

// The path's last component without its extension: C:\Tools\微信.exe gives 微信.
std::string_view FileNameOfPath(std::string_view path);

}  // namespace pelvane::launcher
