"""The volcanic land's maps: the shared tileset's ground burnt to dark rock, pools of `Level/Lava`,
and objects placed in world units (x right, y up from the map's bottom)."""
import sys

import mapfile

SCORCHED = "#ffc08878"    # the meadow's tiles tinted to the volcanic land's rock

# Tile gids of the shared tileset (its ids + 1).
TOP_LEFT, TOP, TOP_RIGHT, COLUMN_TOP = 1, 2, 3, 4
STONE = 6
LEFT, MIDDLE, RIGHT, COLUMN = 9, 10, 11, 12
PLANK_LEFT, PLANK, PLANK_RIGHT = 21, 22, 23
BUSH, ROCK, SIGN, FLOWERS, TUFT, FENCE, ARROW, MUSHROOM = range(41, 49)


def _type(v):
    return "bool" if isinstance(v, bool) else "int" if isinstance(v, int) else "float" if isinstance(v, float) else "string"


class Objects:
    """The objects of one object layer; ids come from the map so they are unique across layers."""

    def __init__(self, level_map, lid, name):
        self.map, self.lid, self.name = level_map, lid, name
        self.objects = []

    def add(self, name, cls, x, y, props=None, w=0, h=0, rotation=0, polyline=None):
        """An object at world (x, y); a rectangle when given a size, (x, y) its bottom-left. Object
        properties are given as ("object", id) pairs; `polyline` is a list of world offsets."""
        o = {"id": self.map.new_id(), "name": name, "type": cls, "x": round(x * 32, 2),
             "y": round((self.map.height - y - h) * 32, 2), "width": w * 32, "height": h * 32,
             "rotation": rotation, "visible": True}
        if not w and not polyline:
            o["point"] = True
        if polyline:
            o["polyline"] = [{"x": round(dx * 32, 2), "y": round(-dy * 32, 2)} for dx, dy in polyline]
        if props:
            o["properties"] = [{"name": k, "type": v[0], "value": v[1]} if isinstance(v, tuple)
                               else {"name": k, "type": _type(v), "value": v} for k, v in props.items()]
        self.objects.append(o)
        return o

    def row(self, name, cls, x, y, count, step=1):
        """`count` objects numbered from 1, `step` apart to the right of world (x, y)."""
        for i in range(count):
            self.add(f"{name} {i + 1}", cls, x + step * i, y)

    def json(self):
        return {"draworder": "topdown", "id": self.lid, "name": self.name, "objects": self.objects, "opacity": 1,
                "type": "objectgroup", "visible": True, "x": 0, "y": 0}


class LevelMap:
    """Tile layers (decoration, ground, planks) and object layers of one level, the lava's first."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.deco = self._tiles(1, "Decoration")
        self.ground = self._tiles(2, "Ground", SCORCHED)
        self.platforms = self._tiles(3, "Platforms", SCORCHED)
        self.layers = []
        self._next_id = 1
        self.lava = self.object_layer("Lava")

    def _tiles(self, lid, name, tint=None):
        layer = {"data": [0] * (self.width * self.height), "height": self.height, "id": lid, "name": name,
                 "opacity": 1, "type": "tilelayer", "visible": True, "width": self.width, "x": 0, "y": 0}
        if tint:
            layer["tintcolor"] = tint
        return layer

    def new_id(self):
        self._next_id += 1
        return self._next_id - 1

    def object_layer(self, name):
        layer = Objects(self, 4 + len(self.layers), name)
        self.layers.append(layer)
        return layer

    def row(self, y):
        """The tile row whose top is at world y."""
        return self.height - y

    def put(self, layer, x, y, gid):
        """A tile whose top is at world y."""
        layer["data"][self.row(y) * self.width + x] = gid

    def land(self, x0, x1, top, bottom=0):
        """Solid ground over columns x0..x1-1, its top at world y `top`, down to world y `bottom`."""
        for x in range(x0, x1):
            edge = "single" if x1 - x0 == 1 else "left" if x == x0 else "right" if x == x1 - 1 else ""
            self.put(self.ground, x, top, {"single": COLUMN_TOP, "left": TOP_LEFT, "right": TOP_RIGHT, "": TOP}[edge])
            for y in range(bottom + 1, top):
                self.put(self.ground, x, y, {"single": COLUMN, "left": LEFT, "right": RIGHT, "": MIDDLE}[edge])

    def walls(self, top):
        """Columns at both ends that keep the character in."""
        for x in (0, self.width - 1):
            self.land(x, x + 1, top)

    def stone(self, x, y):
        self.put(self.ground, x, y, STONE)

    def plank(self, x0, x1, y):
        """A one-way plank over columns x0..x1-1, its top 0.375 under world y."""
        for x in range(x0, x1):
            self.put(self.platforms, x, y, PLANK_LEFT if x == x0 else PLANK_RIGHT if x == x1 - 1 else PLANK)

    def lava_pool(self, x0, x1, surface):
        """Lava from x0 to x1 and from world y `surface` down to the map's bottom: it kills."""
        self.lava.add(f"Lava {len(self.lava.objects) + 1}", "Level/Lava", x0, 0, w=x1 - x0, h=surface)

    def decorate(self, items, y):
        for x, gid in items:
            self.put(self.deco, x, y + 1, gid)

    def save(self, path):
        m = mapfile.level_map(self.width, self.height, [self.deco, self.ground, self.platforms] + [l.json() for l in self.layers], self._next_id)
        mapfile.save(m, path)


def write(width, height, tiles, layers, default_path):
    """Builds a map: `tiles(level_map)` lays its tiles, each (name, fill) of `layers` fills an object
    layer; it is written to the path on the command line, or to `default_path`."""
    m = LevelMap(width, height)
    tiles(m)
    for name, fill in layers:
        fill(m.object_layer(name))
    m.save(sys.argv[1] if len(sys.argv) > 1 else default_path)
