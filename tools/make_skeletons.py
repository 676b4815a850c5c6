#!/usr/bin/env python3
"""Makes the monster skeletons: one skeleton per race under assets/Spine/UI/Monster/ ("Red",
"Green", "Blue", "Purple", "Yellow"), each a skeleton file (.skel.json), a sprite atlas
(.atlas.json) and its image (.png).

Every skeleton has the same bones, slots and animations ("moren" looping; "dianji", "attack"
and "crit" played once, each ending with the event "over"), a default skin with the shared
parts (shadow, arms, legs in the race's colours) and one skin per monster of that race, named
by the monster's id as the content lists it in assets/TextAsset/JsonConfig/tbmonster.json.
Monster skins differ in body, head, eyes and crest; everything is flat-shaded shapes with a dark
outline, in one palette.

Run by hand from anywhere after the monster table changes; the outputs are committed:
    python3 tools/make_skeletons.py
Standard library only (PNG written with zlib and struct). Every run gives the same bytes.
"""

import json
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
OUT = os.path.join(ASSETS, "Spine", "UI", "Monster")
MONSTERS = os.path.join(ASSETS, "TextAsset", "JsonConfig", "tbmonster.json")

# The one palette (RGB). Every colour drawn comes from here.
PALETTE = {
    "outline": (38, 30, 46),
    "shadow": (20, 16, 28),
    "white": (246, 243, 236),
    "pupil": (30, 24, 36),
    "red_dark": (150, 38, 36), "red": (214, 72, 52), "red_light": (246, 146, 92),
    "orange": (240, 128, 40), "ember": (255, 196, 84),
    "green_dark": (44, 110, 58), "green": (84, 168, 76), "green_light": (160, 214, 112),
    "moss": (120, 140, 60), "leaf": (196, 230, 132),
    "blue_dark": (40, 78, 150), "blue": (74, 138, 214), "blue_light": (150, 204, 244),
    "ice": (214, 240, 252), "teal": (64, 168, 176),
    "purple_dark": (82, 44, 124), "purple": (134, 82, 184), "purple_light": (190, 146, 226),
    "violet": (104, 56, 150), "mist": (222, 196, 244),
    "yellow_dark": (176, 126, 30), "yellow": (236, 190, 56), "yellow_light": (252, 228, 128),
    "amber": (220, 150, 40), "spark": (255, 246, 196),
}

# raceType -> skeleton name and its colours: (dark, main, light, accent, highlight).
RACES = {
    0: ("Red", ("red_dark", "red", "red_light", "orange", "ember")),
    1: ("Green", ("green_dark", "green", "green_light", "moss", "leaf")),
    2: ("Blue", ("blue_dark", "blue", "blue_light", "teal", "ice")),
    3: ("Purple", ("purple_dark", "purple", "purple_light", "violet", "mist")),
    4: ("Yellow", ("yellow_dark", "yellow", "yellow_light", "amber", "spark")),
}

OUTLINE = 2.5  # pixels of the dark edge
SAMPLES = 3    # per axis, for the edge coverage


# ---------------------------------------------------------------------------------------------
# Shapes as signed distances (negative inside), in sprite pixels with y up.

def sd_ellipse(cx, cy, rx, ry):
    def d(x, y):
        nx, ny = (x - cx) / rx, (y - cy) / ry
        k = math.hypot(nx, ny)
        return (k - 1.0) * min(rx, ry)
    return d


def sd_box(cx, cy, hw, hh, r=0.0):
    def d(x, y):
        qx = abs(x - cx) - (hw - r)
        qy = abs(y - cy) - (hh - r)
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r
    return d


def sd_polygon(points):
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey if ey else 1e-9):
                inside = not inside
        return -best if inside else best
    return d


class Sprite:
    """An RGBA image drawn from layered shapes; each layer is (distance, colour, outlined)."""

    def __init__(self, name, width, height):
        self.name, self.width, self.height = name, width, height
        self.layers = []

    def add(self, shape, colour, outlined=True):
        self.layers.append((shape, PALETTE[colour], outlined))
        return self

    def render(self):
        """Rows top to bottom, 4 bytes a pixel."""
        out = bytearray(self.width * self.height * 4)
        step = 1.0 / SAMPLES
        for row in range(self.height):
            y0 = self.height - 1 - row
            for x0 in range(self.width):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = x0 + (sx + 0.5) * step
                        y = y0 + (sy + 0.5) * step
                        colour = None
                        for shape, fill, outlined in self.layers:
                            dist = shape(x, y)
                            if dist <= 0.0:
                                colour = PALETTE["outline"] if outlined and dist > -OUTLINE else fill
                        if colour is not None:
                            acc[0] += colour[0]
                            acc[1] += colour[1]
                            acc[2] += colour[2]
                            acc[3] += 1.0
                at = (row * self.width + x0) * 4
                if acc[3] > 0:
                    # Straight alpha: the colour is the mean of the covered samples.
                    out[at] = int(round(acc[0] / acc[3]))
                    out[at + 1] = int(round(acc[1] / acc[3]))
                    out[at + 2] = int(round(acc[2] / acc[3]))
                    out[at + 3] = int(round(255 * acc[3] / (SAMPLES * SAMPLES)))
        return out


# ---------------------------------------------------------------------------------------------
# Parts

def shared_parts(race):
    dark, main, light, accent, high = RACES[race][1]
    shadow = Sprite("shadow", 96, 24)
    shadow.layers.append((sd_ellipse(48, 12, 46, 10), PALETTE["shadow"], False))
    arm = Sprite("arm", 26, 54).add(sd_box(13, 27, 11, 25, 10), dark)
    arm.add(sd_ellipse(13, 9, 8, 7), accent, False)
    leg = Sprite("leg", 30, 40).add(sd_box(15, 22, 11, 17, 8), dark)
    leg.add(sd_box(15, 7, 14, 6, 5), accent)
    return [shadow, arm, leg]


def body_sprite(name, k, colours):
    dark, main, light, accent, high = colours
    s = Sprite(name, 104, 92)
    shape = k % 4
    if shape == 0:
        s.add(sd_ellipse(52, 46, 48, 42), main)
    elif shape == 1:
        s.add(sd_box(52, 46, 46, 42, 18), main)
    elif shape == 2:
        s.add(sd_polygon([(6, 6), (98, 6), (80, 88), (24, 88)]), main)
    else:
        s.add(sd_ellipse(52, 40, 48, 36), main)
        s.add(sd_ellipse(52, 62, 34, 26), main)
    s.add(sd_ellipse(52, 38, 26 + 2 * (k % 3), 22), light, False)
    if k >= 4:
        # Older kin of the race wear marks on their bellies.
        for i in range(3):
            s.add(sd_ellipse(34 + 18 * i, 40, 4, 4), high, False)
    return s


def head_sprite(name, k, colours):
    dark, main, light, accent, high = colours
    s = Sprite(name, 84, 74)
    shape = (k // 2) % 4
    if shape == 0:
        s.add(sd_ellipse(42, 37, 38, 33), main)
    elif shape == 1:
        s.add(sd_box(42, 37, 36, 31, 14), main)
    elif shape == 2:
        s.add(sd_polygon([(8, 20), (42, 4), (76, 20), (70, 68), (14, 68)]), main)
    else:
        s.add(sd_ellipse(42, 33, 38, 29), main)
        s.add(sd_box(42, 52, 24, 16, 10), main)
    s.add(sd_ellipse(42, 18, 16, 7), dark, False)  # the mouth
    return s


def eyes_sprite(name, k):
    s = Sprite(name, 60, 24)
    count = 1 + (k % 3)
    xs = {1: [30], 2: [18, 42], 3: [12, 30, 48]}[count]
    r = {1: 10, 2: 8, 3: 6}[count]
    for x in xs:
        s.add(sd_ellipse(x, 12, r, r), "white")
        s.add(sd_ellipse(x - 2, 11, r * 0.45, r * 0.55), "pupil", False)
    return s


def mark_sprite(name, k, colours):
    dark, main, light, accent, high = colours
    s = Sprite(name, 90, 40)
    kind = k % 4
    if kind == 0:    # horns
        s.add(sd_polygon([(10, 2), (28, 2), (12, 38)]), high)
        s.add(sd_polygon([(62, 2), (80, 2), (78, 38)]), high)
    elif kind == 1:  # ears
        s.add(sd_polygon([(6, 2), (32, 2), (14, 36)]), accent)
        s.add(sd_polygon([(58, 2), (84, 2), (76, 36)]), accent)
    elif kind == 2:  # crest
        for i in range(4):
            cx = 21 + 16 * i
            s.add(sd_polygon([(cx - 9, 2), (cx + 9, 2), (cx, 24 + 10 * (i % 2))]), accent)
    else:            # antennae
        s.add(sd_box(28, 14, 2.5, 13), dark, False)
        s.add(sd_box(62, 14, 2.5, 13), dark, False)
        s.add(sd_ellipse(28, 30, 7, 7), high)
        s.add(sd_ellipse(62, 30, 7, 7), high)
    return s


# ---------------------------------------------------------------------------------------------
# Skeleton

BONES = [
    {"name": "root"},
    {"name": "leg_l", "parent": "root", "x": -18, "y": 34},
    {"name": "leg_r", "parent": "root", "x": 18, "y": 34},
    {"name": "body", "parent": "root", "x": 0, "y": 78},
    {"name": "head", "parent": "body", "x": 0, "y": 62},
    {"name": "arm_front", "parent": "body", "x": -44, "y": 14},
    {"name": "arm_back", "parent": "body", "x": 44, "y": 14},
]

# Back to front; the attachment of each slot is named like the slot.
SLOTS = [
    ("shadow", "root"), ("arm_back", "arm_back"), ("leg_l", "leg_l"), ("leg_r", "leg_r"),
    ("body", "body"), ("head", "head"), ("eyes", "head"), ("mark", "head"),
    ("arm_front", "arm_front"),
]

# Where each part sits on its bone (the region's centre).
PLACES = {
    "shadow": (0, 6), "arm_back": (0, -18), "arm_front": (0, -18), "leg_l": (0, -14),
    "leg_r": (0, -14), "body": (0, 0), "head": (0, 0), "eyes": (-4, 8), "mark": (0, 38),
}


def key(t, **values):
    k = {"time": round(t, 3)}
    k.update(values)
    return k


def animations():
    moren = {
        "duration": 1.2,
        "bones": {
            "body": {"translate": [key(0, x=0, y=0), key(0.6, x=0, y=4), key(1.2, x=0, y=0)],
                     "scale": [key(0, x=1, y=1), key(0.6, x=1.03, y=0.97), key(1.2, x=1, y=1)]},
            "head": {"rotate": [key(0, angle=0), key(0.6, angle=-4), key(1.2, angle=0)]},
            "arm_front": {"rotate": [key(0, angle=0), key(0.6, angle=8), key(1.2, angle=0)]},
            "arm_back": {"rotate": [key(0, angle=0), key(0.6, angle=-8), key(1.2, angle=0)]},
        },
    }
    dianji = {
        "duration": 0.6,
        "bones": {
            "body": {"scale": [key(0, x=1, y=1), key(0.1, x=1.16, y=0.84), key(0.25, x=0.9, y=1.12),
                               key(0.45, x=1, y=1)],
                     "translate": [key(0, x=0, y=0), key(0.1, x=0, y=-4), key(0.25, x=0, y=22),
                                   key(0.45, x=0, y=0)]},
            "head": {"rotate": [key(0, angle=0), key(0.25, angle=10), key(0.45, angle=-6),
                                key(0.6, angle=0)]},
            "arm_front": {"rotate": [key(0, angle=0), key(0.25, angle=-70), key(0.5, angle=0)]},
            "arm_back": {"rotate": [key(0, angle=0), key(0.25, angle=70), key(0.5, angle=0)]},
        },
        "events": [key(0.6, name="over")],
    }
    attack = {
        "duration": 0.5,
        "bones": {
            "root": {"translate": [key(0, x=0, y=0), key(0.12, x=12, y=0), key(0.25, x=-48, y=0),
                                   key(0.5, x=0, y=0)]},
            "body": {"rotate": [key(0, angle=0), key(0.12, angle=-6), key(0.25, angle=12),
                                key(0.5, angle=0)]},
            "arm_front": {"rotate": [key(0, angle=0), key(0.12, angle=40), key(0.25, angle=-80),
                                     key(0.5, angle=0)]},
        },
        "events": [key(0.5, name="over")],
    }
    crit = {
        "duration": 0.7,
        "bones": {
            "root": {"translate": [key(0, x=0, y=0), key(0.2, x=20, y=0), key(0.35, x=-70, y=10),
                                   key(0.7, x=0, y=0)]},
            "body": {"scale": [key(0, x=1, y=1), key(0.2, x=1.15, y=1.15), key(0.35, x=1.25, y=0.9),
                               key(0.7, x=1, y=1)],
                     "rotate": [key(0, angle=0), key(0.2, angle=-10), key(0.35, angle=16),
                                key(0.7, angle=0)]},
            "arm_front": {"rotate": [key(0, angle=0), key(0.2, angle=60), key(0.35, angle=-110),
                                     key(0.7, angle=0)]},
            "arm_back": {"rotate": [key(0, angle=0), key(0.35, angle=50), key(0.7, angle=0)]},
        },
        "slots": {
            "body": {"color": [key(0, color="#FFFFFFFF"), key(0.2, color="#FFC0A0FF"),
                               key(0.45, color="#FFFFFFFF")]},
        },
        "events": [key(0.7, name="over")],
    }
    return {"moren": moren, "dianji": dianji, "attack": attack, "crit": crit}


# ---------------------------------------------------------------------------------------------
# Atlas packing and files

def pack(sprites, padding=2, width=512):
    """Shelves from the bottom, tallest first; returns the atlas height and sprite -> (x, y)."""
    order = sorted(sprites, key=lambda s: (-s.height, -s.width, s.name))
    x, y, shelf, places = padding, padding, 0, {}
    for s in order:
        if x + s.width + padding > width:
            x, y, shelf = padding, y + shelf + padding, 0
        places[s.name] = (x, y)
        x += s.width + padding
        shelf = max(shelf, s.height)
    height = 64
    while height < y + shelf + padding:
        height *= 2
    return height, places


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = bytearray()
    stride = width * 4
    for r in range(height):
        raw.append(0)
        raw += rows[r * stride:(r + 1) * stride]
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write_race(race, ids):
    name, colours = RACES[race]
    path = "Spine/UI/Monster/" + name
    sprites = shared_parts(race)
    skins = [{"name": "default", "attachments": {
        "shadow": {"shadow": {"region": "shadow", "x": PLACES["shadow"][0], "y": PLACES["shadow"][1]}},
        "arm_front": {"arm_front": {"region": "arm", "x": 0, "y": -18}},
        "arm_back": {"arm_back": {"region": "arm", "x": 0, "y": -18}},
        "leg_l": {"leg_l": {"region": "leg", "x": 0, "y": -14}},
        "leg_r": {"leg_r": {"region": "leg", "x": 0, "y": -14}},
    }}]
    for k, monster_id in enumerate(ids):
        parts = {
            "body": body_sprite(monster_id + "_body", k, colours),
            "head": head_sprite(monster_id + "_head", k, colours),
            "eyes": eyes_sprite(monster_id + "_eyes", k),
            "mark": mark_sprite(monster_id + "_mark", k, colours),
        }
        sprites.extend(parts.values())
        skins.append({"name": monster_id, "attachments": {
            slot: {slot: {"region": sprite.name, "x": PLACES[slot][0], "y": PLACES[slot][1]}}
            for slot, sprite in parts.items()}})
    width = 512
    height, places = pack(sprites, width=width)
    pixels = bytearray(width * height * 4)
    entries = []
    for s in sprites:
        x, y = places[s.name]
        image = s.render()
        for r in range(s.height):
            # Atlas rows run top to bottom; sprite rectangles count y from the bottom.
            dst = ((height - (y + s.height) + r) * width + x) * 4
            pixels[dst:dst + s.width * 4] = image[r * s.width * 4:(r + 1) * s.width * 4]
        entries.append({"name": s.name, "rect": [x, y, s.width, s.height]})
    skeleton = {
        "bones": BONES,
        "slots": [{"name": slot, "bone": bone, "attachment": slot} for slot, bone in SLOTS],
        "skins": skins,
        "events": ["over"],
        "animations": animations(),
    }
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(png(width, height, pixels))
    with open(os.path.join(OUT, name + ".atlas.json"), "w", encoding="utf-8") as f:
        json.dump({"texture": path, "sprites": entries}, f, indent=1, ensure_ascii=False)
        f.write("\n")
    with open(os.path.join(OUT, name + ".skel.json"), "w", encoding="utf-8") as f:
        json.dump(skeleton, f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("%-24s %d skins, atlas %dx%d" % (path, len(ids), width, height))


def main():
    with open(MONSTERS, encoding="utf-8") as f:
        monsters = json.load(f)
    by_race = {race: [] for race in RACES}
    for m in monsters:
        if m["raceType"] not in RACES:
            raise SystemExit("monster %s has no known race %r" % (m["id"], m["raceType"]))
        by_race[m["raceType"]].append(str(m["id"]))
    for race in sorted(RACES):
        write_race(race, sorted(by_race[race], key=lambda i: (len(i), i)))


if __name__ == "__main__":
    main()
