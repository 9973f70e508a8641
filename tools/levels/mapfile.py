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
