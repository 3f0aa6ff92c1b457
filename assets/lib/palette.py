"""The art direction in numbers: a soft pastel palette, dark friendly outlines, chunky shapes.

Every picture takes its colours from here so that screens drawn by different people still look
like one game. Colours are "#rrggbb" text, ready for SVG.
"""

# Outlines are a deep plum rather than black: clean and readable, never harsh.
OUTLINE = "#4a2f4f"
OUTLINE_WIDTH = 4          # at a 100 px drawing; thin parts use THIN
THIN = 2.5

WHITE = "#ffffff"
CREAM = "#fff7ea"
IVORY = "#fffdf7"
BLUSH = "#ffd1dc"
ROSE = "#ff8fab"
CORAL = "#ff9b85"
PEACH = "#ffd6a5"
LEMON = "#fff1a8"
SUN = "#ffd45c"
MINT = "#b9f2d0"
LEAF = "#7fd6a0"
SKY = "#a9def9"
BLUE = "#6cb4ee"
LAVENDER = "#d7c3f7"
LILAC = "#b49ae8"
NAVY = "#33385c"
CHARCOAL = "#3c3f58"
GREY = "#c9c6d3"

SKIN = "#ffe0cc"
SKIN_SHADE = "#f7c6ad"
CHEEK = "#ff9eb5"
HAIR_BROWN = "#8a5a44"
HAIR_DARK = "#5a3b33"
HAIR_GOLD = "#f5c96a"
EYE = "#3b2a3a"
LIP = "#f0627f"

# Touchable things (buttons, tools) are bright and saturated with a light rim, so that they pop
# out of the pastel backgrounds.
BUTTON_COLORS = {"green": ("#5fd37f", "#3fb35f"), "blue": ("#5ab8f5", "#3a94d8"),
                 "pink": ("#ff7fa8", "#e85a89"), "orange": ("#ffb347", "#f08c1e"),
                 "purple": ("#b58cf0", "#9266d9"), "yellow": ("#ffd84d", "#f0b400")}


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ca, cb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.25):
    return mix(c, "#000000", t)


def rgb(c):
    """[r, g, b] for scene-file colour fields."""
    return list(_rgb(c))


def rgba_hex(c, alpha=255):
    """"#RRGGBBAA" for particle definitions."""
    r, g, b = _rgb(c)
    return "#%02X%02X%02X%02X" % (r, g, b, alpha)


def _rgb(c):
    c = c.lstrip("#")
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)
