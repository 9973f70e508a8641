"""Enemies that carry something, facing right, 32x32 with their feet on the bottom row: a shooter
(a green helmeted blob with a blaster it aims straight, diagonally up or straight up) and a thrower
(an orange blob in a red headband that winds up and lobs a grenade), a bomber (a round black bomb
on legs with a lit fuse, flashing red before it blows), the mine (a spiked dome with a lamp), a
caller (a blue hooded blob that blows a horn) and the small one-horned imp it calls, 20x20.
Each has idle, walk, hurt flash and dead looks besides its attack."""
import math

from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

HURT = {"n": "w", "N": "G", "l": "w", "t": "w", "K": "g", "g": "w"}  # hit flash
FROZEN = {"n": "c", "N": "b", "l": "w", "t": "w", "K": "B", "g": "c"}  # iced over
THROWER_HURT = {"o": "w", "t": "w", "r": "G", "K": "g", "U": "w"}
THROWER_FROZEN = {"o": "c", "t": "w", "r": "b", "K": "B", "U": "c"}
BOMBER_RED = {"K": "r", "g": "o", "U": "R"}  # about to blow
BOMBER_HURT = {"K": "w", "g": "G", "U": "w"}
BOMBER_FROZEN = {"K": "b", "g": "c", "U": "c", "o": "c", "y": "w"}
CALLER_HURT = {"b": "w", "c": "w", "B": "G", "K": "g", "Y": "w"}
CALLER_FROZEN = {"b": "c", "c": "w", "B": "b", "K": "B", "Y": "c"}
HURT_IMP = {"m": "w", "p": "G", "y": "w", "K": "g"}
FROZEN_IMP = {"m": "c", "p": "b", "y": "w", "K": "B"}
SCORCHED_IMP = {"m": "o", "p": "R", "y": "o"}
AIMS = {"straight": 0, "diagonal": 45, "up": 90}  # degrees above the horizontal


def sheets(palette, art_dir):
    sheet = Sheet("armed", palette)
    sheet.clip("shooter_idle", [shooter(0), shooter(0, breath=1)], 3, True)
    sheet.clip("shooter_walk", [shooter(step) for step in range(4)], 8, True)
    for name, angle in AIMS.items():
        sheet.clip("shooter_shoot_" + name, [shooter(0, aim=angle, flash=True), shooter(0, aim=angle, kick=1),
                                             shooter(0, aim=angle)], 12, False)
    sheet.clip("shooter_hurt", [shooter(0).recoloured(HURT)], 1, False)
    sheet.clip("shooter_frozen", [shooter(0).recoloured(FROZEN)], 1, False)
    sheet.clip("shooter_dead", [flat("n", "l")], 1, False)
    sheet.clip("thrower_idle", [thrower(0), thrower(0, breath=1)], 3, True)
    sheet.clip("thrower_walk", [thrower(step) for step in range(4)], 8, True)
    sheet.clip("thrower_throw", [thrower(0, arm=arm) for arm in ("back", "up", "forward", "empty")], 10, False)
    sheet.clip("thrower_hurt", [thrower(0).recoloured(THROWER_HURT)], 1, False)
    sheet.clip("thrower_frozen", [thrower(0).recoloured(THROWER_FROZEN)], 1, False)
    sheet.clip("thrower_dead", [flat("o", "t")], 1, False)
    sheet.clip("bomber_idle", [bomber(0, spark=s) for s in range(2)], 6, True)
    sheet.clip("bomber_walk", [bomber(step, spark=step % 2) for step in range(4)], 10, True)
    sheet.clip("bomber_blinking", [bomber(0, spark=0), bomber(0, spark=1).recoloured(BOMBER_RED)], 10, True)
    sheet.clip("bomber_hurt", [bomber(0).recoloured(BOMBER_HURT)], 1, False)
    sheet.clip("bomber_frozen", [bomber(0).recoloured(BOMBER_FROZEN)], 1, False)
    sheet.clip("bomber_dead", [flat("K", "g")], 1, False)
    sheet.frame("mine_off", mine(False))
    sheet.clip("caller_idle", [caller(0), caller(0, breath=1)], 3, True)
    sheet.clip("caller_walk", [caller(step) for step in range(4)], 8, True)
    sheet.clip("caller_call", [caller(0, horn=h) for h in (1, 2, 3, 3, 2)], 8, False)
    sheet.clip("caller_hurt", [caller(0).recoloured(CALLER_HURT)], 1, False)
    sheet.clip("caller_frozen", [caller(0).recoloured(CALLER_FROZEN)], 1, False)
    sheet.clip("caller_dead", [flat("b", "c")], 1, False)
    sheet.clip("minion_idle", [minion(0), minion(0, breath=1)], 4, True)
    sheet.clip("minion_walk", [minion(step) for step in range(4)], 12, True)
    sheet.clip("minion_attack", [minion(0, lean=lean) for lean in (-1, 2, 3, 1)], 12, False)
    sheet.clip("minion_hurt", [minion(0).recoloured(HURT_IMP)], 1, False)
    sheet.clip("minion_frozen", [minion(0).recoloured(FROZEN_IMP)], 1, False)
    sheet.clip("minion_burning", [minion(0).recoloured(SCORCHED_IMP)], 1, False)
    sheet.clip("minion_dead", [minion(0, dead=True)], 1, False)
    sheet.frame("mine_on", mine(True))
    return [sheet]


def _feet(c, step, colour="K"):
    lift = (0, 1, 0, -1)[step]
    for side, dy in ((-1, -max(0, lift) * 2), (1, min(0, lift) * 2)):
        c.ellipse(16 + side * 6, 28 + dy, 3.5, 2.5, colour)


def _eye(c, x, y):
    c.ellipse(x, y, 2.5, 3, "w")
    c.rect(round(x), round(y) - 1, 2, 3, "k")
    c.capsule(x - 2.5, y - 4, x + 2, y - 2.5, 0.7, "k")


def _body(c, top, main, belly):
    c.ellipse(16, (top + 27) / 2, 11, (27 - top) / 2, main)
    c.ellipse(17, (top + 27) / 2 + 3, 8, (27 - top) / 2 - 4, belly)


def _blob(step, breath, crown, main, belly):
    """Feet and a round body whose top is `crown` pixels down, bobbing as it walks: (feet, body, top)."""
    feet = Canvas(32, 32)
    _feet(feet, step)
    body = Canvas(32, 32)
    top = crown + (0, 1, 0, 1)[step] + breath
    _body(body, top, main, belly)
    return feet, body, top


def _stack(*layers):
    """The layers, each outlined, one over the other."""
    c = Canvas(32, 32)
    for layer in layers:
        c.paste(layer.outlined())
    return c


def shooter(step, breath=0, aim=None, flash=False, kick=0):
    """A leaf-green blob in a steel helmet; with `aim` it holds its blaster at that angle, the
    shot's flash at the muzzle, the gun kicking back after it."""
    feet, body, top = _blob(step, breath, 9, "n", "l")
    body.ellipse(15, top + 2, 11, 4.5, "g")
    body.rect(4, top + 2, 23, 2, "G")
    _eye(body, 20, top + 7)
    gun = Canvas(32, 32)
    angle = math.radians(0 if aim is None else aim)
    hx, hy = 21 - kick * math.cos(angle), 22 + kick * math.sin(angle)
    length = 11 if aim is not None else 8
    mx, my = hx + length * math.cos(angle), hy - length * math.sin(angle)
    gun.capsule(hx, hy, mx, my, 1.6, "K")
    gun.capsule(hx, hy, hx + 3 * math.cos(angle), hy - 3 * math.sin(angle), 2.2, "U")
    gun.ellipse(hx - 1, hy + 1, 2.2, 2, "n")
    c = _stack(feet, body, gun)
    if flash:
        spark = Canvas(32, 32)
        fx, fy = mx + 2 * math.cos(angle), my - 2 * math.sin(angle)
        spark.ellipse(fx, fy, 2.5, 2.5, "y")
        spark.ellipse(fx, fy, 1.2, 1.2, "e")
        c.paste(spark)
    return c


# Where the throwing hand is in each pose of the throw, and whether it still holds the grenade.
ARM = {"rest": ((26, 24), True), "back": ((8, 12), True), "up": ((14, 5), True), "forward": ((27, 9), False),
       "empty": ((24, 19), False)}


def thrower(step, breath=0, arm="rest"):
    """An orange blob in a red headband; its throwing arm swings from behind its head over to the front."""
    feet, body, top = _blob(step, breath, 8, "o", "t")
    body.rect(5, top + 3, 22, 3, "r")
    body.polygon([(5, top + 3), (1, top + 1), (2, top + 7)], "r")
    _eye(body, 18, top + 9)
    (hx, hy), holding = ARM[arm]
    hand = Canvas(32, 32)
    hand.capsule(16, 18, hx, hy, 1.5, "o")
    hand.ellipse(hx, hy, 2.2, 2.2, "t")
    if holding:
        hand.ellipse(hx, hy - 2, 2.6, 2.6, "K")
        hand.rect(round(hx) - 1, round(hy) - 6, 2, 2, "U")
    return _stack(feet, body, hand)


def bomber(step, spark=0):
    """A round charcoal bomb on stubby legs, a steel cap on top and a fuse whose spark flickers."""
    c = Canvas(32, 32)
    feet = Canvas(32, 32)
    _feet(feet, step, "U")
    body = Canvas(32, 32)
    bob = (0, 1, 0, 1)[step]
    body.ellipse(16, 17 + bob, 10.5, 10, "K")
    body.ellipse(12, 13 + bob, 3, 2.5, "g")
    body.rect(13, 5 + bob, 6, 3, "U")
    _eye(body, 20, 17 + bob)
    fuse = Canvas(32, 32)
    fuse.capsule(16, 5 + bob, 20, 1 + bob, 0.7, "d")
    fuse.ellipse(21, 1 + bob, 1.5 + spark, 1.5 + spark, "o" if spark else "y")
    c.paste(feet.outlined())
    c.paste(body.outlined())
    c.paste(fuse)
    return c


def mine(lit):
    """A squat steel dome with spikes and a lamp on top, 32x32 on its base."""
    c = Canvas(32, 32)
    for x in (7, 12, 20, 25):
        c.polygon([(x - 2, 27), (x + 2, 27), (x, 19)], "G")
    c.ellipse(16, 27, 11, 6, "U")
    c.rect(5, 27, 22, 4, "U")
    c.rect(5, 29, 22, 2, "K")
    c.ellipse(16, 21, 3, 2.5, "r" if lit else "R")
    if lit:
        c.ellipse(15, 20, 1, 1, "e")
    return c.outlined()


def caller(step, breath=0, horn=0):
    """A blue blob in a dark blue hood; calling, it lifts a golden horn and blows (horn 1-3: raised
    higher, sound rings spreading)."""
    feet, body, top = _blob(step, breath, 8, "b", "c")
    body.polygon([(5, top + 8), (16, top - 3), (27, top + 8), (16, top + 4)], "B")
    _eye(body, 19, top + 10)
    horn_canvas = Canvas(32, 32)
    lift = (0, 3, 5, 6)[horn]
    horn_canvas.capsule(20, 21 - lift, 26, 19 - lift * 1.5, 1.2, "Y")
    horn_canvas.polygon([(26, 16 - lift * 1.5), (30, 14 - lift * 1.5), (30, 23 - lift * 1.5), (26, 21 - lift * 1.5)], "Y")
    c = _stack(feet, body, horn_canvas)
    if horn >= 2:
        for r in range(horn - 1):
            x = 30 - r
            for dy in (-3, 0, 3):
                c.set(x, round(18 - lift * 1.5 + dy * (1 + r)), "w")
    return c


def minion(step, breath=0, lean=0, dead=False):
    """A pink imp with one yellow horn, 20x20, feet on the bottom row; it leans in to gore."""
    c = Canvas(20, 20)
    if dead:
        c.ellipse(10, 17, 8, 2.5, "m")
        c.capsule(11, 15, 14, 17, 0.5, "k")
        c.capsule(11, 17, 14, 15, 0.5, "k")
        return c.outlined()
    feet = Canvas(20, 20)
    lift = (0, 1, 0, -1)[step]
    for side, dy in ((-1, -max(0, lift)), (1, min(0, lift))):
        feet.ellipse(10 + side * 4, 17 + dy, 2.5, 1.8, "K")
    body = Canvas(20, 20)
    top = 6 + breath
    body.ellipse(10, (top + 17) / 2, 7, (17 - top) / 2, "m")
    body.ellipse(10, (top + 17) / 2 + 2, 5, (17 - top) / 2 - 3, "p")
    body.polygon([(11, top + 1), (15, top + 1), (15, top - 5)], "y")
    body.ellipse(13, top + 5, 1.8, 2, "w")
    body.rect(14, top + 4, 1, 2, "k")
    c.paste(feet.outlined())
    c.paste(body.outlined().shifted(lean, 0))
    return c


def flat(main, belly):
    """Lying squashed with crossed-out eyes."""
    c = Canvas(32, 32)
    c.ellipse(16, 27, 13, 4, main)
    c.ellipse(17, 28, 9, 2, belly)
    c.capsule(19, 25, 23, 27, 0.6, "k")
    c.capsule(19, 27, 23, 25, 0.6, "k")
    return c.outlined()
