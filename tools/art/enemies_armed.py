"""Enemies that carry something, facing right, 32x32 with their feet on the bottom row: a shooter
(a green helmeted blob with a blaster it aims straight, diagonally up or straight up).
Each has idle, walk, hurt flash and dead looks besides its attack."""
import math

from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

HURT = {"n": "w", "N": "G", "l": "w", "t": "w", "K": "g", "g": "w"}  # hit flash
FROZEN = {"n": "c", "N": "b", "l": "w", "t": "w", "K": "B", "g": "c"}  # iced over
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


def shooter(step, breath=0, aim=None, flash=False, kick=0):
    """A leaf-green blob in a steel helmet; with `aim` it holds its blaster at that angle, the
    shot's flash at the muzzle, the gun kicking back after it."""
    c = Canvas(32, 32)
    feet = Canvas(32, 32)
    _feet(feet, step)
    body = Canvas(32, 32)
    top = 9 + (0, 1, 0, 1)[step] + breath
    _body(body, top, "n", "l")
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
    c.paste(feet.outlined())
    c.paste(body.outlined())
    c.paste(gun.outlined())
    if flash:
        spark = Canvas(32, 32)
        fx, fy = mx + 2 * math.cos(angle), my - 2 * math.sin(angle)
        spark.ellipse(fx, fy, 2.5, 2.5, "y")
        spark.ellipse(fx, fy, 1.2, 1.2, "e")
        c.paste(spark)
    return c


def flat(main, belly):
    """Lying squashed with crossed-out eyes."""
    c = Canvas(32, 32)
    c.ellipse(16, 27, 13, 4, main)
    c.ellipse(17, 28, 9, 2, belly)
    c.capsule(19, 25, 23, 27, 0.6, "k")
    c.capsule(19, 27, 23, 25, 0.6, "k")
    return c.outlined()
