#!/usr/bin/env python3
"""A promotion server on this machine, for playing with the cross-promotion and for the tests.

It serves, on 127.0.0.1 only, the promotion text and the exit feed at the paths the game asks
for, and the three pictures the asset pipeline made for four made-up games of our studio:

    tools/promo_server.py [--port 8765] [--pictures build/runtime-assets/promoserver]
    build/game/pellavine --promo-server http://127.0.0.1:8765

With --run, it serves on a free port while one command runs, "@PROMO_SERVER@" in the command
standing for its address, and answers the command's exit status (the script tests use this):

    tools/promo_server.py --run build/game/pellavine --headless --promo-server @PROMO_SERVER@ ...

--hostile KIND makes it misbehave in one way, so that the tests can show the game keeps its
footing: see HOSTILE below. Python's standard library only.
"""

import argparse
import http.server
import os
import socketserver
import struct
import subprocess
import sys
import threading
import time
import zlib

TEXT_PATH = "/vexa_extra/universal/start_universal_portrait.txt"
EXIT_PATH = "/vexa_extra/universal/back_exit.xml"
PICTURES = ("exitImage.png", "adImage.png", "newImage.png")

# In the order the exit picture shows them: top left, top right, bottom left, bottom right.
APP_IDS = ("net.vexa.CupcakeBakery", "net.vexa.KittenCare", "net.vexa.FlowerGarden",
           "net.vexa.StarBallet")

HOSTILE = {
    "endless-text": "the promotion text never ends",
    "endless-picture": "the exit picture never ends",
    "truncated": "every picture is cut off before the length it announced",
    "huge-length": "every picture announces 100 MB",
    "file-redirect": "every picture redirects to a file:// address, and the text names one",
    "not-an-image": "every picture is text with a picture's name",
    "giant-png": "every picture is a real PNG of 20000 x 20000",
    "million-bars": "the promotion text carries a million \"|\" after its nine fields",
    "tenth-field": "the promotion text has two fields after its nine, as a newer server's might",
    "late-exit-failure": "no thumbnail, and the exit picture fails (404) after the promotion "
                         "picture has arrived",
    "double-size": "every picture is a plain one of twice its place's size in each side",
    "speck": "every picture is a plain 1 x 1",
    "big-pictures": "every picture is a plain 2048 x 2048",
    "slow-texts-later": "each text answers at once when first asked, then holds every later "
                        "request for it %d s in silence" % 20,
}
SLOW_SECONDS = 20


def promotion_text(base, kind, switches=("on", "off")):
    fields = ["moreApps=" + switches[0], "privacy=" + switches[1], "useCase=2", "load=3", "show=1",
              "apps=" + ",".join(APP_IDS), "thumb=%s/promo/newImage.png" % base,
              "promoted=" + APP_IDS[1], "picture=%s/promo/adImage.png" % base]
    if kind == "file-redirect":
        fields[6] = "thumb=file:///etc/hostname"
    if kind == "late-exit-failure":
        fields[6] = "thumb="
    if kind == "million-bars":
        return "|".join(fields) + "|" * 1_000_000
    if kind == "tenth-field":
        fields += ["extra=%s/promo/nothing.png" % base, "more=x"]
    return "|".join(fields)


def exit_feed(base):
    return "<ids>%s</ids><img>%s/promo/exitImage.png</img>" % (",".join(APP_IDS), base)


# Each picture's place in the game, in pixels: a picture from its size to twice it is taken.
PLACES = {"exitImage.png": (400, 400), "adImage.png": (480, 640), "newImage.png": (240, 240)}


def giant_png(side=20000, height=None):
    """A real, valid PNG of side x height (side x side) grey pixels, compressed tightly."""
    width, height = side, height or side
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    row = b"\x00" + b"\x80" * width
    packer = zlib.compressobj(9)
    parts = [packer.compress(row) for _ in range(height)]
    parts.append(packer.flush())
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", b"".join(parts)) +
            chunk(b"IEND", b""))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "PellavinePromo/1"

    def log_message(self, fmt, *args):
        if self.server.verbose:
            sys.stderr.write("promo_server: " + fmt % args + "\n")

    def send_body(self, body, kind="application/octet-stream", status=200):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def endless(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Connection", "close")
        self.end_headers()
        block = b"|" * 65536
        try:
            while not self.server.stopping:
                self.wfile.write(block)
        except OSError:
            pass  # the game hung up, as it should

    def hold(self, seconds):
        """Silence for that long, or until the server stops."""
        end = time.monotonic() + seconds
        while not self.server.stopping and time.monotonic() < end:
            time.sleep(0.05)

    def do_GET(self):
        s = self.server
        kind = s.hostile
        if kind == "slow-texts-later" and self.path in (TEXT_PATH, EXIT_PATH) and s.asked_before(self.path):
            self.hold(SLOW_SECONDS)
        if self.path == TEXT_PATH:
            if kind == "endless-text":
                return self.endless()
            return self.send_body(promotion_text(s.base, kind, s.switches).encode(), "text/plain")
        if self.path == EXIT_PATH:
            return self.send_body(exit_feed(s.base).encode(), "text/xml")
        name = self.path[len("/promo/"):] if self.path.startswith("/promo/") else ""
        if name not in PICTURES:
            return self.send_body(b"not here\n", "text/plain", 404)
        if kind == "endless-picture" and name == "exitImage.png":
            return self.endless()
        if kind == "late-exit-failure" and name == "exitImage.png":
            time.sleep(0.3)
            return self.send_body(b"gone\n", "text/plain", 404)
        if kind == "file-redirect":
            self.send_response(302)
            self.send_header("Location", "file:///etc/hostname")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        if kind == "not-an-image":
            return self.send_body(b"<html>this is no picture</html>\n" * 20, "image/png")
        if kind == "giant-png":
            return self.send_body(s.giant(), "image/png")
        if kind in ("double-size", "speck", "big-pictures"):
            w, h = {"double-size": (2 * PLACES[name][0], 2 * PLACES[name][1]), "speck": (1, 1),
                    "big-pictures": (2048, 2048)}[kind]
            return self.send_body(giant_png(w, h), "image/png")
        with open(os.path.join(s.pictures, name), "rb") as f:
            body = f.read()
        if kind == "truncated":
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(body[: len(body) // 2])
            self.close_connection = True
            return None
        if kind == "huge-length":
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(100 * 1000 * 1000))
            self.send_header("Connection", "close")
            self.end_headers()
            try:
                self.wfile.write(body)
            except OSError:
                pass
            self.close_connection = True
            return None
        return self.send_body(body, "image/png")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, port, pictures, hostile, verbose):
        super().__init__(("127.0.0.1", port), Handler)
        self.base = "http://127.0.0.1:%d" % self.server_address[1]
        self.pictures = pictures
        self.hostile = hostile
        self.verbose = verbose
        self.stopping = False
        self._giant = None
        self._lock = threading.Lock()
        self._asked = set()

    def asked_before(self, path):
        with self._lock:
            seen = path in self._asked
            self._asked.add(path)
            return seen

    def handle_error(self, request, client_address):
        # A game that hangs up mid-answer (as it must on a hostile answer) is no fault here.
        if not isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError)):
            super().handle_error(request, client_address)

    def giant(self):
        with self._lock:
            if self._giant is None:
                self._giant = giant_png()
            return self._giant


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                 formatter_class=argparse.RawDescriptionHelpFormatter,
                                 epilog="ways of misbehaving (--hostile):\n" + "\n".join(
                                     "  %-18s %s" % kv for kv in sorted(HOSTILE.items())))
    ap.add_argument("--port", type=int, default=8765, help="0 for any free port (--run takes one)")
    ap.add_argument("--pictures", default=os.path.join(here, "..", "build", "runtime-assets", "promoserver"),
                    help="the folder of the pictures the asset pipeline made")
    ap.add_argument("--hostile", choices=sorted(HOSTILE), help="misbehave in one way")
    ap.add_argument("--switches", default="on,off",
                    help="the more-apps panel's two switches in the promotion text (A,B)")
    ap.add_argument("--verbose", action="store_true", help="log every request")
    ap.add_argument("--run", nargs=argparse.REMAINDER, help="the command to serve while it runs")
    args = ap.parse_args()

    missing = [p for p in PICTURES if not os.path.isfile(os.path.join(args.pictures, p))]
    if missing:
        sys.exit("promo_server: no %s in %s (build the assets first)" % (", ".join(missing), args.pictures))

    switches = tuple(args.switches.split(","))
    if len(switches) != 2:
        sys.exit("promo_server: --switches takes two values, A,B")
    server = Server(0 if args.run else args.port, args.pictures, args.hostile, args.verbose)
    server.switches = switches
    if args.hostile == "giant-png":
        server.giant()  # made before anyone asks, so no request waits for it
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    if not args.run:
        print("promo_server: serving on %s (Ctrl-C stops it)" % server.base, flush=True)
        try:
            thread.join()
        except KeyboardInterrupt:
            pass
        return 0
    command = [a.replace("@PROMO_SERVER@", server.base) for a in args.run]
    try:
        status = subprocess.call(command)
    finally:
        server.stopping = True
        server.shutdown()
        server.server_close()
    return status if status >= 0 else 128 - status


if __name__ == "__main__":
    sys.exit(main())
