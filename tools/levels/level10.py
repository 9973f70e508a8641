#!/usr/bin/env python3
"""Writes Level Map 10, the end of the second world: a short run over its water, on carts that ride
across a lake and up to a coin shelf, past its swimmers, fish and a bat, to the boar rider's arena:
a flat floor between the gate that shuts behind the hero and a wall the boar crashes into. A coin
shelf at the top of the lift past the first pool is the secret.

    python3 tools/levels/level10.py "assets/templates/LevelMap/Final Level/Level Map 10.tmj"
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mapfile import save  # noqa: E402
from mapmaker import MapMaker  # noqa: E402

W, H = 112, 20
GROUND_ROW = 15          # the ground's top tiles: its surface is at y 5
SURFACE = H - GROUND_ROW
BLOCK = 6
COLUMN_TOP, COLUMN = 4, 12
TUFTS = (41, 44, 45, 48)
GATE_X, WALL_X = 78, W - 1   # the arena: the gate's column and the far wall's


maker = MapMaker(W, H)
deco, ground, put, column, plank = maker.deco, maker.ground, maker.put, maker.column, maker.plank


POOL, LAKE, CANAL = range(12, 17), range(26, 42), range(54, 59)
for x in range(W):
    if x in (0, WALL_X):
        column(x, 4, COLUMN_TOP, COLUMN)  # the walls at both ends
    elif x in POOL or x in LAKE or x in CANAL:
        column(x, GROUND_ROW + 2)  # a floor 2 below the banks
    else:
        column(x, GROUND_ROW)
for i, x in enumerate(range(3, GATE_X - 4, 6)):
    if x not in POOL and x not in LAKE and x not in CANAL:
        put(deco, x, GROUND_ROW - 1, TUFTS[i % len(TUFTS)])
plank(20, 23, 9)                     # the secret shelf, y 11, beside the lift's top
plank(44, 46, 12)                    # a plank over the bat's path, y 8
for row in (10, 11):                 # a stone that turns the bat
    put(ground, 52, row, BLOCK)

obj = maker.obj
FERRY = [{"name": "PlatformControllerNEW.moveWhenPlayer", "type": "bool", "value": True}]
boss = obj("Boss", "Bosses/HogRider", WALL_X - 4, SURFACE)
objects = [
    obj("Start", "Level/StartPoint", 3, SURFACE),
    obj("First Pool", "Level/Water", 12, 3, w=5, h=1.4),
    obj("Pool Swimmer", "Enemies/Swimmer", 14.5, 3.7),
    # The lift beside the pool rises to the secret shelf and back.
    obj("Lift", "Level/MovingPlatform", 18.5, 5.25, polyline=[(0, 0), (0, 5.5)]),
    obj("Lake", "Level/Water", 26, 3, w=16, h=1.4),
    obj("Lake Fish", "Enemies/LeapingFish", 30, 3.6),
    obj("Lake Swimmer", "Enemies/Swimmer", 37, 3.7),
    # Two carts ferry across the lake, one after the other, each moving while it carries someone.
    obj("Ferry 1", "Level/MovingPlatform", 27.5, 5.25, FERRY, polyline=[(0, 0), (5, 0)]),
    obj("Ferry 2", "Level/MovingPlatform", 36.5, 5.25, FERRY, polyline=[(0, 0), (4, 0)]),
    obj("Checkpoint", "Level/Checkpoint", 43, SURFACE),
    obj("Path Bat", "Enemies/Bat", 49, 7.5),
    obj("Canal", "Level/Water", 54, 3, w=5, h=1.4),
    obj("Canal Swimmer", "Enemies/Swimmer", 56.5, 3.7),
    obj("Grunt", "Enemies/Grunt", 66, SURFACE),
    obj("Checkpoint 2", "Level/Checkpoint", 72, SURFACE),
    # The arena.
    obj("Arena Gate", "Bosses/ArenaGate", GATE_X + 0.5, SURFACE),
    boss,
    obj("Arena Checkpoint", "Level/Checkpoint", GATE_X + 4, SURFACE),
    obj("Boss Dialog", "Menus/DialogHogRider", GATE_X + 6, SURFACE,
        [{"name": "DialogUITrigger.bossObject", "type": "object", "value": boss["id"]},
         # The camera holds the arena, from the gate to the far wall.
         {"name": "DialogUITrigger.limitLeftPos", "type": "float", "value": 6},
         {"name": "DialogUITrigger.limitRightPos", "type": "float", "value": WALL_X + 1 - (GATE_X + 6)}]),
]
pickups = [obj(f"Coin {i + 1}", "Level/Coin", 5 + i, 5.7) for i in range(4)]
pickups += [obj(f"Secret Coin {i + 1}", "Level/Coin", 20.5 + i, 11.7) for i in range(4)]
pickups += [obj("Secret Heart", "Level/Heart", 22, 12.5)]
pickups += [obj(f"Lake Coin {i + 1}", "Level/Coin", x, 7) for i, x in enumerate((30, 31, 37, 38))]
pickups += [obj(f"Plank Coin {i + 1}", "Level/Coin", x, 8.7) for i, x in enumerate((44.5, 45.5, 46.5))]
pickups += [obj("Heart 1", "Level/Heart", 62, 5.7), obj("Darts 1", "Level/DartAmmo", 70, 5.5)]
pickups += [obj("Arena Heart 1", "Level/Heart", GATE_X + 12, 8.5), obj("Arena Heart 2", "Level/Heart", WALL_X - 10, 8.5),
            obj("Arena Darts", "Level/DartAmmo", GATE_X + 17, 5.5)]

save(maker.map(objects, pickups), sys.argv[1])
