"""Mechanisms: the rising gate (a portcullis three units high), its lock sign (shut, open) and the key
hint shown beside it, a pressure plate (up, pressed), a spring pad (idle, bouncing), a teleport pad
(swirling), the dark room's cover, the pulley's wheel and deck, the pendulum's spiked ball, a
spinning spiked bar, a breakable barrel and a turning arrow target. Pivots are at the bottom middle
unless noted; the pressure plate's is at the top of its base, the ground line."""
import math

from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)
PLATE_PIVOT = (0.5, 5 / 12)  # the plate's base lies in the ground, its top flush with it when pressed


def sheets(palette, art_dir):
    sheet = Sheet("switches", palette)
    sheet.frame("gate_bars", gate_bars())
    sheet.frame("lock_shut", lock(False), CENTRE)
    sheet.frame("lock_open", lock(True), CENTRE)
    sheet.clip("key_hint", [key_hint(bob) for bob in (0, 1)], 3, True)
    sheet.clip("plate_up", [pressure_plate(False)], 1, False, PLATE_PIVOT)
    sheet.clip("plate_down", [pressure_plate(True)], 1, False, PLATE_PIVOT)
    sheet.clip("spring_idle", [spring(0)], 1, False)
    sheet.clip("spring_push", [spring(s) for s in (2, -1, 1, 0)], 16, False)
    sheet.clip("teleport", [teleport(phase) for phase in range(4)], 10, True)
    sheet.frame("dark", dark(), CENTRE)
    sheet.frame("pulley_wheel", pulley_wheel(), CENTRE)
    sheet.frame("pulley_deck", pulley_deck(), (0.5, 1.0))
    sheet.frame("pendulum_ball", pendulum_ball(), CENTRE)
    sheet.frame("spinner", spinner(), CENTRE)
    sheet.frame("barrel", barrel(0))
    sheet.frame("barrel_cracked", barrel(1))
    sheet.clip("target_idle", [target(0)], 1, False, CENTRE)
    sheet.clip("target_open", [target(1)], 1, False, CENTRE)
    return [sheet]


def gate_bars():
    """Four iron bars with two cross-bands and spiked feet, 32x96 (one unit by three)."""
    c = Canvas(32, 96)
    for x in (4, 12, 19, 27):
        c.rect(x - 1, 4, 3, 92, "g")
        c.rect(x - 1, 4, 1, 92, "G")
        c.polygon([(x - 2, 5), (x + 0.5, 0), (x + 3, 5)], "G")
    for y in (30, 70):
        c.rect(1, y, 30, 4, "K")
        c.rect(1, y, 30, 1, "g")
    return c.outlined()


def lock(is_open):
    """A padlock, red and shut or green and sprung open, 16x16."""
    c = Canvas(16, 16)
    lift = 3 if is_open else 0
    c.rect(4, 1 + lift, 2, 6, "G")
    c.rect(10, 1, 2, 6, "G")
    c.rect(4, 1 + lift, 8, 2, "G")
    body = "n" if is_open else "r"
    c.rect(2, 7, 12, 8, body)
    c.rect(2, 7, 12, 2, "N" if is_open else "R")
    c.rect(7, 10, 2, 3, "k")
    return c.outlined()


def key_hint(bob):
    """A speech bubble with a golden key in it, bobbing a pixel, 20x20."""
    c = Canvas(20, 20)
    top = 1 + bob
    c.rect(1, top, 18, 13, "w")
    c.polygon([(7, top + 12), (10, top + 17), (12, top + 12)], "w")
    c.ellipse(6, top + 6, 2.5, 2.5, "Y")
    c.ellipse(6, top + 6, 1, 1, "w")
    c.rect(8, top + 5, 8, 2, "Y")
    c.rect(13, top + 7, 1, 2, "Y")
    c.rect(15, top + 7, 1, 2, "Y")
    return c.outlined()


def pressure_plate(pressed):
    """A stone base with a red plate that sinks when pressed, 32x12."""
    c = Canvas(32, 12)
    c.rect(0, 7, 32, 5, "U")
    c.rect(0, 7, 32, 1, "u")
    height = 2 if pressed else 5
    c.rect(4, 7 - height, 24, height, "n" if pressed else "r")
    c.rect(4, 7 - height, 24, 1, "l" if pressed else "m")
    return c.outlined()


def spring(squash):
    """A coiled spring under a plate; squash 2 is pressed flat, -1 stretched, 32x32."""
    c = Canvas(32, 32)
    c.rect(2, 27, 28, 5, "U")
    top = 14 + squash * 4
    coils = 4
    for i in range(coils):
        y = top + 4 + i * (27 - top - 4) / coils
        c.rect(7, round(y), 18, 2, "G" if i % 2 else "g")
    c.rect(4, top, 24, 4, "r")
    c.rect(4, top, 24, 1, "m")
    return c.outlined()


def teleport(phase):
    """A glowing pad with a swirl of sparks rising above it, 40x64."""
    c = Canvas(40, 64)
    c.ellipse(19.5, 58, 18, 5, "P")
    c.ellipse(19.5, 57, 14, 3, "p")
    for i in range(6):
        a = (i / 6 + phase / 4) * math.tau
        h = 50 - ((i * 8 + phase * 4) % 44)
        x = 19.5 + 12 * math.cos(a)
        c.ellipse(x, h, 1.5, 1.5, "c" if i % 2 else "m")
    return c


def dark():
    """A plain dark square, one unit, stretched over a room by its entity's scale (pivot in the middle)."""
    return Canvas(32, 32, "k")


def pulley_wheel():
    """A grooved wheel with four spokes, 32x32."""
    c = Canvas(32, 32)
    c.ellipse(15.5, 15.5, 15, 15, "g")
    c.ellipse(15.5, 15.5, 12, 12, "K")
    c.ellipse(15.5, 15.5, 10, 10, "U")
    for a in range(4):
        ang = a * math.pi / 2 + math.pi / 4
        c.capsule(15.5, 15.5, 15.5 + 9 * math.cos(ang), 15.5 + 9 * math.sin(ang), 1.2, "g")
    c.ellipse(15.5, 15.5, 3, 3, "G")
    return c.outlined()


def pulley_deck():
    """A wooden deck two units wide with a rope ring in the middle, 64x12 (pivot top middle)."""
    c = Canvas(64, 12)
    c.rect(0, 4, 64, 8, "d")
    c.rect(0, 4, 64, 2, "t")
    for x in range(8, 64, 12):
        c.rect(x, 6, 1, 6, "D")
    c.ellipse(31.5, 2.5, 3, 2.5, "G")
    c.ellipse(31.5, 2.5, 1.5, 1, ".")
    return c.outlined()


def pendulum_ball(spikes=8):
    """A steel ball with spikes all round, 40x40."""
    c = Canvas(40, 40)
    for i in range(spikes):
        a = i * math.tau / spikes
        tip = (19.5 + 19 * math.cos(a), 19.5 + 19 * math.sin(a))
        left = (19.5 + 11 * math.cos(a - 0.3), 19.5 + 11 * math.sin(a - 0.3))
        right = (19.5 + 11 * math.cos(a + 0.3), 19.5 + 11 * math.sin(a + 0.3))
        c.polygon([left, tip, right], "G")
    c.ellipse(19.5, 19.5, 12, 12, "g")
    c.ellipse(16, 16, 4, 4, "G")
    return c.outlined()


def spinner():
    """A bar three units long with spikes on both sides and a hub, 96x20."""
    c = Canvas(96, 20)
    for x in range(4, 92, 8):
        c.polygon([(x, 7), (x + 4, 0.5), (x + 8, 7)], "G")
        c.polygon([(x, 13), (x + 4, 19.5), (x + 8, 13)], "G")
    c.rect(1, 7, 94, 6, "R")
    c.rect(1, 7, 94, 2, "r")
    c.ellipse(47.5, 9.5, 5, 5, "K")
    c.ellipse(47.5, 9.5, 2, 2, "G")
    return c.outlined()


def barrel(cracks):
    """A wooden barrel with iron hoops, 24x30; cracked shows splits."""
    c = Canvas(24, 30)
    c.ellipse(11.5, 15, 11, 14.5, "d")
    c.rect(1, 1, 22, 28, "d")
    for y in (5, 23):
        c.rect(1, y, 22, 2, "K")
    for x in (7, 16):
        c.rect(x, 1, 1, 28, "D")
    if cracks:
        for x0, y0, x1, y1 in ((5, 9, 9, 16), (9, 16, 6, 21), (17, 8, 14, 14)):
            c.capsule(x0, y0, x1, y1, 0.5, "k")
    return c.outlined()


def target(open_):
    """A round target with an arrow showing its turn; open lights the centre, 32x32."""
    c = Canvas(32, 32)
    c.ellipse(15.5, 15.5, 15, 15, "w")
    c.ellipse(15.5, 15.5, 11, 11, "r")
    c.ellipse(15.5, 15.5, 7, 7, "w")
    c.ellipse(15.5, 15.5, 3.5, 3.5, "y" if open_ else "r")
    c.polygon([(22, 11), (30, 15.5), (22, 20)], "K")
    return c.outlined()
