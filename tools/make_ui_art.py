#!/usr/bin/env python3
"""Makes the game's built-in UI art: PNG images under assets/UI/.

Run by hand from anywhere; the outputs are committed, so the build needs no generator:
    python3 tools/make_ui_art.py
Standard library only. Every run gives the same bytes. Flat shapes and gradients in the game's
palette; no text is ever drawn into an image.

    UI/Main/MainBg   the title screen's backdrop: a dusk sky over three ridges of hills, with a
                     moon and a few stars, drawn at half the design size (540 x 960) and stretched
                     over the screen.
    UI/Main/Button, ButtonGrey, Box, Field
                     the front end's buttons (amber, and grey for a refusal), its parchment boxes
                     and the light input field, with transparent rounded corners.
    UI/BeginnersTutorial/DialogueBg
                     the prologue's backdrop: a night sky over a dark forest edge, with the
                     wandering spirit's glow in the upper third.
    GameRes/UI/Skill/LockGene, GameRes/UI/Card/card_newbie_1..3
                     packaged icons: the locked blessing (a padlock on slate), and the three
                     starter cards of the prologue (a sword, a shield, a staff on their own
                     colours).
    Atlas/Companion  the spouses' portraits, one atlas: "Male_<id>" and "Female_<id>" for the
                     ids 1000-1009 (humans), 2000-2009 (elves) and 4000-4009 (orcs), a head and
                     shoulders on a disc of the race's colour; the last digit picks the hair and
                     the clothes.
    UI/CardWorld/*   the card table: a card's face and a package's wrapper (rounded, framed),
                     the name strips of the four rarities, the star mark, the count badge, the
                     battle and sell zones and the battle zone's glow (white, tinted in the
                     scene), all with transparent corners.
"""

import json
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
    # (base height as a fraction from the bottom, amplitude, waves across the width, phase,
    # colour). Whole waves across the width, so the backdrop tiles sideways when it scrolls.
    (0.34, 40.0, 2, 0.6, (92, 62, 112)),
    (0.24, 55.0, 3, 2.1, (58, 40, 82)),
    (0.13, 35.0, 4, 4.0, (26, 20, 40)),
]
MAIN_BG_WIDTH = 540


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
    base, amplitude, waves, phase, _ = ridge
    turn = 2 * math.pi * x / MAIN_BG_WIDTH
    wave = math.sin(waves * turn + phase)
    wave += 0.35 * math.sin((waves * 2 + 3) * turn + phase * 1.7)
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


# The card table's palette: parchment cards, lacquer-red packages, the rarity colours of the
# name strips (common grey, blue, purple, red), gold marks, slate and amber zones.
CARD_FACE_TOP = (246, 236, 214)
CARD_FACE_LOW = (226, 208, 176)
CARD_RIM = (120, 86, 52)
PACK_TOP = (168, 48, 40)
PACK_LOW = (112, 28, 30)
PACK_BAND = (214, 168, 72)
RARITY = [(221, 221, 221), (67, 119, 177), (137, 67, 177), (177, 82, 67)]
GOLD = (244, 196, 64)
GOLD_DARK = (170, 120, 30)
BATTLE_ZONE = (44, 58, 86)
BATTLE_HATCH = (64, 82, 118)
BATTLE_RIM = (120, 150, 200)
SELL_ZONE = (92, 62, 28)
SELL_COIN = (230, 182, 70)
SELL_RIM = (206, 150, 60)


def rounded_alpha(x, y, width, height, radius):
    """Coverage of a rounded rectangle at pixel (x, y), antialiased over one pixel."""
    cx = min(max(x + 0.5, radius), width - radius)
    cy = min(max(y + 0.5, radius), height - radius)
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    return max(0.0, min(1.0, radius - d + 0.5))


def framed_panel(width, height, radius, rim, top, low, rim_width=3):
    """A rounded panel: a vertical gradient from top to low inside a rim of rim_width pixels."""
    pixels = []
    for y in range(height):
        row = []
        fill = lerp(top, low, y / (height - 1))
        for x in range(width):
            a = rounded_alpha(x, y, width, height, radius)
            inner = rounded_alpha(x - rim_width, y - rim_width, width - 2 * rim_width,
                                  height - 2 * rim_width, max(1, radius - rim_width))
            colour = lerp(rim, fill, inner)
            row.append(colour + (int(round(255 * a)),))
        pixels.append(row)
    return pixels


def card_bg(width=100, height=150):
    pixels = framed_panel(width, height, 10, CARD_RIM, CARD_FACE_TOP, CARD_FACE_LOW)
    # A faint inner line a few pixels inside the rim, as on printed cards.
    for y in range(8, height - 8):
        for x in (8, width - 9):
            pixels[y][x] = lerp(pixels[y][x][:3], CARD_RIM, 0.35) + (pixels[y][x][3],)
    for x in range(8, width - 8):
        for y in (8, height - 9):
            pixels[y][x] = lerp(pixels[y][x][:3], CARD_RIM, 0.35) + (pixels[y][x][3],)
    return width, height, pixels


def package_bg(width=100, height=150):
    pixels = framed_panel(width, height, 12, PACK_BAND, PACK_TOP, PACK_LOW)
    # A diagonal band and a round seal where it crosses the middle.
    cx, cy = width / 2, height / 2
    for y in range(height):
        for x in range(width):
            r, g, b, a = pixels[y][x]
            if a == 0:
                continue
            along = (x - cx) * 0.6 - (y - cy)
            if abs(along) < 7:
                r, g, b = lerp((r, g, b), PACK_BAND, 0.85)
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d < 16:
                r, g, b = lerp(PACK_BAND, GOLD_DARK, d / 16)
            pixels[y][x] = (r, g, b, a)
    return width, height, pixels


def name_bg(colour, width=120, height=28):
    """A strip in a rarity's colour that fades out at both ends."""
    pixels = []
    for y in range(height):
        row = []
        shade = lerp(colour, tuple(int(c * 0.7) for c in colour), y / (height - 1))
        for x in range(width):
            edge = min(x, width - 1 - x) / 18.0
            a = min(1.0, edge) * rounded_alpha(0, y, 1, height, 0.5)
            row.append(shade + (int(round(255 * min(1.0, a))),))
        pixels.append(row)
    return width, height, pixels


def star(size=32):
    """A five-pointed star in gold with a darker rim."""
    cx = cy = size / 2
    outer, inner = size * 0.48, size * 0.2
    points = []
    for i in range(10):
        angle = math.pi / 2 + i * math.pi / 5
        radius = outer if i % 2 == 0 else inner
        points.append((cx + radius * math.cos(angle), cy - radius * math.sin(angle)))

    def inside(px, py):
        hit = False
        for i in range(len(points)):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % len(points)]
            if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit

    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            # Four samples per pixel for soft edges.
            cover = sum(inside(x + dx, y + dy) for dx in (0.25, 0.75) for dy in (0.25, 0.75)) / 4
            colour = lerp(GOLD_DARK, GOLD, min(1.0, 1.2 - math.hypot(x - cx, y - cy) / size))
            row.append(colour + (int(round(255 * cover)),))
        pixels.append(row)
    return size, size, pixels


def badge(size=40):
    """A round badge for the package's count: gold disc, dark rim."""
    c = size / 2
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            a = max(0.0, min(1.0, c - d))
            colour = GOLD if d < c - 3 else GOLD_DARK
            row.append(colour + (int(round(255 * a)),))
        pixels.append(row)
    return size, size, pixels


def battle_zone(width=240, height=100):
    pixels = framed_panel(width, height, 14, BATTLE_RIM, BATTLE_ZONE, BATTLE_ZONE, 3)
    for y in range(height):
        for x in range(width):
            r, g, b, a = pixels[y][x]
            if a and (x + y) % 16 < 3 and 4 < x < width - 5 and 4 < y < height - 5:
                pixels[y][x] = BATTLE_HATCH + (a,)
    return width, height, pixels


def sell_zone(width=240, height=75):
    pixels = framed_panel(width, height, 14, SELL_RIM, SELL_ZONE, SELL_ZONE, 3)
    # A row of coins along the middle.
    for i in range(5):
        cx, cy = width * (i + 1) / 6, height / 2
        for y in range(height):
            for x in range(width):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if d < 11 and pixels[y][x][3]:
                    shade = lerp(SELL_COIN, GOLD_DARK, max(0.0, (d - 7) / 4))
                    pixels[y][x] = shade + (pixels[y][x][3],)
    return width, height, pixels


def zone_glow(width=240, height=100):
    """White, opaque at the rim and fading inwards; the scene tints it."""
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            edge = min(x, y, width - 1 - x, height - 1 - y)
            a = rounded_alpha(x, y, width, height, 14) * max(0.0, 1.0 - edge / 22.0)
            row.append((255, 255, 255, int(round(255 * a))))
        pixels.append(row)
    return width, height, pixels


def write_png_rgba(relative, width, height, pixels):
    """As write_png, with an alpha channel: pixels are (r, g, b, a)."""
    path = os.path.join(ROOT, relative + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)
    print(f"{relative}.png: {width}x{height}, {len(png)} bytes")


def card_world_art():
    write_png_rgba("UI/CardWorld/CardBg", *card_bg())
    write_png_rgba("UI/CardWorld/PackageBg", *package_bg())
    for i, colour in enumerate(RARITY):
        write_png_rgba(f"UI/CardWorld/NameBg{i}", *name_bg(colour))
    write_png_rgba("UI/CardWorld/Star", *star())
    write_png_rgba("UI/CardWorld/Badge", *badge())
    write_png_rgba("UI/CardWorld/BattleZone", *battle_zone())
    write_png_rgba("UI/CardWorld/SellZone", *sell_zone())
    write_png_rgba("UI/CardWorld/ZoneGlow", *zone_glow())


# The front end's palette: amber buttons, grey for a refusal, parchment boxes, light fields.
BUTTON_TOP = (222, 150, 70)
BUTTON_LOW = (190, 116, 46)
BUTTON_RIM = (120, 70, 30)
GREY_TOP = (160, 154, 144)
GREY_LOW = (126, 120, 110)
GREY_RIM = (80, 76, 70)
BOX_TOP = (246, 236, 214)
BOX_LOW = (232, 216, 186)
BOX_RIM = (140, 104, 64)
FIELD_FILL = (252, 248, 238)
FIELD_RIM = (176, 150, 110)
NIGHT_TOP = (10, 14, 34)
NIGHT_LOW = (34, 52, 72)
FOREST = (12, 22, 24)
SPIRIT = (190, 240, 220)
LOCK_BG = (58, 64, 78)
LOCK = (176, 182, 196)
STARTER_COLOURS = [(64, 132, 88), (70, 104, 170), (150, 74, 150)]
STARTER_MARK = (238, 232, 214)


def front_button(top, low, rim, width=280, height=66):
    return width, height, framed_panel(width, height, 18, rim, top, low, rim_width=3)


def front_box(width=320, height=200):
    return width, height, framed_panel(width, height, 20, BOX_RIM, BOX_TOP, BOX_LOW, rim_width=4)


def front_field(width=320, height=56):
    return width, height, framed_panel(width, height, 12, FIELD_RIM, FIELD_FILL, FIELD_FILL)


def dialogue_bg(width=540, height=960):
    rng = random.Random(20240612)
    pixels = [[lerp(NIGHT_TOP, NIGHT_LOW, y / (height - 1)) for _ in range(width)]
              for y in range(height)]
    for _ in range(90):
        x, y = rng.randrange(width), rng.randrange(int(height * 0.6))
        pixels[y][x] = lerp(pixels[y][x], STAR, 0.4 + 0.6 * rng.random())
    # The spirit: a soft glow with a bright core.
    cx, cy = width * 0.5, height * 0.12
    for y in range(int(cy - 90), int(cy + 90)):
        for x in range(int(cx - 90), int(cx + 90)):
            d = math.hypot(x - cx, y - cy)
            if d < 90:
                glow = (1 - d / 90) ** 2.2
                pixels[y][x] = lerp(pixels[y][x], SPIRIT, min(1.0, glow * 1.4))
    # A forest edge of pointed tree tops along the bottom.
    for x in range(width):
        tree = (x * 7919) % 37
        peak = abs((x % 30) - 15) * 4 + tree
        top = int(height * 0.82) + peak - 40
        for y in range(max(0, top), height):
            pixels[y][x] = FOREST
    return width, height, pixels


def lock_gene(size=96):
    pixels = framed_panel(size, size, 16, (36, 40, 50), LOCK_BG, LOCK_BG, rim_width=3)
    cx = size / 2
    for y in range(size):
        for x in range(size):
            r, g, b, a = pixels[y][x]
            # The body of the padlock, and its shackle as a ring above it.
            body = abs(x + 0.5 - cx) < 22 and 46 <= y < 76
            ring = 10 < math.hypot(x + 0.5 - cx, y + 0.5 - 42) < 16 and y < 46
            hole = math.hypot(x + 0.5 - cx, y + 0.5 - 58) < 4 or (abs(x + 0.5 - cx) < 2 and 58 <= y < 68)
            if (body or ring) and not hole:
                r, g, b = LOCK
            pixels[y][x] = (r, g, b, a)
    return size, size, pixels


def starter_card(index, width=100, height=150):
    colour = STARTER_COLOURS[index]
    dark = tuple(int(c * 0.6) for c in colour)
    pixels = framed_panel(width, height, 10, dark, colour, colour, rim_width=4)
    cx = width / 2
    for y in range(height):
        for x in range(width):
            r, g, b, a = pixels[y][x]
            px, py = x + 0.5 - cx, y + 0.5
            if index == 0:  # a sword: blade, guard and grip
                mark = (abs(px) < 5 and 24 <= py < 104) or (abs(px) < 22 and 104 <= py < 112) \
                    or (abs(px) < 4 and 112 <= py < 130)
            elif index == 1:  # a shield
                mark = abs(px) < 30 - max(0.0, py - 80) * 0.55 and 36 <= py < 128
            else:  # a staff with an orb
                mark = (abs(px + 0.4 * (py - 80)) < 4 and 50 <= py < 132) or \
                    math.hypot(px - 10, py - 40) < 14
            if mark:
                r, g, b = STARTER_MARK
            pixels[y][x] = (r, g, b, a)
    return width, height, pixels


# The spouses: skin and disc by race, hair and clothes by the id's last digit.
COMPANION_RACES = {1: ((238, 200, 164), (255, 204, 0)), 2: ((226, 232, 196), (83, 222, 0)),
                   4: ((150, 110, 86), (234, 64, 41))}
COMPANION_HAIR = [(40, 28, 20), (96, 60, 30), (200, 160, 80), (150, 40, 30), (30, 30, 36),
                  (220, 220, 210), (120, 80, 140), (60, 90, 140), (170, 100, 50), (80, 50, 40)]
COMPANION_CLOTHES = [(70, 90, 150), (150, 60, 60), (60, 120, 80), (140, 110, 60), (90, 70, 120),
                     (60, 110, 120), (160, 90, 40), (110, 110, 110), (130, 60, 100), (50, 80, 60)]
PORTRAIT = 96


def companion_portrait(race, digit, female):
    skin, disc = COMPANION_RACES[race]
    hair, clothes = COMPANION_HAIR[digit], COMPANION_CLOTHES[digit]
    size = PORTRAIT
    c = size / 2
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            colour, a = disc, rounded_alpha(x, y, size, size, size / 2)
            colour = lerp(disc, (255, 255, 255), 0.35)
            head = math.hypot((px - c) / 20, (py - 42) / 24) <= 1
            shoulders = py > 70 and abs(px - c) < 34 - max(0.0, 78 - py) * 1.2
            neck = abs(px - c) < 8 and 58 <= py <= 72
            top = math.hypot((px - c) / 23, (py - 36) / 22) <= 1 and py < 38
            long_hair = female and abs(px - c) < 26 and 30 <= py < 74 and not head
            if shoulders:
                colour = clothes
            if neck or head:
                colour = skin
            if top or long_hair:
                colour = hair
            if head and not top and abs(py - 44) < 2.5 and 5 < abs(px - c) < 11:
                colour = (30, 24, 24)  # the eyes
            row.append(colour + (int(round(255 * a)),))
        pixels.append(row)
    return pixels


def companion_atlas():
    ids = [race * 1000 + d for race in (1, 2, 4) for d in range(10)]
    names = [(prefix, i) for prefix in ("Male_", "Female_") for i in ids]
    columns, rows = 10, len(names) // 10
    width, height = columns * PORTRAIT, rows * PORTRAIT
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    sprites = []
    for n, (prefix, i) in enumerate(names):
        col, row = n % columns, n // columns
        tile = companion_portrait(i // 1000, i % 10, prefix == "Female_")
        for y in range(PORTRAIT):
            pixels[row * PORTRAIT + y][col * PORTRAIT:(col + 1) * PORTRAIT] = tile[y]
        # Atlas rectangles count from the texture's lower-left corner.
        sprites.append({"name": f"{prefix}{i}",
                        "rect": [col * PORTRAIT, height - (row + 1) * PORTRAIT, PORTRAIT, PORTRAIT]})
    write_png_rgba("Atlas/Companion", width, height, pixels)
    path = os.path.join(ROOT, "Atlas", "Companion.atlas.json")
    with open(path, "w") as out:
        json.dump({"texture": "Atlas/Companion", "sprites": sprites}, out, indent=1)
        out.write("\n")
    print(f"Atlas/Companion.atlas.json: {len(sprites)} sprites")


def front_end_art():
    write_png_rgba("UI/Main/Button", *front_button(BUTTON_TOP, BUTTON_LOW, BUTTON_RIM))
    write_png_rgba("UI/Main/ButtonGrey", *front_button(GREY_TOP, GREY_LOW, GREY_RIM))
    write_png_rgba("UI/Main/Box", *front_box())
    write_png_rgba("UI/Main/Field", *front_field())
    write_png("UI/BeginnersTutorial/DialogueBg", *dialogue_bg())
    write_png_rgba("GameRes/UI/Skill/LockGene", *lock_gene())
    for i in range(3):
        write_png_rgba(f"GameRes/UI/Card/card_newbie_{i + 1}", *starter_card(i))


def main():
    write_png("UI/Main/MainBg", *main_bg())
    card_world_art()
    front_end_art()
    companion_atlas()


if __name__ == "__main__":
    main()
