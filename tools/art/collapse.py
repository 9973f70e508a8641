"""Ground that gives way: a rope bridge plank, a cracking stone ledge (whole and cracked), a
phantom platform of light, a block of stone with iron spikes underneath, a big pushable
iron-bound crate, a round boulder, and the rubble a broken block leaves. The crate has its pivot at
its bottom middle, the rest in the middle."""
from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)


def sheets(palette, art_dir):
    sheet = Sheet("collapse", palette)
    sheet.clip("bridge", [plank(0)], 1, True, CENTRE)
    sheet.clip("bridge_shake", [plank(dx) for dx in (1, -1)], 20, True, CENTRE)
    sheet.frame("ledge", ledge(False), CENTRE)
    sheet.frame("ledge_cracked", ledge(True), CENTRE)
    sheet.frame("phantom", phantom(), CENTRE)
    sheet.clip("spike_block", [spike_block(0)], 1, True, CENTRE)
    sheet.clip("spike_block_shake", [spike_block(dx) for dx in (1, -1)], 20, True, CENTRE)
    sheet.frame("push_crate", push_crate(), (0.5, 0.0))
    sheet.frame("boulder", boulder(), CENTRE)
    sheet.clip("rubble", [rubble(step) for step in range(4)], 12, False, CENTRE)
    return [sheet]


def plank(dx):
    """A weathered plank hung from two ropes, 32x10, shifted `dx` pixels when it shakes."""
    c = Canvas(32, 10)
    c.rect(1 + dx, 2, 30, 7, "d")
    c.rect(1 + dx, 2, 30, 2, "t")
    for x in (9, 21):
        c.rect(x + dx, 4, 1, 5, "D")
    for x in (3, 28):
        c.rect(x + dx, 0, 2, 9, "Y")
    return c.outlined()


def ledge(cracked):
    """A stone ledge, 64x16; cracked, it shows dark fissures from top to bottom."""
    c = Canvas(64, 16)
    c.rect(1, 1, 62, 14, "u")
    c.rect(1, 1, 62, 3, "G")
    c.rect(1, 12, 62, 3, "U")
    for x in (14, 33, 50):
        c.rect(x, 4, 1, 8, "U")
    if cracked:
        for points in ([(20, 1), (24, 7), (21, 15)], [(42, 1), (39, 8), (44, 15)]):
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                c.capsule(x0, y0, x1, y1, 0.6, "k")
    return c.outlined()


def phantom():
    """A platform of blue light with a bright rim, 64x16."""
    c = Canvas(64, 16)
    c.rect(1, 2, 62, 12, "B")
    c.rect(1, 2, 62, 3, "c")
    for x in range(5, 60, 9):
        c.rect(x, 7, 3, 2, "c")
    return c.outlined()


def spike_block(dx):
    """A stone block with four iron spikes underneath, 32x40, shifted `dx` pixels when it shakes."""
    c = Canvas(32, 40)
    c.rect(1 + dx, 1, 30, 28, "U")
    c.rect(1 + dx, 1, 30, 4, "u")
    c.rect(4 + dx, 10, 24, 2, "K")
    c.rect(4 + dx, 18, 24, 2, "K")
    for i in range(4):
        x = 1 + dx + i * 7.5
        c.polygon([(x, 29), (x + 7.5, 29), (x + 3.75, 39)], "G")
        c.polygon([(x + 3.75, 29), (x + 7.5, 29), (x + 3.75, 39)], "g")
    return c.outlined()


def push_crate():
    """A big wooden crate with iron corners and a cross brace, 48x48: tall enough to climb on."""
    c = Canvas(48, 48)
    c.rect(1, 1, 46, 46, "d")
    c.rect(4, 4, 40, 40, "t")
    c.capsule(6, 6, 41, 41, 2.2, "D")
    c.capsule(41, 6, 6, 41, 2.2, "D")
    for x, y in ((1, 1), (38, 1), (1, 38), (38, 38)):
        c.rect(x, y, 9, 9, "g")
        c.rect(x + 3, y + 3, 3, 3, "G")
    return c.outlined()


def boulder():
    """A round grey boulder with a lit top and a few pits, 32x32."""
    c = Canvas(32, 32)
    c.ellipse(15.5, 15.5, 14.5, 14.5, "U")
    c.ellipse(13, 12, 10, 9, "u")
    c.ellipse(11, 9, 4, 3, "G")
    for x, y in ((20, 20), (9, 22), (22, 10)):
        c.ellipse(x, y, 1.5, 1.5, "K")
    return c.outlined()


def rubble(step):
    """Chunks of stone and a dust cloud flying apart, 48x32; each step wider and thinner."""
    c = Canvas(48, 32)
    spread = 4 + step * 5
    c.ellipse(23.5, 20, 8 + step * 4, 6 + step, "u" if step < 3 else "G")
    for i, (sx, sy) in enumerate(((-1, -1), (1, -1), (-1, 0.2), (1, 0.3), (0, -1.3))):
        size = 3 - (step + i) % 2
        c.rect(round(23.5 + sx * spread - size / 2), round(16 + sy * spread * 0.6), size, size, "U")
    return c.outlined()
