#!/usr/bin/env python3
"""Writes Level Map 9, "ground you cannot trust", into the level maps folder.

    python3 tools/levels/level9.py [OUT.tmj]

The map is laid out here in world units (x right, y up from the map's bottom; the surface is y 6)
and written in Tiled's JSON, one tile row a line."""
import os
import sys

import mapfile

W, H = 194, 20
SURFACE = 14            # tile row of the ground's top (world y 6)
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "templates", "LevelMap", "Final Level", "Level Map 9.tmj")

# Tile ids of assets/tiles/tileset.tsj (first gid 1).
TOP_LEFT, TOP, TOP_RIGHT, TOP_SINGLE = 1, 2, 3, 4
LEFT, MIDDLE, RIGHT, COLUMN = 9, 10, 11, 12
WATER_TOP, WATER = 8, 16
BUSH, ROCK, SIGN, FLOWERS, TUFT, FENCE, ARROW, MUSHROOM = 41, 42, 43, 44, 45, 46, 47, 48


def layer(lid, name):
    return {"data": [0] * (W * H), "height": H, "id": lid, "name": name, "opacity": 1,
            "type": "tilelayer", "visible": True, "width": W, "x": 0, "y": 0}


deco, ground, plat = layer(1, "Decoration"), layer(2, "Ground"), layer(3, "Platforms")


def put(l, x, row, v):
    l["data"][row * W + x] = v


def land(x0, x1, top=SURFACE, bottom=H - 1):
    """Solid ground over tile columns x0..x1-1 from row `top` down to `bottom`."""
    for x in range(x0, x1):
        edge = "single" if x1 - x0 == 1 else "left" if x == x0 else "right" if x == x1 - 1 else ""
        put(ground, x, top, {"single": TOP_SINGLE, "left": TOP_LEFT, "right": TOP_RIGHT, "": TOP}[edge])
        for row in range(top + 1, bottom + 1):
            put(ground, x, row, {"single": COLUMN, "left": LEFT, "right": RIGHT, "": MIDDLE}[edge])


def water(x0, x1):
    for x in range(x0, x1):
        put(deco, x, SURFACE + 2, WATER_TOP)
        for row in range(SURFACE + 3, H):
            put(deco, x, row, WATER)


# The walls at both ends keep the character in.
for x in (0, W - 1):
    put(ground, x, 4, TOP_SINGLE)
    for row in range(5, SURFACE):
        put(ground, x, row, COLUMN)
land(0, 12)
land(W - 1, W)
# The bridge pit (x 12-18): three deep with a step out, and a low cave under the ground to its right
# (x 18-22) where the secret coins lie. The ground over the cave is a single row thick.
land(12, 13, SURFACE + 2)
land(13, 22, SURFACE + 3)
land(18, 22, SURFACE, SURFACE)
land(22, 37)
# The crumbling ledges over water (x 37-49), then ground, then the phantom row over water (x 53-63).
water(37, 49)
land(49, 53)
water(53, 63)
land(63, 70)
# The crate's wall: five high, with a plateau on top, then down to the last stretch.
land(70, 76, SURFACE - 5)
land(76, 79)
water(79, 85)
land(85, 90)
# The last stretch: ledges under spiked blocks, then a second phantom row, all over water.
water(90, 105)
land(105, 109)
water(109, 119)
# Then the crate is knocked onto a plate set into the ground (x 124), which lifts the bars at
# x 132; one more pool to jump (x 128-130).
land(119, 124)
land(124, 125, SURFACE + 1)  # under the plate
land(125, 128)
water(128, 130)
land(130, 150)
# The far shore: a grunt to stomp, crumbling ledges over water (x 150-162) under a lane of shots,
# a ditch with a mine at its bottom, a saw to jump, and the flag.
water(150, 162)
land(162, 168)
land(168, 170, SURFACE + 2)  # the mine's ditch
land(170, W - 1)

for x, row, v in ((2, SURFACE - 1, FLOWERS), (6, SURFACE - 1, TUFT), (10, SURFACE - 1, SIGN),
                  (24, SURFACE - 1, BUSH), (34, SURFACE - 1, MUSHROOM), (36, SURFACE - 1, FENCE),
                  (51, SURFACE - 1, TUFT), (65, SURFACE - 1, ROCK), (73, SURFACE - 6, FLOWERS),
                  (77, SURFACE - 1, ARROW), (87, SURFACE - 1, BUSH), (107, SURFACE - 1, TUFT),
                  (120, SURFACE - 1, FLOWERS), (126, SURFACE - 1, ARROW), (135, SURFACE - 1, BUSH),
                  (141, SURFACE - 1, TUFT), (165, SURFACE - 1, SIGN), (180, SURFACE - 1, FLOWERS),
                  (186, SURFACE - 1, MUSHROOM)):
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


def dead_zone(name, x0, x1):
    return obj(name, "Level/DeadZone", x0, H - (SURFACE + 3), w=x1 - x0, h=4.5)


ground_y = H - SURFACE
objects = [obj("Start", "Level/StartPoint", 3.5, ground_y),
           obj("Checkpoint", "Level/Checkpoint", 35, ground_y),
           obj("Checkpoint 2", "Level/Checkpoint", 73, ground_y + 5),
           dead_zone("Ledge Water", 37, 49), dead_zone("Phantom Water", 53, 63),
           dead_zone("Plank Water", 79, 85), dead_zone("Block Water", 90, 105),
           obj("Checkpoint 3", "Level/Checkpoint", 107, ground_y),
           dead_zone("Last Water", 109, 119), dead_zone("Gate Pool", 128, 130),
           obj("Checkpoint 4", "Level/Checkpoint", 138, ground_y), dead_zone("Shore Water", 150, 162),
           obj("Finish", "Level/FinishFlag", 188, ground_y)]

# What gives way: planks that fall behind a runner, blocks that drop on one who stops, ledges that
# crack, phantom platforms that take turns, a crate to knock to the wall and climb, and all of it
# again at the end, with a boulder that comes down behind.
collapse = [obj(f"Pit Plank {i + 1}", "Level/FallingBridge", 12.5 + i, ground_y - 0.125) for i in range(6)]
collapse += [obj(f"Spiked Block {i + 1}", "Level/FallingSpikedBlock", x, ground_y + 4)
             for i, x in enumerate((27, 30.5, 33))]
collapse += [obj(f"Ledge {i + 1}", "Level/CrumblingLedge", 38 + 3 * i, ground_y - 0.25) for i in range(4)]
collapse += [obj("Phantom Row", "Level/PhantomRow", 54, ground_y - 0.25),
             obj("Crate", "Level/PushCrate", 66.5, ground_y)]
collapse += [obj(f"Water Plank {i + 1}", "Level/FallingBridge", 79.5 + i, ground_y - 0.125) for i in range(6)]
collapse += [obj(f"Water Block {i + 1}", "Level/FallingSpikedBlock", x, ground_y + 4)
             for i, x in enumerate((81, 83.5))]
collapse += [obj(f"Last Ledge {i + 1}", "Level/CrumblingLedge", 91 + 3 * i, ground_y - 0.25) for i in range(5)]
# Hung higher than the others: a hop from the ledge below must clear their spikes.
collapse += [obj(f"Ledge Block {i + 1}", "Level/FallingSpikedBlock", x, ground_y + 4.8)
             for i, x in enumerate((97, 103))]
collapse += [obj("Last Phantom Row", "Level/PhantomRow", 110, ground_y - 0.25),
             obj("Boulder Drop", "Level/BoulderDrop", 87.5, ground_y)]
bars = obj("Gate Bars", "Level/GateBars", 132.5, ground_y)
collapse += [obj("Last Crate", "Level/PushCrate", 121.5, ground_y), bars,
             obj("Gate Plate", "Level/PressureSwitch", 124.5, ground_y,
                 {"PressureSwitchEvent.target": ("object", bars["id"]),
                  "PressureSwitchEvent.targetObject": ("object", bars["id"])})]

# The far shore: the grunt dies to a jump on its head; the ledges crack under a lane of shots that
# only a jump too high meets; the mine goes off when something comes near, so the ditch is jumped.
collapse += [obj("Shore Grunt", "Level/StompableGrunt", 146, ground_y)]
collapse += [obj(f"Shore Ledge {i + 1}", "Level/CrumblingLedge", 151 + 3 * i, ground_y - 0.25) for i in range(4)]
collapse += [obj("Shot Lane", "Enemies/PathedShotSpawner", 164, ground_y + 2.8),
             obj("Shore Mine", "Level/Mine", 169, ground_y - 2), obj("Shore Saw", "Level/Saw", 176, ground_y + 0.45)]

pickups = [obj(f"Coin {i + 1}", "Level/Coin", 5 + i, ground_y + 0.7) for i in range(4)]
pickups += [obj(f"Cave Coin {i + 1}", "Level/Coin", 18.5 + i, ground_y - 2.3) for i in range(4)]
pickups += [obj(f"Ledge Coin {i + 1}", "Level/Coin", 39.5 + 3 * i, ground_y + 1.8) for i in range(3)]
pickups += [obj(f"Plateau Coin {i + 1}", "Level/Coin", 71 + i, ground_y + 5.7) for i in range(4)]
pickups += [obj("Heart", "Level/Heart", 51, ground_y + 1.2), obj("Darts", "Level/DartAmmo", 65, ground_y + 0.7),
            obj("Heart 2", "Level/Heart", 106, ground_y + 1.2)]
pickups += [obj(f"Shore Coin {i + 1}", "Level/Coin", x, ground_y + 0.7) for i, x in enumerate((140, 141, 172, 173, 180, 181, 182))]


def group(lid, name, objs):
    return {"draworder": "topdown", "id": lid, "name": name, "objects": objs, "opacity": 1,
            "type": "objectgroup", "visible": True, "x": 0, "y": 0}


m = mapfile.level_map(W, H, [deco, ground, plat, group(4, "Objects", objects), group(5, "Collapse", collapse),
                group(6, "Pickups", pickups)], next(ids))


with open(sys.argv[1] if len(sys.argv) > 1 else OUT, "w", encoding="utf-8") as f:
    f.write(mapfile.dump(m))
