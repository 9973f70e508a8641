"""The hero: a 48x48 frame (1.5 x 1.5 units), feet on the bottom row, facing right. Each frame is
a pose of a small skeleton; limbs are drawn as thick lines and the head, torso, boots and guns come
from hero.txt. Angles are degrees from straight down, positive towards the facing side.
Every clip is drawn once per gun: the pistol's are the plain names ("idle"), the others carry the
gun's suffix ("idle_rifle"); the guns' override sets in assets/anim swap them in."""
import math
import os

from assetgen.canvas import Canvas
from assetgen.grids import load
from assetgen.sheet import Sheet

SIZE = 48
HIP = (23, 28)
THIGH = SHIN = 8
UPPER_ARM = FOREARM = 5


def pose(front_leg=(8, 0), back_leg=(-8, 0), front_arm=(30, 90), back_arm=(-10, 20),
         bob=0, lean=0, head="head", gun_dx=0, gun=True, grounded=True, arm_over=False,
         gun_up=False, blade=False):
    """arm_over draws the back arm over the body, for the throw; gun_up points the gun straight
    up (gun_dx then moves it along its barrel, upwards); blade puts a sword in the front hand
    instead of the gun."""
    return dict(front_leg=front_leg, back_leg=back_leg, front_arm=front_arm, back_arm=back_arm,
                bob=bob, lean=lean, head=head, gun_dx=gun_dx, gun=gun and not blade,
                grounded=grounded, arm_over=arm_over, gun_up=gun_up, blade=blade)


# Per gun: clip-name suffix, its grid in hero.txt and the grid pixel that sits in the hand.
GUNS = [("", "gun", (3, 3)), ("_rifle", "gun_rifle", (7, 3)), ("_spread", "gun_spread", (3, 3))]

# Pixels a gun pointing up may reach above the hand: a longer one slides down in the hand, so its
# muzzle stays inside the frame where the pistol's is (the aim-up fire point).
UP_REACH = 8
AIM_UP_ARM = (90, 125)

RUN_LEGS = [(35, 10), (15, -20), (-10, -35), (-30, -75), (5, -65), (40, -15)]
RUN_BOB = [1, 0, -1, 1, 0, -1]

CLIPS = {
    "idle": (6, True, [pose(bob=b) for b in (0, 0, 1, 1)]),
    "run": (12, True, [pose(front_leg=RUN_LEGS[i], back_leg=RUN_LEGS[(i + 3) % 6], bob=RUN_BOB[i],
                            front_arm=(45, 90), back_arm=(-RUN_LEGS[i][0], 30 - RUN_LEGS[i][0]))
                       for i in range(6)]),
    "jump": (10, True, [pose(front_leg=(75, 15), back_leg=(-15, -50), front_arm=(60, 95),
                             back_arm=(-140 - 10 * i, -165), grounded=False) for i in range(2)]),
    "fall": (10, True, [pose(front_leg=(25, 35), back_leg=(-15, 5 + 5 * i), front_arm=(50, 90),
                             back_arm=(-150 + 15 * i, -175 + 10 * i), grounded=False)
                        for i in range(2)]),
    "hurt": (10, False, [pose(front_leg=(20, 35), back_leg=(-25, -10), front_arm=(100, 125),
                              back_arm=(-150, -170), lean=-2 - i, head="head_hurt")
                         for i in range(2)]),
    "shoot": (15, False, [pose(front_arm=(90, 90), back_arm=(70, 95), gun_dx=dx)
                          for dx in (-2, -1, 0)]),
    "throw": (12, False, [pose(front_arm=(25, 60), back_arm=arm, front_leg=leg, back_leg=(-15, 0),
                               arm_over=True)
                          for arm, leg in (((-100, -135), (5, 0)), ((-165, 165), (15, 0)),
                                           ((115, 95), (25, 5)), ((65, 45), (25, 5)))]),
    "aim_up": (6, True, [pose(front_arm=AIM_UP_ARM, back_arm=(60, 150), bob=b, gun_up=True)
                         for b in (0, 0, 1, 1)]),
    "shoot_up": (15, False, [pose(front_arm=AIM_UP_ARM, back_arm=(60, 150), gun_dx=dx, gun_up=True)
                             for dx in (-2, -1, 0)]),
    "crouch": (1, True, [pose(front_leg=(80, -5), back_leg=(40, -75), front_arm=(75, 90),
                              back_arm=(50, 90))]),
    "win": (6, True, [pose(head="head_happy"),
                      pose(front_leg=(30, -20), back_leg=(-10, -40), front_arm=(50, 110),
                           head="head_happy", grounded=False)]),
}
# The sword swings of a combo, the same with every gun (it is put away meanwhile): a chop from over
# the head down to the front, then a rising cut back up.
SLASH_LEGS = dict(front_leg=(25, 5), back_leg=(-20, 0), back_arm=(-30, 10))
SLASHES = {
    "slash": (16, [pose(front_arm=arm, blade=True, lean=lean, **SLASH_LEGS)
                   for arm, lean in (((160, 175), -1), ((130, 120), 0), ((95, 80), 1),
                                     ((60, 40), 1))]),
    "slash_back": (16, [pose(front_arm=arm, blade=True, lean=lean, **SLASH_LEGS)
                        for arm, lean in (((45, 30), 1), ((80, 95), 1), ((120, 140), 0),
                                          ((155, 175), -1))]),
}
BLADE = 11  # pixels from the hand to the tip

TUCK = pose(front_leg=(110, -20), back_leg=(95, -30), front_arm=(60, 90), back_arm=(40, 80),
            grounded=False)


def sheets(palette, art_dir):
    parts = load(os.path.join(art_dir, "hero.txt"), palette)
    sheet = Sheet("hero", palette)
    lying = draw(parts, pose(front_leg=(0, 0), back_leg=(0, 0), front_arm=(10, 20),
                             back_arm=(-10, -10), head="head_dead", gun=False, grounded=False))
    sheet.frame("dead_1", to_floor(lying.rotated_ccw()))
    for suffix, grid, grip in GUNS:
        add_clips(sheet, parts, (parts[grid], grip), suffix)
    for name, (fps, poses) in SLASHES.items():
        sheet.clip(name, [draw(parts, p) for p in poses], fps, False)
    return [sheet]


def add_clips(sheet, parts, gun, suffix):
    """Every clip with `gun` in the hand, named with the gun's suffix."""
    for name, (fps, loop, poses) in CLIPS.items():
        sheet.clip(name + suffix, [draw(parts, p, gun) for p in poses], fps, loop)
    sheet.clip_of("dead" + suffix, [f"hurt{suffix}_0", "dead_1"], 4, False)
    tuck = draw(parts, TUCK, gun)
    sheet.clip("double_jump" + suffix, [tuck, tuck.rotated_cw(), tuck.rotated_cw().rotated_cw(),
                                        tuck.rotated_ccw()], 16, False)
    sheet.clip("lie" + suffix, [lying_down(parts, gun)], 1, True)


def lying_down(parts, gun):
    """On the belly, head up, gun forward along the ground: the body is the standing torso and
    legs turned a quarter, the head and gun arm stay upright."""
    hip = (15, 42)
    legs = [_leg(parts, (-90, -90), hip, cloth) for cloth in ("B", "b")]
    torso = Canvas(SIZE, SIZE)
    torso.blit(parts["torso"], 0, 0)
    torso = torso.rotated_cw().shifted(hip[0] - (SIZE - 12), hip[1] - 6)
    head = Canvas(SIZE, SIZE)
    head.blit(parts["head"], hip[0] + 10, hip[1] - 12)
    # A long gun slides back in the hand so that its muzzle ends where the pistol's does, inside the frame.
    slide = min(0, _reach(parts["gun"], GUNS[0][2]) - _reach(*gun))
    arm = _gun_arm(pose(front_arm=(75, 90), gun_dx=slide), (hip[0] + 12, hip[1] + 1), gun)
    out = Canvas(SIZE, SIZE)
    for layer in legs + [torso, head, arm]:
        out.paste(layer.outlined())
    return to_floor(out)


def draw(parts, p, gun=None):
    """gun: (grid, grip pixel) held in the front hand, unless the pose drops it."""
    # bob moves the upper body against the legs (breathing, the run's bounce)
    leg_hip = (HIP[0] + p["lean"], HIP[1])
    hip = (leg_hip[0], leg_hip[1] + p["bob"])
    shoulder = (hip[0] + p["lean"] // 2, hip[1] - 9)
    back_arm = _arm(p["back_arm"], shoulder, "R", "S")
    layers = [
        _leg(parts, p["back_leg"], leg_hip, "B"),
        _torso(parts, hip),
        _leg(parts, p["front_leg"], leg_hip, "b"),
        _head(parts, p["head"], hip),
        _gun_arm(p, shoulder, gun if p["gun"] else None),
    ]
    layers.insert(len(layers) if p["arm_over"] else 0, back_arm)
    out = Canvas(SIZE, SIZE)
    for layer in layers:
        out.paste(layer.outlined())
    return to_floor(out) if p["grounded"] else out


def to_floor(canvas):
    """Moves the drawing down so its lowest outline pixel touches the frame's bottom row."""
    bottom = canvas.bounds()[3]
    return canvas.shifted(0, SIZE - 1 - bottom)


def _joint(start, angle, length):
    a = math.radians(angle)
    return start[0] + length * math.sin(a), start[1] + length * math.cos(a)


def _leg(parts, angles, hip, cloth):
    c = Canvas(SIZE, SIZE)
    knee = _joint(hip, angles[0], THIGH)
    ankle = _joint(knee, angles[1], SHIN)
    c.capsule(hip[0] + 0.5, hip[1], knee[0] + 0.5, knee[1], 2.6, cloth)
    c.capsule(knee[0] + 0.5, knee[1], ankle[0] + 0.5, ankle[1], 2.4, cloth)
    if abs(angles[1]) < 60:
        c.blit(parts["boot"], round(ankle[0]) - 2, round(ankle[1]) - 1)
    else:  # a leg stretched back: the sole faces backwards
        boot = Canvas(7, 7)
        boot.blit(parts["boot"], 0, 0)
        c.paste(boot.rotated_cw(), round(ankle[0]) - 2, round(ankle[1]) - 3)
    return c


def _torso(parts, hip):
    c = Canvas(SIZE, SIZE)
    c.blit(parts["torso"], hip[0] - 5, hip[1] - 11)
    return c


def _head(parts, name, hip):
    c = Canvas(SIZE, SIZE)
    c.blit(parts[name], hip[0] - 7, hip[1] - 11 - 13)
    return c


def _arm(angles, shoulder, sleeve, skin):
    c = Canvas(SIZE, SIZE)
    elbow = _joint(shoulder, angles[0], UPPER_ARM)
    hand = _joint(elbow, angles[1], FOREARM)
    c.capsule(shoulder[0] + 0.5, shoulder[1], elbow[0] + 0.5, elbow[1], 2.2, sleeve)
    c.capsule(elbow[0] + 0.5, elbow[1], hand[0] + 0.5, hand[1], 1.6, skin)
    c.ellipse(hand[0] + 0.5, hand[1], 2.0, 2.0, skin)
    return c


def _reach(grid, grip):
    """Pixels from the hand to the muzzle."""
    return len(grid[0]) - grip[0]


def _gun_arm(p, shoulder, gun):
    arm = _arm(p["front_arm"], shoulder, "r", "s")
    if p["blade"]:
        return _sword_arm(p, shoulder, arm)
    if gun is None:
        return arm
    grid, (grip_x, grip_y) = gun
    elbow = _joint(shoulder, p["front_arm"][0], UPPER_ARM)
    hand = _joint(elbow, p["front_arm"][1], FOREARM)
    c = Canvas(SIZE, SIZE)
    if p["gun_up"]:
        turned = Canvas(len(grid[0]), len(grid))
        turned.blit(grid, 0, 0)
        # Turned a quarter to the left: the grid pixel (x, y) lands on (y, width - 1 - x).
        slide = min(0, UP_REACH - _reach(grid, (grip_x, grip_y)))
        up = round(hand[1]) - (len(grid[0]) - 1 - grip_x) - slide - p["gun_dx"]
        c.paste(turned.rotated_ccw(), round(hand[0]) - grip_y, up)
    else:
        c.blit(grid, round(hand[0]) - grip_x + p["gun_dx"], round(hand[1]) - grip_y)
    c.paste(arm.outlined())
    return c


def _sword_arm(p, shoulder, arm):
    """The front arm with a sword along the forearm: a silver blade, a gold cross guard."""
    elbow = _joint(shoulder, p["front_arm"][0], UPPER_ARM)
    hand = _joint(elbow, p["front_arm"][1], FOREARM)
    tip = _joint(hand, p["front_arm"][1], BLADE)
    guard = math.radians(p["front_arm"][1] + 90)
    c = Canvas(SIZE, SIZE)
    c.capsule(hand[0] + 0.5, hand[1], tip[0] + 0.5, tip[1], 1.2, "G")
    c.capsule(hand[0] + 0.5, hand[1], tip[0] + 0.5, tip[1], 0.5, "w")
    gx, gy = 2.5 * math.sin(guard), 2.5 * math.cos(guard)
    c.capsule(hand[0] + 0.5 - gx, hand[1] - gy, hand[0] + 0.5 + gx, hand[1] + gy, 0.9, "Y")
    out = c.outlined()
    out.paste(arm.outlined())
    return out
