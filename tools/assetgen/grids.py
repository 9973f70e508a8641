"""Pixel grids in text files: a line "[name]" starts a grid, then one line per pixel row, one
palette character per pixel. Lines starting with "#" are comments."""


def load(path, palette):
    grids = {}
    name = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                if not line.endswith("]"):
                    raise ValueError(f"{path}:{number}: expected '[name]'")
                name = line[1:-1]
                if name in grids:
                    raise ValueError(f"{path}:{number}: grid '{name}' defined twice")
                grids[name] = []
                continue
            if name is None:
                raise ValueError(f"{path}:{number}: pixel row before any '[name]'")
            rows = grids[name]
            if rows and len(line) != len(rows[0]):
                raise ValueError(f"{path}:{number}: row of '{name}' is {len(line)} wide, "
                                 f"expected {len(rows[0])}")
            for char in line:
                palette.check(char, f"{path}:{number}")
            rows.append(line)
    return grids
