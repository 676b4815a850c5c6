#!/usr/bin/env python3
"""Makes the heir screen's node template, Prefab/UI/Main/IInherit/UIInheritPanel.json.

Laid out for 1080 x 1920. Each of the three heir items carries its own copy of the paper doll
("Role_Root", from make_paper_doll.doll_tree()), since a template holds no other template. The
texts are the template's own words; labels that show a typed name have rich text off, and
no text is drawn into an image.

Run by hand; the output is committed. Standard library only; every run gives the same bytes.
"""

import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_paper_doll import doll_tree  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
DARK = "#3A2E24"
LIGHT = "#FFF4D6"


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


def text(value, size, colour, alignment="MiddleCenter", rich=True):
    t = {"type": "Text", "text": value, "fontSize": size, "alignment": alignment,
         "color": colour, "raycastTarget": False}
    if not rich:
        t["supportRichText"] = False
    return t


def image(sprite, raycast=False):
    return {"type": "Image", "sprite": sprite, "raycastTarget": raycast}


def label(name, pos, size, value, font, colour, alignment="MiddleCenter", rich=True):
    return node(name, rect(pos, size), [text(value, font, colour, alignment, rich)])


def button(name, pos, size, caption, sprite="UI/Main/Button", anchor=(0.5, 0.5), font=48):
    return node(name, rect(pos, size, anchor),
                [{"type": "Image", "sprite": sprite}, {"type": "Button", "transition": "ColorTint"}],
                [node("Text", stretch(), [text(caption, font, "#FFFFFF")])])


def heir(i):
    doll = copy.deepcopy(doll_tree())
    # Twice the doll's own size, standing a little below the frame's middle.
    doll["rect"]["anchoredPosition"] = [0, -30]
    doll["scale"] = [2, 2, 1]
    return node("Heir%d" % i, rect(((i - 1) * 340, 0), (300, 480)), None, [
        node("Image", stretch(), [image("UI/Inherit/HeirFrame", raycast=True)]),
        doll,
    ])


def info_view():
    stats = [("Attack", "伤害："), ("AttackSpeed", "攻速："), ("CR", "暴击率："),
             ("CritHit", "暴击伤害："), ("Defence", "防御："), ("Shield", "护盾：")]
    children = [
        label("Header", (-330, 100), (300, 60), "属性", 40, DARK),
        node("HpBottom", rect((110, 100), (540, 60)), [image("UI/Main/Button")],
             [node("Text", stretch(), [text("", 40, "#FFFFFF")])]),
    ]
    for k, (name, caption) in enumerate(stats):
        x = -230 if k % 2 == 0 else 240
        y = 20 - 70 * (k // 2)
        children.append(label(name, (x, y), (440, 60), caption, 38, DARK, "MiddleLeft"))
    return node("InfoView", rect((0, -80), (1000, 300)), [image("UI/Main/Box")], children)


def couple():
    return node("Couple", rect((0, -410), (1000, 300)), [image("UI/Main/Box")], [
        node("IconCouple", rect((-370, 0), (220, 220)),
             [{"type": "Image", "sprite": {"atlas": "Atlas/Companion", "name": "Female_1000"},
               "raycastTarget": False}]),
        label("Header", (80, 105), (500, 56), "伴侣", 40, DARK),
        label("TxtCoupleName", (-10, 40), (300, 60), "", 40, DARK, "MiddleLeft", rich=False),
        label("TxtCoupleRace", (300, 40), (300, 60), "", 38, DARK, "MiddleLeft"),
        label("TxtCoupleBless", (130, -70), (620, 120), "", 34, DARK, "UpperLeft"),
    ])


def gene_bless():
    return node("GeneBless", rect((0, -665), (1000, 180)), [image("UI/Main/Box")], [
        node("IconBless", rect((-400, 0), (140, 140)), [{"type": "RawImage", "raycastTarget": False}], [
            label("Name", (330, 35), (500, 56), "", 40, DARK, "MiddleLeft"),
            label("Desc", (330, -30), (500, 56), "", 32, DARK, "MiddleLeft"),
        ]),
        label("Header", (360, 50), (220, 56), "传承祝福", 36, DARK),
    ])


def input_name():
    field = {"type": "InputField", "characterLimit": 8, "textComponent": "InputName/Text",
             "placeholder": "InputName/Placeholder"}
    return node("InputName", rect((0, 110), (520, 100)), [image("UI/Main/Field", True), field], [
        node("Placeholder", rect(size=(-40, 0), anchor=(0, 0), anchor_max=(1, 1)),
             [text("继承人的名字", 44, "#9A8E7E", rich=False)]),
        node("Text", rect(size=(-40, 0), anchor=(0, 0), anchor_max=(1, 1)),
             [text("", 44, DARK, rich=False)]),
        node("Gender", rect((-320, 0), (80, 80)), [image("UI/Common/Nothing")]),
        label("RaceText", (420, 0), (300, 80), "", 44, LIGHT, "MiddleLeft"),
    ])


def panel():
    light = node("Light", rect(size=(420, 420)), [image("UI/Inherit/Light")])
    return node("UIInheritPanel", stretch(), None, [
        node("Bg", stretch(), [image("UI/Inherit/InheritBg", raycast=True)]),
        label("Title", (0, 840), (700, 90), "选择继承人", 60, LIGHT),
        button("CloseBtn", (120, -80), (180, 90), "返回", "UI/Main/ButtonGrey", (0, 1), 40),
        button("TipsItemBtn", (-100, -80), (90, 90), "?", "UI/Main/ButtonGrey", (1, 1), 48),
        node("SelectRole", rect((0, 470), (1020, 480)), None, [heir(i) for i in range(3)]),
        light,
        input_name(),
        info_view(),
        couple(),
        gene_bless(),
        button("AdvertiseBtn", (-250, -850), (440, 120), "看广告重生"),
        button("BattleBtn", (250, -850), (440, 120), "出发"),
    ])


def main():
    path = os.path.join(ROOT, "Prefab/UI/Main/IInherit/UIInheritPanel.json")
    with open(path, "w", encoding="utf-8") as out:
        json.dump(panel(), out, ensure_ascii=False, indent=2)
        out.write("\n")
    print("Prefab/UI/Main/IInherit/UIInheritPanel.json")


if __name__ == "__main__":
    main()
