#!/usr/bin/env python3
"""Writes Level Map 14, the volcanic road before the last boss: python3 tools/levels/level14.py

Everything met so far, harder and mixed: a snail and a spider at the start, a lake of fish and a
swimmer (its secret a coin shelf over the near bank, reached from the first plank with the air
jump), a canyon of diving birds with a pit plant and a bat, flame spirits flying in at a hider
before flame jets, an open field where the drake, woken by a plate, fights as a strong foe and
drops its treasure, crumbling ledges over a fire pit under a spiked block, spears and a saw,
phantom platforms over fire, a penned jumper, planks over water under falling blocks, a turret
and a popper, the last snail and blob, and a gated arena where the stone-throwing giant is the
level's boss.

The map is laid out in world units (x right, y up from the map's bottom; the ground's top is y 5)
and written in Tiled's JSON, one tile row a line."""
import os

import mapfile
from volcanic import SCORCHED

W, H = 212, 20
SURFACE = 5
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "templates", "LevelMap",
                   "Final Level", "Level Map 14.tmj")

# Tile gids of assets/tiles/tileset.tsj (its ids + 1).
TOP_LEFT, TOP, TOP_RIGHT, TOP_SINGLE = 1, 2, 3, 4
STONE, SPIKES, WATER_TOP = 6, 7, 8
LEFT, MIDDLE, RIGHT, COLUMN = 9, 10, 11, 12
WATER = 16
PLANK_LEFT, PLANK, PLANK_RIGHT = 21, 22, 23
BUSH, ROCK, SIGN, FLOWERS, TUFT, FENCE, ARROW, MUSHROOM = range(41, 49)

# Stretches of ground, x from and to (end exclusive), with the y of their top; what lies between
# them is a pit (water, fire or the pit plant's hole, below).
LAND = [(0, 22, SURFACE), (24, 30, SURFACE), (30, 46, SURFACE - 2), (46, 57, SURFACE), (57, 59, SURFACE - 1),
        (59, 97, SURFACE), (97, 98, SURFACE - 1), (98, 120, SURFACE), (132, 140, SURFACE), (150, 166, SURFACE),
        (172, W, SURFACE)]
# The tile under the drake's plate (x 97) is one down, so the plate sits flush with the ground.
WATER_PITS = [(22, 24), (166, 172)]       # deadly: a dead zone in each
FIRE_PITS = [(120, 132), (140, 150)]      # a kill zone at the bottom of each
LAKE = (30, 46)                           # wadeable, on its floor 2 down
STONES = [(50, 9), (50, 10), (64, 9), (64, 10),
          (156, 6), (156, 7), (165, 6), (165, 7)]   # (x, top y)
# x from, to (inclusive), top y
PLANKS = [(31, 33, 7), (36, 37, 7), (40, 41, 7), (44, 45, 7), (99, 101, 8), (108, 110, 8)]
SHELVES = [(26, 28, 10)]                  # the secret coin shelf over the lake's near bank
DECORATION = [(2, ARROW), (6, TUFT), (10, BUSH), (16, FLOWERS), (27, ROCK), (47, SIGN), (55, TUFT), (62, MUSHROOM),
              (70, BUSH), (80, TUFT), (89, ROCK), (96, FENCE), (104, TUFT), (114, BUSH), (134, ROCK),
              (152, FLOWERS), (157, TUFT), (173, MUSHROOM), (179, ARROW), (194, BUSH), (202, TUFT)]


def tile_layer(lid, name):
    return {"data": [0] * (W * H), "height": H, "id": lid, "name": name, "opacity": 1, "type": "tilelayer",
            "visible": True, "width": W, "x": 0, "y": 0}


deco, ground, plat = tile_layer(1, "Decoration"), tile_layer(2, "Ground"), tile_layer(3, "Platforms")


def put(layer, x, top_y, gid):
    """The tile whose top edge is at world y `top_y`."""
    layer["data"][(H - top_y) * W + x] = gid


def land(x0, x1, top):
    for x in range(x0, x1):
        edge = "single" if x1 - x0 == 1 else "left" if x == x0 else "right" if x == x1 - 1 else ""
        put(ground, x, top, {"single": TOP_SINGLE, "left": TOP_LEFT, "right": TOP_RIGHT, "": TOP}[edge])
        for y in range(top - 1, 0, -1):
            put(ground, x, y, {"single": COLUMN, "left": LEFT, "right": RIGHT, "": MIDDLE}[edge])


def draw():
    for x0, x1, top in LAND:
        land(x0, x1, top)
    for x in (0, W - 1):  # walls at both ends keep the character in
        put(ground, x, 16, TOP_SINGLE)
        for y in range(15, SURFACE, -1):
            put(ground, x, y, COLUMN)
    for x, top in STONES:
        put(ground, x, top, STONE)
    for x0, x1, top in PLANKS:
        for x in range(x0, x1 + 1):
            put(plat, x, top, PLANK_LEFT if x == x0 else PLANK_RIGHT if x == x1 else PLANK)
    for x0, x1, top in SHELVES:
        for x in range(x0, x1 + 1):
            put(ground, x, top, TOP_LEFT if x == x0 else TOP_RIGHT if x == x1 else TOP)
    for x0, x1 in WATER_PITS:  # the lake's water is drawn by its own object
        for x in range(x0, x1):
            put(deco, x, SURFACE - 1, WATER_TOP)
            for y in range(SURFACE - 2, 0, -1):
                put(deco, x, y, WATER)
    for x0, x1 in FIRE_PITS:  # spikes at the bottom of the fire pits
        for x in range(x0, x1):
            put(deco, x, 1, SPIKES)
    for x, gid in DECORATION:
        put(deco, x, SURFACE + 1, gid)


class Objects:
    """The objects of one layer, numbered on from `first`."""

    def __init__(self, first):
        self.next_id = first
        self.objects = []

    def add(self, name, cls, x, y, props=None, w=0, h=0):
        """An object at world (x, y); a rectangle from its bottom-left (x, y) when given a size."""
        o = {"id": self.next_id, "name": name, "type": cls}
        if w == 0:
            o["point"] = True
        o.update({"x": x * 32, "y": (H - y - h) * 32, "width": w * 32, "height": h * 32, "rotation": 0,
                  "visible": True})
        if props:
            o["properties"] = [{"name": k, "type": _type(v), "value": v[1] if isinstance(v, tuple) else v}
                               for k, v in props.items()]
        self.objects.append(o)
        self.next_id += 1
        return o

    def layer(self, lid, name):
        return {"draworder": "topdown", "id": lid, "name": name, "objects": self.objects, "opacity": 1,
                "type": "objectgroup", "visible": True, "x": 0, "y": 0}


def _type(v):
    if isinstance(v, tuple):  # (Tiled type, value), for object references
        return v[0]
    return "bool" if isinstance(v, bool) else "int" if isinstance(v, int) else "float" if isinstance(v, float) else "string"


def level_objects(o):
    o.add("Start", "Level/StartPoint", 3, SURFACE)
    for i, (a, b) in enumerate(WATER_PITS):
        o.add(f"Water Pit {i + 1}", "Level/DeadZone", a, 0, w=b - a, h=SURFACE - 0.5)
    for i, (a, b) in enumerate(FIRE_PITS):
        o.add(f"Fire Pit {i + 1}", "Level/KillZone", a, 0, w=b - a, h=2)
    o.add("Lake", "Level/Water", LAKE[0], SURFACE - 2, w=LAKE[1] - LAKE[0], h=1.4)
    o.add("Checkpoint", "Level/Checkpoint", 48, SURFACE)
    o.add("Checkpoint 2", "Level/Checkpoint", 91, SURFACE)
    o.add("Checkpoint 3", "Level/Checkpoint", 152.5, SURFACE)
    # The giant's arena: a gate shuts behind the character, and the meeting starts the fight.
    o.add("Arena Gate", "Bosses/ArenaGate", 186.5, SURFACE)
    o.add("Arena Checkpoint", "Level/Checkpoint", 189, SURFACE)


def enemies(o):
    # The strange ones of the start.
    o.add("Snail", "Enemies/Snail", 12, SURFACE)
    o.add("Spider", "Enemies/Spider", 18.5, 9)
    # The lake.
    o.add("Lake Fish 1", "Enemies/LeapingFish", 35, 3.6)
    o.add("Lake Fish 2", "Enemies/LeapingFish", 39, 3.6)
    o.add("Lake Swimmer", "Enemies/Swimmer", 38.5, 3.7)
    o.add("Lake Jumper", "Enemies/JumpingFish", 43, 3.2)
    # The canyon of birds, the pit plant and a bat.
    o.add("Canyon Bird 1", "Enemies/Bird", 53, 9)
    o.add("Canyon Bird 2", "Enemies/Bird", 61, 9)
    o.add("Pit Plant", "Enemies/PitPlant", 58, 3.4)
    o.add("Canyon Bat", "Enemies/Bat", 68, 7.5)
    # The flame spirits flying in at a hider in its barrel, and the jets past it.
    o.add("Hider", "Enemies/Hider", 79, SURFACE)
    o.add("Flame Spirits", "Enemies/FireSpiritAmbush", 71, SURFACE)
    o.add("Flame Jet", "Enemies/FlameJet", 82.5, SURFACE)
    o.add("Flame Jet 2", "Enemies/FlameJet", 86.5, SURFACE, {"FlameFire.fireRate": 2.0})
    # Past the fire: a jumper penned between stones, then the turret and the popper over the water.
    o.add("Jumper", "Enemies/Jumper", 161, SURFACE, {"EnemyJumping.health": 20})
    o.add("Turret", "Enemies/Turret", 175, SURFACE, {"Turret.health": 30})
    o.add("Popper", "Enemies/Popper", 178.5, SURFACE)
    # Before the arena, the last of them together.
    o.add("Last Snail", "Enemies/Snail", 181, SURFACE)
    o.add("Last Blob", "Enemies/Blob", 184, SURFACE)


def bosses(o):
    """The drake woken by a plate in the open field, a strong foe that drops its treasure, and the
    giant at the end, the level's boss, met in a dialogue."""
    # Its swoops come on a steady beat, each broken off by the first hit: three hits fell it.
    drake = o.add("Drake", "Enemies/Bosses/BOSS_3Strong", 108, 10,
                  {"BOSS_3.health": 30, "BOSS_3.attackMin": 4.0, "BOSS_3.attackMax": 4.0})
    o.add("Drake Plate", "Level/PressureSwitch", 97.5, SURFACE,
          {"PressureSwitchEvent.targetObject": ("object", drake["id"]), "PressureSwitchEvent.eventOnMessage": "Play",
           "PressureSwitchEvent.moveTarget": False})
    giant = o.add("Giant", "Enemies/Bosses/BOSS_2", 206, SURFACE)
    o.add("Giant Meeting", "Menus/DialogGiantArena", 190, SURFACE,
          {"DialogUITrigger.bossObject": ("object", giant["id"])})


def traps(o):
    """What gives way and what hurts."""
    o.add("Ledge Block", "Level/FallingSpikedBlock", 127, SURFACE + 4.8)
    for i in range(4):
        o.add(f"Fire Ledge {i + 1}", "Level/CrumblingLedge", 121 + 3 * i, SURFACE - 0.25)
    o.add("Spear Ambush", "Level/SpearAmbush", 134, SURFACE)
    o.add("Saw", "Level/Saw", 137, SURFACE + 0.1)
    o.add("Phantom Row", "Level/PhantomRow", 141, SURFACE - 0.25)
    for i in range(6):
        o.add(f"Water Plank {i + 1}", "Level/FallingBridge", 166.5 + i, SURFACE - 0.125)
    for i, x in enumerate((168, 170.5)):
        o.add(f"Water Block {i + 1}", "Level/FallingSpikedBlock", x, SURFACE + 4)


def pickups(o):
    for i in range(4):
        o.add(f"Coin {i + 1}", "Level/Coin", 5 + i, SURFACE + 0.7)
    for i in range(4):
        o.add(f"Secret Coin {i + 1}", "Level/Coin", 26.2 + 0.8 * i, 10.7)
    o.add("Secret Heart", "Level/Heart", 27.5, 11.5)
    for i, x in enumerate((32, 33, 36.5, 40.5, 44.5)):
        o.add(f"Plank Coin {i + 1}", "Level/Coin", x, 7.8)
    o.add("Heart", "Level/Heart", 89, SURFACE + 0.7)
    o.add("Darts", "Level/DartAmmo", 93, SURFACE + 0.6)
    for i, x in enumerate((100, 101, 109, 110)):
        o.add(f"Field Coin {i + 1}", "Level/Coin", x, 8.8)
    o.add("Heart 2", "Level/Heart", 154, SURFACE + 0.7)
    for i in range(4):
        o.add(f"Last Coin {i + 1}", "Level/Coin", 177 + i, SURFACE + 0.7)
    o.add("Arena Heart", "Level/Heart", 192, SURFACE + 3.5)
    o.add("Arena Darts", "Level/DartAmmo", 198, SURFACE + 0.6)


def main():
    draw()
    for layer in (ground, plat):  # the meadow's tiles burnt to the volcanic land's rock
        layer["tintcolor"] = SCORCHED
    objects = Objects(1)
    level_objects(objects)
    foes = Objects(objects.next_id)
    enemies(foes)
    bosses(foes)
    hazards = Objects(foes.next_id)
    traps(hazards)
    items = Objects(hazards.next_id)
    pickups(items)
    m = mapfile.level_map(W, H, [deco, ground, plat, objects.layer(4, "Objects"), foes.layer(5, "Enemies"),
                    hazards.layer(6, "Traps"), items.layer(7, "Pickups")], items.next_id)
    mapfile.save(m, OUT)


if __name__ == "__main__":
    main()
