#!/usr/bin/env python3
"""Writes Level Map 15, "the fire mountain's peak", into the level maps folder: the last run through
the volcanic land and the flying bomber's arena at its top.

    python3 tools/levels/level15.py [OUT.tmj]

The map is laid out here in world units (x right, y up from the map's bottom; the surface is y 6)
and written in Tiled's JSON, one tile row a line."""
import os
import sys

import mapfile
from mapfile import save
from volcanic import SCORCHED

W, H = 84, 20
END_WALL = 77            # tile column of the arena's end: solid rock from there to the map's edge
SURFACE = 14            # tile row of the ground's top (world y 6)
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "templates", "LevelMap", "Final Level", "Level Map 15.tmj")

# Tile ids of assets/tiles/tileset.tsj (first gid 1).
TOP_LEFT, TOP, TOP_RIGHT, TOP_SINGLE = 1, 2, 3, 4
LEFT, MIDDLE, RIGHT, COLUMN = 9, 10, 11, 12
BUSH, ROCK, SIGN, FLOWERS, TUFT, FENCE, ARROW, MUSHROOM = 41, 42, 43, 44, 45, 46, 47, 48


def layer(lid, name, tint=None):
    tiles = {"data": [0] * (W * H), "height": H, "id": lid, "name": name, "opacity": 1,
             "type": "tilelayer", "visible": True, "width": W, "x": 0, "y": 0}
    if tint:
        tiles["tintcolor"] = tint
    return tiles


deco, ground, plat = layer(1, "Decoration"), layer(2, "Ground", SCORCHED), layer(3, "Platforms", SCORCHED)


def put(l, x, row, v):
    l["data"][row * W + x] = v


def land(x0, x1, top=SURFACE, bottom=H - 1):
    """Solid ground over tile columns x0..x1-1 from row `top` down to `bottom`."""
    for x in range(x0, x1):
        edge = "single" if x1 - x0 == 1 else "left" if x == x0 else "right" if x == x1 - 1 else ""
        put(ground, x, top, {"single": TOP_SINGLE, "left": TOP_LEFT, "right": TOP_RIGHT, "": TOP}[edge])
        for row in range(top + 1, bottom + 1):
            put(ground, x, row, {"single": COLUMN, "left": LEFT, "right": RIGHT, "": MIDDLE}[edge])


def wall(x):
    put(ground, x, 2, TOP_SINGLE)
    for row in range(3, SURFACE):
        put(ground, x, row, COLUMN)


wall(0)
land(0, 12)
# The first lava pit (x 12-19), ridden over on a cart that a fire ball leaps past.
land(19, 30)
# Shooters on a raised shelf (x 26-30), then crumbling ledges over the second pit (x 30-42).
land(26, 30, SURFACE - 2)
land(42, 50)
# The secret: a three-deep pit (x 50-53) with a low cave under the thin ground to its right
# (x 53-57), where the coins lie; a step at x 50 to climb back out.
land(50, 51, SURFACE + 2)
land(51, 57, SURFACE + 3)
land(53, 57, SURFACE, SURFACE)
land(57, END_WALL)
land(END_WALL, W, top=2)

for x, row, v in ((2, SURFACE - 1, ROCK), (6, SURFACE - 1, TUFT), (10, SURFACE - 1, SIGN),
                  (21, SURFACE - 1, MUSHROOM), (44, SURFACE - 1, BUSH), (47, SURFACE - 1, ARROW),
                  (59, SURFACE - 1, FENCE), (61, SURFACE - 1, SIGN)):
    put(deco, x, row, v)

ids = iter(range(1, 10000))
PX = 32


def obj(name, cls, x, y, props=None, w=0, h=0):
    """An object at world (x, y); a rectangle when given a size (x, y its top-left)."""
    o = {"id": next(ids), "name": name, "type": cls, "x": round(x * PX, 2), "y": round((H - y) * PX, 2),
         "width": w * PX, "height": h * PX, "rotation": 0, "visible": True}
    if not w:
        o["point"] = True
    if props:
        o["properties"] = [{"name": k, "type": t, "value": v} for k, (t, v) in props.items()]
    return o


def cart(name, x, y, length):
    o = obj(name, "Level/MovingPlatform", x, y)
    del o["point"]
    o["polyline"] = [{"x": 0, "y": 0}, {"x": length * PX, "y": 0}]
    return o


def lava(name, x0, x1):
    return obj(name, "Level/Lava", x0, H - (SURFACE + 1), w=x1 - x0, h=H - (SURFACE + 1))


ground_y = H - SURFACE
objects = [obj("Start", "Level/StartPoint", 3.5, ground_y),
           lava("First Lava", 12, 19), lava("Ledge Lava", 30, 42),
           obj("Checkpoint", "Level/Checkpoint", 45, ground_y),
           obj("Arena Checkpoint", "Level/Checkpoint", 64.8, ground_y)]

# The road: every trick of the volcanic land met before, now one after the other.
road = [cart("First Cart", 12.5, ground_y - 0.25, 3),
        obj("Fire Ball 1", "Enemies/FireBall", 17.5, 2.5),
        obj("Grunt 1", "Enemies/Grunt", 48.5, ground_y),
        obj("Shooter 1", "Enemies/Shooter", 28.5, ground_y + 2)]
road += [obj(f"Ledge {i + 1}", "Level/CrumblingLedge", 32 + 3 * i, ground_y - 0.25) for i in range(3)]
road += [obj("Gate Bat", "Enemies/Bat", 59, ground_y + 1.2)]

# The arena, x 64 to the end wall at x 77: the gate shuts behind the character and the dialogue
# starts the bomber, which flies between x 64.5 and x 76.5 (6 either side of its start), so that
# the whole floor lies under its bombs but for each pass's gap.
boss = obj("Boss", "Bosses/FlyingBomber", 70.5, ground_y + 5.5,
           {"BOSS_FLYING_BOMBER.localLeftPosX": ("float", -6), "BOSS_FLYING_BOMBER.localRightPosX": ("float", 6)})
arena = [obj("Arena Gate", "Bosses/ArenaGate", 63.5, ground_y), boss,
         obj("Boss Dialog", "Menus/DialogBomber", 66, ground_y, {"DialogUITrigger.bossObject": ("object", boss["id"])})]

pickups = [obj(f"Coin {i + 1}", "Level/Coin", 5 + i, ground_y + 0.7) for i in range(4)]
pickups += [obj(f"Cave Coin {i + 1}", "Level/Coin", 53.5 + i, ground_y - 2.3) for i in range(4)]
pickups += [obj(f"Ledge Coin {i + 1}", "Level/Coin", 33 + 3 * i, ground_y + 1.8) for i in range(3)]
pickups += [obj("Heart 1", "Level/Heart", 46, ground_y + 0.7), obj("Heart 2", "Level/Heart", 59, ground_y + 0.7),
            obj("Darts 1", "Level/DartAmmo", 58, ground_y + 0.7)]


def group(lid, name, objs):
    return {"draworder": "topdown", "id": lid, "name": name, "objects": objs, "opacity": 1,
            "type": "objectgroup", "visible": True, "x": 0, "y": 0}


m = mapfile.level_map(W, H, [deco, ground, plat, group(4, "Objects", objects), group(5, "Road", road),
                group(6, "Arena", arena), group(7, "Pickups", pickups)], next(ids))

save(m, sys.argv[1] if len(sys.argv) > 1 else OUT)
