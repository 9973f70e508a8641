#!/usr/bin/env python3
"""Writes Level Map 3 (the meadow arena level) from the layout below:

    python3 tools/levels/level3.py

The ground is a list of runs of columns with a surface height (0: a pit); objects are placed in
world units (x right, y up from the map's bottom)."""
import json
import os
import re

import mapfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "templates", "LevelMap", "Final Level", "Level Map 3.tmj")
W, H, TILE = 150, 20, 32

# Surface height of each run of columns, left to right: (columns, height).
GROUND = [(14, 5), (2, 0), (32, 5), (2, 0), (12, 5), (11, 7), (29, 5), (2, 0), (8, 5), (7, 0), (31, 5)]
# One-way planks: (first column, last column, height of their top).
PLANKS = [(20, 22, 7), (24, 27, 10), (113, 116, 6)]
# Decoration tile ids (bush 40 ... mushroom 47) standing on the ground of their column.
DECORATION = {2: 44, 5: 42, 9: 43, 19: 40, 29: 46, 36: 43, 44: 41, 53: 40, 58: 44, 66: 43, 79: 42, 97: 45,
              107: 40, 123: 43, 131: 42, 137: 44, 144: 46}

# Tile ids of the shared tileset (+1 for the map's gids).
TOP, TOP_LEFT, TOP_RIGHT, COLUMN_TOP = 1, 0, 2, 3
MIDDLE, LEFT, RIGHT, COLUMN = 9, 8, 10, 11
PLANK_LEFT, PLANK, PLANK_RIGHT, PLANK_SINGLE = 20, 21, 22, 23


def heights():
    h = []
    for columns, height in GROUND:
        h += [height] * columns
    assert len(h) == W, len(h)
    return h


def tile_layer(lid, name):
    return {"data": [0] * (W * H), "height": H, "id": lid, "name": name, "opacity": 1, "type": "tilelayer",
            "visible": True, "width": W, "x": 0, "y": 0}


def put(layer, x, y_row, tile_id):
    layer["data"][y_row * W + x] = tile_id + 1


def draw_ground(layer, h):
    for x in range(W):
        if h[x] == 0:
            continue
        left = h[x - 1] if x > 0 else h[x]
        right = h[x + 1] if x + 1 < W else h[x]
        for height in range(h[x], 0, -1):  # from the surface down
            row = H - height
            open_left, open_right = left < height, right < height
            if height == h[x]:
                tile = {(True, True): COLUMN_TOP, (True, False): TOP_LEFT, (False, True): TOP_RIGHT}.get(
                    (open_left, open_right), TOP)
            else:
                tile = {(True, True): COLUMN, (True, False): LEFT, (False, True): RIGHT}.get(
                    (open_left, open_right), MIDDLE)
            put(layer, x, row, tile)


def draw_planks(layer):
    for first, last, top in PLANKS:
        row = H - top
        for x in range(first, last + 1):
            tile = PLANK_SINGLE if first == last else PLANK_LEFT if x == first else PLANK_RIGHT if x == last else PLANK
            put(layer, x, row, tile)


class Objects:
    def __init__(self):
        self.next_id = 1
        self.by_name = {}

    def point(self, name, cls, x, y, props=None):
        return self._add(name, cls, x * TILE, (H - y) * TILE, 0, 0, props)

    def rect(self, name, cls, x0, y0, x1, y1, props=None):
        return self._add(name, cls, x0 * TILE, (H - y1) * TILE, (x1 - x0) * TILE, (y1 - y0) * TILE, props)

    def _add(self, name, cls, x, y, w, h, props):
        o = {"height": h, "id": self.next_id, "name": name, "rotation": 0, "type": cls, "visible": True,
             "width": w, "x": round(x, 2), "y": round(y, 2)}
        if w == 0:
            o["point"] = True
        if props:
            o["properties"] = props
        self.next_id += 1
        self.by_name[name] = o
        return o


def object_layer(lid, name, objects):
    return {"draworder": "topdown", "id": lid, "name": name, "objects": objects, "opacity": 1,
            "type": "objectgroup", "visible": True, "x": 0, "y": 0}


def look_at(objects, name):
    return [{"name": "GroupEnemySystem.targetCameraLook", "type": "object", "value": objects.by_name[name]["id"]}]


def build():
    h = heights()
    deco, ground, planks = tile_layer(1, "Decoration"), tile_layer(2, "Ground"), tile_layer(3, "Platforms")
    draw_ground(ground, h)
    draw_planks(planks)
    for x, tile in DECORATION.items():
        put(deco, x, H - h[x] - 1, tile)
    o = Objects()

    objects = [o.point("Start", "Level/StartPoint", 3, 5), o.point("Rifle Pickup", "Weapons/RiflePickup", 9, 5.3)]
    # Pits: a dead zone in the bottom of each.
    pits = []
    x = 0
    for columns, height in GROUND:
        if height == 0:
            pits.append(o.rect(f"Pit {len(pits) + 1}", "Level/DeadZone", x, 0, x + columns, 2))
        x += columns
    objects += pits
    # The nest is shown first, alone; then the checkpoint.
    objects += [o.point("Nest Look", "", 38, 7.5)]
    objects += [o.point("Nest Watch", "Enemies/Waves/NestWatch", 32, 5, look_at(o, "Nest Look"))]
    objects += [o.point("Checkpoint 1", "Level/Checkpoint", 45, 5)]
    objects += [o.point("Grunt", "Enemies/Grunt", 57, 5)]
    # The arena: two Grunts, then the nest with a shooter; its key opens the locked gate at x 94.
    objects += [o.point("Arena Look", "", 84, 7.5)]
    objects += [o.point("Arena", "Enemies/Waves/MeadowArena", 76, 5, look_at(o, "Arena Look"))]
    objects += [o.point("Gate", "Level/LockedGate", 94, 5)]
    objects += [o.point("Checkpoint 2", "Level/Checkpoint", 97, 5)]
    objects += [o.point("Thrower", "Enemies/Thrower", 125, 5)]
    # Past the thrower the way back is shut by two falling crates, and two minions jump out ahead.
    objects += [o.point("Ambush", "Enemies/Waves/CrateAmbush", 129, 5)]
    objects += [o.point("Finish", "Level/FinishFlag", 142, 5)]

    pickups = [o.point(f"Coin {i + 1}", "Level/Coin", x, 5.7) for i, x in enumerate([5, 6, 7, 18, 19, 52, 53, 54])]
    # The secret: the high plank over the meadow, reached from the low one with an air jump.
    pickups += [o.point(f"Secret Coin {i + 1}", "Level/Coin", x, 10.7) for i, x in enumerate([24, 25, 26])]
    pickups += [o.point("Secret Chest", "Level/Chest", 27, 10)]
    pickups += [o.point(f"Plank Coin {i + 1}", "Level/Coin", x, 6.7) for i, x in enumerate([114, 115, 116])]
    pickups += [o.point("Heart 1", "Level/Heart", 66, 7.7), o.point("Heart 2", "Level/Heart", 99, 5.7)]
    pickups += [o.point(f"Coin {i + 9}", "Level/Coin", x, 5.7) for i, x in enumerate([131, 132, 133])]

    return mapfile.level_map(W, H, [ground, deco, planks, object_layer(4, "Objects", objects), object_layer(5, "Pickups", pickups)], o.next_id)


def dump(m):
    """JSON as the repository keeps maps: one row of tiles per line."""
    text = json.dumps(m, indent=1, ensure_ascii=False)
    return re.sub(r'"data": \[([^\]]*)\]', lambda match: '"data": [\n' + rows(match.group(1)) + ']', text) + "\n"


def rows(numbers):
    values = [v.strip() for v in numbers.split(",")]
    lines = [",".join(values[k:k + W]) for k in range(0, len(values), W)]
    return ",\n".join("    " + line for line in lines) + "\n   "


if __name__ == "__main__":
    with open(OUT, "w") as f:
        f.write(dump(build()))
    print(OUT)
