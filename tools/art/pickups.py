"""Breakables and the pickups they hold: a treasure brick (idle and its bump), the rocky brick it
turns into, brick shards, a chest (closed and open), a key, the coin magnet (shimmering) with its
small icon, and the HUD's key slot (empty, the key popping in, held, used up). Bricks and chests
stand on their bottom middle; everything else is pivoted at its centre."""
from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)
BRICK = 32  # one tile


def sheets(palette, art_dir):
    sheet = Sheet("pickups", palette)
    sheet.clip("block", [treasure_brick(0)], 1, False)
    sheet.clip("block_hit", [treasure_brick(1), treasure_brick(2)], 16, False)
    sheet.frame("rocky", rocky_brick())
    for index, (w, h, tilt) in enumerate(((10, 8, 0), (8, 10, 2), (9, 7, -2))):
        sheet.frame(f"debris_{index}", shard(w, h, tilt), CENTRE)
    sheet.frame("chest_closed", chest(False))
    sheet.frame("chest_open", chest(True))
    sheet.frame("key", key(1.0), CENTRE)
    sheet.clip("magnet", [magnet(shine) for shine in range(3)], 6, True, CENTRE)
    sheet.frame("magnet_icon", magnet_icon(), CENTRE)
    sheet.clip("key_empty", [key_slot()], 1, False, CENTRE)
    sheet.clip("key_get", [key_in_slot(size) for size in (0.5, 1.25)], 12, False, CENTRE)
    sheet.clip("key_got", [key_in_slot(1.0)], 1, False, CENTRE)
    sheet.clip("key_use", [key_in_slot(size, "G") for size in (1.1, 0.7, 0.35)], 12, False, CENTRE)
    return [sheet]


def treasure_brick(bump):
    """Gold-trimmed courses of brick around a jewel; bump 1 and 2 are the flash of a hit."""
    c = Canvas(BRICK, BRICK)
    top = 2 - bump  # a hit lifts the face a pixel or two
    face, mortar = ("o", "D") if bump == 0 else (("y", "Y") if bump == 1 else ("e", "y"))
    c.rect(1, top, 30, 30, face)
    for row, y in enumerate(range(top + 7, top + 30, 7)):
        c.rect(1, y, 30, 1, mortar)
        for x in range(6 + 8 * (row % 2), 31, 16):
            c.rect(x, y - 6, 1, 6, mortar)
    c.rect(1, top, 30, 2, "y")
    c.rect(1, top + 28, 30, 2, "R")
    c.polygon([(16, top + 8), (23, top + 15), (16, top + 22), (9, top + 15)], "b")
    c.polygon([(16, top + 8), (23, top + 15), (16, top + 15)], "c")
    c.rect(14, top + 11, 2, 2, "w")
    return c.outlined()


def rocky_brick():
    """The used-up brick: plain grey stone with a few chips."""
    c = Canvas(BRICK, BRICK)
    c.rect(1, 2, 30, 30, "u")
    c.rect(1, 2, 30, 2, "G")
    c.rect(1, 29, 30, 3, "U")
    for x, y in ((6, 9), (21, 7), (12, 19), (25, 22), (5, 24)):
        c.rect(x, y, 3, 2, "U")
        c.rect(x, y, 1, 1, "g")
    return c.outlined()


def shard(w, h, tilt):
    """A chip of a broken brick."""
    c = Canvas(w + 4, h + 4)
    c.polygon([(2, 2 + max(0, tilt)), (w + 2, 2), (w + 2 - max(0, -tilt), h + 2), (2, h + 2 - max(0, tilt))], "o")
    c.rect(2, 2, w, 1, "y")
    c.rect(3, h, w - 2, 1, "D")
    return c.outlined()


def chest(is_open):
    """An iron-bound chest with a red gem lock; open, its lid stands up over the gold."""
    c = Canvas(BRICK, BRICK)
    c.rect(3, 15, 26, 15, "D")
    c.rect(3, 15, 26, 2, "d")
    for x in (6, 24):
        c.rect(x, 15, 2, 15, "g")
    c.rect(3, 27, 26, 1, "K")
    if is_open:
        c.rect(3, 3, 26, 8, "D")
        c.rect(3, 3, 26, 2, "d")
        c.rect(3, 11, 26, 3, "K")
        for x, y in ((9, 13), (15, 12), (21, 13)):
            c.ellipse(x, y, 3, 2, "Y")
            c.ellipse(x - 0.5, y - 0.5, 1.5, 1, "y")
    else:
        c.rect(3, 8, 26, 7, "d")
        c.rect(3, 8, 26, 2, "t")
        for x in (6, 24):
            c.rect(x, 8, 2, 7, "g")
        c.rect(14, 13, 4, 5, "G")
        c.rect(15, 14, 2, 2, "r")
    return c.outlined()


def key(size, metal="y"):
    """A key lying flat, its bow on the left; size scales it about its middle."""
    w, h = 26, 14
    c = Canvas(w, h)
    cx, cy = w / 2, h / 2

    def at(x, y):
        return cx + (x - cx) * size, cy + (y - cy) * size

    bx, by = at(6, 7)
    ring(c, bx, by, 4.5 * size, 2 * size, metal)
    x0, y0 = at(10, 6)
    x1, y1 = at(23, 8)
    c.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], metal)
    for tooth in (17, 21):
        tx, ty = at(tooth, 8)
        tx1, ty1 = at(tooth + 2, 11)
        c.polygon([(tx, ty), (tx1, ty), (tx1, ty1), (tx, ty1)], metal)
    if size >= 0.8:
        sx, sy = at(12, 6)
        c.rect(round(sx), round(sy), max(1, round(8 * size)), 1, "e")
    return c.outlined()


def magnet(shine):
    """A red horseshoe magnet with steel tips; the glint runs along it."""
    c = horseshoe(22, 9, 4, 5)
    c.rect(2, 10, 1, 6, "R")
    c.rect(19, 10, 1, 6, "R")
    glints = ((5, 5), (10, 2), (16, 5))
    gx, gy = glints[shine]
    c.rect(gx, gy, 2, 2, "w")
    return c.outlined()


def magnet_icon():
    """The magnet, smaller, over a soft glow: shown above the hero while it works."""
    c = Canvas(20, 20)
    c.ellipse(10, 10, 9.5, 9.5, "e")
    c.paste(horseshoe(14, 6, 2.5, 4).outlined(), 3, 3)
    return c


def horseshoe(size, outer, inner, leg):
    """A horseshoe of `size` pixels: its bend of radius `outer` (hole `inner`), legs `leg` wide
    with steel tips; the legs run down from the bend's centre, a third of them steel."""
    c = Canvas(size, size)
    cx = size / 2
    cy = outer + 1
    ring(c, cx, cy, outer, inner, "r", top_only=True)
    left, right = round(cx - outer), round(cx + outer) - leg
    length = size - 2 - round(cy)
    tip = max(3, length // 3 + 1)
    for x in (left, right):
        c.rect(x, round(cy), leg, length - tip, "r")
        c.rect(x, round(cy) + length - tip, leg, tip, "G")
    return c


def ring(c, cx, cy, outer, inner, char, top_only=False):
    """The pixels between two circles (the upper half only, for a horseshoe's bend)."""
    for y in range(int(cy - outer) - 1, int(cy + outer) + 2):
        for x in range(int(cx - outer) - 1, int(cx + outer) + 2):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            if inner * inner < dx * dx + dy * dy <= outer * outer and not (top_only and dy > 0):
                c.set(x, y, char)


def key_slot():
    """The HUD's place for a key: a dim frame with the key's shadow in it."""
    c = Canvas(36, 24)
    c.rect(0, 0, 36, 24, "x")
    c.paste(key(1.0, "K"), 5, 5)
    return c


def key_in_slot(size, metal="y"):
    c = key_slot()
    c.paste(key(size, metal), 5, 5)
    return c
