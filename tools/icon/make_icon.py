#!/usr/bin/env python3
"""Draws the game's icon: a question mark in a gold ring on a navy tile.

One list of shapes gives both the SVG and the PNG sizes, so they cannot drift apart. Writes into
the folder given (default data/icons); the files are kept in the tree so that a build needs no
Python. CI runs this again and compares.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

NAME = "io.github.yarisma.Yarisma"
SIZES = (48, 64, 128, 256)
NAVY, BLUE, GOLD, WHITE = "#14206b", "#1f3a9e", "#f2b632", "#ffffff"

# On a 256 by 256 canvas, drawn in this order.
TILE = ("rounded_rect", NAVY, (8, 8, 248, 248, 48))
RING = ("ring", GOLD, (128, 128, 100, 112))
FACE = ("circle", BLUE, (128, 128, 100))
# The hook of the question mark: a band from the left, over the top, down to the bottom.
HOOK = ("band", WHITE, (128, 106, 24, 44))
STEM = ("rect", WHITE, (118, 140, 138, 165))
DOT = ("circle", WHITE, (128, 190, 12))
SHAPES = (TILE, RING, FACE, HOOK, STEM, DOT)


def inside(shape, x, y):
    kind, _, p = shape
    if kind == "rect":
        x0, y0, x1, y1 = p
        return x0 <= x <= x1 and y0 <= y <= y1
    if kind == "rounded_rect":
        x0, y0, x1, y1, r = p
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == "circle":
        cx, cy, r = p
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == "ring":
        cx, cy, r0, r1 = p
        return r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1
    if kind == "band":
        cx, cy, r0, r1 = p
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360  # y down: 90 is straight below
        return r0 * r0 <= d2 <= r1 * r1 and not 90 < angle < 180
    raise ValueError(kind)


def svg_element(shape):
    kind, fill, p = shape
    if kind == "rect":
        x0, y0, x1, y1 = p
        return f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{fill}"/>'
    if kind == "rounded_rect":
        x0, y0, x1, y1, r = p
        return (f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{r}" '
                f'fill="{fill}"/>')
    if kind == "circle":
        cx, cy, r = p
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'
    if kind == "ring":
        cx, cy, r0, r1 = p
        return (f'<circle cx="{cx}" cy="{cy}" r="{(r0 + r1) / 2:g}" fill="none" '
                f'stroke="{fill}" stroke-width="{r1 - r0}"/>')
    if kind == "band":
        cx, cy, r0, r1 = p
        # From the left end clockwise over the top to straight below, then back inside.
        return (f'<path d="M {cx - r1} {cy} A {r1} {r1} 0 1 1 {cx} {cy + r1} L {cx} {cy + r0} '
                f'A {r0} {r0} 0 1 0 {cx - r0} {cy} Z" fill="{fill}"/>')
    raise ValueError(kind)


def svg():
    body = "\n".join("  " + svg_element(s) for s in SHAPES)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
            'viewBox="0 0 256 256">\n' + body + "\n</svg>\n")


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def png(size, samples=4):
    scale = 256 / size
    rows = []
    for py in range(size):
        row = bytearray([0])  # filter: none
        for px in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    colour = None
                    for shape in SHAPES:
                        if inside(shape, x, y):
                            colour = shape[1]
                    if colour is not None:
                        r, g, b = rgb(colour)
                        total[0] += r
                        total[1] += g
                        total[2] += b
                        total[3] += 255
            n = samples * samples
            alpha = total[3] / n
            if alpha > 0:
                # Colours weighted by coverage, so that edges fade rather than darken.
                row += bytes(round(total[i] / (total[3] / 255)) for i in range(3))
            else:
                row += b"\0\0\0"
            row.append(round(alpha))
        rows.append(bytes(row))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "data/icons")
    out.mkdir(parents=True, exist_ok=True)
    (out / f"{NAME}.svg").write_text(svg(), encoding="utf-8")
    for size in SIZES:
        (out / f"{NAME}-{size}.png").write_bytes(png(size))


if __name__ == "__main__":
    main()
