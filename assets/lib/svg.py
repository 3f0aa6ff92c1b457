"""Small helpers for writing SVG text by code, in the house style (fills with a dark outline).

Shapes are plain strings; `doc` wraps them into a document of a given drawing size. Pass
`stroke=None` for a shape without outline. Extra attributes go in as keyword arguments, with "_"
standing for "-" (stroke_linecap="round").
"""

from . import palette as P


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), _fmt(v)))
    return " ".join(out)


def _fmt(v):
    if isinstance(v, float):
        return ("%.2f" % v).rstrip("0").rstrip(".")
    return str(v)


def _style(fill, stroke, width, kw):
    kw = dict(kw)
    kw.setdefault("fill", fill if fill is not None else "none")
    if stroke:
        kw.setdefault("stroke", stroke)
        kw.setdefault("stroke_width", width)
        kw.setdefault("stroke_linejoin", "round")
        kw.setdefault("stroke_linecap", "round")
    return kw


def doc(width, height, *body, view=None, defs=""):
    """An SVG document drawn in a width × height space (or the `view` box "x y w h")."""
    vb = view or "0 0 %s %s" % (_fmt(width), _fmt(height))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">\n'
            '<defs>%s</defs>\n%s\n</svg>\n') % (_fmt(width), _fmt(height), vb, defs, "\n".join(body))


def sized_doc(width, height, *body, defs="", margin=0):
    """A document with its pixel size, the (svg_text, (w, h)) pair the part drawings return.
    `margin` widens the canvas by that much on every side around the same drawing, so that a
    shape drawn up to the width × height box is not cut by the picture's border, and the
    picture's centre stays where it was."""
    m = margin
    view = "%s %s %s %s" % (_fmt(-m), _fmt(-m), _fmt(width + 2 * m), _fmt(height + 2 * m)) if m else None
    return doc(width + 2 * m, height + 2 * m, *body, view=view, defs=defs), (width + 2 * m, height + 2 * m)


def padded(drawing, margin):
    """A (svg_text, (w, h)) drawing on a canvas `margin` pixels wider on every side, the drawing
    at the same size in its middle: for art that reaches its box's edge."""
    import re
    text, (w, h) = drawing
    head = re.match(r'<svg [^>]*>', text)
    vb = re.search(r'viewBox="([^"]+)"', head.group(0))
    x, y, vw, vh = (float(v) for v in vb.group(1).split())
    mx, my = margin * vw / w, margin * vh / h        # the margin in the drawing's own units
    W, H = w + 2 * margin, h + 2 * margin
    new_head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">' % (
        _fmt(W), _fmt(H), _fmt(x - mx), _fmt(y - my), _fmt(vw + 2 * mx), _fmt(vh + 2 * my))
    return new_head + text[head.end():], (W, H)


def group(*body, transform=None, **kw):
    kw["transform"] = transform
    return "<g %s>%s</g>" % (_attrs(kw), "".join(body))


def circle(cx, cy, r, fill=P.WHITE, stroke=P.OUTLINE, width=P.OUTLINE_WIDTH, **kw):
    return "<circle %s/>" % _attrs(dict(cx=cx, cy=cy, r=r, **_style(fill, stroke, width, kw)))


def ellipse(cx, cy, rx, ry, fill=P.WHITE, stroke=P.OUTLINE, width=P.OUTLINE_WIDTH, **kw):
    return "<ellipse %s/>" % _attrs(dict(cx=cx, cy=cy, rx=rx, ry=ry, **_style(fill, stroke, width, kw)))


def rect(x, y, w, h, r=0, fill=P.WHITE, stroke=P.OUTLINE, width=P.OUTLINE_WIDTH, **kw):
    return "<rect %s/>" % _attrs(dict(x=x, y=y, width=w, height=h, rx=r, ry=r,
                                      **_style(fill, stroke, width, kw)))


def path(d, fill=P.WHITE, stroke=P.OUTLINE, width=P.OUTLINE_WIDTH, **kw):
    return "<path %s/>" % _attrs(dict(d=d, **_style(fill, stroke, width, kw)))


def polygon(points, fill=P.WHITE, stroke=P.OUTLINE, width=P.OUTLINE_WIDTH, **kw):
    pts = " ".join("%s,%s" % (_fmt(float(x)), _fmt(float(y))) for x, y in points)
    return "<polygon %s/>" % _attrs(dict(points=pts, **_style(fill, stroke, width, kw)))


def line(x1, y1, x2, y2, stroke=P.OUTLINE, width=P.OUTLINE_WIDTH, **kw):
    return "<line %s/>" % _attrs(dict(x1=x1, y1=y1, x2=x2, y2=y2, **_style(None, stroke, width, kw)))


def text(x, y, s, size=40, fill=P.OUTLINE, font="Quicksand", weight="bold", anchor="middle",
         stroke=None, width=0, **kw):
    """Text in the game's rounded font; a stroke draws it as an outlined sticker."""
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    kw = dict(kw)
    if stroke:
        kw.update(stroke=stroke, stroke_width=width, stroke_linejoin="round", paint_order="stroke")
    return "<text %s>%s</text>" % (_attrs(dict(x=x, y=y, font_family=font, font_size=size,
                                                font_weight=weight, text_anchor=anchor,
                                                fill=fill, **kw)), s)


def star_points(cx, cy, r_out, r_in, n=5, turn=-90.0):
    """Corner points of an n-pointed star, the first point straight up."""
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_path(cx, cy, s):
    """A plump heart centred on (cx, cy), s its half-width."""
    return ("M {x},{b} C {l2},{m} {l},{t2} {l},{t} C {l},{tt} {x},{tt} {x},{t} "
            "C {x},{tt} {r},{tt} {r},{t} C {r},{t2} {r2},{m} {x},{b} Z").format(
        x=_fmt(cx), b=_fmt(cy + s * 0.95), l=_fmt(cx - s), r=_fmt(cx + s),
        l2=_fmt(cx - s * 0.55), r2=_fmt(cx + s * 0.55), m=_fmt(cy + s * 0.45),
        t=_fmt(cy - s * 0.35), t2=_fmt(cy + s * 0.1), tt=_fmt(cy - s * 0.95))


def radial(id_, inner, outer, cx="50%", cy="50%", r="50%"):
    """A soft radial gradient for `defs`; fill with "url(#id)"."""
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>') % (id_, cx, cy, r, inner, outer)


def linear(id_, top, bottom):
    """A vertical gradient for `defs`."""
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>') % (id_, top, bottom)


def gloss(cx, cy, rx, ry, opacity=0.45):
    """The white highlight that makes buttons and drops look round and touchable."""
    return ellipse(cx, cy, rx, ry, fill=P.WHITE, stroke=None, opacity=opacity)
