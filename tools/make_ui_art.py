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
    GameRes/UI/Skill/LockGene
                     packaged icon: the locked blessing (a padlock on slate).
    Atlas/Companion  the spouses' portraits, one atlas: "Male_<id>" and "Female_<id>" for the
                     ids 1000-1009 (humans), 2000-2009 (elves) and 4000-4009 (orcs), a head and
                     shoulders on a disc of the race's colour; the last digit picks the hair and
                     the clothes.
    UI/CardWorld/*   the card table: a card's face and a package's wrapper (rounded, framed),
                     the name strips of the four rarities, the star mark, the count badge, the
                     battle and sell zones and the battle zone's glow (white, tinted in the
                     scene), all with transparent corners.
    GameRes/UI/Card/*
                     one icon per card-table row (by its icon_path), in the asset packages: a
                     symbol of what the card does on a disc ringed in its rarity's colour.
    Atlas/*          the paper doll's sprite atlases (Skin, Hair, Weapons, Helmet, Armor, Back):
                     five body parts per skin, every hair style, and one sprite per name that the
                     equipment records (TextAsset/Config/CfgGift, CfgEquip) give their pieces, all
                     drawn on the doll's body plan (DOLL_LAYERS), with their joints as pivots.
    UI/Common/Nothing and GameRes/UI/Common/Nothing
                     a fully transparent sprite: the look of an empty doll slot, built in for the
                     templates and packaged for the code that loads it by path.
    UI/Battle/DialogBox, ItemFrame, SelectMark
                     the battle dialogs' parchment box, the relic list's item frame and its gold
                     selection ring.
    GameRes/UI/Common/BoxQuality/EquipBox_0 to _3
                     packaged frames of an equipment piece by rarity (grey, blue, purple, red).
    GameRes/UI/Equip/*
                     one packaged icon per Equip row (by its id): a symbol of its part (weapon,
                     head, clothing, back) on a disc ringed in its rarity's colour.
    Prefab/UI/Common/UIGetGoodsPanel, Prefab/UI/Battle/UIRelicsPanel, UIPlayerEquipPanel,
    UICheckBlessPanel
                     the templates of the reward dialog (with both comparison halves), the relic
                     dialog with its chooser and list item, the hero sheet (with the paper doll's
                     own template inside) and the owned-blessing list.
    UI/Inherit/InheritBg, HeirFrame, Light
                     the heir screen: its backdrop (a dim hall from indigo to plum with faint
                     banners), the heir's frame (a gilt rim round a see-through middle, so the
                     selection light shows behind the figure) and the selection light (a warm
                     disc with a soft edge).
    GameRes/UI/Gene/<id> and <id>_Grey
                     packaged icons: one per gene row (by its icon_path), a symbol in the gene's
                     own hue on a disc inside a frame of its tier's colour (dominant teal,
                     implicit violet), and the same icon in grey for a gene not yet bought.
    UI/Gene/*        the gene screens: the breakthrough marker, the page buttons (up and down),
                     the tier switch, the gene item's box, the gene dialog's box and the backdrop.
    UI/Genealogy/*   the genealogy: the row boxes (left and right), the detail dialog's box, a
                     blessing's frame, the selection light and the backdrop.
    GameRes/UI/Bless/<id>
                     packaged icons, one per blessing row (by its icon_path): a pale gold symbol
                     of its first skill on a deep teal disc ringed in its rarity's colour.
    GameRes/UI/Common/Male, Female
                     packaged gender marks (blue and rose) of the hero sheet and the heir screen.
"""

import colorsys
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


# ---------------------------------------------------------------------------------------------
# Card icons: one per row of the card table, under GameRes/UI/Card/ (the asset packages), named
# by the row's icon_path. A light symbol for what the card does on a disc of its colour, ringed
# in the colour of its rarity; transparent outside the disc so the card's face shows around it.
# The rows are read from the generated table, so a new card gets its icon on the next run.

CARD_TABLE = os.path.join(ROOT, "TextAsset", "JsonConfig", "tbcard.json")
ICON_SIZE = 120
SYMBOL = (252, 246, 232)
SYMBOL_SHADE = (60, 40, 30)

# (keyword in the card's id, skills or weapon, symbol, disc colour); the first match decides.
CARD_LOOKS = [
    ("meteor", "meteor", (176, 64, 40)),
    ("combo_fire", "flame", (204, 82, 36)),
    ("fire", "flame", (214, 92, 40)),
    ("flame", "sword", (196, 70, 40)),
    ("frost", "snow", (70, 150, 200)),
    ("great_heal", "cross", (52, 150, 84)),
    ("heal", "cross", (72, 168, 96)),
    ("shield", "shield", (64, 104, 176)),
    ("weaken", "drop", (112, 84, 150)),
    ("poison", "drop", (92, 140, 60)),
    ("battle_cry", "burst", (196, 120, 40)),
    ("triple", "burst", (170, 60, 60)),
    ("execute", "skull", (90, 40, 50)),
    ("strike", "burst", (188, 84, 56)),
    ("pulse", "crystal", (168, 32, 56)),
    ("gold", "coin", (196, 150, 40)),
    ("expand", "cards", (84, 110, 150)),
    ("draw_pack", "cards", (150, 60, 52)),
    ("draw_card", "cards", (178, 96, 48)),
    ("sword", "sword", (120, 120, 140)),
    ("bow", "bow", (120, 92, 56)),
    ("staff", "staff", (110, 80, 140)),
    ("axe", "axe", (110, 100, 100)),
    ("helm", "helm", (104, 112, 128)),
    ("mail", "armour", (96, 104, 116)),
    ("armor", "armour", (70, 120, 96)),
    ("cloak", "cloak", (60, 52, 96)),
    ("bless", "halo", (200, 168, 72)),
]


def point_in_polygon(px, py, points):
    hit = False
    for i in range(len(points)):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % len(points)]
        if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def in_box(u, v, cx, cy, half_w, half_h, angle=0.0):
    """Inside a rectangle centred at (cx, cy), turned by angle (radians)."""
    c, s = math.cos(angle), math.sin(angle)
    x, y = u - cx, v - cy
    return abs(x * c + y * s) <= half_w and abs(-x * s + y * c) <= half_h


def star_points(n, outer, inner, cx=0.0, cy=0.0, turn=0.0):
    points = []
    for i in range(2 * n):
        angle = math.pi / 2 + turn + i * math.pi / n
        radius = outer if i % 2 == 0 else inner
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


# Each symbol tests a point of the unit square (u right, v up, both -1..1).
SYMBOLS = {
    "flame": lambda u, v: (math.hypot(u, v + 0.3) < 0.38 or
                           point_in_polygon(u, v, [(-0.38, -0.25), (-0.5, 0.3), (-0.22, 0.05),
                                                   (0.0, 0.75), (0.2, 0.1), (0.48, 0.4),
                                                   (0.38, -0.25)])),
    "meteor": lambda u, v: (math.hypot(u + 0.15, v + 0.15) < 0.36 or
                            any(in_box(u, v, 0.25 + d, 0.25 + d, 0.38, 0.07, math.pi / 4)
                                for d in (0.0, 0.18)) and u + v > 0.1),
    "snow": lambda u, v: (any(in_box(u, v, 0, 0, 0.7, 0.07, k * math.pi / 3) for k in range(3))
                          or math.hypot(u, v) < 0.16),
    "cross": lambda u, v: in_box(u, v, 0, 0, 0.2, 0.62) or in_box(u, v, 0, 0, 0.62, 0.2),
    "shield": lambda u, v: point_in_polygon(u, v, [(-0.55, 0.6), (0.55, 0.6), (0.55, 0.0),
                                                   (0.0, -0.7), (-0.55, 0.0)]),
    "drop": lambda u, v: (math.hypot(u, v + 0.2) < 0.42 or
                          point_in_polygon(u, v, [(-0.38, -0.05), (0.38, -0.05), (0.0, 0.7)])),
    "burst": lambda u, v: point_in_polygon(u, v, star_points(8, 0.72, 0.3)),
    "skull": lambda u, v: ((math.hypot(u, v - 0.1) < 0.5 or in_box(u, v, 0, -0.42, 0.28, 0.18))
                           and not (math.hypot(u - 0.2, v - 0.08) < 0.13 or
                                    math.hypot(u + 0.2, v - 0.08) < 0.13)),
    "crystal": lambda u, v: point_in_polygon(u, v, [(0.0, 0.75), (0.42, 0.1), (0.0, -0.75),
                                                    (-0.42, 0.1)]),
    "coin": lambda u, v: (math.hypot(u, v) < 0.62 and not
                          (0.42 < math.hypot(u, v) < 0.5 or in_box(u, v, 0, 0, 0.07, 0.24))),
    "cards": lambda u, v: (in_box(u, v, -0.16, 0.0, 0.3, 0.45, 0.25) or
                           in_box(u, v, 0.2, -0.05, 0.3, 0.45, -0.2)),
    "sword": lambda u, v: (point_in_polygon(u, v, [(-0.3, -0.18), (-0.18, -0.3), (0.5, 0.4),
                                                   (0.62, 0.62), (0.4, 0.5)]) or
                           in_box(u, v, -0.28, -0.28, 0.32, 0.07, -math.pi / 4) or
                           in_box(u, v, -0.46, -0.46, 0.07, 0.17, -math.pi / 4)),
    "bow": lambda u, v: ((0.5 < math.hypot(u + 0.25, v) < 0.62 and u > -0.25) or
                         in_box(u, v, -0.25, 0, 0.03, 0.56) or in_box(u, v, 0.0, 0, 0.55, 0.04)),
    "staff": lambda u, v: (in_box(u, v, -0.05, -0.1, 0.06, 0.6, -0.35) or
                           math.hypot(u - 0.18, v - 0.52) < 0.2),
    "axe": lambda u, v: (in_box(u, v, -0.1, -0.05, 0.06, 0.68) or
                         point_in_polygon(u, v, [(-0.1, 0.55), (0.3, 0.72), (0.6, 0.55),
                                                 (0.5, 0.25), (0.6, -0.05), (0.3, 0.05),
                                                 (-0.1, 0.2)])),
    "helm": lambda u, v: ((math.hypot(u, v + 0.05) < 0.58 and v > -0.05) or
                          in_box(u, v, 0, -0.12, 0.66, 0.08) or
                          in_box(u, v, 0, 0.18, 0.06, 0.32)),
    "armour": lambda u, v: point_in_polygon(u, v, [(-0.55, 0.5), (-0.2, 0.62), (0.0, 0.45),
                                                   (0.2, 0.62), (0.55, 0.5), (0.4, 0.05),
                                                   (0.38, -0.62), (-0.38, -0.62),
                                                   (-0.4, 0.05)]),
    "cloak": lambda u, v: point_in_polygon(u, v, [(-0.18, 0.6), (0.18, 0.6), (0.58, -0.62),
                                                  (0.0, -0.45), (-0.58, -0.62)]),
    "halo": lambda u, v: (0.44 < math.hypot(u, (v - 0.38) * 2.6) < 0.6 or
                          point_in_polygon(u, v, star_points(4, 0.5, 0.14, 0.0, -0.15))),
}


def card_look(row):
    words = " ".join([row["id"], row.get("weapon", "")] + list(row.get("skill", [])))
    for keyword, symbol, colour in CARD_LOOKS:
        if keyword in words:
            return symbol, colour
    if row.get("weapon"):
        return "sword", (120, 120, 140)
    if row.get("loot_bless"):
        return "halo", (200, 168, 72)
    return "burst", (150, 96, 60)


def card_icon(symbol, colour, rare, size=ICON_SIZE):
    inside = SYMBOLS[symbol]
    rim = RARITY[max(0, min(rare, len(RARITY) - 1))]
    c = size / 2
    radius = size / 2 - 1
    rim_width = 6
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            a = max(0.0, min(1.0, radius - d + 0.5))
            if a == 0.0:
                row.append((0, 0, 0, 0))
                continue
            # The disc: lit from the upper left, darker towards the rim.
            light = math.hypot(x + 0.5 - c * 0.7, y + 0.5 - c * 0.7) / size
            disc = lerp(tuple(min(255, int(ch * 1.25)) for ch in colour),
                        tuple(int(ch * 0.6) for ch in colour), min(1.0, light * 1.4))
            colour_here = lerp(disc, rim, max(0.0, min(1.0, d - (radius - rim_width) + 0.5)))
            if d < radius - rim_width:
                # Four samples per pixel for the symbol, with a soft shadow below-right.
                cover = shade = 0
                for dx in (0.25, 0.75):
                    for dy in (0.25, 0.75):
                        u = (x + dx - c) / (c - rim_width - 6)
                        v = -(y + dy - c) / (c - rim_width - 6)
                        cover += inside(u, v)
                        shade += inside(u - 0.05, v + 0.05)
                colour_here = lerp(colour_here, SYMBOL_SHADE, 0.45 * shade / 4)
                colour_here = lerp(colour_here, SYMBOL, cover / 4)
            row.append(colour_here + (int(round(255 * a)),))
        pixels.append(row)
    return size, size, pixels


def card_icons():
    with open(CARD_TABLE, encoding="utf-8") as f:
        rows = json.load(f)
    for row in rows:
        path = row["ui_info"]["icon_path"]
        if not path.startswith("UI/"):
            path = "UI/Card/" + path
        symbol, colour = card_look(row)
        write_png_rgba("GameRes/" + path, *card_icon(symbol, colour, row.get("rare", 0)))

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

# ---------------------------------------------------------------------------------------------
# The paper doll. Every part is drawn on the canvas of its layer, y up from the canvas's
# lower-left corner, with the joint it hangs from as its pivot; the doll's template places the
# joints (tools/make_paper_doll.py reads DOLL_LAYERS and DOLL_JOINTS from here). The doll faces
# left: the boss stands on the right as drawn and the hero is turned about the vertical axis.

DOLL_LAYERS = {
    # layer: (width, height, pivot x, pivot y)
    "head": (64, 64, 32, 6),      # the neck
    "body": (48, 60, 24, 4),      # the hips
    "arm": (28, 56, 14, 48),      # the shoulder
    "leg": (24, 48, 12, 44),      # the hip joint
    "back": (52, 72, 26, 68),     # the nape, where the cape hangs
    "sword": (20, 84, 10, 14),    # each weapon's grip
    "axe": (44, 80, 30, 12),
    "staff": (20, 120, 10, 44),
    "bow": (36, 92, 22, 46),
}

# Where each joint sits, in the doll's own units (the feet stand on y 0).
DOLL_JOINTS = {
    "hip_front": (-6, 44),
    "hip_back": (6, 44),
    "body": (0, 44),
    "neck": (0, 56),          # from the body's joint
    "shoulder_front": (-4, 96),
    "shoulder_back": (8, 52),  # from the body's joint
    "nape": (6, 98),
    "hand": (0, -40),          # from the shoulder
}

# Skins by race: (fill, shade). The counts per race are the role rules' (race 1: 4, race 2: 2,
# race 3: 1, race 4: 4); the id is the race, "00" and the index.
SKINS = {
    1000: ((247, 206, 170), (214, 160, 122)),
    1001: ((232, 180, 140), (196, 136, 98)),
    1002: ((198, 140, 100), (158, 104, 70)),
    1003: ((150, 100, 70), (112, 70, 46)),
    2000: ((238, 230, 196), (196, 190, 150)),
    2001: ((206, 228, 184), (160, 190, 140)),
    3000: ((150, 160, 196), (108, 116, 156)),
    4000: ((124, 172, 92), (88, 130, 62)),
    4001: ((100, 142, 70), (70, 104, 48)),
    4002: ((146, 152, 82), (108, 112, 56)),
    4003: ((92, 124, 104), (64, 90, 74)),
}
HAIR_COLOURS = [(44, 34, 30), (112, 70, 40), (222, 182, 92), (172, 72, 42), (222, 222, 228)]
MAN_HAIR_COUNT = 15
WOMAN_HAIR_COUNT = 7
# Equipment by rarity: (main, shade, accent).
RARITY_METAL = [
    ((196, 200, 208), (120, 126, 138), (150, 112, 70)),
    ((90, 150, 230), (46, 90, 170), (210, 220, 240)),
    ((178, 92, 230), (112, 48, 160), (240, 210, 120)),
    ((236, 84, 60), (160, 40, 30), (250, 210, 80)),
]
CLOTH_SLEEVE = ((198, 172, 132), (150, 124, 90))
CLOTH_TROUSER = ((98, 76, 56), (68, 52, 38))
OUTLINE = (40, 30, 36)


class Layer:
    """A transparent RGBA canvas, y up, painted with shapes sampled four times per pixel."""

    def __init__(self, kind):
        self.width, self.height, self.px, self.py = DOLL_LAYERS[kind]
        self.pixels = [[(0, 0, 0, 0)] * self.width for _ in range(self.height)]

    def paint(self, inside, colour, shade=None, outline=True):
        """Fills where inside(x, y) holds: a vertical gradient from colour (top) to shade, with a
        one-pixel dark rim along the shape's edge."""
        shade = shade or colour
        for y in range(self.height):
            fill = lerp(shade, colour, y / max(1, self.height - 1))
            for x in range(self.width):
                cover = sum(inside(x + dx, y + dy) for dx in (0.25, 0.75)
                            for dy in (0.25, 0.75)) / 4
                if cover == 0:
                    continue
                edge = outline and not all(inside(x + 0.5 + ox, y + 0.5 + oy)
                                           for ox, oy in ((1.2, 0), (-1.2, 0), (0, 1.2), (0, -1.2)))
                c = lerp(fill, OUTLINE, 0.6) if edge else fill
                self.over(x, y, c, cover)

    def over(self, x, y, colour, alpha):
        r, g, b, a = self.pixels[y][x]
        a0 = a / 255.0
        out = alpha + a0 * (1 - alpha)
        if out <= 0:
            return
        mix = tuple(int(round((colour[i] * alpha + (r, g, b)[i] * a0 * (1 - alpha)) / out))
                    for i in range(3))
        self.pixels[y][x] = mix + (int(round(255 * out)),)

    def rows(self):
        """Rows top to bottom, as PNGs store them."""
        return list(reversed(self.pixels))


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def box(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + 1e-9
    return inside


def capsule(x, y0, y1, radius):
    return box(x - radius, y0, x + radius, y1, radius)


def polygon(points):
    def inside(px, py):
        hit = False
        for i in range(len(points)):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % len(points)]
            if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, cut):
    return lambda x, y: shape(x, y) and not cut(x, y)


def darker(colour, f=0.7):
    return tuple(int(c * f) for c in colour)


# The head is a circle about (30, 30) of radius 21 on its 64 x 64 canvas, the face to the left.
HEAD = ellipse(30, 30, 21, 22)


def skin_parts(skin_id, fill, shade):
    race = skin_id // 1000
    head = Layer("head")
    head.paint(capsule(32, 2, 14, 6), fill, shade)  # the neck
    if race == 2:  # elves have a long, pointed ear at the back of the head
        head.paint(polygon([(40, 30), (58, 44), (44, 38)]), fill, shade)
    head.paint(HEAD, fill, shade)
    head.paint(ellipse(38, 28, 4, 5), shade, shade)  # the ear
    head.paint(ellipse(17, 32, 2.2, 2.6), OUTLINE, OUTLINE, outline=False)  # the eye
    head.paint(box(11, 21, 17, 22.5), darker(shade), outline=False)  # the mouth
    if race == 4:  # orcs show a tusk
        head.paint(polygon([(13, 19), (16, 19), (14, 26)]), (246, 240, 220), outline=False)

    body = Layer("body")
    body.paint(box(10, 0, 38, 58, 8), fill, shade)

    arms = []
    for f in (1.0, 0.9):  # the arm at the back is a little darker
        arm = Layer("arm")
        arm.paint(capsule(14, 10, 52, 6), darker(fill, f), darker(shade, f))
        arm.paint(ellipse(14, 8, 6.5, 6.5), darker(fill, f), darker(shade, f))  # the hand
        arms.append(arm)

    foot = Layer("leg")
    foot.paint(capsule(12, 8, 46, 6), fill, shade)
    foot.paint(box(1, 0, 17, 8, 3.5), (70, 52, 40), (50, 36, 28))  # the shoe
    return {
        f"{skin_id}_head": head,
        f"{skin_id}_body": body,
        f"{skin_id}_arm_R": arms[0],
        f"{skin_id}_arm_L": arms[1],
        f"{skin_id}_foot": foot,
    }


def hair(style, colour, long_hair):
    """One of five cuts by style, in one of the hair colours; women's styles grow to the nape."""
    layer = Layer("head")
    cap = minus(ellipse(31, 33, 24, 24), union(box(0, 0, 64, 30), box(0, 0, 22, 40)))
    shapes = [cap, box(34, 22, 53, 44, 6)]  # the crown and the back of the head
    cut = style % 5
    if cut == 1:  # spikes
        shapes += [polygon([(14 + 8 * i, 50), (18 + 8 * i, 62), (22 + 8 * i, 50)])
                   for i in range(4)]
    elif cut == 2:  # a fringe over the brow
        shapes.append(polygon([(8, 42), (20, 58), (30, 48), (22, 36)]))
    elif cut == 3:  # a top knot
        shapes.append(ellipse(36, 58, 7, 6))
    elif cut == 4:  # swept back
        shapes.append(polygon([(20, 54), (58, 50), (60, 34), (48, 44)]))
    if long_hair:
        shapes.append(box(36, 2, 54, 40, 7))
    layer.paint(union(*shapes), colour, darker(colour, 0.72))
    return layer


def helmet(gift_id, metal):
    main, shade, accent = metal
    layer = Layer("head")
    dome = minus(ellipse(31, 34, 25, 24), box(0, 0, 64, 31))
    layer.paint(dome, main, shade)
    layer.paint(box(4, 28, 58, 34, 2), accent, darker(accent))  # the brim
    kind = gift_id % 4
    if kind == 1:  # a crest
        layer.paint(polygon([(26, 56), (36, 63), (50, 50), (38, 54)]), accent, darker(accent))
    elif kind == 2:  # horns
        layer.paint(polygon([(12, 46), (2, 62), (18, 52)]), (236, 228, 206), (180, 170, 150))
        layer.paint(polygon([(50, 46), (62, 62), (44, 52)]), (236, 228, 206), (180, 170, 150))
    elif kind == 3:  # a gem on the brow
        layer.paint(ellipse(16, 40, 4, 4), accent, darker(accent))
    return layer


def armour(gift_id, metal):
    main, shade, accent = metal
    plate = Layer("body")
    plate.paint(box(8, 2, 40, 58, 9), main, shade)
    plate.paint(box(8, 8, 40, 13), accent, darker(accent))  # the belt
    if gift_id % 2:
        plate.paint(polygon([(24, 20), (30, 34), (24, 48), (18, 34)]), accent, darker(accent))
    shoulder = Layer("arm")
    shoulder.paint(ellipse(14, 46, 13, 9), main, shade)
    shoulder.paint(box(3, 40, 25, 42), accent, outline=False)
    return plate, shoulder


def cape(gift_id, metal):
    main, shade, accent = metal
    layer = Layer("back")
    layer.paint(polygon([(14, 70), (38, 70), (50, 2), (2, 2)]), main, shade)
    layer.paint(box(12, 64, 40, 70, 3), accent, darker(accent))  # the clasp band
    if gift_id % 2:
        layer.paint(box(2, 2, 50, 8), accent, darker(accent), outline=False)
    return layer


def weapon(kind, metal):
    main, shade, accent = metal
    wood = ((150, 104, 60), (104, 70, 40))
    layer = Layer(kind)
    if kind == "sword":
        layer.paint(polygon([(6, 20), (14, 20), (14, 74), (10, 83), (6, 74)]), main, shade)
        layer.paint(box(1, 16, 19, 21, 2), accent, darker(accent))  # the guard
        layer.paint(capsule(10, 4, 16, 3), *wood)
        layer.paint(ellipse(10, 3, 3.5, 3), accent, darker(accent))
    elif kind == "axe":
        layer.paint(capsule(30, 0, 74, 3.5), *wood)
        layer.paint(polygon([(28, 50), (28, 74), (10, 78), (2, 62), (10, 46)]), main, shade)
        layer.paint(box(27, 48, 35, 76, 2), accent, darker(accent))
    elif kind == "staff":
        layer.paint(capsule(10, 0, 104, 3.5), *wood)
        layer.paint(ellipse(10, 110, 8.5, 8.5), main, shade)
        layer.paint(ellipse(8, 112, 3, 3), accent, outline=False)
    elif kind == "bow":
        arc = lambda x, y: 30 <= math.hypot((x - 40) * 1.0, (y - 46) * 0.7) <= 35 and x < 30
        layer.paint(arc, main, shade)
        layer.paint(box(27.5, 8, 29, 84), (232, 226, 210), outline=False)  # the string
        layer.paint(capsule(22, 36, 56, 3.5), *wood)  # the grip
    return layer


WEAPON_KINDS = {1: "sword", 2: "bow", 3: "staff", 4: "axe"}


def read_config(name):
    """A line-per-record table of TextAsset/Config: id -> record."""
    records = {}
    with open(os.path.join(ROOT, "TextAsset", "Config", name + ".txt"), encoding="utf-8") as f:
        for line in f:
            if "=" in line:
                key, text = line.split("=", 1)
                records[int(key)] = json.loads(text)
    return records


def pack_atlas(name, sprites):
    """Packs named layers into one texture (shelves by height, 2 px apart) and writes
    Atlas/<name>.png and Atlas/<name>.atlas.json; rectangles count from the lower-left."""
    width = 512
    order = sorted(sprites, key=lambda n: (-sprites[n].height, n))
    places, x, y, shelf = {}, 2, 2, 0
    for n in order:
        layer = sprites[n]
        if x + layer.width + 2 > width:
            x, y, shelf = 2, y + shelf + 2, 0
        places[n] = (x, y)
        x += layer.width + 2
        shelf = max(shelf, layer.height)
    height = 1
    while height < y + shelf + 2:
        height *= 2
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    entries = []
    for n in sorted(sprites):
        layer, (x0, y0) = sprites[n], places[n]
        for row, line in enumerate(layer.rows()):
            pixels[y0 + row][x0:x0 + layer.width] = line
        entries.append({"name": n,
                        "rect": [x0, height - y0 - layer.height, layer.width, layer.height],
                        "pivot": [round(layer.px / layer.width, 6),
                                  round(layer.py / layer.height, 6)]})
    write_png_rgba("Atlas/" + name, width, height, pixels)
    path = os.path.join(ROOT, "Atlas", name + ".atlas.json")
    with open(path, "w", encoding="utf-8") as out:
        json.dump({"texture": "Atlas/" + name, "sprites": entries}, out, indent=1)
        out.write("\n")


def paper_doll_art():
    gifts = read_config("CfgGift")
    equips = read_config("CfgEquip")

    skin = {}
    for skin_id, (fill, shade) in SKINS.items():
        skin.update(skin_parts(skin_id, fill, shade))
    pack_atlas("Skin", skin)

    hairs = {}
    for i in range(MAN_HAIR_COUNT):
        hairs[f"Man_Hair_{i}"] = hair(i, HAIR_COLOURS[(i // 5 * 2 + i % 2) % 5], False)
    for i in range(WOMAN_HAIR_COUNT):
        hairs[f"Woman_Hair_{i}"] = hair(i, HAIR_COLOURS[(i + 1) % 5], True)
    pack_atlas("Hair", hairs)

    # Each piece is drawn by its part (CfgEquip.equipType: 0 weapon, 1 head, 2 clothing, 3 back).
    weapons, helmets, armours, backs = {}, {}, {}, {}
    for gift_id, gift in sorted(gifts.items()):
        equip = equips.get(gift_id)
        if gift.get("listType") != 1 or equip is None or not gift.get("iconPath"):
            continue
        metal = RARITY_METAL[min(max(gift.get("rarity", 0), 0), 3)]
        part = equip.get("equipType")
        if part == 0 and equip.get("weaponsType") in WEAPON_KINDS:
            weapons[gift["iconPath"]] = weapon(WEAPON_KINDS[equip["weaponsType"]], metal)
        elif part == 1:
            helmets[gift["iconPath"]] = helmet(gift_id, metal)
        elif part == 2:
            plate, shoulder = armour(gift_id, metal)
            armours[gift["iconPath"]] = plate
            if gift.get("spinePath"):
                armours[gift["spinePath"]] = shoulder
        elif part == 3:
            backs[gift["iconPath"]] = cape(gift_id, metal)

    # The template's sleeves and trouser legs, which no equipment changes.
    sleeve = Layer("arm")
    sleeve.paint(box(6, 28, 22, 53, 5), *CLOTH_SLEEVE)
    trouser = Layer("leg")
    trouser.paint(box(4, 14, 20, 47, 4), *CLOTH_TROUSER)
    armours["Base_Sleeve"] = sleeve
    armours["Base_Trouser"] = trouser

    pack_atlas("Weapons", weapons)
    pack_atlas("Helmet", helmets)
    pack_atlas("Armor", armours)
    pack_atlas("Back", backs)

    nothing = [[(0, 0, 0, 0)] * 4 for _ in range(4)]
    write_png_rgba("UI/Common/Nothing", 4, 4, nothing)
    write_png_rgba("GameRes/UI/Common/Nothing", 4, 4, nothing)


# The heir screen: a dim hall, gilt frames and a warm light behind the picked heir.
HALL_TOP = (28, 24, 58)
HALL_LOW = (58, 34, 66)
HALL_BANNER = (44, 34, 76)
HEIR_RIM = (214, 168, 72)
HEIR_LIGHT = (255, 226, 120)


def inherit_bg(width=540, height=960):
    pixels = []
    for y in range(height):
        base = lerp(HALL_TOP, HALL_LOW, y / (height - 1))
        row = []
        for x in range(width):
            # Five hanging banners, faint, in the upper half.
            banner = (x % 108) in range(34, 74) and y < height * 0.5 - abs((x % 108) - 54)
            row.append(lerp(base, HALL_BANNER, 0.6) if banner else base)
        pixels.append(row)
    return width, height, pixels


def heir_frame(width=150, height=240, rim_width=5):
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            a = rounded_alpha(x, y, width, height, 18)
            inner = rounded_alpha(x - rim_width, y - rim_width, width - 2 * rim_width,
                                  height - 2 * rim_width, 18 - rim_width)
            row.append(HEIR_RIM + (int(round(255 * a * (1.0 - inner))),))
        pixels.append(row)
    return width, height, pixels


def heir_light(size=160):
    c = size / 2
    solid, edge = size * 0.36, size * 0.5
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            a = 1.0 if d <= solid else max(0.0, 1.0 - (d - solid) / (edge - solid)) ** 2
            row.append(HEIR_LIGHT + (int(round(255 * a)),))
        pixels.append(row)
    return size, size, pixels


def heir_screen_art():
    write_png("UI/Inherit/InheritBg", *inherit_bg())
    write_png_rgba("UI/Inherit/HeirFrame", *heir_frame())
    write_png_rgba("UI/Inherit/Light", *heir_light())


# ---------------------------------------------------------------------------------------------
# The gene and genealogy screens.

GENE_TIER = {True: ((40, 150, 150), (20, 90, 96)), False: ((136, 84, 200), (80, 44, 132))}
GENE_ICON = 96
GENE_BOX = (58, 46, 40)
GENE_BOX_RIM = (176, 132, 72)
GENE_DIALOG = (36, 64, 84)
GENE_DIALOG_RIM = (150, 200, 220)
GENE_BACKDROP = (30, 26, 40)
GENE_MARKER = (255, 200, 60)
GENE_PAGE = (92, 132, 168)
GENE_PAGE_RIM = (40, 60, 90)
GENE_SWITCH = (120, 84, 170)
ROW_LEFT = (96, 60, 40)
ROW_RIGHT = (60, 74, 100)
ROW_RIM = (200, 160, 90)
GENEALOGY_BACKDROP = (24, 34, 30)
GENEALOGY_DIALOG = (70, 48, 76)
BLESS_FRAME = (44, 40, 52)
LIGHT = (255, 226, 90)


def hue(h):
    """A saturated colour of hue h (0 to 1)."""
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, 0.85, 0.95)
    return (int(r * 255), int(g * 255), int(b * 255))


def gene_icon(n, dominant, size=GENE_ICON):
    """Gene n of its tier: a frame in the tier's colour, a light disc, and a star of 3 + n % 5
    points in the gene's own hue, turned by n."""
    rim, low = GENE_TIER[dominant]
    colour = hue(n / 8.0 + (0.0 if dominant else 0.06))
    pixels = framed_panel(size, size, 16, rim, lerp(low, (0, 0, 0), 0.2), low, rim_width=5)
    points = star_points(3 + n % 5, 32, 14, size / 2, size / 2, turn=n * 0.4)
    for y in range(size):
        for x in range(size):
            r, g, b, a = pixels[y][x]
            d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
            if d < 38:
                r, g, b = lerp((r, g, b), (236, 232, 220), 0.25)
            if point_in_polygon(x + 0.5, y + 0.5, points):
                r, g, b = colour
            pixels[y][x] = (r, g, b, a)
    return pixels


def greyed(pixels):
    """The pixels in grey: each colour's luminance, a little darkened, alpha kept."""
    out = []
    for row in pixels:
        line = []
        for r, g, b, a in row:
            v = int(round((0.299 * r + 0.587 * g + 0.114 * b) * 0.8))
            line.append((v, v, v, a))
        out.append(line)
    return out


def flat_box(width, height, radius, fill, rim, rim_width=4):
    return width, height, framed_panel(width, height, radius, rim, fill, fill, rim_width=rim_width)


def arrow_button(up, size=120):
    """A round page button with a chevron pointing up or down."""
    pixels = framed_panel(size, size, size // 2, GENE_PAGE_RIM, GENE_PAGE, GENE_PAGE, rim_width=4)
    for y in range(size):
        for x in range(size):
            u = x + 0.5 - size / 2
            # Rows run top to bottom: an up chevron opens downward in row order.
            v = (y + 0.5 - size / 2) * (-1 if up else 1)
            if abs(v + abs(u) * 0.9 - 6) < 8 and abs(u) < 30:
                pixels[y][x] = (250, 246, 236, pixels[y][x][3])
    return size, size, pixels


def marker(size=28):
    """A breakthrough marker: a gold diamond."""
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    c = size / 2
    for y in range(size):
        for x in range(size):
            d = abs(x + 0.5 - c) + abs(y + 0.5 - c)
            if d <= c - 1:
                colour = GENE_MARKER if d < c - 4 else GOLD_DARK
                pixels[y][x] = colour + (255,)
    return size, size, pixels


def light(width=220, height=260, rim=12):
    """The selection light: a bright rounded frame, open in the middle."""
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            a = rounded_alpha(x, y, width, height, 24)
            inner = rounded_alpha(x - rim, y - rim, width - 2 * rim, height - 2 * rim, 14)
            row.append(LIGHT + (int(round(255 * a * (1 - inner))),))
        pixels.append(row)
    return width, height, pixels


def gene_art():
    path = os.path.join(ROOT, "TextAsset", "JsonConfig", "tbgene.json")
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)
    counts = {True: 0, False: 0}
    for row in rows:
        dominant = bool(row["isDominant"])
        icon = gene_icon(counts[dominant], dominant)
        counts[dominant] += 1
        relative = "GameRes/" + row["ui_info"]["icon_path"]
        write_png_rgba(relative, GENE_ICON, GENE_ICON, icon)
        write_png_rgba(relative + "_Grey", GENE_ICON, GENE_ICON, greyed(icon))
    write_png_rgba("UI/Gene/Marker", *marker())
    write_png_rgba("UI/Gene/PageUp", *arrow_button(True))
    write_png_rgba("UI/Gene/PageDown", *arrow_button(False))
    write_png_rgba("UI/Gene/SwitchBtn", *flat_box(240, 80, 20, GENE_SWITCH, (70, 40, 110)))
    write_png_rgba("UI/Gene/ItemBox", *flat_box(300, 420, 24, GENE_BOX, GENE_BOX_RIM))
    write_png_rgba("UI/Gene/DialogBox", *flat_box(320, 360, 28, GENE_DIALOG, GENE_DIALOG_RIM))
    write_png("UI/Gene/Backdrop", 4, 4, [[GENE_BACKDROP] * 4 for _ in range(4)])


def genealogy_art():
    write_png_rgba("UI/Genealogy/RowLeft", *flat_box(320, 120, 24, ROW_LEFT, ROW_RIM))
    write_png_rgba("UI/Genealogy/RowRight", *flat_box(320, 120, 24, ROW_RIGHT, ROW_RIM))
    write_png_rgba("UI/Genealogy/DialogBox",
                   *flat_box(320, 360, 28, GENEALOGY_DIALOG, (190, 150, 200)))
    write_png_rgba("UI/Genealogy/BlessFrame", *flat_box(200, 240, 20, BLESS_FRAME, (120, 110, 140)))
    write_png_rgba("UI/Genealogy/Light", *light())
    write_png("UI/Genealogy/Backdrop", 4, 4, [[GENEALOGY_BACKDROP] * 4 for _ in range(4)])


# ---------------------------------------------------------------------------------------------
# The reward dialog, the equipment comparison and the relic dialog: their art and templates.

DIALOG_RIM = (120, 86, 52)
DIALOG_TOP = (250, 240, 218)
DIALOG_LOW = (228, 210, 178)
ITEM_FRAME_TOP = (86, 72, 96)
ITEM_FRAME_LOW = (52, 42, 62)
TEXT_DARK = "#3A2A1E"
TEXT_LIGHT = "#FFF4D6"


def disc_icon(symbol, ring, size=96):
    """A symbol on a dark disc ringed in ring; symbol(u, v) in [-1, 1], y up."""
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            u = (x + 0.5) / size * 2 - 1
            v = 1 - (y + 0.5) / size * 2
            r = math.hypot(u, v)
            if r > 0.98:
                row.append((0, 0, 0, 0))
            elif r > 0.84:
                row.append(ring + (255,))
            elif symbol(u, v):
                row.append((236, 232, 222, 255))
            else:
                row.append(lerp((40, 34, 48), (70, 60, 80), (v + 1) / 2) + (255,))
        pixels.append(row)
    return pixels


def part_symbol(part):
    if part == 0:  # a blade across the disc
        return lambda u, v: abs(u + v) < 0.16 and -0.6 < u < 0.6 or (abs(u - v + 0.5) < 0.1 and
                                                                      -0.6 < u < -0.2)
    if part == 1:  # a helmet's dome
        return lambda u, v: (u * u + (v + 0.1) ** 2 < 0.3 and v > -0.1) or (
            abs(v + 0.18) < 0.08 and abs(u) < 0.62)
    if part == 2:  # a breastplate
        return lambda u, v: abs(u) < 0.42 - 0.15 * max(0.0, v) and -0.55 < v < 0.45
    return lambda u, v: -0.5 < v < 0.5 and abs(u) < 0.25 + 0.3 * (0.5 - v)  # a cape


def equip_box(ring, size=128):
    return framed_panel(size, size, 14, ring, lerp(ring, (255, 255, 255), 0.55),
                        lerp(ring, (30, 24, 36), 0.35), rim_width=6)


def select_mark(size=220):
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            outer = rounded_alpha(x, y, size, size, 22)
            inner = rounded_alpha(x - 8, y - 8, size - 16, size - 16, 14)
            a = max(0.0, outer - inner)
            row.append(GOLD + (int(round(255 * a)),))
        pixels.append(row)
    return pixels


def reward_art():
    write_png_rgba("UI/Battle/DialogBox", 320, 360,
                   framed_panel(320, 360, 22, DIALOG_RIM, DIALOG_TOP, DIALOG_LOW, rim_width=5))
    write_png_rgba("UI/Battle/ItemFrame", 200, 200,
                   framed_panel(200, 200, 18, GOLD_DARK, ITEM_FRAME_TOP, ITEM_FRAME_LOW, 4))
    write_png_rgba("UI/Battle/SelectMark", 220, 220, select_mark())
    for rarity, ring in enumerate(RARITY):
        write_png_rgba("GameRes/UI/Common/BoxQuality/EquipBox_%d" % rarity, 128, 128,
                       equip_box(ring))
    with open(os.path.join(ROOT, "TextAsset", "JsonConfig", "tbequip.json"),
              encoding="utf-8") as f:
        rows = json.load(f)
    for row in rows:
        ring = RARITY[max(0, min(3, row.get("rarity", 0)))]
        write_png_rgba("GameRes/UI/Equip/" + row["id"], 96, 96,
                       disc_icon(part_symbol(row.get("equipType", 0)), ring))


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
            "sizeDelta": list(size)}


STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def node(name, r, components=None, children=None, active=True):
    n = {"name": name, "rect": r}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def text(value="", size=40, colour=TEXT_DARK, align="MiddleCenter", rich=False):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": colour,
         "raycastTarget": False}
    if rich:
        c["supportRichText"] = True
    return c


def label(name, pos, size, value="", font=40, colour=TEXT_DARK, align="MiddleCenter",
          rich=False):
    return node(name, rect(pos, size), [text(value, font, colour, align, rich)])


def image(sprite=None, raycast=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if not raycast:
        c["raycastTarget"] = False
    return c


def button(name, pos, size, caption, sprite="UI/Main/Button", font=44):
    return node(name, rect(pos, size),
                [{"type": "Image", "sprite": sprite}, {"type": "Button", "transition": "ColorTint"}],
                [node("Text", STRETCH, [text(caption, font, "#FFFFFF")])])


def compared_half(name, x):
    # A dark card, so the rarity colours of the names and lines read on it.
    return node(name, rect((x, 0), (420, 760)), [image("UI/Battle/ItemFrame")], [
        node("Box", rect((0, 270), (170, 170)), [image("UI/Common/Nothing")], [
            node("EquipIcon", rect((0, 0), (150, 150)), [image("UI/Common/Nothing")]),
        ]),
        node("ItemView", rect((0, 270), (130, 130)),
             [image("UI/Common/Nothing"), {"type": "ItemView"}]),
        node("Name", rect((0, 150), (400, 64)), None, [node("Text", STRETCH, [text("", 44)])]),
        label("Rarity", (0, 100), (400, 40), "", 30, TEXT_LIGHT),
        label("Attributes", (0, -30), (380, 200), "", 30, TEXT_LIGHT, "UpperLeft", True),
        node("Effect", rect((0, -190), (380, 100)), None, [
            node("Text", STRETCH, [text("", 28, "#F0B060", "UpperLeft", True)]),
        ]),
        label("Story", (0, -310), (380, 110), "", 26, "#D8CCB8", "UpperLeft"),
    ])


def equip_compared(pos, size=(880, 760)):
    return node("UIEquipCompared", rect(pos, size), None,
                [compared_half("Left", -225), compared_half("Right", 225)])


def get_goods_panel():
    return node("UIGetGoodsPanel", STRETCH, None, [
        node("Box", rect((0, 0), (940, 1160)), [image("UI/Battle/DialogBox", raycast=True)], [
            label("Title", (0, 500), (800, 90), "", 60),
            equip_compared((0, 50)),
            node("Other", rect((0, 50), (880, 760)), None, [
                node("SkillIcon", rect((0, 230), (200, 200)), [{"type": "RawImage",
                                                               "raycastTarget": False}]),
                label("Name", (0, 90), (800, 70), "", 48),
                label("Describe", (0, -70), (800, 220), "", 34, TEXT_DARK, "UpperCenter", True),
                label("Story", (0, -260), (800, 140), "", 28, "#6B5A48", "UpperCenter"),
            ]),
            button("SureBtn", (210, -460), (360, 120), "确定"),
            button("ExitBtn", (-210, -460), (360, 120), "转化"),
        ]),
    ])


def relic_item():
    return node("Cell", rect((0, 0), (250, 250)), [image("UI/Battle/ItemFrame", raycast=True)], [
        node("bg", rect((0, 20), (170, 170)), [image("UI/Common/Nothing")]),
        node("imgIcon", rect((0, 20), (150, 150)), [image("UI/Common/Nothing")]),
        label("textName", (0, -95), (240, 50), "", 30, TEXT_LIGHT),
        node("SelectEffect", rect((0, 0), (250, 250)), [image("UI/Battle/SelectMark")],
             active=False),
    ])


def relics_panel():
    return node("UIRelicsPanel", STRETCH, None, [
        node("SelectEquipView", rect((0, 120), (1000, 1460)), [image("UI/Battle/DialogBox",
                                                                      raycast=True)], [
            equip_compared((0, 300)),
            node("svItems", rect((0, -260), (790, 260)),
                 [image("UI/Common/Nothing", raycast=True), {"type": "RectMask2D"},
                  {"type": "LoopScrollRect", "content": "SelectEquipView/svItems/Content",
                   "cellTemplate": "SelectEquipView/svItems/Cell",
                   "vertical": False, "constraintCount": 1, "spacing": [20, 0]}],
                 [node("Content", rect((0, 0), (0, 0))), relic_item()]),
            button("btnFresh", (-220, -560), (360, 120), "刷新"),
            button("btnSure", (220, -560), (360, 120), "选择"),
        ]),
        node("Bottom", rect((0, -760), (1000, 200)), None, [
            label("Title", (0, 40), (960, 80), "", 44, TEXT_LIGHT),
            node("Skill", rect((-300, -50), (100, 100)), None,
                 [node("Icon", rect((0, 0), (100, 100)), [image("UI/Common/Nothing")])]),
            node("Equipment", rect((0, -50), (100, 100)), None,
                 [node("Icon", rect((0, 0), (100, 100)), [image("UI/Common/Nothing")])]),
            node("Gold", rect((300, -50), (200, 100)), None,
                 [node("Text", STRETCH, [text("", 40, TEXT_LIGHT)])]),
        ]),
        button("btnSure", (0, -900), (360, 110), "确定"),
    ])


INFO_LABELS = ["Attack", "AttackSpeed", "ReduceRate", "HpRecover", "MpRecover", "CR", "CritHit",
               "HpDrain", "Lucky", "SkillCd", "Defence", "Shield"]
SLOT_ORDER = ["Weapons", "Head", "Clothing", "Back"]


def paper_doll_tree():
    """The paper doll's own template (tools/make_paper_doll.py), embedded under the sheet."""
    with open(os.path.join(ROOT, "Prefab", "UI", "Role", "Role_Root.json"),
              encoding="utf-8") as f:
        return json.load(f)


def equip_slot(name, pos):
    return node(name, rect(pos, (150, 150)),
                [image("UI/Common/Nothing", raycast=True),
                 {"type": "Button", "transition": "ColorTint"}, {"type": "ItemView"},
                 {"type": "OnClickEquipedItem"}])


def player_equip_panel():
    doll = paper_doll_tree()
    doll["rect"] = rect((-230, 330), (140, 180))
    doll["scale"] = [2.3, 2.3, 1]
    info = [label(name, (-170 + 340 * (i % 2), 150 - 58 * (i // 2)), (330, 54), "", 32,
                  TEXT_DARK, "MiddleLeft") for i, name in enumerate(INFO_LABELS)]
    frames = [node("Frame" + name, rect((-330 + 220 * i, 0), (170, 170)),
                   [image("UI/Battle/ItemFrame")]) for i, name in enumerate(SLOT_ORDER)]
    slots = [equip_slot(name, (-330 + 220 * i, 0)) for i, name in enumerate(SLOT_ORDER)]
    return node("UIPlayerEquipPanel", STRETCH, None, [
        node("Box", rect((0, 0), (980, 1560)), [image("UI/Battle/DialogBox", raycast=True)], [
            doll,
            node("Name", rect((220, 640), (460, 80)), None, [
                node("Text", rect((-30, 0), (360, 80)),
                     [{"type": "Text", "text": "", "fontSize": 48, "alignment": "MiddleCenter",
                       "color": TEXT_DARK, "raycastTarget": False, "supportRichText": False}]),
                node("Gender", rect((190, 0), (64, 64)), [image("UI/Common/Nothing")]),
            ]),
            node("Level", rect((220, 560), (460, 60)), None,
                 [node("Text", STRETCH, [text("", 36)])]),
            node("TipsBtn", rect((220, 480), (460, 70)),
                 [image("UI/Common/Nothing", raycast=True),
                  {"type": "Button", "transition": "ColorTint"}],
                 [label("Race", (0, 0), (460, 70), "", 38, TEXT_DARK, "MiddleCenter", True)]),
            label("UpgradeTips", (220, 380), (500, 110), "", 30, "#2E6B2E", "MiddleCenter"),
            node("UpgradeBtn", rect((220, 250), (400, 120)),
                 [{"type": "Image", "sprite": "UI/Main/Button"},
                  {"type": "Button", "transition": "ColorTint"}],
                 [label("Text", (0, 18), (380, 60), "升级", 44, "#FFFFFF"),
                  label("Gold", (0, -30), (380, 44), "", 30, "#FFFFFF", "MiddleCenter", True)]),
            node("Info", rect((0, -40), (900, 420)), None, info),
            node("EquipFrames", rect((0, -420), (900, 200)), None, frames),
            node("Equip", rect((0, -420), (900, 200)), [{"type": "ItemSlotCollectionView"}],
                 slots),
            button("EquipBtn", (-330, -640), (260, 110), "装备", font=40),
            button("BlessBtn", (-40, -640), (260, 110), "祝福", font=40),
            node("GetGoodsBtn", rect((290, -640), (340, 110)),
                 [{"type": "Image", "sprite": "UI/Main/Button"},
                  {"type": "Button", "transition": "ColorTint"}],
                 [node("Text", STRETCH, [text("", 34, "#FFFFFF")]),
                  node("RedItem", rect((160, 45), (36, 36)), [image("UI/CardWorld/Badge")],
                       active=False)]),
            equip_compared((0, 120)),
            button("CloseEquipInfo", (0, -380), (300, 100), "关闭", font=40),
        ]),
        node("TipsRaceItem", rect((0, 0), (800, 500)), [image("UI/Battle/DialogBox",
                                                             raycast=True)], [
            label("Text", (0, 60), (720, 300), "人族、精灵与兽人，各有所长。", 36),
            button("CloseBtn", (0, -170), (300, 100), "关闭", font=40),
        ], active=False),
    ])


def bless_cell():
    return node("Cell", rect((0, 0), (200, 220)), [image("UI/Battle/ItemFrame", raycast=True)], [
        node("Box", rect((0, 15), (150, 150)), None,
             [node("BlessIcon", rect((0, 0), (140, 140)),
                   [{"type": "RawImage", "raycastTarget": False}])]),
        label("Name", (0, -90), (190, 40), "", 28, TEXT_LIGHT),
    ])


def check_bless_panel():
    return node("UICheckBlessPanel", STRETCH, None, [
        node("Back", rect((0, 0), (980, 1500)), [image("UI/Battle/DialogBox", raycast=True)]),
        node("BlessNumber", rect((0, 680), (800, 80)), None,
             [node("Text", STRETCH, [text("", 48)])]),
        node("ScrollView", rect((0, 40), (900, 1160)),
             [image("UI/Common/Nothing", raycast=True), {"type": "RectMask2D"},
              {"type": "LoopScrollRect", "content": "ScrollView/Content",
               "cellTemplate": "ScrollView/Cell", "vertical": True, "constraintCount": 4,
               "spacing": [20, 20], "padding": [10, 10]}],
             [node("Content", rect((0, 0), (0, 0))), bless_cell()]),
        node("EffectItem", rect((0, -300), (860, 300)), [image("UI/Battle/DialogBox")], [
            node("Name", rect((0, 90), (800, 70)), None, [node("Text", STRETCH, [text("", 44)])]),
            label("Text", (0, -40), (800, 180), "", 34, TEXT_DARK, "UpperCenter"),
        ], active=False),
        button("CloseBtn", (0, -660), (340, 110), "关闭"),
    ])


def write_template(relative, tree):
    path = os.path.join(ROOT, "Prefab", "UI", relative + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(tree, out, ensure_ascii=False, indent=2)
        out.write("\n")
    print(f"Prefab/UI/{relative}.json")


def reward_templates():
    write_template("Common/UIGetGoodsPanel", get_goods_panel())
    write_template("Battle/UIRelicsPanel", relics_panel())
    write_template("Battle/UIPlayerEquipPanel", player_equip_panel())
    write_template("Battle/UICheckBlessPanel", check_bless_panel())


# --- The battle screen -------------------------------------------------------------------------
#
# Plain shapes in the colours the screen names: the bars (a white fill the template tints), the
# notices and boxes, and one sprite per effect. Effects are rings, discs or flames in the colour
# of what they show.

BATTLE_EFFECT_COLOURS = {
    "BeAttack": (255, 236, 200), "Fire": (255, 112, 32), "Frozen": (120, 210, 255),
    "Silent": (180, 150, 230), "Poison": (110, 200, 70), "Vertigo": (255, 230, 90),
    "Weak": (150, 150, 160), "Skill": (255, 210, 120), "Relics": (190, 245, 255),
    "Shield_Red": (235, 70, 60), "Shield_Green": (90, 205, 90), "Shield_Blue": (80, 140, 240),
    "Shield_Purple": (170, 90, 220), "Shield_Yellow": (240, 210, 60),
    "Shield_Normal": (220, 220, 230),
    "RedDeath": (235, 70, 60), "GreenDeath": (90, 205, 90), "BlueDeath": (80, 140, 240),
    "PurpleDeath": (170, 90, 220), "YellowDeath": (240, 210, 60),
}


def solid(width, height, colour):
    return [[colour + (255,) for _ in range(width)] for _ in range(height)]


def bar_frame(width=128, height=18):
    return width, height, framed_panel(width, height, 6, (20, 16, 14), (58, 50, 44), (40, 34, 30), 2)


def ring(size, colour, inner_share, soft=True):
    """A ring (inner_share 0: a disc) fading towards its rim."""
    pixels = []
    c = (size - 1) / 2
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x - c, y - c) / c
            if d > 1.0 or d < inner_share:
                row.append(colour + (0,))
                continue
            edge = min(1.0, (1.0 - d) * 8, (d - inner_share) * 8 if inner_share > 0 else 1.0)
            a = edge * (0.85 - 0.35 * d if soft else 1.0)
            row.append(colour + (int(round(255 * max(0.0, min(1.0, a)))),))
        pixels.append(row)
    return size, size, pixels


def flame(size, colour):
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size
            half = 0.75 * math.sin(math.pi * min(1.0, v)) * (0.55 + 0.45 * v)
            a = max(0.0, min(1.0, (half - abs(u)) * 10))
            row.append(lerp(colour, (255, 240, 180), max(0.0, 1 - v * 1.6)) + (int(round(230 * a)),))
        pixels.append(row)
    return size, size, pixels


def battle_effect_sprite(name):
    colour = BATTLE_EFFECT_COLOURS[name]
    if name in ("Fire",):
        return flame(96, colour)
    if name.startswith("Shield_"):
        return ring(160, colour, 0.78)
    if name.endswith("Death"):
        return ring(120, colour, 0.0)
    if name == "BeAttack":
        return ring(120, colour, 0.55)
    return ring(120, colour, 0.35)


def battle_screen_art():
    write_png_rgba("UI/Battle/White", 8, 8, solid(8, 8, (255, 255, 255)))
    write_png_rgba("UI/Battle/BarFrame", *bar_frame())
    write_png_rgba("UI/Battle/GameOver", 560, 180,
                   framed_panel(560, 180, 24, (120, 20, 16), (60, 12, 10), (30, 6, 6), 5))
    write_png_rgba("UI/Battle/EliteSign", *ring(72, (235, 70, 60), 0.6, soft=False))
    write_png_rgba("UI/Battle/CardDescBox", 640, 220,
                   framed_panel(640, 220, 18, (200, 170, 110), (48, 40, 34), (30, 26, 22), 4))
    write_png_rgba("UI/Battle/SettlementBox", 900, 1000,
                   framed_panel(900, 1000, 30, (210, 180, 120), (44, 36, 30), (24, 20, 18), 6))
    for name in BATTLE_EFFECT_COLOURS:
        write_png_rgba("UI/Battle/Effect/" + name, *battle_effect_sprite(name))


# The battle HUD, the pause menu, the skill icons and frames, and the battle scene's backdrop.
HUD_BUTTONS = {
    # name: (top, low, rim, symbol drawn in the middle or None)
    "BlessBtn": ((120, 190, 110), (70, 140, 70), (40, 80, 40), "halo"),
    "RoleBtn": ((110, 150, 220), (60, 96, 170), (30, 50, 100), "helm"),
    "BagBtn": ((200, 150, 90), (150, 100, 50), (90, 60, 30), "coin"),
    "SellBtn": ((230, 200, 80), (190, 150, 40), (110, 80, 20), "coin"),
    "SpeedBtn": ((230, 140, 60), (190, 100, 30), (110, 56, 20), None),
    "PauseBtn": ((150, 150, 160), (100, 100, 112), (56, 56, 66), "pause"),
}
SKILL_QUALITY_COLOURS = [(255, 133, 120), (215, 255, 150), (215, 139, 255), (126, 229, 255),
                         (255, 224, 98)]
SCENE_SKY_TOP = (120, 178, 232)
SCENE_SKY_LOW = (214, 232, 244)
CLOUD = (250, 252, 255)
HILLS = (104, 140, 150)
TREES = (52, 104, 64)
TRUNK = (90, 62, 40)
GROUND_TOP = (120, 170, 80)
GROUND_LOW = (110, 80, 50)
STALL_WOOD = (150, 96, 50)
STALL_AWNING = ((210, 60, 50), (246, 236, 214))


def hud_button(top, low, rim, symbol, size=90):
    width, height, pixels = size, size, framed_panel(size, size, 20, rim, top, low, 3)
    if symbol is None:
        return width, height, pixels
    inside = SYMBOLS.get(symbol)
    c = size / 2
    for y in range(height):
        for x in range(width):
            u = (x + 0.5 - c) / (c * 0.62)
            v = -(y + 0.5 - c) / (c * 0.62)
            hit = (abs(u) > 0.15 and abs(u) < 0.45 and abs(v) < 0.55) if symbol == "pause" \
                else inside(u, v)
            if hit:
                pixels[y][x] = SYMBOL + (255,)
    return width, height, pixels


def quality_frame(rarity, size=120, rim_width=8):
    colour = RARITY[rarity]
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            a = rounded_alpha(x, y, size, size, 14)
            inner = rounded_alpha(x - rim_width, y - rim_width, size - 2 * rim_width,
                                  size - 2 * rim_width, 14 - rim_width // 2)
            # A dark see-through middle under the icon, the rim in the rarity's colour.
            rgb = lerp((30, 26, 24), colour, 1.0 - inner)
            row.append(rgb + (int(round(255 * a * (1.0 - 0.4 * inner))),))
        pixels.append(row)
    return size, size, pixels


def skill_look(key):
    names = sorted(SYMBOLS)
    h = sum((i + 1) * ord(ch) for i, ch in enumerate(key))
    return names[h % len(names)], SKILL_QUALITY_COLOURS[h // 7 % len(SKILL_QUALITY_COLOURS)]


def skill_icons():
    ids = []
    with open(os.path.join(ROOT, "TextAsset", "Config", "CfgSkill.txt"), encoding="utf-8") as f:
        for line in f:
            if "=" in line:
                row = json.loads(line.split("=", 1)[1])
                ids.append((str(row["id"]), row.get("rarity", 0)))
    with open(os.path.join(ROOT, "TextAsset", "JsonConfig", "tbskill.json"), encoding="utf-8") as f:
        for row in json.load(f):
            ids.append((row["id"], row.get("rare", 0)))
    for key, rare in ids:
        symbol, colour = skill_look(key)
        write_png_rgba("GameRes/UI/Skill/" + key, *card_icon(symbol, colour, rare, size=100))


def sky_texture(width=256, height=480):
    pixels = []
    for y in range(height):
        base = lerp(SCENE_SKY_TOP, SCENE_SKY_LOW, y / (height - 1))
        row = []
        for x in range(width):
            # Two soft clouds that wrap across the texture's edges.
            cloud = 0.0
            for cx, cy, r in ((64, 120, 40), (190, 210, 30)):
                dx = min(abs(x - cx), width - abs(x - cx))
                d = math.hypot(dx, (y - cy) * 2.2)
                cloud = max(cloud, max(0.0, 1.0 - d / r))
            row.append(lerp(base, CLOUD, min(1.0, cloud * 1.6)))
        pixels.append(row)
    return width, height, pixels


def ridge_layer(width, height, colour, bumps, amplitude, base):
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            t = x / width * 2 * math.pi
            top = base + amplitude * (0.6 * math.sin(t * bumps) + 0.4 * math.sin(t * bumps * 2 + 1))
            row.append(colour + (255,) if height - y < top else (0, 0, 0, 0))
        pixels.append(row)
    return width, height, pixels


def tree_layer(width=540, height=180):
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for i in range(6):
        cx = int((i + 0.5) * width / 6)
        r = 36 + (i * 7) % 18
        cy = height - 40 - r
        for y in range(height):
            for x in range(width):
                if math.hypot(x - cx, y - cy) < r or (abs(x - cx) < 7 and cy < y < height):
                    pixels[y][x] = (TRUNK if math.hypot(x - cx, y - cy) >= r else TREES) + (255,)
    return width, height, pixels


def ground_layer(width=540, height=150):
    pixels = []
    for y in range(height):
        base = GROUND_TOP if y < 18 else lerp(GROUND_LOW, darker(GROUND_LOW, 0.8), y / height)
        row = []
        for x in range(width):
            # Pebbles every 90 px so the walk shows.
            pebble = math.hypot((x % 90) - 45, y - 70) < 6
            row.append((darker(base, 0.7) if pebble else base) + (255,))
        pixels.append(row)
    return width, height, pixels


def scenery_piece(kind, size=48):
    pixels = []
    c = size / 2
    for y in range(size):
        row = []
        for x in range(size):
            u, v = (x + 0.5 - c) / c, -(y + 0.5 - c) / c
            if kind == "Rock":
                hit = math.hypot(u, v * 1.5 + 0.3) < 0.8 and v < 0.4
                colour = (130, 126, 120)
            else:
                hit = math.hypot(u, v + 0.1) < 0.75 and v < 0.6
                colour = (70, 130, 60)
            row.append(colour + (255,) if hit else (0, 0, 0, 0))
        pixels.append(row)
    return size, size, pixels


def shop_stall(width=220, height=200):
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            if y < 60:
                stripe = STALL_AWNING[(x // 22) % 2]
                row.append(stripe + (255,))
            elif 60 <= y < 120 and (x < 16 or x >= width - 16):
                row.append(STALL_WOOD + (255,))
            elif y >= 120:
                row.append((darker(STALL_WOOD, 0.8) if y > 130 else STALL_WOOD) + (255,))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    return width, height, pixels


def battle_hud_art():
    for name, (top, low, rim, symbol) in HUD_BUTTONS.items():
        write_png_rgba("UI/Battle/Hud/" + name, *hud_button(top, low, rim, symbol))
    write_png_rgba("UI/Battle/Hud/Gold", 200, 44,
                   framed_panel(200, 44, 20, (120, 90, 30), (70, 56, 30), (50, 40, 24), 2))
    write_png_rgba("UI/Battle/Hud/Points", 200, 44,
                   framed_panel(200, 44, 20, (80, 120, 150), (40, 56, 70), (28, 40, 52), 2))
    write_png_rgba("UI/Battle/Pause/Box", 600, 640,
                   framed_panel(600, 640, 30, (210, 180, 120), (52, 44, 38), (30, 26, 22), 6))
    write_png_rgba("UI/Battle/Pause/Button", *front_button(BUTTON_TOP, BUTTON_LOW, BUTTON_RIM,
                                                           360, 100))
    write_png_rgba("UI/Battle/Pause/AbandonButton",
                   *front_button((200, 80, 70), (160, 50, 44), (90, 30, 26), 360, 100))
    for rarity in range(4):
        frame = quality_frame(rarity)
        write_png_rgba("UI/Common/BoxQuality/Icon/Icon_" + str(rarity), *frame)
        write_png_rgba("GameRes/UI/Common/BoxQuality/Icon/Icon_" + str(rarity), *frame)
    skill_icons()
    write_png("UI/Battle/Scene/Sky", *sky_texture())
    write_png_rgba("UI/Battle/Scene/FarHills", *ridge_layer(540, 200, HILLS, 3, 40, 120))
    write_png_rgba("UI/Battle/Scene/Trees", *tree_layer())
    write_png_rgba("UI/Battle/Scene/Ground", *ground_layer())
    write_png_rgba("UI/Battle/Scene/Rock", *scenery_piece("Rock"))
    write_png_rgba("UI/Battle/Scene/Bush", *scenery_piece("Bush"))
    write_png_rgba("UI/Battle/Scene/ShopStall", *shop_stall())


# The battle shop's pictures the game loads by path from the asset packages: a flask per potion
# of the store table (GameRes/UI/Store/{id}: red for HP, blue for MP, the large ones fuller).
# A bag cell's rarity frame is the skill slot's (GameRes/UI/Common/BoxQuality/Icon, above).
def potion_icon(liquid, fill_level, size=96):
    cx = size / 2
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            body = math.hypot(px - cx, py - size * 0.62) <= size * 0.32
            neck = abs(px - cx) <= size * 0.1 and size * 0.14 <= py <= size * 0.36
            cork = abs(px - cx) <= size * 0.13 and size * 0.06 <= py < size * 0.16
            if cork:
                row.append((150, 105, 60, 255))
            elif body or neck:
                wet = body and py >= size * (0.94 - 0.62 * fill_level)
                glass = (200, 225, 235)
                row.append((liquid if wet else glass) + (255 if wet else 140,))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    return pixels


def bag_and_store_art():
    for _, row in sorted(read_config("CfgStore").items()):
        liquid = (200, 40, 50) if row["isHp"] else (50, 90, 210)
        fill_level = 0.5 if row["price"] <= 1 else 0.85
        write_png_rgba("GameRes/UI/Store/%d" % row["id"], 96, 96, potion_icon(liquid, fill_level))


# ---------------------------------------------------------------------------------------------
# Blessing and gender icons. A blessing's icon (GameRes/UI/Bless/<id>, one per row of the
# blessing table, by its icon_path) is a pale gold symbol of what its first skill does on a
# deep teal disc ringed in the row's rarity colour; the raw images of the reward dialog, the
# blessing list and the genealogy show them, so the manifest types them "texture". The gender
# marks (GameRes/UI/Common/Male, Female) are sprites: the usual symbols in blue and rose.

BLESS_ICON_SIZE = 96
BLESS_DISC_TOP = (34, 96, 104)
BLESS_DISC_LOW = (18, 58, 66)
BLESS_SYMBOL = (250, 226, 150)
GENDER_ICON_SIZE = 64
GENDER_MALE = (70, 140, 230)
GENDER_FEMALE = (232, 96, 150)


def bless_sword(u, v):
    return (abs(u) < 0.1 and -0.3 < v < 0.62) or (abs(v + 0.32) < 0.07 and abs(u) < 0.34) or (
        abs(u) < 0.07 and -0.62 < v <= -0.3)


def bless_heart(u, v):
    x, y = u / 0.45, (v + 0.08) / 0.45
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 < 0


def bless_star(u, v):
    return abs(u) ** 0.5 + abs(v) ** 0.5 < 0.82


def bless_chevrons(u, v):
    return any(abs(abs(v) * 0.8 - (u - shift)) < 0.11 and abs(v) < 0.5 for shift in (-0.25, 0.2))


def bless_drop(u, v):
    return math.hypot(u, v + 0.18) < 0.4 or (v >= -0.18 and abs(u) < 0.4 * (0.62 - v) / 0.8)


def bless_shield(u, v):
    return abs(u) < 0.42 and -0.6 < v < 0.44 and (v > -0.05 or abs(u) < 0.42 * (v + 0.6) / 0.55)


def bless_flame(u, v):
    t = (v + 0.55) / 1.2
    return 0 < t < 1 and abs(u) < 1.1 * t ** 0.4 * (1 - t)


def bless_coin(u, v):
    r = math.hypot(u, v)
    return 0.36 < r < 0.56 or (abs(u) < 0.08 and abs(v) < 0.24)


def bless_hourglass(u, v):
    return abs(v) < 0.58 and abs(u) < 0.06 + 0.5 * abs(v) or abs(abs(v) - 0.58) < 0.06 and abs(
        u) < 0.44


def bless_cross(u, v):
    return (abs(u - v) < 0.16 or abs(u + v) < 0.16) and abs(u) < 0.5 and abs(v) < 0.5


def bless_diamond(u, v):
    return abs(u) / 0.42 + abs(v) / 0.6 < 1


# The symbol of a blessing by what its first skill names; the first match wins.
BLESS_SYMBOLS = [
    ("attack_burn", bless_flame), ("rage", bless_flame), ("first_strike", bless_chevrons),
    ("attack", bless_sword), ("hp", bless_heart), ("heal", bless_heart),
    ("lifesteal", bless_heart), ("regen", bless_heart), ("crit", bless_star),
    ("speed", bless_chevrons), ("mp", bless_drop), ("skill_dmg", bless_drop),
    ("defence", bless_shield), ("gold", bless_coin), ("cd", bless_hourglass),
    ("counter", bless_cross), ("pulse", bless_diamond),
]


def bless_symbol(skill):
    for word, symbol in BLESS_SYMBOLS:
        if word in skill:
            return symbol
    return bless_diamond


def bless_icon(symbol, ring, size=BLESS_ICON_SIZE):
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            u = (x + 0.5) / size * 2 - 1
            v = 1 - (y + 0.5) / size * 2
            r = math.hypot(u, v)
            if r > 0.98:
                row.append((0, 0, 0, 0))
            elif r > 0.84:
                row.append(ring + (255,))
            elif symbol(u, v):
                row.append(BLESS_SYMBOL + (255,))
            else:
                row.append(lerp(BLESS_DISC_LOW, BLESS_DISC_TOP, (v + 1) / 2) + (255,))
        pixels.append(row)
    return pixels


def gender_mark(male, size=GENDER_ICON_SIZE):
    colour = GENDER_MALE if male else GENDER_FEMALE
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            u = (x + 0.5) / size * 2 - 1
            v = 1 - (y + 0.5) / size * 2
            if male:
                cu, cv = u + 0.18, v + 0.18
                ring = abs(math.hypot(cu, cv) - 0.4) < 0.1
                shaft = abs(u - v) < 0.14 and 0.05 < u < 0.74
                head = u > 0.36 and v > 0.36 and u < 0.82 and v < 0.82 and u + v > 1.02
            else:
                cu, cv = u, v - 0.26
                ring = abs(math.hypot(cu, cv) - 0.4) < 0.1
                shaft = abs(u) < 0.09 and -0.9 < v < -0.22
                head = abs(v + 0.6) < 0.09 and abs(u) < 0.3
            row.append(colour + (255,) if ring or shaft or head else (0, 0, 0, 0))
        pixels.append(row)
    return pixels


def bless_and_gender_art():
    with open(os.path.join(ROOT, "TextAsset", "JsonConfig", "tbbless.json"),
              encoding="utf-8") as f:
        rows = json.load(f)
    for row in rows:
        ring = RARITY[max(0, min(3, row.get("rare", 0)))]
        skills = row.get("skill") or [""]
        write_png_rgba("GameRes/" + row["ui_info"]["icon_path"], BLESS_ICON_SIZE, BLESS_ICON_SIZE,
                       bless_icon(bless_symbol(skills[0]), ring))
    write_png_rgba("GameRes/UI/Common/Male", GENDER_ICON_SIZE, GENDER_ICON_SIZE, gender_mark(True))
    write_png_rgba("GameRes/UI/Common/Female", GENDER_ICON_SIZE, GENDER_ICON_SIZE,
                   gender_mark(False))


def main():
    write_png("UI/Main/MainBg", *main_bg())
    card_world_art()
    card_icons()
    front_end_art()
    companion_atlas()
    paper_doll_art()
    battle_screen_art()
    reward_art()
    reward_templates()
    gene_art()
    genealogy_art()
    heir_screen_art()
    battle_hud_art()
    bag_and_store_art()
    bless_and_gender_art()


if __name__ == "__main__":
    main()
