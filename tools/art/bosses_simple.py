"""Two bosses of the volcanic land, both drawn facing left (a positive scale looks left).

The giant, 96x96 (three units square, feet on the bottom row): a hulking basalt giant with glowing
cracks who stands, lifts a stone overhead and hurls it (the stone leaves the hand on frame 2 of the
throw), flinches and crumbles. It throws the game's own chasing stone.

The beast, 96x64 (three units by two, centred): a great winged lava drake that flaps, folds its
wings to swoop, flinches and falls."""
from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

GIANT = 96
BEAST_W, BEAST_H = 96, 64
CENTRE = (0.5, 0.5)
HURT = {"K": "G", "U": "w", "u": "w", "o": "e", "r": "w"}  # hit flash


def sheets(palette, art_dir):
    sheet = Sheet("bosses_simple", palette)
    sheet.clip("giant_idle", [giant(breath=b) for b in (0, 1, 2, 1)], 4, True)
    # Reach back, stone overhead (held), the release on frame 2, follow-through.
    sheet.clip("giant_throw", [giant(arm=a, stone=s) for a, s in (("back", True), ("up", True), ("out", False),
                                                                  ("low", False))], 6, False)
    sheet.clip("giant_hurt", [giant(lean=3).recoloured(HURT), giant(lean=2)], 8, False)
    sheet.clip("giant_dead", [giant(lean=3), giant_crumbling(1), giant_crumbling(2), giant_rubble()], 6, False)
    sheet.clip("beast_fly", [beast(wing) for wing in (0, 1, 2, 1)], 10, True, CENTRE)
    sheet.clip("beast_swoop", [beast(3, dive=d) for d in (0, 1)], 12, True, CENTRE)
    sheet.clip("beast_hurt", [beast(1).recoloured(HURT), beast(1)], 8, False, CENTRE)
    sheet.clip("beast_dead", [beast(2, dead=True), beast(2, dead=True).upside_down()], 4, False, CENTRE)
    # Faces for the dialogues that meet them.
    sheet.frame("giant_portrait", portrait(lambda c: _giant_head(c, 20, 22), "o", "R"), CENTRE)
    sheet.frame("beast_portrait", portrait(_beast_face, "y", "K"), CENTRE)
    return [sheet]


def _giant_legs(c, crouch):
    for x in (36, 58):
        c.capsule(x, 62 + crouch, x, 86, 7, "K")
        c.ellipse(x - 3, 91, 11, 5, "U")


def _giant_body(c, top, lean):
    c.ellipse(48 - lean, top + 22, 27, 24, "K")
    c.ellipse(44 - lean, top + 26, 15, 13, "U")  # chest plate
    for x0, y0, x1, y1 in ((30, 14, 36, 26), (56, 10, 60, 22), (40, 30, 48, 36), (62, 26, 66, 38)):  # lava cracks
        c.capsule(x0 - lean, top + y0, x1 - lean, top + y1, 0.8, "o")
    c.rect(24 - lean, top + 38, 48, 6, "D")  # belt of rope
    c.rect(44 - lean, top + 38, 6, 6, "r")


def _giant_head(c, top, lean):
    x = 38 - lean
    c.ellipse(x, top, 12, 11, "K")
    c.rect(x - 12, top - 12, 24, 5, "U")  # brow ridge
    c.ellipse(x - 5, top, 3, 2.5, "y")  # the eye that faces us, glowing
    c.ellipse(x - 5, top, 1.5, 1.2, "e")
    c.rect(x - 9, top + 6, 10, 2, "o")  # the mouth's glow
    for dx in (-8, 0, 8):  # crown of spikes
        c.polygon([(x + dx - 3, top - 11), (x + dx + 3, top - 11), (x + dx, top - 19)], "U")


def _giant_arm(c, top, lean, pose):
    shoulder = (34 - lean, top + 10)
    hands = {"guard": (26 - lean, top + 36), "back": (62 - lean, top + 14), "up": (36 - lean, top - 6),
             "out": (8, top + 8), "low": (14, top + 32)}
    hx, hy = hands[pose]
    c.capsule(shoulder[0], shoulder[1], hx, hy, 7, "K")
    c.ellipse(hx, hy, 8, 8, "U")  # fist
    return hx, hy


def giant(breath=0, arm="guard", lean=0, stone=False, crouch=0):
    c = Canvas(GIANT, GIANT)
    top = 26 + (1 if breath == 2 else breath) + crouch
    legs = Canvas(GIANT, GIANT)
    _giant_legs(legs, crouch)
    back_arm = Canvas(GIANT, GIANT)
    back_arm.capsule(64 - lean, top + 10, 70 - lean, top + 34, 7, "U")
    back_arm.ellipse(70 - lean, top + 36, 7, 7, "U")
    body = Canvas(GIANT, GIANT)
    _giant_body(body, top, lean)
    _giant_head(body, top - 4, lean)
    front = Canvas(GIANT, GIANT)
    hx, hy = _giant_arm(front, top, lean, arm)
    if stone:
        front.paste(boulder(), round(hx) - 12, round(hy) - 20)
    for layer in (back_arm, legs, body, front):
        c.paste(layer.outlined())
    return c


def giant_crumbling(stage):
    """Breaking apart: bands of the body slide sideways and sink a little more at each stage."""
    standing = giant(lean=3)
    c = Canvas(GIANT, GIANT)
    for y in range(GIANT):
        band = y // 8
        dx = ((band % 3) - 1) * stage * 3
        to_y = min(GIANT - 1, y + stage * (14 - band))
        for x in range(GIANT):
            char = standing.get(x, y)
            if char != ".":
                c.set(x + dx, to_y, char)
    return c


def giant_rubble():
    """A heap of glowing stones."""
    c = Canvas(GIANT, GIANT)
    heap = Canvas(GIANT, GIANT)
    for x, y, r in ((30, 86, 12), (52, 84, 14), (72, 88, 9), (42, 76, 9), (62, 74, 8), (20, 90, 6)):
        heap.ellipse(x, y, r, r * 0.7, "K")
        heap.capsule(x - r * 0.4, y, x + r * 0.3, y - r * 0.3, 0.8, "o")
    c.paste(heap.outlined())
    return c


def boulder():
    """The stone it lifts, 24x24 (its thrown stone is the game's own)."""
    c = Canvas(24, 24)
    c.ellipse(12, 12, 10, 9, "u")
    c.ellipse(9, 8, 4, 3, "G")
    c.ellipse(15, 15, 2, 1.5, "U")
    return c.outlined()


def _beast_wing(c, wing, dive):
    """wing 0 up, 1 level, 2 down, 3 folded back (the swoop)."""
    root = (50, 26)
    if wing == 3:
        tips = [(84, 16 + dive * 2), (76, 30), (64, 32)]
    else:
        lift = (-22, -4, 16)[wing]
        tips = [(62, 26 + lift), (82, 22 + lift), (86, 30 + lift // 2)]
    c.polygon([root] + tips + [(58, 34)], "R")
    for tip in tips[:2]:  # the finger bones
        c.capsule(root[0], root[1], tip[0], tip[1], 1, "K")


def beast(wing, dive=0, dead=False):
    c = Canvas(BEAST_W, BEAST_H)
    far = Canvas(BEAST_W, BEAST_H)
    _beast_wing(far, (wing + 1) % 3 if wing < 3 else 3, dive)
    far = far.recoloured({"R": "D"})
    body = Canvas(BEAST_W, BEAST_H)
    body.ellipse(52, 34, 22, 11, "r")  # body
    body.ellipse(50, 38, 14, 6, "o")  # belly glow
    body.polygon([(72, 32), (94, 26 + dive * 4), (72, 38)], "r")  # tail
    body.polygon([(92, 24 + dive * 4), (95, 30 + dive * 4), (88, 28 + dive * 4)], "y")
    neck_y = 26 + dive * 6
    body.capsule(34, 32, 20, neck_y, 6, "r")
    body.ellipse(14, neck_y, 10, 7, "r")  # head
    body.polygon([(6, neck_y + 2), (0, neck_y + 4), (6, neck_y + 6)], "o")  # snout flame
    for dx in (0, 6):  # horns
        body.polygon([(14 + dx, neck_y - 5), (18 + dx, neck_y - 5), (22 + dx, neck_y - 12)], "y")
    if dead:
        body.capsule(9, neck_y - 3, 14, neck_y + 1, 0.8, "k")
        body.capsule(9, neck_y + 1, 14, neck_y - 3, 0.8, "k")
    else:
        body.ellipse(11, neck_y - 1, 2.5, 2, "y")
        body.rect(10, neck_y - 2, 2, 2, "k")
    for x in (44, 60):  # claws tucked under
        body.capsule(x, 42, x - 4 + dive * 4, 50 - dive * 3, 2.5, "R")
    near = Canvas(BEAST_W, BEAST_H)
    _beast_wing(near, wing, dive)
    for layer in (far, body, near):
        c.paste(layer.outlined())
    return c


def portrait(draw, rim, backdrop):
    """64x64: a face drawn at half size, doubled, on a round dark backdrop."""
    small = Canvas(32, 32)
    draw(small)
    face = small.outlined()
    c = Canvas(64, 64)
    c.ellipse(32, 32, 31, 31, rim)
    c.ellipse(32, 32, 28, 28, backdrop)
    for y in range(32):
        for x in range(32):
            char = face.get(x, y)
            if char != ".":
                for dx in (0, 1):
                    for dy in (0, 1):
                        c.set(2 * x + dx, 2 * y + dy, char)
    return c


def _beast_face(c):
    c.ellipse(18, 18, 11, 8, "r")
    c.polygon([(8, 18), (1, 21), (8, 24)], "o")  # snout flame
    for dx in (0, 6):
        c.polygon([(16 + dx, 11), (20 + dx, 11), (24 + dx, 3)], "y")
    c.ellipse(13, 16, 3, 2.5, "y")
    c.rect(12, 15, 2, 2, "k")
    c.rect(6, 22, 10, 1, "R")  # the jaw's line
