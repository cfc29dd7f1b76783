#!/usr/bin/env python3
"""Writes every fighter definition under assets/CharacterInfo/ from the roster in fighters.json.

Run after editing the roster (python3 tools/fighters/make_fighters.py [OUTPUT_FOLDER]); commit both.
Each fighter names its archetype (move speed, voice, body), its rig, its moves and its base numbers; one
definition is written per power level, one level per entry of its "ultimates". The numbers grow with the
level by the "levels" rules ("power" scales HP, to the ten, and the combo damage each level; a pair is the first
level's value and its step; a lone number is a step on the fighter's or its archetype's own value). Its looks
follow its hue and its outfit: the middle form gets the first aura and spiky hair, the top form the gold belt,
glowing eyes, gold hair and the strongest aura.
"""

import colorsys
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "..", "assets", "CharacterInfo")
WIDTH = 117  # a record stays on one line while the line fits


def rgba(hue, saturation, value, alpha):
    return [round(c, 3) for c in colorsys.hsv_to_rgb(hue % 1.0, saturation, value)] + [alpha]


def colours(hue, level):
    """KI colour, its lighter second tone and the ghost colour: each form burns brighter and paler.

    Hues have three places; the few with a fifth (0.11001) tip a colour that falls exactly between two
    thousandths the way the roster's colours were first rounded.
    """
    step = level - 1
    return {"kiColor": rgba(hue, 0.75 - 0.12 * step, min(1.0, 0.9 + 0.06 * step), 1.0),
            "kiColor2": rgba(hue + 0.05, 0.35 - 0.06 * step, 1.0, 1.0),
            "ghostColor": rgba(hue, 0.6, 0.9, 0.5)}


def suffixed(base, variant):
    return base + "_" + variant if variant else base


def form(level, levels):
    """0 the first form, 2 the last, 1 any between."""
    return 0 if level == 1 else 2 if level == levels else 1


def attachments(looks, stage):
    """The slots that show, each with its attachment of the rigs' shared skin, in name order."""
    skin, outfit, hair = looks.get("skin"), looks.get("outfit"), looks["hair"]
    slots = {"arm_back_lower": suffixed("arm_lower", skin), "arm_front_lower": suffixed("arm_lower", skin),
             "fist_back": suffixed("fist", skin), "fist_front": suffixed("fist", skin),
             "head": suffixed("head", skin),
             "arm_back_upper": suffixed("arm_upper", outfit), "arm_front_upper": suffixed("arm_upper", outfit),
             "leg_back_shin": suffixed("shin", outfit), "leg_front_shin": suffixed("shin", outfit),
             "leg_back_thigh": suffixed("thigh", outfit), "leg_front_thigh": suffixed("thigh", outfit),
             "torso": suffixed("torso", looks.get("torso")), "belt": suffixed("belt", looks.get("belt")),
             "foot_back": suffixed("foot", looks.get("feet")), "foot_front": suffixed("foot", looks.get("feet")),
             "eyes": "eyes"}
    if hair == "short" and stage > 0:
        hair = "spiky"
    if hair == "spiky" and stage == 2:
        hair = "spiky_gold"
    slots["hair"] = "hair_" + hair
    if hair == "long":
        slots["hair_back"] = "hair_long_back"
    if looks.get("headband"):
        slots["headband"] = "headband_" + looks["headband"]
    if looks.get("weapon"):
        slots["weapon"] = looks["weapon"]
    if stage == 1:
        slots["aura"] = "aura_1"
    if stage == 2:
        slots.update(aura="aura_3" if hair == "long" else "aura_2", belt="belt_gold", eyes="eyes_glow")
    return sorted(f"Fighter/{slot}/{attachment}" for slot, attachment in slots.items())


def hits(shared, damage, weapon):
    """Each hit's damage is its share of the level's combo total; the fourth combo blow takes what is left."""
    swap = shared["weaponHitFx"] if weapon else {}
    out = []
    for hit in shared["hits"]:
        record = {}
        for key, value in hit.items():
            if key == "share":
                record["dame"] = None if value == "rest" else round(damage * value)
            elif key == "hitFx":
                record[key] = swap.get(value, value)
            else:
                record[key] = value
        out.append(record)
    combo = [h for h in out if h["index"].startswith("ATK_COMBO_")]
    for h in out:
        if h["dame"] is None:
            h["dame"] = damage - sum(c["dame"] for c in combo if c is not h)
    return out


def combo(shared, order):
    """The four combo steps, each with the timing of the animation the fighter plays at that step."""
    steps = []
    for step, number in zip(shared["comboSteps"], order):
        timing = shared["comboAnimations"][f"basic_attack_{number:02d}"]
        steps.append({"spdMax": step["spdMax"], "atkSound": step["atkSound"],
                      "friction": round(step["spdMax"] / (2 * timing["moveTime"]), 1), **timing})
    return steps


def grown(rule, level):
    base, per_level = rule
    return base + per_level * (level - 1)


def normal_move(shared, growth, moves, level):
    move = copy.deepcopy(shared["normalMove"])
    move["projectile"]["prefab"] = "Skills/" + moves["shot"]
    move["kiCost"] = grown(growth["shotKiCost"], level)
    return move


def ultimate_move(shared, growth, ultimate, level):
    return {"SkillType": ultimate["SkillType"], "SkillAnimation": ultimate["SkillAnimation"],
            "projectiles": ultimate["projectiles"], **shared["ultimateFx"], "endTime": ultimate["endTime"],
            "chargeEnergyTime": shared["chargeEnergyTime"], "pushSpeed": ultimate["pushSpeed"],
            "kiCost": grown(growth["ultimateKiCost"], level)}


def counter_state(shared, moves):
    counter = shared["counter"]
    return {"endTime": counter["endTime"], "counterTime": counter["counterTime"],
            "projectile": [counter["dodge"]] if moves.get("dodgeCounter") else [],
            "particleFx": counter["particleFx"]}


def sounds(shared, archetype):
    """Every fighter plays the same clips, in its archetype's voice."""
    return [{"soundIndex": s["soundIndex"], "clip": "Sounds/Fighter/" + s["soundIndex"],
             "volume": shared["soundVolume"], "pitch": archetype["voicePitch"],
             **({"isLoop": True} if s.get("isLoop") else {})} for s in shared["sounds"]]


def definition(roster, fighter, level):
    shared, growth = roster["shared"], roster["levels"]
    archetype = roster["archetypes"][fighter["archetype"]]
    numbers, moves, looks = fighter["numbers"], fighter["moves"], fighter["looks"]
    levels = len(moves["ultimates"])
    power = 1 + growth["power"] * (level - 1)
    damage = round(numbers["damage"] * power)
    ultimate = roster["ultimates"][moves["ultimates"][level - 1]]
    return {
        "name": f"{fighter['name']}_{level}",
        "isFemale": archetype["female"],
        "isWeaponts": bool(looks.get("weapon")),
        "animatorController": "Skeletons/" + fighter["rig"],
        "attachmentConfigs": attachments(looks, form(level, levels)),
        "maxHP": round(numbers["hp"] * power / 10) * 10,
        "maxKI": numbers["ki"] + growth["maxKI"] * (level - 1),
        "moveSpd": [archetype["moveSpeed"] + growth["moveSpeed"] * (level - 1), 0],
        **colours(looks["hue"], level),
        "normalMoveData": normal_move(shared, growth, moves, level),
        "ultimateMoveData": ultimate_move(shared, growth, ultimate, level),
        "superMoveData": {"Projectiles": roster["superMoves"][moves["super"]], "PrepareFx": [],
                          "EndTime": shared["superEndTime"]},
        "chargeEnergyData": {"recoverySpd": grown(growth["recoverySpd"], level), **shared["charge"]},
        "atkData": combo(shared, moves["combo"]),
        "counterStateData": counter_state(shared, moves),
        "teleportStateData": shared["teleportStateData"],
        "dashStateData": shared["dashStateData"],
        "hitDataList": hits(shared, damage, looks.get("weapon")),
        "soundData": sounds(shared, archetype),
        "TotalDamage": damage,
        "ComboAtkAnim": [f"basic_attack_{number:02d}" for number in moves["combo"]],
    }


def definitions(roster):
    """Every definition the roster describes, as file name and text."""
    for fighter in roster["fighters"]:
        for level in range(1, len(fighter["moves"]["ultimates"]) + 1):
            doc = definition(roster, fighter, level)
            yield doc["name"] + ".json", layout(doc) + "\n"


def layout(value, indent=0, prefix="", tail=""):
    """JSON with each record on one line while it fits the width, else one line per member."""
    pad = "  " * indent
    flat = json.dumps(value, separators=(", ", ": "))
    if not isinstance(value, (dict, list)) or not value or len(pad + prefix + flat + tail) <= WIDTH:
        return pad + prefix + flat + tail
    members = list(value.items()) if isinstance(value, dict) else [(None, v) for v in value]
    lines = [layout(v, indent + 1, "" if k is None else json.dumps(k) + ": ", "," if i < len(members) - 1 else "")
             for i, (k, v) in enumerate(members)]
    opening, closing = ("{", "}") if isinstance(value, dict) else ("[", "]")
    return pad + prefix + opening + "\n" + "\n".join(lines) + "\n" + pad + closing + tail


def unknown_names(roster):
    """What a fighter names that the roster does not define, one message each."""
    problems = []
    for fighter in roster["fighters"]:
        moves = fighter["moves"]
        animations = roster["shared"]["comboAnimations"]
        wanted = [("archetype", fighter["archetype"], roster["archetypes"]),
                  ("super move", moves["super"], roster["superMoves"])]
        wanted += [("ultimate", name, roster["ultimates"]) for name in moves["ultimates"]]
        wanted += [("combo animation", f"basic_attack_{n:02d}", animations) for n in moves["combo"]]
        problems += [f"{fighter['name']}: no {kind} \"{name}\"" for kind, name, known in wanted if name not in known]
    return problems


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    with open(os.path.join(HERE, "fighters.json")) as f:
        roster = json.load(f)
    problems = unknown_names(roster)
    if problems:
        sys.exit("fighters.json: " + "; ".join(problems))
    os.makedirs(out, exist_ok=True)
    written = set()
    for name, text in definitions(roster):
        with open(os.path.join(out, name), "w") as f:
            f.write(text)
        written.add(name)
    for stale in set(n for n in os.listdir(out) if n.endswith(".json")) - written:
        os.remove(os.path.join(out, stale))


if __name__ == "__main__":
    main()
