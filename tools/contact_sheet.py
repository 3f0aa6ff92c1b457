#!/usr/bin/env python3
"""Lays PNGs side by side on one checkered sheet, to look at generated art in one picture.

    contact_sheet.py OUT.png [--bg "#cfc8d8"] [--scale S] [--cols N] FILE.png...
"""

import argparse
import base64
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
    a = ap.parse_args()
    pad, x, y, row_h, width, items = 10, 10, 10, 0, 0, []
    for i, f in enumerate(a.files):
        if i and i % a.cols == 0:
            x, y, row_h = pad, y + row_h + pad, 0
        w, h = (v * a.scale for v in png_size(f))
        data = base64.b64encode(open(f, "rb").read()).decode()
        items.append('<image x="%g" y="%g" width="%g" height="%g" href="data:image/png;base64,%s"/>'
                     % (x, y, w, h, data))
        x += w + pad
        row_h = max(row_h, h)
        width = max(width, x)
    height = y + row_h + pad
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g"><rect width="100%%" '
           'height="100%%" fill="%s"/>%s</svg>' % (width, height, a.bg, "".join(items)))
    subprocess.run(["rsvg-convert", "-o", a.out], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
