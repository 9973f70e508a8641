#!/usr/bin/env python3
"""Builds Level 12's map, the giants of the volcanic land: python3 tools/levels/level12.py

From the start: a chasm of lava to jump and a grunt, then a basalt giant guarding the ledge it stands on,
woken as the character comes near; its stones break when shot. Past its ledge a pit three deep
hides a low cave of coins. Then flame jets between chasms and a second grunt, and at the end an
arena where the lava drake circles: the gate shuts behind the character, and beating the drake
completes the level."""
import os

import mapfile
from volcanic import SCORCHED

MAP = os.path.join(os.path.dirname(__file__), "../../assets/templates/LevelMap/Final Level/Level Map 12.tmj")
W, H = 126, 20
FLOOR = 15        # the row whose top the level mostly stands on (world y 5)
LEDGE = 13        # the giant's ledge (world y 7)
PIT_FLOOR = 18    # the secret pit's bottom (world y 2)
LAVA = 3.5        # the lava's surface in the chasms, world y

# Tile gids of the shared tileset (its ids + 1).
TOP_LEFT, TOP, TOP_RIGHT, COLUMN_TOP = 1, 2, 3, 4
LEFT, MIDDLE, RIGHT, COLUMN = 9, 10, 11, 12
BUSH, ROCK, SIGN, FLOWERS, TUFT, FENCE, ARROW, MUSHROOM = range(41, 49)

CHASMS = [(12, 14), (63, 65), (71, 73), (82, 84)]   # x ranges without ground, end exclusive
SECRET_PIT = (45, 47)                               # open above, x end exclusive
CAVE = (47, 51)                                     # under a roof one row thick
GIANT_LEDGE = (31, 45)                              # raised two rows, with a step at x 30
ARENA = (96, 125)
DECORATION = [(2, ROCK), (7, TUFT), (17, MUSHROOM), (22, ROCK), (27, SIGN), (54, TUFT), (58, ROCK),
              (68, MUSHROOM), (78, ROCK), (88, TUFT), (93, ARROW), (100, ROCK), (110, TUFT), (121, ROCK)]


def put(layer, x, y, gid):
    layer["data"][y * W + x] = gid


def surface(x):
    """The row of the ground's top at column x, or None over a chasm."""
    if any(a <= x < b for a, b in CHASMS):
        return None
    if GIANT_LEDGE[0] <= x < GIANT_LEDGE[1]:
        return LEDGE
    if x == GIANT_LEDGE[0] - 1:
        return LEDGE + 1
    if SECRET_PIT[0] <= x < SECRET_PIT[1]:
        return PIT_FLOOR - 1 if x == SECRET_PIT[0] else PIT_FLOOR  # a step out at its left
    return FLOOR


def ground(layer):
    for x in range(W):
        top = surface(x)
        if top is None:
            continue
        left, right = surface(x - 1) != top, surface(x + 1) != top
        cap = COLUMN_TOP if left and right else TOP_LEFT if left else TOP_RIGHT if right else TOP
        body = COLUMN if left and right else LEFT if left else RIGHT if right else MIDDLE
        put(layer, x, top, cap)
        for y in range(top + 1, H):
            put(layer, x, y, body)
    for x in range(*CAVE):  # the cave: a roof, two rows of air, then its floor
        for y in (FLOOR + 1, FLOOR + 2):
            put(layer, x, y, 0)
    for x in (0, W - 1):  # walls at both ends
        put(layer, x, 5, COLUMN_TOP)
        for y in range(6, FLOOR + 1):
            put(layer, x, y, COLUMN)


def level_objects():
    o = mapfile.Objects(1)
    o.add("Start", "Level/StartPoint", 3, FLOOR)
    for i, (a, b) in enumerate(CHASMS):  # lava down in every chasm
        o.add(f"Chasm {i + 1}", "Level/Lava", a, H - LAVA, w=b - a, h=LAVA)
    o.add("Checkpoint", "Level/Checkpoint", 24.5, FLOOR)
    o.add("Checkpoint 2", "Level/Checkpoint", 56.5, FLOOR)
    o.add("Checkpoint 3", "Level/Checkpoint", 91.5, FLOOR)
    return o


def enemies(first):
    o = mapfile.Objects(first)
    o.add("Grunt", "Enemies/Grunt", 19.5, FLOOR, {"SmartEnemyGrounded.health": 30})
    giant = o.add("Giant", "Enemies/Bosses/BOSS_2Strong", 42.5, LEDGE)
    o.add("Giant Meeting", "Menus/DialogGiant", 27.5, FLOOR, {"DialogUITrigger.bossObject": {"object": giant["id"]}})
    o.add("Flame Jet", "Enemies/FlameJet", 61.5, FLOOR)
    o.add("Flame Jet 2", "Enemies/FlameJet", 68.5, FLOOR, {"FlameFire.fireRate": 2.0})
    o.add("Grunt 2", "Enemies/Grunt", 88.5, FLOOR, {"SmartEnemyGrounded.health": 30})
    o.add("Young Drake", "Enemies/Bosses/BOSS_3Strong", 90, H - 11)  # circling high over the last stretch
    o.add("Arena Gate", "Bosses/ArenaGate", ARENA[0] + 0.5, FLOOR)
    drake = o.add("Drake", "Enemies/Bosses/BOSS_3", 113.5, FLOOR - 1.2)
    o.add("Drake Meeting", "Menus/DialogDrake", 101.5, FLOOR, {"DialogUITrigger.bossObject": {"object": drake["id"]}})
    return o


def pickups(first):
    o = mapfile.Objects(first)
    for i in range(4):  # along the way in
        o.add(f"Coin {i + 1}", "Level/Coin", 5 + i, FLOOR - 0.7)
    for i in range(4):  # the secret, in the cave under the ground past the giant's ledge
        o.add(f"Secret Coin {i + 1}", "Level/Coin", CAVE[0] + 0.5 + i, PIT_FLOOR - 0.7)
    for i in range(3):  # over the flame jets' chasms
        o.add(f"Coin {i + 5}", "Level/Coin", 64 + i, FLOOR - 2.5)
    o.add("Heart", "Level/Heart", 53.5, FLOOR - 1.5)
    o.add("Darts", "Level/DartAmmo", 88, FLOOR - 0.6)
    o.add("Arena Heart", "Level/Heart", 99.5, FLOOR - 1.5)
    o.add("Arena Heart 2", "Level/Heart", 122.5, FLOOR - 1.5)
    return o


def main():
    deco, ground_layer, plank_layer = (mapfile.tile_layer(lid, name, W, H)
                                       for lid, name in ((1, "Decoration"), (2, "Ground"), (3, "Platforms")))
    for layer in (ground_layer, plank_layer):  # the meadow's tiles burnt to the volcanic land's rock
        layer["tintcolor"] = SCORCHED
    ground(ground_layer)
    for x, gid in DECORATION:
        if surface(x) is not None:
            put(deco, x, surface(x) - 1, gid)
    objects = level_objects()
    foes = enemies(objects.next_id)
    items = pickups(foes.next_id)
    m = mapfile.level_map(W, H, [deco, ground_layer, plank_layer, mapfile.layer_of(4, "Objects", objects),
                    mapfile.layer_of(5, "Enemies", foes), mapfile.layer_of(6, "Pickups", items)], items.next_id)
    mapfile.save(m, MAP)


if __name__ == "__main__":
    main()
