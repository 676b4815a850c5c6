#!/usr/bin/env python3
"""Makes the node templates of the between-fight rooms, the bag screen and the debug panel:
Prefab/UI/Battle/UISelectEventPanel.json, Prefab/UI/Battle/UIBattleEventPanel.json,
Prefab/UI/Bag/UIBagPanel.json and Prefab/UI/Battle/BattleDebugPanel.json.

Laid out for 1080 x 1920. The texts are the templates' own words; the labels the screens fill
start empty. The bag's detail view carries its own copy of the equipment comparison (from
make_ui_art.equip_compared(), the reward dialog's), since a template holds no other template.
Run by hand; the output is committed. Standard library only; every run gives the same bytes.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_art import equip_compared  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
DARK = "#3A2E24"
LIGHT = "#FFF4D6"
BUTTON = "UI/Main/Button"
BOX = "UI/Main/Box"


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), anchor_max=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return rect(anchor=(0, 0), anchor_max=(1, 1))


def node(name, r, components=None, children=None, **extra):
    n = {"name": name, "rect": r}
    n.update(extra)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def text(value, size, colour, alignment="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": alignment,
            "color": colour, "raycastTarget": False}


def image(sprite, raycast=False, colour=None, kind=None):
    i = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if colour:
        i["color"] = colour
    if kind:
        i["type_"] = kind
    return i


def label(name, pos, size, value, font, colour=DARK, alignment="MiddleCenter"):
    return node(name, rect(pos, size), [text(value, font, colour, alignment)])


def button(name, pos, size, caption=None, font=44, children=None, active=True):
    kids = [node("Text", stretch(), [text(caption, font, "#FFFFFF")])] if caption is not None else []
    kids += children or []
    extra = {} if active else {"active": False}
    return node(name, rect(pos, size),
                [image(BUTTON, raycast=True), {"type": "Button", "transition": "ColorTint"}],
                kids, **extra)


def panel_root(name, children):
    return node(name, stretch(), None, children)


# --- the room panel ------------------------------------------------------------------------

def product_button(name, x):
    return button(name, (x, 0), (300, 300), None, children=[
        label("Text", (0, 60), (280, 80), "", 40, "#FFFFFF"),
        label("Gold", (0, -70), (280, 70), "", 44, "#FFD54A"),
    ])


def store_view():
    return node("StoreView", stretch(), None, [
        node("BGBlack", stretch(), [image(BOX, colour="#000000B0")], active=False),
        node("EventView", rect((0, 0), (1000, 700)), [image(BOX)], [
            label("Title", (0, 270), (800, 80), "商店", 52),
            node("Options", rect((0, 20), (960, 320)), None, [
                product_button("SkillBtn", -320),
                product_button("EquipBtn", 0),
                product_button("BlessBtn", 320),
            ]),
            button("CancelBtn", (0, -260), (360, 110), "离开"),
        ], active=False),
    ], active=False)


def recover_view():
    return node("RecoverView", stretch(), None, [
        node("EventView", rect((0, 0), (1000, 700)), [image(BOX)], [
            label("Title", (0, 270), (800, 80), "休息", 52),
            node("Options", rect((0, 0), (960, 320)), None, [
                button("SkillUpgradeBtn", (-320, 0), (300, 300), "技能升级", 40),
                button("GoldBtn", (0, 0), (300, 300), "金币", 40),
                button("InheritedBtn", (320, 0), (300, 300), "遗传点", 40),
            ]),
        ], active=False),
    ], active=False)


def select_event_panel():
    return panel_root("UISelectEventPanel", [
        node("RandomEventView", stretch(), active=False),
        store_view(),
        recover_view(),
        node("Button", rect((0, -500), (1000, 160)), None, [
            button("RandomBtn", (-250, 0), (420, 130), "随机事件"),
            button("RecoverBtn", (250, 0), (420, 130), "休息"),
        ]),
    ])


# --- the battle event dialog ---------------------------------------------------------------

def battle_event_panel():
    options = [button("Option%d" % i, (0, 150 - 150 * i), (820, 120), "", 40) for i in range(4)]
    return panel_root("UIBattleEventPanel", [
        node("EventView", rect((0, 0), (1000, 1000)), [image(BOX)], [
            label("textTitle", (0, 380), (900, 180), "", 44),
            node("Options", rect((0, -100), (900, 640)), None, options),
        ]),
        node("ResultView", rect((0, 0), (1000, 1000)), [image(BOX)], [
            label("textDialogue", (0, 330), (900, 260), "", 42),
            node("imgOptionBg", rect((0, -150), (900, 560)), [image(BOX)], [
                label("textOptionDes", (0, 160), (840, 180), "", 38),
                label("textOptionAward", (0, -20), (840, 140), "", 38, "#2E7D32"),
                button("btnSure", (0, -200), (360, 110), "确定"),
            ]),
        ], active=False),
    ])


# --- the bag screen ------------------------------------------------------------------------

def bag_cell():
    return node("Cell", rect((0, 0), (180, 180)), None, [
        node("Item", stretch(), None, [
            node("Box", stretch(), [image(BOX, colour="#FFFFFF")]),
            node("SkillIcon", rect((0, 0), (140, 140)),
                 [{"type": "RawImage", "raycastTarget": False}], [
                     label("Level", (0, -60), (160, 40), "", 30, "#FFFFFF"),
                 ]),
            node("Goods", rect((0, 0), (140, 140)), [image("UI/Common/Nothing")]),
            node("SellItem", stretch(), [image(BOX, colour="#00000080")], [
                label("DisCard", (0, 0), (170, 60), "弃置", 36, "#FF6B6B"),
                label("Price", (0, 0), (170, 60), "", 40, "#FFD54A"),
            ], active=False),
        ]),
    ])


def scroll_view():
    return node("ScrollView", rect((0, 60), (1000, 1000)),
                [image(BOX, raycast=True, colour="#FFFFFF40"), {"type": "RectMask2D"},
                 {"type": "LoopScrollRect", "content": "BottomPlate/ScrollView/Content",
                  "cellTemplate": "BottomPlate/ScrollView/Cell",
                  "vertical": True, "constraintCount": 5, "spacing": [10, 10],
                  "padding": [15, 15]}],
                [node("Content", rect()), bag_cell()])


def goods_view():
    return node("BagGoodsView", rect((0, 0), (960, 1200)), [image(BOX, raycast=True)], [
        node("Title", rect((0, 520), (600, 90)), None, [
            node("Text", stretch(), [text("", 48, DARK)])]),
        equip_compared((0, 80)),
        node("Other", rect((0, 100), (900, 700)), None, [
            node("Box", rect((0, 200), (900, 260)), None, [
                node("SkillIcon", rect((-300, 0), (180, 180)),
                     [{"type": "RawImage", "raycastTarget": False}], [
                         label("Level", (0, -80), (180, 40), "", 30, DARK)]),
                node("GoodsIcon", rect((-300, 0), (180, 180)), [image("UI/Common/Nothing")]),
                label("Name", (150, 0), (500, 80), "", 44, DARK, "MiddleLeft"),
            ]),
            node("Bg", rect((0, -150), (900, 380)), [image(BOX)], [
                label("Describe", (0, 90), (840, 160), "", 34, DARK, "UpperLeft"),
                label("Story", (0, -90), (840, 160), "", 30, "#6D5B4B", "UpperLeft"),
            ]),
        ]),
        button("SureBtn", (-220, -480), (380, 120), ""),
        button("ExitBtn", (220, -480), (380, 120), "返回"),
    ], active=False)


def bag_panel():
    return panel_root("UIBagPanel", [
        node("BottomPlate", rect((0, 0), (1040, 1700)), [image(BOX, raycast=True)], [
            node("Title", rect((0, 780), (500, 90)), None, [
                node("Text", stretch(), [text("", 52, DARK)])]),
            node("CellNumber", rect((300, 700), (360, 60)), None, [
                node("Text", stretch(), [text("", 34, DARK, "MiddleRight")])]),
            scroll_view(),
            node("ButtonItem", rect((0, -640), (1000, 300)), None, [
                button("LeftBtn", (-330, 70), (300, 110), ""),
                button("RightBtn", (330, 70), (300, 110), ""),
                button("DiscardBtn", (0, 70), (300, 110), ""),
                button("TipsBtn", (-330, -70), (300, 110), "说明"),
                button("CloseBtn", (330, -70), (300, 110), "关闭"),
            ]),
            node("SellItem", rect((0, -640), (1000, 300)), None, [
                button("SureBtn", (-220, 0), (380, 120), ""),
                button("CancelBtn", (220, 0), (380, 120), ""),
            ], active=False),
            button("UnlockBtn", (0, -470), (360, 90), "解锁槽位", 36),
        ]),
        goods_view(),
        node("TipsItem", stretch(), [image(BOX, raycast=True, colour="#000000B0")], [
            label("Text", (0, 100), (900, 400), "点击物品查看详情；弃置或售卖可清理背包槽位。", 40,
                  "#FFFFFF"),
            button("CloseTipsBtn", (0, -300), (300, 110), "关闭"),
        ], active=False),
    ])


# --- the debug panel -----------------------------------------------------------------------

DEBUG_ACTIONS = ["DeleteSave", "TestSkill", "PlayerAddEffect", "AddCardPackage", "AddCard",
                 "AddBless"]


def debug_panel():
    buttons = [button(name + "Btn", (-250 + 500 * (i % 2), 60 - 130 * (i // 2)), (460, 110),
                      name, 34)
               for i, name in enumerate(DEBUG_ACTIONS)]
    return panel_root("BattleDebugPanel", [
        node("Bg", rect((0, 0), (1040, 700)), [image(BOX, raycast=True)], [
            node("Input", rect((0, 250), (960, 100)),
                 [image("UI/Main/Field", raycast=True), {"type": "InputField", "textComponent": "Bg/Input/Text"}],
                 [node("Text", stretch(), [text("", 40, DARK, "MiddleLeft")])]),
            node("Buttons", rect((0, -80), (1000, 420)), None, buttons),
        ]),
    ])


OUTPUTS = [
    ("Prefab/UI/Battle/UISelectEventPanel.json", select_event_panel),
    ("Prefab/UI/Battle/UIBattleEventPanel.json", battle_event_panel),
    ("Prefab/UI/Bag/UIBagPanel.json", bag_panel),
    ("Prefab/UI/Battle/BattleDebugPanel.json", debug_panel),
]


def main():
    for relative, make in OUTPUTS:
        path = os.path.join(ROOT, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            json.dump(make(), out, ensure_ascii=False, indent=2)
            out.write("\n")
        print(relative)


if __name__ == "__main__":
    main()
