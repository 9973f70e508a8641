"""The odd ones, facing right: a purple spider on its thread, a tank with treads and a cannon, a
turret (a steel dome and a barrel that turns, drawn apart), a jumping frog-like hopper, a hider in
a barrel that peeks out to throw, a popper in a pipe, a snail that hides in its shell, a plain
pink blob, a hanging bat-like monster, a flame spirit and a flame jet's nozzle with its burst.
Each has a hurt flash and a dead look where it can be hit."""
from assetgen.canvas import Canvas
from assetgen.sheet import Sheet

CENTRE = (0.5, 0.5)
TOP = (0.5, 1.0)
HURT = {"p": "w", "P": "G", "n": "w", "N": "G", "o": "w", "r": "w", "R": "G", "m": "w", "d": "w", "D": "G",
        "t": "w", "g": "w", "K": "G", "y": "w", "b": "w", "B": "G"}


def sheets(palette, art_dir):
    sheet = Sheet("strange", palette)
    sheet.clip("spider_hang", [spider(step) for step in range(2)], 4, True, TOP)
    sheet.clip("spider_hurt", [spider(0).recoloured(HURT)], 1, False, TOP)
    sheet.clip("spider_dead", [spider(0, dead=True).upside_down()], 1, False, CENTRE)
    sheet.clip("tank_idle", [tank(0)], 1, True)
    sheet.clip("tank_move", [tank(step) for step in range(3)], 10, True)
    sheet.clip("turret_idle", [turret_base()], 1, True)
    sheet.clip("turret_fire", [turret_base(lamp=True), turret_base()], 10, False)
    sheet.clip("turret_wreck", [turret_base(wrecked=True)], 1, False)
    sheet.clip("turret_barrel", [barrel(0)], 1, True, (0.0, 0.5))
    sheet.clip("turret_shot", [barrel(k) for k in (2, 1, 0)], 12, False, (0.0, 0.5))
    sheet.clip("jumper_idle", [jumper(0), jumper(1)], 3, True)
    sheet.clip("jumper_jump", [jumper(2), jumper(3)], 10, False)
    sheet.clip("jumper_air", [jumper(3)], 1, True)
    sheet.clip("jumper_hurt", [jumper(0).recoloured(HURT)], 1, False)
    sheet.clip("jumper_dead", [jumper(0, dead=True)], 1, False)
    sheet.clip("hider_hidden", [hider(0)], 1, True)
    sheet.clip("hider_show", [hider(r) for r in (3, 6, 9)], 10, False)
    sheet.clip("hider_idle", [hider(9), hider(9, blink=True)], 2, True)
    sheet.clip("hider_throw", [hider(9, arm=a) for a in (1, 2, 3)], 10, False)
    sheet.clip("hider_hurt", [hider(9).recoloured(HURT)], 1, False)
    sheet.clip("hider_dead", [hider(0, dead=True)], 1, False)
    sheet.clip("popper_hidden", [popper(0)], 1, True)
    sheet.clip("popper_out", [popper(r) for r in (4, 8, 11)], 12, False)
    sheet.clip("popper_up", [popper(11)], 1, True)
    sheet.clip("popper_throw", [popper(11, arm=a) for a in (1, 2, 3)], 10, False)
    sheet.clip("popper_in", [popper(r) for r in (8, 4, 0)], 12, False)
    sheet.clip("popper_hurt", [popper(11).recoloured(HURT)], 1, False)
    sheet.clip("snail_walk", [snail(step) for step in range(4)], 6, True)
    sheet.clip("snail_shell", [snail(0, inside=True)], 1, True)
    sheet.clip("snail_shake", [snail(0, inside=True).shifted(dx, 0) for dx in (-1, 1)], 12, True)
    sheet.clip("snail_hurt", [snail(0).recoloured(HURT)], 1, False)
    sheet.clip("snail_dead", [snail(0, inside=True).upside_down()], 1, False)
    sheet.clip("blob_walk", [blob(step) for step in range(4)], 8, True)
    sheet.clip("blob_hurt", [blob(0).recoloured(HURT)], 1, False)
    sheet.clip("blob_dead", [blob(0, dead=True)], 1, False)
    sheet.clip("hanger_hang", [hanger(step) for step in range(2)], 4, True, TOP)
    sheet.clip("hanger_dead", [hanger(0, dead=True)], 1, False, TOP)
    sheet.clip("wisp_fly", [wisp(step) for step in range(3)], 10, True, CENTRE)
    sheet.clip("flame_idle", [flame(0)], 1, True)
    sheet.clip("flame_fire", [flame(h) for h in (1, 2, 3, 3, 2, 1)], 10, False)
    return [sheet]


def _eye(c, x, y, r=2.5):
    c.ellipse(x, y, r, r, "w")
    c.rect(round(x), round(y) - 1, 2, 2, "k")


def _stack(size, *layers):
    c = Canvas(*size)
    for layer in layers:
        c.paste(layer.outlined())
    return c


def spider(step, dead=False):
    """32x32 hanging from the middle of the top row: a round purple body, eight legs that twitch."""
    legs = Canvas(32, 32)
    for side in (-1, 1):
        for i, dy in enumerate((10, 14, 18, 22)):
            swing = (1 if (i + step) % 2 else -1)
            legs.capsule(16, dy, 16 + side * 12, dy + 2 + swing, 0.8, "K")
    body = Canvas(32, 32)
    body.rect(15, 0, 2, 8, "G")  # the end of its thread
    body.ellipse(16, 16, 8, 8, "p")
    body.ellipse(16, 20, 5, 3, "P")
    if dead:
        for x in (13, 19):
            body.capsule(x - 2, 12, x + 2, 16, 0.6, "k")
            body.capsule(x - 2, 16, x + 2, 12, 0.6, "k")
    else:
        _eye(body, 13, 14, 2)
        _eye(body, 19, 14, 2)
    return _stack((32, 32), legs, body)


def tank(step):
    """64x40, on its treads: an olive hull, a turret and a cannon pointing right; the tread
    studs roll with `step`."""
    treads = Canvas(64, 40)
    treads.capsule(8, 33, 56, 33, 5, "K")
    for i in range(7):
        treads.ellipse(10 + i * 7.3 + step * 2.4 % 7.3, 33, 1.6, 1.6, "g")
    hull = Canvas(64, 40)
    hull.polygon([(4, 28), (60, 28), (54, 20), (10, 20)], "N")
    hull.rect(20, 12, 22, 9, "n")
    hull.rect(40, 14, 22, 4, "K")
    hull.rect(58, 13, 4, 6, "g")
    hull.rect(24, 15, 8, 3, "l")
    return _stack((64, 40), treads, hull)


def turret_base(wrecked=False, lamp=False):
    """32x32 on the ground: a steel dome on a plinth whose lamp lights as it fires; wrecked, it is
    cracked and blackened."""
    c = Canvas(32, 32)
    c.rect(4, 24, 24, 8, "U" if not wrecked else "K")
    c.ellipse(16, 22, 10, 8, "g" if not wrecked else "K")
    c.rect(6, 24, 20, 2, "G" if not wrecked else "U")
    if lamp:
        c.ellipse(16, 19, 2.5, 2.5, "y")
    if wrecked:
        c.capsule(10, 16, 16, 22, 0.6, "k")
        c.capsule(16, 22, 21, 17, 0.6, "k")
    return c.outlined()


def barrel(kick):
    """24x12, turning about its left middle: the gun's barrel, `kick` pixels of recoil and flash."""
    c = Canvas(24, 12)
    c.rect(0, 3, 18 - kick, 6, "K")
    c.rect(16 - kick, 2, 4, 8, "g")
    c = c.outlined()
    if kick:
        c.ellipse(22 - kick, 6, 2 + kick / 2, 2 + kick / 2, "y")
    return c


def jumper(pose, dead=False):
    """32x32 on its feet: a green hopper with big legs; poses 0-1 sit, 2 crouches, 3 leaps."""
    legs = Canvas(32, 32)
    body = Canvas(32, 32)
    lift = {0: 0, 1: 1, 2: 3, 3: -4}[pose]
    if pose == 3:
        legs.capsule(10, 22, 4, 30, 2, "N")
        legs.capsule(22, 22, 28, 30, 2, "N")
    else:
        for x in (8, 24):
            legs.ellipse(x, 27 + lift / 2, 5, 3, "N")
    body.ellipse(16, 20 + lift, 10, 7 - lift / 3, "n")
    body.ellipse(17, 23 + lift, 7, 3, "l")
    if dead:
        body.capsule(18, 12 + lift, 22, 16 + lift, 0.6, "k")
        body.capsule(18, 16 + lift, 22, 12 + lift, 0.6, "k")
    else:
        _eye(body, 20, 14 + lift)
    c = _stack((32, 32), legs, body)
    return c.shifted(0, 4) if dead else c


def hider(rise, arm=0, blink=False, dead=False):
    """32x32 on the ground: a wooden barrel; a red-capped goblin rises `rise` pixels out of it
    and swings its arm (1 back, 2 up, 3 thrown)."""
    head = Canvas(32, 32)
    if rise and not dead:
        top = 16 - rise
        head.ellipse(16, top + 5, 7, 6, "o")
        head.ellipse(16, top + 1, 7, 3, "r")
        if blink:
            head.rect(17, top + 4, 4, 1, "k")
        else:
            _eye(head, 19, top + 5, 2)
        if arm:
            hx, hy = {1: (6, top + 2), 2: (14, top - 4), 3: (27, top + 1)}[arm]
            head.capsule(16, top + 8, hx, hy, 1.4, "o")
            if arm < 3:
                head.ellipse(hx, hy - 1, 2.5, 2.5, "K")
    cask = Canvas(32, 32)
    cask.rect(7, 15, 18, 17, "d")
    for y in (17, 28):
        cask.rect(7, y, 18, 2, "U")
    if dead:
        cask.capsule(11, 20, 21, 26, 0.7, "D")
    return _stack((32, 32), head, cask)


def popper(rise, arm=0):
    """32x32 on the ground: a green pipe; a blue mole rises `rise` pixels out of it, arm swinging."""
    mole = Canvas(32, 32)
    if rise:
        top = 18 - rise
        mole.ellipse(16, top + 6, 7, 7, "b")
        mole.ellipse(19, top + 8, 3, 2, "m")
        _eye(mole, 18, top + 3, 2)
        if arm:
            hx, hy = {1: (5, top + 3), 2: (12, top - 3), 3: (27, top + 2)}[arm]
            mole.capsule(14, top + 8, hx, hy, 1.4, "B")
            if arm < 3:
                mole.ellipse(hx, hy, 2, 2, "u")
    pipe = Canvas(32, 32)
    pipe.rect(6, 18, 20, 4, "n")
    pipe.rect(8, 22, 16, 10, "N")
    return _stack((32, 32), mole, pipe)


def snail(step, inside=False):
    """32x32 on its foot: an orange spiral shell on a sand-coloured body; inside, only the shell."""
    foot = Canvas(32, 32)
    if not inside:
        stretch = (0, 1, 2, 1)[step]
        foot.capsule(6, 28, 27 + stretch, 28, 3, "t")
        foot.capsule(25 + stretch, 27, 27 + stretch, 18, 1.5, "t")
        foot.ellipse(27 + stretch, 17, 2, 2, "w")
        foot.rect(27 + stretch, 16, 1, 2, "k")
    shell = Canvas(32, 32)
    shell.ellipse(14, 20, 10, 9, "o")
    shell.ellipse(14, 20, 6, 5.5, "Y")
    shell.ellipse(14, 20, 2.5, 2.5, "o")
    return _stack((32, 32), foot, shell)


def blob(step, dead=False):
    """32x32 on the ground: a plain pink blob that squashes as it walks."""
    c = Canvas(32, 32)
    squash = (0, 1, 0, -1)[step]
    if dead:
        c.ellipse(16, 28, 12, 3, "m")
        return c.outlined()
    c.ellipse(16, 21 + squash, 10 + squash, 9 - squash, "m")
    c.ellipse(18, 24 + squash, 6, 3, "w")
    _eye(c, 20, 17 + squash)
    return c.outlined()


def hanger(step, dead=False):
    """32x32 hanging from the middle of the top row: a dark bat-like monster, wings folded and
    twitching; dead, its eyes are crossed out."""
    wings = Canvas(32, 32)
    flap = step * 2
    wings.polygon([(16, 6), (3, 10 - flap), (6, 24)], "P")
    wings.polygon([(16, 6), (29, 10 - flap), (26, 24)], "P")
    body = Canvas(32, 32)
    body.rect(15, 0, 2, 5, "K")  # its hook
    body.ellipse(16, 15, 7, 9, "K")
    if dead:
        for x in (13, 19):
            body.capsule(x - 2, 11, x + 2, 15, 0.6, "r")
            body.capsule(x - 2, 15, x + 2, 11, 0.6, "r")
    else:
        for x in (13, 19):
            body.ellipse(x, 13, 1.5, 1.5, "y")
        body.polygon([(13, 19), (19, 19), (16, 22)], "w")
    return _stack((32, 32), wings, body)


def wisp(step):
    """24x24, centred: a flame spirit whose tongue flickers behind it (it flies right)."""
    c = Canvas(24, 24)
    lick = (0, 2, 1)[step]
    c.polygon([(3, 6 - lick), (15, 8), (15, 18), (1, 14 + lick)], "r")
    c.ellipse(14, 13, 7, 7, "o")
    c.ellipse(15, 13, 4, 4, "y")
    c = c.outlined()
    c.rect(15, 11, 2, 2, "k")
    c.rect(18, 11, 2, 2, "k")
    return c


def flame(height):
    """32x64 on the ground: a steel nozzle; bursting, a column of fire `height` thirds tall."""
    c = Canvas(32, 64)
    if height:
        top = 52 - height * 16
        c.polygon([(8, 54), (24, 54), (20, top), (16, top - 6), (12, top)], "r")
        c.polygon([(11, 54), (21, 54), (18, top + 8), (16, top + 2), (14, top + 8)], "o")
        c.polygon([(13, 54), (19, 54), (16, top + 16)], "y")
    nozzle = Canvas(32, 64)
    nozzle.rect(6, 54, 20, 10, "U")
    nozzle.rect(9, 52, 14, 3, "g")
    c.paste(nozzle.outlined())
    return c
