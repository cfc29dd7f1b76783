#!/usr/bin/env python3
"""Writes the skeleton documents under assets/Skeletons/ from the poses below.

Run after editing (python3 tools/rigs/make_skeletons.py [OUTPUT_FOLDER]) and commit both; the build packs the
JSON it writes, and the tools tests check that what is checked in is what this writes.
Units are pixels (the game loads skeletons at 100 to a unit), y up, the fighter faces +x.
Pose values are rotations in degrees added to the setup pose (positive turns counter-clockwise), plus
"hip.x", "hip.y" offsets and "root.sx", "root.sy" scales.
"""

import json
import os
import sys

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Skeletons")
EASE = [0.25, 0, 0.75, 1]

# ---------------------------------------------------------------- fighter rig

BONES = [
    ("root", None, 0, 0, 0, 0),
    ("SHADOW", "root", 0, 0, 0, 0),
    ("hip", "root", 0, 94, 0, 10),
    ("torso", "hip", 0, 2, 90, 46),
    ("neck", "torso", 46, 0, 0, 8),
    ("head", "neck", 8, 0, 0, 30),
    ("arm_back_upper", "torso", 42, 3, 180, 30),
    ("arm_back_lower", "arm_back_upper", 30, 0, 0, 27),
    ("fist_back", "arm_back_lower", 27, 0, 0, 10),
    ("thigh_back", "hip", -5, 0, -90, 44),
    ("shin_back", "thigh_back", 44, 0, 0, 42),
    ("foot_back", "shin_back", 42, 0, 90, 16),
    ("thigh_front", "hip", 5, 0, -90, 44),
    ("shin_front", "thigh_front", 44, 0, 0, 42),
    ("foot_front", "shin_front", 42, 0, 90, 16),
    ("arm_front_upper", "torso", 42, -3, 180, 30),
    ("arm_front_lower", "arm_front_upper", 30, 0, 0, 27),
    ("fist_front", "arm_front_lower", 27, 0, 0, 10),
    ("weapon", "fist_front", 4, 0, 90, 64),
]

# Builds: bone length scales for the legs, the spine and the arms, and the attachment thicknesses
# (torso half widths at hip and chest, upper arm, forearm, thigh, shin, head width and height).
# The heavy and slim rigs wear their build as their default look; the plain rig also carries the other
# sizes as skins on its own bone lengths.
PLAIN = {"legs": 1, "torso": 1, "arms": 1}
BUILDS = {
    "default": dict(PLAIN, sizes=(15, 19, 15, 13, 20, 16, (32, 28))),
    "heavy": {"legs": 0.9, "torso": 0.95, "arms": 0.95, "sizes": (19, 24, 19, 16, 24, 19, (30, 27))},
    "slim": {"legs": 1.08, "torso": 1.05, "arms": 1.06, "sizes": (12, 15, 12, 11, 17, 14, (31, 26))},
}
LEG_LENGTH = 44 + 42  # thigh and shin: the hip stands this much above the ankles


def part(bone):
    """Which length scale a bone's own length follows."""
    if bone.startswith(("thigh", "shin")):
        return "legs"
    if bone.startswith("arm"):
        return "arms"
    return "torso" if bone == "torso" else None


def proportioned_bones(proportions):
    """The rig's bones with their lengths scaled, and each child moved along its parent to the new end;
    the hip rises or falls with the legs so the feet stay on the ground line."""
    length = lengths(proportions)
    bones = []
    for name, parent, x, y, rotation, bone_length in BONES:
        if name == "hip":
            y = round(y + LEG_LENGTH * (proportions["legs"] - 1), 1)
        elif parent and part(parent):
            x = round(x * proportions[part(parent)], 1)
        bones.append((name, parent, x, y, rotation, length[name]))
    return bones


def lengths(proportions):
    return {name: round(bone_length * proportions[part(name)], 1) if part(name) else bone_length
            for name, _, _, _, _, bone_length in BONES}


# (slot, bone, setup attachment), back to front.
SLOTS = [
    ("aura", "hip", None),
    ("hair_back", "head", None),
    ("arm_back_upper", "arm_back_upper", "arm_upper"),
    ("arm_back_lower", "arm_back_lower", "arm_lower"),
    ("fist_back", "fist_back", "fist"),
    ("leg_back_thigh", "thigh_back", "thigh"),
    ("leg_back_shin", "shin_back", "shin"),
    ("foot_back", "foot_back", "foot"),
    ("torso", "torso", "torso"),
    ("belt", "torso", "belt"),
    ("head", "head", "head"),
    ("eyes", "head", "eyes"),
    ("hair", "head", "hair_short"),
    ("headband", "head", None),
    ("leg_front_thigh", "thigh_front", "thigh"),
    ("leg_front_shin", "shin_front", "shin"),
    ("foot_front", "foot_front", "foot"),
    ("arm_front_upper", "arm_front_upper", "arm_upper"),
    ("arm_front_lower", "arm_front_lower", "arm_lower"),
    ("fist_front", "fist_front", "fist"),
    ("weapon", "weapon", None),
    ("hit_fist_back", "fist_back", "GameHitPoint"),
    ("hit_fist_front", "fist_front", "GameHitPoint"),
    ("hit_foot_front", "foot_front", "GameHitPoint"),
    ("hit_weapon", "weapon", "GameWeapontHitPoint"),
]

PLAIN_GI, PLAIN_PANTS = "2f5fb3", "23304a"
SKIN_TONE = "f0c090"
FIST_TONE = "e8b482"

# Other skin tones (face and forearm, fist): "head_tan", "arm_lower_tan", "fist_tan", ...
SKIN_TONES = {
    "pale": ("f8d8bc", "f0cbaa"),
    "tan": ("d09a68", "c48c5c"),
    "brown": ("a06a40", "925e36"),
    "deep": ("6e4428", "603a22"),
}

# Clothing palettes: top (torso, upper arms) and trousers (thighs, shins), worn as "torso_red", "arm_upper_red",
# "thigh_red", "shin_red". The plain names wear the blue one. Belts and boots are named by their own colour.
PALETTES = {
    "red": ("c4392e", "2c2e3a"),
    "orange": ("e27a26", "3b2a20"),
    "yellow": ("e3bc3c", "4c3a28"),
    "green": ("3c9a58", "2a3a30"),
    "teal": ("28a0a0", "1e3438"),
    "navy": ("26325f", "c9c0a6"),
    "purple": ("6c3ca4", "2a2238"),
    "pink": ("d8628c", "3a2a3a"),
    "white": ("e8e4da", "3c3c46"),
    "black": ("2a2a30", "8c2c2c"),
    "brown": ("8c5c34", "d6caae"),
    "steel": ("8c96a2", "30343c"),
}
BELTS = {"belt": "181818", "belt_white": "ece8e0", "belt_red": "b02828", "belt_brown": "5a3a20",
         "belt_blue": "2f5fb3", "belt_purple": "4a2a78", "belt_green": "2a6a40"}
BOOTS = {"foot": "5a3a20", "foot_black": "222226", "foot_white": "e0dcd2", "foot_red": "8c2424",
         "foot_grey": "6a6e78"}
ARMOURS = {"torso_armor": "8a8f99", "torso_armor_bronze": "a8743c", "torso_armor_dark": "4a4e5a"}


def capsule(length, thickness, color, x=None):
    return {"type": "capsule", "x": length / 2 if x is None else x, "width": length + thickness,
            "height": thickness, "color": color}


def torso_polygon(half_hip, half_chest, color, length=1):
    # Torso space: x up the spine, y toward the back; the chest leans a little forward.
    points = [-6, -half_hip, 28, -half_chest - 2, 50, -half_chest + 4, 54, 0,
              50, half_chest - 4, 28, half_chest, -6, half_hip]
    return {"type": "polygon", "color": color,
            "points": [round(v * length, 1) if i % 2 == 0 else v for i, v in enumerate(points)]}


def variants(name, make, colors):
    """The attachment under its plain name and one "<name>_<variant>" per colour."""
    return {name if variant is None else f"{name}_{variant}": make(color) for variant, color in colors}


def body_parts(gi, pants, sizes, proportions=None):
    """Attachments that change with the build: sizes are (torso half widths, arm, leg and head thicknesses),
    proportions the bone length scales they are drawn along."""
    hip, chest, arm, forearm, thigh, shin, head = sizes
    length = lengths(proportions or PLAIN)
    tops = [(None, gi)] + [(name, top) for name, (top, _) in PALETTES.items()]
    bottoms = [(None, pants)] + [(name, bottom) for name, (_, bottom) in PALETTES.items()]
    skins = [(None, SKIN_TONE)] + [(name, face) for name, (face, _) in SKIN_TONES.items()]
    spine = (proportions or PLAIN)["torso"]
    torso = variants("torso", lambda c: torso_polygon(hip, chest, c, spine), tops)
    torso.update({name: torso_polygon(hip + 3, chest + 4, color, spine) for name, color in ARMOURS.items()})
    upper = variants("arm_upper", lambda c: capsule(length["arm_front_upper"], arm, c), tops)
    lower = variants("arm_lower", lambda c: capsule(length["arm_front_lower"], forearm, c), skins)
    thighs = variants("thigh", lambda c: capsule(length["thigh_front"], thigh, c), bottoms)
    shins = variants("shin", lambda c: capsule(length["shin_front"], shin, c), bottoms)
    head_shape = variants("head", lambda c: {"type": "ellipse", "x": 15, "width": head[0], "height": head[1],
                                             "color": c}, skins)
    return {
        "torso": torso,
        "arm_back_upper": upper,
        "arm_front_upper": dict(upper),
        "arm_back_lower": lower,
        "arm_front_lower": dict(lower),
        "leg_back_thigh": thighs,
        "leg_front_thigh": dict(thighs),
        "leg_back_shin": shins,
        "leg_front_shin": dict(shins),
        "head": head_shape,
    }


def fist(color):
    return {"type": "ellipse", "x": 5, "width": 17, "height": 16, "color": color}


def boot(color):
    return {"type": "capsule", "x": 7, "y": -3, "width": 26, "height": 11, "color": color}


def belt(color, width=8, height=34):
    return {"type": "rectangle", "x": 4, "width": width, "height": height, "color": color}


def default_skin(build="default"):
    skin = body_parts(PLAIN_GI, PLAIN_PANTS, BUILDS[build]["sizes"], BUILDS[build])
    fists = variants("fist", fist, [(None, FIST_TONE)] + [(name, hand) for name, (_, hand) in SKIN_TONES.items()])
    boots = {name: boot(color) for name, color in BOOTS.items()}
    skin.update({
        "aura": {"aura_1": {"type": "ellipse", "y": 40, "width": 150, "height": 240, "color": "60c8ff55"},
                 "aura_2": {"type": "ellipse", "y": 40, "width": 160, "height": 250, "color": "ffd84060"},
                 "aura_3": {"type": "ellipse", "y": 40, "width": 170, "height": 260, "color": "b060ff60"}},
        "hair_back": {"hair_long_back": {"type": "polygon", "color": "3a2418",
                                         "points": [30, 4, 24, 20, -30, 24, -36, 12, 0, 8]}},
        "fist_back": fists,
        "fist_front": dict(fists),
        "foot_back": boots,
        "foot_front": dict(boots),
        "belt": dict({name: belt(color) for name, color in BELTS.items()}, belt_gold=belt("e0b030", 9, 36)),
        "eyes": {"eyes": {"type": "polygon", "color": "202020", "points": [14, -7, 19, -8, 19, -12, 14, -12]},
                 "eyes_closed": {"type": "rectangle", "x": 16, "y": -10, "width": 2, "height": 6, "color": "202020"},
                 "eyes_glow": {"type": "polygon", "color": "40e0ff", "points": [14, -6, 20, -8, 20, -13, 14, -13]}},
        "hair": {"hair_short": {"type": "polygon", "color": "202020",
                                "points": [18, -14, 30, -10, 33, 2, 28, 14, 12, 16, 20, 4]},
                 "hair_spiky": {"type": "polygon", "color": "202020",
                                "points": [18, -15, 30, -18, 34, -8, 46, -4, 38, 2, 48, 10, 34, 12, 36, 22,
                                           24, 16, 14, 24, 10, 15, 20, 4]},
                 "hair_spiky_gold": {"type": "polygon", "color": "ffd23c",
                                     "points": [18, -15, 32, -20, 36, -8, 50, -4, 40, 2, 52, 12, 36, 13, 40, 25,
                                                25, 17, 14, 27, 8, 16, 20, 4]},
                 "hair_long": {"type": "polygon", "color": "3a2418",
                               "points": [16, -15, 30, -12, 34, 0, 30, 16, 0, 20, 6, 12, 20, 4]}},
        "headband": {"headband_red": {"type": "rectangle", "x": 24, "width": 5, "height": 31, "color": "d02828"},
                     "headband_blue": {"type": "rectangle", "x": 24, "width": 5, "height": 31, "color": "2878d0"}},
        "weapon": {"sword": {"type": "polygon", "color": "d8dde6",
                             "points": [-6, -2, 4, -2, 4, -9, 8, -9, 8, -3, 64, -2, 70, 0, 64, 2, 8, 3, 8, 9,
                                        4, 9, 4, 2, -6, 2]},
                   "staff": {"type": "capsule", "x": 14, "width": 130, "height": 7, "color": "8a5a2a"}},
        "hit_fist_back": {"GameHitPoint": {"type": "point", "x": 8}},
        "hit_fist_front": {"GameHitPoint": {"type": "point", "x": 8}},
        "hit_foot_front": {"GameHitPoint": {"type": "point", "x": 16, "y": -3}},
        "hit_weapon": {"GameWeapontHitPoint": {"type": "point", "x": 66}},
    })
    return skin


SKINS = {
    "default": default_skin(),
    "heavy": body_parts("b03030", "3a2a2a", BUILDS["heavy"]["sizes"]),
    "slim": body_parts("3a9a5a", "2a3a30", BUILDS["slim"]["sizes"]),
}

# Stances. Arms hang down at setup: a positive upper-arm angle swings the arm forward; a positive lower-arm
# angle bends the elbow forward; a negative shin angle bends the knee.
STAND = {"arm_front_upper": 10, "arm_front_lower": 20, "arm_back_upper": -10, "arm_back_lower": 20,
         "thigh_front": 6, "shin_front": -6, "thigh_back": -6, "shin_back": -4}
FIGHT = {"torso": -6, "head": 6, "arm_front_upper": 45, "arm_front_lower": 95, "arm_back_upper": 28,
         "arm_back_lower": 110, "thigh_front": 22, "shin_front": -26, "foot_front": -4, "thigh_back": -18,
         "shin_back": -16, "foot_back": 6, "hip.y": -6}


def pose(base, **changes):
    out = dict(base)
    for k, v in changes.items():
        out[k.replace("__", ".")] = v
    return out


def lean(p, torso):
    return pose(p, torso=torso)


BREATHE = pose(FIGHT, torso=-8, hip__y=-8, arm_front_lower=100, arm_back_lower=114)
GUARD = pose(FIGHT, torso=-12, head=12, arm_front_upper=75, arm_front_lower=125, arm_back_upper=62,
             arm_back_lower=128, hip__y=-10)
CROUCH = pose(FIGHT, torso=-20, thigh_front=50, shin_front=-70, thigh_back=10, shin_back=-60, hip__y=-24)
CHARGE = pose(STAND, torso=-4, head=-6, arm_front_upper=-20, arm_front_lower=40, arm_back_upper=-30,
              arm_back_lower=40, thigh_front=28, shin_front=-40, thigh_back=-22, shin_back=-30, hip__y=-12)
CHARGE_UP = pose(CHARGE, torso=-2, head=-2, arm_front_upper=-26, arm_back_upper=-36, hip__y=-10)
RUN_A = {"torso": -20, "head": 14, "arm_front_upper": -40, "arm_front_lower": 90, "arm_back_upper": 70,
         "arm_back_lower": 80, "thigh_front": 50, "shin_front": -30, "thigh_back": -40, "shin_back": -70,
         "hip.y": -4}
RUN_B = {"torso": -20, "head": 14, "arm_front_upper": 70, "arm_front_lower": 80, "arm_back_upper": -40,
         "arm_back_lower": 90, "thigh_front": -40, "shin_front": -70, "thigh_back": 50, "shin_back": -30,
         "hip.y": -4}
RUN_MID = {"torso": -20, "head": 14, "arm_front_upper": 15, "arm_front_lower": 85, "arm_back_upper": 15,
           "arm_back_lower": 85, "thigh_front": 5, "shin_front": -60, "thigh_back": 5, "shin_back": -60,
           "hip.y": 4}
BACK_A = pose(FIGHT, torso=6, thigh_front=30, shin_front=-20, thigh_back=-30, shin_back=-30, hip__y=-8)
BACK_B = pose(FIGHT, torso=4, thigh_front=5, shin_front=-40, thigh_back=-5, shin_back=-10, hip__y=-3)
TUCK = pose(FIGHT, torso=-10, thigh_front=95, shin_front=-120, thigh_back=70, shin_back=-120,
            arm_front_upper=60, arm_back_upper=50)
FALLING = pose(FIGHT, torso=4, arm_front_upper=120, arm_front_lower=30, arm_back_upper=100, arm_back_lower=30,
               thigh_front=20, shin_front=-20, thigh_back=-10, shin_back=-20)
LANDING_READY = pose(FIGHT, thigh_front=35, shin_front=-35, thigh_back=-5, shin_back=-35)


def punch(front=True, torso=-18, reach=90, hip_x=8):
    arm = "arm_front" if front else "arm_back"
    return pose(FIGHT, torso=torso, hip__x=hip_x, **{arm + "_upper": reach, arm + "_lower": 0})


def windup(front=True):
    arm = "arm_front" if front else "arm_back"
    return pose(FIGHT, torso=4, **{arm + "_upper": 20, arm + "_lower": 130})


KICK_CHAMBER = pose(FIGHT, torso=8, thigh_front=80, shin_front=-110, arm_front_upper=60, arm_back_upper=-10)
KICK = pose(FIGHT, torso=22, thigh_front=95, shin_front=-4, foot_front=-60, arm_front_upper=70,
            arm_front_lower=60, arm_back_upper=-30, arm_back_lower=40, hip__x=6)
UPPER_DIP = pose(CROUCH, arm_front_upper=10, arm_front_lower=120)
UPPERCUT = pose(FIGHT, torso=-10, head=-10, arm_front_upper=135, arm_front_lower=15, arm_back_upper=10,
                arm_back_lower=120, thigh_front=30, shin_front=-20, thigh_back=-10, shin_back=-5, hip__x=8, hip__y=4)
DOUBLE_PALM_WIND = pose(FIGHT, torso=10, arm_front_upper=-30, arm_front_lower=100, arm_back_upper=-40,
                        arm_back_lower=100, hip__y=-12)
DOUBLE_PALM = pose(FIGHT, torso=-22, arm_front_upper=95, arm_front_lower=-5, arm_back_upper=85,
                   arm_back_lower=-5, thigh_front=40, shin_front=-30, hip__x=12, hip__y=-14)
PALM = pose(FIGHT, torso=-26, arm_front_upper=95, arm_front_lower=15, hip__x=10)
OVERHEAD = pose(FIGHT, torso=14, arm_front_upper=175, arm_front_lower=20, arm_back_upper=-20)
HIP_CUP = pose(CROUCH, torso=6, arm_front_upper=-50, arm_front_lower=110, arm_back_upper=-60, arm_back_lower=110)
OVERHEAD_BOTH = pose(FIGHT, torso=10, head=14, arm_front_upper=170, arm_front_lower=15, arm_back_upper=165,
                     arm_back_lower=15, hip__y=0)
RECOIL_HEAD = pose(FIGHT, torso=18, head=25, arm_front_upper=20, arm_front_lower=60, arm_back_upper=-10,
                   hip__x=-6)
RECOIL_BODY = pose(FIGHT, torso=-30, head=-10, arm_front_upper=-10, arm_front_lower=60, arm_back_upper=-30,
                   arm_back_lower=60, thigh_front=40, shin_front=-50, hip__x=-8, hip__y=-16)
RECOIL_SPIN = pose(FIGHT, torso=28, head=20, arm_front_upper=-40, arm_front_lower=20, arm_back_upper=60,
                   arm_back_lower=20, hip__x=-8)
RECOIL_LOW = pose(CROUCH, torso=-35, head=-20, arm_front_upper=-20, arm_back_upper=-20, hip__x=-6)
KNOCK_AIR = pose(FIGHT, torso=45, head=30, arm_front_upper=130, arm_front_lower=20, arm_back_upper=110,
                 arm_back_lower=20, thigh_front=60, shin_front=-30, thigh_back=40, shin_back=-40, hip__x=-10)
LYING = {"hip": 90, "hip.y": -78, "torso": 0, "head": -10, "arm_front_upper": 170, "arm_front_lower": 10,
         "arm_back_upper": 150, "arm_back_lower": 20, "thigh_front": 10, "shin_front": -10, "thigh_back": 0,
         "shin_back": -4}
DIZZY_L = pose(STAND, torso=10, head=16, arm_front_upper=-5, arm_back_upper=-15, hip__x=-3)
DIZZY_R = pose(STAND, torso=-10, head=-14, arm_front_upper=15, arm_back_upper=5, hip__x=3)
VANISH = pose(CROUCH, **{"root.sx": 0.05, "root.sy": 1.4})
SQUASH = pose(CROUCH, **{"root.sx": 1.15, "root.sy": 0.85})
UNSEEN = pose(FIGHT, **{"root.sx": 0.05, "root.sy": 1.4})
SHOWN = pose(FIGHT, **{"root.sx": 1, "root.sy": 1})
BEAM_CHARGE = pose(HIP_CUP, head=-8, torso=14)
BEAM_FIRE = pose(FIGHT, torso=-14, arm_front_upper=92, arm_front_lower=-4, arm_back_upper=88, arm_back_lower=-4,
                 thigh_front=40, shin_front=-30, thigh_back=-30, shin_back=-10, hip__x=10, hip__y=-16)
DASH = pose(RUN_MID, torso=-40, head=30, arm_front_upper=-60, arm_front_lower=30, arm_back_upper=-70,
            arm_back_lower=30, thigh_front=40, shin_front=-50, thigh_back=-50, shin_back=-40, hip__y=-10)
FLYING_KICK = pose(KICK, torso=30, thigh_back=-40, shin_back=-80, hip__y=10)
ROPE_WIND = pose(FIGHT, torso=14, arm_back_upper=150, arm_back_lower=60)
ROPE_THROW = pose(FIGHT, torso=-20, arm_back_upper=80, arm_back_lower=0, hip__x=8)
PULL = pose(FIGHT, torso=20, arm_front_upper=70, arm_front_lower=80, arm_back_upper=60, arm_back_lower=90,
            thigh_front=40, shin_front=-10, thigh_back=-20, shin_back=-40, hip__x=-8, hip__y=-12)
CHEER = pose(STAND, torso=6, head=14, arm_front_upper=160, arm_front_lower=20, arm_back_upper=150,
             arm_back_lower=30)


def anim(keys, duration=None, events=(), attachments=None, draw_order=None, loop_back=False):
    """keys: (time, pose[, curve]) in time order; loop_back adds the first pose again at the duration."""
    keys = [k if len(k) == 3 else (k[0], k[1], None) for k in keys]
    if loop_back:
        keys.append((duration, keys[0][1], None))
    return {"keys": keys, "duration": duration, "events": list(events), "attachments": attachments or {},
            "draw_order": draw_order or []}


def cycle(a, b, period):
    return anim([(0, a, EASE), (period / 2, b, EASE)], duration=period, loop_back=True)


def strike(wind, hit, impact, duration, back=FIGHT, wind_time=None):
    """A blow: wind up, reach the hit pose just before the impact event, hold a moment, recover."""
    w = wind_time if wind_time is not None else impact * 0.5
    return anim([(0, FIGHT), (w, wind, EASE), (impact - 0.02, hit), (impact + 0.08, hit, EASE), (duration, back)],
                duration=duration, events=[impact])


def throw(wind, release, release_time, duration):
    return anim([(0, FIGHT), (release_time - 0.12, wind, EASE), (release_time, release),
                 (release_time + 0.15, release, EASE), (duration, FIGHT)], duration=duration)


def hit(recoil, duration):
    return anim([(0, FIGHT), (0.06, recoil), (duration * 0.6, recoil, EASE), (duration, FIGHT)], duration=duration)


BACK_ARM_IN_FRONT = ["aura", "hair_back", "leg_back_thigh", "leg_back_shin", "foot_back", "torso", "belt",
                     "arm_back_upper", "arm_back_lower", "fist_back", "head", "eyes", "hair", "headband",
                     "leg_front_thigh", "leg_front_shin", "foot_front", "arm_front_upper", "arm_front_lower",
                     "fist_front", "weapon", "hit_fist_back", "hit_fist_front", "hit_foot_front", "hit_weapon"]

FIGHTER_ANIMATIONS = {
    # Movement and stances.
    "idle": cycle(FIGHT, BREATHE, 1.0),
    "guard": anim([(0, FIGHT), (0.1, GUARD, EASE), (0.6, pose(GUARD, hip__y=-12), EASE)], duration=0.6),
    "counter_prepare": cycle(pose(GUARD, torso=-2, hip__y=-14), pose(GUARD, torso=-4, hip__y=-16), 0.5),
    "charge": cycle(CHARGE, CHARGE_UP, 0.3),
    "run": anim([(0, RUN_A), (0.15, RUN_MID), (0.3, RUN_B), (0.45, RUN_MID)], duration=0.6, loop_back=True),
    "run_back": cycle(BACK_A, BACK_B, 0.6),
    "jump_male": anim([(0, TUCK), (0.45, pose(TUCK, hip=-360), EASE), (0.6, FALLING)], duration=0.6),
    "jump_female": anim([(0, TUCK), (0.2, pose(TUCK, torso=10, thigh_back=20, shin_back=-140), EASE),
                         (0.5, FALLING)], duration=0.5),
    "jump_up": anim([(0, TUCK), (0.3, pose(TUCK, torso=-4), EASE)], duration=0.3),
    "jump_down": anim([(0, FALLING), (0.3, LANDING_READY, EASE)], duration=0.3),
    # The combo and the other blows: one impact event each.
    "basic_attack_01": strike(windup(True), punch(True), 0.12, 0.36),
    "basic_attack_02": dict(strike(windup(False), punch(False, torso=-24), 0.14, 0.4),
                            draw_order=[(0.04, BACK_ARM_IN_FRONT), (0.36, None)]),
    "basic_attack_03": strike(KICK_CHAMBER, KICK, 0.18, 0.46),
    "basic_attack_04": strike(UPPER_DIP, UPPERCUT, 0.22, 0.52, wind_time=0.12),
    "basic_attack_05": strike(DOUBLE_PALM_WIND, DOUBLE_PALM, 0.24, 0.56, wind_time=0.14),
    "counter": strike(GUARD, PALM, 0.12, 0.42, wind_time=0.05),
    "super_atk_run": anim([(0, FIGHT), (0.12, DASH, EASE), (0.5, pose(DASH, hip__y=-6))], duration=0.5),
    # KI throws: the projectile leaves at 0.3 s (0.5 s for the fifth).
    "basic_attack_throw_01": throw(windup(True), punch(True, reach=95, hip_x=4), 0.3, 0.6),
    "basic_attack_throw_02": dict(throw(windup(False), punch(False, reach=95, hip_x=4), 0.3, 0.6),
                                  draw_order=[(0.1, BACK_ARM_IN_FRONT), (0.55, None)]),
    "basic_attack_throw_03": throw(DOUBLE_PALM_WIND, DOUBLE_PALM, 0.3, 0.65),
    "basic_attack_throw_04": throw(OVERHEAD, punch(True, reach=80, torso=-26), 0.3, 0.65),
    "basic_attack_throw_05": throw(HIP_CUP, DOUBLE_PALM, 0.5, 0.85),
    # Hit reactions.
    "hit_01": hit(RECOIL_HEAD, 0.32),
    "hit_02": hit(RECOIL_BODY, 0.34),
    "hit_03": hit(RECOIL_SPIN, 0.34),
    "hit_04": hit(RECOIL_LOW, 0.36),
    "hit_knock": anim([(0, FIGHT), (0.08, KNOCK_AIR), (0.45, pose(KNOCK_AIR, torso=35), EASE), (0.75, LANDING_READY)],
                      duration=0.75),
    "die": anim([(0, FIGHT), (0.1, KNOCK_AIR), (0.5, pose(LYING, hip__y=-70), EASE), (0.7, LYING)], duration=0.7,
                attachments={"eyes": [(0.4, "eyes_closed")]}),
    "stun": dict(cycle(DIZZY_L, DIZZY_R, 0.8), attachments={"eyes": [(0, "eyes_closed")]}),
    # Teleports squeeze the figure to a thin line and back.
    "teleport_in": anim([(0, FIGHT), (0.06, SQUASH, EASE), (0.2, VANISH)], duration=0.2),
    "teleport_out": anim([(0, UNSEEN), (0.16, SHOWN, EASE)], duration=0.16),
    "skill_ultimate_vanish_phase_01": anim([(0, FIGHT), (0.15, pose(SQUASH, torso=-30), EASE),
                                            (0.35, pose(VANISH, hip=-40))], duration=0.35),
    # Special moves.
    "ultimate_skill_start": anim([(0, FIGHT), (0.2, BEAM_CHARGE, EASE), (0.8, pose(BEAM_CHARGE, hip__y=-26)),
                                  (0.95, BEAM_FIRE, EASE), (1.6, pose(BEAM_FIRE, torso=-16))], duration=1.6),
    "ultimate_skill_ball": anim([(0, FIGHT), (0.3, OVERHEAD_BOTH, EASE), (0.9, pose(OVERHEAD_BOTH, hip__y=-4)),
                                 (1.05, DOUBLE_PALM, EASE), (1.4, DOUBLE_PALM)], duration=1.4),
    "skill_prepare": anim([(0, FIGHT), (0.25, CROUCH, EASE), (0.4, pose(CROUCH, hip__y=-26))], duration=0.4),
    "skill_dash": cycle(DASH, pose(DASH, hip__y=-14, torso=-44), 0.3),
    "skill_strike": anim([(0, punch(True)), (0.075, punch(False)), (0.15, punch(True)), (0.225, punch(False)),
                          (0.3, punch(True)), (0.375, punch(False)), (0.45, punch(True)), (0.6, FIGHT)],
                         duration=0.6),
    "skill_strike_final": anim([(0, FIGHT), (0.12, UPPER_DIP, EASE), (0.22, UPPERCUT), (0.5, UPPERCUT)], duration=0.5),
    "skill_catch_prepare": anim([(0, FIGHT), (0.25, ROPE_WIND, EASE), (0.35, ROPE_THROW), (0.6, ROPE_THROW)],
                                duration=0.6),
    "skill_catch_pull": cycle(PULL, pose(PULL, torso=26, hip__x=-12), 0.4),
    "skill_teleport_strike_01": anim([(0, FIGHT), (0.3, pose(CROUCH, torso=-30), EASE)], duration=0.3),
    "skill_teleport_strike_02": anim([(0, KICK_CHAMBER), (0.12, FLYING_KICK), (0.4, FLYING_KICK)], duration=0.4),
    "skill_teleport_strike_03": anim([(0, BEAM_CHARGE), (0.2, BEAM_FIRE, EASE), (0.5, BEAM_FIRE)], duration=0.5),
    "skill_throw_snow_01": anim([(0, FIGHT), (0.3, OVERHEAD, EASE), (0.45, punch(True, reach=70)), (0.7, FIGHT)],
                                duration=0.7),
    "skill_throw_snow_02": cycle(CHEER, pose(CHEER, hip__y=8), 0.6),
}

ROTATED = {name for name, *_ in BONES}


def channel_kind(channel):
    if channel in ROTATED:
        return channel, "rotate"
    bone, axis = channel.split(".")
    return bone, "scale" if axis.startswith("s") else "translate"


def hip_move(p, axis, build):
    """A pose's hip offset in a build. Standing, it scales with the legs so the feet stay where the plain legs
    put them; lying flat, the hip keeps its height above the ground, lifted by the extra chest width."""
    value = p.get("hip." + axis, 0)
    proportions = BUILDS[build]
    if axis == "y" and p.get("hip") == 90:
        chest = proportions["sizes"][1] - BUILDS["default"]["sizes"][1]
        return value - LEG_LENGTH * (proportions["legs"] - 1) + chest
    return value * proportions["legs"]


def bone_timelines(plan, build="default"):
    channels = []
    for _, p, _ in plan["keys"]:
        for c in p:
            if c not in channels:
                channels.append(c)
    timelines = {}
    for c in channels:
        bone, kind = channel_kind(c)
        rest = 1 if kind == "scale" else 0
        values = [p.get(c, rest) for _, p, _ in plan["keys"]]
        if all(v == rest for v in values):
            continue
        timelines.setdefault(bone, {}).setdefault(kind, [])
        timelines[bone][kind].append(c)
    out = {}
    for bone, kinds in timelines.items():
        out[bone] = {}
        for kind, chans in kinds.items():
            keys = []
            for t, p, curve in plan["keys"]:
                key = {"time": round(t, 4)}
                if kind == "rotate":
                    key["angle"] = p.get(chans[0], 0)
                else:
                    rest = 1 if kind == "scale" else 0
                    prefix = "s" if kind == "scale" else ""
                    for axis in ("x", "y"):
                        key[axis] = (round(hip_move(p, axis, build), 2) if bone == "hip" and kind == "translate"
                                     else p.get(f"{bone}.{prefix}{axis}", rest))
                if curve:
                    key["curve"] = curve
                keys.append(key)
            out[bone][kind] = keys
    return out


def build_animation(plan, event="hit", build="default"):
    a = {}
    if plan["duration"] is not None:
        a["duration"] = plan["duration"]
    a["bones"] = bone_timelines(plan, build)
    if plan["attachments"]:
        a["slots"] = {slot: {"attachment": [{"time": t, "name": n} for t, n in keys]}
                      for slot, keys in plan["attachments"].items()}
    if plan["draw_order"]:
        a["drawOrder"] = [({"time": t, "order": o} if o else {"time": t}) for t, o in plan["draw_order"]]
    if plan["events"]:
        a["events"] = [{"time": t, "name": event} for t in plan["events"]]
    return a


def fighter(build="default"):
    """The fighter rig in one build; every build has the same bones, slots, attachment names and animations."""
    proportions = BUILDS[build]
    bones = []
    for name, parent, x, y, rotation, length in proportioned_bones(proportions):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        for k, v in (("x", x), ("y", y), ("rotation", rotation), ("length", length)):
            if v:
                b[k] = v
        bones.append(b)
    slots = []
    for name, bone, attachment in SLOTS:
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        slots.append(s)
    return {
        "bones": bones,
        "slots": slots,
        "skins": SKINS if build == "default" else {"default": default_skin(build)},
        "events": {"hit": {}},
        "animations": {name: build_animation(plan, build=build)
                       for name, plan in FIGHTER_ANIMATIONS.items()},
    }


# ---------------------------------------------------------------- effect skeletons

def ki_ball():
    return {
        "bones": [{"name": "root"}, {"name": "core", "parent": "root"}, {"name": "sparks", "parent": "core"}],
        "slots": [{"name": "glow", "bone": "core", "attachment": "glow"},
                  {"name": "core", "bone": "core", "attachment": "core"},
                  {"name": "sparks", "bone": "sparks", "attachment": "sparks"}],
        "skins": {"default": {
            "glow": {"glow": {"type": "ellipse", "width": 60, "height": 60, "color": "60c8ff70"}},
            "core": {"core": {"type": "ellipse", "width": 30, "height": 30, "color": "e8f8ffff"}},
            "sparks": {"sparks": {"type": "polygon", "color": "a0e0ffc0",
                                  "points": [0, 34, 6, 6, 34, 0, 6, -6, 0, -34, -6, -6, -34, 0, -6, 6]}}}},
        "animations": {
            "start": {"bones": {"core": {"scale": [{"time": 0, "x": 0.1, "y": 0.1, "curve": EASE},
                                                   {"time": 0.25, "x": 1, "y": 1}]}}},
            "loop": {"duration": 0.4,
                     "bones": {"core": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": EASE},
                                                  {"time": 0.2, "x": 1.15, "y": 1.15, "curve": EASE},
                                                  {"time": 0.4, "x": 1, "y": 1}]},
                               "sparks": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": -90}]}}},
            "finish": {"bones": {"core": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 2.4, "y": 2.4}]}},
                       "slots": {"glow": {"color": [{"time": 0, "color": "60c8ff70"}, {"time": 0.3, "color": "60c8ff00"}]},
                                 "core": {"color": [{"time": 0, "color": "e8f8ffff"}, {"time": 0.3, "color": "e8f8ff00"}]},
                                 "sparks": {"color": [{"time": 0, "color": "a0e0ffc0"},
                                                      {"time": 0.3, "color": "a0e0ff00"}]}}},
        },
    }


def impact():
    return {
        "bones": [{"name": "root"}, {"name": "ring", "parent": "root"}, {"name": "star", "parent": "root"}],
        "slots": [{"name": "ring", "bone": "ring", "attachment": "ring"},
                  {"name": "star", "bone": "star", "attachment": "star"}],
        "skins": {"default": {
            "ring": {"ring": {"type": "ellipse", "width": 40, "height": 40, "color": "fff0a0c0"}},
            "star": {"star": {"type": "polygon", "color": "ffffffff",
                              "points": [0, 28, 7, 7, 28, 0, 7, -7, 0, -28, -7, -7, -28, 0, -7, 7]}}}},
        "animations": {
            "burst": {"duration": 0.3,
                      "bones": {"ring": {"scale": [{"time": 0, "x": 0.3, "y": 0.3, "curve": EASE},
                                                   {"time": 0.3, "x": 2, "y": 2}]},
                                "star": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": 45}],
                                         "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 0.2, "y": 0.2}]}},
                      "slots": {"ring": {"color": [{"time": 0, "color": "fff0a0c0"}, {"time": 0.3, "color": "fff0a000"}]},
                                "star": {"color": [{"time": 0.1, "color": "ffffffff"},
                                                   {"time": 0.3, "color": "ffffff00"}]}}},
        },
    }


def snowball():
    """A snowball that splats on what it hits (first phase), then melts away (second)."""
    return {
        "bones": [{"name": "root"}, {"name": "ball", "parent": "root"}, {"name": "flakes", "parent": "ball"}],
        "slots": [{"name": "ball", "bone": "ball", "attachment": "ball"},
                  {"name": "flakes", "bone": "flakes", "attachment": "flakes"}],
        "skins": {"default": {
            "ball": {"ball": {"type": "ellipse", "width": 44, "height": 44, "color": "f4faffff"}},
            "flakes": {"flakes": {"type": "polygon", "color": "c8e8ffc0",
                                  "points": [0, 30, 5, 5, 30, 0, 5, -5, 0, -30, -5, -5, -30, 0, -5, 5]}}}},
        "animations": {
            "phase01": {"duration": 0.3,
                        "bones": {"ball": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": EASE},
                                                     {"time": 0.3, "x": 1.6, "y": 0.6}]},
                                  "flakes": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": 60}],
                                             "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1.8, "y": 1.8}]}}},
            "phase02": {"duration": 0.5,
                        "bones": {"ball": {"scale": [{"time": 0, "x": 1.6, "y": 0.6}, {"time": 0.5, "x": 2, "y": 0.2}]}},
                        "slots": {"ball": {"color": [{"time": 0, "color": "f4faffff"}, {"time": 0.5, "color": "f4faff00"}]},
                                  "flakes": {"color": [{"time": 0, "color": "c8e8ffc0"}, {"time": 0.5, "color": "c8e8ff00"}]}}},
        },
    }


# ---------------------------------------------------------------- output

def compact(value, indent=0):
    """JSON with one line per key, point or small record, so diffs stay readable."""
    pad = "  " * indent
    if isinstance(value, dict):
        if all(not isinstance(v, (dict, list)) or (isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v))
               for v in value.values()):
            return json.dumps(value, separators=(", ", ": "))
        items = [f'{pad}  {json.dumps(k)}: {compact(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        flat = all(not isinstance(v, (dict, list)) for v in value)
        keys = all(isinstance(v, dict) and "time" in v for v in value)
        if flat or keys:
            return json.dumps(value, separators=(", ", ": "))
        items = [f"{pad}  {compact(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value)


def write(out, name, doc):
    with open(os.path.join(out, name + ".json"), "w") as f:
        f.write(compact(doc) + "\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    documents = {"Fighter": fighter(), "FighterHeavy": fighter("heavy"), "FighterSlim": fighter("slim"),
                 "EffectKiBall": ki_ball(), "EffectImpact": impact(), "EffectSnowball": snowball()}
    for name, doc in documents.items():
        write(out, name, doc)


if __name__ == "__main__":
    main()
