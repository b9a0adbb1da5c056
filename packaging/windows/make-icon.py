#!/usr/bin/env python3
"""Writes starledger.ico: a ringed planet before a star on a night-blue
tile, drawn here in 16, 32 and 48 pixels (32-bit colour with alpha).
Usage: make-icon.py [OUTPUT]   (default: starledger.ico beside this script)"""
import math
import os
import struct
import sys

SIZES = (16, 32, 48)


def pixel(x, y, n):
    """The colour (r, g, b, a) at the centre of pixel (x, y) of an n x n icon."""
    u, v = (x + 0.5) / n * 2 - 1, (y + 0.5) / n * 2 - 1  # -1..1, y downwards
    # The tile: rounded corners, night blue.
    corner = max(abs(u), abs(v))
    if corner > 0.98 or (abs(u) > 0.8 and abs(v) > 0.8 and math.hypot(abs(u) - 0.8, abs(v) - 0.8) > 0.18):
        return (0, 0, 0, 0)
    colour = (16, 24, 64, 255)
    # A star at the top right.
    sx, sy = u - 0.5, v + 0.5
    if abs(sx) * abs(sy) < 0.004 and math.hypot(sx, sy) < 0.32 or math.hypot(sx, sy) < 0.07:
        colour = (255, 236, 160, 255)
    # The planet, lit from the star's side.
    px, py = u + 0.1, v - 0.1
    r = math.hypot(px, py)
    ring = abs(math.hypot(px, py * 3.2) - 0.72) < 0.07
    behind = py < 0  # the ring's far half goes behind the planet
    if ring and (not behind or r > 0.45):
        colour = (230, 180, 90, 255)
    if r < 0.45 and not (ring and not behind):
        light = max(0.25, min(1.0, 0.7 + (px - py) * 0.9))
        colour = (int(70 * light), int(150 * light), int(220 * light), 255)
    return colour


def image(n):
    rows = []
    for y in reversed(range(n)):  # bottom-up
        rows.append(b"".join(struct.pack("BBBB", b, g, r, a)
                             for r, g, b, a in (pixel(x, y, n) for x in range(n))))
    mask_row = ((n + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, 0, 0, 0, 0, 0)
    return header + b"".join(rows) + bytes(mask_row * n)


def icon():
    images = [image(n) for n in SIZES]
    offset = 6 + 16 * len(SIZES)
    out = struct.pack("<HHH", 0, 1, len(SIZES))
    for n, data in zip(SIZES, images):
        out += struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "starledger.ico")
    with open(target, "wb") as f:
        f.write(icon())
