"""The garden panel of level 1 ("1stsceneWorking.csb") and its girl ("1stsceneCh21.csb").

The girl stands behind a raised bed. Tapping the spade, the seed bag and the watering can in turn,
she digs three holes (walking along the bed), sows seeds into them and waters them; a clock card
shows time passing while three flowers grow, and then they sway in the sun.

The game jumps the timeline to frames 110, 430 and 700 before it plays "Working0", "SeedFallen"
and "waterGiven", and a jump sets every track. So the story runs forward through the frames, and
the few tracks keyed later in the file (the seed bag and the can coming in and waiting) are also
keyed at those frames, to the state the story is in there.
"""

from lib import activity as Act, motion as M, palette as P
from lib.scene import Scene, node, sprite

from scenes.level1 import _garden_art as G
from scenes.level1 import _rig as R

ART = "level1/garden/"

# the girl: her feet behind the bed, scaled down a little
GIRL_Y, GIRL_S = 262, 0.9
DIG_X = (205, 310, 415)             # where she stands to dig hole k
BED_Y = 238                          # the bed's centre; its soil top is at BED_Y + 37
HOME = ((130, 96), (320, 96), (510, 96))   # the spade, the seed bag and the can wait here
CLOCK = (440, 700)
FLOWER_S = (1.3, 1.45, 1.35)         # how tall each flower grows
FLOWER_HEADS = ("tulip", "daisy", "rose")
REST_X = 95                          # where she watches the flowers grow

# frames (60 a second)
ITEM_COME, ITEM_ANI0 = (0, 50), (52, 100)
WORKING0 = (110, 428)
SEED_FALLEN = (430, 670)
WATER_GIVEN = (700, 890)
CLOCK_COME = (910, 1360)
FLOWER_ANI = (1370, 1490)
SEED_BAG_COME, ITEM_ANI1 = (1500, 1545), (1550, 1598)
WATER_PIPE_COME, ITEM_ANI2 = (1610, 1655), (1660, 1708)
STORY_JUMPS = (0, 110, 430, 700)

GRIP = (0, -18)        # the palm, in the hand bone's space
RIGHT = ("RightArmBone1", "RightArmBone2", "RightArmBone3")
REST = {"RightArmBone1": {"rotation": -14}, "RightArmBone2": {"rotation": 6},
        "RightArmBone3": {"rotation": 0}}
# held things and the point of each that matters (from the grip, in the thing's own y-up space)
SPADE_TIP, BAG_MOUTH, CAN_ROSE = (0, -146), (0, 72), (96, -5)


def arm(r1, r2, r3=0):
    return {"RightArmBone1": {"rotation": r1}, "RightArmBone2": {"rotation": r2},
            "RightArmBone3": {"rotation": r3}}


# arm poses and how the held thing leans in the world (the held sprite turns by the rest)
SPADE_POSES = {"ready": (-40, -15, 0), "raise": (-55, -35, -5), "plunge": (-30, -10, 8),
               "lever": (-45, -40, -30)}
BAG_POSES = {"hold": (-40, -30, 0), "pour": (-50, -35, 130)}
CAN_POSES = {"hold": (-40, -30, 0), "pour": (-50, -30, 35)}


def images(out):
    pics = {"spade": G.spade, "spadeHeld": G.spade_held, "seedBag": G.seed_bag,
            "seedBagHeld": G.seed_bag_held, "can": G.watering_can, "canHeld": G.watering_can,
            "pad": G.tool_pad, "bed": G.bed, "hole": G.hole, "mound": G.mound, "clod": G.clod,
            "seed": G.seed, "seeded": G.seeded, "drop": G.drop, "wet": G.wet, "sprout": G.sprout,
            "butterfly": G.butterfly, "sparkle": G.sparkle, "clock": G.clock_card,
            "clockPin": G.clock_pin,
            "hourHand": lambda: G.clock_hand(50, 14, P.ROSE),
            "minuteHand": lambda: G.clock_hand(74, 10, P.LILAC),
            "tulip": lambda: G.tulip(P.ROSE), "daisy": lambda: G.daisy(P.WHITE),
            "rose": lambda: G.rose(P.CORAL)}
    for name, draw in pics.items():
        # the sprout's stem runs on down into the soil it stands in
        out.image(ART + name + ".png", *draw(), edge="strip" if name == "sprout" else None)
    R.add_garden_art(out)


def held_things():
    """The tools as the girl holds them, each turning about its grip, hidden until used."""
    return [sprite("heldSpade", ART + "spadeHeld.png", position=GRIP, anchor=(0.5, 1 - 26 / 180),
                   visible=False, z=-1),
            sprite("heldSeeds", ART + "seedBagHeld.png", position=GRIP, anchor=(0.5, 1 - 80 / 104),
                   visible=False, z=1),
            sprite("heldCan", ART + "canHeld.png", position=GRIP, anchor=(70 / 180, 1 - 14 / 130),
                   visible=False, z=1)]


def girl():
    return R.garden_girl("Girl", held=held_things(), position=(DIG_X[0], GIRL_Y), scale=GIRL_S)


def build_girl_file(out):
    sc = Scene("1stsceneCh21")
    g = R.garden_girl("Girl", held=held_things())
    Act.character_file(sc, g)
    M.breathing(sc.timeline, g, 0, 150, arms=False)
    out.scene("scenes/1stsceneCh21.csb", sc)


class Garden:
    def __init__(self):
        self.sc = Scene("1stsceneWorking", anchor=(0, 0))
        self.tl = self.sc.timeline
        self.girl = girl()
        self.tray = Act.Tray(self.tl, HOME)
        self.hole_x = [x + self.tip(x, "plunge")[0] - x for x in DIG_X]
        self.hole_y = self.tip(DIG_X[0], "plunge")[1] + 8
        self.tree()

    # --- where things are ---
    def point(self, gx, pose, thing, tilt_item):
        r1, r2, _ = pose
        pose_d = arm(r1, r2)
        x, y = M.rot(thing[0], thing[1], tilt_item)
        return M.world_point(self.girl, "RightArmBone3", pose_d, (GRIP[0] + x, GRIP[1] + y),
                             origin=(gx, GIRL_Y), scale=GIRL_S)

    def tip(self, gx, name):
        r1, r2, lean = SPADE_POSES[name]
        return self.point(gx, (r1, r2, 0), SPADE_TIP, -(r1 + r2) + lean)

    # --- the tree ---
    def tree(self):
        root = self.sc.root
        root.add(self.girl.set(z=1))
        root.add(sprite("bed", ART + "bed.png", position=(320, BED_Y), z=2))
        for k, hx in enumerate(self.hole_x):
            hy = self.hole_y
            root.add(sprite("hole%d" % k, ART + "hole.png", position=(hx, hy), scale=0, z=3))
            root.add(sprite("mound%d" % k, ART + "mound.png", position=(hx + 52, hy + 8),
                            anchor=(0.5, 0.1), scale=0, z=4))
            root.add(sprite("seeded%d" % k, ART + "seeded.png", position=(hx, hy), scale=0, z=4))
            root.add(sprite("wet%d" % k, ART + "wet.png", position=(hx + 4, hy - 2), scale=0,
                            opacity=0, z=5))
        for j in range(4):
            root.add(sprite("clod%d" % j, ART + "clod.png", visible=False, z=6))
        for j in range(3):
            root.add(sprite("seed%d" % j, ART + "seed.png", visible=False, z=6))
        for j in range(6):
            root.add(sprite("drop%d" % j, ART + "drop.png", visible=False, z=6))
        for k, (hx, head) in enumerate(zip(self.hole_x, FLOWER_HEADS)):
            f = root.add(node("flower%d" % k, position=(hx, self.hole_y + 4), scale=(0.3, 0), z=5))
            f.add(sprite("stem", ART + "sprout.png", anchor=(0.5, 0)))
            f.add(sprite("bloom", ART + head + ".png", position=(0, 150), scale=0, z=1))
        root.add(sprite("butterfly", ART + "butterfly.png", position=(560, 560), visible=False,
                        z=8))
        for j, pos in enumerate(((150, 520), (380, 560), (560, 470))):
            root.add(sprite("sparkle%d" % j, ART + "sparkle.png", position=pos, scale=0, z=8))
        clock = root.add(sprite("clockBg", ART + "clock.png", position=CLOCK, scale=0, z=9))
        clock.add(sprite("hourHand", ART + "hourHand.png", position=(130, 140),
                         anchor=(0.5, 4 / 58), z=1))
        clock.add(sprite("minuteHand", ART + "minuteHand.png", position=(130, 140),
                         anchor=(0.5, 4 / 82), rotation=0, z=2))
        clock.add(sprite("clockPin", ART + "clockPin.png", position=(130, 140), z=3))
        for i, pos in enumerate(HOME):
            root.add(sprite("pad%d" % i, ART + "pad.png", position=(pos[0], pos[1] - 68),
                            scale=0, z=9))
        spade, bag, can = self.tray.sprites([ART + "spade.png", ART + "seedBag.png", ART + "can.png"],
                                            z=10)
        root.add(spade, bag.set(visible=False), can.set(visible=False))

    # --- small keying helpers ---
    def k(self, path, prop, frames, ease="linear"):
        self.tl.keys(path, prop, frames, ease=ease)

    def bone(self, name):
        return self.girl.path(name)

    def held(self, name):
        return self.bone("RightArmBone3") + "/" + name

    def pose(self, frame, pose, held=None, ease="sineInOut"):
        """Keys the right arm; `held` = (sprite name, world lean) turns the held thing too."""
        r1, r2, r3 = pose[0], pose[1], 0
        for bone, r in zip(RIGHT, (r1, r2, r3)):
            self.tl.key(self.bone(bone), "rotation", frame, r, ease=ease)
        if held:
            name, lean = held
            self.tl.key(self.held(name), "rotation", frame, -(r1 + r2) + lean, ease=ease)

    def rest(self, frame, ease="sineInOut"):
        for bone in RIGHT:
            self.tl.key(self.bone(bone), "rotation", frame, REST[bone]["rotation"], ease=ease)

    def walk(self, start, end, x0, x1):
        M.walk(self.tl, "Girl", start, end, x0, x1, GIRL_Y)

    def stand(self, frame, x):
        M.stand(self.tl, "Girl", frame, (x, GIRL_Y))

    def fly(self, path, frames):
        M.fly(self.tl, path, frames)

    def pop(self, path, frame, to=1.0, frames=14, from_=0.0):
        M.pop(self.tl, path, frame, to=to, frames=frames, from_=from_)

    # --- the animations ---
    def build(self):
        tl = self.tl
        for name, (a, b) in (("itemCome", ITEM_COME), ("itemAni0", ITEM_ANI0), ("Working0", WORKING0),
                             ("SeedFallen", SEED_FALLEN), ("waterGiven", WATER_GIVEN),
                             ("clockBgCome", CLOCK_COME), ("flowerAni", FLOWER_ANI),
                             ("SeedBagCome", SEED_BAG_COME), ("itemAni1", ITEM_ANI1),
                             ("waterPipeCome", WATER_PIPE_COME), ("itemAni2", ITEM_ANI2)):
            tl.animation(name, a, b)
        self.item_come()
        self.working()
        self.seed_fallen()
        self.water_given()
        self.clock_come()
        self.flower_ani()
        self.tool_come(1, SEED_BAG_COME, ITEM_ANI1, SEED_FALLEN[0])
        self.tool_come(2, WATER_PIPE_COME, ITEM_ANI2, WATER_GIVEN[0])
        return self.sc

    def item_come(self):
        a, b = ITEM_COME
        self.tray.rise(0, a, frames=36)
        self.pop("pad0", a + 10, frames=20)
        # she waves hello with her free hand
        M.wave(self.tl, self.girl, "left", a, b, lift=140, flaps=4)
        self.tray.wiggle(0, *ITEM_ANI0)

    def grab(self, i, start, end, gx, pose, thing_name, lean, thing_image_turn=0):
        """Tool i flies from its spot into her hand; at `end` the held copy takes over."""
        hand = self.point(gx, pose, (0, 0), 0)
        self.k("item%d" % i, "position", [(start, HOME[i], "sineInOut"), (end, hand)])
        self.k("item%d" % i, "rotation", [(start, 0, "sineInOut"), (end, thing_image_turn)])
        self.k("item%d" % i, "scale", [(start, 1, "sineInOut"), (end, GIRL_S)])
        self.k("item%d" % i, "visible", [(start, True), (end, False)])
        self.k("pad%d" % i, "scale", [(start, 1, "sineIn"), (start + 16, 0)])
        self.tl.key(self.held(thing_name), "visible", start, False)
        self.tl.key(self.held(thing_name), "visible", end, True)
        self.tl.key(self.held(thing_name), "scale", end, 1)
        self.rest(start)
        self.pose(end, pose, (thing_name, lean))

    def poof(self, start, thing_name):
        """The tool vanishes from her hand with a twinkle: it has done its job."""
        self.k(self.held(thing_name), "scale", [(start, 1, "backIn"), (start + 14, 0)])
        self.k(self.held(thing_name), "visible", [(start + 14, False)])

    def working(self):
        a, b = WORKING0
        pose = SPADE_POSES["ready"]
        self.stand(a, DIG_X[0])
        self.grab(0, a, a + 28, DIG_X[0], pose, "heldSpade", pose[2], thing_image_turn=-28)
        f = a + 30
        clod = 0
        for k, gx in enumerate(DIG_X):
            if k:
                self.walk(f, f + 24, DIG_X[k - 1], gx)
                f += 26
            self.stand(f, gx)
            hx, hy = self.hole_x[k], self.hole_y
            for dig in range(2):
                s = f + dig * 34
                for df, name in ((0, "ready"), (10, "raise"), (20, "plunge"), (28, "lever")):
                    r1, r2, lean = SPADE_POSES[name]
                    self.pose(s + df, (r1, r2, 0), ("heldSpade", lean))
                # the hole deepens and the soil heaps up beside it
                self.k("hole%d" % k, "scale", [(s + 20, 0.5 * dig, "backOut"), (s + 26, 0.55 + 0.45 * dig)])
                self.k("mound%d" % k, "scale", [(s + 28, 0.45 * dig, "backOut"), (s + 38, 0.6 + 0.4 * dig)])
                lever = self.tip(gx, "lever")
                self.fly("clod%d" % (clod % 4), [(s + 24, (hx, hy + 6)), (s + 30, lever),
                                                  (s + 38, (hx + 60, hy + 60)), (s + 44, (hx + 52, hy + 16))])
                clod += 1
            f += 70
        r1, r2, lean = SPADE_POSES["ready"]
        self.pose(f, (r1, r2, 0), ("heldSpade", lean))
        self.poof(f + 4, "heldSpade")
        self.rest(f + 22)
        M.hop(self.tl, "Girl", f + 22, b, (DIG_X[-1], GIRL_Y))
        assert f + 22 < b, "Working0 runs past its end"

    def seed_fallen(self):
        a, b = SEED_FALLEN
        r1, r2, _ = BAG_POSES["pour"]
        mouth_dx = self.point(0, BAG_POSES["pour"], BAG_MOUTH, -(r1 + r2) + BAG_POSES["pour"][2])[0]
        sow_x = [hx - mouth_dx for hx in self.hole_x]
        order = (2, 1, 0)
        self.stand(a, DIG_X[-1])
        self.walk(a + 2, a + 26, DIG_X[-1], sow_x[2])
        self.grab(1, a, a + 26, sow_x[2], BAG_POSES["hold"], "heldSeeds", 0)
        f = a + 28
        for n, k in enumerate(order):
            if n:
                self.walk(f, f + 18, sow_x[order[n - 1]], sow_x[k])
                f += 20
            self.stand(f, sow_x[k])
            hold, pour = BAG_POSES["hold"], BAG_POSES["pour"]
            self.pose(f, hold, ("heldSeeds", hold[2]))
            self.pose(f + 10, pour, ("heldSeeds", pour[2]))
            mouth = self.point(sow_x[k], pour, BAG_MOUTH, -(pour[0] + pour[1]) + pour[2])
            for j in range(3):
                s = f + 12 + j * 7
                self.fly("seed%d" % j, [(s, mouth), (s + 14, (self.hole_x[k] - 14 + 14 * j, self.hole_y + 4))])
            self.pop("seeded%d" % k, f + 30)
            self.k("hole%d" % k, "scale", [(f + 30, 1), (f + 38, 0)])
            self.k("mound%d" % k, "scale", [(f + 28, 1, "sineIn"), (f + 40, 0)])
            self.pose(f + 42, hold, ("heldSeeds", hold[2]))
            f += 46
        self.poof(f, "heldSeeds")
        self.rest(f + 16)
        self.stand(b, sow_x[0])
        self.sow_x = sow_x
        assert f + 16 < b, "SeedFallen runs past its end"

    def water_given(self):
        a, b = WATER_GIVEN
        hold, pour = CAN_POSES["hold"], CAN_POSES["pour"]
        rose_dx = self.point(0, pour, CAN_ROSE, -(pour[0] + pour[1]) + pour[2])[0]
        water_x = [hx - rose_dx for hx in self.hole_x]
        self.stand(a, self.sow_x[0])
        self.walk(a + 2, a + 24, self.sow_x[0], water_x[0])
        self.grab(2, a, a + 24, water_x[0], hold, "heldCan", 0)
        self.pose(a + 24, hold, ("heldCan", hold[2]))
        t0, t1 = a + 36, b - 40
        self.pose(t0, pour, ("heldCan", pour[2]))
        self.pose(t1, pour, ("heldCan", pour[2]))
        # she walks slowly along the bed while the shower falls
        self.k("Girl", "position", [(t0, (water_x[0], GIRL_Y)), (t1, (water_x[2], GIRL_Y))])
        self.k("Girl", "rotation", [(t0, 0), (t1, 0)])

        def rose_at(frame):
            x = water_x[0] + (water_x[2] - water_x[0]) * (frame - t0) / (t1 - t0)
            return self.point(x, pour, CAN_ROSE, -(pour[0] + pour[1]) + pour[2])

        f, j = t0, 0
        while f + 16 <= t1:
            x, y = rose_at(f)
            self.fly("drop%d" % (j % 6), [(f, (x + 4 * (j % 3 - 1), y - 6)), (f + 16, (x + 10 * (j % 3 - 1) + 6, self.hole_y + 6))])
            f += 5
            j += 1
        for k, hx in enumerate(self.hole_x):
            reach = t0 + (t1 - t0) * (k + 0.3) / 2.6
            self.k("wet%d" % k, "scale", [(reach, 0.2, "sineOut"), (reach + 18, 1)])
            self.k("wet%d" % k, "opacity", [(reach, 0), (reach + 10, 255)])
        self.pose(t1 + 10, hold, ("heldCan", hold[2]))
        self.poof(t1 + 12, "heldCan")
        self.rest(t1 + 30)
        self.stand(b, water_x[2])
        self.water_end = water_x[2]

    def clock_come(self):
        a, b = CLOCK_COME
        self.stand(a, self.water_end)
        self.walk(a + 4, a + 40, self.water_end, REST_X)
        self.stand(b, REST_X)
        self.k("clockBg", "scale", [(a + 10, 0, "backOut"), (a + 40, 1), (b - 60, 1, "backIn"), (b - 34, 0)])
        spin0, spin1 = a + 40, a + 40 + 330          # 5.5 s of time flying by
        self.k("clockBg/minuteHand", "rotation", [(spin0, 0, "sineInOut"), (spin1, 1440)])
        self.k("clockBg/hourHand", "rotation", [(spin0, 0, "sineInOut"), (spin1, 120)])
        self.k("clockBg", "rotation", [(spin1, 0, "sineInOut"), (spin1 + 8, -6, "sineInOut"),
                                       (spin1 + 16, 6, "sineInOut"), (spin1 + 24, 0)])
        for k in range(3):
            g0 = spin0 + 40 + k * 30
            # a sprout pushes up, grows tall, and its flower opens
            self.k("flower%d" % k, "scale", [(g0, (0.3, 0), "backOut"), (g0 + 40, (0.6, 0.35), "sineInOut"),
                                             (g0 + 150, (FLOWER_S[k], FLOWER_S[k]))])
            self.k("flower%d/bloom" % k, "scale", [(g0 + 150, 0, "elasticOut"), (g0 + 200, 1)])
            self.k("seeded%d" % k, "scale", [(g0, 1), (g0 + 40, 0.8)])
            self.k("wet%d" % k, "opacity", [(g0 + 60, 255), (g0 + 160, 0)])
        for j in range(3):
            s = spin1 - 20 + j * 12
            self.k("sparkle%d" % j, "scale", [(s, 0, "backOut"), (s + 14, 1.2, "sineIn"), (s + 34, 0)])
            self.k("sparkle%d" % j, "rotation", [(s, 0), (s + 34, 180)])

    def flower_ani(self):
        a, b = FLOWER_ANI
        span = b - a
        for k in range(3):
            # each flower sways on its own beat; every track ends where it began, for the loop
            amp = (5, -4, 6)[k]
            q = span // 4
            self.k("flower%d" % k, "rotation", [(a, 0, "sineInOut"), (a + q, amp, "sineInOut"),
                                                (a + 3 * q, -amp, "sineInOut"), (b, 0)])
            self.k("flower%d/bloom" % k, "scale", [(a, 1, "sineInOut"), (a + span // 2, 1.08, "sineInOut"), (b, 1)])
        path = [(560, 560), (470, 620), (380, 520), (300, 600), (200, 540), (290, 470), (420, 500), (560, 560)]
        n = len(path) - 1
        self.k("butterfly", "position", [(a + span * i // n, p, "sineInOut") for i, p in enumerate(path)])
        self.k("butterfly", "visible", [(0, False), (a, True)])
        flaps = [(a + i * 10, (1, 1) if i % 2 == 0 else (0.45, 1), "sineInOut") for i in range(span // 10 + 1)]
        self.k("butterfly", "scale", flaps)
        for j in range(3):
            s = a + j * 40
            self.k("sparkle%d" % j, "scale", [(a, 0), (s, 0, "backOut"), (s + 14, 1, "sineIn"), (s + 34, 0), (b, 0)])

    def tool_come(self, i, come, ani, used_at):
        """Tool i drops onto its spot later in the file; at the jump frames it is where the
        story has it (hidden before it came, at its spot when the game jumps to its use)."""
        a, b = come
        path = self.tray.path(i)
        for f in STORY_JUMPS:
            if f < used_at:
                self.tl.key(path, "visible", f, False)
        self.tl.key(path, "visible", a, True)
        self.tray.rise(i, a, frames=36)
        self.k(path, "rotation", [(a, 0), (b, 0)])
        self.k(path, "scale", [(a, 1), (b, 1)])
        self.k("pad%d" % i, "scale", [(0, 0), (used_at - 1, 0), (used_at, 1)])
        self.k("pad%d" % i, "scale", [(a + 20, 0, "backOut"), (a + 40, 1)])
        self.tray.wiggle(i, *ani)


def grown_flowers():
    """The three flowers as they stand grown in the bed: (bloom picture, foot, scale) each, for
    the main file, which carries them on to the reception."""
    g = Garden()
    return [(ART + head + ".png", (hx, g.hole_y + 4), FLOWER_S[k])
            for k, (hx, head) in enumerate(zip(g.hole_x, FLOWER_HEADS))]


def build(out):
    images(out)
    out.scene("scenes/1stsceneWorking.csb", Garden().build())
    build_girl_file(out)
