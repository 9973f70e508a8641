"""Reading and writing level maps in the form the repository keeps them: Tiled JSON with one row of
tile data per line."""
import json


def load(path):
    with open(path) as f:
        return json.load(f)


def save(m, path):
    with open(path, "w") as f:
        f.write(dump(m))


def dump(m):
    """The map as JSON indented by one, each tile layer's data one map row to a line."""
    widths = iter(layer["width"] for layer in m.get("layers", []) if layer.get("type") == "tilelayer")
    lines = json.dumps(m, indent=1, ensure_ascii=False).split("\n")
    out = []
    i = 0
    while i < len(lines):
        line = lines[i]
        out.append(line)
        i += 1
        if line.strip() != '"data": [':
            continue
        indent = line[:len(line) - len(line.lstrip())]
        tiles = []
        while lines[i].strip() not in ("]", "],"):
            tiles.append(lines[i].strip().rstrip(","))
            i += 1
        width = next(widths)
        rows = [",".join(tiles[k:k + width]) for k in range(0, len(tiles), width)]
        out += [indent + " " + row + ("," if k < len(rows) - 1 else "") for k, row in enumerate(rows)]
    return "\n".join(out) + "\n"


def tile_layer(lid, name, width, height):
    """An empty tile layer of the map's size."""
    return {"data": [0] * (width * height), "height": height, "id": lid, "name": name, "opacity": 1,
            "type": "tilelayer", "visible": True, "width": width, "x": 0, "y": 0}


class Objects:
    """Objects of one layer, numbered from `first`."""

    def __init__(self, first):
        self.next_id = first
        self.objects = []

    def add(self, name, cls, x, y, props=None, w=0, h=0):
        """An object at tile coordinates (x, y), y counted down from the top row as Tiled does. A
        property given as {"object": id} refers to another object."""
        o = {"id": self.next_id, "name": name, "type": cls}
        if w == 0:
            o["point"] = True
        o.update({"x": x * 32, "y": y * 32, "width": w * 32, "height": h * 32, "rotation": 0, "visible": True})
        if props:
            o["properties"] = [_property(k, v) for k, v in props.items()]
        self.objects.append(o)
        self.next_id += 1
        return o


def _property(name, value):
    if isinstance(value, dict):
        return {"name": name, "type": "object", "value": value["object"]}
    kind = "bool" if isinstance(value, bool) else "int" if isinstance(value, int) else \
        "float" if isinstance(value, float) else "string"
    return {"name": name, "type": kind, "value": value}


def layer_of(lid, name, objects):
    """An object layer holding `objects` (an Objects)."""
    return {"draworder": "topdown", "id": lid, "name": name, "objects": objects.objects, "opacity": 1,
            "type": "objectgroup", "visible": True, "x": 0, "y": 0}


def level_map(width, height, layers, next_object_id):
    """A level's map around its layers: the shared tileset, 32-pixel tiles, lives limited."""
    return {"compressionlevel": -1, "height": height, "width": width, "infinite": False,
            "orientation": "orthogonal", "renderorder": "right-down", "tiledversion": "1.8.2",
            "version": "1.8", "type": "map", "tilewidth": 32, "tileheight": 32,
            "nextlayerid": 1 + max(layer["id"] for layer in layers), "nextobjectid": next_object_id,
            "properties": [{"name": "LevelMapType.playerNoLimitLife", "type": "bool", "value": False}],
            "tilesets": [{"firstgid": 1, "source": "../../../tiles/tileset.tsj"}], "layers": layers}
