#!/usr/bin/env python3
"""Writes Level Map 7, the second world's water-and-air level: a pool with a swimmer, a bat over the
path, a lake crossed on planks over leaping fish, a canyon of diving birds with a pit plant, the
helicopter that holds the camera, a pit of fire balls and a motor cart that chases the hero up to
the finish shelf. A coin ledge above the first pool is the secret.

    python3 tools/levels/level7.py "assets/templates/LevelMap/Final Level/Level Map 7.tmj"
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapfile  # noqa: E402
from mapmaker import TOP, MapMaker  # noqa: E402

W, H = 122, 20
GROUND_ROW = 15          # the ground's top tiles: its surface is at y 5
BLOCK = 6
COLUMN_TOP, COLUMN = 4, 12
TUFTS = (41, 44, 45, 48)


maker = MapMaker(W, H)
deco, ground, plat, put, column, plank = maker.deco, maker.ground, maker.plat, maker.put, maker.column, maker.plank


def shelf(x0, x1, row):
    for x in range(x0, x1 + 1):
        put(ground, x, row, TOP)


POOL, LAKE, PLANT_PIT = range(12, 17), range(28, 44), range(54, 56)
FIRE_GAPS = (88, 89, 92, 93)
FIRE_PILLARS = (90, 91)
for x in range(W):
    if x in FIRE_GAPS:
        continue
    if x in FIRE_PILLARS:
        column(x, GROUND_ROW, COLUMN_TOP, COLUMN)
    elif x in POOL or x in LAKE:
        column(x, GROUND_ROW + 2)  # a floor 2 below the banks
    elif x in PLANT_PIT:
        column(x, GROUND_ROW + 1)
    else:
        column(x, GROUND_ROW)
for i, x in enumerate(range(3, W - 8, 7)):
    if x not in POOL and x not in LAKE and x not in FIRE_GAPS and x not in FIRE_PILLARS:
        put(deco, x, GROUND_ROW - 1, TUFTS[i % len(TUFTS)])
plank(8, 9, 12)                      # up to the secret
plank(12, 15, 9)                     # the secret ledge, y 11
for x0 in (29, 34, 38, 42):          # stepping planks over the lake, y 7, 2 apart
    plank(x0, x0 + 1 + (x0 == 29), 13)
for x in (47, 62):                   # stones that turn the birds
    for row in (10, 11):
        put(ground, x, row, BLOCK)
plank(104, 106, 13)                  # a plank up to the finish shelf, y 7, over the cart's road
shelf(108, 121, 11)                  # the finish shelf, y 9

obj = maker.obj

objects = [
    obj("Start", "Level/StartPoint", 3, 5),
    obj("First Pool", "Level/Water", 12, 3, w=5, h=1.4),
    obj("Pool Swimmer", "Enemies/Swimmer", 14.5, 3.7),
    obj("Path Bat", "Enemies/Bat", 23, 7.5),
    obj("Lake", "Level/Water", 28, 3, w=16, h=1.4),
    obj("Lake Fish 1", "Enemies/LeapingFish", 33, 3.6),
    obj("Lake Fish 2", "Enemies/LeapingFish", 37, 3.6),
    obj("Lake Swimmer", "Enemies/Swimmer", 36.5, 3.7),
    obj("Lake Jumper", "Enemies/JumpingFish", 41, 3.2),
    obj("Checkpoint", "Level/Checkpoint", 46, 5),
    obj("Canyon Bird 1", "Enemies/Bird", 51, 9),
    obj("Canyon Bird 2", "Enemies/Bird", 58, 9),
    obj("Pit Plant", "Enemies/PitPlant", 55, 3.4),
    obj("Checkpoint 2", "Level/Checkpoint", 64, 5),
    obj("Helicopter Ambush", "Enemies/HelicopterAmbush", 67, 6.5),
    obj("Fire Pit", "Level/KillZone", 88, 0, w=6, h=2),
    obj("Fire Ball 1", "Enemies/FireBall", 89, 2.5),
    obj("Fire Ball 2", "Enemies/FireBall", 93, 2.5, [{"name": "SimplePathedMoving.delayOnStart", "type": "float", "value": 0.9}]),
    obj("Checkpoint 3", "Level/Checkpoint", 98, 5),
    obj("Cart Ambush", "Enemies/MotorCartAmbush", 103, 6.5),
    obj("Finish", "Level/FinishFlag", 116, 9),
]
pickups = [obj(f"Coin {i + 1}", "Level/Coin", 5 + i, 5.7) for i in range(4)]
pickups += [obj(f"Secret Coin {i + 1}", "Level/Coin", 12.5 + i, 11.7) for i in range(4)]
pickups += [obj("Secret Heart", "Level/Heart", 14.5, 12.5)]
pickups += [obj(f"Plank Coin {i + 1}", "Level/Coin", x, 7.8) for i, x in enumerate((30.5, 31.5, 35, 39, 43))]
pickups += [obj(f"Canyon Coin {i + 1}", "Level/Coin", x, 5.7) for i, x in enumerate((50, 52, 57, 59))]
pickups += [obj("Heart 1", "Level/Heart", 66, 5.7), obj("Darts 1", "Level/DartAmmo", 80, 5.5),
            obj("Heart 2", "Level/Heart", 99, 5.7)]
pickups += [obj(f"Shelf Coin {i + 1}", "Level/Coin", x, 9.7) for i, x in enumerate((110, 111, 112))]

m = maker.map(objects, pickups)


open(sys.argv[1], "w").write(mapfile.dump(m))
