"""More enemies, facing right: a swimmer (a toothy blue fish), an archer (a green goblin with a
bow) and a crawler (a spiky orange beetle). Each moves, flashes when hurt and has a dead frame;
the archer also draws and looses its bow, the swimmer bites, and the flying bee stings."""
from art.enemies import flyer
from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)
HURT = {"b": "w", "B": "G", "c": "w", "n": "w", "N": "G", "l": "w", "o": "w", "r": "w", "R": "G", "d": "G"}


def sheets(palette, art_dir):
    sheet = Sheet("enemies_ground", palette)
    sheet.clip("flyer_sting", [flyer(step).shifted(dx, 0) for step, dx in ((0, -2), (1, 3), (2, 4), (3, 0))],
               10, False, CENTRE)
    sheet.clip("swimmer_swim", [swimmer(step) for step in range(4)], 8, True, CENTRE)
    sheet.clip("swimmer_bite", [swimmer(0, jaw=j) for j in (2, 4, 0)], 10, False, CENTRE)
    sheet.clip("swimmer_hurt", [swimmer(0).recoloured(HURT)], 1, False, CENTRE)
    sheet.clip("swimmer_dead", [swimmer(0, dead=True).upside_down()], 1, False, CENTRE)
    sheet.clip("archer_idle", [archer(0), archer(0, breath=1)], 3, True)
    sheet.clip("archer_walk", [archer(step) for step in range(4)], 8, True)
    sheet.clip("archer_shoot", [archer(0, draw=d) for d in (1, 2, 3, 0)], 8, False)
    sheet.clip("archer_hurt", [archer(0).recoloured(HURT)], 1, False)
    sheet.clip("archer_dead", [archer_flat()], 1, False)
    sheet.clip("crawler_walk", [crawler(step) for step in range(4)], 10, True)
    sheet.clip("crawler_hurt", [crawler(0).recoloured(HURT)], 1, False)
    sheet.clip("crawler_dead", [crawler(0, dead=True)], 1, False)
    return [sheet]


def _eye(c, x, y):
    c.ellipse(x, y, 2.5, 2.5, "w")
    c.rect(round(x), round(y) - 1, 2, 2, "k")
    c.capsule(x - 2.5, y - 3.5, x + 2, y - 2, 0.7, "k")


def swimmer(step, jaw=1, dead=False):
    """32x32, centred: a round fish whose tail beats with `step`; `jaw` opens its toothy mouth."""
    c = Canvas(32, 32)
    tail = Canvas(32, 32)
    beat = (0, 2, 0, -2)[step]
    tail.polygon([(9, 16), (2, 9 + beat), (3, 23 + beat)], "B")
    fins = Canvas(32, 32)
    fins.polygon([(13, 9), (19, 9), (14, 4)], "B")
    fins.polygon([(15, 22), (19, 22), (14, 26)], "B")
    body = Canvas(32, 32)
    body.ellipse(17, 16, 10, 8, "b")
    body.ellipse(18, 19, 7, 4, "c")
    body.rect(22, 16 - jaw // 2, 6, jaw, "R")
    for x in (23, 25):
        body.polygon([(x, 16 - jaw // 2), (x + 1.5, 16 - jaw // 2), (x + 0.75, 17 - jaw // 2)], "w")
    if dead:
        body.capsule(19, 11, 23, 15, 0.6, "k")
        body.capsule(19, 15, 23, 11, 0.6, "k")
    else:
        _eye(body, 20, 12)
    for layer in (tail, fins, body):
        c.paste(layer.outlined())
    return c


def archer(step, breath=0, draw=0):
    """32x32, feet on the bottom row: a goblin in a leaf hood holding a bow in front; `draw`
    pulls the string back (0 loose, 3 full)."""
    c = Canvas(32, 32)
    lift = (0, 1, 0, -1)[step]
    legs = Canvas(32, 32)
    for side, dy in ((-1, -max(0, lift) * 2), (1, min(0, lift) * 2)):
        legs.rect(13 + side * 3, 24 + dy, 3, 6, "D")
        legs.ellipse(14 + side * 3, 30 + dy, 2.5, 1.5, "K")
    body = Canvas(32, 32)
    body.ellipse(15, 20 - breath * 0.5, 6, 5, "N")
    body.ellipse(15, 11, 6, 6, "l")
    body.polygon([(8, 9), (22, 9), (15, 1)], "n")
    body.polygon([(20, 10), (26, 8), (21, 13)], "l")  # a pointed ear
    _eye(body, 17, 11)
    bow = Canvas(32, 32)
    string_x = 24 - draw
    bow.capsule(26, 8, 29, 16, 0.8, "d")
    bow.capsule(29, 16, 26, 24, 0.8, "d")
    bow.capsule(26, 8, string_x, 16, 0.3, "G")
    bow.capsule(string_x, 16, 26, 24, 0.3, "G")
    if draw:
        bow.rect(string_x, 16, 30 - string_x, 1, "U")
    bow.ellipse(string_x, 16, 1.5, 1.5, "l")  # the drawing hand
    for layer in (legs, body, bow):
        c.paste(layer.outlined())
    return c


def archer_flat():
    c = Canvas(32, 32)
    c.ellipse(15, 28, 11, 3, "N")
    c.ellipse(24, 27, 4, 3, "l")
    c.capsule(22, 26, 25, 28, 0.6, "k")
    c.capsule(22, 28, 25, 26, 0.6, "k")
    c.capsule(4, 30, 12, 29, 0.8, "d")
    return c.outlined()


def crawler(step, dead=False):
    """32x32, feet on the bottom row: a low beetle with spikes on its shell and six busy legs;
    dead, it lies flat with its legs tucked in."""
    c = Canvas(32, 32)
    legs = Canvas(32, 32)
    for i, x in enumerate(() if dead else (9, 15, 21)):
        swing = (1 if (i + step) % 2 else -1) * (1 if step % 2 else 0)
        legs.capsule(x, 25, x + swing * 2, 30, 0.8, "K")
    shell = Canvas(32, 32)
    shell.ellipse(15, 24, 11, 6, "o")
    shell.ellipse(15, 26, 9, 3, "R")
    for x in (8, 13, 18):
        shell.polygon([(x - 2, 20), (x + 2, 20), (x, 14)], "G")
    shell.ellipse(26, 25, 4, 4, "r")
    if dead:
        shell.capsule(25, 23, 28, 26, 0.5, "k")
        shell.capsule(25, 26, 28, 23, 0.5, "k")
    else:
        shell.rect(27, 23, 2, 2, "k")
    for layer in (legs, shell):
        c.paste(layer.outlined())
    return c.shifted(0, 2) if dead else c
