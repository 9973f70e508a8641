"""Pickups: a spinning coin, a beating heart, a bundle of darts, a key, and the guns to pick up (the
rifle and the spread gun as the hero holds them, on a glow), pivoted at their centres."""
import math
import os

from assetgen.canvas import Canvas
from assetgen.grids import load
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)


def sheets(palette, art_dir):
    grids = load(os.path.join(art_dir, "items.txt"), palette)
    sheet = Sheet("items", palette)
    sheet.clip("coin", [coin(angle) for angle in range(0, 180, 30)], 10, True, CENTRE)
    sheet.clip("heart", [heart(size) for size in (1.0, 1.0, 1.15, 1.05)], 6, True, CENTRE)
    sheet.frame("darts", darts(), CENTRE)
    sheet.frame("key", framed(grids["key"]), CENTRE)
    guns = load(os.path.join(art_dir, "hero.txt"), palette)  # the guns as drawn in the hero's hands
    for name, grid in (("rifle", "gun_rifle"), ("spread_gun", "gun_spread")):
        sheet.frame(name, gun_pickup(guns[grid]), CENTRE)
    return [sheet]


def framed(grid, margin=2):
    c = Canvas(len(grid[0]) + 2 * margin, len(grid) + 2 * margin)
    c.blit(grid, margin, margin)
    return c.outlined()


def coin(angle):
    """A coin turned by angle degrees about its vertical axis; 90 is edge-on."""
    c = Canvas(20, 20)
    width = abs(math.cos(math.radians(angle)))
    rx = max(1.0, 8 * width)
    c.ellipse(10, 10, rx, 8, "Y")
    if rx > 2.5:
        c.ellipse(10, 10, rx - 1.5, 6.5, "y")
        c.capsule(10 - rx * 0.35, 6, 10 - rx * 0.35, 9, 0.7 * width + 0.3, "e")
        if rx > 5:
            c.rect(10, 6, 1, 8, "Y")
    return c.outlined()


def heart(size):
    c = Canvas(22, 20)
    r = 4.2 * size
    cx, cy = 11, 8
    c.ellipse(cx - r + 0.5, cy, r, r, "r")
    c.ellipse(cx + r - 0.5, cy, r, r, "r")
    c.polygon([(cx - 2 * r + 0.6, cy + 1), (cx + 2 * r - 0.6, cy + 1), (cx, cy + 2.3 * r)], "r")
    c.polygon([(cx + 1, cy + 2.1 * r), (cx + 2 * r - 0.6, cy + 1), (cx + 2 * r - 1.5, cy + 2)], "R")
    c.ellipse(cx - r, cy - 1, 1.4, 1.6, "w")
    return c.outlined()


def darts():
    """Three darts pointing right, one above the other, tied with a red band."""
    c = Canvas(24, 18)
    for y, dx in ((3, 0), (9, 2), (15, 0)):
        c.rect(4 + dx, y - 1, 11, 2, "G")
        c.polygon([(14 + dx, y - 2.5), (20 + dx, y), (14 + dx, y + 2.5)], "g")
        c.polygon([(1 + dx, y - 2.5), (5 + dx, y - 1), (5 + dx, y + 1), (1 + dx, y + 2.5)], "r")
    c.rect(9, 1, 2, 16, "R")
    return c.outlined()


def gun_pickup(grid):
    """A gun, outlined, over a soft glow that marks it as something to take."""
    gun = framed(grid, margin=1)
    c = Canvas(gun.width + 6, gun.height + 8)
    c.ellipse(c.width / 2 - 0.5, c.height / 2 - 0.5, c.width / 2 - 0.5, c.height / 2 - 0.5, "e")
    c.ellipse(c.width / 2 - 0.5, c.height / 2 - 0.5, c.width / 2 - 3, c.height / 2 - 3, "y")
    c.paste(gun, 3, 4)
    return c
