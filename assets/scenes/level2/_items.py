"""The seven things the bride buys, drawn once each in a 100 × 100 space (y down) and rendered at
every size the level shows them: on the shelf, in the wish bubble, falling from her hand, in the
trolley and, for three of them, in the packing bag. Each has its own shape and its own colour, so
a child tells them apart at a glance.

    0 flowers   a pink rose bouquet in lilac paper
    1 tiara     a golden crown with gems
    2 shoes     a red high-heeled shoe
    3 ring      a blue ring box, open on a diamond ring
    4 candles   two cream candles with flames
    5 ribbon    a big purple bow
    6 perfume   a mint bottle with a pink spray bulb
"""

from lib import palette as P, svg as S

NAMES = ("flowers", "tiara", "shoes", "ring", "candles", "ribbon", "perfume")
# the packing panel's three, in packing order (shop item numbers)
PACKED = (2, 3, 6)

W = P.OUTLINE_WIDTH


def flowers():
    roses = [(34, 34, P.ROSE), (62, 28, "#ff5d8f"), (50, 50, P.ROSE), (24, 56, "#ff5d8f"),
             (74, 52, P.ROSE)]
    leaves = [S.ellipse(x, y, 10, 5, fill=P.LEAF, width=3, transform="rotate(%d %d %d)" % (a, x, y))
              for x, y, a in ((16, 40, -40), (84, 36, 40), (40, 68, 20), (64, 70, -20))]
    paper = S.path("M 22 62 L 78 62 L 56 97 L 44 97 Z", fill=P.LAVENDER, width=W)
    body = [paper, *leaves]
    for x, y, c in roses:
        body += [S.circle(x, y, 13, fill=c, width=3.5),
                 S.path("M %g %g q 6 -6 10 2 q -4 8 -10 2" % (x - 5, y - 1), fill="none",
                        stroke=P.darker(c, 0.3), width=2.5)]
    body += [S.path("M 38 72 L 62 72", fill="none", stroke=P.LILAC, width=6),
             S.path(S.heart_path(50, 76, 6), fill=P.ROSE, width=2.5)]
    return body


def tiara():
    gold, rim = "#ffc93c", "#e0a21a"
    crown = S.path("M 10 78 L 14 30 L 32 52 L 50 14 L 68 52 L 86 30 L 90 78 Z", fill=gold, width=W)
    band = S.rect(8, 70, 84, 16, r=6, fill=rim, width=W)
    return [crown, band,
            S.circle(14, 28, 6, fill=P.ROSE, width=3), S.circle(50, 12, 7, fill=P.SKY, width=3),
            S.circle(86, 28, 6, fill=P.ROSE, width=3),
            S.path("M 50 42 l 8 10 l -8 10 l -8 -10 Z", fill=P.SKY, width=3),
            *[S.circle(x, 78, 4, fill=c, width=2) for x, c in ((26, P.ROSE), (50, P.MINT), (74, P.ROSE))],
            S.gloss(30, 50, 5, 10, opacity=0.5)]


def shoes():
    red = "#ff4f6d"
    shoe = S.path("M 6 78 C 6 66 16 60 28 62 C 40 64 52 70 62 62 C 70 54 78 44 90 44 "
                  "C 96 44 97 52 94 58 L 86 62 C 72 68 58 86 40 86 L 14 86 C 8 86 6 82 6 78 Z",
                  fill=red, width=W)
    heel = S.path("M 78 62 L 91 58 L 89 97 L 83 97 Z", fill=P.darker(red, 0.25), width=3.5)
    return [heel, shoe,
            S.path("M 30 66 C 42 72 54 74 64 66", fill="none", stroke=P.darker(red, 0.3), width=4),
            S.path("M 12 80 C 24 82 34 82 42 80", fill="none", stroke=P.WHITE, width=3, opacity=0.5),
            S.circle(26, 70, 6, fill=P.SUN, width=3),
            S.gloss(80, 52, 6, 3, opacity=0.6)]


def ring():
    box, velvet = P.BLUE, "#3a78c9"
    return [S.path("M 14 46 L 20 14 L 80 14 L 86 46 Z", fill=box, width=W),
            S.path("M 24 42 L 28 22 L 72 22 L 76 42 Z", fill=velvet, width=3),
            S.rect(10, 50, 80, 40, r=8, fill=box, width=W),
            S.rect(24, 50, 52, 14, r=6, fill=velvet, width=3),
            S.circle(50, 50, 17, fill="none", stroke=P.OUTLINE, width=10),
            S.circle(50, 50, 17, fill="none", stroke="#ffc93c", width=5),
            S.polygon([(40, 28), (60, 28), (66, 36), (50, 46), (34, 36)], fill=P.WHITE, width=3),
            S.path("M 40 28 L 46 36 L 50 28 L 54 36 L 60 28 M 34 36 L 66 36", fill="none",
                   stroke=P.SKY, width=2),
            S.gloss(30, 70, 10, 5, opacity=0.35)]


def candles():
    wax, drip = P.CREAM, P.LEMON
    body = []
    for x, top in ((34, 24), (66, 36)):
        body += [S.path("M %d %d q -7 -10 0 -20 q 7 10 0 20 Z" % (x, top - 2), fill="#ffb347", width=3),
                 S.path("M %d %d q -3 -5 0 -10 q 3 5 0 10 Z" % (x, top - 4), fill=P.LEMON, stroke=None),
                 S.rect(x - 11, top, 22, 84 - top, r=5, fill=wax, width=W),
                 S.path("M %d %d q 4 10 8 0 q 3 8 6 0 L %d %d Z" % (x - 11, top + 8, x + 11, top + 4),
                        fill=drip, stroke=None),
                 S.path("M %d %d l 0 -4" % (x, top), fill="none", width=3)]
    return body + [S.rect(14, 82, 72, 12, r=6, fill=P.ROSE, width=W)]


def ribbon():
    purple, dark = "#b46ee8", "#8b47c9"
    return [S.path("M 44 52 L 24 92 L 36 88 L 40 96 L 50 58 Z", fill=dark, width=3.5),
            S.path("M 56 52 L 76 92 L 64 88 L 60 96 L 50 58 Z", fill=dark, width=3.5),
            S.path("M 48 46 C 30 18 6 20 8 40 C 10 60 30 62 48 54 Z", fill=purple, width=W),
            S.path("M 52 46 C 70 18 94 20 92 40 C 90 60 70 62 52 54 Z", fill=purple, width=W),
            S.path("M 20 38 C 26 32 36 36 42 46", fill="none", stroke=dark, width=3),
            S.path("M 80 38 C 74 32 64 36 58 46", fill="none", stroke=dark, width=3),
            S.rect(40, 40, 20, 18, r=7, fill=P.LAVENDER, width=W),
            S.gloss(22, 30, 6, 3, opacity=0.55)]


def perfume():
    glass, bulb = "#5fd3b0", P.ROSE
    return [S.path("M 70 30 C 84 26 92 34 90 42 C 88 50 78 50 74 44", fill="none", stroke=P.OUTLINE,
                   width=4),
            S.circle(88, 46, 9, fill=bulb, width=3.5),
            S.rect(40, 18, 20, 16, r=3, fill="#ffc93c", width=3.5),
            S.rect(46, 12, 8, 8, r=2, fill="#ffc93c", width=3),
            S.path("M 60 24 L 72 30", fill="none", width=3),
            S.path("M 24 44 C 24 36 32 32 50 32 C 68 32 76 36 76 44 L 80 86 C 80 92 74 96 68 96 "
                   "L 32 96 C 26 96 20 92 20 86 Z", fill=glass, width=W),
            S.path(S.heart_path(50, 64, 13), fill=P.lighter(glass, 0.5), width=3),
            S.gloss(32, 54, 5, 14, opacity=0.5)]


DRAWINGS = (flowers, tiara, shoes, ring, candles, ribbon, perfume)
# what each one's colour is, for rings and sparkles that go with it
COLORS = (P.ROSE, "#ffc93c", "#ff4f6d", P.BLUE, P.LEMON, "#b46ee8", "#5fd3b0")


# The drawings reach the edges of their 100 × 100 space; looked at with a margin, no rim, handle
# or stone is cut by the picture's border (the silhouette uses the same view, so it still fits).
VIEW = "-4 -4 108 108"


def item_svg(i):
    return S.doc(100, 100, *DRAWINGS[i](), view=VIEW)


def item(i, px):
    """(svg_text, (px, px)) of item i."""
    return item_svg(i), (px, px)


def outline(i, px):
    """The item's own silhouette as a soft lilac shadow with a plum edge: where it goes in the
    bag. It is drawn from the item itself, so it has exactly the item's shape."""
    sil = ('<filter id="sil" x="-10%%" y="-10%%" width="120%%" height="120%%">'
           '<feMorphology in="SourceAlpha" operator="dilate" radius="2.5" result="wide"/>'
           '<feComposite in="wide" in2="SourceAlpha" operator="out" result="edge"/>'
           '<feFlood flood-color="%s" flood-opacity="0.9"/>'
           '<feComposite in2="edge" operator="in" result="rim"/>'
           '<feFlood flood-color="%s" flood-opacity="0.55"/>'
           '<feComposite in2="SourceAlpha" operator="in" result="body"/>'
           '<feMerge><feMergeNode in="body"/><feMergeNode in="rim"/></feMerge></filter>'
           % (P.OUTLINE, P.LILAC))
    return S.doc(100, 100, S.group(*DRAWINGS[i](), filter="url(#sil)"), defs=sil, view=VIEW), (px, px)
