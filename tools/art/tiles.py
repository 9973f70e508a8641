"""The level tileset: grass-on-dirt ground with edges and corners, a stone block, one-way
planks, slopes, spikes, water and decorations. Ground tiles are drawn from a surface line, so a
slope is just another surface. Tile properties follow the map loader: "layer" makes a tile solid,
"tag" tags it, "points" gives its polygon (tile units from the bottom-left, y up)."""
import math
import os
import zlib

from assetgen.canvas import Canvas
from assetgen.grids import load
from assetgen.rng import Rng
from assetgen.tileset import TILE, Tileset

COLUMNS = 8
GRASS = 7.5      # grass depth in px, measured across the surface
CORNER = 4       # radius of rounded outer corners in px
ONE_WAY_TOP = 0.625  # one-way planks are solid only in their top 12 px

# surface: None for a tile whose top continues into the tile above, else the grass line as
# (x, height) points in tile units. open: sides where the ground ends (outlined there).
GROUND = [
    ("top_left", [(0, 1), (1, 1)], "left"),
    ("top", [(0, 1), (1, 1)], ""),
    ("top_right", [(0, 1), (1, 1)], "right"),
    ("top_single", [(0, 1), (1, 1)], "left right"),
    ("left", None, "left"),
    ("middle", None, ""),
    ("right", None, "right"),
    ("column", None, "left right"),
    ("bottom_left", None, "left bottom"),
    ("bottom", None, "bottom"),
    ("bottom_right", None, "right bottom"),
    ("column_bottom", None, "left right bottom"),
    ("island", [(0, 1), (1, 1)], "left right bottom"),
]

# Slopes. A 45-degree slope is one tile; the steep one (about 63 degrees) rises two tiles over
# one column and is split into a low and a high tile; the shallow one (about 27 degrees) rises
# one tile over two columns and is split into a low and a high tile. The grass follows the one
# sloped segment; a flat part at full height in a steep low tile runs on into the high tile
# above, so it is inside the ground, not surface.
SLOPES = [  # name, surface, whether the flat top continues into the tile above
    ("slope_up", [(0, 0), (1, 1)], False),
    ("slope_down", [(0, 1), (1, 0)], False),
    ("steep_up_low", [(0, 0), (0.5, 1), (1, 1)], True),
    ("steep_up_high", [(0.5, 0), (1, 1)], False),
    ("steep_down_high", [(0, 1), (0.5, 0)], False),
    ("steep_down_low", [(0, 1), (0.5, 1), (1, 0)], True),
    ("shallow_up_low", [(0, 0), (1, 0.5)], False),
    ("shallow_up_high", [(0, 0.5), (1, 1)], False),
    ("shallow_down_high", [(0, 1), (1, 0.5)], False),
    ("shallow_down_low", [(0, 0.5), (1, 0)], False),
]


# Where each tile sits in the image (its id is row * COLUMNS + column); None leaves a gap.
LAYOUT = [
    ["top_left", "top", "top_right", "top_single", "island", "block", "spikes", "water_top"],
    ["left", "middle", "right", "column", None, None, None, "water"],
    ["bottom_left", "bottom", "bottom_right", "column_bottom",
     "plank_left", "plank_middle", "plank_right", "plank_single"],
    ["slope_up", "slope_down", "steep_up_low", "steep_up_high", "steep_down_high", "steep_down_low",
     None, None],
    ["shallow_up_low", "shallow_up_high", "shallow_down_high", "shallow_down_low", None, None, None,
     None],
    ["bush", "rock", "sign", "flowers", "tuft", "fence", "arrow_sign", "mushroom"],
]


def tilesets(palette, art_dir):
    makers = _tile_makers(load(os.path.join(art_dir, "tiles.txt"), palette))
    tileset = Tileset("tileset", palette, COLUMNS)
    for row in LAYOUT:
        for name in row:
            if name is None:
                tileset.add(None)
            else:
                canvas, properties = makers[name]()
                tileset.add(canvas, properties)
    return [tileset]


def _tile_makers(grids):
    """name -> function giving (canvas, properties)."""
    solid = [("layer", "Ground")]
    makers = {"block": lambda: (stone_block(), solid),
              "spikes": lambda: (spikes(), []),
              "water_top": lambda: (water(top=True), []),
              "water": lambda: (water(top=False), [])}
    for name, surface, open_sides in GROUND:
        makers[name] = lambda n=name, s=surface, o=open_sides: (ground(n, s, o.split()), solid)
    for name, surface, continues in SLOPES:
        makers[name] = lambda n=name, s=surface, c=continues: (ground(n, s, [], top_continues=c),
                                                  solid + [("points", polygon_points(s))])
    for part in ("left", "middle", "right", "single"):
        makers["plank_" + part] = lambda p=part: (plank(p), _one_way())
    for name, grid in grids.items():
        makers[name] = lambda g=grid: (decoration(g), [])
    return makers


def _one_way():
    return [("layer", "Ground"), ("tag", "Through"),
            ("points", f"0,{ONE_WAY_TOP} 1,{ONE_WAY_TOP} 1,1 0,1")]


def decoration(grid):
    """The grid standing on the tile's bottom, centred, outlined."""
    c = Canvas(TILE, TILE)
    c.blit(grid, (TILE - len(grid[0])) // 2, TILE - 1 - len(grid))
    return c.outlined()


def polygon_points(surface):
    """The collision polygon under a surface line: along the bottom, then back along the top."""
    points = [(surface[0][0], 0), (surface[-1][0], 0)]
    for point in reversed(surface):
        if point not in points:
            points.append(point)
    return " ".join(f"{_num(x)},{_num(y)}" for x, y in points)


def _num(value):
    return str(int(value)) if value == int(value) else str(value)


def _height(surface, x):
    """Surface height in tile units at x; 0 outside the line."""
    if surface is None:
        return 1.0
    for (x0, h0), (x1, h1) in zip(surface, surface[1:]):
        if x0 <= x <= x1:
            return h0 + (h1 - h0) * (x - x0) / (x1 - x0)
    return 0.0


def _grass_line(surface):
    """The surface segment the grass grows along: the sloped one where there is one."""
    segments = list(zip(surface, surface[1:]))
    return next((seg for seg in segments if seg[0][1] != seg[1][1]), segments[0])


def ground(name, surface, open_sides, top_continues=False):
    """A dirt tile filled up to its surface, grass along it, outlined where the ground ends."""
    def filled(x, y):
        if not (0 <= x < TILE and 0 <= y < TILE):
            side = "left" if x < 0 else "right" if x >= TILE else "top" if y < 0 else "bottom"
            if side == "top":
                return surface is None or (top_continues and _height(surface, (x + 0.5) / TILE) >= 1)
            return side not in open_sides
        if _in_cut_corner(x, y, open_sides, surface is not None):
            return False
        return (TILE - y - 0.5) / TILE < _height(surface, (x + 0.5) / TILE)

    c = Canvas(TILE, TILE)
    rng = Rng(zlib.crc32(name.encode()))
    for y in range(TILE):
        for x in range(TILE):
            if filled(x, y):
                c.set(x, y, "d")
    _speckle(c, rng)
    for y in range(TILE):
        for x in range(TILE):
            if not filled(x, y):
                continue
            if _edge_distance(x, y, open_sides) < 3:
                c.set(x, y, "D")
            if surface is not None:
                _grass(c, _grass_line(surface), x, y)
            if any(not filled(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                c.set(x, y, "k")
    return c


def _edge_distance(x, y, open_sides):
    """Pixels to the nearest side where the ground ends, for its darker rim."""
    distances = {"left": x, "right": TILE - 1 - x, "bottom": TILE - 1 - y}
    return min((d for side, d in distances.items() if side in open_sides), default=TILE)


def _in_cut_corner(x, y, open_sides, top_open):
    """Whether the pixel lies outside the rounded corner where two open sides meet."""
    sides = set(open_sides) | ({"top"} if top_open else set())
    for horizontal in ("left", "right"):
        for vertical in ("top", "bottom"):
            if horizontal in sides and vertical in sides:
                cx = x if horizontal == "left" else TILE - 1 - x
                cy = y if vertical == "top" else TILE - 1 - y
                outside = math.hypot(CORNER - cx - 0.5, CORNER - cy - 0.5) > CORNER
                if cx < CORNER and cy < CORNER and outside:
                    return True
    return False


def _grass(c, line, x, y):
    """Colours grass by the pixel's distance below the grass line (extended past its ends, so
    the band runs on across tile seams)."""
    (x0, h0), (x1, h1) = line
    px, py = (x + 0.5) / TILE, (TILE - y - 0.5) / TILE
    dx, dy = x1 - x0, h1 - h0
    depth = TILE * (dx * (h0 - py) - dy * (x0 - px)) / math.hypot(dx, dy)
    if depth < 3.2:
        c.set(x, y, "l")
    elif depth < GRASS:
        c.set(x, y, "n")
    elif depth < GRASS + 2.5 and (x * 5) % 7 < 3:
        c.set(x, y, "N")


def _speckle(c, rng):
    for _ in range(9):
        x, y = 3 + rng.below(TILE - 7), 3 + rng.below(TILE - 6)
        if c.get(x, y) == "d" and c.get(x + 1, y) == "d":
            c.set(x, y, "D")
            c.set(x + 1, y, "D")
    for _ in range(4):
        x, y = 3 + rng.below(TILE - 6), 3 + rng.below(TILE - 7)
        if c.get(x, y) == "d" and c.get(x, y + 1) == "d":
            c.set(x, y, "t")
            c.set(x, y + 1, "D")


def stone_block():
    c = Canvas(TILE, TILE)
    c.rect(0, 0, TILE, TILE, "u")
    for y in (0, 10, 21):
        c.rect(0, y, TILE, 1, "U")
    for row, offset in enumerate((8, 0, 16)):
        y0 = (0, 10, 21)[row]
        for x in range(offset, TILE, 16):
            c.rect(x, y0, 1, 11 if row < 2 else 11, "U")
    for y0 in (1, 11, 22):
        c.rect(1, y0, TILE - 2, 1, "G")
    c.rect(0, 0, TILE, 1, "k")
    c.rect(0, TILE - 1, TILE, 1, "k")
    c.rect(0, 0, 1, TILE, "k")
    c.rect(TILE - 1, 0, 1, TILE, "k")
    return c


def plank(part):
    c = Canvas(TILE, TILE)
    left = 2 if part in ("left", "single") else 0
    right = TILE - 2 if part in ("right", "single") else TILE
    height = round((1 - ONE_WAY_TOP) * TILE)
    c.rect(left, 0, right - left, height, "d")
    c.rect(left, 1, right - left, 2, "t")
    c.rect(left, height - 3, right - left, 2, "D")
    for x in range(left + 3, right - 2, 7):
        c.rect(x, 5, 3, 1, "D")
    for x in range(8 if part != "right" else 0, TILE, 16):
        if left <= x < right - 1:
            c.rect(x, 1, 1, height - 2, "D")
    c.rect(left, 0, right - left, 1, "k")
    c.rect(left, height - 1, right - left, 1, "k")
    if part in ("left", "single"):
        c.rect(left - 1, 1, 1, height - 2, "k")
        c.capsule(6, height, 6, height + 6, 1.5, "D")
    if part in ("right", "single"):
        c.rect(right, 1, 1, height - 2, "k")
        c.capsule(TILE - 6, height, TILE - 6, height + 6, 1.5, "D")
    return c


def spikes():
    c = Canvas(TILE, TILE)
    for i in range(4):
        x0 = i * 8
        c.polygon([(x0 + 0.5, TILE - 4), (x0 + 4, TILE - 20), (x0 + 7.5, TILE - 4)], "G")
        c.polygon([(x0 + 4, TILE - 20), (x0 + 7.5, TILE - 4), (x0 + 4, TILE - 4)], "g")
    c.rect(0, TILE - 5, TILE, 4, "K")
    return c.outlined()


def water(top):
    c = Canvas(TILE, TILE)
    c.rect(0, 4 if top else 0, TILE, TILE, "q")
    if top:
        for x in range(TILE):
            crest = 4 + round(1.5 * math.sin(x * math.tau / 16))
            c.rect(x, crest, 1, 2, "Q")
    for x0, y0 in ((5, 14), (19, 22), (9, 28)):
        c.rect(x0, y0, 6, 1, "c")
    return c
