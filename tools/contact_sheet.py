#!/usr/bin/env python3
"""Lays PNGs side by side on one checkered sheet, to look at generated art in one picture.

    contact_sheet.py OUT.png [--bg "#cfc8d8"] [--scale S] [--cols N] [--captions] FILE.png...

--captions writes under each picture its folder's and file's names ("before: level4_01_basin"),
for sheets that lay the same shots of two trees side by side.
"""

import argparse
import base64
import html
import os
import struct
import subprocess


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("files", nargs="+")
    ap.add_argument("--bg", default="#cfc8d8")
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("--captions", action="store_true")
    a = ap.parse_args()
    pad, x, y, row_h, width, items = 10, 10, 10, 0, 0, []
    caption_h = 22 if a.captions else 0
    for i, f in enumerate(a.files):
        if i and i % a.cols == 0:
            x, y, row_h = pad, y + row_h + pad, 0
        w, h = (v * a.scale for v in png_size(f))
        data = base64.b64encode(open(f, "rb").read()).decode()
        items.append('<image x="%g" y="%g" width="%g" height="%g" href="data:image/png;base64,%s"/>'
                     % (x, y, w, h, data))
        if a.captions:
            folder = os.path.basename(os.path.dirname(os.path.abspath(f)))
            label = "%s: %s" % (folder, os.path.splitext(os.path.basename(f))[0])
            items.append('<text x="%g" y="%g" font-family="sans-serif" font-size="13" fill="#3d2b4f">'
                         '%s</text>' % (x + 2, y + h + 16, html.escape(label)))
        h += caption_h
        x += w + pad
        row_h = max(row_h, h)
        width = max(width, x)
    height = y + row_h + pad
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g"><rect width="100%%" '
           'height="100%%" fill="%s"/>%s</svg>' % (width, height, a.bg, "".join(items)))
    subprocess.run(["rsvg-convert", "-o", a.out], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
