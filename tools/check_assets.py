#!/usr/bin/env python3
"""Checks the generated assets the game loads:

    python3 tools/check_assets.py           # structure of every sheet, the tileset and the audio
    python3 tools/check_assets.py --fresh   # also rebuild into a temporary folder and require
                                            # the checked-in files to be byte-identical

Exits with 1 and one line per problem (naming the file) when something is wrong."""
import argparse
import filecmp
import glob
import json
import os
import subprocess
import sys
import tempfile
import wave

sys.dont_write_bytecode = True

TOOLS = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(os.path.dirname(TOOLS), "assets")

from assetgen import png  # noqa: E402

# What the game refers to by name; a missing one would only show up in play.
REQUIRED_CLIPS = {
    "hero": ["idle", "run", "jump", "double_jump", "fall", "hurt", "dead", "shoot", "throw",
             "crouch", "lie", "win", "aim_up", "shoot_up", "slash", "slash_back"],
    "items": ["coin", "heart"],
    "level": ["finish", "checkpoint_off", "checkpoint_on", "spring_idle", "spring_bounce",
              "gate_closed", "gate_open"],
    "effects": ["dust", "jump_dust", "muzzle", "hit", "explosion", "sparkle"],
    "projectiles": ["bullet", "enemy_shot", "grenade"],
    "enemies": ["walker_walk", "walker_hurt", "walker_dead", "flyer_fly", "flyer_hurt", "flyer_dead"],
}
REQUIRED_FRAMES = {"items": ["key", "rifle", "spread_gun"],
                   "projectiles": ["dart"],
                   "level": ["crate", "ammo_crate", "spikes", "door_closed", "door_open", "platform",
                             "chest_closed", "chest_open", "switch_off", "switch_on"],
                   "ui": ["button_round", "panel", "joystick_base", "joystick_knob", "icon_heart",
                          "icon_coin", "icon_pause"],
                   "backgrounds": ["sky", "far_hills", "near_hills"]}
REQUIRED_SOUNDS = ["jump", "land", "coin", "hurt", "shoot", "click", "purchase", "upgrade",
                   "not_enough_coins", "swap_gun", "explosion", "reload", "empty_gun", "throw",
                   "checkpoint", "death", "enemy_hit", "slash", "slash_back"]
LOOPS = ["world1", "menu", "world2", "world3", "boss"]
STINGS = ["finish", "gameover"]
AUDIO_BUDGET = 15 * 1024 * 1024


def check_sheet(path, problems):
    name = os.path.splitext(os.path.basename(path))[0]
    try:
        with open(path, encoding="utf-8") as f:
            sheet = json.load(f)
        width, height = png.read_size(os.path.join(os.path.dirname(path), sheet["image"]))
        frames, clips = sheet["frames"], sheet["clips"]
        if sheet["pixelsPerUnit"] <= 0:
            problems.append(f"{path}: pixelsPerUnit must be positive")
    except (OSError, ValueError, KeyError, TypeError) as error:
        problems.append(f"{path}: {error!r}")
        return
    boxes = []
    for frame_name, frame in frames.items():
        x, y, w, h = frame["x"], frame["y"], frame["w"], frame["h"]
        if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > width or y + h > height:
            problems.append(f"{path}: frame '{frame_name}' {x},{y} {w}x{h} is outside the "
                            f"{width}x{height} image")
        if not all(0 <= p <= 1 for p in frame["pivot"]) or len(frame["pivot"]) != 2:
            problems.append(f"{path}: frame '{frame_name}' pivot {frame['pivot']} is not in 0..1")
        for other_name, (ox, oy, ow, oh) in boxes:
            if x < ox + ow and ox < x + w and y < oy + oh and oy < y + h:
                problems.append(f"{path}: frames '{frame_name}' and '{other_name}' overlap")
        boxes.append((frame_name, (x, y, w, h)))
    for clip_name, clip in clips.items():
        missing = [f for f in clip["frames"] if f not in frames]
        if missing or not clip["frames"]:
            problems.append(f"{path}: clip '{clip_name}' names missing frames {missing}")
        if clip["fps"] <= 0 or not isinstance(clip["loop"], bool):
            problems.append(f"{path}: clip '{clip_name}' needs fps > 0 and a true/false loop")
    for clip_name in REQUIRED_CLIPS.get(name, []):
        if clip_name not in clips:
            problems.append(f"{path}: the game needs clip '{clip_name}'")
    for frame_name in REQUIRED_FRAMES.get(name, []):
        if frame_name not in frames:
            problems.append(f"{path}: the game needs frame '{frame_name}'")


def check_tileset(path, problems):
    try:
        with open(path, encoding="utf-8") as f:
            tileset = json.load(f)
        width, height = png.read_size(os.path.join(os.path.dirname(path), tileset["image"]))
    except (OSError, ValueError, KeyError) as error:
        problems.append(f"{path}: {error!r}")
        return
    if tileset.get("type") != "tileset":
        problems.append(f"{path}: \"type\" must be \"tileset\"")
    if (width, height) != (tileset["imagewidth"], tileset["imageheight"]):
        problems.append(f"{path}: image is {width}x{height}, the tileset says "
                        f"{tileset['imagewidth']}x{tileset['imageheight']}")
    columns = width // tileset["tilewidth"]
    count = columns * (height // tileset["tileheight"])
    if tileset["columns"] != columns or tileset["tilecount"] != count:
        problems.append(f"{path}: columns/tilecount should be {columns}/{count}")
    for tile in tileset["tiles"]:
        where = f"{path}: tile {tile['id']}"
        if not 0 <= tile["id"] < count:
            problems.append(f"{where}: id out of range 0..{count - 1}")
        for prop in tile.get("properties", []):
            if prop["type"] != "string":
                problems.append(f"{where}: property '{prop['name']}' must be a string")
            if prop["name"] == "points":
                problem = polygon_problem(prop["value"])
                if problem:
                    problems.append(f"{where}: points '{prop['value']}': {problem}")


def polygon_problem(text):
    """Why a tile polygon would not make a physics shape, or None."""
    try:
        points = [tuple(float(v) for v in pair.split(",")) for pair in text.split()]
    except ValueError:
        return "expected 'x,y x,y ...'"
    if len(points) < 3 or any(len(p) != 2 for p in points):
        return "needs at least three x,y points"
    if any(not (0 <= v <= 1) for p in points for v in p):
        return "points must lie inside the tile (0..1)"
    turns = set()
    area = 0.0
    for i, (x0, y0) in enumerate(points):
        x1, y1 = points[(i + 1) % len(points)]
        x2, y2 = points[(i + 2) % len(points)]
        cross = (x1 - x0) * (y2 - y1) - (y1 - y0) * (x2 - x1)
        if cross:
            turns.add(cross > 0)
        area += x0 * y1 - x1 * y0
    if len(turns) > 1:
        return "polygon is not convex"
    if abs(area) < 1e-6:
        return "polygon has no area"
    return None


def check_audio(problems):
    total = 0
    for folder, names, rate, shortest, longest in (
            ("sounds", REQUIRED_SOUNDS, 44100, 0.05, 0.6),
            ("music", LOOPS, None, 20, 40), ("music", STINGS, None, 0.5, 8)):
        for name in names:
            path = os.path.join(ASSETS, folder, name + ".wav")
            try:
                with wave.open(path) as w:
                    seconds = w.getnframes() / w.getframerate()
                    if w.getsampwidth() != 2 or (rate and (w.getframerate(), w.getnchannels()) != (rate, 1)):
                        problems.append(f"{path}: expected 16-bit"
                                        + (f" {rate} Hz mono" if rate else ""))
                    if not shortest <= seconds <= longest:
                        problems.append(f"{path}: {seconds:.2f} s, expected {shortest}..{longest} s")
                total += os.path.getsize(path)
            except (OSError, wave.Error, EOFError) as error:
                problems.append(f"{path}: {error}")
    if total > AUDIO_BUDGET:
        problems.append(f"audio is {total / 1e6:.1f} MB, over the {AUDIO_BUDGET / 1e6:.0f} MB budget")


def check_fresh(problems):
    """Rebuilds into a temporary folder: the checked-in files must match byte for byte, and the
    generated folders must hold nothing else (say, a sheet left behind by a rename)."""
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(TOOLS, "build_assets.py"), "--out", out],
                       check=True, stdout=subprocess.DEVNULL)
        built = {os.path.relpath(p, out) for p in glob.glob(os.path.join(out, "*", "*"))}
        for relative in sorted(built):
            checked_in = os.path.join(ASSETS, relative)
            if not os.path.exists(checked_in) or not filecmp.cmp(os.path.join(out, relative),
                                                                 checked_in, shallow=False):
                problems.append(f"assets/{relative}: differs from a fresh build "
                                "(run python3 tools/build_assets.py)")
        folders = {os.path.dirname(r) for r in built}
        for folder in sorted(folders):
            for path in sorted(glob.glob(os.path.join(ASSETS, folder, "*"))):
                relative = os.path.relpath(path, ASSETS)
                if relative not in built:
                    problems.append(f"assets/{relative}: not made by tools/build_assets.py")


def main():
    parser = argparse.ArgumentParser(description="Checks the generated assets.")
    parser.add_argument("--fresh", action="store_true", help="also compare with a fresh build")
    args = parser.parse_args()
    problems = []
    sheets = sorted(glob.glob(os.path.join(ASSETS, "sprites", "*.json")))
    for path in sheets:
        check_sheet(path, problems)
    for name in set(REQUIRED_CLIPS) | set(REQUIRED_FRAMES):
        if not os.path.exists(os.path.join(ASSETS, "sprites", name + ".json")):
            problems.append(f"assets/sprites/{name}.json is missing")
    check_tileset(os.path.join(ASSETS, "tiles", "tileset.tsj"), problems)
    check_audio(problems)
    if args.fresh:
        check_fresh(problems)
    for problem in problems:
        print(problem)
    print(f"{len(sheets)} sheets, tileset and audio checked: "
          + (f"{len(problems)} problems" if problems else "all good"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
