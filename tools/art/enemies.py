"""Enemies, facing right: a walker (a horned purple blob on stubby feet) and a flyer (a bee).
Each has a moving clip, a hurt flash and a dead frame; the walker also idles, lunges, burrows up,
and has frozen and burning looks. A warning mark floats over an enemy that has seen the hero."""
from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)
HURT = {"p": "w", "P": "G", "m": "w", "y": "w", "Y": "G", "K": "g", "o": "w"}  # hit flash
FROZEN = {"p": "c", "P": "b", "m": "w", "y": "w", "K": "B"}  # iced over
SCORCHED = {"p": "R", "m": "o", "y": "o", "w": "e"}  # glowing with heat


def sheets(palette, art_dir):
    sheet = Sheet("enemies", palette)
    sheet.clip("walker_walk", [walker(step) for step in range(4)], 8, True)
    sheet.clip("walker_hurt", [walker(0).recoloured(HURT)], 1, False)
    sheet.clip("walker_dead", [walker_flat()], 1, False)
    sheet.clip("walker_idle", [walker(0), walker(0, breath=1)], 3, True)
    sheet.clip("walker_attack", [walker(0, lean=lean) for lean in (-2, 3, 5, 2)], 12, False)
    sheet.clip("walker_spawn", [walker_rising(depth) for depth in (24, 18, 12, 6, 0)], 10, False)
    sheet.clip("walker_frozen", [walker_frozen()], 1, False)
    sheet.clip("walker_burning", [walker_burning(flick) for flick in range(3)], 12, True)
    sheet.clip("warning", [warning(bob) for bob in (0, 1)], 4, True, (0.5, 0))
    sheet.clip("flyer_fly", [flyer(step) for step in range(4)], 16, True, CENTRE)
    sheet.clip("flyer_hurt", [flyer(0).recoloured(HURT)], 1, False, CENTRE)
    sheet.clip("flyer_dead", [flyer(1, dead=True)], 1, False, CENTRE)
    return [sheet]


def _eye(c, x, y, angry=True):
    c.ellipse(x, y, 3, 3.5, "w")
    c.rect(round(x), round(y) - 1, 2, 3, "k")
    if angry:
        c.capsule(x - 3, y - 4.5, x + 2.5, y - 2.5, 0.8, "k")


def walker(step, breath=0, lean=0):
    """32x32, feet on the bottom row; its body squashes a little as the feet alternate, swells as
    it breathes and leans forward (lean > 0) to butt with its horns."""
    c = Canvas(32, 32)
    lift = (0, 1, 0, -1)[step]
    squash = (0, 1, 0, 1)[step] + breath
    feet = Canvas(32, 32)
    for side, dy in ((-1, -max(0, lift) * 2), (1, min(0, lift) * 2)):
        feet.ellipse(16 + side * 6, 28 + dy, 3.5, 2.5, "K")
    body = Canvas(32, 32)
    top = 8 + squash
    body.ellipse(16, (top + 27) / 2, 12 + squash * 0.5, (27 - top) / 2, "p")
    body.ellipse(17, (top + 27) / 2 + 4, 9, (27 - top) / 2 - 4, "m")
    body.ellipse(11, top + 5, 3, 2, "w")
    for x in (10, 20):
        body.polygon([(x - 2, top + 2), (x + 2, top + 2), (x + 1 + (x - 15) / 5, top - 5)], "y")
    _eye(body, 22, top + 8)
    body.rect(23, top + 14, 4, 1, "k")
    c.paste(feet.outlined())
    c.paste(body.outlined().shifted(lean, 0))
    return c


def walker_rising(depth):
    """Climbing out of the ground: the walker `depth` pixels down, a mound of dirt at its feet."""
    c = Canvas(32, 32)
    body = walker(0).shifted(0, depth)
    for y in range(32 - 4):
        for x in range(32):
            c.set(x, y, body.get(x, y))
    c.ellipse(16, 30, 14, 3, "d")
    c.ellipse(12, 29, 4, 1.5, "D")
    c.ellipse(22, 30, 3, 1.5, "D")
    return c.outlined()


def walker_frozen():
    """Stiff in a block of ice."""
    c = walker(0).recoloured(FROZEN)
    ice = Canvas(32, 32)
    for x0, y0, w, h in ((3, 5, 26, 1), (3, 30, 26, 1), (3, 5, 1, 26), (28, 5, 1, 26)):
        ice.rect(x0, y0, w, h, "c")
    for x, y in ((5, 7), (6, 8), (7, 9), (25, 7), (24, 26)):
        ice.rect(x, y, 1, 1, "w")
    c.paste(ice)
    return c


def walker_burning(flick):
    """Scorched, with flames licking up its back; three flickers."""
    c = walker(0).recoloured(SCORCHED)
    flames = Canvas(32, 32)
    for i, x in enumerate((9, 15, 21)):
        h = 5 + (i + flick) % 3 * 2
        flames.polygon([(x - 3, 12), (x + 3, 12), (x, 12 - h)], "o")
        flames.polygon([(x - 1.5, 12), (x + 1.5, 12), (x, 12 - h / 2)], "y")
    c.paste(flames.outlined())
    return c


def warning(bob):
    """A red exclamation mark in a white bubble, 16x20, bobbing by a pixel."""
    c = Canvas(16, 20)
    c.ellipse(8, 8 + bob, 7, 7.5, "w")
    c.polygon([(5, 14 + bob), (10, 14 + bob), (7, 19)], "w")
    c.rect(7, 3 + bob, 3, 7, "r")
    c.rect(7, 11 + bob, 3, 2, "r")
    return c.outlined()


def walker_flat():
    c = Canvas(32, 32)
    c.ellipse(16, 27, 13, 4, "p")
    c.ellipse(17, 28, 9, 2, "m")
    c.capsule(19, 25, 23, 27, 0.6, "k")
    c.capsule(19, 27, 23, 25, 0.6, "k")
    return c.outlined()


def flyer(step, dead=False):
    """32x32, centred; four wing positions for a fast buzz."""
    c = Canvas(32, 32)
    wing = Canvas(32, 32)
    # wing centre height and half-height: up, half, down (in front of the body), half
    centre, half = ((6, 6), (9, 4.5), (12.5, 3), (9, 4.5))[1 if dead else step]
    for offset in (-3, 2):
        wing.ellipse(14 + offset, centre, 3.5, half, "c")
        wing.ellipse(13.5 + offset, centre - 1, 1.5, half / 2, "w")
    body = Canvas(32, 32)
    body.ellipse(15, 18, 10, 7, "y")
    for x in (10, 15):
        body.rect(x, 11, 2, 14, "K")
    body.polygon([(4, 17), (7, 15.5), (7, 20.5)], "K")
    if dead:
        body.capsule(19, 15, 23, 19, 0.6, "k")
        body.capsule(19, 19, 23, 15, 0.6, "k")
    else:
        _eye(body, 20.5, 17)
    layers = [body, wing] if step == 2 else [wing, body]  # a lowered wing is in front
    for layer in layers:
        c.paste(layer.outlined())
    return c.upside_down() if dead else c
