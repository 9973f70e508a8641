"""Short effects: dust puffs (landing, take-off), muzzle flash, hit sparks, an explosion and a pickup sparkle."""
import math

from assetgen.canvas import Canvas
from assetgen.rng import Rng
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)


def sheets(palette, art_dir):
    sheet = Sheet("effects", palette)
    sheet.clip("dust", [dust(i) for i in range(4)], 14, False, (0.5, 0.0))
    sheet.clip("jump_dust", [jump_dust(i) for i in range(4)], 14, False, (0.5, 0.0))
    sheet.clip("muzzle", [muzzle(i) for i in range(3)], 24, False, (0.0, 0.5))
    sheet.clip("hit", [hit_spark(i) for i in range(3)], 20, False, CENTRE)
    sheet.clip("explosion", [explosion(i) for i in range(7)], 14, False, CENTRE)
    sheet.clip("sparkle", [sparkle(i) for i in range(4)], 16, False, CENTRE)
    return [sheet]


def dust(step):
    """Two puffs rolling apart along the ground, shrinking as they fade."""
    c = Canvas(24, 12)
    r = (3.5, 4, 3, 2)[step]
    spread = 3 + 2.5 * step
    tone = "z" if step < 3 else "Z"
    for side in (-1, 1):
        c.ellipse(12 + side * spread, 11 - r, r, r, tone)
    if step < 2:
        c.ellipse(12, 11 - r * 0.8, r * 0.8, r * 0.8, tone)
    return c


def jump_dust(step):
    """A take-off puff: a burst under the feet blown out to both sides and up, thinning out."""
    c = Canvas(24, 16)
    tone = "z" if step < 2 else "Z"
    for side in (-1, 1):
        for k, (dx, dy, r) in enumerate(((2, 1, 2.5), (4.5, 3, 2), (6.5, 5.5, 1.5))):
            grow = 1 + 0.45 * step
            radius = r * (1.15 - 0.22 * step)
            if k < 3 - step // 2:
                c.ellipse(12 + side * dx * grow, 15 - radius - dy * grow * 0.6, radius, radius, tone)
    if step == 0:
        c.ellipse(12, 13.5, 3, 2, tone)
    return c


def muzzle(step):
    c = Canvas(16, 12)
    length = (14, 11, 6)[step]
    c.polygon([(0, 6), (length * 0.45, 1), (length, 6), (length * 0.45, 11)], "o")
    c.polygon([(0, 6), (length * 0.4, 3), (length * 0.8, 6), (length * 0.4, 9)], "y")
    c.ellipse(2.5, 6, 2.5, 2.5, "e")
    return c


def hit_spark(step):
    c = Canvas(16, 16)
    inner, outer = ((1, 5), (3, 7), (5, 7.5))[step]
    for k in range(8):
        a = k * math.tau / 8 + 0.3
        length = outer if k % 2 == 0 else outer * 0.6
        c.capsule(8 + inner * math.cos(a), 8 + inner * math.sin(a),
                  8 + length * math.cos(a), 8 + length * math.sin(a), 0.7, "e" if step < 2 else "y")
    if step == 0:
        c.ellipse(8, 8, 2.5, 2.5, "w")
    return c


def explosion(step):
    """A flash, a ball of fire that cools from the outside, then smoke that thins out."""
    c = Canvas(48, 48)
    rng = Rng(7 + step)
    fire = [(10, "e", "y"), (16, "y", "o"), (20, "o", "r"), (21, "r", "R")]
    if step < len(fire):
        radius, core, rim = fire[step]
        _blob(c, rng, radius, rim)
        _blob(c, rng, radius * 0.65, core)
        if step < 2:
            c.ellipse(24, 24, radius * 0.3, radius * 0.3, "w")
        return c.outlined()
    radius = (19, 17, 14)[step - 4]
    _blob(c, rng, radius, "Z")
    _blob(c, rng, radius * 0.6, "z" if step < 6 else "Z")
    return c


def _blob(c, rng, radius, char):
    """A lumpy ball: a disc with bumps around its edge."""
    c.ellipse(24, 24, radius * 0.8, radius * 0.8, char)
    for k in range(7):
        a = k * math.tau / 7 + rng.uniform()
        r = radius * (0.25 + 0.15 * rng.uniform())
        d = radius * 0.8 - r * 0.5
        c.ellipse(24 + d * math.cos(a), 24 + d * math.sin(a), r, r, char)


def sparkle(step):
    """A four-pointed twinkle that flares and fades, for collected pickups."""
    c = Canvas(20, 20)
    arm = (4, 8, 9, 5)[step]
    colour = "w" if step < 2 else "e"
    c.polygon([(10, 10 - arm), (11.2, 10), (10, 10 + arm), (8.8, 10)], colour)
    c.polygon([(10 - arm, 10), (10, 8.8), (10 + arm, 10), (10, 11.2)], colour)
    if step > 0:
        for dx, dy in ((-5, -5), (5, 5), (5, -5), (-5, 5)):
            c.set(10 + dx * step // 2, 10 + dy * step // 2, "y")
    return c.outlined("Y")
