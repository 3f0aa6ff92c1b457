"""The stage the make-up and dress-up levels share: a curtained wall behind the bride, a row of
five category buttons on a panel at the bottom that bob in ("ButtonCome") and bounce in turn
("ButtonAni"), and the item grid (a tall card of three slots under a previous and a next arrow) that
the game slides in from the side. Each level gives its colours, its pictograms, where the grid
goes and where its slots are.

    stage = Stage(art="level8/", grid_size=(176, 620), slots=SLOTS, grid_out=(727.56, 489.59),
                  thumb=140, tint=P.ROSE)
    stage.images(out, pictograms)               # buttons, panel, grid, arrows, wall
    out.scene("scenes/MakeUpBack.csb", stage.back("MakeUpBack"))
    out.scene("scenes/MakeUp.csb", stage.main("MakeUp", "MakeUpBack.csb", girl_instance))

Every thumbnail is a card of one size (`thumb_card`), drawn at the size the grid shows it.
"""

from lib import activity as Act, motion as M, palette as P, svg as S, widgets as W
from lib.scene import Scene, node, sprite

from scenes.level5 import _art as salon

BUTTON_Y = 64
BUTTON_XS = (72, 196, 320, 444, 568)
BUTTON_COLORS = ("purple", "pink", "orange", "blue", "green")
BELOW = -90
COME = (0, 48)          # the buttons rise one after the other
BOB = (60, 60 + 5 * 24)  # each bounces in turn
CURTAIN = (0, 240)
PAGE_BUTTON = 64


def thumb_card(size, tint, *body):
    """A thumbnail: a white card with a soft tinted rim; the body is drawn in the size × size
    space."""
    return S.doc(size, size,
                 S.rect(5, 7, size - 10, size - 12, r=20, fill=P.darker(tint, 0.08), width=4),
                 S.rect(5, 5, size - 10, size - 14, r=20, fill=P.WHITE, width=4),
                 S.rect(12, 12, size - 24, size - 28, r=14, fill=P.lighter(tint, 0.82), stroke=None),
                 *body), (size, size)


class Stage:
    def __init__(self, art, grid_size, slots, grid_out, thumb, tint, wall=P.LAVENDER):
        self.art, self.grid_size, self.slots, self.grid_out = art, grid_size, slots, grid_out
        self.thumb, self.tint, self.wall = thumb, tint, wall

    def image(self, name):
        return self.art + name + ".png"

    # --- pictures ---------------------------------------------------------------------------

    def images(self, out, pictograms):
        """The category buttons (one pictogram each, drawn in the 100 × 100 button space), their
        panel, the grid card and its arrows, the wall and its curtains."""
        for i, picto in enumerate(pictograms):
            out.image(self.image("category%d" % i), W.round_button(BUTTON_COLORS[i], picto), (100, 100))
        out.image(self.image("buttonPanel"), *self.button_panel())
        out.image(self.image("gridCard"), *self.grid_card())
        for name, forward in (("pageNext", True), ("pagePrevious", False)):
            out.image(self.image(name), W.round_button("yellow", self.arrow(forward)), (PAGE_BUTTON, PAGE_BUTTON))
        out.image(self.image("wall"), self.wall_picture(), (640, 960), edge="backdrop")
        out.image(self.image("curtainLeft"), *salon.curtain(), edge="backdrop")
        out.image(self.image("curtainRight"), *salon.curtain(flip=True), edge="backdrop")
        out.image(self.image("valance"), *salon.valance(), edge="backdrop")

    @staticmethod
    def arrow(forward):
        pts = [(76, 47), (46, 20), (46, 36), (24, 36), (24, 58), (46, 58), (46, 74)]
        if not forward:
            pts = [(100 - x, y) for x, y in pts]
        return S.polygon(pts, fill=P.WHITE, width=4)

    def button_panel(self):
        w, h = 620, 116
        return S.doc(w, h, W.card(w, h, fill=P.lighter(self.tint, 0.7), r=50)), (w, h)

    def grid_card(self):
        w, h = self.grid_size
        pads = "".join(S.rect(x - self.thumb / 2 - 4, h - y - self.thumb / 2 - 4, self.thumb + 8, self.thumb + 8,
                              r=22, fill=P.lighter(self.tint, 0.55), stroke=None)
                       for x, y in self.slots)
        return S.doc(w, h, W.card(w, h, fill=P.CREAM, r=40, rim=P.lighter(self.tint, 0.3)), pads), (w, h)

    def wall_picture(self):
        """A soft wall with a spotlight glow behind the bride and a stage floor."""
        stripes = "".join(S.rect(x, 0, 40, 760, fill=P.lighter(self.wall, 0.35), stroke=None)
                          for x in range(0, 640, 80))
        glow = S.radial("glow", P.lighter(P.LEMON, 0.5), P.lighter(self.wall, 0.2))
        return S.doc(640, 960,
                     S.rect(0, 0, 640, 960, fill=P.lighter(self.wall, 0.2), stroke=None),
                     stripes,
                     S.ellipse(320, 430, 300, 330, fill="url(#glow)", stroke=None, opacity=0.8),
                     S.rect(0, 760, 640, 200, fill=P.PEACH, stroke=None),
                     S.rect(0, 760, 640, 10, fill=P.darker(P.PEACH, 0.1), stroke=None),
                     defs=glow)

    # --- scene files -------------------------------------------------------------------------

    def back(self, name):
        """The wall and its swaying curtains ("CurtinMove")."""
        sc = Scene(name, anchor=(0, 0))
        sc.root.add(sprite("wall", self.image("wall"), position=(320, 480)))
        sc.root.add(sprite("curtainLeft", self.image("curtainLeft"), position=(0, 968), anchor=(0, 1), z=4))
        sc.root.add(sprite("curtainRight", self.image("curtainRight"), position=(640, 968), anchor=(1, 1), z=4))
        sc.root.add(sprite("valance", self.image("valance"), position=(320, 900), z=5))
        M.sway_curtains(sc.timeline, *CURTAIN)
        return sc

    def main(self, name, back_file, girl):
        """The stage: "backBg" (the back file, with the bride as its child "Girl"), the button
        panel "buttongrid" and the buttons "btn0"…"btn4", and the grid "grid" with its page
        buttons "gridbtn1" (next, top right) and "gridbtn2" (previous, top left), waiting at
        its out place. The grid's slots are the game's: the thumbnails go there."""
        sc = Scene(name)
        root = sc.root
        back = root.add(Act.panel("backBg", back_file, z=0))
        back.add(girl.set(z=6))   # in front of the curtains
        root.add(sprite("buttongrid", self.image("buttonPanel"), position=(320, BELOW), z=3))
        for i, x in enumerate(BUTTON_XS):
            root.add(sprite("btn%d" % i, self.image("category%d" % i), position=(x, BELOW), z=4))
        w, h = self.grid_size
        grid = root.add(sprite("grid", self.image("gridCard"), position=self.grid_out, z=6))
        x, y = self.slots[0][0], h - PAGE_BUTTON / 2 - 18
        grid.add(sprite("gridbtn1", self.image("pageNext"), position=(x + PAGE_BUTTON / 2 + 4, y), z=3))
        grid.add(sprite("gridbtn2", self.image("pagePrevious"), position=(x - PAGE_BUTTON / 2 - 4, y), z=3))

        tl = sc.timeline
        a, b = COME
        tl.animation("ButtonCome", a, b)
        tl.keys("buttongrid", "position", [(a, (320, BELOW), "backOut"), (a + 18, (320, BUTTON_Y))])
        for i, x in enumerate(BUTTON_XS):
            f = a + 6 + 6 * i
            tl.keys("btn%d" % i, "position", [(a, (x, BELOW)), (f, (x, BELOW), "backOut"), (f + 18, (x, BUTTON_Y))])
        a, b = BOB
        tl.animation("ButtonAni", a, b)
        for i in range(5):
            f = a + 24 * i
            tl.keys("btn%d" % i, "scale", [(a, 1), (f, 1, "sineOut"), (f + 8, (1.14, 0.88), "sineOut"),
                                          (f + 16, (0.94, 1.1), "sineInOut"), (f + 24, 1), (b, 1)])
            tl.keys("btn%d" % i, "rotation", [(a, 0), (f, 0, "sineInOut"), (f + 8, -8, "sineInOut"),
                                             (f + 16, 8, "sineInOut"), (f + 24, 0), (b, 0)])
        return sc
