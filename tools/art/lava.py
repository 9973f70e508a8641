"""The volcanic land's lava: one wave of its glowing surface (it repeats sideways and slides) and the
burst of embers where something falls in."""
import math

from assetgen.canvas import Canvas
from assetgen.sheet import Sheet


def sheets(palette, art_dir):
    sheet = Sheet("lava", palette)
    sheet.frame("wave", wave(), (0.5, 0))
    sheet.clip("burst", [burst(step) for step in range(4)], 14, False, (0.5, 0))
    return [sheet]


def wave():
    """32x16, bottom row at the lava's body: a slow swell with a bright crust and a glowing bubble."""
    c = Canvas(32, 16)
    for x in range(32):
        crest = 7 + round(1.2 * (1 - math.cos(2 * math.pi * x / 32)))  # crest at both ends: the waves join
        c.rect(x, crest, 1, 16 - crest, "r")
        c.rect(x, crest, 1, 1, "y")
        c.rect(x, crest + 1, 1, 2, "o")
    c.ellipse(20, 12, 2, 1.5, "o")
    c.set(20, 12, "e")
    c.rect(7, 13, 3, 1, "R")
    return c


def burst(step):
    """32x32, bottom row on the surface: embers thrown up and fading to smoke."""
    c = Canvas(32, 32)
    rise = (5, 12, 17, 15)[step]
    spread = (2, 5, 8, 11)[step]
    hot = "y" if step < 2 else "o"
    for side in (-1, 1):
        c.capsule(16 + side * spread, 31, 16 + side * (spread + 2), 31 - rise, 1.0, "r")
        c.ellipse(16 + side * (spread + 3), 30 - rise, 1.5, 1.5, hot)
    if step < 3:
        c.capsule(16, 31, 16, 31 - rise * 0.8, 1.5, "o")
        c.ellipse(16, 31 - rise * 0.8, 1.2, 1.2, "e")
    else:
        c.ellipse(16, 18, 3, 2, "Z")
    return c
