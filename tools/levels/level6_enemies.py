#!/usr/bin/env python3
"""Lays Level 6's enemies into its map, in an object layer of their own (ids 37 and up):
    python3 tools/levels/level6_enemies.py"""
import os

import mapfile

MAP = os.path.join(os.path.dirname(__file__), "../../assets/templates/LevelMap/Final Level/Level Map 6.tmj")
FIRST_ID = 37
GROUND, TERRACE = 15, 14  # rows whose top the walkers stand on

# (name, template, x in tiles, row it stands on)
ENEMIES = [
    ("Crawler On The Terrace", "Enemies/Crawler", 24.0, TERRACE),
    ("Spider Over The Start", "Enemies/Spider", 8.0, 10),
    ("Snail Past The Pillar", "Enemies/Snail", 59.0, GROUND),
    ("Shooter Behind The Flag", "Enemies/Shooter", 62.0, GROUND),
]


def main():
    m = mapfile.load(MAP)
    m["layers"] = [layer for layer in m["layers"] if layer["name"] != "Enemies"]
    objects = [{"id": FIRST_ID + i, "name": name, "type": template, "point": True, "x": x * 32, "y": row * 32,
                "width": 0, "height": 0, "rotation": 0, "visible": True}
               for i, (name, template, x, row) in enumerate(ENEMIES)]
    m["layers"].append({"draworder": "topdown", "id": 7, "name": "Enemies", "objects": objects, "opacity": 1,
                        "type": "objectgroup", "visible": True, "x": 0, "y": 0})
    m["nextlayerid"] = max(m["nextlayerid"], 8)
    m["nextobjectid"] = max(m["nextobjectid"], FIRST_ID + len(objects))
    mapfile.save(m, MAP)


if __name__ == "__main__":
    main()
