#!/usr/bin/env python3
"""Makes the battle screen's node templates and its tutorial stage:

    Prefab/UI/Battle/UIBattlePanel.json        the panel: the backdrop "BattleScene" first, "Pos" with the two camps' five cells
                                               each ("Pos/Player", "Pos/Enemy"), "HudView", the
                                               HUD "PlayerView", the card table, the card
                                               description box "EffectItem", "GameOver" and the
                                               inactive "StartBtn"
    Prefab/UI/Battle/Scene/Rock.json, Bush.json the backdrop's scenery pieces
    Prefab/UI/Battle/Item/UIHudTextItem.json   one floating number (label "Hp")
    Prefab/UI/Battle/UISettlementPanel.json    the settlement dialog
    Prefab/UI/Battle/UIBattleSettingsPanel.json the pause menu ("btnMute", "btnBack", "btnAbandon")
    Prefab/Effect/...                          the cells' effects and the relic spirit
    Tutorial/newbie_battle_ui.json             the battle tutorial ("SayHi", "InfoRect")

A cell carries a copy of the paper doll's tree (tools/make_paper_doll.py doll_tree()) and of the
card table (Prefab/UI/Battle/CardWorld/CardWorldTable.json), since a template holds no other
template. Labels are sized for the font's line height (about 1.3 x the font size).

Run by hand; the outputs are committed. Standard library only; every run gives the same bytes.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_paper_doll import doll_tree, write_json  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
WHITE = "UI/Battle/White"
LINE = 1.3

HP_COLOUR = "#D83A2E"
MP_COLOUR = "#3A7BE0"
TEXT_COLOUR = "#FFF4D6"
EFFECTS = ["BeAttack", "Fire", "Frozen", "Silent", "Poison", "Vertigo", "Weak"]
SHIELDS = ["Red", "Green", "Blue", "Purple", "Yellow", "Normal"]
RACES = ["Red", "Green", "Blue", "Purple", "Yellow"]
HUD = "UI/Battle/Hud/"
PAUSE = "UI/Battle/Pause/"
SKILL_FRAME = "UI/Common/BoxQuality/Icon/Icon_"


def node(name, pos=(0, 0), size=(0, 0), components=None, children=None, **rect):
    r = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    r.update({k: v for k, v in rect.items() if k != "active"})
    n = {"name": name, "rect": r}
    if "active" in rect:
        n["active"] = rect["active"]
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def stretch(name, components=None, children=None):
    n = {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite=WHITE, colour="#FFFFFF", **extra):
    c = {"type": "Image", "sprite": sprite, "color": colour, "raycastTarget": False}
    c.update(extra)
    return c


def text(content, size, colour=TEXT_COLOUR, align="MiddleCenter", font=None):
    c = {"type": "Text", "text": content, "fontSize": size, "alignment": align, "color": colour,
         "raycastTarget": False, "horizontalOverflow": "Overflow"}
    if font:
        c["font"] = font
    return c


def label(name, content, size, width, pos=(0, 0), **kw):
    return node(name, pos, (width, round(size * LINE)), [text(content, size, **kw)])


def bar(name, fill_name, colour, pos, width=120, height=14):
    fill = node(fill_name, (0, 0), (width - 4, height - 4),
                [image(WHITE, colour, imageType="Filled", fillMethod="Horizontal", fillOrigin=0,
                       fillAmount=1.0)])
    return node(name, pos, (width, height), [image("UI/Battle/BarFrame")], [fill], active=False)


def cell(index):
    role = node("UIRoleItem", (0, 0), (140, 180), children=[doll_tree()], active=False)
    monster = node("UIMonsterItem", (0, 0), (140, 180),
                   children=[node("Spine", (0, -50), (140, 180))], active=False)
    return node(str(index), (0, 0), (160, 200),
                [{"type": "StatsComponent", "definitions": "Stats/Figure", "health": "Hp",
                  "startPaused": True}],
                [role, monster,
                 bar("HpBottom", "Hp", HP_COLOUR, (0, -112)),
                 bar("MpBottom", "Mp", MP_COLOUR, (0, -128), height=10)])


# The cells of a camp, index 0 to 4, the hero's (or the boss's) cell 2 in the middle.
# Three in front, two behind, far enough apart that no figure covers another's bars.
CELL_PLACES = [(-230, 300), (-420, 170), (-230, 40), (-420, -90), (-230, -220)]


def camp(name, mirror):
    cells = []
    for i, (x, y) in enumerate(CELL_PLACES):
        c = cell(i)
        c["rect"]["anchoredPosition"] = [-x if mirror else x, y]
        cells.append(c)
    return node(name, (0, 0), (0, 0), children=cells)


SKILL_SLOTS = 4
SHIELD_SLOTS = 4


def button(name, pos, size, sprite, children=None, **kw):
    return node(name, pos, size, [image(sprite, raycastTarget=True), {"type": "Button"}],
                children, **kw)


def skill_button(index):
    # The icon node carries the rarity frame and takes the taps; the mask lies over it.
    icon = node("SkillIcon", (0, 10), (120, 120),
                [image(SKILL_FRAME + "1", raycastTarget=True)], [
                    node("Icon", (0, 0), (100, 100), [{"type": "RawImage", "raycastTarget": False}]),
                    label("Name", "", 20, 160, (0, 76)),
                    label("Level", "", 20, 100, (0, -44)),
                ])
    mask = node("imgCdMask", (0, 10), (120, 120),
                [image(WHITE, "#000000AA", imageType="Filled", fillMethod="Vertical",
                       fillOrigin=0, fillAmount=1.0)], active=False)
    mp = label("MpText", "0", 22, 100, (0, -64), colour="#9CC8FF")
    return node(str(index), ((index - (SKILL_SLOTS - 1) / 2) * 150, 0), (140, 180),
                children=[icon, mask, mp])


def shield_slot(index):
    return node(str(index), (-150 + index * 70, 0), (56, 56),
                [{"type": "RawImage", "raycastTarget": False}],
                [label("Text", "0", 20, 56, (14, -20))], active=False)


def player_view():
    return stretch("PlayerView", children=[
        node("Hp", (-250, 880), (400, 30), [image(WHITE, HP_COLOUR, imageType="Filled",
                                                  fillMethod="Horizontal", fillOrigin=0,
                                                  fillAmount=1.0)],
             [label("Text", "0/0", 26, 400)]),
        node("Mp", (-250, 840), (400, 22), [image(WHITE, MP_COLOUR, imageType="Filled",
                                                  fillMethod="Horizontal", fillOrigin=0,
                                                  fillAmount=1.0)],
             [label("Text", "0/0", 20, 400)]),
        node("Shield", (-250, 800), (200, 36), children=[label("Text", "0", 26, 200)],
             active=False),
        label("Level", "关卡1/1", 36, 300, (300, 880)),
        node("ModelIndex", (450, 830), (120, 40), children=[label("Text", "M0", 24, 120)]),
        node("IsElite", (300, 820), (72, 72), [image("UI/Battle/EliteSign")], active=False),
        node("InfoRect", (-250, 850), (440, 110)),
        node("BuffItems", (-250, 760), (400, 48),
             children=[shield_slot(i) for i in range(SHIELD_SLOTS)]),
        node("Gold", (160, 780), (200, 44), [image(HUD + "Gold")],
             [label("Text", "0", 28, 140, (20, 0))]),
        node("Points", (380, 780), (200, 44), [image(HUD + "Points")],
             [label("Text", "0", 28, 140, (20, 0))]),
        button("PauseBtn", (470, 700), (90, 90), HUD + "PauseBtn"),
        button("AccelerateBtn", (360, 700), (110, 90), HUD + "SpeedBtn",
               [label("Text", "X1", 34, 110)]),
        node("Info", (-440, 640), (160, 300), children=[
            button("BlessBtn", (0, 100), (90, 90), HUD + "BlessBtn"),
            button("RoleBtn", (0, 0), (90, 90), HUD + "RoleBtn",
                   [node("RedItem", (36, 36), (24, 24), [image(WHITE, "#FF3030")],
                         active=False)]),
            button("BagBtn", (0, -100), (90, 90), HUD + "BagBtn"),
        ]),
        node("CardBattleOpt", (440, 40), (160, 200), children=[
            button("BtnRoleInfo", (0, 50), (90, 90), HUD + "RoleBtn"),
            button("BtnSellCard", (0, -50), (90, 90), HUD + "SellBtn"),
        ]),
        node("SkillList", (0, 60), (600, 180),
             children=[skill_button(i) for i in range(SKILL_SLOTS)]),
        node("Replace", (0, 170), (500, 50), [image(WHITE, "#00000099")],
             [label("Text", "点击一个技能，用新技能替换它", 28, 480)], active=False),
    ])


def settings_panel():
    # The buttons lie on the box, as its siblings, so their paths are the code's.
    box = node("Box", (0, 0), (600, 640), [image(PAUSE + "Box")],
               [label("Title", "暂停", 48, 400, (0, 240))])
    buttons = [
        button("btnMute", (0, 100), (360, 100), PAUSE + "Button", [label("Text", "静音", 36, 340)]),
        button("btnBack", (0, -30), (360, 100), PAUSE + "Button", [label("Text", "继续战斗", 36, 340)]),
        button("btnAbandon", (0, -160), (360, 100), PAUSE + "AbandonButton",
               [label("Text", "放弃本局", 36, 340)]),
    ]
    return {"name": "UIBattleSettingsPanel",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "children": [box] + buttons}


def card_table():
    with open(os.path.join(ROOT, "Prefab/UI/Battle/CardWorld/CardWorldTable.json"),
              encoding="utf-8") as f:
        table = json.load(f)
    # Inside the panel, the table's node paths start from the panel's root.
    for comp in table.get("components", []):
        if comp.get("type") != "CardWorldManager":
            continue
        for key, value in list(comp.items()):
            if key in ("multiplePooler", "CardRootTran", "CardSpawnTran", "TxtCardWorldCapacity",
                       "BattlePanelImage", "mSellArea"):
                comp[key] = "CardWorldTable" if value == "." else "CardWorldTable/" + value
    # Below the fight: the table fills the lower part of the screen.
    table["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0]}
    return table


# The battle scene's backdrop: speeds in pixels per world-speed unit and second. The ground, its
# scenery and the shop stall move together; at world speed 10 the stall walks from SHOP_START to
# SHOP_STOP, beside the hero (cell 2 stands at x -260), in the 2.3 s of a shop's arrival.
GROUND_SPEED = 35.0
SHOP_STOP = -55
SHOP_START = SHOP_STOP + GROUND_SPEED * 10 * 2.3
SCENE = "UI/Battle/Scene/"


def image_layer(name, sprite, y, height, speed):
    tile = node("Tile", (0, 0), (1080, height), [image(SCENE + sprite)])
    return node(name, (0, y), (1080, height),
                [{"type": "ScrollingImageLayer", "speed": speed, "direction": [-1, 0]}], [tile])


def spawner(name, piece, interval, y):
    return node(name, (0, 0), (0, 0), [
        {"type": "ObjectPooler", "names": [piece], "templates": ["Prefab/UI/Battle/Scene/" + piece]},
        {"type": "ScenerySpawner", "pool": piece, "interval": interval,
         "spawnPosition": [640, y, 0], "bounds": [-700, -200, 1400, 1400],
         "minSize": 0.7, "maxSize": 1.3, "minRotation": -8, "maxRotation": 8},
    ])


def scenery_piece(name):
    return node(name, (0, 0), (48, 48), [
        image(SCENE + name),
        {"type": "ScrollingObject", "speed": GROUND_SPEED, "direction": [-1, 0, 0]},
    ])


def battle_scene():
    sky = stretch("Sky", [{"type": "RawImage", "texture": SCENE + "Sky", "uvRect": [0, 0, 4, 1],
                           "raycastTarget": False},
                          {"type": "ScrollingTextureLayer", "speed": 0.002, "direction": [1, 0]}])
    shop = node("Shop", (SHOP_START, 380), (220, 200), [
        image(SCENE + "ShopStall"),
        {"type": "ScrollingObject", "speed": GROUND_SPEED, "direction": [-1, 0, 0]},
    ], active=False)
    return stretch("BattleScene", [
        {"type": "WorldSpeedController", "speed": 0, "acceleration": 0, "minSpeed": 0,
         "maxSpeed": 10},
        {"type": "BattleSceneEventSystem", "ShopObject": "BattleScene/Shop"},
    ], [
        sky,
        image_layer("FarHills", "FarHills", 420, 200, 8.0),
        image_layer("Trees", "Trees", 330, 180, 20.0),
        image_layer("Ground", "Ground", 150, 300, GROUND_SPEED),
        spawner("Rocks", "Rock", 9.0, 270),
        spawner("Bushes", "Bush", 13.0, 290),
        shop,
    ])


def battle_panel():
    pos = node("Pos", (0, 380), (1080, 760),
               children=[camp("Player", False), camp("Enemy", True)])
    effect_item = node("EffectItem", (0, 80), (640, 220), [image("UI/Battle/CardDescBox")], [
        node("Name", (0, 70), (600, 52), children=[label("Text", "", 34, 600)]),
        label("Text", "", 26, 600, (0, -20)),
    ], active=False)
    game_over = node("GameOver", (0, 300), (560, 180), [image("UI/Battle/GameOver")],
                     [label("Text", "战斗失败", 64, 520, colour="#FFD8C8")], active=False)
    start = node("StartBtn", (0, -100), (280, 80),
                 [image("UI/Main/Button", raycastTarget=True), {"type": "Button"}],
                 [label("Text", "开始", 36, 260)], active=False)
    return {"name": "UIBattlePanel",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "children": [battle_scene(), pos, card_table(), stretch("HudView"), player_view(), effect_item,
                         game_over, start]}


def hud_text_item():
    return node("UIHudTextItem", (0, 0), (160, 60),
                children=[label("Hp", "0", 40, 160, font="Font/NormalFont", colour="#FFFFFF")])


def settlement_panel():
    dialogue = node("Dialogue", (0, 80), (900, 1000), [image("UI/Battle/SettlementBox")], [
        node("Content", (0, 40), (820, 860),
             [text("", 36, align="MiddleCenter") | {"horizontalOverflow": "Wrap",
                                                     "lineSpacing": 1.0}]),
    ])
    inherit = node("Inherit", (0, 80), (900, 1000), [image("UI/Battle/SettlementBox")], [
        node("Bottom", (0, -380), (820, 200), children=[
            node("Gold", (0, -40), (400, 60), children=[label("Text", "0", 36, 400)]),
            label("Title", "", 30, 800, (0, 50)),
        ]),
    ], active=False)
    button = node("Button", (0, -560), (280, 80),
                  [image("UI/Main/Button", raycastTarget=True), {"type": "Button"}],
                  [label("Text", "继续", 36, 260)])
    return {"name": "UISettlementPanel",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "children": [dialogue, inherit, button]}


def effect(name, sprite, size):
    return node(name, (0, 0), (size, size), [image("UI/Battle/Effect/" + sprite)])


def effects():
    out = {"Prefab/Effect/Skill/10000": effect("10000", "Skill", 150),
           "Prefab/Effect/RelicsSprite": effect("RelicsSprite", "Relics", 140)}
    for name in EFFECTS:
        out["Prefab/Effect/Buff/" + name] = effect(name, name, 140)
    for colour in SHIELDS:
        out["Prefab/Effect/Shield/Shield_" + colour] = effect("Shield_" + colour,
                                                              "Shield_" + colour, 180)
    for race in RACES:
        out["Prefab/Effect/MonsterDeath/" + race + "Death"] = effect(race + "Death",
                                                                     race + "Death", 140)
    return out


def tutorial():
    return {"objects": [
        {"name": "SayHi",
         "text": "欢迎来到战场！你的英雄会自动与怪物战斗，打败这一波怪物就能前往下一关。"},
        {"name": "InfoRect",
         "text": "这里是英雄的生命、法力和护盾。生命归零时，这一代英雄的旅程就结束了。"},
    ]}


def main():
    write_json("Prefab/UI/Battle/UIBattlePanel.json", battle_panel())
    write_json("Prefab/UI/Battle/Item/UIHudTextItem.json", hud_text_item())
    write_json("Prefab/UI/Battle/UISettlementPanel.json", settlement_panel())
    write_json("Prefab/UI/Battle/UIBattleSettingsPanel.json", settings_panel())
    for piece in ("Rock", "Bush"):
        write_json("Prefab/UI/Battle/Scene/" + piece + ".json", scenery_piece(piece))
    for path, tree in effects().items():
        write_json(path + ".json", tree)
    write_json("Tutorial/newbie_battle_ui.json", tutorial())


if __name__ == "__main__":
    main()
