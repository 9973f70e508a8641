"""Level objects: the finish flag (waving), the checkpoint post (off and on), a crate and an
ammunition crate, a spring, a spike trap, a barred gate, a door, a moving platform, crumbling and
bonus blocks, a chest, a pressure switch and a teleport. Pivots are at the bottom middle unless noted."""
import math

from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

FLAG_POLE_X = 6


def sheets(palette, art_dir):
    sheet = Sheet("level", palette)
    pivot = ((FLAG_POLE_X + 1) / 40, 0.0)
    sheet.clip("finish", [finish_flag(phase) for phase in range(4)], 8, True, pivot)
    sheet.clip("checkpoint_off", [checkpoint(False, 0)], 1, False)
    sheet.clip("checkpoint_on", [checkpoint(True, phase) for phase in range(3)], 8, True)
    sheet.frame("crate", crate())
    sheet.frame("ammo_crate", ammo_crate())
    sheet.clip("spring_idle", [spring(0)], 1, False)
    sheet.clip("spring_bounce", [spring(s) for s in (1, -1, 0)], 16, False)
    sheet.frame("spikes", spikes_trap())
    sheet.clip("gate_closed", [gate(0)], 1, False)
    sheet.clip("gate_open", [gate(t / 4) for t in range(1, 5)], 10, False)
    sheet.frame("door_closed", door(False))
    sheet.frame("door_open", door(True))
    sheet.frame("platform", moving_platform(), (0.5, 1.0))
    sheet.clip("block_crumble", [breakable_block(cracks) for cracks in range(3)], 8, False)
    sheet.frame("bonus_block", bonus_block(False))
    sheet.frame("bonus_block_used", bonus_block(True))
    sheet.frame("chest_closed", chest(False))
    sheet.frame("chest_open", chest(True))
    sheet.frame("switch_off", pressure_switch(False))
    sheet.frame("switch_on", pressure_switch(True))
    sheet.clip("teleport", [teleport(phase) for phase in range(4)], 10, True)
    return [sheet]


def _cloth(c, x0, top, width, height, phase, colours):
    """A flag fixed at x0 whose free end ripples; colours alternate in checks."""
    for x in range(width):
        wave = round(1.6 * math.sin((x / width) * math.tau * 0.9 - phase * math.tau / 4) * x / width)
        for y in range(height):
            check = ((x // 4) + (y // 4)) % 2
            c.set(x0 + x, top + wave + y, colours[check])


def finish_flag(phase):
    c = Canvas(40, 64)
    _cloth(c, FLAG_POLE_X + 2, 6, 26, 16, phase, "wK")
    pole = Canvas(40, 64)
    pole.rect(FLAG_POLE_X, 4, 3, 56, "G")
    pole.rect(FLAG_POLE_X + 2, 4, 1, 56, "g")
    pole.ellipse(FLAG_POLE_X + 1.5, 3.5, 3, 3, "y")
    pole.rect(FLAG_POLE_X - 4, 59, 11, 4, "u")
    out = c.outlined()
    out.paste(pole.outlined())
    return out


def checkpoint(on, phase):
    c = Canvas(32, 48)
    cloth = Canvas(32, 48)
    if on:
        _cloth(cloth, 15, 6, 13, 9, phase, "ll")
        cloth.rect(15, 7 + 2, 2, 5, "n")
    else:
        cloth.polygon([(15, 34), (22, 37), (15, 41)], "g")
    post = Canvas(32, 48)
    post.rect(13, 5, 2, 40, "d")
    post.rect(14, 5, 1, 40, "D")
    post.ellipse(14, 4.5, 2.5, 2.5, "y" if on else "g")
    post.rect(9, 43, 10, 4, "u")
    c.paste(cloth.outlined())
    c.paste(post.outlined())
    return c


def crate():
    """A wooden crate with a cross brace, 32x32."""
    c = Canvas(32, 32)
    c.rect(1, 1, 30, 30, "d")
    c.rect(1, 1, 30, 3, "t")
    c.rect(1, 28, 30, 3, "D")
    c.rect(1, 1, 3, 30, "t")
    c.rect(28, 1, 3, 30, "D")
    c.capsule(6, 6, 26, 26, 1.6, "D")
    c.capsule(6, 26, 26, 6, 1.6, "t")
    for x, y in ((3, 3), (28, 3), (3, 28), (28, 28)):
        c.set(x, y, "K")
    c = c.outlined()
    c.rect(0, 0, 32, 1, "k")
    return c


def ammo_crate():
    """The crate with three cartridges stencilled on a dark plate: shoot it for a gun."""
    c = crate()
    c.rect(8, 9, 16, 14, "K")
    for x in (10, 15, 20):
        c.rect(x, 14, 3, 7, "Y")
        c.rect(x, 12, 3, 2, "y")
        c.set(x + 1, 11, "y")
    return c


def spring(squeeze):
    """A spring pad, 32x32 on the bottom row; squeeze 0 rests, 1 is pressed, -1 bounced."""
    c = Canvas(32, 32)
    top = 14 + 6 * squeeze
    coil = Canvas(32, 32)
    turns = 4
    for k in range(turns):
        y0 = top + 3 + (28 - top - 3) * k / turns
        y1 = top + 3 + (28 - top - 3) * (k + 0.5) / turns
        coil.capsule(10, y0, 22, y1, 1.0, "G")
    base = Canvas(32, 32)
    base.rect(6, 28, 20, 3, "K")
    pad = Canvas(32, 32)
    pad.rect(4, top, 24, 4, "r")
    pad.rect(4, top, 24, 1, "m")
    for layer in (coil, base, pad):
        c.paste(layer.outlined())
    return c


def spikes_trap():
    """A row of three spikes, 32x16, standing on the bottom row."""
    c = Canvas(32, 16)
    for i in range(3):
        x0 = 2 + i * 9.5
        c.polygon([(x0, 14), (x0 + 4.5, 1.5), (x0 + 9, 14)], "G")
        c.polygon([(x0 + 4.5, 1.5), (x0 + 9, 14), (x0 + 4.5, 14)], "g")
    c.rect(1, 12, 30, 3, "K")
    return c.outlined()


def gate(opening):
    """A barred gate two units high; opening 0..1 lifts the bars into the frame."""
    c = Canvas(32, 64)
    frame = Canvas(32, 64)
    frame.rect(0, 0, 32, 6, "U")
    frame.rect(0, 1, 32, 1, "u")
    bars = Canvas(32, 64)
    lift = round(opening * 54)
    for x in (5, 12, 19, 26):
        bars.rect(x - 1, 6, 3, 58 - lift, "g")
        bars.rect(x - 1, 6, 1, 58 - lift, "G")
    if 58 - lift > 8:
        bars.rect(2, 30 - min(lift, 24), 28, 3, "K")
    c.paste(bars.outlined())
    c.paste(frame.outlined())
    return c


def door(is_open):
    """A wooden door with a keyhole, 32x48; open shows the dark doorway."""
    c = Canvas(32, 48)
    c.rect(2, 2, 28, 45, "U")
    c.ellipse(16, 10, 14, 9, "U")
    if is_open:
        c.rect(5, 6, 22, 41, "k")
        c.ellipse(16, 12, 11, 7, "k")
    else:
        c.rect(5, 8, 22, 39, "d")
        c.ellipse(16, 12, 11, 6, "d")
        for x in (10, 16, 22):
            c.rect(x, 8, 1, 39, "D")
        c.ellipse(21.5, 28, 1.6, 1.6, "y")
        c.rect(21, 29, 1, 3, "K")
    return c.outlined()


def moving_platform():
    """A steel girder platform three units wide and half a unit thick, with rivets."""
    c = Canvas(96, 16)
    c.rect(1, 1, 94, 14, "g")
    c.rect(1, 1, 94, 3, "G")
    c.rect(1, 12, 94, 3, "K")
    for x in range(6, 96, 12):
        c.rect(x, 7, 2, 2, "K")
        c.set(x, 7, "G")
    for x in (1, 94):
        c.rect(x, 1, 1, 14, "K")
    return c.outlined()


def breakable_block(cracks):
    """A sandstone block; cracks 0..2 show it wearing down (collapsing and breakable blocks)."""
    c = Canvas(32, 32)
    c.rect(0, 0, 32, 32, "t")
    c.rect(0, 0, 32, 2, "e")
    c.rect(0, 29, 32, 3, "Y")
    c.rect(0, 15, 32, 1, "Y")
    c.rect(15, 0, 1, 15, "Y")
    c.rect(8, 16, 1, 13, "Y")
    c.rect(24, 16, 1, 13, "Y")
    lines = [((5, 4), (10, 10), (8, 14)), ((20, 18), (26, 22), (23, 28)), ((12, 20), (16, 24))]
    for crack in lines[:cracks + (1 if cracks == 2 else 0)]:
        for a, b in zip(crack, crack[1:]):
            c.capsule(a[0], a[1], b[0], b[1], 0.6, "D")
    c.rect(0, 0, 32, 1, "k")
    c.rect(0, 31, 32, 1, "k")
    c.rect(0, 0, 1, 32, "k")
    c.rect(31, 0, 1, 32, "k")
    return c


def bonus_block(used):
    """The block that gives a coin when bumped from below; used, it turns plain."""
    c = Canvas(32, 32)
    c.rect(1, 1, 30, 30, "U" if used else "o")
    if not used:
        c.rect(1, 1, 30, 2, "y")
        c.rect(1, 28, 30, 3, "R")
        c.ellipse(16, 15, 6, 6, "Y")
        c.ellipse(16, 15, 4.5, 4.5, "y")
        c.rect(15, 11, 2, 8, "Y")
    for x, y in ((3, 3), (27, 3), (3, 27), (27, 27)):
        c.rect(x, y, 2, 2, "K")
    return c.outlined()


def chest(is_open):
    c = Canvas(32, 32)
    body = Canvas(32, 32)
    body.rect(3, 14, 26, 16, "d")
    body.rect(3, 14, 26, 2, "t")
    body.rect(3, 20, 26, 2, "Y")
    body.rect(14, 18, 4, 6, "y")
    body.rect(15, 20, 2, 2, "K")
    lid = Canvas(32, 32)
    if is_open:
        lid.rect(3, 4, 26, 9, "d")
        lid.rect(3, 4, 26, 2, "t")
        lid.rect(3, 10, 26, 3, "D")
        body.rect(5, 14, 22, 3, "k")
        body.ellipse(12, 15, 3, 2, "y")
        body.ellipse(19, 15, 3, 2, "y")
    else:
        lid.rect(3, 7, 26, 8, "d")
        lid.ellipse(16, 8, 13, 3, "d")
        lid.rect(3, 8, 26, 2, "t")
        lid.rect(3, 12, 26, 2, "Y")
    c.paste(lid.outlined())
    c.paste(body.outlined())
    return c


def pressure_switch(pressed):
    c = Canvas(32, 16)
    c.rect(2, 12, 28, 3, "U")
    height = 2 if pressed else 5
    c.rect(7, 12 - height, 18, height, "l" if pressed else "r")
    c.rect(7, 12 - height, 18, 1, "w")
    return c.outlined()


def teleport(phase):
    """A swirling portal two units high; the rings turn with the phase."""
    c = Canvas(40, 64)
    c.ellipse(20, 32, 17, 29, "P")
    for k, colour in enumerate("pcw"):
        rx, ry = 14 - 4 * k, 25 - 7 * k
        c.ellipse(20, 32, rx, ry, colour)
    for k in range(6):
        a = k * math.tau / 6 + phase * math.tau / 12
        c.rect(round(20 + 12 * math.cos(a)), round(32 + 22 * math.sin(a)), 2, 2, "w")
    return c.outlined()
