"""The fast-decoding PNG form: every row filter a PNG writer may use comes back as the same
pixels, stored RGBA, unfiltered."""

import os
import struct
import sys
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from lib import render  # noqa: E402


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def filtered(kind, row, prev, bpp):
    """The row as a PNG writer stores it under that filter."""
    out = bytearray()
    for x, value in enumerate(row):
        a = row[x - bpp] if x >= bpp else 0
        b = prev[x]
        c = prev[x - bpp] if x >= bpp else 0
        guess = (0, a, b, (a + b) >> 1, paeth(a, b, c))[kind]
        out.append((value - guess) & 255)
    return bytes([kind]) + bytes(out)


def png(width, rows, colour):
    bpp = 4 if colour == 6 else 3
    prev, raw = bytes(width * bpp), b""
    for y, row in enumerate(rows):
        raw += filtered(y % 5, row, prev, bpp)
        prev = row

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, len(rows), 8, colour, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def stored_rows(data):
    chunks = dict(render._chunks(data))
    width, height, depth, colour, _, _, _ = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * 4 + 1
    return depth, colour, [raw[y * stride] for y in range(height)], [raw[y * stride + 1:(y + 1) * stride]
                                                                      for y in range(height)]


class FastPng(unittest.TestCase):
    def test_every_filter_comes_back_as_the_same_pixels_unfiltered(self):
        width = 7
        rgba = [bytes((x * 37 + y * 11 + ch * 53) % 256 for x in range(width) for ch in range(4)) for y in range(10)]
        for colour, rows, expected in (
            (6, rgba, rgba),
            (2, [bytes(b for i, b in enumerate(r) if i % 4 != 3) for r in rgba],
             [bytes(b if i % 4 != 3 else 255 for i, b in enumerate(r)) for r in rgba]),
        ):
            depth, stored_colour, filters, pixels = stored_rows(render.fast_png(png(width, rows, colour)))
            self.assertEqual((depth, stored_colour), (8, 6))
            self.assertEqual(set(filters), {0})
            self.assertEqual(pixels, expected)


if __name__ == "__main__":
    unittest.main()
