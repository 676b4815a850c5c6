#!/usr/bin/env python3
"""Writes the game's configuration content: the 25 JSON tables under
assets/TextAsset/JsonConfig/ and the line-per-record files under assets/TextAsset/Config/.

Run by hand after changing the data below; the output is committed and the build never runs
this script. The output is deterministic: rows in id order, one row per line, UTF-8, LF.

    python3 tools/gen_content.py            # writes into assets/
    python3 tools/gen_content.py --out DIR  # writes into DIR/TextAsset/...
"""

import argparse
import json
import os
import re

# ---------------------------------------------------------------------------------------------
# Shared vocabulary

RACES = [  # raceType, name prefix, colour word
    (0, "炎", "赤焰"),
    (1, "林", "翠林"),
    (2, "霜", "寒霜"),
    (3, "影", "暗影"),
    (4, "雷", "雷光"),
]

# Hero attribute types 1..30 (name, whole-number attribute)
ATTRIBUTES = [
    ("生命恢复", False), ("生命值", True), ("魔法恢复", False), ("魔法值", True),
    ("攻击力", True), ("技能冷却减少", False), ("伤害减免", False), ("暴击率", False),
    ("暴击伤害", False), ("吸血", False), ("幸运", True), ("攻击速度", False),
    ("普攻伤害", False), ("技能伤害", False), ("精英伤害", False), ("首领伤害", False),
    ("幸运加成", False), ("掉落加成", False), ("金币加成", False), ("赤焰技能伤害", False),
    ("寒霜技能伤害", False), ("雷光技能伤害", False), ("翠林技能伤害", False),
    ("暗影技能伤害", False), ("生命上限加成", False), ("魔法上限加成", False),
    ("攻击力加成", False), ("商店折扣", False), ("生命恢复加成", False), ("魔法恢复加成", False),
]


def ui(name, des, icon):
    return {"name": name, "des": des, "icon_path": icon}


def loot(weight, item_id):
    return {"weight": weight, "id": item_id}


def battle_loot(pack, rate, count=1):
    return {"id": pack, "rate": rate, "count": count}


def r2(value):
    return round(value, 2)


# ---------------------------------------------------------------------------------------------
# Line-per-record hero skills (CfgSkill, integer ids). Ids 10000-10006 are the heirs' starting
# skills (10000 is also the built-in boss's skill), so they cost no MP: a new hero has none.
# (id, name, quality, rarity, mp, cd, describe, args, rates, story)
# args are the numbers the behaviour asset assets/Skill/{id}.json reads, in the order its effects
# read them: damages are percents of the user's attack, durations are seconds. A number the asset
# fixes itself (a heal of 20 %, three hits) stands in the text as it is.

CFG_SKILLS = [
    (10000, "烈焰斩", 0, 0, 0, 6, "挥出一道烈焰，对前方敌人造成{0}%攻击力的伤害。", [120], [20],
     "家族的第一位先祖以此斩开了燃烧的荒原。"),
    (10001, "藤蔓缠绕", 1, 0, 0, 8, "召唤藤蔓缠住前方敌人，造成{0}%攻击力的伤害并使其眩晕{1}秒。",
     [100, 1], [20, 0], "林中的藤蔓记得每一位守护者的名字。"),
    (10002, "寒冰箭", 2, 0, 0, 7, "射出寒冰之箭，造成{0}%攻击力的伤害，有{1}%几率冻结目标1秒。",
     [110, 10, 0], [22, 2, 0], "冰箭离弦时，连风都会停下。"),
    (10003, "暗影突袭", 3, 0, 0, 7, "潜入暗影突袭最虚弱的敌人，造成{0}%攻击力的伤害。", [140], [28],
     "影子从不说谎，它只是沉默。"),
    (10004, "雷霆一击", 4, 0, 0, 9, "引雷击打所有敌人，每个造成{0}%攻击力的伤害。", [60], [12],
     "第一声惊雷，是先祖的号角。"),
    (10005, "火球术", 0, 1, 0, 8, "投出火球，造成{0}%攻击力的伤害并使其灼烧{1}秒。", [130, 3], [26, 0],
     "火焰会烧尽恐惧，也会烧尽犹豫。"),
    (10006, "治愈之风", 1, 1, 0, 12, "温和的风环绕自身，恢复{0}%最大生命。", [20], [0],
     "风从远方带回了家乡的气息。"),
    (10007, "冰霜护盾", 2, 1, 8, 14, "凝结冰盾，吸收相当于{0}%最大生命的伤害，持续{1}秒。", [15, 5],
     [3, 0], "冰层之下，心跳依旧温热。"),
    (10008, "噬魂", 3, 1, 8, 10, "吞噬前方敌人的灵魂，造成{0}%攻击力的伤害并恢复伤害量{1}%的生命。",
     [110, 30], [22, 0], "被吞下的灵魂会低声诉说它的过去。"),
    (10009, "闪电链", 4, 1, 8, 10, "释放闪电链，{0}次击中最虚弱的敌人，每次造成{1}%攻击力的伤害。",
     [3, 50], [0, 10], "闪电总会找到最近的那个人。"),
    (10010, "炎爆", 0, 2, 12, 12, "引爆烈焰，对所有敌人造成{0}%攻击力的伤害。", [90], [18],
     "炎爆过后，只剩灰烬和胜者。"),
    (10011, "生命绽放", 1, 2, 12, 15, "生命之花绽放，恢复20%最大生命并提高10点攻击力，持续{0}秒。",
     [6], [1], "每一朵花都开在先祖倒下的地方。"),
    (10012, "冰封领域", 2, 2, 12, 16, "展开冰封领域，对所有敌人造成{0}%攻击力的伤害并冻结{1}秒。",
     [70, 2], [14, 0], "在冰封的领域里，时间也会迷路。"),
    (10013, "暗影分身", 3, 2, 12, 14, "召唤暗影分身，额外进行{0}次普通攻击。", [2], [1],
     "分身消散时，总会留下一句谢谢。"),
    (10014, "雷神之怒", 4, 2, 12, 15, "降下雷神之怒，对随机敌人造成{0}%攻击力的伤害，共3次。",
     [80], [16], "雷神的怒火从不落空。"),
    (10015, "凤凰涅槃", 0, 3, 18, 25, "化身凤凰，对所有敌人造成{0}%攻击力的伤害并恢复伤害总量{1}%的生命。",
     [160, 20], [30, 0], "涅槃之火，是家族血脉的另一个名字。"),
    (10016, "世界树之佑", 1, 3, 18, 24, "世界树庇佑自身，每秒恢复3%最大生命，持续{0}秒。",
     [8], [1], "世界树的根须连着每一位祖先。"),
    (10017, "绝对零度", 2, 3, 18, 26, "冻结全场敌人{1}秒，并造成{0}%攻击力的伤害。", [120, 3], [24, 0],
     "绝对零度之下，连悲伤也会凝固。"),
    (10018, "永夜降临", 3, 3, 18, 24, "召来永夜，使所有敌人陷入虚弱（攻击力降低20%），持续{0}秒。", [6],
     [1], "永夜之中，唯有血脉发光。"),
    (10019, "万雷天牢", 4, 3, 18, 26, "以万道雷霆封锁战场，对所有敌人造成{0}%攻击力的伤害并眩晕{1}秒。",
     [100, 1.5], [20, 0], "天牢一闭，再无退路。"),
]

SKILL_QUALITY_NAME = ["赤焰", "翠林", "寒霜", "暗影", "雷光"]


def describe_at(describe, args, rates, level=1):
    values = []
    for i, a in enumerate(args):
        v = a + (rates[i] if i < len(rates) else 0) * (level - 1)
        values.append(("%g" % round(v, 2)))
    text = describe
    for i, v in enumerate(values):
        text = text.replace("{%d}" % i, v)
    return text


def cfg_skills():
    rows = []
    for sid, name, quality, rarity, mp, cd, describe, args, rates, story in CFG_SKILLS:
        rows.append({
            "id": sid, "name": name, "rarity": rarity, "quality": quality, "mp": mp, "cd": cd,
            "upgrade_re_cd_rate": 0.2 if cd >= 10 else 0.1, "story": story,
            "effectTarget": 0 if "生命" in describe or "护盾" in describe else 1,
            "isUpgrade": True, "isShake": quality in (0, 4),
            "args": args, "upgradeArgRate": rates, "describe": describe,
        })
    return rows


# ---------------------------------------------------------------------------------------------
# Line-per-record equipment (CfgEquip, integer ids 101-132; the ids that have built-in trigger
# rules carry the matching special effect text).
# (id, name, equipType, weaponsType, rarity, attributes, effectText)

CFG_EQUIPS = [
    (101, "木质短剑", 0, 1, 0, [(5, 6)], ""),
    (102, "毒牙短弓", 0, 2, 1, [(5, 8), (12, 0.05)], "攻击后有50%几率使目标中毒。"),
    (103, "蛮力战斧", 0, 4, 2, [(5, 14)], "攻击力提高10%，攻击时有30%几率额外攻击一次。"),
    (104, "学徒法杖", 0, 3, 0, [(5, 4), (4, 10)], ""),
    (105, "皮革软帽", 1, 0, 0, [(2, 20)], ""),
    (106, "粗布外衣", 2, 0, 0, [(2, 30), (7, 0.01)], ""),
    (107, "霜寒法杖", 0, 3, 2, [(5, 10), (4, 20)], "造成伤害时使目标攻速降低20%。"),
    (108, "疾风长剑", 0, 1, 1, [(5, 9), (12, 0.05)], "释放技能后追加一次普通攻击。"),
    (109, "焚天法杖", 0, 3, 3, [(5, 16), (4, 30)], "造成伤害时小概率灼烧目标，对异常状态的敌人伤害提高30%。"),
    (110, "旅人披风", 3, 0, 0, [(1, 0.5)], ""),
    (111, "铁盔", 1, 0, 1, [(2, 40), (7, 0.02)], ""),
    (112, "鹰眼头环", 1, 0, 2, [(8, 0.03)], "暴击率提高15%。"),
    (113, "贪婪披风", 3, 0, 2, [(19, 0.1)], "造成伤害时获得伤害10%的金币。"),
    (114, "雷鸣头冠", 1, 0, 3, [(8, 0.04), (9, 0.2)], "释放技能后暴击率提高15%，暴击时眩晕目标2秒。"),
    (115, "锁子甲", 2, 0, 1, [(2, 60), (7, 0.03)], ""),
    (116, "猎手长弓", 0, 2, 0, [(5, 7), (8, 0.02)], ""),
    (117, "时光头饰", 1, 0, 3, [(6, 0.05)], "造成伤害时所有技能冷却减少1秒。"),
    (118, "蛇鳞斗篷", 3, 0, 1, [(3, 0.3)], "技能伤害必定使目标中毒。"),
    (119, "血族战甲", 2, 0, 3, [(2, 80), (10, 0.05)], "吸血提高10%，技能伤害的20%转化为生命。"),
    (120, "巨人腰带斗篷", 3, 0, 1, [(2, 50)], ""),
    (121, "精灵长弓", 0, 2, 2, [(5, 12), (12, 0.08)], ""),
    (122, "遗物斗篷", 3, 0, 2, [(1, 1.0), (3, 0.5)], "获得装备时恢复25%生命与魔法。"),
    (123, "秘银头盔", 1, 0, 2, [(2, 70), (4, 15)], ""),
    (124, "秘银胸甲", 2, 0, 2, [(2, 100), (7, 0.04)], ""),
    (125, "战神巨斧", 0, 4, 3, [(5, 22), (9, 0.3)], ""),
    (126, "守护者胸甲", 2, 0, 3, [(2, 120), (7, 0.05)], "每回合免疫第一次伤害。"),
    (127, "智者之冠", 1, 0, 1, [(4, 20)], "技能伤害提高10点。"),
    (128, "沙漏披风", 3, 0, 3, [(6, 0.06)], "技能冷却减少10%。"),
    (129, "铁匠围裙", 2, 0, 0, [(2, 40)], ""),
    (130, "成长之铠", 2, 0, 2, [(2, 60)], "每回合结束时最大生命提高2点。"),
    (131, "战意披风", 3, 0, 3, [(5, 10)], "每回合开始时攻击力提高1点。"),
    (132, "狂怒之刃", 0, 1, 3, [(5, 20), (8, 0.05)], "攻击后2秒内攻击力提高10%。"),
]

EQUIP_PART_SPRITE = ["Weapon", "Helmet", "Armor", "Back"]

CFG_STORE = [  # id, name, price, recover, isHp, describe
    (3001, "小型生命药水", 1, 0.2, True, "恢复20%最大生命。"),
    (3002, "大型生命药水", 2, 0.5, True, "恢复50%最大生命。"),
    (3003, "小型魔法药水", 1, 0.2, False, "恢复20%最大魔法。"),
    (3004, "大型魔法药水", 2, 0.5, False, "恢复50%最大魔法。"),
]


def cfg_equips():
    rows = []
    for eid, name, part, wtype, rarity, attrs, effect in CFG_EQUIPS:
        rows.append({
            "id": eid, "name": name, "weaponsType": wtype, "equipType": part, "rarity": rarity,
            "attributes": [{"key": k, "value": v} for k, v in attrs],
            "path": "%s_%d" % (EQUIP_PART_SPRITE[part], eid),
            "story": "%s，出自家族的旧仓库。" % name, "effectText": effect,
        })
    return rows


def cfg_gifts():
    rows = []
    for sid, name, quality, rarity, mp, cd, describe, args, rates, story in CFG_SKILLS:
        rows.append(gift(sid, name, rarity, "Skill", 0, "UI/Skill/%d" % sid, "",
                         describe_at(describe, args, rates), story, (96, 96), (80, 80)))
    for eid, name, part, wtype, rarity, attrs, effect in CFG_EQUIPS:
        sprite = "%s_%d" % (EQUIP_PART_SPRITE[part], eid)
        spine = sprite + "_Shoulder" if part == 2 else ""
        des = "，".join("%s+%s" % (ATTRIBUTES[k - 1][0], fmt_attr(k, v)) for k, v in attrs)
        rows.append(gift(eid, name, rarity, "Equip", 1, sprite, spine, des,
                         "%s，出自家族的旧仓库。" % name, (100, 100), (84, 84)))
    for sid, name, price, recover, is_hp, describe in CFG_STORE:
        rows.append(gift(sid, name, 0, "Drug", 2, "UI/Store/%d" % sid, "", describe,
                         "药剂师用心调配的药水。", (80, 80), (72, 72)))
    return rows


def fmt_attr(key, value):
    if ATTRIBUTES[key - 1][1] or value >= 1:
        return "%g" % value
    return "%g%%" % round(value * 100, 2)


def gift(gid, name, rarity, kind, list_type, icon, spine, describe, story, normal, bag):
    return {
        "id": gid, "gid": str(gid), "name": name, "rarity": rarity, "type": kind,
        "listType": list_type, "bagOtherOrder": gid % 1000,
        "qualityPath": "UI/Common/BoxQuality/Icon/Icon_%d" % rarity, "iconPath": icon,
        "spinePath": spine, "ckeckInDescp": "", "bagSize": {"x": bag[0], "y": bag[1]},
        "shopSize": {"x": normal[0], "y": normal[1]},
        "normalSize": {"x": normal[0], "y": normal[1]}, "show": True, "describe": describe,
        "story": story,
    }


def cfg_stores():
    return [{"id": sid, "name": name, "price": price, "recover": recover, "isHp": is_hp}
            for sid, name, price, recover, is_hp, describe in CFG_STORE]


# Blessings of the older store (integer ids, their own id space).
CFG_BLESS = [
    (1, "勇气", 0), (2, "坚韧", 0), (3, "专注", 0), (4, "好运", 0),
    (5, "迅捷", 1), (6, "睿智", 1), (7, "守护", 1), (8, "贪婪", 1),
    (9, "狂热", 2), (10, "不屈", 2), (11, "冥想", 2), (12, "洞察", 2),
    (13, "先祖之魂", 3), (14, "血脉觉醒", 3), (15, "天命", 3), (16, "永恒", 3),
]


def cfg_blesses():
    return [{"id": bid, "name": name, "rarity": rarity,
             "describe": "先祖赐予的%s之力。" % name, "story": "家族口口相传的祝福：%s。" % name}
            for bid, name, rarity in CFG_BLESS]


# ---------------------------------------------------------------------------------------------
# Run events and their options (commands in the battle command language).

EVENT_OPTIONS = [
    # id, title, dialogue, des, awards, isShowGoods, isIgnoreAward, commands
    (1, "打开宝箱", "你小心地撬开了宝箱。", "箱子里散落着金币。", "获得50~100金币",
     False, False, "RandomCoin --min 50 --max 101"),
    (2, "转身离开", "你没有理会那只宝箱。", "谨慎也是一种勇气。", "无",
     False, True, ""),
    (3, "帮助商人", "商人感激地塞给你一瓶药水。", "好心总会有好报。", "获得小型生命药水",
     False, False, "AddGoodsItem --id 3001"),
    (4, "向商人索要报酬", "商人不情愿地拿出了一件装备。", "这件装备看起来还不错。", "获得一件随机装备",
     True, False, "RandomEquip --rarity 1"),
    (5, "祈祷", "神像发出柔和的光芒。", "你感到力量在体内涌动。", "攻击力+5",
     False, False, "Property --name ATTACK --value 5"),
    (6, "挑战守卫", "神殿守卫拔出了武器！", "击败守卫，神殿的宝藏就是你的。", "击败精英怪物获得奖励",
     False, False,
     "EliteWar --mid 104,101,105 --op 7 --generate 101 --winCmd (RandomCoin --min 150 --max 301)"),
    (7, "战胜守卫", "守卫倒下了，神殿的大门缓缓打开。", "你在神殿里找到了一袋金币。", "获得150~300金币",
     False, False, ""),
    (8, "学习古老的技艺", "石碑上刻着一套古老的技艺。", "你领悟了新的技能。", "获得一个随机技能",
     True, False, "RandomSkill --rarity -1 --quality 0"),
    (9, "饮下泉水", "清凉的泉水流过喉咙。", "伤口正在愈合。", "恢复30%生命",
     False, False, "Property --name HP --per 30 --perName HP_MAX"),
    (10, "收集泉水", "你把泉水装进了瓶子。", "或许以后用得上。", "获得小型魔法药水",
     False, False, "AddGoodsItem --id 3003"),
    (11, "追击盗贼", "盗贼丢下赃物逃走了。", "你捡回了一些金币和一瓶药水。", "获得金币与药水",
     False, False, "RandomCoin --min 80 --max 121  AddGoodsItem --id 3002"),
    (12, "讨伐魔物", "魔物的首领向你扑来！", "击败它们，为村庄除害。", "击败精英怪物获得奖励",
     False, False,
     "EliteWar --mid 302,306,307 --op 13 --generate 102 --winCmd (RandomEquip --rarity 2)"),
    (13, "村民的谢礼", "村民们送来了一件珍藏的装备。", "这是村里最好的装备。", "获得一件随机装备",
     True, False, ""),
    (14, "聆听低语", "暗影中传来先祖的低语。", "你学会了一个新的技能。", "获得一个随机技能",
     True, False, "RandomSkill --rarity -1 --quality 3"),
]

EVENTS = [  # id, name, des, options
    (1, "神秘宝箱", "路边有一只布满灰尘的宝箱。", [1, 2]),
    (2, "落难商人", "一位商人被困在倒下的马车旁。", [3, 4, 2]),
    (3, "古老神殿", "一座古老的神殿矗立在迷雾中。", [5, 6, 2]),
    (4, "古代石碑", "一块刻满文字的石碑挡住了去路。", [8, 2]),
    (5, "林间清泉", "林间有一眼清澈的泉水。", [9, 10]),
    (6, "盗贼营地", "你发现了盗贼的营地。", [11, 2]),
    (7, "被围的村庄", "村庄被魔物包围了，村民们向你求救。", [12, 2]),
    (8, "暗影之门", "一扇漆黑的门在你面前缓缓打开。", [14, 2]),
]


def cfg_event_options():
    return [{"id": oid, "title": title, "dialogue": dialogue, "des": des, "awards": awards,
             "isShowGoods": show, "isIgnoreAward": ignore, "commands": commands}
            for oid, title, dialogue, des, awards, show, ignore, commands in EVENT_OPTIONS]


def cfg_events():
    return [{"id": eid, "des": des, "options": options} for eid, name, des, options in EVENTS]


# ---------------------------------------------------------------------------------------------
# Spouse attributes and names

GENEALOGY = [  # id, name, content, value
    (1, "体魄强健", "伴侣体魄强健，家族的生命力更加旺盛。", 0.05),
    (2, "心灵手巧", "伴侣心灵手巧，家族的装备更加精良。", 0.03),
    (3, "博学多才", "伴侣博学多才，家族更善于运用技能。", 0.04),
    (4, "勤俭持家", "伴侣勤俭持家，家族积攒了更多金币。", 0.05),
    (5, "勇猛无畏", "伴侣勇猛无畏，家族的攻击更加凌厉。", 0.03),
    (6, "温柔体贴", "伴侣温柔体贴，家族的恢复更加迅速。", 0.04),
    (7, "目光如炬", "伴侣目光如炬，家族更容易发现弱点。", 0.02),
    (8, "福星高照", "伴侣福星高照，家族的运气更好。", 0.05),
    (9, "坚毅果敢", "伴侣坚毅果敢，家族更能承受伤害。", 0.03),
    (10, "血脉纯正", "伴侣血脉纯正，家族的天赋更加出众。", 0.02),
]

NAMES = [  # female, male
    ("婉清", "子轩"), ("若曦", "浩然"), ("雨桐", "逸飞"), ("思琪", "明轩"), ("梦瑶", "俊杰"),
    ("欣怡", "天佑"), ("诗涵", "志远"), ("语嫣", "博文"), ("紫萱", "承泽"), ("静怡", "景行"),
    ("梓涵", "宇航"), ("可馨", "昊天"), ("佳琪", "文博"), ("雪莹", "嘉懿"), ("晓薇", "煜城"),
    ("月婵", "懿轩"), ("灵芸", "烨华"), ("慕青", "鹏涛"), ("清歌", "弘毅"), ("采薇", "振宇"),
    ("念慈", "墨白"), ("初晴", "云飞"), ("知秋", "星河"), ("听雪", "长风"), ("映月", "凌霄"),
    ("南枝", "青山"), ("素衣", "怀瑾"), ("锦书", "握瑜"), ("如烟", "清扬"), ("沐晴", "远航"),
    ("芷若", "修远"), ("宛如", "致远"), ("安然", "立诚"), ("晨曦", "则成"), ("暮雪", "思源"),
    ("书瑶", "景明"), ("凝霜", "文轩"), ("碧瑶", "泽宇"), ("紫嫣", "睿渊"), ("琳琅", "毅恒"),
]


# ---------------------------------------------------------------------------------------------
# Configuration-table skills (TbSkill, text ids): what cards, blessings, genes, equipment and
# shops make the hero do. A stats effect n of skill X is the stats framework's effect "X_n".

def effect(kind, value, target=2, state="random", count=1):
    return {"type": kind, "search_target": {"target": target, "target_state": state,
                                            "count": count},
            "value": value, "life_time": 0, "time_stackable": False,
            "reset_time_on_add": False, "state_id": "", "state_count": "", "max_layer": 0}


def self_effect(kind, value):
    return effect(kind, value, target=1, state="all", count=1)


def trigger(key, rate=100, condition="1"):
    return {"trigger": key, "rate": rate, "condition": condition}


def tb_skill(sid, des, effects, passive=False, triggers=(), cooldown=0, lifetime=0, lifecount=0,
             rare=0, use_point=False, slot_point=0, slot_weight=0, group=()):
    return {"id": sid, "group_skill": list(group), "des": des, "is_passive": 1 if passive else 0,
            "cooldown": cooldown, "passive_lifetime": lifetime, "passive_lifecount": lifecount,
            "rare": rare, "use_point": use_point, "slot_point": slot_point,
            "slot_weight": slot_weight, "trigger": list(triggers), "effect": list(effects)}


def tb_skills():
    s = []
    # Card skills: used at once on the battle zone.
    s.append(tb_skill("sk_fireball", "投出火球，对一名敌人造成150%攻击力的伤害",
                      [effect("damage", "owner.Attack*1.5")], rare=0))
    s.append(tb_skill("sk_meteor", "陨石坠落，对所有敌人造成120%攻击力的伤害",
                      [effect("damage", "owner.Attack*1.2", state="all", count=5)], rare=2))
    s.append(tb_skill("sk_heal", "恢复20%最大生命", [self_effect("heal", "owner.HpMax*0.2")],
                      rare=0))
    s.append(tb_skill("sk_great_heal", "恢复50%最大生命",
                      [self_effect("heal", "owner.HpMax*0.5")], rare=2))
    s.append(tb_skill("sk_shield", "获得相当于30%最大生命的护盾",
                      [self_effect("shield", "owner.HpMax*0.3")], rare=1))
    s.append(tb_skill("sk_weaken", "削弱生命最高的敌人，使其攻击力降低20%",
                      [effect("weaken", "0.2", state="more_hp")], rare=1))
    s.append(tb_skill("sk_execute", "处决生命最低的敌人，造成250%攻击力的伤害",
                      [effect("damage", "owner.Attack*2.5", state="less_hp")], rare=2))
    s.append(tb_skill("sk_double_strike", "立即进行一次额外的普通攻击",
                      [self_effect("trigger_normalattack", "1")], rare=0))
    s.append(tb_skill("sk_triple_strike", "立即进行三次额外的普通攻击",
                      [self_effect("trigger_normalattack", "1"),
                       self_effect("trigger_normalattack", "1"),
                       self_effect("trigger_normalattack", "1")], rare=2))
    s.append(tb_skill("sk_gold_rain", "获得80金币", [self_effect("add,Gold", "80")], rare=0))
    s.append(tb_skill("sk_pulse_drop", "获得1点遗传点", [self_effect("add,Pulse", "1")], rare=3))
    s.append(tb_skill("sk_deck_expand", "卡牌上限提高2", [self_effect("add,CardDeck", "2")],
                      rare=1))
    s.append(tb_skill("sk_draw_card", "获得一张火球卡牌", [self_effect("new_card", "card_fireball")],
                      rare=1))
    s.append(tb_skill("sk_draw_pack", "获得一个普通卡包",
                      [self_effect("new_packagecard", "pack_normal")], rare=2))
    s.append(tb_skill("sk_frost_nova", "冰霜新星，对所有敌人造成80%攻击力的伤害并使其攻击速度降低30%",
                      [effect("damage", "owner.Attack*0.8", state="all", count=5),
                       effect("slow", "0.3", target=5, state="all", count=5)], rare=3))
    s.append(tb_skill("sk_poison_cloud", "毒云笼罩所有敌人，造成60%攻击力的伤害并使其伤害减免降低5%",
                      [effect("damage", "owner.Attack*0.6", state="all", count=5),
                       effect("reduce_down", "0.05", target=5, state="all", count=5)], rare=1))
    s.append(tb_skill("sk_battle_cry", "战吼：本场战斗攻击力提高15%",
                      [self_effect("attack_up", "0.15")], rare=1))
    s.append(tb_skill("sk_combo_fire", "火焰连击：火球后追加一次普通攻击",
                      [effect("damage", "owner.Attack*1.5")], rare=2,
                      group=["sk_double_strike"]))
    # Shop skill used at once between fights.
    s.append(tb_skill("sk_rest", "休整：恢复30%最大生命与魔法",
                      [self_effect("heal", "owner.HpMax*0.3"),
                       self_effect("mana", "owner.MpMax*0.3")], rare=0))
    # Passive skills of blessings, genes and equipment: fired by battle triggers.
    s.append(tb_skill("ps_round_heal", "每回合开始时恢复5%最大生命",
                      [self_effect("heal", "owner.HpMax*0.05")], passive=True,
                      triggers=[trigger("on_round_start")], rare=1))
    s.append(tb_skill("ps_hit_counter", "受到攻击时有20%几率反击",
                      [self_effect("trigger_normalattack", "1")], passive=True,
                      triggers=[trigger("on_hit", 20)], rare=2))
    s.append(tb_skill("ps_attack_burn", "普通攻击有15%几率灼烧目标，造成50%攻击力的伤害",
                      [effect("damage", "owner.Attack*0.5", target=4, state="all", count=1)],
                      passive=True,
                      triggers=[trigger("on_normal_attack", 15)], rare=1))
    s.append(tb_skill("ps_second_gold", "每秒获得1金币", [self_effect("add,Gold", "1")],
                      passive=True, triggers=[trigger("on_delay_1s")], rare=2))
    s.append(tb_skill("ps_card_mana", "使用技能卡后恢复10点魔法", [self_effect("mana", "10")],
                      passive=True, triggers=[trigger("on_use_skill_card")], rare=1))
    s.append(tb_skill("ps_compose_gold", "合成卡牌时获得30金币", [self_effect("add,Gold", "30")],
                      passive=True, triggers=[trigger("compose_card")], rare=1))
    s.append(tb_skill("ps_low_hp_rage", "生命低于30%时攻击力提高30%",
                      [self_effect("attack_up", "0.3")], passive=True,
                      triggers=[trigger("on_delay_1s", 100, "owner.Hp/owner.HpMax<0.3")],
                      lifetime=0, rare=3))
    s.append(tb_skill("ps_first_strike", "每回合开始时对随机敌人造成100%攻击力的伤害",
                      [effect("damage", "owner.Attack")], passive=True,
                      triggers=[trigger("on_round_start")], rare=2))
    s.append(tb_skill("ps_lifesteal_hit", "普通攻击恢复3%最大生命",
                      [self_effect("heal", "owner.HpMax*0.03")], passive=True,
                      triggers=[trigger("on_normal_attack")], rare=2))
    # Stat skills of blessings and genes: applied once, they stay in the hero's stats.
    stat_skills = [
        ("st_attack_s", "攻击力提高5%", "attack_up", "0.05", 0),
        ("st_attack_m", "攻击力提高10%", "attack_up", "0.1", 1),
        ("st_attack_l", "攻击力提高20%", "attack_up", "0.2", 3),
        ("st_hp_s", "最大生命提高8%", "hp_up", "0.08", 0),
        ("st_hp_m", "最大生命提高15%", "hp_up", "0.15", 1),
        ("st_hp_l", "最大生命提高30%", "hp_up", "0.3", 3),
        ("st_crit_s", "暴击率提高3%", "crit_up", "0.03", 0),
        ("st_crit_m", "暴击率提高6%", "crit_up", "0.06", 2),
        ("st_speed_s", "攻击速度提高5%", "speed_up", "0.05", 0),
        ("st_speed_m", "攻击速度提高10%", "speed_up", "0.1", 2),
        ("st_mp_s", "最大魔法提高10点", "mp_up", "10", 0),
        ("st_mp_m", "最大魔法提高25点", "mp_up", "25", 2),
        ("st_defence_s", "伤害减免提高3%", "reduce_up", "0.03", 0),
        ("st_defence_m", "伤害减免提高6%", "reduce_up", "0.06", 2),
        ("st_regen_s", "每秒恢复1点生命", "regen_up", "1", 0),
        ("st_regen_m", "每秒恢复3点生命", "regen_up", "3", 2),
        ("st_skill_dmg", "技能伤害提高15%", "skill_dmg_up", "0.15", 2),
        ("st_cd_s", "技能冷却减少5%", "cd_down", "0.05", 1),
        ("st_gold_s", "金币获取提高10%", "gold_up", "0.1", 1),
        ("st_lucky_s", "幸运提高5点", "lucky_up", "5", 1),
    ]
    for sid, des, kind, value, rare in stat_skills:
        s.append(tb_skill(sid, des, [self_effect(kind, value)], rare=rare))
    # Extra skills of equipment, drawn against a card's slot points.
    point_skills = [
        ("pt_attack_1", "攻击力+3", "attack_flat", "3", 1, 30),
        ("pt_attack_2", "攻击力+8", "attack_flat", "8", 2, 20),
        ("pt_attack_3", "攻击力+15", "attack_flat", "15", 3, 10),
        ("pt_hp_1", "最大生命+20", "hp_flat", "20", 1, 30),
        ("pt_hp_2", "最大生命+50", "hp_flat", "50", 2, 20),
        ("pt_crit_1", "暴击率+2%", "crit_up", "0.02", 1, 25),
        ("pt_crit_2", "暴击率+5%", "crit_up", "0.05", 3, 10),
        ("pt_speed_1", "攻击速度+3%", "speed_up", "0.03", 2, 15),
        ("pt_mp_1", "最大魔法+8", "mp_up", "8", 1, 25),
        ("pt_lifesteal_1", "吸血+2%", "lifesteal_up", "0.02", 2, 15),
        ("pt_gold_1", "金币获取+5%", "gold_up", "0.05", 1, 20),
        ("pt_defence_1", "伤害减免+2%", "reduce_up", "0.02", 2, 15),
    ]
    for sid, des, kind, value, point, weight in point_skills:
        s.append(tb_skill(sid, des, [self_effect(kind, value)], rare=min(point, 3) - 1,
                          use_point=True, slot_point=point, slot_weight=weight))
    return s


# ---------------------------------------------------------------------------------------------
# Blessings (TbBless, text ids)

TB_BLESS = [  # id, rare, name, des, skills
    ("bless_01", 0, "勇气", "攻击力提高5%", ["st_attack_s"]),
    ("bless_02", 0, "坚韧", "最大生命提高8%", ["st_hp_s"]),
    ("bless_03", 0, "专注", "暴击率提高3%", ["st_crit_s"]),
    ("bless_04", 0, "迅捷", "攻击速度提高5%", ["st_speed_s"]),
    ("bless_05", 0, "冥想", "最大魔法提高10点", ["st_mp_s"]),
    ("bless_06", 0, "守护", "伤害减免提高3%", ["st_defence_s"]),
    ("bless_07", 1, "力量", "攻击力提高10%", ["st_attack_m"]),
    ("bless_08", 1, "活力", "最大生命提高15%", ["st_hp_m"]),
    ("bless_09", 1, "回春", "每回合开始时恢复5%最大生命", ["ps_round_heal"]),
    ("bless_10", 1, "灼热", "普通攻击有15%几率灼烧目标", ["ps_attack_burn"]),
    ("bless_11", 1, "贪婪", "金币获取提高10%", ["st_gold_s"]),
    ("bless_12", 1, "时光", "技能冷却减少5%", ["st_cd_s"]),
    ("bless_13", 2, "狂热", "暴击率提高6%，攻击速度提高10%", ["st_crit_m", "st_speed_m"]),
    ("bless_14", 2, "反击", "受到攻击时有20%几率反击", ["ps_hit_counter"]),
    ("bless_15", 2, "先手", "每回合开始时对随机敌人造成伤害", ["ps_first_strike"]),
    ("bless_16", 2, "嗜血", "普通攻击恢复3%最大生命", ["ps_lifesteal_hit"]),
    ("bless_17", 2, "奥术", "技能伤害提高15%，最大魔法提高25点", ["st_skill_dmg", "st_mp_m"]),
    ("bless_18", 2, "点金", "每秒获得1金币", ["ps_second_gold"]),
    ("bless_19", 3, "先祖之魂", "攻击力提高20%", ["st_attack_l"]),
    ("bless_20", 3, "血脉觉醒", "最大生命提高30%", ["st_hp_l"]),
    ("bless_21", 3, "背水一战", "生命低于30%时攻击力提高30%", ["ps_low_hp_rage"]),
    ("bless_22", 3, "天命", "暴击率提高6%，伤害减免提高6%", ["st_crit_m", "st_defence_m"]),
    ("bless_23", 3, "永恒", "每秒恢复3点生命，最大生命提高15%", ["st_regen_m", "st_hp_m"]),
    ("bless_24", 3, "馈赠", "获得1点遗传点", ["sk_pulse_drop"]),
]


def tb_blesses():
    return [{"id": bid, "rare": rare, "ui_info": ui(name, des, "UI/Bless/" + bid),
             "skill": skills, "story": "先祖留下的祝福：%s。" % name}
            for bid, rare, name, des, skills in TB_BLESS]


# ---------------------------------------------------------------------------------------------
# Genes (TbGene): two tiers of four genes a page. Dominant genes are open from the start; each
# recessive gene needs one of its bound dominant genes at level 3.

TB_GENES = [  # id, dominant, page, name, des, typeIds, upGrade, advanced, price, ladder, bind, skill
    ("gene_d01", True, 0, "强健", "最大生命提高", [2], 30, [15, 25, 40], 2, 1, [], []),
    ("gene_d02", True, 0, "蛮力", "攻击力提高", [5], 5, [3, 5, 8], 2, 1, [], []),
    ("gene_d03", True, 0, "灵思", "最大魔法提高", [4], 10, [10, 15, 25], 2, 1, [], []),
    ("gene_d04", True, 0, "疾行", "攻击速度提高", [12], 0.04, [0.03, 0.05, 0.08], 3, 1, [], []),
    ("gene_d05", True, 1, "鹰眼", "暴击率提高", [8], 0.01, [0.02, 0.03, 0.05], 3, 3, [], []),
    ("gene_d06", True, 1, "铁骨", "伤害减免提高", [7], 0.01, [0.02, 0.03, 0.04], 3, 3, [], []),
    ("gene_d07", True, 1, "回春", "生命恢复提高", [1], 0.5, [0.5, 1, 1.5], 3, 3, [], []),
    ("gene_d08", True, 1, "聚能", "魔法恢复提高", [3], 0.3, [0.3, 0.5, 0.8], 3, 3, [], []),
    ("gene_i01", False, 0, "狂暴血脉", "暴击伤害提高", [9], 0.1, [0.1, 0.2, 0.3], 6, 4,
     ["gene_d05"], []),
    ("gene_i02", False, 0, "吸血血脉", "吸血提高", [10], 0.01, [0.01, 0.02, 0.03], 6, 4,
     ["gene_d07"], ["ps_lifesteal_hit"]),
    ("gene_i03", False, 0, "巨人血脉", "最大生命与攻击力提高", [2, 5], 4, [5, 10, 15], 8, 4,
     ["gene_d01", "gene_d02"], []),
    ("gene_i04", False, 0, "贤者血脉", "技能冷却减少", [6], 0.01, [0.01, 0.02, 0.03], 8, 4,
     ["gene_d03"], []),
    ("gene_i05", False, 1, "黄金血脉", "金币获取提高", [19], 0.05, [0.05, 0.1, 0.15], 8, 5,
     ["gene_d04"], ["ps_second_gold"]),
    ("gene_i06", False, 1, "精英猎手", "精英伤害提高", [15], 0.05, [0.05, 0.1, 0.15], 8, 5,
     ["gene_d06"], []),
    ("gene_i07", False, 1, "弑王者", "首领伤害提高", [16], 0.05, [0.05, 0.1, 0.15], 10, 5,
     ["gene_d02", "gene_d05"], []),
    ("gene_i08", False, 1, "天命血脉", "幸运提高", [11], 2, [2, 4, 6], 10, 5,
     ["gene_d08"], ["ps_first_strike"]),
]


def tb_genes():
    return [{"id": gid, "ui_info": ui(name, des, "UI/Gene/" + gid), "page": page,
             "ladder": ladder, "isDominant": dom, "price": price, "skill": skill,
             "upGrade": up, "bindId": bind, "typeId": types, "advanced": adv}
            for gid, dom, page, name, des, types, up, adv, price, ladder, bind, skill in TB_GENES]


# ---------------------------------------------------------------------------------------------
# Equipment of the card world and the shops (TbEquip, text ids; the inventory's item names).

TB_EQUIPS = [  # id, name, equipType, weaponsType, rarity, price, attributes, skills, effect
    ("eq_wood_sword", "新手长剑", 0, 1, 0, 60, [(5, 6)], ["pt_attack_1"], ""),
    ("eq_hunter_bow", "猎人短弓", 0, 2, 0, 60, [(5, 5), (12, 0.05)], [], ""),
    ("eq_oak_staff", "橡木法杖", 0, 3, 0, 60, [(5, 4), (4, 10)], ["pt_mp_1"], ""),
    ("eq_iron_axe", "铁斧", 0, 4, 1, 100, [(5, 10)], [], ""),
    ("eq_flame_sword", "烈焰之剑", 0, 1, 2, 220, [(5, 14), (20, 0.1)], ["ps_attack_burn"],
     "普通攻击有几率灼烧目标。"),
    ("eq_frost_staff", "寒霜法杖", 0, 3, 2, 220, [(5, 10), (21, 0.1)], [], ""),
    ("eq_thunder_axe", "雷霆战斧", 0, 4, 3, 400, [(5, 22), (22, 0.15)], ["ps_first_strike"],
     "每回合开始时对随机敌人造成伤害。"),
    ("eq_leather_cap", "皮帽", 1, 0, 0, 50, [(2, 20)], [], ""),
    ("eq_iron_helm", "铁盔", 1, 0, 1, 90, [(2, 40), (7, 0.02)], [], ""),
    ("eq_sage_crown", "贤者之冠", 1, 0, 3, 360, [(4, 30), (6, 0.05)], ["st_cd_s"], ""),
    ("eq_cloth_armor", "布甲", 2, 0, 0, 50, [(2, 30)], [], ""),
    ("eq_chain_mail", "锁子甲", 2, 0, 1, 120, [(2, 60), (7, 0.03)], [], ""),
    ("eq_dragon_armor", "龙鳞甲", 2, 0, 3, 400, [(2, 150), (7, 0.06)], ["ps_round_heal"],
     "每回合开始时恢复生命。"),
    ("eq_travel_cloak", "旅行斗篷", 3, 0, 0, 50, [(1, 0.5)], [], ""),
    ("eq_shadow_cloak", "暗影斗篷", 3, 0, 2, 200, [(8, 0.04), (24, 0.1)], [], ""),
    ("eq_gold_cloak", "黄金披风", 3, 0, 2, 240, [(19, 0.15)], ["ps_second_gold"],
     "每秒获得金币。"),
]


def tb_equips():
    return [{"id": eid, "ui_info": ui(name, "%s，适合家族的勇士。" % name, "UI/Equip/" + eid),
             "weaponsType": wtype, "equipType": part, "rarity": rarity,
             "path": "DressUp/" + eid, "price": price, "skill": skills,
             "story": "%s，由家族的铁匠打造。" % name, "effectText": effect_text,
             "attributes": [{"key": k, "value": v} for k, v in attrs]}
            for eid, name, part, wtype, rarity, price, attrs, skills, effect_text in TB_EQUIPS] + \
        record_equips()


# An Equip row for every CfgEquip record, named by the id's decimal text: the rewards and the bag
# build the record's item from it (its definition carries "CfgEquipId"), and the reward dialog
# pays its price for turning it into gold.
RECORD_EQUIP_PRICE = [60, 100, 220, 400]  # by rarity


def record_equips():
    rows = []
    for eid, name, part, wtype, rarity, attrs, effect in CFG_EQUIPS:
        des = "，".join("%s+%s" % (ATTRIBUTES[k - 1][0], fmt_attr(k, v)) for k, v in attrs)
        rows.append({"id": str(eid), "ui_info": ui(name, des, "UI/Equip/%d" % eid),
                     "weaponsType": wtype, "equipType": part, "rarity": rarity,
                     "path": "%s_%d" % (EQUIP_PART_SPRITE[part], eid),
                     "price": RECORD_EQUIP_PRICE[rarity], "skill": [],
                     "story": "%s，出自家族的旧仓库。" % name, "effectText": effect,
                     "attributes": [{"key": k, "value": v} for k, v in attrs]})
    return rows


# ---------------------------------------------------------------------------------------------
# Cards, recipes, packages, rarities

TB_CARDS = [  # id, rare, name, des, price, slot_point, skills, weapon, loot_bless
    ("card_10005", 0, "火球卷轴", "对一名敌人造成150%攻击力的伤害", 30, 0, ["sk_fireball"], "", []),
    ("card_newbie_1", 0, "新手长剑", "获得一把新手长剑", 40, 2, [], "eq_wood_sword", []),
    ("card_newbie_2", 0, "治疗卷轴", "恢复20%最大生命", 30, 0, ["sk_heal"], "", []),
    ("card_newbie_3", 0, "祝福卷轴", "获得一个初级祝福", 40, 0, [], "",
     [("bless_01", 1), ("bless_02", 1), ("bless_03", 1), ("bless_04", 1)]),
    ("card_fireball", 0, "火球", "对一名敌人造成150%攻击力的伤害", 30, 0, ["sk_fireball"], "", []),
    ("card_heal", 0, "治疗", "恢复20%最大生命", 30, 0, ["sk_heal"], "", []),
    ("card_strike", 0, "连击", "立即进行一次额外的普通攻击", 25, 0, ["sk_double_strike"], "", []),
    ("card_gold", 0, "金币袋", "获得80金币", 40, 0, ["sk_gold_rain"], "", []),
    ("card_shield", 1, "护盾", "获得相当于30%最大生命的护盾", 45, 0, ["sk_shield"], "", []),
    ("card_weaken", 1, "削弱", "使生命最高的敌人攻击力降低20%", 45, 0, ["sk_weaken"], "", []),
    ("card_poison", 1, "毒云", "使所有敌人中毒", 45, 0, ["sk_poison_cloud"], "", []),
    ("card_battle_cry", 1, "战吼", "本场战斗攻击力提高15%", 50, 0, ["sk_battle_cry"], "", []),
    ("card_expand", 1, "扩充", "卡牌上限提高2", 50, 0, ["sk_deck_expand"], "", []),
    ("card_conjure", 1, "召唤火球", "获得一张火球卡牌", 40, 0, ["sk_draw_card"], "", []),
    ("card_meteor", 2, "陨石", "对所有敌人造成120%攻击力的伤害", 80, 0, ["sk_meteor"], "", []),
    ("card_great_heal", 2, "大治疗", "恢复50%最大生命", 80, 0, ["sk_great_heal"], "", []),
    ("card_execute", 2, "处决", "对生命最低的敌人造成250%攻击力的伤害", 80, 0, ["sk_execute"], "",
     []),
    ("card_triple", 2, "三连击", "立即进行三次额外的普通攻击", 90, 0, ["sk_triple_strike"], "",
     []),
    ("card_combo_fire", 2, "火焰连击", "火球之后追加一次普通攻击", 90, 0, ["sk_combo_fire"], "",
     []),
    ("card_summon_pack", 2, "召唤卡包", "获得一个普通卡包", 70, 0, ["sk_draw_pack"], "", []),
    ("card_frost_nova", 3, "冰霜新星", "冻结所有敌人并造成伤害", 150, 0, ["sk_frost_nova"], "",
     []),
    ("card_pulse", 3, "血脉结晶", "获得1点遗传点", 150, 0, ["sk_pulse_drop"], "", []),
    ("card_bow", 0, "猎人短弓", "获得一把猎人短弓", 40, 2, [], "eq_hunter_bow", []),
    ("card_staff", 0, "橡木法杖", "获得一根橡木法杖", 40, 2, [], "eq_oak_staff", []),
    ("card_axe", 1, "铁斧", "获得一把铁斧", 60, 3, [], "eq_iron_axe", []),
    ("card_helm", 1, "铁盔", "获得一顶铁盔", 60, 3, [], "eq_iron_helm", []),
    ("card_mail", 1, "锁子甲", "获得一件锁子甲", 60, 3, [], "eq_chain_mail", []),
    ("card_flame_sword", 2, "烈焰之剑", "获得一把烈焰之剑", 100, 4, [], "eq_flame_sword", []),
    ("card_frost_staff", 2, "寒霜法杖", "获得一根寒霜法杖", 100, 4, [], "eq_frost_staff", []),
    ("card_shadow_cloak", 2, "暗影斗篷", "获得一件暗影斗篷", 100, 4, [], "eq_shadow_cloak", []),
    ("card_thunder_axe", 3, "雷霆战斧", "获得一把雷霆战斧", 160, 6, [], "eq_thunder_axe", []),
    ("card_dragon_armor", 3, "龙鳞甲", "获得一件龙鳞甲", 160, 6, [], "eq_dragon_armor", []),
    ("card_bless_minor", 1, "微光祝福", "获得一个随机祝福", 60, 0, [], "",
     [("bless_05", 2), ("bless_06", 2), ("bless_07", 1), ("bless_08", 1), ("bless_09", 1)]),
    ("card_bless_major", 2, "圣光祝福", "获得一个强力祝福", 100, 0, [], "",
     [("bless_13", 2), ("bless_14", 2), ("bless_15", 2), ("bless_16", 2), ("bless_19", 1),
      ("bless_20", 1)]),
]

TB_RECIPES = [  # id, result, cards
    (1, "card_combo_fire", ["card_fireball", "card_strike"]),
    (2, "card_great_heal", ["card_heal", "card_heal"]),
    (3, "card_meteor", ["card_fireball", "card_fireball"]),
    (4, "card_triple", ["card_strike", "card_strike"]),
    (5, "card_frost_nova", ["card_meteor", "card_shield"]),
    (6, "card_execute", ["card_weaken", "card_strike"]),
    (7, "card_flame_sword", ["card_fireball", "card_newbie_1"]),
    (8, "card_bless_major", ["card_bless_minor", "card_bless_minor"]),
    (9, "card_summon_pack", ["card_gold", "card_conjure"]),
    (10, "card_pulse", ["card_gold", "card_gold"]),
]

TB_PACKAGES = [  # id, des, reward_times, loot
    ("pack_normal", "普通卡包", 3, [("card_fireball", 20), ("card_heal", 20), ("card_strike", 20),
                                   ("card_gold", 15), ("card_shield", 8), ("card_weaken", 8),
                                   ("card_bow", 4), ("card_staff", 4), ("card_bless_minor", 1)]),
    ("pack_skill", "技能卡包", 3, [("card_fireball", 15), ("card_heal", 15), ("card_shield", 12),
                                  ("card_weaken", 12), ("card_poison", 12),
                                  ("card_battle_cry", 10), ("card_meteor", 5),
                                  ("card_execute", 5), ("card_great_heal", 5)]),
    ("pack_weapon", "装备卡包", 2, [("card_bow", 20), ("card_staff", 20), ("card_axe", 15),
                                   ("card_helm", 15), ("card_mail", 15),
                                   ("card_flame_sword", 6), ("card_frost_staff", 6),
                                   ("card_shadow_cloak", 3)]),
    ("pack_bless", "祝福卡包", 2, [("card_bless_minor", 4), ("card_bless_major", 1)]),
    ("pack_gold", "财富卡包", 3, [("card_gold", 6), ("card_expand", 2), ("card_conjure", 2)]),
    ("pack_rare", "稀有卡包", 2, [("card_meteor", 10), ("card_great_heal", 10),
                                 ("card_execute", 10), ("card_triple", 8),
                                 ("card_summon_pack", 6), ("card_frost_nova", 3),
                                 ("card_pulse", 2), ("card_thunder_axe", 2),
                                 ("card_dragon_armor", 2)]),
    ("pack_elite", "精英卡包", 3, [("pack_rare", 2), ("card_flame_sword", 4),
                                  ("card_frost_staff", 4), ("card_bless_major", 2),
                                  ("card_meteor", 4)]),
    ("pack_mixed", "混合卡包", 2, [("pack_skill", 3), ("pack_weapon", 2), ("card_gold", 3)]),
    ("pack_starter", "新手卡包", 2, [("card_fireball", 1), ("card_heal", 1), ("card_strike", 1)]),
    ("pack_lucky", "幸运卡包", 1, [("pack_rare", 1), ("pack_bless", 1), ("card_pulse", 1)]),
]

TB_RARITY = [(1, 60, 0, 2), (2, 25, 1, 3), (3, 11, 2, 5), (4, 4, 3, 8)]  # id, weight, key, point


def tb_cards():
    return [{"id": cid, "rare": rare, "has_star": rare == 3, "ui_info": ui(name, des, cid),
             "price": price, "slot_point": slot, "skill": skills, "weapon": weapon,
             "loot_bless": [loot(w, b) for b, w in bless]}
            for cid, rare, name, des, price, slot, skills, weapon, bless in TB_CARDS]


def tb_recipes():
    return [{"id": rid, "result": result, "cards": cards} for rid, result, cards in TB_RECIPES]


def tb_packages():
    return [{"id": pid, "des": des, "reward_times": times,
             "loot_list": [loot(w, item) for item, w in items]}
            for pid, des, times, items in TB_PACKAGES]


def tb_rarities():
    return [{"id": rid, "slot_point": {"weight": w, "key": key, "point": point}}
            for rid, w, key, point in TB_RARITY]


# ---------------------------------------------------------------------------------------------
# Monsters, wave templates, levels, the run director's tables and the battle shops

MONSTER_KINDS = [  # slot in race (1-8), melee, size, name suffix, has race rule
    (1, 0, 1, "斗士", False), (2, 0, 1, "头目", True), (3, 0, 2, "战士", False),
    (4, 0, 3, "小兵", False), (5, 1, 1, "术士", False), (6, 1, 1, "弓手", False),
    (7, 1, 2, "射手", False), (8, 1, 3, "投手", False),
]

RACE_MONSTER_NAMES = {
    0: "炎魔", 1: "树精", 2: "冰灵", 3: "影鬼", 4: "雷兽",
}

# The monster skill of each race: its rarity-0 hero skill of the same colour.
RACE_SKILL = {0: 10000, 1: 10001, 2: 10002, 3: 10003, 4: 10004}


def tb_monsters():
    rows = []
    for race, prefix, word in RACES:
        for slot, melee, size, suffix, rule in MONSTER_KINDS:
            mid = (race + 1) * 100 + slot
            rows.append({"id": str(mid), "name": RACE_MONSTER_NAMES[race] + suffix,
                         "melee": melee, "raceType": race,
                         "raceSkillId": 11001 + race if rule else 0,
                         "skillId": RACE_SKILL[race] if slot in (2, 5) else 0, "size": size})
    return rows


TEMPLATES = [  # id, type, weight, hp, attack, speed, melee, ranged, loot
    ("1", 0, 10, 1.6, 1.4, 1.0, 1, 0, []),
    ("2", 0, 10, 1.1, 1.0, 1.0, 2, 0, []),
    ("3", 0, 12, 1.0, 1.0, 1.0, 1, 1, []),
    ("4", 0, 6, 0.9, 1.0, 1.1, 0, 2, []),
    ("5", 0, 12, 0.85, 0.85, 1.0, 2, 1, [battle_loot("pack_normal", 5)]),
    ("6", 0, 10, 0.8, 0.85, 1.0, 1, 2, [battle_loot("pack_normal", 5)]),
    ("7", 0, 8, 0.75, 0.8, 0.9, 3, 0, [battle_loot("pack_normal", 8)]),
    ("8", 0, 8, 0.65, 0.7, 1.0, 2, 2, [battle_loot("pack_skill", 8)]),
    ("9", 0, 6, 0.6, 0.65, 1.0, 3, 1, [battle_loot("pack_skill", 10)]),
    ("10", 0, 4, 0.5, 0.6, 1.0, 2, 3, [battle_loot("pack_weapon", 12)]),
    ("11", 0, 4, 0.5, 0.6, 1.0, 3, 2, [battle_loot("pack_weapon", 12)]),
    ("12", 0, 4, 0.6, 0.7, 1.2, 0, 3, [battle_loot("pack_skill", 10)]),
    ("101", 1, 0, 2.0, 1.5, 1.0, 2, 1, [battle_loot("pack_elite", 100)]),
    ("102", 1, 0, 2.2, 1.6, 1.0, 1, 2, [battle_loot("pack_elite", 100)]),
    ("103", 1, 0, 2.5, 1.8, 1.1, 2, 2, [battle_loot("pack_elite", 100)]),
]


def tb_templates():
    return [{"id": tid, "type": kind, "weight": weight, "HpMultiply": hp,
             "AttackMultiply": atk, "AttackSpeedMultiply": speed, "meleeNumber": melee,
             "remotelyNumber": ranged, "LootItems": loot_items}
            for tid, kind, weight, hp, atk, speed, melee, ranged, loot_items in TEMPLATES]


LEVEL_COUNT = 101  # 41 levels, and two more for each of up to 30 cleared runs
# Past level 25 the levels grow at about half the slope. The run director ends most runs near a
# target depth well short of the last level and calls elites on runs that outgrow it; at the
# full slope the few heroes strong enough to outlast those elites still died a few levels short,
# and under 1% of runs cleared.
LATE_FROM, LATE_HP, LATE_ATTACK = 24, 4, 0.25


def tb_levels():
    rows = []
    for layer in range(1, LEVEL_COUNT + 1):
        n = layer - 1
        # Linear growth: a hero gains a few points a level from level-ups and equipment and its
        # family's genes carry the later generations further; a square term outran them past
        # level 20, so no run ever cleared.
        late = max(0, n - LATE_FROM)
        hp = int(round(40 + 8 * n - (8 - LATE_HP) * late))
        attack = int(round(4 + 0.5 * n - (0.5 - LATE_ATTACK) * late))
        speed = r2(0.6 + 0.004 * n)
        gold_min = 20 + 3 * n
        gold_max = gold_min + 10 + n
        if layer % 10 == 0:
            items = [battle_loot("pack_rare", 50), battle_loot("pack_normal", 100)]
        elif layer % 5 == 0:
            items = [battle_loot("pack_normal", 100)]
        else:
            items = [battle_loot("pack_normal", 25)]
        rows.append({"Layer": layer, "Hp": hp, "Attack": attack, "AttackSpeed": speed,
                     "ShopId": "shop_%d" % (1 + n % 10), "LootGoldMin": gold_min,
                     "LootGoldMax": gold_max, "LootItems": items})
    return rows


def tb_elite_ups():
    return [{"id": "elite_%02d" % i, "HpMultiply": r2(1.1 + 0.08 * i),
             "AttackMultiply": r2(1.05 + 0.04 * i), "AttackSpeedMultiply": r2(1.0 + 0.015 * i)}
            for i in range(1, 11)]


CARD_ACTIONS = ["pack_normal", "pack_normal", "pack_skill", "pack_skill", "pack_weapon",
                "pack_gold", "pack_bless", "pack_mixed", "pack_rare", "pack_lucky"]


def tb_agent_actions():
    def values(ids):
        return [{"key": 0, "value": ""}] + [{"key": i + 1, "value": v} for i, v in enumerate(ids)]
    return [
        {"id": "card_action", "table_name": "TbCardPackage", "action_values": values(CARD_ACTIONS)},
        {"id": "elite_action", "table_name": "TbMonsterEliteUp",
         "action_values": values(["elite_%02d" % i for i in range(1, 11)])},
        {"id": "shop_action", "table_name": "TbLevelShop",
         "action_values": values(["shop_%d" % i for i in range(1, 11)])},
    ]


def product(name, price, kind, items):
    return {"name": name, "price": price, "type": kind,
            "items": [loot(w, item) for item, w in items]}


SKILL_ITEMS_LOW = [(str(i), 10) for i in range(10000, 10010)]
SKILL_ITEMS_HIGH = [(str(i), 10) for i in range(10010, 10020)]


def tb_shops():
    shops = [
        ("shop_1", "normal", [
            product("技能书", 300, 0, SKILL_ITEMS_LOW),
            product("补给卡包", 150, 4, [("pack_normal", 1)]),
            product("生命药剂", 100, 5, [("80", 1)])]),
        ("shop_2", "normal", [
            product("祝福", 400, 1, [(b[0], 1) for b in TB_BLESS if b[1] <= 1]),
            product("火球卡", 120, 3, [("card_fireball", 2), ("card_meteor", 1)]),
            product("金币袋", 0, 7, [("60", 1)])]),
        ("shop_3", "normal", [
            product("武器", 350, 2, [("eq_wood_sword", 2), ("eq_hunter_bow", 2),
                                     ("eq_oak_staff", 2), ("eq_iron_axe", 1)]),
            product("技能卡包", 200, 4, [("pack_skill", 1)]),
            product("休整", 80, 8, [("sk_rest", 1)])]),
        ("shop_4", "normal", [
            product("防具", 300, 2, [("eq_leather_cap", 2), ("eq_iron_helm", 1),
                                     ("eq_cloth_armor", 2), ("eq_chain_mail", 1),
                                     ("eq_travel_cloak", 2)]),
            product("遗传点", 500, 6, [("2", 1)]),
            product("生命药剂", 100, 5, [("80", 1)])]),
        ("shop_5", "rare", [
            product("高级技能书", 800, 0, SKILL_ITEMS_HIGH),
            product("稀有卡包", 600, 4, [("pack_rare", 1)]),
            product("大治疗卡", 250, 3, [("card_great_heal", 1)])]),
        ("shop_6", "rare", [
            product("高级祝福", 900, 1, [(b[0], 1) for b in TB_BLESS if b[1] >= 2]),
            product("装备卡包", 300, 4, [("pack_weapon", 1)]),
            product("战吼卡", 150, 3, [("card_battle_cry", 1)])]),
        ("shop_7", "rare", [
            product("精良装备", 700, 2, [("eq_flame_sword", 1), ("eq_frost_staff", 1),
                                       ("eq_shadow_cloak", 1), ("eq_gold_cloak", 1)]),
            product("祝福卡包", 400, 4, [("pack_bless", 1)]),
            product("金币袋", 0, 7, [("100", 1)])]),
        ("shop_8", "normal", [
            product("技能书", 300, 0, SKILL_ITEMS_LOW),
            product("祝福", 400, 1, [(b[0], 1) for b in TB_BLESS if b[1] <= 1]),
            product("休整", 80, 8, [("sk_rest", 1)])]),
        ("shop_9", "normal", [
            product("混合卡包", 250, 4, [("pack_mixed", 1)]),
            product("处决卡", 200, 3, [("card_execute", 1)]),
            product("遗传点", 500, 6, [("2", 1)])]),
        ("shop_10", "legend", [
            product("传说装备", 1500, 2, [("eq_thunder_axe", 1),
                                       ("eq_sage_crown", 1), ("eq_dragon_armor", 1)]),
            product("传说技能书", 1200, 0, [(str(i), 10) for i in range(10015, 10020)]),
            product("幸运卡包", 500, 4, [("pack_lucky", 1)])]),
    ]
    return [{"id": sid, "shopType": kind, "product": products} for sid, kind, products in shops]


# ---------------------------------------------------------------------------------------------
# Tables nothing reads: loaded and validated, kept in step with their line-per-record copies.

def tb_roles():
    def rnd(lo, hi):
        return {"min": lo, "max": hi}
    return [
        {"id": "1", "hp": rnd(180, 220), "attack": rnd(18, 22), "attack_speed": rnd(0.9, 1.1),
         "defence": rnd(2, 4), "crit": rnd(0.05, 0.08), "crit_damage": rnd(1.5, 1.6)},
        {"id": "2", "hp": rnd(150, 180), "attack": rnd(15, 19), "attack_speed": rnd(1.0, 1.2),
         "defence": rnd(1, 3), "crit": rnd(0.08, 0.12), "crit_damage": rnd(1.6, 1.8)},
        {"id": "4", "hp": rnd(230, 270), "attack": rnd(22, 27), "attack_speed": rnd(0.8, 1.0),
         "defence": rnd(3, 6), "crit": rnd(0.03, 0.06), "crit_damage": rnd(1.4, 1.5)},
    ]


STATES = [  # id, max_layer
    ("12001", 5), ("12002", 5), ("12003", 1), ("12004", 1), ("12005", 1), ("12006", 3),
    ("12007", 1), ("12008", 1),
]


def tb_states():
    return [{"id": sid, "img": "UI/State/" + sid, "max_layer": layers} for sid, layers in STATES]


def tb_monster_skills():
    names = {sid: name for sid, name, *rest in CFG_SKILLS}
    return [{"id": sid, "name": names[sid]} for sid in sorted(RACE_SKILL.values())]


def tb_equip_attributes():
    return [{"id": i + 1, "isInt": is_int, "name": name}
            for i, (name, is_int) in enumerate(ATTRIBUTES)]


def tb_item_types():
    return [{"key": "Drug", "id": 2, "name": "消耗品"}, {"key": "Equip", "id": 1, "name": "装备"},
            {"key": "Skill", "id": 0, "name": "技能"}]


def tb_gifts():
    rows = []
    for g in cfg_gifts():
        row = dict(g)
        for size in ("bagSize", "shopSize", "normalSize"):
            row[size] = "%g,%g" % (g[size]["x"], g[size]["y"])
        rows.append(row)
    return rows


def tb_events():
    return [{"id": eid, "name": name, "des": des, "options": options}
            for eid, name, des, options in EVENTS]


def tb_genealogy():
    return [{"id": gid, "name": name, "content": content, "value": value}
            for gid, name, content, value in GENEALOGY]


def tb_names():
    return [{"id": i + 1, "female": f, "male": m} for i, (f, m) in enumerate(NAMES)]


def tb_stores():
    return cfg_stores()


# ---------------------------------------------------------------------------------------------
# The inventory's item database (TextAsset/Inventory/ItemDatabase): one category per equipment
# part, one definition per TbEquip row, the card table's two stored kinds and the hero's
# inventory. An attribute without "value" is declared without a default.

EQUIP_CATEGORIES = ["Weapons", "Head", "Clothing", "Back"]  # by equipType


def attribute(name, kind, value=None):
    entry = {"name": name, "kind": kind}
    if value is not None:
        entry["value"] = value
    return entry


def item_definitions():
    cfg_ids = {row[0] for row in CFG_EQUIPS}
    definitions = []
    for row in sorted(tb_equips(), key=lambda r: sort_key(r, "id")):
        attributes = [attribute("Skills", "textList", row["skill"]),
                      attribute("SlotPointSkills", "textList", []),
                      attribute("CardRarity", "int", 0)]
        # A row named by a CfgEquip id's decimal text stands for that record.
        if row["id"].isdigit() and int(row["id"]) in cfg_ids:
            attributes.append(attribute("CfgEquipId", "int", int(row["id"])))
        definitions.append({"name": row["id"], "category": EQUIP_CATEGORIES[row["equipType"]],
                            "icon": row["ui_info"]["icon_path"], "attributes": attributes})
    definitions.append({"name": "PlayerCard", "attributes": [
        attribute("CardId", "text"), attribute("CardPosition", "vector3"),
        attribute("CardRarity", "int"), attribute("CardSlotPoint", "int")]})
    definitions.append({"name": "PlayerCardPackage", "attributes": [
        attribute("CardPackageId", "text"), attribute("CardIdArray", "textList"),
        attribute("CardPosition", "vector3")]})
    return definitions


def item_database():
    return {
        "version": 1,
        "categories": [{"name": name} for name in EQUIP_CATEGORIES],
        "definitions": item_definitions(),
        "inventories": [{"name": "Hero", "collections": [
            {"purpose": "Equipped",
             "slots": [{"name": name, "category": name} for name in EQUIP_CATEGORIES]},
            {"purpose": "Secondary"},
            # The dead heroes' equipment, kept for the later generations through every clear.
            {"purpose": "Relic", "hidden": True, "keptOnClear": True},
        ]}],
    }


def write_item_database(out_dir):
    db = item_database()
    path = os.path.join(out_dir, "TextAsset", "Inventory", "ItemDatabase.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("{\"version\": %d,\n" % db["version"])
        for key in ("categories", "definitions", "inventories"):
            f.write(" %s: [\n" % dump(key))
            f.write(",\n".join("  " + dump(entry) for entry in db[key]))
            f.write("\n ]%s\n" % ("," if key != "inventories" else ""))
        f.write("}\n")


# ---------------------------------------------------------------------------------------------
# Writing

def sort_key(row, key):
    value = row[key]
    if isinstance(value, str) and value.isdigit():
        return (0, int(value), value)
    if isinstance(value, (int, float)):
        return (0, value, "")
    return (1, 0, value)


def dump(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


# ---------------------------------------------------------------------------------------------
# Figure stats (assets/Stats/Figure.json): the stat definitions of every battle cell's figure and
# the effects that land on them: the normal hit "NormalAttack" and one effect "{id}_{n}" per
# TbSkill effect that the unit does not carry out itself. In effect expressions plain names read
# the source (the skill's user, the attacker) and "target:" names the set the effect lands on.

# The role-record stats in their fill order, then the stats only the unit reads or writes.
ROLE_STATS = [
    "Attack", "HpMax", "Hp", "HpRecover", "Mp", "MpRecover", "MpMax", "HpDrain", "ReduceRate",
    "Crit", "CritHit", "SkillCd", "Lucky", "AttackSpeed", "NormalAttack", "SkillDamage",
    "EliteDamage", "BossDamage", "LuckyP", "ItemDropP", "GetGoldP", "RedDamage", "BlueDamage",
    "YellowDamage", "GreenDamage", "PurpleDamage", "HpMaxP", "MpMaxP", "AttackP", "ShopPriceP",
    "HpRecoverP", "MpRecoverP", "SkillCostReducePer", "Level", "Breakthrough", "seniority",
    "Defence", "Shield",
]

STAT_SPECIAL = {
    "Hp": {"max": "HpMaxReal", "regen": "HpRecover*(1+HpRecoverP)"},
    "Mp": {"max": "MpMaxReal", "regen": "MpRecover*(1+MpRecoverP)"},
}

DERIVED_STATS = [  # name, formula
    ("HpMaxReal", "floor(HpMax+HpMaxP*HpMax)"),
    ("MpMaxReal", "floor(MpMax+MpMaxP*MpMax)"),
    ("AttackSpeedReal", "AttackSpeed"),
    ("DefenceReal", "Defence"),
]

EXTRA_STATS = ["EchoAttackRate"]

# The unit's own effect kinds; every other kind is a stats effect.
UNIT_KINDS_PREFIX = ("trigger_normalattack", "new_card", "new_packagecard")
UNIT_KINDS = ("add,Gold", "add,Pulse", "add,CardDeck")


def is_unit_kind(kind):
    return kind in UNIT_KINDS or kind.startswith(UNIT_KINDS_PREFIX)


def stat_defs():
    rows = []
    for name in ROLE_STATS:
        row = {"name": name, "value": 0}
        row.update(STAT_SPECIAL.get(name, {}))
        rows.append(row)
    for name, formula in DERIVED_STATS:
        rows.append({"name": name, "formula": formula})
    for name in EXTRA_STATS:
        rows.append({"name": name, "value": 0})
    return rows


def stat_expr(value):
    """A TbSkill value in the stats language, as the unit rewrites it: "owner." goes, "target."
    becomes "target:"; "max HP" and "max MP" in descriptions are the real maxima."""
    text = value.replace("owner.", "").replace("target.", "target:")
    return re.sub(r"(?<![A-Za-z0-9_:])(HpMax|MpMax)(?![A-Za-z0-9_])", r"\1Real", text)


def num(value):
    v = round(float(value), 6)
    return str(int(v)) if v == int(v) else repr(v)


def lasting(stat, value):
    return {"op": "lasting", "stat": stat, "value": value}


def instant(stat, value):
    return {"op": "add", "stat": stat, "value": value}


def skill_damage(value):
    return {"op": "damage", "stat": "Hp", "value": "(%s)*(1+SkillDamage*0.01)" % stat_expr(value),
            "reduce": "target:ReduceRate", "defence": "target:DefenceReal", "absorb": "Shield"}


# What each TbSkill effect kind does, from its value. Rates of whole-percent stats (AttackP,
# SkillDamage) are written as percents; fractional stats take the fraction as it stands.
EFFECT_KINDS = {
    "damage": lambda v: [skill_damage(v)],
    "heal": lambda v: [instant("Hp", stat_expr(v))],
    "mana": lambda v: [instant("Mp", stat_expr(v))],
    "shield": lambda v: [instant("Shield", stat_expr(v))],
    "weaken": lambda v: [lasting("Attack", "-target:Attack*" + num(v))],
    "slow": lambda v: [lasting("AttackSpeed", "-target:AttackSpeed*" + num(v))],
    "reduce_down": lambda v: [lasting("ReduceRate", "-" + num(v))],
    "attack_up": lambda v: [lasting("AttackP", num(float(v) * 100))],
    "skill_dmg_up": lambda v: [lasting("SkillDamage", num(float(v) * 100))],
    "hp_up": lambda v: [lasting("HpMaxP", num(v))],
    "crit_up": lambda v: [lasting("Crit", num(v))],
    "speed_up": lambda v: [lasting("AttackSpeed", "target:AttackSpeed*" + num(v))],
    "mp_up": lambda v: [lasting("MpMax", num(v))],
    "reduce_up": lambda v: [lasting("ReduceRate", num(v))],
    "regen_up": lambda v: [lasting("HpRecover", num(v))],
    "cd_down": lambda v: [lasting("SkillCd", num(v))],
    "gold_up": lambda v: [lasting("GetGoldP", num(v))],
    "lucky_up": lambda v: [lasting("Lucky", num(v))],
    "attack_flat": lambda v: [lasting("Attack", num(v))],
    "hp_flat": lambda v: [lasting("HpMax", num(v))],
    "lifesteal_up": lambda v: [lasting("HpDrain", num(v))],
}


def effect_defs():
    effects = [{"name": "NormalAttack", "changes": [{
        "op": "damage", "stat": "Hp",
        "value": "Attack*(1+AttackP*0.01)*(1+NormalAttack*0.01)",
        "critChance": "Crit", "critFactor": "max(1,CritHit)",
        "reduce": "target:ReduceRate", "defence": "target:DefenceReal",
        "absorb": "Shield", "drain": "HpDrain"}]}]
    for row in tb_skills():
        for n, e in enumerate(row["effect"]):
            if is_unit_kind(e["type"]):
                continue
            if e["type"] not in EFFECT_KINDS:
                raise SystemExit("TbSkill %s effect %d: no stats effect for the kind %r"
                                 % (row["id"], n, e["type"]))
            effects.append({"name": "%s_%d" % (row["id"], n),
                            "changes": EFFECT_KINDS[e["type"]](e["value"])})
    return effects


def write_stats(out_dir):
    path = os.path.join(out_dir, "Stats", "Figure.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)

    def block(key, rows):
        lines = [json.dumps(r, ensure_ascii=False, separators=(", ", ": ")) for r in rows]
        return '"%s": [\n  %s\n]' % (key, ",\n  ".join(lines))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("{\n%s,\n%s\n}\n" % (block("stats", stat_defs()), block("effects", effect_defs())))


def write_table(out_dir, name, rows, key="id"):
    rows = sorted(rows, key=lambda r: sort_key(r, key))
    keys = [r[key] for r in rows]
    assert len(keys) == len(set(keys)), "duplicate key in " + name
    path = os.path.join(out_dir, "TextAsset", "JsonConfig", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        if not rows:
            f.write("[]\n")
            return
        f.write("[\n")
        f.write(",\n".join(dump(r) for r in rows))
        f.write("\n]\n")


def write_records(out_dir, name, rows):
    rows = sorted(rows, key=lambda r: r["id"])
    ids = [r["id"] for r in rows]
    assert len(ids) == len(set(ids)), "duplicate id in " + name
    path = os.path.join(out_dir, "TextAsset", "Config", name + ".txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for r in rows:
            f.write("%d=%s\n" % (r["id"], dump(r)))


# ---------------------------------------------------------------------------------------------
# Tutorial stages of the card table (the overlay player reads Tutorial/<stage>.json): the steps
# in order, each the name the game points at a node and the text shown beside it.

TUTORIAL_STAGES = {
    "newbie_find_card": [
        ("Card", "你获得了一张卡牌！按住它拖到战斗区即可使用；拖到出售区可换成金币；"
                 "把两张能合成的卡牌叠在一起，会合成一张更强的卡牌。"),
    ],
    "newbie_find_cardpackage": [
        ("CardPackage", "你获得了一个卡包！点一下卡包就能打开它，里面的卡牌会散落在桌面上。"),
    ],
}


def write_tutorial_stages(out_dir):
    for stage, steps in sorted(TUTORIAL_STAGES.items()):
        path = os.path.join(out_dir, "Tutorial", stage + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        doc = {"objects": [{"name": name, "text": text} for name, text in steps]}
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            json.dump(doc, f, ensure_ascii=False, indent=2)
            f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "assets"))
    out = parser.parse_args().out

    write_table(out, "tbbattleevent", tb_events())
    write_table(out, "tbbattleeventoption", cfg_event_options())
    write_table(out, "tbequip", tb_equips())
    write_table(out, "tbequipattributes", tb_equip_attributes())
    write_table(out, "tbgift", tb_gifts())
    write_table(out, "tbitemtype", tb_item_types(), key="key")
    write_table(out, "tbgeneratemonster", tb_templates())
    write_table(out, "tbmonster", tb_monsters())
    write_table(out, "tbmonsterskill", tb_monster_skills())
    write_table(out, "tblevel", tb_levels(), key="Layer")
    write_table(out, "tblevelshop", tb_shops())
    write_table(out, "tbmlagentaction", tb_agent_actions())
    write_table(out, "tbmonstereliteup", tb_elite_ups())
    write_table(out, "tbgene", tb_genes())
    write_table(out, "tbgenealogy", tb_genealogy())
    write_table(out, "tbskill", tb_skills())
    write_table(out, "tbstate", tb_states())
    write_table(out, "tbbless", tb_blesses())
    write_table(out, "tbcard", tb_cards())
    write_table(out, "tbcardcompose", tb_recipes())
    write_table(out, "tbcardpackage", tb_packages())
    write_table(out, "tbcardrarity", tb_rarities())
    write_table(out, "tbgeneraterole", tb_roles())
    write_table(out, "tbgeneratename", tb_names())
    write_table(out, "tbstore", tb_stores())

    write_records(out, "CfgSkill", cfg_skills())
    write_records(out, "CfgEquip", cfg_equips())
    write_records(out, "CfgGift", cfg_gifts())
    write_records(out, "CfgStore", cfg_stores())
    write_records(out, "CfgBless", cfg_blesses())
    write_records(out, "CfgBattleEvent", cfg_events())
    write_records(out, "CfgBattleEventOption", cfg_event_options())
    write_records(out, "CfgGenealogy", [{"id": g, "name": n, "content": c, "value": v}
                                        for g, n, c, v in GENEALOGY])
    write_records(out, "CfgGenerateName", [{"id": r["id"], "female": r["female"],
                                            "male": r["male"]} for r in tb_names()])
    write_item_database(out)
    write_stats(out)
    write_tutorial_stages(out)


if __name__ == "__main__":
    main()
