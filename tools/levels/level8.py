#!/usr/bin/env python3
"""Builds Level 8's map, the strange ones at dusk: python3 tools/levels/level8.py

From the start: a snail, a spider on its thread over the path, two jumpers penned between walls, a
hider on a ledge with flame spirits flying in, flame jets to time, a turret nest with a popper, a hanging monster let go as the
character passes, the tank that holds the camera until it is destroyed, and at the end a snail and a
blob together before the flag. A plank high over the spider hides a row of coins."""
import os

import mapfile

MAP = os.path.join(os.path.dirname(__file__), "../../assets/templates/LevelMap/Final Level/Level Map 8.tmj")
W, H = 150, 20
FLOOR = 15  # the row whose top the level mostly stands on (world y 5)

# Tile gids of the shared tileset (its ids + 1).
TOP_LEFT, TOP, TOP_RIGHT, COLUMN_TOP = 1, 2, 3, 4
STONE = 6
LEFT, MIDDLE, RIGHT, COLUMN = 9, 10, 11, 12
PLANK_LEFT, PLANK, PLANK_RIGHT = 21, 22, 23
WATER_TOP, WATER = 8, 16
BUSH, ROCK, SIGN, FLOWERS, TUFT, FENCE, ARROW, MUSHROOM = range(41, 49)

PITS = [(15, 17), (49, 51), (100, 102), (138, 140)]          # x ranges without ground, end exclusive
STONES = [(31, 13), (31, 14), (45, 13), (45, 14), (58, 12), (59, 12), (60, 12)]
PLANKS = [(20, 23, 12), (84, 86, 12)]                          # x from, x to (inclusive), row
DECORATION = [(2, ARROW), (6, TUFT), (11, BUSH), (19, FLOWERS), (27, ROCK), (36, TUFT), (52, MUSHROOM),
              (66, TUFT), (73, BUSH), (79, FENCE), (95, ROCK), (108, SIGN), (112, TUFT), (126, BUSH),
              (133, FLOWERS), (143, TUFT)]


def put(layer, x, y, gid):
    layer["data"][y * W + x] = gid


def ground(layer):
    solid = [x for x in range(W) if not any(a <= x < b for a, b in PITS)]
    for x in solid:
        left, right = x - 1 not in solid, x + 1 not in solid
        top = COLUMN_TOP if left and right else TOP_LEFT if left else TOP_RIGHT if right else TOP
        body = COLUMN if left and right else LEFT if left else RIGHT if right else MIDDLE
        put(layer, x, FLOOR, top)
        for y in range(FLOOR + 1, H):
            put(layer, x, y, body)
    for x in (0, W - 1):  # walls at both ends
        put(layer, x, 5, COLUMN_TOP)
        for y in range(6, FLOOR + 1):
            put(layer, x, y, COLUMN)
    for x, y in STONES:
        put(layer, x, y, STONE)


def planks(layer):
    for x0, x1, row in PLANKS:
        for x in range(x0, x1 + 1):
            put(layer, x, row, PLANK_LEFT if x == x0 else PLANK_RIGHT if x == x1 else PLANK)


def level_objects():
    o = mapfile.Objects(1)
    o.add("Start", "Level/StartPoint", 3, FLOOR)
    for i, (a, b) in enumerate(PITS):
        o.add(f"Pit {i + 1}", "Level/DeadZone", a, 17, w=b - a, h=3)
    o.add("Checkpoint", "Level/Checkpoint", 29.5, FLOOR)
    o.add("Checkpoint 2", "Level/Checkpoint", 76.5, FLOOR)
    o.add("Checkpoint 3", "Level/Checkpoint", 110.5, FLOOR)
    o.add("Finish", "Level/FinishFlag", 146, FLOOR)
    return o


def enemies(first):
    o = mapfile.Objects(first)
    # Met alone first, then together.
    o.add("Snail", "Enemies/Snail", 11, FLOOR)
    o.add("Spider", "Enemies/Spider", 25.5, 11)
    o.add("Jumper", "Enemies/Jumper", 36, FLOOR, {"EnemyJumping.health": 20})
    o.add("Jumper 2", "Enemies/Jumper", 41, FLOOR, {"EnemyJumping.health": 20, "EnemyJumping.moveRightFirst": False})
    o.add("Hider", "Enemies/Hider", 59.5, 12)
    o.add("Flame Spirits", "Enemies/FireSpiritAmbush", 55, FLOOR)
    o.add("Flame Jet", "Enemies/FlameJet", 65.5, FLOOR)
    o.add("Flame Jet 2", "Enemies/FlameJet", 70.5, FLOOR, {"FlameFire.fireRate": 2.0})
    o.add("Turret", "Enemies/Turret", 88.5, FLOOR, {"Turret.health": 30})
    o.add("Turret 2", "Enemies/Turret", 91.5, FLOOR, {"Turret.health": 30})
    o.add("Popper", "Enemies/Popper", 95.5, FLOOR)
    o.add("Hanger", "Enemies/Hanger", 106, 11)
    o.add("Tank", "Enemies/Tank", 129, FLOOR, {"EnemyTank.health": 120})
    o.add("Snail 2", "Enemies/Snail", 141.5, FLOOR)
    o.add("Blob", "Enemies/Blob", 143.5, FLOOR)
    return o


def pickups(first):
    o = mapfile.Objects(first)
    for i in range(4):  # along the way in
        o.add(f"Coin {i + 1}", "Level/Coin", 5 + i, FLOOR - 0.7)
    for i in range(6):  # the secret over the spider, up on its plank
        o.add(f"Secret Coin {i + 1}", "Level/Coin", 20.3 + i * 0.7, 11.3)
    for i in range(3):
        o.add(f"Coin {i + 5}", "Level/Coin", 15.5 + i * 0.7, 12.5)
    o.add("Heart", "Level/Heart", 77.5, FLOOR - 1.5)
    o.add("Heart 2", "Level/Heart", 114, FLOOR - 1.5)
    o.add("Darts", "Level/DartAmmo", 53, FLOOR - 0.6)
    return o


def main():
    deco, ground_layer, plank_layer = (mapfile.tile_layer(lid, name, W, H)
                                       for lid, name in ((1, "Decoration"), (2, "Ground"), (3, "Platforms")))
    ground(ground_layer)
    planks(plank_layer)
    for x, gid in DECORATION:
        put(deco, x, FLOOR - 1, gid)
    for a, b in PITS:  # water down in every pit
        for x in range(a, b):
            put(deco, x, FLOOR + 1, WATER_TOP)
            for y in range(FLOOR + 2, H):
                put(deco, x, y, WATER)
    objects = level_objects()
    foes = enemies(objects.next_id)
    items = pickups(foes.next_id)
    m = mapfile.level_map(W, H, [deco, ground_layer, plank_layer, mapfile.layer_of(4, "Objects", objects),
                    mapfile.layer_of(5, "Enemies", foes), mapfile.layer_of(6, "Pickups", items)], items.next_id)
    mapfile.save(m, MAP)


if __name__ == "__main__":
    main()
