#!/usr/bin/env python3
"""Places the stone brute's kin, a strong enemy, in Level Map 8: an object layer of its own ("Strong
Brute", object ids from 9000), written again in place each run; the map's other layers stay as they are.

    python3 tools/levels/level8_brute.py

Between the third checkpoint (x 110.5) and the tank (x 129): the meeting at x 111 starts it after a
short exchange, and it walks from x 117 at the character, throwing stones and dashing."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MAP = os.path.join(ROOT, "assets", "templates", "LevelMap", "Final Level", "Level Map 8.tmj")
LAYER = "Strong Brute"
FIRST_ID = 9000
TILE = 32
GROUND_Y = 15  # tile row the ground's top stands on


def point(oid, name, kind, x, y=GROUND_Y, properties=None):
    o = {"id": oid, "name": name, "type": kind, "point": True, "x": x * TILE, "y": y * TILE,
         "width": 0, "height": 0, "rotation": 0, "visible": True}
    if properties:
        o["properties"] = properties
    return o


def main():
    m = mapfile.load(MAP)
    m["layers"] = [layer for layer in m["layers"] if layer["name"] != LAYER]
    brute = FIRST_ID
    objects = [
        point(brute, "Strong Brute", "Bosses/StrongBrute", 117),
        point(FIRST_ID + 1, "Brute Meeting", "Menus/DialogStrongBrute", 111,
              properties=[{"name": "DialogUITrigger.bossObject", "type": "object", "value": brute}]),
        point(FIRST_ID + 2, "Brute Dialog", "Menus/Dialog", 0, 0),
    ]
    layer_id = max(layer["id"] for layer in m["layers"]) + 1
    m["layers"].append({"draworder": "topdown", "id": layer_id, "name": LAYER, "objects": objects, "opacity": 1,
                        "type": "objectgroup", "visible": True, "x": 0, "y": 0})
    m["nextlayerid"] = max(m.get("nextlayerid", 0), layer_id + 1)
    m["nextobjectid"] = max(m.get("nextobjectid", 0), FIRST_ID + len(objects))
    mapfile.save(m, MAP)


if __name__ == "__main__":
    main()
