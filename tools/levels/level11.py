#!/usr/bin/env python3
"""Builds Level 11's map, the way into the volcanic land: python3 tools/levels/level11.py [OUT.tmj]

Lava pits first, then fire: a fire ball leaping from its pit, a flame jet, planks and ledges that give
way over the lava, and a laser over a row of small pits that must be hopped under it. The hardest
ground enemies come one at a time (a shooter, a grenade thrower, a bomber), then all together among
the fire before the flag. A ledge down in the first pit leads into a cave of coins under the start."""
import os

from volcanic import ARROW, FENCE, MUSHROOM, ROCK, SIGN, TUFT, BUSH, write

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../assets/templates/LevelMap/Final Level/Level Map 11.tmj")
W, H = 172, 20
GROUND = 6        # world y of the ground's top
LAVA = 3          # world y of the lava's surface in every pit
BEAM = GROUND + 2.9   # the laser's height: a jump meets it, the lowest hop passes under

# Lava pits: x ranges without ground, end exclusive.
PITS = [(14, 16),                      # the first jump; a ledge inside leads to the cave
        (26, 28),                      # the fire ball's
        (40, 47), (48, 57),            # planks, then crumbling ledges
        (77, 78), (80, 81), (83, 84),  # the hops under the laser
        (98, 107),                     # ledges with a fire ball in a gap
        (122, 128),                    # planks under the shooter's fire
        (147, 156)]                    # the last ledges and fire ball
CAVE = (8, 14)                         # under the start: a roof one tile thick
LASER_STONES = (75, 86)                # the stones in the air the beam runs between
DECORATION = [(2, ARROW), (6, ROCK), (11, SIGN), (20, TUFT), (33, ROCK), (37, MUSHROOM), (60, BUSH),
              (66, TUFT), (90, ROCK), (95, FENCE), (112, TUFT), (118, ROCK), (131, BUSH), (143, TUFT),
              (160, ROCK), (166, ARROW)]


def tiles(m):
    edges = [0] + [x for pit in PITS for x in pit] + [W]
    for x0, x1 in zip(edges[::2], edges[1::2]):
        m.land(x0, x1, GROUND)
    for i, (a, b) in enumerate(PITS):
        m.lava_pool(a + (1 if i == 0 else 0), b, LAVA)  # the cave's ledge stands in the first
    # The cave under the start, and its floor reaching a tile into the first pit.
    m.land(CAVE[0], CAVE[1] + 1, LAVA)
    for x in range(*CAVE):
        for y in (GROUND - 1, GROUND - 2):
            m.put(m.ground, x, y, 0)
    m.walls(GROUND + 10)
    for x in LASER_STONES:
        m.stone(x, int(BEAM) + 1)
    m.decorate(DECORATION, GROUND)


def level_objects(o):
    o.add("Start", "Level/StartPoint", 3.5, GROUND)
    o.add("Checkpoint", "Level/Checkpoint", 37.5, GROUND)
    o.add("Checkpoint 2", "Level/Checkpoint", 88.5, GROUND)
    o.add("Checkpoint 3", "Level/Checkpoint", 118.5, GROUND)
    o.add("Finish", "Level/FinishFlag", 167, GROUND)


def hazards(o):
    # Fire: a ball leaping from its pit, a jet to time, then both again at the end.
    o.add("Fire Ball", "Enemies/FireBall", 27, LAVA + 0.5)
    o.add("Flame Jet", "Enemies/FlameJet", 33.5, GROUND)
    o.add("Laser", "Level/LaserEmitter", LASER_STONES[0] + 1.4, BEAM, {"LaserObstacle.damage": 30}, rotation=90)
    o.add("Fire Ball 2", "Enemies/FireBall", 101, LAVA + 0.5)
    o.add("Flame Jet 2", "Enemies/FlameJet", 131.5, GROUND)
    o.add("Flame Jet 3", "Enemies/FlameJet", 135.5, GROUND, {"FlameFire.fireRate": 2.0})
    o.add("Fire Ball 3", "Enemies/FireBall", 150, LAVA + 0.5, {"SimplePathedMoving.delayOnStart": 0.9})
    # What gives way over the lava.
    o.row("Plank", "Level/FallingBridge", 40.5, GROUND - 0.125, 7)
    o.row("Ledge", "Level/CrumblingLedge", 49.5, GROUND - 0.25, 3, 3)
    o.row("Fire Ledge", "Level/CrumblingLedge", 99.5, GROUND - 0.25, 3, 3)
    o.row("Last Plank", "Level/FallingBridge", 122.5, GROUND - 0.125, 6)
    o.row("Last Ledge", "Level/CrumblingLedge", 148.5, GROUND - 0.25, 3, 3)


def enemies(o):
    # One at a time: the shooter, the grenade thrower, the bomber; then all three together.
    o.add("Shooter", "Enemies/Shooter", 68, GROUND)
    o.add("Thrower", "Enemies/Thrower", 95, GROUND)
    o.add("Bomber", "Enemies/Bomber", 116, GROUND)
    o.add("Shooter 2", "Enemies/Shooter", 134, GROUND)
    o.add("Thrower 2", "Enemies/Thrower", 140, GROUND)
    o.add("Bomber 2", "Enemies/Bomber", 144, GROUND)
    o.add("Shooter 3", "Enemies/Shooter", 162, GROUND)


def pickups(o):
    o.row("Coin", "Level/Coin", 5, GROUND + 0.7, 4)  # along the way in
    o.row("Cave Coin", "Level/Coin", 8.5, GROUND - 2.4, 6)  # the cave's secret
    o.row("Pit Coin", "Level/Coin", 26.3, GROUND + 2.2, 3, 0.7)
    o.row("Hop Coin", "Level/Coin", 77.5, GROUND + 1.2, 3, 3)
    o.add("Heart", "Level/Heart", 61, GROUND + 1.2)
    o.add("Heart 2", "Level/Heart", 89.5, GROUND + 1.2)
    o.add("Heart 3", "Level/Heart", 120, GROUND + 1.2)
    o.add("Darts", "Level/DartAmmo", 110, GROUND + 0.7)


def main():
    write(W, H, tiles, [("Objects", level_objects), ("Hazards", hazards), ("Enemies", enemies), ("Pickups", pickups)], OUT)


if __name__ == "__main__":
    main()
