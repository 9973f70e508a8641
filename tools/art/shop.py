"""Shop art, drawn small to be shown 4x over the 1280x720 canvas: the upgrade and stock rows' plates,
a coloured icon for each upgrade and stock (sword, darts, dart pouch, shield, dodge, lives, free
coins, video) and the shop button's purse, the price tag, the gold plate shown once an upgrade is at its last step, and the step
dots. Pivots are centres."""
from art.mainmenu import star_points
from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)


def sheets(palette, art_dir):
    sheet = Sheet("shop", palette)
    sheet.frame("row", plate(160, 24, "D", "d", "t"), CENTRE)
    sheet.frame("stock_row", plate(96, 28, "P", "p", "m"), CENTRE)
    sheet.frame("price_tag", price_tag(), CENTRE)
    sheet.frame("max_plate", max_plate(), CENTRE)
    sheet.frame("dot_on", dot(True), CENTRE)
    sheet.frame("dot_off", dot(False), CENTRE)
    sheet.frame("icon_sword", icon_sword(), CENTRE)
    sheet.frame("icon_darts", icon_darts(), CENTRE)
    sheet.frame("icon_pouch", icon_pouch(), CENTRE)
    sheet.frame("icon_shield", icon_shield(), CENTRE)
    sheet.frame("icon_dodge", icon_dodge(), CENTRE)
    sheet.frame("icon_lives", icon_lives(), CENTRE)
    sheet.frame("icon_coins", icon_coins(), CENTRE)
    sheet.frame("icon_video", icon_video(), CENTRE)
    sheet.frame("icon_bag", icon_bag(), CENTRE)
    return [sheet]


# Plates ---------------------------------------------------------------------------------------

def plate(w, h, dark, body, light):
    """A rounded plate with a lit top edge and a darker lip below."""
    c = Canvas(w, h)
    c.rect(2, 1, w - 4, h - 1, dark)
    c.rect(1, 2, w - 2, h - 3, dark)
    c.rect(2, 1, w - 4, h - 3, body)
    c.rect(1, 2, w - 2, h - 5, body)
    c.rect(3, 2, w - 6, 1, light)
    return c.outlined()


def price_tag():
    """A paper tag on a string, the price written on it over a coin."""
    c = Canvas(34, 16)
    c.polygon([(0, 8), (6, 1), (33, 1), (33, 14), (6, 14)], "w")
    c.polygon([(1, 8), (6, 3), (6, 13)], "G")
    c.rect(6, 13, 27, 1, "G")
    c.ellipse(5, 8, 1.5, 1.5, "K")
    return c.outlined()


def max_plate():
    """A gold plate with a star either side: the row is bought out."""
    c = Canvas(34, 16)
    c.rect(1, 1, 32, 14, "Y")
    c.rect(1, 1, 32, 12, "y")
    c.rect(2, 2, 30, 1, "e")
    for cx in (6, 28):
        c.polygon(star_points(cx, 8, 4, 1.8), "o")
    return c.outlined()


def dot(on):
    c = Canvas(10, 10)
    if on:
        c.ellipse(5, 5.5, 4.5, 4.5, "Y")
        c.ellipse(5, 5, 4, 4, "y")
        c.ellipse(4, 3.5, 1.5, 1.2, "e")
    else:
        c.ellipse(5, 5, 4, 4, "K")
        c.ellipse(5, 5.5, 3, 3, "U")
    return c.outlined()


# Icons ----------------------------------------------------------------------------------------

def icon_sword():
    c = Canvas(20, 20)
    c.polygon([(15, 1), (19, 1), (19, 5), (7, 15), (5, 13)], "G")
    c.polygon([(17, 2), (18, 2), (18, 4), (7, 14), (6, 13)], "w")
    c.capsule(3, 11, 9, 17, 1.2, "Y")
    c.capsule(2, 18, 5, 15, 1.4, "D")
    c.ellipse(2, 18, 1.5, 1.5, "y")
    return c.outlined()


def icon_darts():
    """Three darts flying up and to the right, steel tips and red flights."""
    c = Canvas(20, 20)
    for dx, dy in ((0, 0), (5, 4), (-1, 7)):
        x0, y0 = 2 + dx, 14 + dy - 4
        c.capsule(x0, y0, x0 + 9, y0 - 9, 0.7, "g")
        c.polygon([(x0 + 8, y0 - 10), (x0 + 12, y0 - 12), (x0 + 10, y0 - 8)], "G")
        c.polygon([(x0 - 2, y0 - 1), (x0 + 1, y0 - 2), (x0 + 2, y0 + 1), (x0 + 1, y0 + 3)], "r")
    return c.outlined()


def icon_pouch():
    """A leather quiver with dart tails sticking out: more darts carried."""
    c = Canvas(20, 20)
    for x in (6, 10, 14):
        c.rect(x, 1, 2, 6, "g")
        c.polygon([(x - 1, 0), (x + 3, 0), (x + 1, 3)], "r")
    c.polygon([(3, 6), (17, 6), (15, 19), (5, 19)], "D")
    c.polygon([(4, 6), (12, 6), (11, 18), (6, 18)], "d")
    c.rect(3, 9, 14, 2, "Y")
    c.rect(9, 8, 2, 4, "y")
    return c.outlined()


def icon_shield():
    c = Canvas(20, 20)
    c.polygon([(2, 2), (18, 2), (18, 9), (10, 19), (2, 9)], "B")
    c.polygon([(4, 4), (16, 4), (16, 9), (10, 16), (4, 9)], "b")
    c.rect(9, 4, 2, 12, "G")
    c.rect(4, 8, 12, 2, "G")
    return c.outlined()


def icon_dodge():
    """A winged boot: a quicker dodge."""
    c = Canvas(20, 20)
    c.polygon([(6, 3), (12, 3), (12, 13), (18, 14), (18, 18), (5, 18)], "R")
    c.polygon([(7, 4), (11, 4), (11, 13), (16, 15), (6, 15)], "r")
    c.rect(5, 16, 13, 2, "K")
    c.polygon([(1, 5), (6, 7), (6, 11), (0, 9)], "w")
    c.polygon([(2, 10), (6, 11), (6, 14), (1, 13)], "G")
    return c.outlined()


def icon_lives():
    c = Canvas(20, 20)
    c.ellipse(6, 7, 5, 5, "R")
    c.ellipse(14, 7, 5, 5, "R")
    c.polygon([(1, 8), (19, 8), (10, 19)], "R")
    c.ellipse(6, 6.5, 4, 4, "r")
    c.ellipse(14, 6.5, 4, 4, "r")
    c.polygon([(2, 8), (18, 8), (10, 17)], "r")
    c.ellipse(5, 5, 1.5, 1.2, "m")
    return c.outlined()


def icon_coins():
    """A stack of coins with one more shown face on, bright with its mark."""
    c = Canvas(20, 20)
    for k, y in enumerate((17, 14, 11)):
        c.ellipse(7, y, 6, 2.5, "Y")
        c.ellipse(7, y - 1, 6, 2.5, "y" if k % 2 == 0 else "e")
    c.ellipse(14, 9, 5.5, 5.5, "Y")
    c.ellipse(14, 8.5, 4.5, 4.5, "y")
    c.rect(13, 6, 2, 5, "Y")
    c.rect(12, 5, 1, 1, "e")
    return c.outlined()


def icon_video():
    c = Canvas(20, 20)
    c.rect(1, 3, 18, 13, "K")
    c.rect(2, 4, 16, 11, "b")
    c.polygon([(8, 6), (14, 9.5), (8, 13)], "w")
    c.rect(6, 17, 8, 2, "K")
    return c.outlined()


def icon_bag():
    """The shop's sign: a coin purse tied with a gold cord, a coin on its front."""
    c = Canvas(20, 20)
    c.polygon([(6, 1), (14, 1), (12, 5), (8, 5)], "d")
    c.ellipse(10, 13, 8, 6.5, "D")
    c.ellipse(9.5, 12.5, 7, 5.5, "d")
    c.rect(6, 5, 8, 2, "Y")
    c.rect(7, 5, 2, 1, "y")
    c.ellipse(10, 13, 3, 3, "Y")
    c.ellipse(10, 12.5, 2.2, 2.2, "y")
    return c.outlined()
