#!/usr/bin/env python3
"""Rebuilds every generated sprite sheet, tileset, sound and music loop under assets/.

    python3 tools/build_assets.py                 # write into assets/
    python3 tools/build_assets.py --preview DIR   # also write 4x copies of every image into DIR
    python3 tools/build_assets.py --out DIR       # write into DIR/ instead (for comparing)
    python3 tools/build_assets.py --only sprites  # sprites | tiles | sounds | music
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
ART = os.path.join(TOOLS, "art")

from assetgen.palette import Palette  # noqa: E402
from assetgen.synth import write_wav  # noqa: E402
from art import (backgrounds, boss, effects, enemies, enemies_armed, enemies_ground, hero, items,  # noqa: E402
                 level, mainmenu, pickups, platforms, projectiles, tiles, traps, ui)
from art import portraits  # noqa: E402
from art import navigation  # noqa: E402
from art import switches  # noqa: E402
from art import waves  # noqa: E402  (enemy waves)
from sound import effects as sound_effects, songs  # noqa: E402
from art import shop  # noqa: E402
# The water and the air's enemies.
from art import enemies_flying  # noqa: E402
from art import enemies_strange  # noqa: E402
from art import collapse  # noqa: E402
from art import boss_hogrider  # noqa: E402  (the charging boss)
# The volcanic land's lava.
from art import lava  # noqa: E402
# The giant and the flying beast.
from art import bosses_simple  # noqa: E402
# The flying bomber, the last boss.
from art import boss_bomber  # noqa: E402

SPRITE_MODULES = [hero, items, level, effects, projectiles, enemies, ui, backgrounds, mainmenu,
                  enemies_ground, platforms, boss, enemies_armed, traps, pickups]
SPRITE_MODULES += [portraits]
SPRITE_MODULES += [navigation]
SPRITE_MODULES += [shop]
SPRITE_MODULES += [switches]
SPRITE_MODULES += [waves]  # enemy waves
SPRITE_MODULES += [enemies_flying]
SPRITE_MODULES += [enemies_strange]
SPRITE_MODULES += [collapse]
SPRITE_MODULES += [boss_hogrider]  # the charging boss
SPRITE_MODULES += [lava]  # the volcanic land's lava
SPRITE_MODULES += [bosses_simple]  # the giant and the flying beast
SPRITE_MODULES += [boss_bomber]  # the flying bomber


def build_sprites(out, preview):
    palette = Palette(os.path.join(ART, "palette.txt"))
    folder = os.path.join(out, "sprites")
    os.makedirs(folder, exist_ok=True)
    for module in SPRITE_MODULES:
        for sheet in module.sheets(palette, ART):
            sheet.write(folder, preview)
            print(f"sprites/{sheet.name}: {len(sheet.frames)} frames, {len(sheet.clips)} clips")


def build_tiles(out, preview):
    palette = Palette(os.path.join(ART, "palette.txt"))
    folder = os.path.join(out, "tiles")
    os.makedirs(folder, exist_ok=True)
    for tileset in tiles.tilesets(palette, ART):
        tileset.write(folder, preview)
        print(f"tiles/{tileset.name}: {len(tileset.tiles)} tiles")


def build_sounds(out, preview):
    folder = os.path.join(out, "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, layers in sound_effects.EFFECTS.items():
        samples = sound_effects.render(layers)
        write_wav(os.path.join(folder, name + ".wav"), [samples], sound_effects.RATE)
    print(f"sounds: {len(sound_effects.EFFECTS)} effects")


def build_music(out, preview):
    folder = os.path.join(out, "music")
    os.makedirs(folder, exist_ok=True)
    for name in songs.SONGS:
        samples = songs.render_song(name)
        write_wav(os.path.join(folder, name + ".wav"), [samples], songs.RATE)
        print(f"music/{name}: {len(samples) / songs.RATE:.1f} s")


STEPS = {"sprites": build_sprites, "tiles": build_tiles, "sounds": build_sounds,
         "music": build_music}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--preview", help="folder for 4x preview images")
    parser.add_argument("--only", choices=sorted(STEPS), action="append")
    args = parser.parse_args()
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
    for name in args.only or STEPS:
        STEPS[name](args.out, args.preview)


if __name__ == "__main__":
    main()
