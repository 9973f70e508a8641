"""Traps: a spear (shaft and steel head, pointing up), the spear trap's slotted base, the laser
emitter (a steel housing with a red lens, pulsing), a tile of its beam, the beam's spark where it meets something, and
a mirror (a silver pane in a dark frame, one unit long, lying flat), a spinning saw blade and one unit
of a spike strip (four steel spikes on an iron bar, repeated along a strip). The
spark, the mirror and the saw have their pivots in the middle; the others at the bottom middle, so
the spear's path moves it up from its butt."""
import math

from assetgen.canvas import Canvas
from assetgen.sheet import Sheet


def sheets(palette, art_dir):
    sheet = Sheet("traps", palette)
    sheet.frame("spear", spear(), (0.5, 0.0))
    sheet.frame("spear_base", spear_base(), (0.5, 0.0))
    sheet.clip("laser_emitter", [laser_emitter(glow) for glow in (0, 1, 2, 1)], 8, True)
    sheet.frame("laser_beam", laser_beam(), (0.0, 0.5))
    sheet.clip("laser_spark", [laser_spark(phase) for phase in range(3)], 16, True, (0.5, 0.5))
    sheet.frame("mirror", mirror(), (0.5, 0.5))
    sheet.clip("saw", [saw(turn) for turn in range(2)], 20, True, (0.5, 0.5))
    sheet.frame("spikes", spikes(), (0.5, 0.0))
    return [sheet]


def spear():
    """A wooden shaft with a steel head, 8x48, butt at the bottom."""
    c = Canvas(8, 48)
    c.rect(3, 14, 2, 34, "d")
    c.rect(4, 14, 1, 34, "D")
    c.polygon([(0.5, 15), (4, 0.5), (7.5, 15)], "G")
    c.polygon([(4, 0.5), (7.5, 15), (4, 15)], "g")
    c.rect(2, 14, 4, 2, "K")
    return c.outlined()


def spear_base():
    """A stone sill with dark slots the spears come out of, 32x8."""
    c = Canvas(32, 8)
    c.rect(0, 1, 32, 7, "U")
    c.rect(0, 1, 32, 2, "u")
    for x in range(2, 32, 6):
        c.rect(x, 1, 3, 2, "k")
    return c.outlined()


def laser_emitter(glow):
    """A steel housing facing up with a lens whose glow grows with `glow` (0..2), 24x24."""
    c = Canvas(24, 24)
    c.rect(3, 8, 18, 15, "g")
    c.rect(3, 8, 18, 3, "G")
    c.rect(6, 20, 12, 3, "K")
    c.ellipse(11.5, 8, 5, 4, "R")
    c.ellipse(11.5, 8, 3 + glow * 0.5, 2.5 + glow * 0.5, "r")
    c.ellipse(11.5, 7.5, 1 + glow * 0.5, 1, "e" if glow else "m")
    return c.outlined()


def laser_beam():
    """One tile of the beam, repeated along it: a white-hot core in a red glow with a faint ripple, 16x8."""
    c = Canvas(16, 8)
    c.rect(0, 1, 16, 6, "R")
    c.rect(0, 2, 16, 4, "r")
    c.rect(0, 3, 16, 2, "e")
    for x in (3, 11):
        c.rect(x, 2, 2, 1, "m")
        c.rect(x + 2, 5, 2, 1, "m")
    return c


def laser_spark(phase):
    """A flickering burst of light, 16x16."""
    c = Canvas(16, 16)
    size = (5, 6.5, 4.5)[phase]
    c.ellipse(7.5, 7.5, size, size, "r")
    c.ellipse(7.5, 7.5, size - 2, size - 2, "m")
    c.ellipse(7.5, 7.5, 1.5, 1.5, "e")
    for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)):
        reach = size + 1 + phase % 2
        c.rect(round(7.5 + dx * reach), round(7.5 + dy * reach), 1, 1, "e")
    return c


def mirror():
    """A silver pane with a glint in a stone frame, 32x8."""
    c = Canvas(32, 8)
    c.rect(0, 0, 32, 8, "U")
    c.rect(1, 1, 30, 5, "G")
    c.rect(1, 1, 30, 1, "w")
    for x in (6, 7, 20):
        c.rect(x, 2, 1, 3, "w")
    c.rect(1, 5, 30, 1, "c")
    return c.outlined()


def saw(turn):
    """A round blade with eight teeth, turned half a tooth on every other frame, 30x30."""
    c = Canvas(30, 30)
    for i in range(8):
        a = (i + turn * 0.5) * math.tau / 8
        tip = (14.5 + 14 * math.cos(a), 14.5 + 14 * math.sin(a))
        left = (14.5 + 10 * math.cos(a - 0.35), 14.5 + 10 * math.sin(a - 0.35))
        right = (14.5 + 10 * math.cos(a + 0.35), 14.5 + 10 * math.sin(a + 0.35))
        c.polygon([left, tip, right], "G")
    c.ellipse(14.5, 14.5, 10.5, 10.5, "g")
    c.ellipse(14.5, 14.5, 7, 7, "G")
    c.ellipse(14.5, 14.5, 2.5, 2.5, "K")
    return c.outlined()


# The spike strip.
def spikes():
    """One unit of a spike strip, 32x16, repeated along a strip: four steel spikes, lit on their left
    faces, standing on an iron bar, its bottom on the ground."""
    c = Canvas(32, 16)
    for i in range(4):
        x = i * 8
        c.polygon([(x + 0.5, 13), (x + 4, 0.5), (x + 7.5, 13)], "g")
        c.polygon([(x + 0.5, 13), (x + 4, 0.5), (x + 4, 13)], "G")
    c.rect(0, 12, 32, 4, "K")
    c.rect(0, 12, 32, 1, "g")
    return c.outlined()
