#!/usr/bin/env python3
"""Makes the paper doll's node template and its animator's states:

    Prefab/UI/Role/Role_Root.json     the doll: "Role_Root" over "Role_Set", the animated bones
                                      and the twenty image slots, dressed as skin 1000 with
                                      "Man_Hair_0", plain sleeves and trouser legs and every
                                      equipment slot empty ("UI/Common/Nothing")
    UI/DressUp/Role.controller.json   the poses, one state per RolePlayAnimationName value

The joints and each layer's canvas come from tools/make_ui_art.py (DOLL_JOINTS, DOLL_LAYERS), so
the slots line up with the sprites' pivots. Screens that show a doll copy the "Role_Root" tree
into their own templates (a template holds no other template); doll_tree() gives it.

Run by hand; the outputs are committed. Standard library only; every run gives the same bytes.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_art import DOLL_JOINTS, DOLL_LAYERS  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
NOTHING = "UI/Common/Nothing"
CONTROLLER = "UI/DressUp/Role"


def bone(name, joint, children):
    """A node without size at a joint: its children hang from it and it turns about it."""
    x, y = DOLL_JOINTS[joint] if isinstance(joint, str) else joint
    return {"name": name, "rect": {"anchoredPosition": [x, y], "sizeDelta": [0, 0]},
            "children": children}


def slot(holder, name, layer, sprite):
    """A holder node with one image at the holder's origin, sized and pivoted like the layer."""
    width, height, px, py = DOLL_LAYERS[layer]
    image = {"type": "Image", "raycastTarget": False}
    image["sprite"] = sprite if isinstance(sprite, str) else {"atlas": "Atlas/" + sprite[0],
                                                                "name": sprite[1]}
    leaf = {"name": name,
            "rect": {"sizeDelta": [width, height],
                     "pivot": [round(px / width, 6), round(py / height, 6)]},
            "components": [image]}
    return bone(holder, (0, 0), [leaf])


def doll_tree():
    """The "Role_Root" node: back to front, the cape, the legs, the body with the far arm and the
    head, then the near arm with its weapons behind the hand."""
    weapons = bone("Arm_R_Weapons", "hand", [
        slot("Arm_R_Sword", "R_Sword", "sword", NOTHING),
        slot("Arm_R_Axe", "R_Axe", "axe", NOTHING),
        slot("Arm_R_Staff", "R_Staff", "staff", NOTHING),
        slot("Arm_R_Bow", "R_Bow", "bow", NOTHING),
    ])
    # Held forward and up, out past the arm that covers the grip.
    weapons["rotation"] = [0, 0, 40]
    arm_r = bone("Arm_R", "shoulder_front", [
        weapons,
        slot("Arm_R_Skin", "R_Skin", "arm", ("Skin", "1000_arm_R")),
        slot("Arm_R_Cloth", "R_Cloth", "arm", ("Armor", "Base_Sleeve")),
        slot("Arm_R_Shoulder", "R_Shoulder", "arm", NOTHING),
    ])
    arm_l = bone("Arm_L", "shoulder_back", [
        slot("Arm_L_Skin", "L_Skin", "arm", ("Skin", "1000_arm_L")),
        slot("Arm_L_Cloth", "L_Cloth", "arm", ("Armor", "Base_Sleeve")),
        slot("Arm_L_Shoulder", "L_Shoulder", "arm", NOTHING),
    ])
    head = bone("Head", "neck", [
        slot("Head_Skin", "Skin", "head", ("Skin", "1000_head")),
        slot("Head_Hair", "Hair", "head", ("Hair", "Man_Hair_0")),
        slot("Head_Helmet", "Helmet", "head", NOTHING),
    ])
    body = bone("Body", "body", [
        arm_l,
        slot("Body_Skin", "Skin", "body", ("Skin", "1000_body")),
        slot("Body_Armor", "Armor", "body", NOTHING),
        head,
    ])
    legs = [
        bone("Foot_L", "hip_back", [
            slot("Foot_L_Skin", "L_Skin", "leg", ("Skin", "1000_foot")),
            slot("Foot_L_Cloth", "L_Cloth", "leg", ("Armor", "Base_Trouser")),
        ]),
        bone("Foot_R", "hip_front", [
            slot("Foot_R_Skin", "R_Skin", "leg", ("Skin", "1000_foot")),
            slot("Foot_R_Cloth", "R_Cloth", "leg", ("Armor", "Base_Trouser")),
        ]),
    ]
    back = bone("Back", "nape", [slot("Back", "Back", "back", NOTHING)])
    role_set = {"name": "Role_Set",
                "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [0, 0]},
                "components": [{"type": "Animator", "controller": CONTROLLER}],
                "children": [back] + legs + [body, arm_r]}
    return {"name": "Role_Root", "rect": {"sizeDelta": [140, 180]}, "children": [role_set]}


# Every state keys every animated channel, so a state never keeps a pose of the one before.
# Rotations are degrees about z; the doll faces left, so a negative angle swings an arm forward.
REST = {
    ("", "localEulerAngles.z"): 0,
    ("Body", "localPosition.y"): DOLL_JOINTS["body"][1],
    ("Arm_R", "localPosition.y"): DOLL_JOINTS["shoulder_front"][1],
    ("Back", "localPosition.y"): DOLL_JOINTS["nape"][1],
    ("Arm_R", "localEulerAngles.z"): 0,
    ("Body/Arm_L", "localEulerAngles.z"): 0,
    ("Foot_L", "localEulerAngles.z"): 0,
    ("Foot_R", "localEulerAngles.z"): 0,
}
BOB = [("Body", "localPosition.y"), ("Arm_R", "localPosition.y"), ("Back", "localPosition.y")]


def state(name, duration, loop, keys, next_state=None):
    """keys: channel -> [(time, offset from rest)], and "bob" for the body's rise and fall that
    the near arm and the cape follow; channels left out stay at rest."""
    curves = []
    for channel, rest in REST.items():
        offsets = keys.get(channel) or (keys.get("bob") if channel in BOB else None) or [(0, 0)]
        path, prop = channel
        curves.append({"path": path, "property": prop,
                       "keys": [[t, round(rest + v, 3)] for t, v in offsets]})
    s = {"name": name, "duration": duration, "loop": loop, "curves": curves}
    if next_state:
        s["next"] = next_state
    return s


def swing(*points):
    return list(points)


def attack(name, arm):
    """One attack: the near arm's swing, a small lunge of the body, then back to Idle."""
    return state(name, 0.6, False, {
        ("Arm_R", "localEulerAngles.z"): arm,
        ("Body/Arm_L", "localEulerAngles.z"): swing((0, 0), (0.4, 12), (0.6, 0)),
        "bob": swing((0, 0), (0.4, -2), (0.6, 0)),
    }, "Idle")


def controller():
    states = [
        state("Idle", 1.2, True, {
            "bob": swing((0, 0), (0.6, 1.5), (1.2, 0)),
            ("Arm_R", "localEulerAngles.z"): swing((0, 0), (0.6, -3), (1.2, 0)),
            ("Body/Arm_L", "localEulerAngles.z"): swing((0, 0), (0.6, 3), (1.2, 0)),
        }),
        state("Run", 0.5, True, {
            "bob": swing((0, 0), (0.125, 2), (0.25, 0), (0.375, 2), (0.5, 0)),
            ("Foot_R", "localEulerAngles.z"): swing((0, -25), (0.25, 25), (0.5, -25)),
            ("Foot_L", "localEulerAngles.z"): swing((0, 25), (0.25, -25), (0.5, 25)),
            ("Arm_R", "localEulerAngles.z"): swing((0, 20), (0.25, -20), (0.5, 20)),
            ("Body/Arm_L", "localEulerAngles.z"): swing((0, -20), (0.25, 20), (0.5, -20)),
        }),
        attack("AttackNone", swing((0, 0), (0.2, 20), (0.4, -80), (0.6, 0))),
        attack("AttackSword", swing((0, 0), (0.2, 45), (0.4, -100), (0.6, 0))),
        attack("AttackBow", swing((0, 0), (0.2, -85), (0.4, -90), (0.6, 0))),
        attack("AttackMagic", swing((0, 0), (0.25, -120), (0.4, -135), (0.6, 0))),
        attack("AttackAxe", swing((0, 0), (0.25, 150), (0.4, -80), (0.6, 0))),
        state("Death", 0.6, False, {
            ("", "localEulerAngles.z"): swing((0, 0), (0.6, -90)),
            ("Arm_R", "localEulerAngles.z"): swing((0, 0), (0.6, 30)),
        }),
    ]
    return {"defaultState": "Idle", "states": states}


def write_json(relative, value):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(value, out, ensure_ascii=False, indent=2)
        out.write("\n")
    print(relative)


def main():
    write_json("Prefab/UI/Role/Role_Root.json", doll_tree())
    write_json(CONTROLLER + ".controller.json", controller())


if __name__ == "__main__":
    main()
