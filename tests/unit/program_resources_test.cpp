// A program file's resources read from its bytes: the icons in the order the
// system counts them, and damaged files refused rather than misread.
#include "platform/program_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace pelvane::platform {
namespace {

struct Resource {
  uint16_t type = 0;
  uint16_t id = 0;     // by number unless `name` is set
  std::u16string name;
  std::vector<std::string> languages;  // the data of each language
};

void Put16(std::string& out, size_t at, uint32_t v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
void Put32(std::string& out, size_t at, uint32_t v) {
  Put16(out, at, v & 0xFFFF);
  Put16(out, at + 2, v >> 16);
}

constexpr uint32_t kSectionAddress = 0x3000, kSectionFile = 0x400;

// The resource section: directories of types, names and languages, the data
// entries, the names and the data, as a linker lays them out.
std::string ResourceSection(const std::vector<Resource>& resources) {
  std::vector<uint16_t> types;
  for (const Resource& r : resources) {
    if (std::find(types.begin(), types.end(), r.type) == types.end()) types.push_back(r.type);
  }
  std::sort(types.begin(), types.end());
  // Sizes first, then offsets.
  size_t directories = 16 + 8 * types.size();
  std::vector<std::vector<const Resource*>> byType;
  for (uint16_t t : types) {
    std::vector<const Resource*> names;
    for (const Resource& r : resources) {
      if (r.type == t) names.push_back(&r);
    }
    // Named entries first, then by number.
    std::stable_sort(names.begin(), names.end(), [](const Resource* a, const Resource* b) {
      if (a->name.empty() != b->name.empty()) return !a->name.empty();
      return a->name.empty() && a->id < b->id;
    });
    directories += 16 + 8 * names.size();
    for (const Resource* r : names) directories += 16 + 8 * r->languages.size();
    byType.push_back(names);
  }
  std::string out(directories, '\0');
  auto directory = [&out](size_t at, size_t named, size_t numbered) {
    Put16(out, at + 12, static_cast<uint32_t>(named));
    Put16(out, at + 14, static_cast<uint32_t>(numbered));
  };
  auto grow = [&out](size_t bytes) {
    const size_t at = out.size();
    out.resize(at + bytes, '\0');
    return at;
  };
  size_t next = 16 + 8 * types.size();
  directory(0, 0, types.size());
  for (size_t t = 0; t < types.size(); ++t) {
    const auto& names = byType[t];
    const size_t typeAt = next;
    Put32(out, 16 + 8 * t, types[t]);
    Put32(out, 16 + 8 * t + 4, 0x80000000u | static_cast<uint32_t>(typeAt));
    const size_t named = static_cast<size_t>(std::count_if(names.begin(), names.end(), [](auto* r) { return !r->name.empty(); }));
    directory(typeAt, named, names.size() - named);
    next = typeAt + 16 + 8 * names.size();
    for (size_t n = 0; n < names.size(); ++n) {
      const Resource& r = *names[n];
      const size_t nameAt = next;
      next = nameAt + 16 + 8 * r.languages.size();
      if (r.name.empty()) {
        Put32(out, typeAt + 16 + 8 * n, r.id);
      } else {
        const size_t text = grow(2 + 2 * r.name.size());
        Put16(out, text, static_cast<uint32_t>(r.name.size()));
        for (size_t c = 0; c < r.name.size(); ++c) Put16(out, text + 2 + 2 * c, r.name[c]);
        Put32(out, typeAt + 16 + 8 * n, 0x80000000u | static_cast<uint32_t>(text));
      }
      Put32(out, typeAt + 16 + 8 * n + 4, 0x80000000u | static_cast<uint32_t>(nameAt));
      directory(nameAt, 0, r.languages.size());
      for (size_t l = 0; l < r.languages.size(); ++l) {
        const size_t entry = grow(16);
        const size_t data = grow(r.languages[l].size());
        std::memcpy(out.data() + data, r.languages[l].data(), r.languages[l].size());
        Put32(out, nameAt + 16 + 8 * l, 0x804 + static_cast<uint32_t>(l));
        Put32(out, nameAt + 16 + 8 * l + 4, static_cast<uint32_t>(entry));
        Put32(out, entry, kSectionAddress + static_cast<uint32_t>(data));
        Put32(out, entry + 4, static_cast<uint32_t>(r.languages[l].size()));
      }
    }
  }
  return out;
}

// A program file of one section holding `resources` (none: no resource
// directory at all); 64-bit or 32-bit headers.
std::string ProgramFile(const std::vector<Resource>& resources, bool wide = true) {
  const std::string section = resources.empty() ? std::string(16, '\0') : ResourceSection(resources);
  const uint32_t optional = wide ? 240 : 224, pe = 0x80;
  std::string out(kSectionFile, '\0');
  out[0] = 'M', out[1] = 'Z';
  Put32(out, 0x3C, pe);
  Put32(out, pe, 0x00004550);
  Put16(out, pe + 4, wide ? 0x8664 : 0x14C);
  Put16(out, pe + 6, 1);
  Put16(out, pe + 20, optional);
  const size_t o = pe + 24, directories = o + (wide ? 112 : 96);
  Put16(out, o, wide ? 0x20B : 0x10B);
  Put32(out, directories - 4, 16);
  if (!resources.empty()) {
    Put32(out, directories + 16, kSectionAddress);
    Put32(out, directories + 20, static_cast<uint32_t>(section.size()));
  }
  const size_t s = o + optional;
  std::memcpy(out.data() + s, ".rsrc", 5);
  Put32(out, s + 8, static_cast<uint32_t>(section.size()));
  Put32(out, s + 12, kSectionAddress);
  Put32(out, s + 16, static_cast<uint32_t>(section.size()));
  Put32(out, s + 20, kSectionFile);
  return out + section;
}

// The resources read from `file`, which must outlive them.
std::optional<ProgramResources> Open(const std::string& file) {
  return ProgramResources::Open([&file](uint64_t offset, void* out, size_t size) -> size_t {
    if (offset >= file.size()) return 0;
    const size_t n = std::min<size_t>(size, file.size() - static_cast<size_t>(offset));
    std::memcpy(out, file.data() + offset, n);
    return n;
  });
}

// Two icons (one named, which the system counts first), their pictures,
// and a string table.
std::vector<Resource> Icons() {
  return {{kIconGroupResource, 7, u"", {"group seven"}},
          {kIconGroupResource, 0, u"MAIN", {"group main"}},
          {kIconResource, 1, u"", {"picture one"}},
          {kIconResource, 2, u"", {"picture two"}},
          {6, 1, u"", {"strings"}}};
}

TEST(ProgramResources, IconsInTheSystemsOrderFromEitherKindOfHeaders) {
  for (const bool wide : {true, false}) {
    SCOPED_TRACE(wide ? "64-bit" : "32-bit");
    const std::string file = ProgramFile(Icons(), wide);
    const auto resources = Open(file);
    ASSERT_TRUE(resources);
    EXPECT_TRUE(resources->Has(kIconGroupResource));
    EXPECT_TRUE(resources->Has(kIconResource));
    EXPECT_FALSE(resources->Has(24));
    EXPECT_EQ(resources->At(kIconGroupResource, 0), "group main");
    EXPECT_EQ(resources->At(kIconGroupResource, 1), "group seven");
    EXPECT_EQ(resources->At(kIconGroupResource, 2), std::nullopt);
    EXPECT_EQ(resources->Numbered(kIconGroupResource, 7), "group seven");
    EXPECT_EQ(resources->Numbered(kIconResource, 2), "picture two");
    EXPECT_EQ(resources->Numbered(kIconResource, 3), std::nullopt);
    EXPECT_EQ(resources->At(24, 0), std::nullopt);
  }
  // A program without resources has no icons; it is still a program.
  const std::string bare = ProgramFile({});
  const auto none = Open(bare);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->Has(kIconGroupResource));
  EXPECT_EQ(none->At(kIconGroupResource, 0), std::nullopt);
}

// What the system would have to choose or could not read is left to it.
TEST(ProgramResources, DamagedOrDoubtfulFilesAreNotMisread) {
  const std::string good = ProgramFile(Icons());
  const uint32_t pe = 0x80, sections = pe + 24 + 240;
  struct Case {
    const char* what;
    std::string file;
    bool opens;
  };
  auto with = [&good](size_t at, uint32_t v, bool fourBytes = true) {
    std::string f = good;
    if (fourBytes) {
      Put32(f, at, v);
    } else {
      Put16(f, at, v);
    }
    return f;
  };
  const std::vector<Case> cases = {
      {"not a program", "MZ but nothing more", false},
      {"no PE signature", with(pe, 0x00004544), false},
      {"headers beyond the end", with(0x3C, 0x7FFFFFF0), false},
      {"unknown optional header", with(pe + 24, 0x107, false), false},
      {"too many sections", with(pe + 6, 97, false), false},
      {"resources outside every section", with(pe + 24 + 112 + 16, 0x9000), false},
      {"section data beyond the end", with(sections + 20, 0x7FFFFFF0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto resources = Open(c.file);
    EXPECT_EQ(resources.has_value(), c.opens);
  }

  // Two languages of the first icon: the system picks one by the user's.
  std::vector<Resource> languages = Icons();
  languages[1].languages.push_back("group main, in English");
  const std::string twoFile = ProgramFile(languages);
  const auto two = Open(twoFile);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->At(kIconGroupResource, 0), std::nullopt);
  EXPECT_EQ(two->At(kIconGroupResource, 1), "group seven");

  // A data entry pointing past its section, or claiming a huge size.
  const std::string section = ResourceSection(Icons());
  const size_t firstEntry = section.find("group seven") - 16;  // its data entry comes right before it
  for (const uint32_t size : {0x7FFFFFFFu, 0x01000001u, static_cast<uint32_t>(section.size())}) {
    std::string f = good;
    Put32(f, kSectionFile + firstEntry + 4, size);
    const auto resources = Open(f);
    ASSERT_TRUE(resources);
    EXPECT_EQ(resources->Numbered(kIconGroupResource, 7), std::nullopt) << size;
    EXPECT_EQ(resources->Numbered(kIconResource, 1), "picture one");
  }

  // Cut anywhere, the file gives what it still holds whole, or nothing.
  const auto whole = Open(good);
  for (size_t length = 0; length < good.size(); ++length) {
    const std::string part = good.substr(0, length);
    const auto cut = Open(part);
    if (!cut) continue;
    for (size_t k = 0; k < 3; ++k) {
      const auto data = cut->At(kIconGroupResource, k);
      if (data) {
        EXPECT_EQ(data, whole->At(kIconGroupResource, k)) << length;
      }
    }
    for (uint16_t id : {1, 2}) {
      const auto data = cut->Numbered(kIconResource, id);
      if (data) {
        EXPECT_EQ(data, whole->Numbered(kIconResource, id)) << length;
      }
    }
  }
  const std::string shortFile = good.substr(0, good.size() - 1);  // the last data, one byte short
  const auto short1 = Open(shortFile);
  ASSERT_TRUE(short1);
  EXPECT_EQ(short1->Numbered(kIconGroupResource, 7), std::nullopt);
  EXPECT_EQ(short1->At(kIconGroupResource, 0), "group main");
}

TEST(ProgramResources, IconGroupsAreCheckedBeforeTheSystemReadsThem) {
  auto group = [](uint16_t reserved, uint16_t type, uint16_t count, size_t entries) {
    std::string g(6 + 14 * entries, '\0');
    Put16(g, 0, reserved);
    Put16(g, 2, type);
    Put16(g, 4, count);
    return g;
  };
  EXPECT_TRUE(IsIconGroup(group(0, 1, 2, 2)));
  EXPECT_TRUE(IsIconGroup(group(0, 1, 1, 3)));
  EXPECT_FALSE(IsIconGroup(group(0, 1, 3, 2)));  // counts more pictures than it holds
  EXPECT_FALSE(IsIconGroup(group(0, 1, 0, 0)));
  EXPECT_FALSE(IsIconGroup(group(0, 2, 1, 1)));  // a cursor's
  EXPECT_FALSE(IsIconGroup(group(1, 1, 1, 1)));
  EXPECT_FALSE(IsIconGroup(std::string("\0\0\1\0", 4)));
}

}  // namespace
}  // namespace pelvane::platform
