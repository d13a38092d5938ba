/*
 * Reads resources out of a PE file through a caller-supplied byte reader, never mapping the image.
 * Open walks the DOS header, PE header, optional header and section table, keeps the section map
 * and the resource directory's address and size, then loads the top-level type directory once into
 * types_. At and Numbered find a type entry and its name directory, and DataOf follows a name
 * through its language directory to the data entry and the bytes. Every read goes through
 * ReadWhole, and every image address is turned into a file offset by FileOffset against the
 * section map. Nothing changes after Open, so the lookups can be repeated.
 */
#include "platform/program_resources.h"

#include <utility>

namespace pelvane::platform {
namespace {

// Beyond these the file is not one this reader takes on: the system's
// loader refuses more sections, and no picture of an icon is this large.
constexpr uint32_t kMostSections = 96;
constexpr uint32_t kMostOptionalHeader = 4096;
constexpr uint32_t kMostResourceBytes = 16u << 20;
// The data directories' place in the optional header, and the resources'
// place among them.
constexpr uint32_t kDirectories32 = 96, kDirectories64 = 112;
// Each data directory is 8 bytes (address, size), so the resource directory sits 16 bytes into the
// table.
constexpr uint32_t kResourceDirectory = 2;
// On an entry's offset this bit means it leads to a subdirectory; on its id it means the entry is
// named.
constexpr uint32_t kHighBit = 0x80000000u;

// Little-endian; the bytes 0x4D 0x5A read as 0x5A4D.
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// A short read counts as failure, and a zero size succeeds without calling the reader.
bool ReadWhole(const ReadFileBytes& read, uint64_t offset, void* out, size_t size) {
  return size == 0 || read(offset, out, size) == size;
}

}  // namespace

// types_ starts empty; Open fills it only when the file has a resource directory.
ProgramResources::ProgramResources(ReadFileBytes read, std::vector<Section> sections, uint32_t root, uint32_t rootSize)
    : read_(std::move(read)), sections_(std::move(sections)), root_(root), rootSize_(rootSize) {}

std::optional<ProgramResources> ProgramResources::Open(ReadFileBytes read) {
  unsigned char dos[64];
  if (!read || !ReadWhole(read, 0, dos, sizeof dos) || dos[0] != 'M' || dos[1] != 'Z') return std::nullopt;
  // The PE header's file offset is stored at 0x3C in the DOS header.
  const uint32_t pe = U32(dos + 0x3C);
  unsigned char header[24];
  if (!ReadWhole(read, pe, header, sizeof header) || U32(header) != 0x00004550u) return std::nullopt;  // "PE\0\0"
  const uint32_t sectionCount = U16(header + 6), optionalSize = U16(header + 20);
  // At least 2 bytes are needed so the magic number below can be read.
  if (sectionCount > kMostSections || optionalSize > kMostOptionalHeader || optionalSize < 2) return std::nullopt;
  std::vector<unsigned char> optional(optionalSize);
  if (!ReadWhole(read, uint64_t{pe} + 24, optional.data(), optional.size())) return std::nullopt;
  const uint16_t magic = U16(optional.data());
  if (magic != 0x10B && magic != 0x20B) return std::nullopt;
  // The directory table starts at 112 in a 64-bit header (0x20B) and at 96 in a 32-bit one
  // (0x10B).
  const uint32_t directories = magic == 0x20B ? kDirectories64 : kDirectories32;
  if (optionalSize < directories) return std::nullopt;
  // The number of data directories is the 4 bytes just before the table.
  const uint32_t directoryCount = U32(optional.data() + directories - 4);
  uint32_t root = 0, rootSize = 0;
  // A 32-bit header must then be at least 96 + 24 = 120 bytes to hold the resource entry.
  if (directoryCount > kResourceDirectory && optionalSize >= directories + 8 * (kResourceDirectory + 1)) {
    root = U32(optional.data() + directories + 8 * kResourceDirectory);
    rootSize = U32(optional.data() + directories + 8 * kResourceDirectory + 4);
  }

  std::vector<unsigned char> table(40 * size_t{sectionCount});
  if (!ReadWhole(read, uint64_t{pe} + 24 + optionalSize, table.data(), table.size())) return std::nullopt;
  std::vector<Section> sections;
  for (uint32_t k = 0; k < sectionCount; ++k) {
    const unsigned char* s = table.data() + 40 * k;
    // Each 40-byte entry gives the address at 12, the size stored in the file at 16 and the file
    // offset at 20, so only bytes present in the file are mapped.
    sections.push_back(Section{U32(s + 12), U32(s + 16), U32(s + 20)});
  }
  ProgramResources out(std::move(read), std::move(sections), root, rootSize);
  if (root == 0) return out;  // a program without resources
  // A resource root that cannot be read rejects the whole file rather than opening it without
  // types.
  auto types = out.Directory(0);
  if (!types) return std::nullopt;
  out.types_ = std::move(*types);
  return out;
}

bool ProgramResources::Read(uint64_t offset, void* out, size_t size) const { return ReadWhole(read_, offset, out, size); }

// Where the bytes at `address` (as the loaded image would have them) lie in
// the file: wholly inside one section's data, or nowhere.
std::optional<uint64_t> ProgramResources::FileOffset(uint32_t address, uint32_t size) const {
  // The first section holding the whole range wins: address 0x3010, size 16, in a section at
  // 0x3000 of 0x200 bytes stored at 0x1400, gives 0x1410.
  for (const Section& s : sections_) {
    if (address < s.address) continue;
    const uint64_t into = uint64_t{address} - s.address;
    if (into + size <= s.size) return uint64_t{s.fileOffset} + into;
  }
  return std::nullopt;
}

std::optional<std::vector<ProgramResources::Entry>> ProgramResources::Directory(uint32_t offset) const {
  // A rootSize of zero leaves offsets unbounded by the directory's size.
  if (offset >= rootSize_ && rootSize_ != 0) return std::nullopt;
  const uint64_t address = uint64_t{root_} + offset;
  // The sum is taken in 64 bits so a large offset cannot wrap round to a valid address.
  if (address > 0xFFFFFFFFu) return std::nullopt;
  const auto at = FileOffset(static_cast<uint32_t>(address), 16);
  unsigned char head[16];
  if (!at || !Read(*at, head, sizeof head)) return std::nullopt;
  // Named and numbered entries together, at most 131070.
  const uint32_t count = uint32_t{U16(head + 12)} + U16(head + 14);
  std::vector<unsigned char> bytes(8 * size_t{count});
  // The header and the whole entry table must lie in one section; the entries start 16 bytes in.
  const auto entriesAt = FileOffset(static_cast<uint32_t>(address), static_cast<uint32_t>(16 + bytes.size()));
  if (!entriesAt || !Read(*entriesAt + 16, bytes.data(), bytes.size())) return std::nullopt;
  std::vector<Entry> entries;
  for (uint32_t k = 0; k < count; ++k) entries.push_back(Entry{U32(bytes.data() + 8 * k), U32(bytes.data() + 8 * k + 4)});
  return entries;
}

std::optional<ProgramResources::Entry> ProgramResources::TypeEntry(uint16_t type) const {
  for (const Entry& e : types_) {
    // Named types carry the top bit, so only numbered types can match.
    if (e.id == type) return e;
  }
  return std::nullopt;
}

bool ProgramResources::Has(uint16_t type) const { return TypeEntry(type).has_value(); }

std::optional<std::string> ProgramResources::DataOf(const Entry& name) const {
  if (!(name.offset & kHighBit)) return std::nullopt;
  const auto languages = Directory(name.offset & ~kHighBit);
  // There must be exactly one language, and it must lead to data rather than to another directory.
  if (!languages || languages->size() != 1 || ((*languages)[0].offset & kHighBit)) return std::nullopt;
  const uint64_t entryAddress = uint64_t{root_} + (*languages)[0].offset;
  if (entryAddress > 0xFFFFFFFFu) return std::nullopt;
  const auto entryAt = FileOffset(static_cast<uint32_t>(entryAddress), 16);
  unsigned char entry[16];
  if (!entryAt || !Read(*entryAt, entry, sizeof entry)) return std::nullopt;
  // The data's address is an image address, not relative to the resource root.
  const uint32_t address = U32(entry), size = U32(entry + 4);
  if (size == 0 || size > kMostResourceBytes) return std::nullopt;
  const auto dataAt = FileOffset(address, size);
  if (!dataAt) return std::nullopt;
  std::string data(size, '\0');
  if (!Read(*dataAt, data.data(), data.size())) return std::nullopt;
  return data;
}

std::optional<std::string> ProgramResources::At(uint16_t type, size_t index) const {
  const auto typeEntry = TypeEntry(type);
  if (!typeEntry || !(typeEntry->offset & kHighBit)) return std::nullopt;
  const auto names = Directory(typeEntry->offset & ~kHighBit);
  // The index counts in the directory's stored order.
  if (!names || index >= names->size()) return std::nullopt;
  return DataOf((*names)[index]);
}

std::optional<std::string> ProgramResources::Numbered(uint16_t type, uint16_t id) const {
  const auto typeEntry = TypeEntry(type);
  if (!typeEntry || !(typeEntry->offset & kHighBit)) return std::nullopt;
  const auto names = Directory(typeEntry->offset & ~kHighBit);
  if (!names) return std::nullopt;
  for (const Entry& e : *names) {
    if (e.id == id) return DataOf(e);
  }
  return std::nullopt;
}

bool IsIconGroup(const std::string& bytes) {
  if (bytes.size() < 6) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t count = U16(p + 4);
  // Count 3 needs 6 + 14 × 3 = 48 bytes; the reserved word must be 0 and the type 1.
  return U16(p) == 0 && U16(p + 2) == 1 && count > 0 && bytes.size() >= 6 + 14 * count;
}

}  // namespace pelvane::platform
