#!/usr/bin/env python3
"""Writes the effects' sprites: the white ring (assets/Icons/Ring.png), a soft-edged white band on a
transparent square that the effects tint and grow, and the white downward arrow
(assets/Icons/Arrow.png) that points at a player below the screen. Run from the checkout's root."""
import math
import struct
import zlib

SIZE = 128


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    head = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def ring(outer=0.48, width=0.07, soft=0.02):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            r = math.hypot((x + 0.5) / SIZE - 0.5, (y + 0.5) / SIZE - 0.5)
            d = abs(r - (outer - width / 2)) - width / 2
            a = max(0.0, min(1.0, 0.5 - d / soft))
            row += [255, 255, 255, int(round(a * 255))]
        rows.append(row)
    return rows


def arrow(soft=0.02):
    # A triangle pointing down: flat top edge, tip at the bottom middle.
    top, tip, half = 0.12, 0.88, 0.40
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            u, v = (x + 0.5) / SIZE - 0.5, (y + 0.5) / SIZE
            # Signed distances inside the three edges (positive inside).
            d_top = v - top
            k = half / (tip - top)
            d_side = ((tip - v) * k - abs(u)) / math.hypot(1.0, k)
            d = min(d_top, d_side)
            a = max(0.0, min(1.0, 0.5 + d / soft))
            row += [255, 255, 255, int(round(a * 255))]
        rows.append(row)
    return rows


if __name__ == "__main__":
    with open("assets/Icons/Arrow.png", "wb") as f:
        f.write(png(SIZE, SIZE, arrow()))
    with open("assets/Icons/Ring.png", "wb") as f:
        f.write(png(SIZE, SIZE, ring()))
