"""Enemies of the water and the air, and the water itself. The bat faces right; the diving bird,
the leaping fish and the jumping fish face left, the cart right (their way of attack is their left). A helicopter
with a spinning rotor and its bomb, a flame plant that rises from a pit, a fire ball that leaps
from the lava, and a motor cart that comes roaring out. The water is one wave of its surface and a
splash."""
import math

from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)
HURT = {"K": "G", "g": "w", "y": "w"}  # hit flash


def sheets(palette, art_dir):
    sheet = Sheet("enemies_flying", palette)
    sheet.clip("bat_fly", [bat(step) for step in range(4)], 12, True, CENTRE)
    sheet.clip("bird_fly", [bird(step) for step in range(4)], 10, True, CENTRE)
    sheet.clip("bird_hurt", [bird(1).recoloured(HURT)], 1, False, CENTRE)
    sheet.clip("bird_dead", [bird(1, dead=True).upside_down()], 1, False, CENTRE)
    sheet.clip("heli_fly", [helicopter(blade) for blade in range(3)], 20, True, CENTRE)
    sheet.clip("leaper_wait", [leaper(fin) for fin in (0, 1)], 4, True, CENTRE)
    sheet.clip("jumper_jump", [jumper(beat) for beat in range(2)], 8, True, CENTRE)
    sheet.clip("plant_bite", [plant(jaw) for jaw in (0, 3, 5, 3)], 8, True, (0.5, 0))
    sheet.clip("fireball_burn", [fireball(flick) for flick in range(3)], 12, True, CENTRE)
    sheet.frame("bomb", bomb(), CENTRE)
    sheet.clip("cart_drive", [cart(wheel) for wheel in range(2)], 12, True, (0.5, 0))
    water = Sheet("water", palette)
    water.frame("wave", wave(), (0.5, 0))
    water.clip("splash", [splash(size) for size in range(4)], 14, False, (0.5, 0))
    return [sheet, water]


def _eye(c, x, y, brow=1):
    """An angry eye; brow 1 slopes down to the right (a right-facing face), -1 to the left."""
    c.ellipse(x, y, 2.5, 2.5, "w")
    c.rect(round(x), round(y) - 1, 2, 2, "k")
    c.capsule(x - 2.5, y - 3.5 + brow, x + 2.5, y - 3.5 - brow, 0.7, "k")


def bat(step):
    """32x32, centred: a purple bat with big ears; its wings sweep up and down with `step`."""
    c = Canvas(32, 32)
    lift = (-6, -1, 4, -1)[step]
    wings = Canvas(32, 32)
    for side in (-1, 1):
        tip = 16 + side * 14
        wings.polygon([(16 + side * 3, 14), (tip, 14 + lift), (16 + side * 10, 20), (16 + side * 6, 18)], "P")
    body = Canvas(32, 32)
    body.ellipse(16, 17, 6, 6, "p")
    body.polygon([(11, 13), (13, 5), (15, 12)], "p")
    body.polygon([(17, 12), (19, 5), (21, 13)], "p")
    _eye(body, 18, 16)
    body.polygon([(17, 21), (18, 24), (19, 21)], "w")
    for layer in (wings, body):
        c.paste(layer.outlined())
    return c


def bird(step, dead=False):
    """32x32, centred, facing left: a dark crow with a yellow beak, its wings beating with `step`."""
    c = Canvas(32, 32)
    body = Canvas(32, 32)
    body.ellipse(17, 17, 9, 6, "K")
    body.polygon([(25, 15), (31, 11), (31, 21), (25, 19)], "K")  # tail
    body.ellipse(10, 14, 5, 5, "K")
    body.polygon([(6, 13), (1, 15), (6, 16)], "y")
    if dead:
        body.capsule(8, 11, 11, 14, 0.6, "w")
        body.capsule(8, 14, 11, 11, 0.6, "w")
    else:
        _eye(body, 9, 13, brow=-1)
    wing = Canvas(32, 32)
    lift = (-9, -3, 4, -3)[step]
    wing.polygon([(13, 15), (21, 15), (23 + lift // 3, 15 + lift), (16, 15 + lift)], "g")
    for layer in (body, wing):
        c.paste(layer.outlined())
    return c


def helicopter(blade):
    """64x32, centred: a red helicopter with a glass bubble and a tail boom; the rotor blade's
    length changes as it spins (`blade` 0 to 2) and the bomb hatch shows underneath."""
    c = Canvas(64, 32)
    body = Canvas(64, 32)
    body.ellipse(24, 18, 14, 8, "r")
    body.ellipse(16, 17, 7, 5, "c")
    body.rect(36, 15, 20, 4, "R")
    body.polygon([(54, 10), (59, 10), (58, 19), (54, 19)], "R")
    body.rect(20, 25, 10, 2, "K")  # the hatch
    body.capsule(14, 29, 34, 29, 0.8, "K")
    body.capsule(18, 26, 18, 29, 0.6, "K")
    body.capsule(30, 26, 30, 29, 0.6, "K")
    rotor = Canvas(64, 32)
    half = (20, 12, 4)[blade]
    rotor.rect(23, 7, 2, 3, "K")
    rotor.rect(24 - half, 5, half * 2, 2, "g")
    tail = (3, 1, 2)[blade]
    rotor.capsule(56.5, 14 - tail, 56.5, 14 + tail, 0.8, "g")
    for layer in (body, rotor):
        c.paste(layer.outlined())
    return c


def leaper(fin, jaw=1):
    """48x32, centred, facing left: a big green fish with a mouthful of teeth."""
    c = Canvas(48, 32)
    body = Canvas(48, 32)
    body.polygon([(36, 16), (46, 6), (44, 16), (46, 26)], "N")
    body.polygon([(18, 8), (26, 3 + fin), (30, 9)], "N")
    body.ellipse(22, 16, 15, 9, "n")
    body.ellipse(21, 20, 11, 4, "l")
    body.rect(7, 16 - jaw, 9, jaw * 2, "R")
    for x in (8, 11, 14):
        body.polygon([(x, 16 - jaw), (x + 2, 16 - jaw), (x + 1, 18 - jaw)], "w")
    _eye(body, 14, 11, brow=-1)
    c.paste(body.outlined())
    return c


def jumper(beat):
    """32x32, centred, facing left: a small orange fish flicking its tail."""
    c = Canvas(32, 32)
    body = Canvas(32, 32)
    swing = (-3, 3)[beat]
    body.polygon([(21, 16), (28, 10 + swing), (28, 22 + swing)], "R")
    body.ellipse(15, 16, 8, 6, "o")
    body.ellipse(14, 19, 5, 2, "y")
    _eye(body, 12, 14, brow=-1)
    body.rect(7, 17, 3, 1, "k")
    c.paste(body.outlined())
    return c


def plant(jaw):
    """32x48, foot on the bottom row: a red-spotted flame plant on a green stalk, snapping."""
    c = Canvas(32, 48)
    stalk = Canvas(32, 48)
    stalk.capsule(16, 20, 16, 47, 2, "n")
    stalk.polygon([(16, 36), (6, 30), (9, 38)], "N")
    stalk.polygon([(16, 40), (26, 34), (23, 42)], "N")
    head = Canvas(32, 48)
    head.ellipse(16, 12, 10, 10, "r")
    head.rect(8, 12 - jaw, 16, jaw * 2, "k")
    for x in (9, 13, 17, 21):
        head.polygon([(x, 12 - jaw), (x + 2, 12 - jaw), (x + 1, 14 - jaw)], "w")
    for x, y in ((10, 5), (20, 6), (15, 3)):
        head.ellipse(x, y, 1.5, 1.5, "w")
    for layer in (stalk, head):
        c.paste(layer.outlined())
    return c


def fireball(flick):
    """24x24, centred: a ball of fire, its flames trailing downwards (drawn rising)."""
    c = Canvas(24, 24)
    c.ellipse(12, 10, 7, 7, "r")
    c.polygon([(5, 11), (12 + (flick - 1) * 2, 23), (19, 11)], "r")
    c.ellipse(12, 10, 5, 5, "o")
    c.polygon([(8, 11), (12 - (flick - 1), 20), (16, 11)], "o")
    c.ellipse(12, 9, 3, 3, "y")
    c.ellipse(11, 8, 1.5, 1.5, "e")
    return c.outlined()


def bomb():
    """16x16, centred: the helicopter's round black bomb with a lit fuse."""
    c = Canvas(16, 16)
    c.ellipse(8, 9, 5, 5, "K")
    c.ellipse(6, 7, 1.5, 1.5, "g")
    c.rect(7, 2, 2, 3, "U")
    c.ellipse(9, 1.5, 1.5, 1.5, "y")
    return c.outlined()


def cart(wheel):
    """64x32, wheels on the bottom row, facing right: a motor cart with a spiked ram and a goblin
    driver, exhaust puffing at the back."""
    c = Canvas(64, 32)
    frame = Canvas(64, 32)
    frame.rect(12, 16, 40, 9, "d")
    frame.rect(12, 16, 40, 2, "D")
    frame.polygon([(12, 16), (4, 20), (12, 25)], "g")  # the ram
    for y in (17, 20, 23):
        frame.polygon([(5, y), (0, y + 1), (5, y + 2)], "G")
    frame.rect(30, 8, 10, 8, "N")  # driver
    frame.ellipse(33, 6, 4, 4, "l")
    _eye(frame, 31, 6, brow=-1)
    frame.rect(50, 12 - wheel, 4, 5, "K")  # exhaust
    frame.ellipse(56 + wheel * 2, 9 - wheel * 2, 2 + wheel, 2 + wheel, "z")
    wheels = Canvas(64, 32)
    for x in (18, 44):
        wheels.ellipse(x, 26, 5, 5, "K")
        wheels.ellipse(x, 26, 2, 2, "g")
        dx, dy = ((3, 0), (0, 3))[wheel]
        wheels.capsule(x - dx, 26 - dy, x + dx, 26 + dy, 0.5, "G")
    for layer in (frame, wheels):
        c.paste(layer.outlined())
    return _mirrored(c)


def _mirrored(c):
    out = Canvas(c.width, c.height)
    out.pixels = [row[::-1] for row in c.pixels]
    return out


def wave():
    """32x16, bottom row at the water's body: one rolling wave with foam on its crest."""
    c = Canvas(32, 16)
    for x in range(32):
        crest = 6 + round(1.5 * (1 - math.cos(2 * math.pi * x / 32)))  # crest at both ends: the waves join
        c.rect(x, crest, 1, 16 - crest, "q")
        c.rect(x, crest, 1, 2, "Q")
    return c


def splash(size):
    """32x32, bottom row on the surface: drops thrown up and falling apart."""
    c = Canvas(32, 32)
    rise = (6, 14, 18, 14)[size]
    spread = (3, 6, 9, 12)[size]
    for side in (-1, 1):
        c.capsule(16 + side * spread, 31, 16 + side * (spread + 2), 31 - rise, 1.2, "Q")
        c.ellipse(16 + side * (spread + 3), 30 - rise, 1.5, 1.5, "c")
    if size < 3:
        c.capsule(16, 31, 16, 31 - rise * 0.7, 1.5, "Q")
    return c
