"""The first boss, facing right: a stone-skinned brute in a horned iron helmet, 64x64 (two units
square), feet on the bottom row. It idles, walks, punches, heaves a stone overhead and throws it,
leaps into the air, spins into a whirlwind, flinches when hit and topples when beaten."""
from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

SIZE = 64
HURT = {"u": "w", "U": "G", "t": "w", "d": "G", "g": "w", "K": "g"}  # hit flash
CENTRE = (0.5, 0.5)


def sheets(palette, art_dir):
    sheet = Sheet("boss", palette)
    sheet.clip("brute_idle", [brute(breath=b) for b in (0, 1, 1, 0)], 4, True)
    sheet.clip("brute_walk", [brute(step=s) for s in range(4)], 8, True)
    # Wind-up, the blow (the hit lands on frame 2), the hold, back to guard.
    sheet.clip("brute_punch", [brute(arm=a, lean=l) for a, l in (("back", -2), ("out", 4), ("out", 3), ("guard", 0))],
               10, False)
    # Stone raised (held on frame 1), the release on frame 2.
    sheet.clip("brute_throw", [brute(arm=a, stone=s) for a, s in (("up", True), ("up", True), ("out", False), ("guard", False))],
               8, False)
    sheet.clip("brute_leap", [brute(crouch=c) for c in (4, 0)] + [brute_tucked()], 10, False)
    sheet.clip("brute_fly", [brute_tucked(flame=f) for f in range(2)], 12, True)
    sheet.clip("brute_spin", [brute_spin(turn) for turn in range(4)], 16, True)
    sheet.clip("brute_hit", [brute(lean=-3).recoloured(HURT)], 1, False)
    sheet.clip("brute_die", [brute(lean=-3), brute_falling(1), brute_falling(2), brute_down()], 6, False)
    # The same poses under other names, so each clip's key frame calls only its own attack.
    throw_frames = [f"brute_throw_{i}" for i in range(4)]
    sheet.clip_of("brute_spread", throw_frames, 8, False)
    sheet.clip_of("brute_boomerang", throw_frames, 8, False)
    sheet.clip_of("brute_stomp", [f"brute_punch_{i}" for i in range(4)], 8, False)
    sheet.clip_of("brute_dive", ["brute_leap_2"], 1, True)
    sheet.frame("brute_icon", icon(), CENTRE)
    sheet.frame("arena_gate", gate(), (0.5, 0.0))
    sheet.clip("brute_rock", [rock(turn) for turn in range(4)], 12, True, CENTRE)
    return [sheet]


def _legs(c, step, crouch):
    lift = (0, 1, 0, -1)[step]
    for side, dy in ((-1, -max(0, lift) * 3), (1, min(0, lift) * 3)):
        x = 32 + side * 9
        c.capsule(x, 44 + crouch, x + side, 57 + dy, 5, "K")
        c.ellipse(x + 3, 60 + dy, 7, 3.5, "D")


def _torso(c, top, lean):
    c.ellipse(32 + lean, top + 17, 19, 16, "u")
    c.ellipse(35 + lean, top + 21, 12, 10, "t")  # belly
    c.rect(14 + lean, top + 26, 37, 5, "d")  # belt
    c.rect(30 + lean, top + 26, 6, 5, "Y")  # buckle
    for x, y in ((20, 10), (44, 12), (26, 22)):  # cracks in the stone skin
        c.capsule(x + lean, top + y, x + 3 + lean, top + y + 3, 0.6, "U")


def _head(c, top, lean):
    x = 38 + lean
    c.ellipse(x, top + 2, 10, 9, "u")
    c.rect(x - 10, top - 6, 20, 6, "g")  # helmet
    c.rect(x - 10, top - 1, 20, 2, "K")
    for side in (-1, 1):  # horns
        c.polygon([(x + side * 8, top - 5), (x + side * 11, top - 2), (x + side * 15, top - 14)], "w")
    c.ellipse(x + 5, top + 3, 2.5, 2, "r")  # the one glowing eye that shows
    c.rect(x + 1, top + 8, 8, 1, "k")


def _arm(c, top, lean, pose):
    shoulder = (44 + lean, top + 10)
    hands = {"guard": (50 + lean, top + 24), "back": (30 + lean, top + 20),
             "out": (56, top + 12), "up": (50 + lean, top - 6)}
    hx, hy = hands[pose]
    c.capsule(shoulder[0], shoulder[1], hx, hy, 5, "u")
    c.ellipse(hx, hy, 6, 6, "U")  # fist
    c.ellipse(hx - 1, hy - 1, 3, 3, "u")
    return hx, hy


def brute(step=0, breath=0, arm="guard", lean=0, stone=False, crouch=0):
    c = Canvas(SIZE, SIZE)
    top = 24 + breath + crouch
    legs = Canvas(SIZE, SIZE)
    _legs(legs, step, crouch)
    back_arm = Canvas(SIZE, SIZE)
    back_arm.capsule(22 + lean, top + 10, 16 + lean, top + 26, 5, "U")
    back_arm.ellipse(16 + lean, top + 27, 5.5, 5.5, "U")
    body = Canvas(SIZE, SIZE)
    _torso(body, top, lean)
    _head(body, top - 4, lean)
    front = Canvas(SIZE, SIZE)
    hx, hy = _arm(front, top, lean, arm)
    if stone:
        front.paste(rock(0, radius=8), hx - 12, hy - 21)
    c.paste(back_arm.outlined())
    c.paste(legs.outlined())
    c.paste(body.outlined())
    c.paste(front.outlined())
    return c


def brute_tucked(flame=None):
    """Curled up in the air, knees to the chest; while flying, fire spurts from its heels."""
    c = Canvas(SIZE, SIZE)
    ball = Canvas(SIZE, SIZE)
    ball.ellipse(32, 34, 20, 17, "u")
    ball.ellipse(34, 38, 12, 9, "t")
    ball.capsule(24, 44, 40, 48, 6, "K")
    _head(ball, 18, -4)
    if flame is not None:
        fire = Canvas(SIZE, SIZE)
        length = 8 + flame * 4
        fire.polygon([(24, 52), (40, 52), (32, 52 + length)], "o")
        fire.polygon([(28, 52), (36, 52), (32, 50 + length)], "y")
        c.paste(fire)
    c.paste(ball.outlined())
    return c


def brute_spin(turn):
    """A whirlwind with the brute at its heart: arms flung out, dust streaks around it."""
    c = Canvas(SIZE, SIZE)
    streaks = Canvas(SIZE, SIZE)
    for i in range(5):
        y = 16 + i * 9
        offset = ((turn + i) % 4) * 6
        streaks.capsule(8 + offset, y, 30 + offset, y - 2, 1.2, "G")
    body = Canvas(SIZE, SIZE)
    _torso(body, 16, 0)
    _head(body, 12, -6 if turn % 2 else 0)
    spread = (-1, 1) if turn % 2 == 0 else (1, -1)
    for side in spread:
        body.capsule(32, 28, 32 + side * 26, 24 + side * 2, 4, "u")
        body.ellipse(32 + side * 27, 24 + side * 2, 5, 5, "U")
    c.paste(streaks)
    c.paste(body.outlined())
    return c


def brute_falling(tilt):
    """Toppling backwards: the standing pose sheared further back each frame."""
    standing = brute(lean=-3)
    c = Canvas(SIZE, SIZE)
    for y in range(SIZE):
        shift = -((SIZE - y) * tilt) // 8
        for x in range(SIZE):
            c.set(x + shift, y + tilt * 3, standing.get(x, y))
    return c


def brute_down():
    """Flat on its back, helmet rolled off."""
    c = Canvas(SIZE, SIZE)
    body = Canvas(SIZE, SIZE)
    body.ellipse(30, 54, 24, 9, "u")
    body.ellipse(32, 51, 14, 5, "t")
    body.ellipse(6, 52, 8, 7, "u")
    body.rect(2, 55, 8, 1, "k")
    body.capsule(50, 58, 60, 60, 4, "K")
    helmet = Canvas(SIZE, SIZE)
    helmet.rect(44, 40, 14, 5, "g")
    helmet.polygon([(44, 41), (40, 38), (42, 33)], "w")
    c.paste(body.outlined())
    c.paste(helmet.outlined())
    return c


def rock(turn, radius=10):
    """The boulder it throws, 24x24, turning as it flies."""
    c = Canvas(24, 24)
    mid = 12
    c.ellipse(mid, mid, radius, radius - 1, "u")
    c.ellipse(mid - 2, mid - 3, radius * 0.4, radius * 0.3, "G")
    spots = [(3, 4), (-4, 3), (2, -4), (-3, -3)]
    for i in range(3):
        dx, dy = spots[(turn + i) % 4]
        c.ellipse(mid + dx, mid + dy, 1.6, 1.4, "U")
    return c.outlined()


def icon():
    """The boss's face for its bar on the screen, 32x32."""
    c = Canvas(32, 32)
    face = Canvas(32, 32)
    _head(face, 18, -22)
    c.paste(face.outlined())
    return c


def gate():
    """The arena's portcullis, 32x128: iron bars, cross braces and spikes at the bottom."""
    c = Canvas(32, 128)
    for x in (4, 12, 20, 28):
        c.rect(x - 2, 0, 4, 120, "g")
        c.rect(x - 1, 0, 1, 120, "G")
        c.polygon([(x - 3, 119), (x + 3, 119), (x, 127)], "g")
    for y in (10, 50, 90):
        c.rect(0, y, 32, 5, "K")
        c.rect(0, y, 32, 1, "g")
    return c.outlined()
