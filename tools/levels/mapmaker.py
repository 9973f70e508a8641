"""What the level scripts build a map with: the three tile layers drawn by tile rows (row 0 at the
top), objects placed in world units (y up from the map's bottom) with ids in placing order, and the
map put together as Tiled JSON around them."""
import mapfile

PX = 32                  # pixels of a tile
TOP, FILL = 2, 10        # the ground's grass top and its earth
PLANK_L, PLANK, PLANK_R = 21, 22, 23


def tile_layer(lid, name, width, height):
    return {"id": lid, "name": name, "type": "tilelayer", "x": 0, "y": 0, "width": width, "height": height,
            "opacity": 1, "visible": True, "data": [0] * (width * height)}


def object_layer(lid, name, objects):
    return {"id": lid, "name": name, "type": "objectgroup", "draworder": "topdown", "opacity": 1,
            "visible": True, "x": 0, "y": 0, "objects": objects}


class MapMaker:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.deco = tile_layer(1, "Decoration", width, height)
        self.ground = tile_layer(2, "Ground", width, height)
        self.plat = tile_layer(3, "Platforms", width, height)
        self._last_id = 0

    def put(self, lay, x, row, gid):
        lay["data"][row * self.width + x] = gid

    def column(self, x, top_row, top=TOP, fill=FILL):
        """Ground from `top_row` down to the map's bottom."""
        self.put(self.ground, x, top_row, top)
        for row in range(top_row + 1, self.height):
            self.put(self.ground, x, row, fill)

    def plank(self, x0, x1, row):
        """A one-way plank over tile columns x0..x1."""
        for x in range(x0, x1 + 1):
            self.put(self.plat, x, row, PLANK_L if x == x0 else PLANK_R if x == x1 else PLANK)

    def obj(self, name, typ, x, y, props=None, w=0, h=0, polyline=None):
        """A point at world (x, y), a rectangle from its bottom-left (x, y) w by h units, or a path
        from (x, y) through `polyline`'s offsets (world units, y up)."""
        self._last_id += 1
        o = {"id": self._last_id, "name": name, "type": typ}
        if w == 0 and not polyline:
            o["point"] = True
        o.update({"x": x * PX, "y": (self.height - y - h) * PX, "width": w * PX, "height": h * PX, "rotation": 0,
                  "visible": True})
        if polyline:
            o["polyline"] = [{"x": dx * PX, "y": -dy * PX} for dx, dy in polyline]
        if props:
            o["properties"] = props
        return o

    def map(self, objects, pickups):
        """The whole map: the tile layers, then the objects and the pickups in layers of their own."""
        return mapfile.level_map(self.width, self.height, [self.deco, self.ground, self.plat, object_layer(4, "Objects", objects),
                           object_layer(5, "Pickups", pickups)], self._last_id + 1)
