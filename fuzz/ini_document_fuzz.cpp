// The settings file: any bytes parse; an unedited file writes back byte for
// byte; after each edit the written value reads back whole (as the profile
// format gives it back) and every other key reads as before; and the written
// file parses to the same content.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/ini_document.h"
#include "core/text.h"
#include "fuzz/fuzz_check.h"

namespace pelvane {
namespace {

// Pieces names and values are made of. The Chinese ones have a second byte
// "]", "[", "\", "A" or "a" in code page 936.
constexpr std::array<std::string_view, 12> kNamePieces = {"a",  "K",  "b",  "1",  "2n", "癩",
                                                          "癧", "癨", "癆", "癮", "组", " "};
constexpr std::array<std::string_view, 10> kSectionExtras = {"]", "[", "=", ";", "TOLV", "JH", "HOT", "a]b", "", " "};
constexpr std::array<std::string_view, 16> kValuePieces = {"v", "1", " ", "\"", "'",  "中",   "癩", "=",
                                                           ";", "[", "]", "\\", "\t", "\r\n", "\n", "x y"};

template <std::size_t N>
std::string Build(FuzzedDataProvider& in, const std::array<std::string_view, N>& pieces, int most) {
  std::string out;
  const int count = in.ConsumeIntegralInRange(0, most);
  for (int i = 0; i < count; ++i) out += pieces[in.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
  return out;
}

std::string SectionName(FuzzedDataProvider& in) {
  std::string name = Build(in, kNamePieces, 3);
  if (in.ConsumeBool()) name += kSectionExtras[in.ConsumeIntegralInRange<std::size_t>(0, kSectionExtras.size() - 1)];
  return name;
}

// Names compare trimmed and without regard to ASCII letter case.
std::string Folded(std::string_view name) { return AsciiLower(TrimProfileSpace(name)); }

// What the profile format gives back for a written value: line breaks
// become spaces, blanks around it go, and one pair of quotes comes off.
std::string AsRead(std::string_view value) {
  std::string v;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
    v += value[i] == '\r' || value[i] == '\n' ? ' ' : value[i];
  }
  std::string t(TrimProfileSpace(v));
  if (t.size() >= 2 && (t[0] == '"' || t[0] == '\'') && t.back() == t[0]) t = t.substr(1, t.size() - 2);
  return t;
}

using Probe = std::pair<std::string, std::string>;  // section, key as used
using Snapshot = std::map<Probe, std::optional<std::string>>;

Snapshot Read(const IniDocument& doc, const std::vector<Probe>& probes) {
  Snapshot s;
  for (const auto& p : probes) s[p] = doc.Get(p.first, p.second);
  return s;
}

}  // namespace
}  // namespace pelvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelvane;
  FuzzedDataProvider in(data, size);
  // Edits are drawn from the end of the input, the file is what is left.
  struct Edit {
    int kind;
    std::string section, key, value;
  };
  std::vector<Edit> edits(in.ConsumeIntegralInRange(0, 8));
  std::vector<Probe> probes;
  for (Edit& e : edits) {
    e.kind = in.ConsumeIntegralInRange(0, 3);
    e.section = SectionName(in);
    e.key = Build(in, kNamePieces, 3);
    e.value = Build(in, kValuePieces, 6);
    probes.emplace_back(e.section, e.key);
  }
  const std::string file = in.ConsumeRemainingBytesAsString();

  IniDocument doc = IniDocument::FromBytes(file);
  FUZZ_CHECK(doc.ToBytes() == file);
  // Every key of the probed sections takes part too.
  const std::size_t named = probes.size();
  for (std::size_t i = 0; i < named; ++i) {
    for (const auto& [key, value] : doc.Entries(probes[i].first)) {
      (void)value;
      probes.emplace_back(probes[i].first, key);
    }
  }

  for (const Edit& e : edits) {
    const Snapshot before = Read(doc, probes);
    const std::string sectionName = Folded(e.section), keyName = Folded(e.key);
    bool changed = false;
    switch (e.kind) {
      case 0:
      case 1:
        changed = doc.Set(e.section, e.key, e.value);
        FUZZ_CHECK(doc.Get(e.section, e.key) == AsRead(e.value));
        break;
      case 2:
        changed = doc.RemoveKey(e.section, e.key);
        break;
      case 3:
        changed = doc.RemoveSection(e.section);
        break;
    }
    const Snapshot after = Read(doc, probes);
    for (const auto& [probe, value] : before) {
      const bool sameSection = Folded(probe.first) == sectionName;
      if (sameSection && (e.kind == 3 || Folded(probe.second) == keyName)) continue;  // what the edit touched
      FUZZ_CHECK(after.at(probe) == value);
    }
    if (!changed) FUZZ_CHECK(after == before);
  }

  // The written file reads back the same, and writes back the same bytes.
  const std::string written = doc.ToBytes();
  const IniDocument again = IniDocument::FromBytes(written);
  FUZZ_CHECK(again.ToBytes() == written);
  FUZZ_CHECK(Read(again, probes) == Read(doc, probes));
  return 0;
}
