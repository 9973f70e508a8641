"""The game's one palette: character -> RGBA, read from tools/art/palette.txt."""


class Palette:
    def __init__(self, path):
        self.colours = {}
        self.names = {}
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                parts = line.split()
                if len(parts) != 3 or len(parts[0]) != 1:
                    raise ValueError(f"{path}:{number}: expected 'char name #rrggbb[aa]'")
                char, name, hexcode = parts
                self.colours[char] = _parse_hex(hexcode, f"{path}:{number}")
                self.names[name] = char
        if self.colours.get(".") != (0, 0, 0, 0):
            raise ValueError(f"{path}: '.' must be the empty colour #00000000")

    def rgba(self, char):
        if char not in self.colours:
            raise ValueError(f"'{char}' is not in the palette")
        return self.colours[char]

    def check(self, char, where):
        if char not in self.colours:
            raise ValueError(f"{where}: '{char}' is not in the palette")


def _parse_hex(text, where):
    digits = text.lstrip("#")
    if len(digits) not in (6, 8) or any(c not in "0123456789abcdefABCDEF" for c in digits):
        raise ValueError(f"{where}: bad colour '{text}'")
    if len(digits) == 6:
        digits += "ff"
    return tuple(int(digits[i:i + 2], 16) for i in range(0, 8, 2))
