#!/usr/bin/env python3
"""Level Map 4, the meadow of mechanisms: a spring up a ledge (and a high secret), a pressure plate
lifting a gate, a teleport through a wall, a checkpoint, a dark room holding the key, a pulley over a
pit, a barrel to shoot, a pendulum and a step spinner to time, a spring onto the locked gate's ledge;
then all of it together, and last the workshop: a gate that opens to its plate, a barrel under a
spinning bar (shoot it, never jump it), a tunnel whose laser a target turns aside onto a mirror, and
the flag. Writes the map in the repo's layout:

    python3 tools/levels/level4.py "assets/templates/LevelMap/Final Level/Level Map 4.tmj"
"""
import sys

import mapfile

W, H = 218, 20
GROUND_ROW = 15  # the ground's top row; its surface is at world y = H - GROUND_ROW = 5
SURFACE, FILL, WALL = 2, 10, 12
THROUGH = (21, 22, 23)
TUFTS = (41, 42, 43, 44, 45, 47, 48)


def layer(lid, name):
    return {"id": lid, "name": name, "type": "tilelayer", "x": 0, "y": 0, "width": W, "height": H,
            "opacity": 1, "visible": True, "data": [0] * (W * H)}


deco, ground, plat = layer(1, "Decoration"), layer(2, "Ground"), layer(3, "Platforms")


def put(l, x, y, v):
    l["data"][y * W + x] = v


def block(x0, x1, top):
    """Solid ground from column x0 to x1 (inclusive), its surface at row `top`, down to the bottom."""
    for x in range(x0, x1 + 1):
        put(ground, x, top, SURFACE)
        for y in range(top + 1, H):
            put(ground, x, y, FILL)


def hole(x0, x1, top=GROUND_ROW, bottom=H - 1):
    for x in range(x0, x1 + 1):
        for y in range(top, bottom + 1):
            put(ground, x, y, 0)


def through(x0, x1, row):
    for x in range(x0, x1 + 1):
        put(plat, x, row, THROUGH[0] if x == x0 else THROUGH[2] if x == x1 else THROUGH[1])


block(0, W - 1, GROUND_ROW)
for x in (0, W - 1):  # the side walls
    for y in range(0, GROUND_ROW):
        put(ground, x, y, WALL)
block(14, 21, 11)             # the ledge the first spring reaches
through(17, 19, 8)            # the secret above it
hole(27, 27, GROUND_ROW, GROUND_ROW)  # the pressure plate's socket
for x in range(41, 44):       # the wall only the teleport passes
    for y in range(2, GROUND_ROW):
        put(ground, x, y, WALL)
hole(54, 54, GROUND_ROW, GROUND_ROW + 1)  # a dip in the dark room, spiked
hole(64, 69)                  # the pulley's pit
block(95, 102, 11)            # the locked gate's ledge
hole(107, 107, GROUND_ROW, GROUND_ROW)  # the second plate's socket
hole(135, 140)                # the second pulley's pit
block(148, 155, 11)           # the ledge the third spring reaches
# The workshop: a tunnel (x 184-200) whose ceiling, three above the ground, hangs the laser; a shaft
# in it over the mirror lets the turned beam out; a last step up to the flag.
for x in range(184, 200):
    if x != 197:
        for y in range(GROUND_ROW - 6, GROUND_ROW - 3):
            put(ground, x, y, WALL)
block(206, W - 2, 14)
for x, v in zip((3, 7, 11, 24, 31, 36, 48, 62, 72, 77, 84, 92, 105, 114, 121, 131, 143, 146, 159, 171, 180, 203),
                TUFTS * 4):
    put(deco, x, GROUND_ROW - 1, v)

oid = [0]


def obj(name, typ, x, y, props=None, w=0, h=0):
    """An object at world (x, y): points, or rectangles centred there when w and h are given."""
    oid[0] += 1
    o = {"id": oid[0], "name": name, "type": typ}
    px, py = x * 32, (H - y) * 32
    if w == 0:
        o["point"] = True
    else:
        px, py = px - w * 16, py - h * 16
    o.update({"x": px, "y": py, "width": w * 32, "height": h * 32, "rotation": 0, "visible": True})
    if props:
        o["properties"] = props
    return o


def ref(name, oid_):
    return {"name": name, "type": "object", "value": oid_}


S = H - GROUND_ROW  # ground surface, world y
objects = [obj("Start", "Level/StartPoint", 3.5, S)]
mechanisms = [obj("Spring 1", "Level/Spring", 12, S)]
bars = obj("Plate Gate", "Level/GateBars", 33.5, S)
plate = obj("Plate", "Level/PressureSwitch", 27.5, S,
            [ref("PressureSwitchEvent.target", bars["id"]), ref("PressureSwitchEvent.targetObject", bars["id"])])
mechanisms += [plate, bars]
teleport = obj("Teleport", "Level/Teleport", 42.5, 10)
end_a = obj("Teleport In", "Level/TeleportPoint", 38.5, S, [ref("TeleportPoint.Teleport", teleport["id"])])
end_b = obj("Teleport Out", "Level/TeleportPoint", 46.5, S, [ref("TeleportPoint.Teleport", teleport["id"])])
teleport["properties"] = [ref("Teleport.position1", end_a["id"]), ref("Teleport.position2", end_b["id"])]
mechanisms += [teleport, end_a, end_b]
objects.append(obj("Checkpoint 1", "Level/Checkpoint", 50, S))
mechanisms += [obj("Dark Room", "Level/DarkRoom", 57, S + 2),
               obj("Dark Spikes", "Level/Spikes", 54.5, S - 1.75, w=1, h=0.5)]
objects.append(obj("Key", "Level/Key", 59, S + 0.7))
mechanisms += [obj("Pulley", "Level/Pulley", 65, S),
               obj("Pit", "Level/DeadZone", 67, 0.5, w=6, h=1),
               obj("Barrel", "Level/Barrel", 74.5, S),
               obj("Pendulum", "Level/Pendulum", 80.5, S + 4.5,  # shot, it swings clear and harmless
                   [{"name": "SmartRotationObject.disableColliderWhenWork", "type": "bool", "value": True}]),
               obj("Step Spinner", "Level/StepSpinner", 87.5, S + 2.2)]
objects.append(obj("Checkpoint 2", "Level/Checkpoint", 91, S))
mechanisms += [obj("Spring 2", "Level/Spring", 93, S),
               obj("Locked Gate", "Level/LockedGate", 100.5, S + 4)]
# Then all together: a plate whose gate stays up only while the character keeps to the ground, with
# a step spinner to wait for between them; a dark room with a barrel; a second pulley; a spring to the flag.
bars2 = obj("Plate Gate 2", "Level/GateBars", 117.5, S)
plate2 = obj("Plate 2", "Level/PressureSwitch", 107.5, S,
             [ref("PressureSwitchEvent.target", bars2["id"]), ref("PressureSwitchEvent.targetObject", bars2["id"])])
mechanisms += [plate2, bars2, obj("Step Spinner 2", "Level/StepSpinner", 112.5, S + 2.2)]
objects.append(obj("Checkpoint 3", "Level/Checkpoint", 120, S))
mechanisms += [obj("Dark Room 2", "Level/DarkRoom", 127, S + 2),
               obj("Barrel 2", "Level/Barrel", 128.5, S),
               obj("Pulley 2", "Level/Pulley", 136, S),
               obj("Pit 2", "Level/DeadZone", 138, 0.5, w=6, h=1),
               obj("Spring 3", "Level/Spring", 146, S)]
# The workshop: a gate opening to its plate, a barrel under a spinning bar that a jump would meet,
# a laser hung in a tunnel that two shots at its target turn along the ceiling onto a mirror, which
# sends it up a shaft.
objects.append(obj("Checkpoint 4", "Level/Checkpoint", 158, S))
mechanisms += [obj("Workshop Gate", "Level/Gate", 166, S),
               obj("Spinner", "Level/Spinner", 176.5, S + 3.1),
               obj("Barrel 3", "Level/Barrel", 176.5, S)]
laser = obj("Tunnel Laser", "Level/ReflectLaser", 187.5, S + 2.5)
laser["rotation"] = 180
mirror = obj("Tunnel Mirror", "Level/Mirror", 197.5, S + 2.5)
mirror["rotation"] = -45
mechanisms += [laser, mirror,
               obj("Laser Target", "Level/TurnTarget", 190, S + 0.9, [ref("RotateObjController.target", laser["id"])])]
objects.append(obj("Finish", "Level/FinishFlag", 212, S + 1))

pickups = [obj(f"Coin {i + 1}", "Level/Coin", x, y) for i, (x, y) in enumerate(
    [(6, S + 0.7), (7, S + 0.7), (8, S + 0.7),
     (17, S + 8.7), (18, S + 8.7), (19, S + 8.7), (18, S + 9.5),   # the secret
     (30, S + 0.7), (36, S + 0.7), (53, S + 0.7), (56.5, S + 0.7), (57.5, S + 0.7),
     (78, S + 0.7), (85, S + 0.7), (90, S + 0.7), (98, S + 4.7), (99, S + 4.7),
     (110, S + 0.7), (111, S + 0.7), (124, S + 0.7), (125, S + 0.7), (126, S + 0.7),
     (142, S + 0.7), (143, S + 0.7), (150, S + 4.7),
     (161, S + 0.7), (162, S + 0.7), (170, S + 0.7), (171, S + 0.7), (180, S + 0.7),
     (192, S + 0.7), (193, S + 0.7), (194, S + 0.7), (203, S + 0.7), (204, S + 0.7)])]
pickups.append(obj("Heart 1", "Level/Heart", 71, S + 0.7))

m = {"compressionlevel": -1, "height": H, "width": W, "infinite": False, "orientation": "orthogonal",
     "renderorder": "right-down", "tiledversion": "1.8.2", "version": "1.8", "type": "map",
     "tilewidth": 32, "tileheight": 32, "nextlayerid": 7, "nextobjectid": oid[0] + 1,
     "properties": [{"name": "LevelMapType.playerNoLimitLife", "type": "bool", "value": False}],
     "tilesets": [{"firstgid": 1, "source": "../../../tiles/tileset.tsj"}]}


def group(lid, name, objs):
    return {"id": lid, "name": name, "type": "objectgroup", "draworder": "topdown", "opacity": 1,
            "visible": True, "x": 0, "y": 0, "objects": objs}


m["layers"] = [deco, ground, plat, group(4, "Objects", objects), group(5, "Mechanisms", mechanisms),
               group(6, "Pickups", pickups)]


with open(sys.argv[1], "w") as f:
    f.write(mapfile.dump(m))
