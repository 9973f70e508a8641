"""Enemy waves: the HUD's warning and "clean" banners, and the nest that keeps sending minions."""
import math

from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)
BANNER = (320, 64)


def sheets(palette, art_dir):
    sheet = Sheet("waves", palette)
    sheet.frame("warning_banner", warning_banner(), CENTRE)
    sheet.frame("clean_banner", clean_banner(), CENTRE)
    sheet.clip("nest", [nest(i) for i in range(4)], 6, True)
    return [sheet]


def _banner(stripe, light, dark):
    """A wide plate with a dark rim and slanted stripes along its top and bottom edges."""
    w, h = BANNER
    c = Canvas(w, h)
    c.rect(4, 4, w - 8, h - 8, dark)
    c.rect(8, 8, w - 16, h - 16, light)
    for x in range(-h, w, 24):
        for y0, y1 in ((4, 13), (h - 13, h - 4)):
            c.polygon([(x, y1), (x + 10, y1), (x + 10 + (y1 - y0), y0), (x + (y1 - y0), y0)], stripe)
    c.rect(8, 14, w - 16, h - 28, light)
    c.rect(0, 0, 4, h, ".")  # the stripes stop at the rim
    c.rect(w - 4, 0, 4, h, ".")
    return c.outlined()


def warning_banner():
    """Red and gold hazard stripes, with a warning triangle at each end."""
    c = _banner("y", "R", "k")
    for cx in (30, BANNER[0] - 30):
        c.polygon([(cx, 16), (cx + 14, 46), (cx - 14, 46)], "y")
        c.rect(cx - 1, 24, 3, 12, "k")
        c.rect(cx - 1, 39, 3, 4, "k")
    return c


def clean_banner():
    """A leafy green plate with a tick at each end: the arena is clear."""
    c = _banner("l", "N", "k")
    for cx in (30, BANNER[0] - 30):
        c.ellipse(cx, 32, 14, 14, "l")
        c.capsule(cx - 7, 32, cx - 2, 38, 2.2, "w")
        c.capsule(cx - 2, 38, cx + 8, 25, 2.2, "w")
    return c


def nest(step):
    """A mound of dirt and twigs with a dark opening that glows as it breathes out a minion."""
    c = Canvas(48, 40)
    c.ellipse(24, 28, 22, 12, "D")
    c.ellipse(24, 25, 19, 12, "d")
    for k in range(7):
        a = k * math.tau / 7 + 0.4
        x, y = 24 + 17 * math.cos(a), 25 + 9 * math.sin(a)
        c.capsule(x - 4, y - 1, x + 4, y + 1, 0.8, "D")
    glow = ("k", "P", "p", "P")[step]
    c.ellipse(24, 27, 8, 6, "k")
    c.ellipse(24, 28, 5.5 + 0.5 * (step % 2), 3.5, glow)
    if step == 2:
        c.ellipse(24, 28, 2.5, 1.5, "m")
    return c.outlined()
