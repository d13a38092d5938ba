#!/usr/bin/env python3
"""Makes the user guide, one self-contained HTML file, from its template and
the screenshots the end-to-end tests took.

    make_guide.py TEMPLATE SCREENSHOTS_DIR VERSION OUT.html

In the template, <img src="shot:NAME"> takes SCREENSHOTS_DIR/NAME.png,
cut to what is on the screen (the windows, not the empty desktop around
them) or, with data-crop="LEFT,TOP,WIDTH,HEIGHT", to that part of the
screen, and embedded as a data address; {{version}} becomes VERSION. A
picture that is not there fails the guide, naming it: a guide must never
ship without its pictures.
"""
import base64
import io
import os
import re
import sys
from collections import Counter

from PIL import Image, ImageChops

SHOT = re.compile(r'src="shot:([A-Za-z0-9_-]+)"(?:\s+data-crop="(\d+),(\d+),(\d+),(\d+)")?')


def desktop_colour(rgb):
    w, h = rgb.size
    edge = [rgb.getpixel((x, y)) for x in range(w) for y in (0, h - 1)]
    edge += [rgb.getpixel((x, y)) for y in range(h) for x in (0, w - 1)]
    return Counter(edge).most_common(1)[0][0]


def cut(picture, crop):
    if crop:
        left, top, width, height = crop
        return picture.convert("RGB").crop((left, top, left + width, top + height))
    # The desktop of the test display is one colour, the one most of the
    # screen's edge has: keep what differs from it.
    rgb = picture.convert("RGB")
    box = ImageChops.difference(rgb, Image.new("RGB", rgb.size, desktop_colour(rgb))).getbbox()
    if box is None:
        return rgb
    return rgb.crop(box)


def embed(path, crop):
    with Image.open(path) as picture:
        part = cut(picture, crop)
    data = io.BytesIO()
    part.save(data, "PNG", optimize=True)
    uri = "data:image/png;base64," + base64.b64encode(data.getvalue()).decode("ascii")
    return uri, part.width, part.height


def main(argv):
    if len(argv) != 5:
        sys.exit("usage: make_guide.py TEMPLATE SCREENSHOTS_DIR VERSION OUT.html")
    template, shots, version, out = argv[1:]
    with open(template, encoding="utf-8") as f:
        text = f.read()
    # The template's notes are for its authors, not for the reader.
    text = re.sub(r"<!--.*?-->\n?", "", text, flags=re.S)
    names = [m.group(1) for m in SHOT.finditer(text)]
    missing = sorted({n for n in names if not os.path.isfile(os.path.join(shots, n + ".png"))})
    if missing:
        sys.exit("guide: missing screenshots in %s (taken by the end-to-end tests): %s" %
                 (shots, ", ".join(n + ".png" for n in missing)))

    def picture(match):
        crop = tuple(int(g) for g in match.groups()[1:]) if match.group(2) else None
        uri, width, height = embed(os.path.join(shots, match.group(1) + ".png"), crop)
        return 'src="%s" width="%d" height="%d"' % (uri, width, height)

    text = SHOT.sub(picture, text).replace("{{version}}", version)
    if 'src="shot:' in text or "{{" in text:
        sys.exit("guide: a placeholder of the template was left unfilled")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv)
