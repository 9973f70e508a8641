"""Sprite sheets: named frames packed into one PNG plus the JSON the renderer loads."""
import json
import os

from . import png

PIXELS_PER_UNIT = 32
GAP = 2  # empty pixels between frames, so filtering never picks up a neighbour


class Sheet:
    def __init__(self, name, palette, max_width=512):
        self.name = name
        self.palette = palette
        self.max_width = max_width
        self.frames = {}  # name -> (canvas, pivot)
        self.clips = {}

    def frame(self, name, canvas, pivot=(0.5, 0.0)):
        """Adds a frame; pivot is in 0..1 of the frame from its bottom-left, y up."""
        if name in self.frames:
            raise ValueError(f"sheet '{self.name}': frame '{name}' added twice")
        self.frames[name] = (canvas, pivot)

    def clip(self, name, canvases, fps, loop, pivot=(0.5, 0.0)):
        """Adds frames name_0, name_1, ... and a clip playing them."""
        names = []
        for index, canvas in enumerate(canvases):
            self.frame(f"{name}_{index}", canvas, pivot)
            names.append(f"{name}_{index}")
        self.clip_of(name, names, fps, loop)

    def clip_of(self, name, frame_names, fps, loop):
        """A clip over frames already added (to reuse or reorder them)."""
        missing = [f for f in frame_names if f not in self.frames]
        if missing:
            raise ValueError(f"sheet '{self.name}': clip '{name}' names unknown frames {missing}")
        self.clips[name] = {"frames": list(frame_names), "fps": fps, "loop": loop}

    def _layout(self):
        places = {}
        x = y = row_height = width = 0
        for name, (canvas, _) in self.frames.items():
            if x > 0 and x + canvas.width > self.max_width:
                x, y, row_height = 0, y + row_height + GAP, 0
            places[name] = (x, y)
            x += canvas.width + GAP
            row_height = max(row_height, canvas.height)
            width = max(width, x - GAP)
        return places, width, y + row_height

    def write(self, folder, preview_folder=None):
        places, width, height = self._layout()
        image = bytearray(width * height * 4)
        for name, (canvas, _) in self.frames.items():
            fx, fy = places[name]
            try:
                pixels = canvas.rgba(self.palette)
            except ValueError as error:
                raise ValueError(f"sheet '{self.name}', frame '{name}': {error}") from None
            stride = canvas.width * 4
            for row in range(canvas.height):
                start = ((fy + row) * width + fx) * 4
                image[start:start + stride] = pixels[row * stride:(row + 1) * stride]
        png.write(os.path.join(folder, self.name + ".png"), width, height, bytes(image))
        with open(os.path.join(folder, self.name + ".json"), "w", encoding="utf-8") as f:
            f.write(self._json(places))
        if preview_folder:
            write_preview(os.path.join(preview_folder, self.name + ".png"), width, height, image)

    def _json(self, places):
        frames = []
        for name, (canvas, pivot) in self.frames.items():
            x, y = places[name]
            entry = {"x": x, "y": y, "w": canvas.width, "h": canvas.height,
                     "pivot": [round(pivot[0], 4), round(pivot[1], 4)]}
            frames.append(f"    {json.dumps(name)}: {json.dumps(entry)}")
        clips = [f"    {json.dumps(n)}: {json.dumps(c)}" for n, c in self.clips.items()]
        return ("{\n"
                f'  "image": {json.dumps(self.name + ".png")},\n'
                f'  "pixelsPerUnit": {PIXELS_PER_UNIT},\n'
                '  "frames": {\n' + ",\n".join(frames) + "\n  },\n"
                '  "clips": {\n' + ",\n".join(clips) + ("\n" if clips else "") + "  }\n"
                "}\n")


def write_preview(path, width, height, rgba, factor=4, backdrop=(120, 170, 210)):
    """A 4x copy over a plain backdrop, to judge the art as a player would see it."""
    flat = bytearray()
    for i in range(0, len(rgba), 4):
        r, g, b, a = rgba[i:i + 4]
        flat += bytes((
            (r * a + backdrop[0] * (255 - a)) // 255,
            (g * a + backdrop[1] * (255 - a)) // 255,
            (b * a + backdrop[2] * (255 - a)) // 255, 255))
    png.write(path, *png.scaled(width, height, bytes(flat), factor))
