"""Art of the menus' remote-control helpers and the skill (dart) buttons: the first-start notice's
badge, the glow a button wears while a pointer holds it, the dart thrown at a touched point with
its hit spark, and the shade that turns round a skill button while it cools down. Pivots are
centres."""
import math

from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)
GLOW_W, GLOW_H = 104, 48  # a main menu button (96x40 art) with a 4 px halo round it


def sheets(palette, art_dir):
    sheet = Sheet("navigation", palette)
    sheet.frame("notice_badge", notice_badge(), CENTRE)
    sheet.clip("glow_idle", [Canvas(GLOW_W, GLOW_H)], 1, False, CENTRE)
    sheet.clip("glow_holding", [button_glow(width) for width in (2, 3, 4, 3)], 10, True, CENTRE)
    sheet.clip("dart_fly", [dart(t) for t in (0.0, 0.25, 0.5, 0.75, 1.0)], 20, False, CENTRE)
    sheet.clip("dart_stuck", [dart(1.0)], 1, False, CENTRE)
    sheet.clip("dart_spark", [spark(r) for r in (4, 8, 12, 14)], 20, False, CENTRE)
    sheet.frame("cooldown_disc", cooldown_disc(), CENTRE)
    sheet.frame("skill_ring", skill_ring(), CENTRE)
    return [sheet]


def notice_badge():
    """A round gold seal with a white tick: the notice asks the player to agree."""
    c = Canvas(56, 56)
    for k in range(12):
        a = k * math.tau / 12
        c.ellipse(28 + 22 * math.cos(a), 28 + 22 * math.sin(a), 6, 6, "Y")
    c.ellipse(28, 28, 22, 22, "y")
    c.ellipse(28, 28, 17, 17, "Y")
    c.capsule(18, 29, 25, 36, 2.5, "w")
    c.capsule(25, 36, 38, 20, 2.5, "w")
    c.ellipse(21, 17, 4, 2.5, "e")
    return c.outlined()


def button_glow(width):
    """A halo round the button's edge, `width` pixels thick, pulsing as it is held."""
    c = Canvas(GLOW_W, GLOW_H)
    _rounded_ring(c, 0, 0, GLOW_W, GLOW_H, 10, width, "e")
    _rounded_ring(c, 0, 0, GLOW_W, GLOW_H, 10, 1, "y")
    return c


def _rounded_ring(c, x, y, w, h, r, width, char):
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            if _edge_distance(xx + 0.5, yy + 0.5, x, y, w, h, r) <= width:
                c.set(xx, yy, char)


def _edge_distance(px, py, x, y, w, h, r):
    """How far inside a rounded rectangle a point lies (negative outside)."""
    qx = abs(px - (x + w / 2)) - (w / 2 - r)
    qy = abs(py - (y + h / 2)) - (h / 2 - r)
    outside = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0)
    return r - outside if outside <= r else -1


def dart(t):
    """The dart coming in from the top left, shrinking as it flies into the screen, 0 to 1."""
    c = Canvas(40, 40)
    size = 1.6 - 0.6 * t
    tip_x, tip_y = 20 + 10 * (1 - t), 20 + 10 * (1 - t)
    back_x, back_y = tip_x - 14 * size, tip_y - 14 * size
    c.capsule(back_x, back_y, tip_x, tip_y, 1.5 * size, "g")
    c.polygon([(tip_x, tip_y), (tip_x - 5 * size, tip_y - 1.5 * size), (tip_x - 1.5 * size, tip_y - 5 * size)], "G")
    c.polygon([(back_x, back_y), (back_x - 5 * size, back_y + 1 * size), (back_x + 1 * size, back_y + 3 * size)], "r")
    c.polygon([(back_x, back_y), (back_x + 1 * size, back_y - 5 * size), (back_x + 3 * size, back_y + 1 * size)], "r")
    return c.outlined()


def spark(radius):
    """An eight-pointed star of light where the dart lands, opening out."""
    c = Canvas(32, 32)
    for k in range(8):
        a = k * math.tau / 8
        length = radius if k % 2 == 0 else radius * 0.6
        c.capsule(16, 16, 16 + length * math.cos(a), 16 + length * math.sin(a), 1.2, "e")
    c.ellipse(16, 16, max(2, 6 - radius / 3), max(2, 6 - radius / 3), "w")
    return c


def cooldown_disc():
    """The dark disc laid over a skill button and filled round as its dart flies."""
    c = Canvas(64, 64)
    c.ellipse(32, 32, 30, 30, "x")
    return c


def skill_ring():
    """The gold ring that marks a skill button among the on-screen controls."""
    c = Canvas(72, 72)
    for y in range(72):
        for x in range(72):
            d = math.hypot(x + 0.5 - 36, y + 0.5 - 36)
            if 30 < d <= 34:
                c.set(x, y, "y" if (x + y) % 6 else "Y")
    return c
