"""What the game tells the player in pictures.

- portraits: faces for the dialogue panel, 64x64, one per mood: the hero (normal, smile, sad, angry,
  cry) and the first boss, the stone brute (normal, angry, smile), each on a round backdrop of its
  own colour, so the silent speaker's tint reads at a glance.
- signs: the wooden sign post (32x48, standing on its foot), its message bubble (56x40) and the
  keyboard key caps and touch buttons the bubbles show (centre).
- tutorial: the tutorial's pictures, 160x96: the hero doing each thing beside the keys and the
  on-screen button that do it (centre).
- comic: the opening comic's pages, 320x180 (centre): the valley at peace, the brute barring its
  road with the gate, the hero setting out; and the ending's: the bomber falling over the volcanic
  land, the road home, the hero back at the house under the morning sun.
"""
import os

from art import boss as boss_art
from art import hero as hero_art
from assetgen.canvas import Canvas
from assetgen.grids import load
from assetgen.sheet import Sheet

SIZE = 64
CENTRE = (0.5, 0.5)
HERO_MOODS = ("normal", "smile", "sad", "angry", "cry")
BRUTE_MOODS = ("normal", "angry", "smile")


def sheets(palette, art_dir):
    sheet = Sheet("portraits", palette)
    for mood in HERO_MOODS:
        sheet.frame(f"hero_{mood}", hero(mood), CENTRE)
    for mood in BRUTE_MOODS:
        sheet.frame(f"brute_{mood}", brute(mood), CENTRE)
    for mood in RIDER_MOODS:  # the boar's rider
        sheet.frame(f"rider_{mood}", rider(mood), CENTRE)
    return [sheet, signs(palette, art_dir), tutorial(palette, art_dir), comic(palette, art_dir)]


def _backdrop(c, colour, rim):
    c.ellipse(32, 32, 31, 31, rim)
    c.ellipse(32, 32, 28, 28, colour)


def _brows(c, left, right, mood, char):
    """Two brows over eyes at x = left and right; angry slants them down to the nose, sad up."""
    tilt = {"angry": 2, "sad": -2}.get(mood, 0)
    for x, side in ((left, -1), (right, 1)):
        inner, outer = x - side * 3, x + side * 3
        c.capsule(outer, 24 - tilt, inner, 24 + tilt, 1, char)


def _mouth(c, x, y, mood, lips):
    if mood in ("smile",):
        for dx in range(-5, 6):
            c.set(x + dx, y + (abs(dx) < 4), lips)
            c.set(x + dx, y + 1 + (abs(dx) < 3), lips)
    elif mood in ("sad", "cry"):
        for dx in range(-4, 5):
            c.set(x + dx, y + 1 - (abs(dx) < 3), lips)
    elif mood == "angry":
        c.rect(x - 4, y, 9, 3, "k")
        c.rect(x - 3, y + 1, 7, 1, "w")  # bared teeth
    else:
        c.rect(x - 3, y, 7, 1, lips)


def hero(mood):
    c = Canvas(SIZE, SIZE)
    _backdrop(c, "A", "b")
    face = Canvas(SIZE, SIZE)
    face.rect(24, 48, 16, 14, "s")  # neck
    face.ellipse(18, 58, 10, 8, "r")  # shoulders in the red shirt
    face.ellipse(46, 58, 10, 8, "r")
    face.rect(18, 54, 28, 10, "r")
    face.ellipse(33, 33, 15, 16, "s")
    face.ellipse(20, 35, 3, 4, "S")  # ear
    face.ellipse(31, 20, 17, 9, "h")  # hair over the brow
    face.polygon([(15, 22), (22, 16), (20, 34)], "h")
    face.polygon([(30, 14), (46, 20), (40, 12)], "H")
    face.rect(17, 21, 32, 3, "r")  # the headband
    c.paste(face.outlined())
    for x in (30, 41):
        c.rect(x - 1, 28, 3, 4, "k")
        c.set(x, 28, "w")
    _brows(c, 30, 41, mood, "h")
    c.ellipse(43, 37, 2.5, 1.5, "m")  # cheek
    _mouth(c, 36, 42, mood, "R")
    if mood == "cry":
        for x in (29, 42):
            c.rect(x, 32, 2, 6, "c")
            c.set(x, 38, "c")
    return c


def _horned_helmet(c):
    """The iron helmet with two horns that both bosses wear."""
    c.rect(13, 16, 36, 10, "g")
    c.rect(13, 24, 36, 3, "K")
    for side in (-1, 1):
        x = 31 + side * 15
        c.polygon([(x, 18), (x + side * 4, 22), (x + side * 9, 3)], "w")


def brute(mood):
    c = Canvas(SIZE, SIZE)
    _backdrop(c, "m" if mood == "angry" else "t", "R")
    head = Canvas(SIZE, SIZE)
    head.ellipse(32, 62, 26, 12, "u")  # shoulders of stone
    head.ellipse(31, 36, 17, 16, "u")
    head.ellipse(30, 44, 11, 7, "t")  # jaw
    _horned_helmet(head)
    for x, y in ((40, 32), (21, 41)):  # cracks
        head.capsule(x, y, x + 3, y + 4, 0.6, "U")
    c.paste(head.outlined())
    for x in (24, 36):
        c.ellipse(x, 31, 3, 2.5, "r" if mood == "angry" else "y")
        c.set(x, 31, "e")
    _brows(c, 24, 36, mood, "K")
    _mouth(c, 30, 44, mood, "k")
    return c


# The boar's rider, the second world's boss: a sunburnt brute in a horned helmet with a tusk of a
# tooth, on a backdrop of the boar's brown.
RIDER_MOODS = ("normal", "angry", "smile")


def rider(mood):
    c = Canvas(SIZE, SIZE)
    _backdrop(c, "r" if mood == "angry" else "d", "D")
    head = Canvas(SIZE, SIZE)
    head.ellipse(32, 62, 24, 11, "h")  # shoulders in a hide jerkin
    head.ellipse(31, 37, 16, 15, "s")
    head.ellipse(31, 46, 10, 6, "S")  # jaw
    _horned_helmet(head)
    c.paste(head.outlined())
    for x in (25, 37):
        c.rect(x - 1, 31, 3, 3, "k")
    _brows(c, 25, 37, mood, "h")
    _mouth(c, 31, 44, mood, "k")
    c.polygon([(33, 44), (36, 44), (35, 39)], "w")  # the tusk of a tooth
    return c


# Signs and the tutorial ---------------------------------------------------------------------------

# A 3x5 pixel font for the key caps.
LETTERS = {
    "A": ["###", "#.#", "###", "#.#", "#.#"], "C": ["###", "#..", "#..", "#..", "###"],
    "E": ["###", "#..", "##.", "#..", "###"], "J": ["..#", "..#", "..#", "#.#", "###"],
    "K": ["#.#", "#.#", "##.", "#.#", "#.#"], "L": ["#..", "#..", "#..", "#..", "###"],
    "P": ["###", "#.#", "###", "#..", "#.."], "S": ["###", "#..", "###", "..#", "###"],
    "<": ["..#", ".##", "###", ".##", "..#"], ">": ["#..", "##.", "###", "##.", "#.."],
}
# What each sign and tutorial picture is about: the keys, and the on-screen button's glyph.
ACTIONS = {"move": ("< >", None), "jump": ("SPACE", "jump"), "shoot": ("J", "shoot"),
           "grenade": ("K", "grenade"), "dart": ("L", "dart")}


def key_cap(label):
    c = Canvas(6 + 4 * len(label), 14)
    c.rect(0, 0, c.width, 14, "K")
    c.rect(1, 1, c.width - 2, 11, "G")
    c.rect(1, 11, c.width - 2, 2, "g")
    for i, char in enumerate(label):
        for y, row in enumerate(LETTERS.get(char, [])):
            for x, bit in enumerate(row):
                if bit == "#":
                    c.set(3 + 4 * i + x, 4 + y, "k")
    return c.outlined()


def keys(label):
    """Key caps side by side: "< >" is the two arrow keys."""
    caps = [key_cap(part) for part in label.split(" ")]
    c = Canvas(sum(cap.width for cap in caps) + 2 * (len(caps) - 1), 16)
    x = 0
    for cap in caps:
        c.paste(cap, x, 0)
        x += cap.width + 2
    return c


def touch_button(glyph_grid):
    c = Canvas(28, 28)
    c.ellipse(14, 14, 13, 13, "B")
    c.ellipse(14, 13, 12, 11.5, "b")
    c.blit(glyph_grid, 14 - len(glyph_grid[0]) // 2, 13 - len(glyph_grid) // 2)
    return c.outlined()


def joystick():
    c = Canvas(28, 28)
    c.ellipse(14, 14, 13, 13, "K")
    c.ellipse(14, 14, 11, 11, "g")
    c.ellipse(18, 14, 6, 6, "G")
    return c.outlined()


def sign_post():
    c = Canvas(32, 48)
    c.rect(14, 20, 4, 28, "D")
    c.rect(2, 4, 28, 18, "d")
    c.rect(2, 4, 28, 2, "t")
    c.rect(2, 20, 28, 2, "D")
    for y in (9, 14):
        c.rect(6, y, 20, 1, "D")
    c.ellipse(16, 13, 3, 3, "y")  # the "!" of the sign, a bright dot
    c.rect(15, 7, 2, 3, "y")
    return c.outlined()


def bubble():
    c = Canvas(56, 40)
    c.rect(2, 1, 52, 30, "w")
    c.rect(1, 2, 54, 28, "w")
    c.polygon([(22, 30), (34, 30), (28, 38)], "w")
    return c.outlined()


def signs(palette, art_dir):
    glyphs = load(os.path.join(art_dir, "ui.txt"), palette)
    sheet = Sheet("signs", palette)
    sheet.frame("post", sign_post())
    sheet.frame("bubble", bubble(), CENTRE)
    for action, (label, glyph_name) in ACTIONS.items():
        sheet.frame(f"keys_{action}", keys(label), CENTRE)
        sheet.frame(f"touch_{action}", touch_button(glyphs[glyph_name]) if glyph_name else joystick(), CENTRE)
    return sheet


def _picture_frame():
    c = Canvas(160, 96)
    c.rect(0, 0, 160, 96, "A")
    c.rect(0, 72, 160, 24, "n")
    c.rect(0, 72, 160, 3, "l")
    c.rect(0, 80, 160, 16, "d")
    return c


def _hero_pose(parts, action):
    hp = hero_art.pose
    poses = {"move": hp(front_leg=(30, 10), back_leg=(-30, -10), back_arm=(-30, 20)),
             "jump": hp(front_leg=(60, 60), back_leg=(10, 80), grounded=False),
             "shoot": hp(front_arm=(90, 90)),
             "grenade": hp(back_arm=(160, 150), arm_over=True, gun=False),
             "dart": hp(back_arm=(110, 90), arm_over=True)}
    return hero_art.draw(parts, poses[action], (parts["gun"], (3, 3)))


def _trail(c, action):
    """What the hero's action leaves in the air: speed lines, a hop, a shot, a lob, a dart."""
    if action == "move":
        for y in (40, 50, 60):
            c.capsule(8, y, 22, y, 1, "w")
    elif action == "jump":
        for x in range(14, 58, 4):
            c.set(x, 66 - (x - 14) * (58 - x) // 24, "w")
    elif action == "shoot":
        for x in (66, 80, 94):
            c.capsule(x, 47, x + 6, 47, 1.5, "y")
    elif action == "grenade":
        for x in range(60, 100, 4):
            c.set(x, 30 + (x - 78) * (x - 78) // 14, "w")
        c.ellipse(100, 54, 4, 4, "N")
    else:
        c.capsule(66, 44, 86, 44, 1, "G")
        c.polygon([(86, 41), (92, 44), (86, 47)], "g")


def tutorial_picture(parts, glyphs, action):
    c = _picture_frame()
    figure = _hero_pose(parts, action)
    lift = 22 if action == "jump" else 0
    c.paste(figure, 20, 72 - figure.height - lift)
    _trail(c, action)
    label, glyph_name = ACTIONS[action]
    cap = keys(label)
    c.paste(cap, 118 - cap.width // 2, 14)
    button_art = touch_button(glyphs[glyph_name]) if glyph_name else joystick()
    c.paste(button_art, 104, 38)
    return c.outlined()


def tutorial(palette, art_dir):
    parts = load(os.path.join(art_dir, "hero.txt"), palette)
    glyphs = load(os.path.join(art_dir, "ui.txt"), palette)
    sheet = Sheet("tutorial", palette)
    for action in ACTIONS:
        sheet.frame(action, tutorial_picture(parts, glyphs, action), CENTRE)
    return sheet


# The opening comic -----------------------------------------------------------------------------

PAGE_W, PAGE_H = 320, 180


def _landscape(sky, hills, ground):
    c = Canvas(PAGE_W, PAGE_H)
    c.rect(0, 0, PAGE_W, PAGE_H, sky)
    for cx, r in ((60, 70), (190, 90), (300, 60)):
        c.ellipse(cx, 140, r, 50, hills)
    c.rect(0, 140, PAGE_W, 40, ground)
    c.rect(0, 140, PAGE_W, 3, "l" if ground == "n" else "U")
    return c


def _house(c, x):
    c.rect(x, 104, 44, 36, "t")
    c.polygon([(x - 6, 106), (x + 22, 84), (x + 50, 106)], "R")
    c.rect(x + 16, 118, 12, 22, "D")
    c.rect(x + 4, 112, 8, 8, "c")


def comic_home(parts):
    """The valley at peace: the hero's house, the road running east, the hero waving."""
    c = _landscape("A", "v", "n")
    c.ellipse(270, 34, 16, 16, "y")
    _house(c, 40)
    c.rect(100, 146, 220, 8, "t")  # the road
    hero_figure = hero_art.draw(parts, hero_art.pose(front_arm=(160, 170)), (parts["gun"], (3, 3)))
    c.paste(hero_figure, 120, 146 - hero_figure.height)
    return c.outlined()


def comic_gate():
    """Dusk: the brute comes down from the mountain and bars the valley road with its gate."""
    c = _landscape("P", "U", "U")
    c.polygon([(150, 140), (230, 30), (310, 140)], "K")  # the mountain
    c.polygon([(212, 55), (230, 30), (248, 55)], "w")
    c.paste(boss_art.gate(), 96, 140 - 128)
    figure = boss_art.brute(arm="up")
    c.paste(figure, 170, 146 - figure.height)
    return c.outlined()


def comic_set_out(parts):
    """Morning: the hero runs east down the road, blaster in hand, the gate far ahead."""
    c = _landscape("a", "V", "n")
    c.rect(0, 146, PAGE_W, 8, "t")
    gate_far = Canvas(16, 40)
    gate_far.rect(0, 0, 16, 40, "g")
    for x in (3, 8, 13):
        gate_far.rect(x, 0, 1, 40, "K")
    c.paste(gate_far.outlined(), 280, 106)
    run = hero_art.draw(parts, hero_art.pose(front_leg=(40, 30), back_leg=(-40, -20), back_arm=(-40, 30), lean=2),
                        (parts["gun"], (3, 3)))
    c.paste(run, 60, 146 - run.height)
    for y in (110, 122, 134):
        c.capsule(20, y, 48, y, 1, "w")
    return c.outlined()


# The ending comic ------------------------------------------------------------------------------

def _facing_left(figure):
    out = Canvas(figure.width, figure.height)
    out.blit(["".join(row) for row in figure.pixels], 0, 0, flip=True)
    return out


def _bomber():
    """The last boss's flying bomber, nose down: a grey hull, a stub wing, a burning engine."""
    c = Canvas(72, 40)
    c.polygon([(4, 8), (60, 22), (66, 30), (54, 32), (2, 16)], "g")  # the hull
    c.polygon([(4, 8), (10, 0), (16, 10)], "K")                      # the tail fin
    c.polygon([(24, 16), (44, 20), (30, 34)], "K")                   # the wing
    c.rect(18, 11, 30, 2, "G")
    c.ellipse(58, 26, 4, 3, "c")                                     # the cockpit glass
    c.ellipse(34, 26, 6, 5, "o")                                     # the engine on fire
    c.ellipse(34, 26, 3, 3, "y")
    return c.outlined()


def ending_fall(parts):
    """Over the volcanic land the bomber falls in flames; the hero stands below, blaster raised."""
    c = _landscape("R", "D", "K")
    c.polygon([(170, 140), (236, 48), (300, 140)], "U")  # the volcano
    c.polygon([(224, 64), (236, 48), (248, 64)], "o")
    c.capsule(236, 64, 230, 120, 2, "r")                  # lava down its side
    for i, (x, y) in enumerate(((54, 20), (70, 32), (88, 42), (104, 50))):
        c.ellipse(x, y, 7 + i * 2, 5 + i, "Z" if i % 2 else "z")  # the smoke it leaves
    c.paste(_bomber(), 104, 38)
    for x, y in ((186, 84), (196, 72), (178, 70)):
        c.ellipse(x, y, 4, 4, "y")                        # sparks
    hero_figure = hero_art.draw(parts, hero_art.pose(front_arm=(150, 160)), (parts["gun"], (3, 3)))
    c.paste(hero_figure, 60, 146 - hero_figure.height)
    return c.outlined()


def ending_road_home(parts):
    """Evening: the hero walks west along the road, the smoking volcano far behind, the hills ahead."""
    c = _landscape("P", "v", "n")
    c.ellipse(34, 40, 18, 18, "o")                        # the setting sun ahead
    c.polygon([(250, 140), (290, 92), (330, 140)], "U")   # the volcano behind
    c.ellipse(292, 80, 10, 6, "Z")
    c.rect(0, 146, PAGE_W, 8, "t")
    walk = hero_art.draw(parts, hero_art.pose(front_leg=(25, 0), back_leg=(-25, 0), back_arm=(-20, 20)),
                         (parts["gun"], (3, 3)))
    c.paste(_facing_left(walk), 150, 146 - walk.height)
    return c.outlined()


def ending_home(parts):
    """Morning in the valley: the hero waves at the door of the house, the road east open again."""
    c = _landscape("A", "v", "n")
    c.ellipse(250, 40, 20, 20, "y")
    c.ellipse(250, 40, 14, 14, "e")
    _house(c, 120)
    c.rect(164, 146, 156, 8, "t")
    for x in (40, 70, 260, 290):
        c.ellipse(x, 140, 6, 5, "N")                      # bushes
        c.set(x, 137, "m")
    hero_figure = hero_art.draw(parts, hero_art.pose(front_arm=(160, 170)), (parts["gun"], (3, 3)))
    c.paste(hero_figure, 180, 146 - hero_figure.height)
    return c.outlined()


def comic(palette, art_dir):
    parts = load(os.path.join(art_dir, "hero.txt"), palette)
    sheet = Sheet("comic", palette)
    sheet.frame("page_1", comic_home(parts), CENTRE)
    sheet.frame("page_2", comic_gate(), CENTRE)
    sheet.frame("page_3", comic_set_out(parts), CENTRE)
    sheet.frame("ending_1", ending_fall(parts), CENTRE)
    sheet.frame("ending_2", ending_road_home(parts), CENTRE)
    sheet.frame("ending_3", ending_home(parts), CENTRE)
    return sheet
