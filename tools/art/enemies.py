"""Enemies, facing right: a walker (a horned purple blob on stubby feet) and a flyer (a bee).
Each has a moving clip, a hurt flash and a dead frame."""
from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)
HURT = {"p": "w", "P": "G", "m": "w", "y": "w", "Y": "G", "K": "g", "o": "w"}  # hit flash


def sheets(palette, art_dir):
    sheet = Sheet("enemies", palette)
    sheet.clip("walker_walk", [walker(step) for step in range(4)], 8, True)
    sheet.clip("walker_hurt", [walker(0).recoloured(HURT)], 1, False)
    sheet.clip("walker_dead", [walker_flat()], 1, False)
    sheet.clip("flyer_fly", [flyer(step) for step in range(4)], 16, True, CENTRE)
    sheet.clip("flyer_hurt", [flyer(0).recoloured(HURT)], 1, False, CENTRE)
    sheet.clip("flyer_dead", [flyer(1, dead=True)], 1, False, CENTRE)
    return [sheet]


def _eye(c, x, y, angry=True):
    c.ellipse(x, y, 3, 3.5, "w")
    c.rect(round(x), round(y) - 1, 2, 3, "k")
    if angry:
        c.capsule(x - 3, y - 4.5, x + 2.5, y - 2.5, 0.8, "k")


def walker(step):
    """32x32, feet on the bottom row; its body squashes a little as the feet alternate."""
    c = Canvas(32, 32)
    lift = (0, 1, 0, -1)[step]
    squash = (0, 1, 0, 1)[step]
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
    c.paste(body.outlined())
    return c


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
