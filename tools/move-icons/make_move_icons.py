#!/usr/bin/env python3
"""Draws the move and perk-card icons as small PNG pictures: a rounded tile in the colour of the
move's kind with the move's initials. Every movement state with a move name gets an icon number
(indexIcon) of its own; the picture of number N is assets/skill/N.png.

Run from the repository root: tools/move-icons/make_move_icons.py
"""
import json
import os
import re
import struct
import zlib

SIZE = 96
FONT = {  # 5 x 7, one string of five bits per row
    'A': "01110 10001 10001 11111 10001 10001 10001", 'B': "11110 10001 10001 11110 10001 10001 11110",
    'C': "01110 10001 10000 10000 10000 10001 01110", 'D': "11110 10001 10001 10001 10001 10001 11110",
    'E': "11111 10000 10000 11110 10000 10000 11111", 'F': "11111 10000 10000 11110 10000 10000 10000",
    'G': "01110 10001 10000 10111 10001 10001 01111", 'H': "10001 10001 10001 11111 10001 10001 10001",
    'I': "01110 00100 00100 00100 00100 00100 01110", 'J': "00111 00010 00010 00010 00010 10010 01100",
    'K': "10001 10010 10100 11000 10100 10010 10001", 'L': "10000 10000 10000 10000 10000 10000 11111",
    'M': "10001 11011 10101 10101 10001 10001 10001", 'N': "10001 10001 11001 10101 10011 10001 10001",
    'O': "01110 10001 10001 10001 10001 10001 01110", 'P': "11110 10001 10001 11110 10000 10000 10000",
    'Q': "01110 10001 10001 10001 10101 10010 01101", 'R': "11110 10001 10001 11110 10100 10010 10001",
    'S': "01111 10000 10000 01110 00001 00001 11110", 'T': "11111 00100 00100 00100 00100 00100 00100",
    'U': "10001 10001 10001 10001 10001 10001 01110", 'V': "10001 10001 10001 10001 10001 01010 00100",
    'W': "10001 10001 10001 10101 10101 10101 01010", 'X': "10001 10001 01010 00100 01010 10001 10001",
    'Y': "10001 10001 01010 00100 00100 00100 00100", 'Z': "11111 00001 00010 00100 01000 10000 11111",
    '+': "00000 00100 00100 11111 00100 00100 00000", '2': "01110 10001 00001 00010 00100 01000 11111",
    '3': "11110 00001 00001 01110 00001 00001 11110", 'x': "00000 10001 01010 00100 01010 10001 00000",
    '%': "11001 11010 00010 00100 01000 01011 10011", '?': "01110 10001 00001 00010 00100 00000 00100",
}

# Tile colours by what a move is.
KINDS = [
    (("gun", "pistol", "stapler", "glue", "machine", "mini gun"), (90, 120, 80)),
    (("kick", "stamp"), (40, 110, 200)),
    (("punch", "jab", "slap", "clothes", "thunder", "earthquake"), (225, 120, 40)),
    (("head",), (140, 70, 190)),
    (("knife", "star", "bomb", "throw", "axe", "chainsaw"), (30, 150, 150)),
    (("fart", "barf", "vomit", "shout", "gossip", "mob", "yawn", "swoll", "point", "fired", "force"), (190, 60, 110)),
]
OTHER = (80, 90, 110)


def colour_for(name):
    low = name.lower()
    for words, c in KINDS:
        if any(w in low for w in words):
            return c
    return OTHER


def initials(name):
    words = [w for w in re.split(r"[^A-Za-z0-9+%]+", name) if w]
    if not words:
        return "?"
    if len(words) == 1:
        return words[0][:2].upper()
    return (words[0][0] + words[1][0]).upper()


def png(pixels):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    head = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def tile(colour, text):
    r = 14  # corner radius
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    light = tuple(min(255, c + 60) for c in colour)
    for y in range(SIZE):
        for x in range(SIZE):
            cx = min(max(x, r), SIZE - 1 - r)
            cy = min(max(y, r), SIZE - 1 - r)
            if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
                continue
            edge = x < 5 or y < 5 or x >= SIZE - 5 or y >= SIZE - 5 or (x - cx) ** 2 + (y - cy) ** 2 > (r - 5) ** 2
            pixels[y][x] = light + (255,) if edge else colour + (255,)
    scale = 7 if len(text) <= 2 else 5
    width = len(text) * 5 * scale + (len(text) - 1) * scale
    x0 = (SIZE - width) // 2
    y0 = (SIZE - 7 * scale) // 2
    for i, ch in enumerate(text):
        rows = FONT.get(ch, FONT['?']).split()
        for ry, bits in enumerate(rows):
            for rx, bit in enumerate(bits):
                if bit != "1":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        px = x0 + i * 6 * scale + rx * scale + dx
                        py = y0 + ry * scale + dy
                        if 0 <= px < SIZE and 0 <= py < SIZE:
                            pixels[py][px] = (250, 250, 245, 255)
    return pixels


def main():
    states = "assets/MovementStates"
    used = {}
    files = sorted(f for f in os.listdir(states) if f.endswith(".json"))
    data = {f: json.load(open(os.path.join(states, f))) for f in files}
    for f in files:
        if "indexIcon" in data[f]:
            used[data[f]["indexIcon"]] = f
    next_number = 1
    for f in files:
        d = data[f]
        if not d.get("moveName") or "indexIcon" in d:
            continue
        while next_number in used:
            next_number += 1
        used[next_number] = f
        d["indexIcon"] = next_number
        path = os.path.join(states, f)
        text = open(path).read()
        # Beside the move's name, leaving the rest of the file as written.
        text = re.sub(r'(\n(\s*)"moveName": [^\n]*\n)', lambda m: m.group(1) + m.group(2) + '"indexIcon": %d,\n' % next_number,
                      text, count=1)
        open(path, "w").write(text)
    os.makedirs("assets/skill", exist_ok=True)
    for number, f in sorted(used.items()):
        name = data[f]["moveName"]
        open("assets/skill/%d.png" % number, "wb").write(png(tile(colour_for(name), initials(name))))
    os.makedirs("assets/Icons", exist_ok=True)
    specials = {"FullHealth": ((200, 50, 60), "+"), "FastTrack": ((230, 170, 30), "x2"), "Purge": ((60, 60, 70), "x"),
                "Swap": ((50, 130, 190), "SW"), "ExtraRerolls": ((120, 80, 200), "+3"), "Reroll": ((120, 80, 200), "RE"),
                "NoMove": ((70, 70, 80), "?")}
    for name, (colour, text) in specials.items():
        open("assets/Icons/%s.png" % name, "wb").write(png(tile(colour, text.replace("x2", "x2"))))


if __name__ == "__main__":
    main()
