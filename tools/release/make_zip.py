#!/usr/bin/env python3
"""Writes a zip that depends only on its contents and one given time.

    make_zip.py OUT.zip EPOCH NAME=FILE...

Entries are sorted by name and all carry EPOCH (seconds, read as UTC), no
owner or permissions of the build machine, and the same compression; names
are stored in UTF-8 with the flag that says so, which Windows' own unpacker
and the common archivers read.
"""
import sys
import time
import zipfile


def main(argv):
    if len(argv) < 4:
        sys.exit("usage: make_zip.py OUT.zip EPOCH NAME=FILE...")
    out, epoch = argv[1], int(argv[2])
    # Zip times start in 1980 and have two-second steps.
    stamp = time.gmtime(max(epoch, 315532800))
    date_time = stamp[:5] + (stamp[5] - stamp[5] % 2,)
    entries = []
    for entry in argv[3:]:
        name, sep, path = entry.partition("=")
        if not sep or not name or not path:
            sys.exit(f"make_zip: not NAME=FILE: {entry}")
        entries.append((name, path))
    entries.sort(key=lambda e: e[0].encode("utf-8"))
    with zipfile.ZipFile(out, "w") as archive:
        for name, path in entries:
            info = zipfile.ZipInfo(name, date_time)
            info.create_system = 11  # NTFS: the attributes below are Windows' own
            info.external_attr = 0x20  # the archive attribute
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)


if __name__ == "__main__":
    main(sys.argv)
