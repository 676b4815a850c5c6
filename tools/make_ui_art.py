#!/usr/bin/env python3
"""Makes the game's built-in UI art: PNG images under assets/UI/.

Run by hand from anywhere; the outputs are committed, so the build needs no generator:
    python3 tools/make_ui_art.py
Standard library only. Every run gives the same bytes. Flat shapes and gradients in the game's
palette; no text is ever drawn into an image.

    UI/Main/MainBg   the title screen's backdrop: a dusk sky over three ridges of hills, with a
                     moon and a few stars, drawn at half the design size (540 x 960) and stretched
                     over the screen.
"""

import math
import os
import random
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# The palette: a dusk sky from deep blue to amber, hills from violet to near black.
SKY_TOP = (22, 28, 64)
SKY_MID = (86, 58, 110)
SKY_LOW = (232, 150, 96)
MOON = (250, 236, 200)
STAR = (236, 232, 255)
RIDGES = [
    # (base height as a fraction from the bottom, amplitude, wavelength in px, phase, colour)
    (0.34, 40.0, 260.0, 0.6, (92, 62, 112)),
    (0.24, 55.0, 340.0, 2.1, (58, 40, 82)),
    (0.13, 35.0, 200.0, 4.0, (26, 20, 40)),
]


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def sky(y, height):
    """The sky's colour at row y (0 at the top)."""
    t = y / (height - 1)
    if t < 0.55:
        return lerp(SKY_TOP, SKY_MID, t / 0.55)
    return lerp(SKY_MID, SKY_LOW, (t - 0.55) / 0.45)


def ridge_top(ridge, x, height):
    """The row where a ridge begins at column x (rows grow downwards)."""
    base, amplitude, wavelength, phase, _ = ridge
    wave = math.sin(2 * math.pi * x / wavelength + phase)
    wave += 0.35 * math.sin(2 * math.pi * x / (wavelength * 0.37) + phase * 1.7)
    return int(height * (1.0 - base) - amplitude * wave)


def main_bg(width=540, height=960):
    rng = random.Random(20240611)
    pixels = [[sky(y, height) for _ in range(width)] for y in range(height)]

    # Stars in the upper half only, a pixel or two each.
    for _ in range(70):
        x, y = rng.randrange(width), rng.randrange(height // 2)
        pixels[y][x] = lerp(pixels[y][x], STAR, 0.5 + 0.5 * rng.random())

    # The moon, with a soft rim.
    cx, cy, radius = int(width * 0.72), int(height * 0.22), 46
    for y in range(cy - radius - 3, cy + radius + 4):
        for x in range(cx - radius - 3, cx + radius + 4):
            d = math.hypot(x - cx, y - cy)
            if d <= radius:
                pixels[y][x] = MOON
            elif d <= radius + 3:
                pixels[y][x] = lerp(pixels[y][x], MOON, (radius + 3 - d) / 3 * 0.5)

    for ridge in RIDGES:
        colour = ridge[4]
        for x in range(width):
            for y in range(max(0, ridge_top(ridge, x, height)), height):
                pixels[y][x] = colour
    return width, height, pixels


def write_png(relative, width, height, pixels):
    path = os.path.join(ROOT, relative + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)
    print(f"{relative}.png: {width}x{height}, {len(png)} bytes")


def main():
    write_png("UI/Main/MainBg", *main_bg())


if __name__ == "__main__":
    main()
