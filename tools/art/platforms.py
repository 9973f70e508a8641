"""Moving platforms and their parts: a wheeled cart deck that rides the path rail, its spoked
wheel (turned by the game as it rolls), and the shootable switch that starts and stops a
platform, off and on (its pivot at the foot of its post, the target 0.8 units up)."""
import math

from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

DECK_WIDTH = 96   # three units
DECK_HEIGHT = 16  # half a unit
WHEEL = 14        # wheel diameter in pixels


def sheets(palette, art_dir):
    sheet = Sheet("platforms", palette)
    sheet.frame("cart", cart_deck(), (0.5, 0.5))
    sheet.frame("wheel", wheel(), (0.5, 0.5))
    sheet.clip("switch_off", [switch(False)], 1, False)
    sheet.clip("switch_on", [switch(True)], 1, False)
    return [sheet]


def cart_deck():
    """A wooden deck on a steel frame, with the two axle housings the wheels sit in."""
    c = Canvas(DECK_WIDTH, DECK_HEIGHT)
    frame = Canvas(DECK_WIDTH, DECK_HEIGHT)
    frame.rect(1, 9, DECK_WIDTH - 2, 6, "g")
    frame.rect(1, 9, DECK_WIDTH - 2, 1, "G")
    frame.rect(1, 14, DECK_WIDTH - 2, 1, "K")
    for x in (14, DECK_WIDTH - 15):  # housings around the wheels' axles
        frame.ellipse(x + 0.5, 8.5, 9, 7.5, "K")
    deck = Canvas(DECK_WIDTH, DECK_HEIGHT)
    deck.rect(0, 1, DECK_WIDTH, 6, "d")
    deck.rect(0, 1, DECK_WIDTH, 2, "t")
    for x in range(11, DECK_WIDTH, 12):  # plank seams
        deck.rect(x, 1, 1, 6, "D")
    for x in (3, DECK_WIDTH - 4):  # bolts at the ends
        deck.set(x, 4, "G")
    c.paste(frame.outlined())
    c.paste(deck.outlined())
    return c


def wheel():
    """A steel wheel with six spokes, so its turning shows."""
    size = WHEEL + 2
    c = Canvas(size, size)
    centre = size / 2
    c.ellipse(centre, centre, WHEEL / 2, WHEEL / 2, "U")
    c.ellipse(centre, centre, WHEEL / 2 - 2, WHEEL / 2 - 2, "g")
    for k in range(3):
        a = k * math.pi / 3
        dx, dy = math.cos(a) * (WHEEL / 2 - 2), math.sin(a) * (WHEEL / 2 - 2)
        c.capsule(centre - dx, centre - dy, centre + dx, centre + dy, 0.7, "K")
    c.ellipse(centre, centre, 2, 2, "G")
    c.set(int(centre) + 3, int(centre) - 5, "G")  # a highlight on the rim
    return c.outlined()


def switch(on):
    """A round target on a post: red and its lever down while the platform stands, green and up
    while it moves."""
    c = Canvas(32, 40)
    post = Canvas(32, 40)
    post.rect(14, 20, 4, 17, "U")
    post.rect(10, 36, 12, 3, "K")
    face = Canvas(32, 40)
    face.ellipse(16, 14, 10, 10, "w")
    face.ellipse(16, 14, 7.5, 7.5, "n" if on else "r")
    face.ellipse(16, 14, 4, 4, "l" if on else "R")
    lever = Canvas(32, 40)
    if on:
        lever.capsule(16, 14, 22, 5, 1.3, "G")
    else:
        lever.capsule(16, 14, 22, 23, 1.3, "G")
    lever.ellipse(16, 14, 1.6, 1.6, "K")
    for layer in (post, face, lever):
        c.paste(layer.outlined())
    return c
