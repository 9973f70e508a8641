"""PNG read/write for 8-bit RGBA images, with zlib and struct only."""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode(width, height, rgba):
    """Encodes `rgba` (bytes, 4 per pixel, rows top to bottom) as PNG bytes. No timestamps, so
    the same pixels always give the same file."""
    if len(rgba) != width * height * 4:
        raise ValueError(f"expected {width * height * 4} bytes of pixels, got {len(rgba)}")
    stride = width * 4
    raw = b"".join(b"\x00" + rgba[y * stride:(y + 1) * stride] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b""))


def write(path, width, height, rgba):
    with open(path, "wb") as f:
        f.write(encode(width, height, rgba))


def read_size(path):
    """Returns (width, height) from a PNG's header; raises ValueError for anything else."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError(f"{path}: not a PNG file")
    return struct.unpack(">II", head[16:24])


def scaled(width, height, rgba, factor):
    """Nearest-neighbour enlargement, for looking at pixel art."""
    out = bytearray()
    stride = width * 4
    for y in range(height):
        row = bytearray()
        for x in range(width):
            row += rgba[y * stride + x * 4:y * stride + x * 4 + 4] * factor
        out += bytes(row) * factor
    return width * factor, height * factor, bytes(out)
