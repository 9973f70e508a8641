"""Interface art, laid out for a 1280x720 canvas: buttons (normal and pressed), a panel whose
8 px border can be nine-sliced, heart, coin and life (the hero's head) icons, the on-screen joystick and white glyphs
for button faces. Pivots are centres."""
import math
import os

from assetgen.canvas import Canvas
from assetgen.grids import load
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)
BUTTON_COLOURS = {"blue": ("c", "b", "B"), "green": ("l", "n", "N"), "red": ("m", "r", "R"),
                  "yellow": ("e", "y", "Y")}


def sheets(palette, art_dir):
    glyphs = load(os.path.join(art_dir, "ui.txt"), palette)
    hero = load(os.path.join(art_dir, "hero.txt"), palette)
    sheet = Sheet("ui", palette)
    for colour in BUTTON_COLOURS:
        sheet.frame(f"button_{colour}", button(96, 40, colour, False), CENTRE)
        sheet.frame(f"button_{colour}_pressed", button(96, 40, colour, True), CENTRE)
    sheet.frame("button_round", round_button(False), CENTRE)
    sheet.frame("button_round_pressed", round_button(True), CENTRE)
    sheet.frame("panel", panel(), CENTRE)
    sheet.frame("joystick_base", joystick_base(), CENTRE)
    sheet.frame("joystick_knob", joystick_knob(), CENTRE)
    sheet.frame("icon_heart", icon_heart(), CENTRE)
    sheet.frame("icon_heart_empty", icon_heart(empty=True), CENTRE)
    sheet.frame("icon_coin", icon_coin(), CENTRE)
    # Lives are the hero's head, so the heart can stand for health alone.
    sheet.frame("icon_life", glyph(hero["head"]), CENTRE)
    for name, grid in glyphs.items():
        sheet.frame(f"icon_{name}", glyph(grid), CENTRE)
    return [sheet]


def _rounded_rect(c, x, y, w, h, r, char):
    c.rect(x + r, y, w - 2 * r, h, char)
    c.rect(x, y + r, w, h - 2 * r, char)
    for cx, cy in ((x + r, y + r), (x + w - r, y + r), (x + r, y + h - r), (x + w - r, y + h - r)):
        c.ellipse(cx, cy, r, r, char)


def button(w, h, colour, pressed):
    """A raised button; pressed sinks it by its 4 px lip."""
    light, body, dark = BUTTON_COLOURS[colour]
    c = Canvas(w, h)
    lip = 0 if pressed else 4
    _rounded_rect(c, 1, 5, w - 2, h - 6, 6, dark)
    _rounded_rect(c, 1, 5 - lip, w - 2, h - 10, 6, body)
    c.rect(8, 7 - lip, w - 16, 2, light)
    return c.outlined()


def round_button(pressed):
    c = Canvas(64, 64)
    lip = 0 if pressed else 4
    c.ellipse(32, 34, 29, 28, "K")
    c.ellipse(32, 34 - lip, 29, 28, "g")
    c.ellipse(32, 34 - lip, 25, 24, "G" if not pressed else "g")
    c.ellipse(24, 22 - lip, 7, 4, "w")
    return c.outlined()


def panel():
    """White card with a steel border; the 8 px border stays sharp when nine-sliced."""
    c = Canvas(64, 64)
    _rounded_rect(c, 1, 1, 62, 62, 7, "g")
    _rounded_rect(c, 4, 4, 56, 56, 5, "w")
    c.rect(8, 5, 48, 1, "G")
    return c.outlined()


def joystick_base():
    c = Canvas(112, 112)
    c.ellipse(56, 56, 54, 54, "G")
    c.ellipse(56, 56, 50, 50, "x")
    for k in range(4):
        a = k * math.tau / 4
        x, y = 56 + 40 * math.cos(a), 56 + 40 * math.sin(a)
        c.polygon([(x + 5 * math.cos(a), y + 5 * math.sin(a)),
                   (x + 5 * math.cos(a + 2.1), y + 5 * math.sin(a + 2.1)),
                   (x + 5 * math.cos(a - 2.1), y + 5 * math.sin(a - 2.1))], "G")
    return c


def joystick_knob():
    c = Canvas(56, 56)
    c.ellipse(28, 30, 25, 24, "g")
    c.ellipse(28, 27, 24, 23, "G")
    c.ellipse(21, 19, 6, 4, "w")
    return c.outlined()


def icon_heart(empty=False):
    c = Canvas(20, 18)
    fill, shade = ("g", "K") if empty else ("r", "R")
    for cx in (6, 14):
        c.ellipse(cx, 6.5, 4.5, 4.5, fill)
    c.polygon([(1.5, 7.5), (18.5, 7.5), (10, 16.5)], fill)
    c.polygon([(10, 16.5), (18.5, 7.5), (15, 12)], shade)
    if not empty:
        c.rect(4, 4, 2, 2, "w")
    return c.outlined()


def icon_coin():
    c = Canvas(18, 18)
    c.ellipse(9, 9, 8, 8, "Y")
    c.ellipse(9, 9, 6.5, 6.5, "y")
    c.rect(8, 5, 2, 8, "Y")
    c.rect(5, 5, 2, 2, "e")
    return c.outlined()


def glyph(grid):
    c = Canvas(len(grid[0]) + 4, len(grid) + 4)
    c.blit(grid, 2, 2)
    return c.outlined()
