#!/usr/bin/env python3
"""Writes the pinyin readings table that the icon search matches against.

Usage: pinyin_table.py UNIHAN OUTPUT.cpp

UNIHAN is the Unicode Han database's Unihan_Readings.txt, plain or as Debian
ships it (.bz2, .gz), or the Unihan.zip holding it. Every reading of the
fields kMandarin, kHanyuPinyin and kXHC1983 counts; tones are dropped and
"ü" is written "v". Only characters that code page 936 can hold are kept:
captions come from a file in that code page, so no other Han character ever
reaches the search.

The table (see core/pinyin_table.h):
  - the distinct syllables, sorted, as one text with end offsets;
  - the distinct sets of readings as syllable ids, by size: the single
    syllables first (set k < the syllable count is syllable k alone), then
    the sets of two, of three...; a class per size says where its sets begin;
  - per code point of a few dense ranges a 12-bit set id, two ids in three
    bytes; kNoReadings marks a code point without readings.
"""
import bz2
import gzip
import io
import os
import re
import sys
import unicodedata
import zipfile

FIELDS = ("kMandarin", "kHanyuPinyin", "kXHC1983")
NO_READINGS = 0xFFF
# A gap of fewer code points than this inside a range costs less as unused
# ids than as a range of its own.
MERGE_GAP = 64


def open_readings(path):
    if path.endswith(".zip"):
        archive = zipfile.ZipFile(path)
        name = next(n for n in archive.namelist() if n.endswith("Unihan_Readings.txt"))
        return io.TextIOWrapper(archive.open(name), encoding="utf-8")
    if path.endswith(".bz2"):
        return bz2.open(path, "rt", encoding="utf-8")
    if path.endswith(".gz"):
        return gzip.open(path, "rt", encoding="utf-8")
    return open(path, encoding="utf-8")


def toneless(reading):
    # "lǜ" decomposes to l, u, U+0308, U+0300: the diaeresis makes it "lv";
    # every other mark is a tone (or the hat of ê) and goes.
    text = unicodedata.normalize("NFD", reading).lower().replace("u\u0308", "v")
    text = "".join(c for c in text if not unicodedata.combining(c))
    if not re.fullmatch("[a-z]+", text):
        raise ValueError(f"unexpected reading {reading!r}")
    return text


def read_readings(path):
    readings = {}
    with open_readings(path) as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t", 2)
            if field not in FIELDS:
                continue
            if field == "kMandarin":
                texts = value.split()
            else:  # "location:reading,reading location:reading"
                texts = [r for entry in value.split() for r in entry.split(":", 1)[1].split(",")]
            found = readings.setdefault(int(code[2:], 16), set())
            found.update(toneless(t) for t in texts)
    return readings


def code_page_936_characters():
    found = set()
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            if trail == 0x7F:
                continue
            try:
                text = bytes((lead, trail)).decode("gbk")
            except UnicodeDecodeError:
                continue
            found.add(ord(text))
    return found


def ranges_of(codes):
    ranges = []
    for code in codes:
        if ranges and code - ranges[-1][1] <= MERGE_GAP:
            ranges[-1][1] = code
        else:
            ranges.append([code, code])
    return ranges


def array(kind, name, values, per_line=24):
    rows = []
    for i in range(0, len(values), per_line):
        rows.append("    " + ",".join(str(v) for v in values[i : i + per_line]) + ",")
    return f"extern const {kind} {name}[] = {{\n" + "\n".join(rows) + "\n};\n"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: pinyin_table.py UNIHAN OUTPUT.cpp")
    readings = read_readings(sys.argv[1])
    kept = {c: readings[c] for c in code_page_936_characters() if readings.get(c)}

    syllables = sorted({s for found in kept.values() for s in found})
    syllable_id = {s: i for i, s in enumerate(syllables)}
    sets = [(i,) for i in range(len(syllables))]
    multi = sorted(
        {tuple(sorted(syllable_id[s] for s in found)) for found in kept.values() if len(found) > 1},
        key=lambda members: (len(members), members),
    )
    sets += multi
    set_id = {members: i for i, members in enumerate(sets)}
    if len(sets) >= NO_READINGS:
        sys.exit(f"pinyin_table.py: {len(sets)} reading sets do not fit in 12 bits")

    ranges = ranges_of(sorted(kept))
    ids = []
    range_rows = []
    for first, last in ranges:
        range_rows.append((first, last - first + 1, len(ids)))
        for code in range(first, last + 1):
            found = kept.get(code)
            ids.append(set_id[tuple(sorted(syllable_id[s] for s in found))] if found else NO_READINGS)
    if len(ids) % 2:
        ids.append(NO_READINGS)
    packed = []
    for a, b in zip(ids[0::2], ids[1::2]):
        packed += [a & 0xFF, (a >> 8) | ((b & 0xF) << 4), b >> 4]

    syllable_end, end = [], 0
    for s in syllables:
        end += len(s)
        syllable_end.append(end)
    # Sets of one size lie together, so a set's place is arithmetic.
    classes = []
    members = []
    for k, found in enumerate(sets):
        if not classes or len(found) != classes[-1][2]:
            classes.append((k, len(members), len(found)))
        members += found
    classes.append((len(sets), len(members), 0))
    if len(members) > 0xFFFF:
        sys.exit(f"pinyin_table.py: {len(members)} set members do not fit in 16 bits")

    out = [
        "// Generated by tools/pinyin_table.py from the Unicode Han database: do not edit.\n",
        '#include "core/pinyin_table.h"\n\n',
        "namespace pelvane::pinyin_table {\n\n",
        f"extern const char kSyllableText[] = \"{''.join(syllables)}\";\n",
        array("std::uint16_t", "kSyllableEnd", syllable_end),
        f"extern const std::size_t kSyllableCount = {len(syllables)};\n",
        "extern const SetClass kSetClasses[] = {\n"
        + "".join(f"    {{{k}, {m}, {n}}},\n" for k, m, n in classes)
        + "};\n",
        array("std::uint16_t", "kSetSyllables", members),
        f"extern const std::size_t kSetCount = {len(sets)};\n",
        "extern const CodeRange kRanges[] = {\n"
        + "".join(f"    {{0x{f:X}, {n}, {o}}},\n" for f, n, o in range_rows)
        + "};\n",
        f"extern const std::size_t kRangeCount = {len(range_rows)};\n",
        array("std::uint8_t", "kPackedSetIds", packed, 32),
        f"extern const std::size_t kCharacterCount = {len(kept)};\n",
        "\n}  // namespace pelvane::pinyin_table\n",
    ]
    # Written whole or not at all: a cut file must not look up to date.
    partial = sys.argv[2] + ".part"
    with open(partial, "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(out))
    os.replace(partial, sys.argv[2])


if __name__ == "__main__":
    main()
