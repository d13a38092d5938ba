#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/.

The seeds are kept in the repository; run this again only to change them.
Settings files are in code page 936 (GBK) unless they carry a byte-order
mark. Several Chinese characters below have a second byte that is "[",
"]", "\\" or an ASCII letter in that code page, which a byte-wise parser
would take for syntax or fold as a letter.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# Their second bytes in code page 936: ] [ \ A a \ [
TRICKY = "癩癧癨癆癮乗乕"
for ch in TRICKY:
    second = ch.encode("gbk")[1:2]
    assert second in b"[]\\" or second.isalpha(), (ch, second)


def gbk(text):
    return text.encode("gbk", errors="replace")


TOLV = (
    "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nwindows=2\r\nS=0\r\nrun=1\r\nyj=1\r\n"
    "[统计]\r\nb=3\r\n"
    "[组名]\r\n1=常用软件\r\n2=癩子工具\r\n3=乕格\r\n"
    "[常用软件]\r\nALL=2\r\n1=C:\\Program Files\\乕\\a.exe\r\n1n=\"癧 quoted \"\r\n2=D:\\乗\\b.exe\r\n"
    "[癩子工具]\r\nALL=99999999999\r\n1=C:\\癨\\x.exe\r\n"
)

HOT = (
    "[HOT]\r\nALL=8\r\n"
    "1n=Alt + Ctrl + F5\r\n1v=网页\r\n1m=Ctrl+Alt\r\n1c=116\r\n1p=http://example.test/癩\r\n1e=1\r\n"
    "2n=Ctrl + F6\r\n2v=工具\r\n2m=Ctrl\r\n2c=117\r\n2p=C:\\Tools\\癧.exe\r\n"
    "3n=Shift + Win + A\r\n3v=打字\r\n3m=Shift+Win\r\n3c=65\r\n3p=+(abc){ENTER}{LEFT 3}中~\r\n3a=1\r\n"
    "4n=Alt + F7\r\n4v=结束\r\n4m=Alt\r\n4c=118\r\n4p=notepad.exe\r\n4b=1\r\n"
    "5n=Ctrl + Alt + Shift + F8\r\n5m=Ctrl+Alt+Shift\r\n5c=119\r\n5p=<\r\n"
    "6n=Win + F9\r\n6m=Win\r\n6c=120\r\n6p=$\r\n"
    "7n=F10\r\n7m=\r\n7c=121\r\n7p=((\r\nHO=7\r\n"
    "8n=F11\r\n8m=Ctrl+Shift+Win\r\n8c=-5\r\n8p=@\r\n"
)

JH = (
    "[JH]\r\nALL=6\r\n"
    "1p=C:\\Tools\\a.exe\r\n1t=08:30\r\n1r=1\r\n1ms=2\r\n1ws=1\r\n"
    "2p=+\r\n2t=08:30\r\n2r=1\r\n2ms=2\r\n2wz=开会 癩\r\n2de=1\r\n"
    "3p=C:\\r.exe\r\n3t=08:30\r\n3r=1\r\n3ms=2\r\n3sj=30\r\n3qs=3\r\n3sb=0\r\n"
    "4p=)\r\n4t=08:31\r\n4r=1\r\n4ms=1\r\n4j=notepad.exe\r\n4sj=1e9\r\n4qs=-1\r\n4sb=3\r\n"
    "5p=C:\\s.exe\r\n5t=00:00\r\n5r=1\r\n5ms=5\r\n5ST=99999999999\r\n"
    "6p=*\r\n6t=08:31\r\n6r=1\r\n6ms=0\r\n6we=3\r\n6gj=-1\r\n"
)


def utf16(text, big=False):
    return ("\ufeff" + text).encode("utf-16-be" if big else "utf-16-le")


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else gbk(data))


def program_file(resources, wide=True):
    """A program file of one section holding `resources`: (type, id or name,
    [data of each language]); the named ones are listed first, as a linker
    lays them out."""
    base, at_file = 0x3000, 0x400
    types = sorted({t for t, _, _ in resources})
    out = bytearray()
    tail = bytearray()  # names, data entries and data, after the directories

    def key(r):
        return (0, r[1], 0) if isinstance(r[1], str) else (1, "", r[1])

    by_type = [sorted([r for r in resources if r[0] == t], key=key) for t in types]
    size = 16 + 8 * len(types) + sum(16 + 8 * len(n) + sum(16 + 8 * len(r[2]) for r in n) for n in by_type)
    out = bytearray(size)
    struct.pack_into("<HH", out, 12, 0, len(types))
    nxt = 16 + 8 * len(types)
    for t, (typ, names) in enumerate(zip(types, by_type)):
        type_at = nxt
        struct.pack_into("<II", out, 16 + 8 * t, typ, 0x80000000 | type_at)
        named = sum(1 for r in names if isinstance(r[1], str))
        struct.pack_into("<HH", out, type_at + 12, named, len(names) - named)
        nxt = type_at + 16 + 8 * len(names)
        for n, (_, name, langs) in enumerate(names):
            name_at = nxt
            nxt = name_at + 16 + 8 * len(langs)
            if isinstance(name, str):
                text = size + len(tail)
                tail += struct.pack("<H", len(name)) + name.encode("utf-16-le")
                ident = 0x80000000 | text
            else:
                ident = name
            struct.pack_into("<II", out, type_at + 16 + 8 * n, ident, 0x80000000 | name_at)
            struct.pack_into("<HH", out, name_at + 12, 0, len(langs))
            for k, data in enumerate(langs):
                entry = size + len(tail)
                struct.pack_into("<II", out, name_at + 16 + 8 * k, 0x804 + k, entry)
                tail += struct.pack("<IIII", base + entry + 16, len(data), 0, 0) + data
    section = bytes(out + tail) if resources else bytes(16)
    optional = 240 if wide else 224
    pe = 0x80
    head = bytearray(at_file)
    head[0:2] = b"MZ"
    struct.pack_into("<I", head, 0x3C, pe)
    struct.pack_into("<IHHIIIHH", head, pe, 0x4550, 0x8664 if wide else 0x14C, 1, 0, 0, 0, optional, 0)
    o = pe + 24
    dirs = o + (112 if wide else 96)
    struct.pack_into("<H", head, o, 0x20B if wide else 0x10B)
    struct.pack_into("<I", head, dirs - 4, 16)
    if resources:
        struct.pack_into("<II", head, dirs + 16, base, len(section))
    s = o + optional
    struct.pack_into("<8sIIII", head, s, b".rsrc", len(section), base, len(section), at_file)
    return bytes(head) + section


def icon_group(ids):
    """An icon group listing pictures of 16, 32 and 48 pixels by their numbers."""
    out = struct.pack("<HHH", 0, 1, len(ids))
    for side, ident in zip((16, 32, 48, 256), ids):
        out += struct.pack("<BBBBHHIH", side % 256, side % 256, 0, 0, 1, 32, 40 + side * side * 4, ident)
    return out


def main():
    write("ini_document", "tolv.ini", TOLV)
    write("ini_document", "hot-jh.ini", HOT + JH)
    write("ini_document", "utf8-bom.ini", b"\xef\xbb\xbf" + (TOLV + HOT).encode("utf-8"))
    write("ini_document", "utf16le-odd.ini", utf16(TOLV) + "k=\ud800x\r\n".encode("utf-16-le", "surrogatepass") + b"A")
    write("ini_document", "utf16be.ini", utf16(HOT, big=True))
    write("ini_document", "utf16-no-bom.ini", TOLV.encode("utf-16-le"))
    write("ini_document", "cr-only.ini", gbk(TOLV.replace("\r\n", "\r")))
    write("ini_document", "lf-dupes.ini", gbk("[a]\nk=1\nK=2\n[A]\nk=3\n ; c\n[a]b]\n'q'='v'\n=empty\n[x\n"))
    write("ini_document", "truncated-char.ini", gbk("[组名]\r\n1=常用") + b"\xb3")
    write("ini_document", "nuls.ini", b"[TOLV]\r\nrun=1\x00\r\n\x00\x00[a\x00]\r\nk=\x00v\r\n")

    for i, text in enumerate([
        "+a中~", "{ENTER}{LEFT 3}{F5}{BS 2}", "+(abc)^(%(x))", "{{}{}}{+}{^}{%}{~}{(}{)}",
        "{" * 64, "{a 1000}{LEFT 99999999999}", "癩{x 5}乕乗", "line\r\nnext\ttab\n",
        "((((((((((((((((((((a))))))))))))))))))))", "+^%", "{NOSUCHKEY}{F16}{f1}{F0}", "😀{😀}",
    ]):
        write("key_sequence", "text%02d" % i, text.encode("utf-8"))
    write("key_sequence", "bad-utf8", b"\xff\xfe{\x80}+\xc3(\xed\xa0\x80)")

    # Key names: a length-prefixed text, then values drawn from the end.
    for i, text in enumerate(["Ctrl+Alt", "Shift+Win", "Ctrl+Alt+Shift+Win", "ctrl", "Alt+Ctrl"]):
        write("key_names", "form%d" % i, text.encode() + b"\\" + bytes(range(i, 64 + i)))

    write("records", "full.ini", TOLV + HOT + JH)
    write("records", "hot.ini", HOT)
    write("records", "jh.ini", JH)
    write("records", "counts.ini", "[HOT]\r\nALL=99999999999\r\n[JH]\r\nALL=-3\r\n1t=08:30\r\n")

    # Icon search: the query, then caption and path of each icon; the group
    # and slot numbers are drawn from the end.
    def fields(*texts):
        return "".join(t.replace("\\", "\\\\") + "\\ " for t in texts).encode("utf-8")

    write("icon_search", "pinyin", fields("wxin", "微信", "C:\\Tencent\\微信.exe", "重庆", "", "Word 2019", "D:\\w.exe")
          + bytes(range(8)))
    write("icon_search", "mixed", fields("qqyy", "QQ音乐", "", "ＱＱ音乐", "x", "", "C:\\乗\\擺渡.exe") + b"\x01\x02")
    write("icon_search", "repeats", fields("zh" * 40, "重" * 120, "", "啊" * 200, "") + b"\xff" * 4)
    pictures = [(3, k, [b"\x28" + bytes(range(k, k + 39))]) for k in (1, 2, 3)]
    write("program_resources", "icons.exe", program_file(
        [(14, "MAIN", [icon_group([1, 2, 3])]), (14, 7, [icon_group([2])]), (6, 1, [b"strings"])] + pictures))
    write("program_resources", "icons32.exe", program_file([(14, 1, [icon_group([1])])] + pictures[:1], wide=False))
    write("program_resources", "languages.exe", program_file([(14, 1, [icon_group([1]), icon_group([2])])] + pictures))
    write("program_resources", "bare.exe", program_file([]))
    write("icon_search", "letters", fields("rd 20", "Word 2019", "", "lv", "绿", "") + b"\x03")


if __name__ == "__main__":
    main()
