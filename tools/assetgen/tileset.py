"""A Tiled 1.8 JSON tileset (.tsj) and its image, built from 32x32 canvases."""
import json
import os

from . import png
from .sheet import write_preview

TILE = 32


class Tileset:
    def __init__(self, name, palette, columns):
        self.name = name
        self.palette = palette
        self.columns = columns
        self.tiles = []  # (canvas or None, properties)

    def add(self, canvas, properties=None):
        """Appends the next tile id (canvas None: an empty slot). properties: (name, value) string pairs."""
        self.tiles.append((canvas, properties or []))
        return len(self.tiles) - 1

    def write(self, folder, preview_folder=None):
        rows = (len(self.tiles) + self.columns - 1) // self.columns
        width, height = self.columns * TILE, rows * TILE
        image = bytearray(width * height * 4)
        for index, (canvas, _) in enumerate(self.tiles):
            if canvas is None:
                continue
            tx, ty = (index % self.columns) * TILE, (index // self.columns) * TILE
            try:
                pixels = canvas.rgba(self.palette)
            except ValueError as error:
                raise ValueError(f"tileset '{self.name}', tile {index}: {error}") from None
            for row in range(TILE):
                start = ((ty + row) * width + tx) * 4
                image[start:start + TILE * 4] = pixels[row * TILE * 4:(row + 1) * TILE * 4]
        png.write(os.path.join(folder, self.name + ".png"), width, height, bytes(image))
        tiles = [{"id": i, "properties": [{"name": n, "type": "string", "value": v} for n, v in props]}
                 for i, (_, props) in enumerate(self.tiles) if props]
        lines = [
            "{",
            ' "type": "tileset",',
            ' "version": "1.8",',
            ' "tiledversion": "1.8.2",',
            f' "name": {json.dumps(self.name)},',
            f' "image": {json.dumps(self.name + ".png")},',
            f' "imagewidth": {width},',
            f' "imageheight": {height},',
            f' "tilewidth": {TILE},',
            f' "tileheight": {TILE},',
            f' "columns": {self.columns},',
            f' "tilecount": {rows * self.columns},',
            ' "margin": 0,',
            ' "spacing": 0,',
            ' "tiles": [',
            ",\n".join("  " + json.dumps(t) for t in tiles),
            " ]",
            "}",
        ]
        with open(os.path.join(folder, self.name + ".tsj"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        if preview_folder:
            write_preview(os.path.join(preview_folder, self.name + ".png"), width, height, image)
