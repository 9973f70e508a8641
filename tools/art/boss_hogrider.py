"""The second world's boss, facing right: a bristly boar ridden by a brute with a club, 96x64 (three
units wide, two tall), hooves on the bottom row. It idles, gallops, lies dazed under circling stars
after a crash, flinches when hit and rolls over when beaten. Also the stars and the dust of a crash."""
from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

W, H = 96, 64
HURT = {"D": "w", "d": "G", "h": "w", "H": "G", "u": "w", "U": "G", "s": "w", "S": "G"}  # hit flash
CENTRE = (0.5, 0.5)


def sheets(palette, art_dir):
    sheet = Sheet("hogrider", palette)
    sheet.clip("idle", [rider(breath=b) for b in (0, 1, 1, 0)], 4, True)
    sheet.clip("run", [rider(gallop=g, lean=3) for g in range(4)], 12, True)
    sheet.clip("stunned", [rider(dazed=True, sway=s) for s in (0, 1, 0, -1)], 6, True)
    sheet.clip("hurt", [rider(lean=-3).recoloured(HURT), rider(lean=-3)], 12, False)
    sheet.clip("die", [rider(lean=-3), rolled(1), rolled(2), rolled(3)], 6, False)
    sheet.clip("stars", [stars(turn) for turn in range(4)], 10, True, CENTRE)
    sheet.clip("crash", [dust(size) for size in range(4)], 12, False, CENTRE)
    return [sheet]


def _leg(c, x, top, swing, char):
    c.capsule(x, top, x + swing, top + 11, 3.2, char)
    c.rect(x + swing - 3, top + 11, 6, 4, "K")  # hoof


def _boar(c, gallop, lean, dazed):
    swings = ((0, 0, 0, 0), (4, -4, -3, 3), (0, 0, 0, 0), (-4, 4, 3, -3))[gallop]
    back = Canvas(W, H)
    for x, swing in ((26, swings[1]), (62, swings[3])):
        _leg(back, x, 44, swing, "D")
    body = Canvas(W, H)
    body.ellipse(46, 40, 30, 14, "D")
    body.ellipse(46, 44, 24, 8, "d")  # belly
    for i in range(7):  # bristles along the back
        x = 26 + i * 6
        body.polygon([(x, 29), (x + 4, 28), (x + 2, 21 - (i % 2) * 2)], "h")
    body.capsule(16, 34, 10, 30 + (gallop % 2) * 2, 1.2, "D")  # tail
    head = 76 + lean
    body.ellipse(head, 40, 12, 10, "D")
    body.ellipse(head + 11, 43, 5, 4, "m")  # snout
    body.rect(head + 12, 42, 1, 2, "k")
    body.polygon([(head + 5, 46), (head + 9, 46), (head + 12, 36)], "w")  # tusk
    body.polygon([(head - 6, 30), (head - 1, 31), (head - 6, 23)], "D")  # ear
    if dazed:
        body.capsule(head + 1, 36, head + 5, 38, 0.8, "k")  # eye shut tight
        body.capsule(head + 1, 38, head + 5, 36, 0.8, "k")
    else:
        body.ellipse(head + 3, 37, 2, 2, "r")
    front = Canvas(W, H)
    for x, swing in ((34, swings[0]), (70, swings[2])):
        _leg(front, x, 44, swing, "D")
    c.paste(back.outlined())
    c.paste(body.outlined())
    c.paste(front.outlined())


def _brute(c, top, lean, dazed, club_up):
    x = 44 + lean
    body = Canvas(W, H)
    body.capsule(x - 2, top + 18, x + 6, top + 26, 4, "K")  # leg over the boar's side
    body.ellipse(x, top + 10, 11, 11, "s")
    body.rect(x - 11, top + 14, 22, 4, "h")  # belt
    body.ellipse(x + 4, top - 4, 8, 7, "s")  # head
    body.rect(x - 4, top - 12, 16, 5, "g")  # helmet
    body.rect(x - 4, top - 8, 16, 2, "K")
    body.polygon([(x + 10, top - 11), (x + 14, top - 9), (x + 16, top - 18)], "w")  # horn
    body.polygon([(x - 2, top - 11), (x - 6, top - 9), (x - 8, top - 18)], "w")
    if dazed:
        body.capsule(x + 5, top - 5, x + 9, top - 3, 0.7, "k")
        body.capsule(x + 5, top - 3, x + 9, top - 5, 0.7, "k")
    else:
        body.ellipse(x + 8, top - 4, 1.5, 1.5, "k")
    body.rect(x + 4, top + 1, 7, 1, "k")
    arm = Canvas(W, H)
    hand = (x + 13, top + 1) if club_up else (x + 16, top + 8)
    arm.capsule(x + 6, top + 4, hand[0], hand[1], 3.5, "s")
    tip = (hand[0] + 8, hand[1] - 11) if club_up else (hand[0] + 14, hand[1] - 8)
    arm.capsule(hand[0], hand[1], tip[0], tip[1], 3.5, "d")  # the club
    arm.ellipse(tip[0], tip[1], 5, 5, "D")
    c.paste(body.outlined())
    c.paste(arm.outlined())


def rider(gallop=0, breath=0, lean=0, dazed=False, sway=0):
    c = Canvas(W, H)
    boar = Canvas(W, H)
    _boar(boar, gallop, lean, dazed)
    c.paste(boar.shifted(0, (gallop % 2) * -1))
    _brute(c, 16 + breath + (gallop % 2), lean + sway * 2, dazed, club_up=not dazed and gallop == 0 and lean == 0)
    return c


def rolled(step):
    """Rolling over: the standing pair sheared and sunk a little more each frame."""
    standing = rider(lean=-3, dazed=True)
    c = Canvas(W, H)
    for y in range(H):
        shift = ((H - y) * step) // 6
        for x in range(W):
            c.set(x - shift, y + step * 4, standing.get(x, y))
    return c


def stars(turn):
    """Three stars circling a dazed head, 48x24."""
    c = Canvas(48, 24)
    for i in range(3):
        phase = (turn + i * 4 / 3) % 4
        x = 24 + round(16 * ((1, 0, -1, 0)[int(phase)] * (1 - phase % 1) + (0, -1, 0, 1)[int(phase)] * (phase % 1)))
        y = 12 + round(5 * ((0, 1, 0, -1)[int(phase)] * (1 - phase % 1) + (1, 0, -1, 0)[int(phase)] * (phase % 1)))
        star = Canvas(48, 24)
        star.polygon([(x, y - 5), (x + 1.5, y - 1.5), (x + 5, y), (x + 1.5, y + 1.5),
                      (x, y + 5), (x - 1.5, y + 1.5), (x - 5, y), (x - 1.5, y - 1.5)], "y")
        star.set(x, y, "e")
        c.paste(star.outlined())
    return c


def dust(size):
    """The cloud of dust and chips thrown up by a crash into a wall, 48x48."""
    c = Canvas(48, 48)
    cloud = Canvas(48, 48)
    r = 6 + size * 4
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        cloud.ellipse(24 + dx * r * 0.6, 24 + dy * r * 0.6, r * 0.7, r * 0.6, "z" if size < 3 else "Z")
    for i in range(5):
        angle = (i * 72 + size * 20) % 360
        dx, dy = (((1, 0), (0.3, -0.95), (-0.8, -0.6), (-0.8, 0.6), (0.3, 0.95))[i])
        cloud.rect(round(24 + dx * (r + 2)), round(24 + dy * (r + 2)), 2, 2, "u" if angle < 180 else "U")
    c.paste(cloud)
    return c
