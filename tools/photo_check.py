#!/usr/bin/env python3
"""Checks what a kept photo shows: inside a box of the frame, the photo must look like one shot
of the screen (taken just before the camera button was tapped) and unlike another (the same
stage before the items went on).

    photo_check.py PHOTO --like SHOT --unlike SHOT --box X0,Y0,X1,Y1 [--box …]

Boxes are in design units with Y up (0, 0 the bottom left of the 640 × 960 frame), as scripts
write points; the pictures may be any size of that frame. For each box the mean difference of
the colour channels (0–255) is measured: the photo must lie within --near of the like shot, and
at least --far from the unlike one. Pictures are read with SDL_image, as the game reads them.
Exit 0 when every box holds, 1 otherwise (each box's figures are printed either way).
"""

import argparse
import ctypes
import sys

SDL_PIXELFORMAT_RGBA32 = 0x16762004 if sys.byteorder == "little" else 0x16462004


class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


class Picture:
    _img = None

    def __init__(self, path):
        if Picture._img is None:
            Picture._sdl = ctypes.CDLL("libSDL2-2.0.so.0")
            Picture._img = ctypes.CDLL("libSDL2_image-2.0.so.0")
            Picture._img.IMG_Load.restype = ctypes.POINTER(_Surface)
            Picture._img.IMG_Load.argtypes = [ctypes.c_char_p]
            Picture._sdl.SDL_ConvertSurfaceFormat.restype = ctypes.POINTER(_Surface)
            Picture._sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.POINTER(_Surface), ctypes.c_uint32,
                                                              ctypes.c_uint32]
            Picture._sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(_Surface)]
        loaded = Picture._img.IMG_Load(path.encode())
        if not loaded:
            raise SystemExit("photo_check: cannot read %s" % path)
        rgba = Picture._sdl.SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)
        Picture._sdl.SDL_FreeSurface(loaded)
        s = rgba.contents
        self.w, self.h, pitch = s.w, s.h, s.pitch
        data = ctypes.string_at(s.pixels, pitch * s.h)
        self.rows = [data[y * pitch:y * pitch + 4 * s.w] for y in range(s.h)]
        Picture._sdl.SDL_FreeSurface(rgba)

    def box(self, box):
        """The rows of the box (design units, Y up) as RGB bytes, left to right, top to bottom."""
        x0, y0, x1, y1 = box
        sx, sy = self.w / 640.0, self.h / 960.0
        c0, c1 = int(x0 * sx), int(x1 * sx)
        r0, r1 = int((960 - y1) * sy), int((960 - y0) * sy)
        out = []
        for row in self.rows[r0:r1]:
            px = row[4 * c0:4 * c1]
            out.append(bytes(b for i, b in enumerate(px) if i % 4 != 3))
        return out


def mean_difference(a, b):
    total = count = 0
    for ra, rb in zip(a, b):
        total += sum(abs(x - y) for x, y in zip(ra, rb))
        count += len(ra)
    return total / max(1, count)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("photo")
    ap.add_argument("--like", required=True)
    ap.add_argument("--unlike", required=True)
    ap.add_argument("--box", action="append", required=True,
                    type=lambda t: tuple(float(v) for v in t.split(",")))
    ap.add_argument("--near", type=float, default=10.0)
    ap.add_argument("--far", type=float, default=10.0)
    ap.add_argument("--ratio", type=float, default=2.0)
    a = ap.parse_args(argv)
    photo, like, unlike = Picture(a.photo), Picture(a.like), Picture(a.unlike)
    ok = True
    for box in a.box:
        if len(box) != 4:
            raise SystemExit("photo_check: a box is X0,Y0,X1,Y1")
        p = photo.box(box)
        near, far = mean_difference(p, like.box(box)), mean_difference(p, unlike.box(box))
        holds = near <= a.near and far >= a.far and far >= a.ratio * near
        ok = ok and holds
        print("box %s: %.2f from the shot (at most %g), %.2f from the bare stage (at least %g and %g times "
              "that): %s" % (",".join("%g" % v for v in box), near, a.near, far, a.far, a.ratio,
                             "ok" if holds else "FAILS"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
