#!/usr/bin/env python3
"""Makes the node templates of the gene and genealogy screens, laid out for 1080 x 1920:

    Prefab/UI/Main/Gene/UIGenePanel.json                  the gene screen: two tiers of gene
                                                          pages, the points, the page buttons
    Prefab/UI/Common/UICheckGenePanel.json                the gene dialog
    Prefab/UI/Main/Genealogy/UIGenealogyPanel.json        the family rows, each with a paper
                                                          doll (the "Role_Root" tree of
                                                          tools/make_paper_doll.py, copied in)
    Prefab/UI/Main/Genealogy/UIGenealogyCheckPanel.json   a generation's blessings
    Prefab/UI/Main/Genealogy/UIAdditionPanel.json         the spouses' bonuses

The sprites are tools/make_ui_art.py's. Labels that show a typed name (hero, family, spouse)
have rich text off, so a name with tags in it is shown as typed. Run by hand; the outputs are
committed. Standard library only; every run gives the same bytes.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_paper_doll import doll_tree, write_json  # noqa: E402

LIGHT_TEXT = "#FFF4D6"
DARK_TEXT = "#3A2A1E"
GOLD_TEXT = "#FFD35A"


def rect(size=(0, 0), pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return rect(anchor=(0, 0), anchor_max=(1, 1))


def node(name, r, components=None, children=None, active=True):
    n = {"name": name, "rect": r}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def text(value="", size=40, colour=LIGHT_TEXT, align="MiddleCenter", rich=True, wrap=False):
    t = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": colour,
         "raycastTarget": False}
    if not rich:
        t["supportRichText"] = False
    if not wrap:
        t["horizontalOverflow"] = "Overflow"
    return t


def image(sprite, raycast=False, colour=None):
    i = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if colour:
        i["color"] = colour
    return i


def raw_image():
    return {"type": "RawImage", "raycastTarget": False}


def button():
    return {"type": "Button", "transition": "ColorTint"}


def label_button(name, r, sprite, label, size=40):
    return node(name, r, [image(sprite, raycast=True), button()],
                [node("Text", stretch(), [text(label, size)])])


def markers(name, r, count=3, size=28):
    step = size + 8
    first = -(count - 1) * step / 2
    return node(name, r, children=[
        node(str(i), rect((size, size), (first + i * step, 0)), [image("UI/Gene/Marker")],
             active=False) for i in range(count)])


# ---------------------------------------------------------------------------------------------
# The gene screen.

GENE_ITEM = (440, 410)
GENE_PAGE = (960, 1320)


def gene_item(i):
    """A gene on a page: the whole box is its tap area."""
    return node(f"Gene{i}", rect(GENE_ITEM), [image("UI/Gene/ItemBox", raycast=True), button()], [
        node("GeneIcon", rect((160, 160), (0, -100), (0.5, 1)), [raw_image()]),
        node("Name", rect((400, 50), (0, -210), (0.5, 1)), [text("", 40)]),
        node("Level", rect((110, 56), (-140, -50), (0.5, 1)), [image("UI/Gene/SwitchBtn")],
             [node("Text", stretch(), [text("0", 34)])]),
        markers("Item", rect((140, 30), (130, -50), (0.5, 1))),
        node("Button", rect((320, 90), (0, 60), (0.5, 0)), [image("UI/Main/Button")], [
            node("Price", rect((90, 80), (-110, 0)), [text("0", 40, GOLD_TEXT)]),
            node("Text", rect((220, 80), (40, 0)), [text("", 36)]),
            node("AdText", rect((300, 80)), [text("看广告", 36)], active=False),
        ]),
    ])


def gene_tier(name):
    grid = node("Grid", stretch(), [
        {"type": "GridLayoutGroup", "cellSize": list(GENE_ITEM), "spacing": [40, 30],
         "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "UpperCenter",
         "paddingTop": 20}], [gene_item(i) for i in range(6)])
    page = node("Page", rect(GENE_PAGE), children=[grid])
    carousel = node("List", stretch(), [image("UI/Common/Nothing", raycast=True,
                                              colour="#FFFFFF00")], [page])
    return node(name, rect(GENE_PAGE, (-30, -40)), [{"type": "RectMask2D"}], [carousel])


def gene_panel():
    return node("UIGenePanel", stretch(), children=[
        node("Bg", stretch(), [image("UI/Gene/Backdrop", raycast=True)]),
        node("LeftTop", rect((520, 220), (40, -60), (0, 1), pivot=(0, 1)), children=[
            node("Text", rect((300, 80), (0, 0), (0, 1), pivot=(0, 1)),
                 [text("遗传", 60, align="MiddleLeft")]),
            node("ClickTips", rect((520, 50), (0, -90), (0, 1), pivot=(0, 1)),
                 [text("", 30, align="MiddleLeft")]),
            label_button("SwitchBtn", rect((240, 80), (0, -150), (0, 1), pivot=(0, 1)),
                         "UI/Gene/SwitchBtn", "切换", 36),
        ]),
        node("RightTop", rect((420, 110), (-40, -60), (1, 1), pivot=(1, 1)), children=[
            node("Title", rect((200, 100), (-300, 0), (1, 0.5)), [text("遗传点", 36)]),
            node("Number", rect((140, 100), (-150, 0), (1, 0.5)), [text("0", 56, GOLD_TEXT)]),
            label_button("AddPointsBtn", rect((90, 90), (-50, 0), (1, 0.5)), "UI/Main/Button",
                         "+", 56),
        ]),
        gene_tier("DominantGene"),
        gene_tier("ImplicitGene"),
        node("TopBtn", rect((120, 120), (-70, 260), (1, 0.5)),
             [image("UI/Gene/PageUp", raycast=True), button()]),
        node("DownBtn", rect((120, 120), (-70, -360), (1, 0.5)),
             [image("UI/Gene/PageDown", raycast=True), button()]),
        label_button("ExplainBtn", rect((260, 110), (-300, 110), (0.5, 0)), "UI/Main/Button",
                     "说明"),
        label_button("CloseBtn", rect((260, 110), (300, 110), (0.5, 0)), "UI/Main/Button", "返回"),
    ])


def check_gene_panel():
    box = node("Box", rect((860, 1040)), [image("UI/Gene/DialogBox", raycast=True)], [
        node("BoxQuality", rect((780, 300), (0, -40), (0.5, 1), pivot=(0.5, 1)), children=[
            node("Icon", rect((220, 220), (-240, 0)), [raw_image()]),
            node("Name", rect((440, 70), (140, 60)), [text("", 52, align="MiddleLeft")]),
            node("Level", rect((130, 64), (-10, -40)), [image("UI/Gene/SwitchBtn")],
                 [node("Text", stretch(), [text("1", 38)])]),
            markers("Item", rect((160, 30), (200, -40))),
        ]),
        node("Describe", rect((760, 380), (0, -30)), children=[
            node("Text", rect((760, 120), (0, 110)), [text("", 40, wrap=True)]),
            node("Story", rect((760, 200), (0, -80)), [text("", 36, GOLD_TEXT, wrap=True)]),
        ]),
        node("Price", rect((300, 70), (0, 250), (0.5, 0)), [text("0", 48, GOLD_TEXT)]),
        label_button("SureBtn", rect((380, 120), (0, 110), (0.5, 0)), "UI/Main/Button", "解锁", 48),
        label_button("CloseBtn", rect((100, 100), (-20, -20), (1, 1), pivot=(1, 1)),
                     "UI/Main/ButtonGrey", "×", 56),
    ])
    return node("UICheckGenePanel", stretch(), children=[box])


# ---------------------------------------------------------------------------------------------
# The genealogy.

ROW = (1000, 330)
SIDE = (390, 300)


def side(name, x, sprite):
    return node(name, rect(SIDE, (x, 0)), [image(sprite)], [
        node("Couple", rect((370, 170), (0, -10), (0.5, 1), pivot=(0.5, 1)), children=[
            node("Icon", rect((96, 96), (60, -50), (0, 1)), [image("UI/Common/Nothing")]),
            node("Name", rect((250, 50), (-10, -30), (1, 1), pivot=(1, 0.5)),
                 [text("", 34, align="MiddleLeft", rich=False)]),
            node("Attributes", rect((250, 100), (-10, -100), (1, 1), pivot=(1, 0.5)),
                 [text("", 26, align="UpperLeft", wrap=True)]),
        ]),
        node("Role", rect((370, 120), (0, 10), (0.5, 0), pivot=(0.5, 0)), children=[
            node("Generation", rect((370, 50), (0, 80)), [text("", 34, GOLD_TEXT, rich=False)]),
            node("Describe", rect((370, 50), (0, 25)), [text("", 28)]),
        ]),
    ])


def genealogy_item():
    role = node("Role", rect((200, 300)), children=[
        dict(doll_tree(), rect=rect((140, 180), (0, 60), (0.5, 0), pivot=(0.5, 0))),
        node("Name", rect((220, 50), (0, 5), (0.5, 0), pivot=(0.5, 0)),
             [text("", 32, rich=False)]),
    ])
    return node("UIGenealogyItem", rect(ROW, anchor=(0.5, 1), pivot=(0.5, 1)), children=[
        node("Button", stretch(), [image("UI/Common/Nothing", raycast=True, colour="#FFFFFF00"),
                                   button()]),
        side("Left", -295, "UI/Genealogy/RowLeft"),
        side("Right", 295, "UI/Genealogy/RowRight"),
        role,
    ])


def genealogy_panel():
    scroll = node("ScrollView", rect((1000, 1380), (0, 20)), [
        image("UI/Common/Nothing", raycast=True, colour="#FFFFFF00"),
        {"type": "LoopScrollRect", "viewport": "ScrollView/Viewport",
         "content": "ScrollView/Viewport/Content", "cellTemplate": "ScrollView/UIGenealogyItem",
         "vertical": True, "constraintCount": 1, "cellSize": list(ROW), "spacing": [0, 20],
         "inertia": True, "decelerationRate": 0.135}], [
        node("Viewport", stretch(), [{"type": "RectMask2D"}], [
            node("Content", rect((1000, 0), anchor=(0.5, 1), pivot=(0.5, 1))),
        ]),
        genealogy_item(),
    ])
    return node("UIGenealogyPanel", stretch(), children=[
        node("Bg", stretch(), [image("UI/Genealogy/Backdrop", raycast=True)]),
        node("Title", rect((600, 90), (0, -80), (0.5, 1)), [text("族谱", 64)]),
        node("InheritedNum", rect((900, 70), (0, -170), (0.5, 1)),
             [text("", 44, GOLD_TEXT, rich=False)]),
        scroll,
        label_button("AdditionBtn", rect((300, 110), (-340, 110), (0.5, 0)), "UI/Main/Button",
                     "家族加成"),
        label_button("ExplainBtn", rect((260, 110), (0, 110), (0.5, 0)), "UI/Main/Button", "说明"),
        label_button("CloseBtn", rect((260, 110), (340, 110), (0.5, 0)), "UI/Main/Button", "返回"),
    ])


def skill_item(name, r=None, active=True):
    return node(name, r or rect((200, 260)), children=[
        node("Box", stretch(), [image("UI/Genealogy/BlessFrame", raycast=True), button()], [
            node("Light", rect((220, 280)), [image("UI/Genealogy/Light")], active=False),
        ]),
        node("Title", rect((200, 50), (0, -30), (0.5, 1)), [text("祝福", 30, GOLD_TEXT)]),
        node("Icon", rect((120, 120), (0, 10)), [raw_image()]),
        node("Name", rect((200, 50), (0, 30), (0.5, 0)), [text("", 30)]),
    ], active=active)


def genealogy_check_panel():
    grid = node("SkillGrid", rect((820, 280), (0, -140), (0.5, 1), pivot=(0.5, 1)), [
        {"type": "GridLayoutGroup", "cellSize": [200, 260], "spacing": [30, 20],
         "childAlignment": "UpperCenter"}], [skill_item(f"Skill{i}") for i in range(3)])
    box = node("Box", rect((900, 1160)), [image("UI/Genealogy/DialogBox", raycast=True)], [
        node("Title", rect((700, 80), (0, -60), (0.5, 1)), [text("传承祝福", 48)]),
        grid,
        skill_item("UIGenealogySkillItem", rect((200, 260), (0, -470), (0.5, 1), pivot=(0.5, 1))),
        node("Describe", rect((780, 70), (0, 330), (0.5, 0)), [text("", 42, GOLD_TEXT)]),
        node("Story", rect((780, 150), (0, 180), (0.5, 0)), [text("", 34, wrap=True)]),
        label_button("CancelBtn", rect((100, 100), (-20, -20), (1, 1), pivot=(1, 1)),
                     "UI/Main/ButtonGrey", "×", 56),
    ])
    return node("UIGenealogyCheckPanel", stretch(), children=[box])


def addition_panel():
    content = node("Content", rect((0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)), [
        text("", 40, align="UpperLeft", wrap=True),
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    item = node("AdditionItem", rect((860, 960)), [image("UI/Genealogy/DialogBox", raycast=True)], [
        node("Title", rect((600, 80), (0, -60), (0.5, 1)), [text("家族加成", 48)]),
        node("ScrollView", rect((760, 700), (0, -30)),
             [image("UI/Common/Nothing", raycast=True, colour="#FFFFFF00")], [
            node("Viewport", stretch(), [{"type": "RectMask2D"}], [content]),
        ]),
        label_button("CloseBtn", rect((100, 100), (-20, -20), (1, 1), pivot=(1, 1)),
                     "UI/Main/ButtonGrey", "×", 56),
    ])
    return node("UIAdditionPanel", stretch(), children=[item])


def main():
    write_json("Prefab/UI/Main/Gene/UIGenePanel.json", gene_panel())
    write_json("Prefab/UI/Common/UICheckGenePanel.json", check_gene_panel())
    write_json("Prefab/UI/Main/Genealogy/UIGenealogyPanel.json", genealogy_panel())
    write_json("Prefab/UI/Main/Genealogy/UIGenealogyCheckPanel.json", genealogy_check_panel())
    write_json("Prefab/UI/Main/Genealogy/UIAdditionPanel.json", addition_panel())


if __name__ == "__main__":
    main()
