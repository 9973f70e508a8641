"""A pixel canvas whose pixels are palette characters. Coordinates are pixels, x right, y down
(image rows); shapes test pixel centres, so the same call always gives the same pixels."""
import math


class Canvas:
    def __init__(self, width, height, fill="."):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def copy(self):
        out = Canvas(self.width, self.height)
        out.pixels = [row[:] for row in self.pixels]
        return out

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.pixels[y][x]
        return "."

    def set(self, x, y, char):
        if 0 <= x < self.width and 0 <= y < self.height and char != ".":
            self.pixels[y][x] = char

    # Shapes -----------------------------------------------------------------------------------

    def rect(self, x, y, w, h, char):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, char)

    def ellipse(self, cx, cy, rx, ry, char):
        for y in range(math.floor(cy - ry), math.ceil(cy + ry) + 1):
            for x in range(math.floor(cx - rx), math.ceil(cx + rx) + 1):
                dx = (x + 0.5 - cx) / rx
                dy = (y + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self.set(x, y, char)

    def capsule(self, x0, y0, x1, y1, radius, char):
        """A thick line with round ends: limbs, poles, beams."""
        for y in range(math.floor(min(y0, y1) - radius), math.ceil(max(y0, y1) + radius) + 1):
            for x in range(math.floor(min(x0, x1) - radius), math.ceil(max(x0, x1) + radius) + 1):
                if _segment_distance(x + 0.5, y + 0.5, x0, y0, x1, y1) <= radius:
                    self.set(x, y, char)

    def polygon(self, points, char):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        for y in range(math.floor(min(ys)), math.ceil(max(ys)) + 1):
            for x in range(math.floor(min(xs)), math.ceil(max(xs)) + 1):
                if _inside(x + 0.5, y + 0.5, points):
                    self.set(x, y, char)

    def blit(self, grid, x, y, flip=False):
        """Draws a pixel grid (list of strings, '.' see-through) with its top-left at x, y."""
        for row_index, row in enumerate(grid):
            cells = row[::-1] if flip else row
            for col, char in enumerate(cells):
                self.set(x + col, y + row_index, char)

    def paste(self, other, dx=0, dy=0):
        for y, row in enumerate(other.pixels):
            for x, char in enumerate(row):
                self.set(x + dx, y + dy, char)

    # Whole-canvas operations --------------------------------------------------------------------

    def outlined(self, char="k"):
        """Adds a one-pixel outline around everything drawn, so shapes read on any background."""
        out = self.copy()
        for y in range(self.height):
            for x in range(self.width):
                if self.pixels[y][x] != ".":
                    continue
                if any(self.get(x + dx, y + dy) not in (".", char)
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    out.pixels[y][x] = char
        return out

    def recoloured(self, mapping):
        out = self.copy()
        out.pixels = [[mapping.get(c, c) for c in row] for row in self.pixels]
        return out

    def upside_down(self):
        out = Canvas(self.width, self.height)
        out.pixels = [row[:] for row in reversed(self.pixels)]
        return out

    def rotated_ccw(self):
        out = Canvas(self.height, self.width)
        for y in range(self.height):
            for x in range(self.width):
                out.pixels[self.width - 1 - x][y] = self.pixels[y][x]
        return out

    def rotated_cw(self):
        return self.rotated_ccw().rotated_ccw().rotated_ccw()

    def shifted(self, dx, dy):
        out = Canvas(self.width, self.height)
        out.paste(self, dx, dy)
        return out

    def bounds(self):
        """(left, top, right, bottom) of drawn pixels, inclusive; None when empty."""
        rows = [y for y in range(self.height) if any(c != "." for c in self.pixels[y])]
        cols = [x for x in range(self.width) if any(self.pixels[y][x] != "." for y in rows)]
        if not rows:
            return None
        return cols[0], rows[0], cols[-1], rows[-1]

    def rgba(self, palette):
        out = bytearray()
        for row in self.pixels:
            for char in row:
                out += bytes(palette.rgba(char))
        return bytes(out)


def _segment_distance(px, py, x0, y0, x1, y1):
    vx, vy = x1 - x0, y1 - y0
    length2 = vx * vx + vy * vy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - x0) * vx + (py - y0) * vy) / length2))
    return math.hypot(px - (x0 + t * vx), py - (y0 + t * vy))


def _inside(px, py, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside
