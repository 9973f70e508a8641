#!/usr/bin/env python3
"""Builds Level 13's map, mechanisms under pressure: python3 tools/levels/level13.py [OUT.tmj]

A crate shot onto a plate lifts the first bars (and from its top a double jump reaches the secret
plank over them); a cart held by its switch crosses the lava under a bat; a barrel blocks the way
while a boulder drops behind; a pulley over the lava; the forge's arena, whose last enemy leaves the
key to the locked gate; falling spiked blocks and a pendulum to shoot aside; a cart that climbs to
the high ground under another bat; a step spinner, planks over lava and the flag."""
import os

from volcanic import ARROW, BUSH, FENCE, MUSHROOM, ROCK, SIGN, TUFT, write

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../assets/templates/LevelMap/Final Level/Level Map 13.tmj")
W, H = 190, 20
GROUND = 6        # world y of the ground's top
HIGH = 9          # world y of the high ground after the climbing cart
LAVA = 3          # world y of the lava's surface
PLATE = 23        # the plate's socket, a tile deep
# Lava pools: x ranges without ground, end exclusive.
CART_LAVA, PULLEY_LAVA, CLIMB_LAVA, PLANK_LAVA = (30, 43), (62, 68), (126, 140), (168, 174)
DECORATION = [(2, ARROW), (7, ROCK), (12, TUFT), (46, BUSH), (58, ROCK), (70, SIGN), (90, TUFT), (103, ROCK),
              (118, MUSHROOM), (124, FENCE)]
HIGH_DECORATION = [(145, TUFT), (158, ROCK), (178, BUSH), (186, ARROW)]


def tiles(m):
    m.land(0, PLATE, GROUND)
    m.land(PLATE, PLATE + 1, GROUND - 1)
    m.land(PLATE + 1, CART_LAVA[0], GROUND)
    m.land(CART_LAVA[1], PULLEY_LAVA[0], GROUND)
    m.land(PULLEY_LAVA[1], CLIMB_LAVA[0], GROUND)
    m.land(CLIMB_LAVA[1], PLANK_LAVA[0], HIGH)
    m.land(PLANK_LAVA[1], W, HIGH)
    for pool in (CART_LAVA, PULLEY_LAVA, CLIMB_LAVA, PLANK_LAVA):
        m.lava_pool(*pool, LAVA)
    m.walls(GROUND + 10)
    m.plank(21, 26, 11)  # the secret over the first bars
    m.decorate(DECORATION, GROUND)
    m.decorate(HIGH_DECORATION, HIGH)


def level_objects(o):
    o.add("Start", "Level/StartPoint", 3.5, GROUND)
    o.add("Checkpoint", "Level/Checkpoint", 45, GROUND)
    o.add("Checkpoint 2", "Level/Checkpoint", 101, GROUND)
    o.add("Checkpoint 3", "Level/Checkpoint", 142, HIGH)
    o.add("Finish", "Level/FinishFlag", 185, HIGH)


def mechanisms(o):
    o.add("Crate", "Level/PushCrate", 19.5, GROUND)
    bars = o.add("Plate Bars", "Level/GateBars", 27.5, GROUND)
    o.add("Plate", "Level/PressureSwitch", PLATE + 0.5, GROUND,
          {"PressureSwitchEvent.target": ("object", bars["id"]), "PressureSwitchEvent.targetObject": ("object", bars["id"])})
    cart = o.add("Cart", "Level/MovingPlatform", CART_LAVA[0] + 1.5, GROUND - 0.25,
                 polyline=[(0, 0), (CART_LAVA[1] - CART_LAVA[0] - 3, 0)])
    o.add("Cart Switch", "Level/PlatformSwitch", CART_LAVA[1] + 1.5, GROUND,
          {"PlatformControllerSwitcher.targetControl": ("object", cart["id"])})
    o.add("Barrel", "Level/Barrel", 52.5, GROUND)
    o.add("Boulder Drop", "Level/BoulderDrop", 55, GROUND)
    o.add("Pulley", "Level/Pulley", PULLEY_LAVA[0] + 1, GROUND)
    o.add("Gate", "Level/LockedGate", 97.5, GROUND)
    o.row("Spiked Block", "Level/FallingSpikedBlock", 106.5, GROUND + 4, 2, 3)
    # Shot, it swings out of the way and harms nobody; unshot, it bars the path.
    o.add("Pendulum", "Level/Pendulum", 114.5, GROUND + 4.5, {"SmartRotationObject.disableColliderWhenWork": True})
    # Quicker than the first, so nobody waits long for it at either end; it stops a little above the
    # high ground, so the step off it is a step down.
    rise = HIGH - GROUND + 0.25
    o.add("Climbing Cart", "Level/MovingPlatform", CLIMB_LAVA[0] + 1.5, GROUND - 0.25,
          {"PlatformControllerNEW.speed": 3.0, "PlatformControllerNEW.waitTime": 0.5},
          polyline=[(0, 0), (7, 0), (7, rise), (CLIMB_LAVA[1] - CLIMB_LAVA[0] - 3, rise)])
    o.add("Step Spinner", "Level/StepSpinner", 162.5, HIGH + 2.2)
    o.row("Plank", "Level/FallingBridge", PLANK_LAVA[0] + 0.5, HIGH - 0.125, PLANK_LAVA[1] - PLANK_LAVA[0])


def enemies(o):
    # The bats fly low enough to be shot, and to be met by whoever does not.
    o.add("Bat", "Enemies/Bat", 12, GROUND + 0.9)
    o.add("Lava Bat", "Enemies/Bat", 37, GROUND + 0.9)
    look = o.add("Arena Look", "", 84, 7.5)
    o.add("Arena", "Enemies/Waves/ForgeArena", 72, GROUND, {"GroupEnemySystem.targetCameraLook": ("object", look["id"])})
    o.add("Climb Bat", "Enemies/Bat", 131, GROUND + 0.9)


def pickups(o):
    o.row("Coin", "Level/Coin", 5, GROUND + 0.7, 4)
    o.row("Secret Coin", "Level/Coin", 21.5, 11.3, 6, 0.8)  # the secret over the first bars
    o.row("Arena Coin", "Level/Coin", 99, GROUND + 0.7, 4, 0.8)
    o.row("High Coin", "Level/Coin", 176, HIGH + 0.7, 4)
    o.add("Heart", "Level/Heart", 47, GROUND + 1.2)
    o.add("Heart 2", "Level/Heart", 102.5, GROUND + 1.2)
    o.add("Heart 3", "Level/Heart", 143.5, HIGH + 1.2)
    o.add("Darts", "Level/DartAmmo", 70, GROUND + 0.7)


def main():
    write(W, H, tiles, [("Objects", level_objects), ("Mechanisms", mechanisms), ("Enemies", enemies), ("Pickups", pickups)], OUT)


if __name__ == "__main__":
    main()
