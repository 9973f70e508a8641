"""Parallax layers: sky, far hills and near hills. Each is 512 px wide and repeats seamlessly
sideways (every wave has a whole number of cycles across the width)."""
import math

from assetgen.canvas import Canvas
from assetgen.rng import Rng
from assetgen.sheet import Sheet

WIDTH = 512
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]  # ordered dither


def sheets(palette, art_dir):
    sheet = Sheet("backgrounds", palette, max_width=WIDTH)
    sheet.frame("sky", sky(), (0.5, 0.0))
    sheet.frame("far_hills", hills(128, 70, [(2, 18, 0.3), (5, 8, 1.7), (9, 3, 0.4)], "f", "F"),
                (0.5, 0.0))
    sheet.frame("near_hills", near_hills(), (0.5, 0.0))
    return [sheet]


def _ridge(x, base, waves):
    return base + sum(amp * math.sin(cycles * math.tau * x / WIDTH + phase)
                      for cycles, amp, phase in waves)


def sky():
    """A two-tone sky with a dithered band between, and a few clouds."""
    height = 288
    c = Canvas(WIDTH, height)
    for y in range(height):
        blend = min(1.0, max(0.0, (y / height - 0.4) / 0.25))
        for x in range(WIDTH):
            c.set(x, y, "A" if BAYER[y % 4][x % 4] < blend * 16 else "a")
    rng = Rng(2024)
    for _ in range(6):
        cx, cy = rng.below(WIDTH), 30 + rng.below(120)
        for k in range(4):
            r = 9 + rng.below(9)
            for wrap in (-WIDTH, 0, WIDTH):
                c.ellipse(cx + wrap + k * 14 - 21, cy - (r if k in (1, 2) else r * 0.5), r * 1.2, r, "w")
        for wrap in (-WIDTH, 0, WIDTH):
            c.rect(cx + wrap - 30, cy - 2, 64, 3, "w")
    return c


def hills(height, base, waves, body, rim):
    c = Canvas(WIDTH, height)
    for x in range(WIDTH):
        top = height - round(_ridge(x, base, waves))
        c.rect(x, top, 1, height - top, body)
        c.rect(x, top, 1, 3, rim)
    return c


def near_hills():
    c = hills(128, 52, [(3, 14, 1.1), (7, 6, 0.2), (13, 2, 2.0)], "v", "V")
    rng = Rng(99)
    for _ in range(14):
        x = rng.below(WIDTH)
        top = 128 - round(_ridge(x, 52, [(3, 14, 1.1), (7, 6, 0.2), (13, 2, 2.0)]))
        r = 6 + rng.below(6)
        for wrap in (-WIDTH, 0, WIDTH):
            c.ellipse(x + wrap, top + r * 0.3, r * 1.3, r, "n")
            c.ellipse(x + wrap - r * 0.4, top, r * 0.5, r * 0.4, "V")
    return c
