"""The last boss: a fat red bomber plane, faced right, with its goggled pilot in an open cockpit and
a bomb bay underneath; its propeller spins in the fly clip, the hurt clip flashes it white, and the
death clip tips it nose down, smoking. The pilot's portraits speak in the boss dialogue."""
from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)
HURT = {"r": "w", "R": "G", "o": "w", "K": "g"}  # hit flash


def sheets(palette, art_dir):
    sheet = Sheet("boss_bomber", palette)
    sheet.clip("fly", [bomber(blade) for blade in range(3)], 18, True, CENTRE)
    sheet.clip("hurt", [bomber(0).recoloured(HURT), bomber(1)], 12, False, CENTRE)
    sheet.clip("die", [bomber(blade, wrecked=True).shifted(0, dip) for blade, dip in ((0, 0), (1, 2), (2, 4), (1, 6))],
               6, False, CENTRE)
    for mood in ("smile", "angry"):
        sheet.frame(f"pilot_{mood}", pilot_portrait(mood), CENTRE)
    return [sheet]


def pilot_portrait(mood):
    """64x64, the dialogue's size: the pilot in cap and goggles, a scarf at the neck; angry pulls the
    goggles down over glaring eyes."""
    c = Canvas(64, 64)
    c.ellipse(32, 32, 31, 31, "K")
    c.ellipse(32, 32, 28, 28, "o" if mood == "angry" else "y")
    head = Canvas(64, 64)
    head.ellipse(32, 60, 22, 10, "D")                        # flying jacket
    head.polygon([(20, 50), (44, 50), (40, 56), (24, 56)], "w")  # scarf
    head.ellipse(32, 35, 14, 15, "s")
    head.ellipse(32, 22, 16, 10, "h")                        # leather cap
    head.rect(16, 22, 32, 4, "D")
    for side in (-1, 1):
        head.ellipse(32 + side * 15, 34, 3, 6, "h")          # ear flaps
    goggles_y = 30 if mood == "angry" else 20
    for x in (26, 38):
        head.ellipse(x, goggles_y, 5, 4, "c")
    head.rect(18, goggles_y - 1, 28, 2, "K")
    c.paste(head.outlined())
    for x in (26, 38):
        c.rect(x - 1, 30, 3, 3, "k")
    c.capsule(22, 44, 42, 44, 1, "R")                        # moustache
    if mood == "angry":
        c.rect(27, 46, 10, 3, "k")
        c.rect(28, 47, 8, 1, "w")
    else:
        for dx in range(-5, 6):
            c.set(32 + dx, 47 + (abs(dx) < 4), "k")
    return c


def bomber(blade, wrecked=False):
    """96x64, centred: the plane's body, wings and tail; `blade` 0 to 2 turns the propeller, and a
    wrecked plane has a cracked fuselage, a dazed pilot and smoke."""
    c = Canvas(96, 64)
    body = Canvas(96, 64)
    body.ellipse(46, 32, 34, 12, "r")                        # fuselage
    body.rect(16, 30, 60, 3, "R")                            # a stripe along it
    body.polygon([(14, 26), (4, 12), (12, 12), (24, 26)], "R")  # tail fin
    body.polygon([(10, 34), (2, 40), (18, 38)], "R")         # tail plane
    body.polygon([(34, 36), (62, 36), (70, 48), (28, 48)], "o")  # the lower wing
    body.rect(40, 42, 16, 6, "K")                            # bomb bay
    for x in (43, 49, 55):
        body.rect(x, 44, 2, 3, "g")
    body.ellipse(80, 32, 5, 7, "K")                          # engine cowl
    pilot = Canvas(96, 64)
    pilot.ellipse(50, 17, 6, 6, "s")                         # the pilot's head in the cockpit
    pilot.rect(44, 12, 12, 3, "h")                           # leather cap
    pilot.rect(47, 15, 10, 3, "c")                           # goggles
    pilot.capsule(42, 20, 38, 26, 1, "w")                    # scarf flying back
    pilot.polygon([(40, 22), (60, 22), (58, 26), (42, 26)], "U")  # cockpit rim
    if wrecked:
        body.polygon([(30, 28), (36, 34), (32, 38)], "k")    # a crack
        pilot.rect(47, 15, 10, 3, "U")                       # goggles knocked askew
        for i, (x, y) in enumerate(((24, 14), (18, 8), (28, 6))):
            pilot.ellipse(x, y, 4 + i, 3 + i, "U")
    prop = Canvas(96, 64)
    half = (14, 8, 3)[blade]
    prop.rect(85, 31, 4, 3, "g")
    prop.rect(88, 32 - half, 3, half * 2, "G")
    for layer in (body, pilot, prop):
        c.paste(layer.outlined())
    return c
