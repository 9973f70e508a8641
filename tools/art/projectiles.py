"""Things that fly: the hero's bullet, an enemy shot, a grenade and a dart; the enemies' arrow,
falling shell and thrown stone. They point right; pivots are their centres."""
from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)


def sheets(palette, art_dir):
    sheet = Sheet("projectiles", palette)
    sheet.clip("bullet", [bullet(step) for step in range(2)], 20, True, CENTRE)
    sheet.clip("enemy_shot", [enemy_shot(step) for step in range(2)], 10, True, CENTRE)
    sheet.clip("grenade", [grenade(step) for step in range(4)], 12, True, CENTRE)
    sheet.frame("dart", dart(), CENTRE)
    sheet.frame("arrow", arrow(), CENTRE)
    sheet.clip("shell", [shell(step) for step in range(2)], 8, True, CENTRE)
    sheet.clip("stone", [stone(step) for step in range(4)], 10, True, CENTRE)
    return [sheet]


def arrow():
    """A wooden shaft with a steel head and red fletching, 24x8."""
    c = Canvas(24, 8)
    c.rect(4, 3, 15, 2, "d")
    c.polygon([(18, 0.5), (23, 4), (18, 7.5)], "G")
    c.polygon([(0, 0.5), (6, 3), (6, 5), (0, 7.5)], "r")
    c.rect(1, 3, 4, 2, "R")
    return c.outlined()


def shell(step):
    """A finned bomb pointing right (it is turned to point down as it falls); its tip glows."""
    c = Canvas(16, 12)
    c.ellipse(9, 6, 5.5, 4, "K")
    c.ellipse(8, 4.5, 2.5, 1.2, "g")
    c.polygon([(1, 1), (5, 4), (5, 8), (1, 11)], "U")
    c.ellipse(14, 6, 1.5, 1.5, "r" if step == 0 else "o")
    return c.outlined()


def stone(step):
    """A lumpy grey stone tumbling; its chip turns a quarter each frame."""
    c = Canvas(14, 14)
    c.ellipse(7, 7, 5.5, 5, "u")
    c.ellipse(5.5, 5.5, 2, 1.5, "G")
    cx, cy = ((9, 9), (5, 9), (5, 5), (9, 5))[step]
    c.rect(cx, cy, 2, 2, "U")
    return c.outlined()


def bullet(step):
    """A bright slug with a short streak behind it."""
    c = Canvas(16, 8)
    trail = Canvas(16, 8)
    trail.capsule(1 + step, 4, 9, 4, 1.0, "o")
    slug = Canvas(16, 8)
    slug.capsule(8, 4, 12, 4, 2.0, "y")
    slug.capsule(9, 3.5, 12, 3.5, 0.7, "e")
    c.paste(trail)
    c.paste(slug.outlined())
    return c


def enemy_shot(step):
    c = Canvas(12, 12)
    r = 4 if step == 0 else 3.5
    c.ellipse(6, 6, r, r, "m")
    c.ellipse(6, 6, r - 1.6, r - 1.6, "w" if step == 0 else "e")
    return c.outlined()


def grenade(step):
    """A round grenade tumbling: the pin's ring turns a quarter each frame."""
    c = Canvas(14, 14)
    c.ellipse(7, 8, 5, 5, "N")
    c.ellipse(5.5, 6.5, 1.5, 1.5, "l")
    c.rect(5, 2, 4, 2, "K")
    ring_x, ring_y = ((10, 2), (11, 4), (10, 6), (9, 4))[step]
    c.set(ring_x, ring_y, "G")
    c.set(ring_x + 1, ring_y, "G")
    return c.outlined()


def dart():
    c = Canvas(16, 6)
    c.rect(3, 2, 9, 2, "G")
    c.polygon([(11, 1), (15, 3), (11, 5)], "g")
    c.polygon([(1, 0.5), (5, 2), (5, 4), (1, 5.5)], "r")
    return c.outlined()
