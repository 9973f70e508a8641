"""Main menu art: the title ribbon, the level map's three world pages (drawn at 320x180 to be shown
4x over the 1280x720 canvas) with the path the level buttons sit on, level buttons (and the boss
levels' own) with their lock, current and passed badges, world cards, page dots, on/off switches and
white glyphs for button faces. Pivots are centres."""
import math
import os

from assetgen.canvas import Canvas
from assetgen.grids import load
from assetgen.rng import Rng
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)
PAGE_W, PAGE_H = 320, 180
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]  # ordered dither

# Where the paths run on each page, in page pixels. The level buttons of the menu layout sit on
# the marked stops (x4 in canvas units, one page of 1280 after another): five levels a world, the
# last of each its boss's.
PATHS = {
    "map_world1": [(-8, 150), (40, 136), (84, 118), (136, 146), (188, 120), (238, 140), (290, 98),
                   (330, 84)],
    "map_world2": [(-10, 140), (40, 128), (96, 102), (150, 132), (204, 106), (262, 88), (330, 80)],
    "map_world3": [(-10, 132), (40, 120), (96, 140), (150, 112), (204, 134), (262, 96), (330, 86)],
}
STOPS = {"map_world1": [(84, 118), (136, 146), (188, 120), (238, 140), (290, 98)],
         "map_world2": [(40, 128), (96, 102), (150, 132), (204, 106), (262, 88)],
         "map_world3": [(40, 120), (96, 140), (150, 112), (204, 134), (262, 96)]}


def sheets(palette, art_dir):
    glyphs = load(os.path.join(art_dir, "mainmenu.txt"), palette)
    sheet = Sheet("mainmenu", palette)
    sheet.frame("map_world1", map_world1(), CENTRE)
    sheet.frame("map_world2", map_world2(), CENTRE)
    sheet.frame("map_world3", map_world3(), CENTRE)
    sheet.frame("title_ribbon", title_ribbon(), CENTRE)
    sheet.frame("level_button", level_button(), CENTRE)
    sheet.frame("level_button_boss", level_button_boss(), CENTRE)
    sheet.frame("badge_lock", badge_lock(), CENTRE)
    sheet.frame("badge_open", badge_open(), CENTRE)
    sheet.frame("badge_pass", badge_pass(), CENTRE)
    sheet.frame("world_1", world_card(meadow_card), CENTRE)
    sheet.frame("world_2", world_card(dusk_card), CENTRE)
    sheet.frame("world_3", world_card(volcano_card), CENTRE)
    sheet.frame("page_dot", page_dot(), CENTRE)
    sheet.frame("switch_on", switch(True), CENTRE)
    sheet.frame("switch_off", switch(False), CENTRE)
    for name, grid in glyphs.items():
        sheet.frame(f"icon_{name}", glyph(grid), CENTRE)
    return [sheet]


# Map pages ------------------------------------------------------------------------------------

def _dithered_sky(c, top, low, height):
    for y in range(height):
        blend = min(1.0, max(0.0, (y / height - 0.25) / 0.5))
        for x in range(c.width):
            c.set(x, y, low if BAYER[y % 4][x % 4] < blend * 16 else top)


def _horizon_glow(c, top, glow, depth=36):
    """The light low over the horizon, dithered in from `top` over `depth` rows."""
    for y in range(top, top + depth):
        for x in range(c.width):
            if BAYER[y % 4][x % 4] < (y - top) / depth * 16:
                c.set(x, y, glow)


def _tower(c, left, width, body, battlement, window):
    """A keep with three merlons and a lit window, its top-left corner at (left, 42)."""
    c.rect(left + 2, 46, width, 26, body)
    c.rect(left, 42, width + 4, 5, battlement)
    step = (width - 2) // 2
    for k in range(3):
        c.rect(left + k * step, 39, 3, 3, battlement)
    c.rect(left + width // 2, 52, 4, 6, window)


def _ridge(c, base, waves, body, rim, rim_depth=2):
    for x in range(c.width):
        top = round(base - sum(a * math.sin(k * math.tau * x / c.width + p) for k, a, p in waves))
        c.rect(x, top, 1, c.height - top, body)
        c.rect(x, top, 1, rim_depth, rim)


def _catmull_rom(points, step=0.02):
    """A smooth curve through the points (the first and last only steer)."""
    out = []
    for i in range(1, len(points) - 2):
        p0, p1, p2, p3 = points[i - 1], points[i], points[i + 1], points[i + 2]
        t = 0.0
        while t < 1.0:
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in (0, 1)))
            t += step
    return out


def _path(c, points, stops, edge, stone):
    """A trodden path of dashes with a worn clearing under each level stop."""
    curve = _catmull_rom(points)
    travelled, last = 0.0, curve[0]
    for x, y in curve:
        travelled += math.hypot(x - last[0], y - last[1])
        last = (x, y)
        if travelled % 9 < 5:
            c.ellipse(x, y + 1, 3.2, 2.2, edge)
            c.ellipse(x, y, 2.6, 1.8, stone)
    for x, y in stops:
        c.ellipse(x, y + 3, 15, 6, edge)
        c.ellipse(x, y + 2, 13, 5, stone)


def _tree(c, x, y, leaf, leaf_dark):
    c.rect(x - 1, y - 6, 3, 7, "D")
    c.ellipse(x, y - 10, 6, 6, leaf_dark)
    c.ellipse(x - 1, y - 11, 5, 5, leaf)


def _pine(c, x, y, body, shade):
    c.rect(x, y - 3, 2, 4, "D")
    c.polygon([(x - 5, y - 2), (x + 7, y - 2), (x + 1, y - 16)], shade)
    c.polygon([(x - 4, y - 3), (x + 1, y - 3), (x + 1, y - 15)], body)


def map_world1():
    """Green hills by day: a lake, woods and a path climbing to the right."""
    c = Canvas(PAGE_W, PAGE_H)
    _dithered_sky(c, "a", "A", 90)
    c.rect(0, 90, PAGE_W, PAGE_H - 90, "A")
    for cx, cy, r in ((60, 26, 9), (72, 22, 11), (86, 27, 8), (230, 40, 8), (242, 35, 10), (256, 41, 7)):
        c.ellipse(cx, cy, r * 1.3, r * 0.8, "w")
    _ridge(c, 78, [(2, 9, 0.4), (5, 4, 1.9)], "f", "F")
    _ridge(c, 104, [(1, 10, 2.2), (3, 5, 0.6), (7, 2, 1.0)], "v", "V")
    c.ellipse(36, 166, 34, 10, "B")
    c.ellipse(36, 165, 31, 8, "b")
    c.rect(24, 163, 16, 1, "c")
    rng = Rng(71)
    for _ in range(18):
        x, y = rng.below(PAGE_W), 112 + rng.below(64)
        if abs(x - 36) > 44 or y < 150:
            _tree(c, x, y, "n", "N")
    for _ in range(30):
        c.rect(rng.below(PAGE_W), 110 + rng.below(70), 1, 2, "l")
    _path(c, PATHS["map_world1"], STOPS["map_world1"], "D", "t")
    return c


def map_world2():
    """Stone peaks at dusk over a lake: snow caps, dark pines and a path along the shore up to a
    watchtower."""
    c = Canvas(PAGE_W, PAGE_H)
    _dithered_sky(c, "P", "p", 80)
    c.rect(0, 80, PAGE_W, PAGE_H - 80, "p")
    _horizon_glow(c, 60, "m")
    c.ellipse(250, 38, 12, 12, "e")
    for peak_x, peak_y, half in ((40, 44, 60), (130, 30, 70), (214, 50, 56), (300, 40, 62)):
        c.polygon([(peak_x - half, 120), (peak_x + half, 120), (peak_x, peak_y)], "U")
        c.polygon([(peak_x - half * 0.35, 120), (peak_x + half * 0.15, 120), (peak_x, peak_y)], "u")
        c.polygon([(peak_x - 11, peak_y + 16), (peak_x + 11, peak_y + 16), (peak_x, peak_y)], "w")
    _ridge(c, 118, [(2, 6, 1.3), (5, 3, 0.2)], "K", "U")
    _lake(c, 150, 164, 96, 12)
    rng = Rng(83)
    for _ in range(20):
        x, y = rng.below(PAGE_W), 124 + rng.below(54)
        if abs(x - 150) > 100 or y < 148:
            _pine(c, x, y, "N", "k")
    _tower(c, 254, 12, "U", "u", "e")
    _path(c, PATHS["map_world2"], STOPS["map_world2"], "D", "t")
    return c


def _lake(c, cx, cy, rx, ry):
    """Still water at dusk: a dark shore, the lake, and streaks of the evening light on it."""
    c.ellipse(cx, cy, rx + 3, ry + 2, "K")
    c.ellipse(cx, cy, rx, ry, "B")
    c.ellipse(cx, cy - 1, rx - 4, ry - 3, "b")
    for dx, dy, w in ((-40, -4, 18), (-6, 0, 26), (30, -3, 14), (54, 3, 10)):
        c.rect(cx + dx, cy + dy, w, 1, "m")


def _volcano(c, x, top, half, base):
    """A cone of dark rock with a glowing crater and lava running down its flanks."""
    c.polygon([(x - half, base), (x + half, base), (x + 9, top), (x - 9, top)], "K")
    c.polygon([(x - half * 0.4, base), (x + half * 0.1, base), (x, top), (x - 9, top)], "U")
    c.ellipse(x, top, 10, 3, "r")
    c.ellipse(x, top, 7, 2, "y")
    for dx, drift in ((-4, -0.35), (3, 0.3), (-1, 0.05)):
        for y in range(top + 2, base):
            step = y - top
            c.rect(round(x + dx + drift * step + math.sin(step / 5) * 2), y, 2, 1, "o" if step % 7 else "r")
    for k, (dx, dy) in enumerate(((0, -10), (-6, -22), (5, -34), (-2, -46))):
        r = 5 + k * 2
        c.ellipse(x + dx, top + dy, r * 1.3, r, "Z" if k % 2 else "z")


def map_world3():
    """A volcanic land under an ember sky: black ridges, pools and rivers of lava, ash in the air and
    a path of basalt up to the great volcano's fortress."""
    c = Canvas(PAGE_W, PAGE_H)
    _dithered_sky(c, "P", "R", 84)
    c.rect(0, 84, PAGE_W, PAGE_H - 84, "R")
    _horizon_glow(c, 56, "o")
    _ridge(c, 92, [(2, 8, 0.9), (5, 3, 2.4)], "K", "U")
    _volcano(c, 80, 52, 62, 112)
    _volcano(c, 286, 36, 70, 118)
    _ridge(c, 116, [(1, 6, 1.7), (4, 3, 0.3), (9, 1, 1.1)], "k", "K")
    for cx, cy, rx in ((120, 168, 30), (228, 172, 40), (18, 174, 22)):
        c.ellipse(cx, cy, rx + 3, 6, "R")
        c.ellipse(cx, cy, rx, 4, "o")
        c.ellipse(cx - rx * 0.3, cy - 1, rx * 0.4, 1.5, "y")
    rng = Rng(97)
    for _ in range(22):
        x, y = rng.below(PAGE_W), 122 + rng.below(54)
        c.polygon([(x - 4, y + 2), (x + 4, y + 2), (x + 1, y - 5 - rng.below(4))], "k")
    for _ in range(40):
        c.rect(rng.below(PAGE_W), rng.below(110), 1, 1, "o" if rng.below(3) else "y")
    _tower(c, 274, 14, "k", "K", "y")
    _path(c, PATHS["map_world3"], STOPS["map_world3"], "K", "u")
    return c


# Buttons and badges ---------------------------------------------------------------------------

def title_ribbon():
    """A red ribbon with folded tails, for the game's name."""
    c = Canvas(200, 52)
    for side in (1, -1):
        x0 = 0 if side == 1 else 199
        tail = [(x0, 14), (x0 + side * 30, 14), (x0 + side * 30, 46), (x0, 46), (x0 + side * 10, 30)]
        c.polygon(tail, "R")
        c.polygon([(x0 + side * 22, 40), (x0 + side * 30, 46), (x0 + side * 30, 40)], "k")
    c.rect(20, 4, 160, 36, "r")
    c.rect(20, 4, 160, 3, "Y")
    c.rect(20, 37, 160, 3, "Y")
    c.rect(20, 8, 160, 2, "m")
    return c.outlined()


def _disc(c, cy, rx, ry, body_dark, body, shine):
    """A gold-rimmed disc with a shine at its top left, centred at (32, cy)."""
    c.ellipse(32, cy + 2, rx, ry, "Y")
    c.ellipse(32, cy, rx, ry, "y")
    c.ellipse(32, cy, rx - 5, ry - 5, body_dark)
    c.ellipse(32, cy - 1, rx - 7, ry - 7, body)
    c.ellipse(24, cy - 10, 7, 4, shine)


def level_button():
    c = Canvas(64, 64)
    _disc(c, 32, 30, 29, "B", "b", "c")
    return c.outlined()


def level_button_boss():
    """The boss levels' button: a red disc with horns, so the fight ahead shows on the map."""
    c = Canvas(64, 64)
    for side in (1, -1):
        base = 32 + side * 14
        c.polygon([(base - 7, 14), (base + 7, 14), (32 + side * 30, 1)], "w")
        c.polygon([(base - 3, 14), (base + 5 * side, 12), (32 + side * 29, 3)], "G")
    _disc(c, 34, 29, 27, "R", "r", "m")
    return c.outlined()


def badge_lock():
    c = Canvas(26, 30)
    c.ellipse(13, 11, 8, 8, "g")
    c.ellipse(13, 11, 5, 5, ".")
    c.rect(8, 11, 2, 5, "g")
    c.rect(16, 11, 2, 5, "g")
    body = Canvas(26, 30)
    body.rect(3, 14, 20, 15, "Y")
    body.rect(4, 15, 18, 12, "y")
    body.rect(12, 18, 3, 7, "k")
    body.ellipse(13.5, 19, 2.5, 2.5, "k")
    c.paste(body)
    return c.outlined()


def badge_open():
    """A bobbing marker over the level to play next."""
    c = Canvas(30, 28)
    c.polygon([(1, 2), (29, 2), (15, 27)], "o")
    c.polygon([(6, 5), (24, 5), (15, 21)], "y")
    c.rect(10, 6, 6, 2, "e")
    return c.outlined()


def star_points(cx, cy, outer, inner):
    """The ten corners of a five-pointed star standing on two points."""
    points = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def badge_pass():
    c = Canvas(28, 28)
    points = star_points(14, 15, 13, 5.5)
    c.polygon(points, "Y")
    inner = [(14 + (p[0] - 14) * 0.7, 15 + (p[1] - 15) * 0.7) for p in points]
    c.polygon(inner, "y")
    c.rect(11, 9, 3, 2, "e")
    return c.outlined()


def world_card(paint):
    """A framed little landscape of the world."""
    c = Canvas(120, 72)
    c.rect(0, 0, 120, 72, "K")
    art = Canvas(112, 64)
    paint(art)
    c.paste(art, 4, 4)
    c.rect(0, 0, 120, 2, "G")
    return c.outlined()


def meadow_card(art):
    _dithered_sky(art, "a", "A", 40)
    art.rect(0, 40, 112, 24, "A")
    _ridge(art, 40, [(1, 6, 0.4), (3, 3, 1.9)], "f", "F")
    _ridge(art, 50, [(1, 5, 2.2), (2, 3, 0.6)], "v", "V")
    for x in (18, 52, 90):
        _tree(art, x, 58, "n", "N")


def dusk_card(art):
    _dithered_sky(art, "P", "p", 40)
    art.rect(0, 40, 112, 24, "p")
    for px, py, half in ((30, 14, 34), (80, 10, 38)):
        art.polygon([(px - half, 64), (px + half, 64), (px, py)], "U")
        art.polygon([(px - 7, py + 10), (px + 7, py + 10), (px, py)], "w")
    _ridge(art, 52, [(1, 3, 1.3), (3, 2, 0.2)], "K", "U")
    _lake(art, 56, 60, 40, 4)
    for x in (6, 106):
        _pine(art, x, 60, "N", "k")


def volcano_card(art):
    _dithered_sky(art, "P", "R", 40)
    art.rect(0, 40, 112, 24, "R")
    _volcano(art, 60, 20, 40, 56)
    _ridge(art, 54, [(1, 3, 0.7), (3, 2, 2.0)], "k", "K")
    art.ellipse(26, 61, 16, 3, "o")
    art.ellipse(90, 62, 14, 2, "o")


def page_dot():
    c = Canvas(16, 16)
    c.ellipse(8, 8, 7, 7, "w")
    return c.outlined()


def switch(on):
    """A slide switch: green with the knob right when on, grey with the knob left when off."""
    c = Canvas(72, 36)
    body, shade = ("n", "N") if on else ("g", "K")
    c.ellipse(18, 19, 16, 16, shade)
    c.ellipse(54, 19, 16, 16, shade)
    c.rect(18, 3, 36, 32, shade)
    c.ellipse(18, 17, 15, 14, body)
    c.ellipse(54, 17, 15, 14, body)
    c.rect(18, 3, 36, 28, body)
    knob = 54 if on else 18
    c.ellipse(knob, 18, 13, 13, "G")
    c.ellipse(knob, 16, 12, 11, "w")
    return c.outlined()


def glyph(grid):
    c = Canvas(len(grid[0]) + 4, len(grid) + 4)
    c.blit(grid, 2, 2)
    return c.outlined()
