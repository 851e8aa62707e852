#!/usr/bin/env python3
"""Writes the fighter's base template, assets/Templates/Characters/Humanoid.json, from the skeleton
assets/Animations/Skeletons/Humanoid.json and the body description below.

One jointed body per bone, named as the bone and placed at the bone's rest pose, so the drives can
follow the bones' local rotations one to one; the hidden skeleton itself rides along as the rig.
Run it from anywhere: python3 tools/humanoid-template/generate.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SKELETON = os.path.join(ROOT, "assets", "Animations", "Skeletons", "Humanoid.json")
OUT = os.path.join(ROOT, "assets", "Templates", "Characters", "Humanoid.json")

# Every other character's body layer; the hero variant moves its bodies to the player layer.
BODY_LAYER = 10

SKIN = [0.96, 0.76, 0.6, 1]
HAIR = [0.22, 0.15, 0.1, 1]
SHIRT = [0.9, 0.92, 0.96, 1]
TROUSERS = [0.2, 0.23, 0.32, 1]
SHOES = [0.1, 0.08, 0.08, 1]
TIE = [0.75, 0.1, 0.12, 1]
BELT = [0.12, 0.1, 0.09, 1]

# Drives (spring, damper, maximum force) by region; they hold the pose against the body's weight.
LEG = (6000, 160, 20000)
FOOT = (3000, 80, 10000)
SPINE = (5000, 150, 20000)
NECK = (1500, 40, 5000)
SHOULDER = (900, 30, 4000)
ELBOW = (600, 20, 3000)

# name: parent body, mass, colliders, visuals, angular limits (low x, high x, y, z in degrees), drive.
# Boxes are (centre, size); capsules (centre, radius, height[, axis]) along the bone (y) unless an axis
# is given; spheres (centre, r). Feet are capsules along x: a box sole on the floor creeps.
BODIES = {
    "Torso": dict(mass=12, box=([0, 0.02, 0], [0.22, 0.26, 0.3]),
                  look=[("Cube", [0, 0.01, 0], [0.24, 0.26, 0.32], TROUSERS),
                        ("Cube", [0, 0.13, 0], [0.245, 0.04, 0.325], BELT)]),
    "Spine1": dict(mass=8, box=([0, 0.1, 0], [0.2, 0.2, 0.28]), limits=(-20, 20, 20, 35), drive=SPINE,
                   look=[("Cube", [0, 0.1, 0], [0.22, 0.21, 0.3], SHIRT)]),
    "Spine2": dict(mass=10, box=([0, 0.11, 0], [0.22, 0.24, 0.28]), limits=(-20, 20, 20, 35), drive=SPINE,
                   look=[("Cube", [0, 0.11, 0], [0.24, 0.26, 0.32], SHIRT),
                         ("Cube", [0.125, 0.19, 0], [0.025, 0.045, 0.055], TIE)]),
    "Neck": dict(mass=1.5, capsule=([0, 0.05, 0], 0.05, 0.12), limits=(-20, 20, 25, 30), drive=NECK,
                 look=[("Cube", [0, 0.05, 0], [0.08, 0.1, 0.08], SKIN)]),
    "Head": dict(mass=5, box=([0.01, 0.13, 0], [0.22, 0.24, 0.2]), limits=(-20, 20, 35, 40), drive=NECK,
                 look=[("Cube", [0.01, 0.13, 0], [0.22, 0.25, 0.2], SKIN),
                       ("Cube", [-0.01, 0.26, 0], [0.24, 0.05, 0.22], HAIR),
                       ("Cube", [-0.1, 0.18, 0], [0.04, 0.14, 0.22], HAIR),
                       ("Cube", [0.12, 0.15, 0.05], [0.01, 0.03, 0.03], SHOES),
                       ("Cube", [0.12, 0.15, -0.05], [0.01, 0.03, 0.03], SHOES)]),
    "LeftShoulder": dict(mass=2.5, capsule=([0, -0.15, 0], 0.055, 0.34), limits=(-60, 60, 40, 160), drive=SHOULDER,
                         look=[("Cube", [0, -0.14, 0], [0.1, 0.34, 0.1], SHIRT)]),
    "LeftArm": dict(mass=2, capsule=([0, -0.14, 0], 0.045, 0.3), sphere=([0, -0.31, 0], 0.055),
                    limits=(-10, 10, 10, 150), drive=ELBOW, end=("LeftFistEnd", [0, -0.3, 0]),
                    look=[("Cube", [0, -0.13, 0], [0.09, 0.28, 0.09], SHIRT),
                          ("Cube", [0, -0.31, 0], [0.1, 0.1, 0.1], SKIN)]),
    "RightShoulder": dict(mass=2.5, capsule=([0, -0.15, 0], 0.055, 0.34), limits=(-60, 60, 40, 160), drive=SHOULDER,
                          look=[("Cube", [0, -0.14, 0], [0.1, 0.34, 0.1], SHIRT)]),
    "RightArm": dict(mass=2, capsule=([0, -0.14, 0], 0.045, 0.3), sphere=([0, -0.31, 0], 0.055),
                     limits=(-10, 10, 10, 150), drive=ELBOW, end=("RightFistEnd", [0, -0.3, 0]),
                     look=[("Cube", [0, -0.13, 0], [0.09, 0.28, 0.09], SHIRT),
                           ("Cube", [0, -0.31, 0], [0.1, 0.1, 0.1], SKIN)]),
    "LeftThigh": dict(mass=7, capsule=([0, -0.22, 0], 0.075, 0.44), limits=(-30, 30, 20, 120), drive=LEG,
                      look=[("Cube", [0, -0.21, 0], [0.14, 0.46, 0.14], TROUSERS)]),
    "LeftLeg": dict(mass=4, capsule=([0, -0.22, 0], 0.06, 0.44), limits=(-5, 5, 5, 140), drive=LEG,
                    look=[("Cube", [0, -0.22, 0], [0.12, 0.45, 0.12], TROUSERS)]),
    "LeftFoot": dict(mass=1.2, capsule=([0.06, -0.01, 0], 0.04, 0.26, 0), limits=(-10, 10, 10, 45), drive=FOOT,
                     end=("LeftFootEnd", [0.16, -0.05, 0]),
                     look=[("Cube", [0.06, -0.02, 0], [0.27, 0.06, 0.11], SHOES)]),
    "RightThigh": dict(mass=7, capsule=([0, -0.22, 0], 0.075, 0.44), limits=(-30, 30, 20, 120), drive=LEG,
                       look=[("Cube", [0, -0.21, 0], [0.14, 0.46, 0.14], TROUSERS)]),
    "RightLeg": dict(mass=4, capsule=([0, -0.22, 0], 0.06, 0.44), limits=(-5, 5, 5, 140), drive=LEG,
                     look=[("Cube", [0, -0.22, 0], [0.12, 0.45, 0.12], TROUSERS)]),
    "RightFoot": dict(mass=1.2, capsule=([0.06, -0.01, 0], 0.04, 0.26, 0), limits=(-10, 10, 10, 45), drive=FOOT,
                      end=("RightFootEnd", [0.16, -0.05, 0]),
                      look=[("Cube", [0.06, -0.02, 0], [0.27, 0.06, 0.11], SHOES)]),
}

# Hit volumes: the part's sweep centre (its local point at the fist, the toe cap, the face) and the
# collider at the end of the limb (a child's name, or the part's own collider when none).
DAMAGERS = {
    "LeftArm": ([0, -0.31, 0], "LeftHand"),
    "RightArm": ([0, -0.31, 0], "RightHand"),
    "LeftFoot": ([0.12, -0.02, 0], None),
    "RightFoot": ([0.12, -0.02, 0], None),
    "Head": ([0.01, 0.13, 0], None),
}

# Balance, tuned with the standing tests and the fighter strip. The upright couple stays well below
# the facing couple, so a clip that turns the torso (a fall, a get-up, a death) can lay it down.
TORSO_UPRIGHT = 300
TORSO_FACING = 1500
STAND_SPRING = 1500
ANGULAR_DRAG = 2.0


# Cloth, on the chest: every fighter's tie hangs below its knot, and the hero's cloak (shown by the
# hero's looks, hidden otherwise) from the shoulders down the back. The camera looks along z, so both
# sheets lie in the x-y plane, edge on to the chest and the back. Small grids: the physics step runs
# at 125 Hz for up to 30 fighters. The primitive gives a sheet its renderer and colour; the Cloth
# puts its grid into the primitive's mesh filter.
# Air drag per second: the cloak streams out behind a runner; the tie, on the chest, hardly so.
TIE_DAMPING = 0.5
CLOAK_DAMPING = 2.0
CLOAK = [0.45, 0.12, 0.14, 1]
CLOAK_REACH = 0.8


def cloth_children(name):
    if name != "Spine2":
        return []
    tie = {"name": "Tie", "tag": "Decoration", "transform": {"position": [0.13, 0.175, 0]},
           "components": [{"$type": "PrimitiveMesh", "shape": "Quad", "color": TIE},
                          {"$type": "Cloth", "columns": 2, "rows": 6, "size": [0.035, 0.26], "damping": TIE_DAMPING},
                          # Pins rows 0 and 2 (the links hold row 1 between them): the top half lies on the chest.
                          {"$type": "ClothHack"}]}
    columns, rows = 4, 6
    # "Ignore": faction colours leave the cloak alone; the hero's look gives it its material.
    cloak = {"name": "Cloak", "tag": "Ignore", "active": False,
             "transform": {"position": [-0.18, 0.23, 0]},
             "components": [{"$type": "PrimitiveMesh", "shape": "Quad", "color": CLOAK},
                            {"$type": "Cloth", "columns": columns, "rows": rows, "size": [0.1, 0.55],
                             "damping": CLOAK_DAMPING,
                             "coefficients": [{"maxDistance": 0 if i < columns else CLOAK_REACH}
                                              for i in range(columns * rows)]}]}
    return [tie, cloak]


# Held objects: one per weapon slot, all inactive inside the right hand until a state or an
# animation event shows one. The hand's frame runs from the wrist down the arm (-y), the facing side
# is +x, so barrels and blades point along -y and each muzzle looks along -y.
GUN = [0.14, 0.14, 0.16, 1]
STEEL = [0.72, 0.74, 0.78, 1]
WOOD = [0.5, 0.32, 0.18, 1]
RIGHT_HAND = ["Torso", "Spine1", "Spine2", "RightShoulder", "RightArm", "RightHand"]
MUZZLE = [90, 0, 0]
SHOT = "Templates/Projectiles/"
GUNSHOT = "SoundBanks/Gunshot"
SWISH = "SoundBanks/Whoosh"

# slot field, object name, parts (shape, centre, size, colour[, rotation]), muzzle position, weapon fields.
MUZZLE_FLASH = "Templates/Effects/MuzzleFlash"
# The hand's -y runs along the arm, so an aimed gun's barrel points there and its top is +x: a dark
# barrel and slide with a bright top edge and a grip below, big enough to read in a fist.
PISTOL = [("Cube", [0, -0.115, 0], [0.065, 0.21, 0.05], GUN),
          ("Cube", [0.036, -0.115, 0], [0.01, 0.2, 0.052], STEEL),
          ("Cube", [-0.05, -0.05, 0], [0.09, 0.05, 0.042], GUN)]
HELD_OBJECTS = [
    ("pistol", "Pistol", PISTOL, [0, -0.23, 0],
     {"projectile": SHOT + "Pistol Bullet", "_fireSound": GUNSHOT, "_alwaysFireAtTarget": True,
      "_muzzleFlash": MUZZLE_FLASH}),
    ("machineGun", "MachineGun", [("Cube", [0, -0.14, 0], [0.07, 0.3, 0.05], GUN),
                                  ("Cylinder", [0, -0.33, 0], [0.025, 0.05, 0.025], STEEL),
                                  ("Cube", [-0.06, -0.1, 0], [0.08, 0.04, 0.03], GUN)], [0, -0.4, 0],
     {"projectile": SHOT + "Machine Gun Bullet", "_fireSound": GUNSHOT, "_ammoCount": 6, "_fireRate": 0.08,
      "_alwaysFireHorizontal": True, "_screenshake": 0.2, "_muzzleFlash": MUZZLE_FLASH}),
    ("stapler", "Stapler", [("Cube", [0, -0.09, 0], [0.05, 0.18, 0.05], [0.2, 0.2, 0.22, 1])], [0, -0.2, 0],
     {"projectile": SHOT + "Stapler Staple", "_fireSound": SWISH, "_ammoCount": 3, "_fireRate": 0.12,
      "_alwaysFireHorizontal": True, "_screenshake": 0}),
    ("coffeeMug", "CoffeeMug", [("Cylinder", [0, -0.06, 0], [0.08, 0.05, 0.08], [0.95, 0.95, 0.92, 1])],
     [0, -0.06, 0], {"_screenshake": 0}),
    ("coffeeMugDrink", "CoffeeMugDrink", [("Cylinder", [0, -0.06, 0], [0.08, 0.05, 0.08], [0.3, 0.5, 0.8, 1])],
     [0, -0.06, 0], {"_screenshake": 0}),
    ("paperCupDrink", "PaperCupDrink", [("Cylinder", [0, -0.06, 0], [0.07, 0.06, 0.07], [0.95, 0.95, 0.95, 1])],
     [0, -0.06, 0], {"_screenshake": 0}),
    ("redBullDrink", "RedBullDrink", [("Cylinder", [0, -0.06, 0], [0.055, 0.07, 0.055], [0.2, 0.3, 0.75, 1])],
     [0, -0.06, 0], {"_screenshake": 0}),
    ("throwingKnife", "ThrowingKnife", [("Cube", [0, -0.03, 0], [0.03, 0.07, 0.02], WOOD),
                                        ("Cube", [0, -0.13, 0], [0.035, 0.14, 0.006], STEEL)], [0, -0.16, 0],
     {"projectile": SHOT + "Thrown Knife", "_fireSound": SWISH, "_alwaysFireHorizontal": True,
      "_disableAfterFiring": True, "_projectileInitialOverlapRange": 0.3, "_screenshake": 0}),
    ("taserGun", "TaserGun", [("Cube", [0, -0.1, 0], [0.05, 0.16, 0.04], [0.9, 0.75, 0.1, 1]),
                              ("Cube", [-0.04, -0.04, 0], [0.07, 0.04, 0.035], GUN)], [0, -0.2, 0],
     {"_fireSound": GUNSHOT}),
    ("ninjaStar", "NinjaStar", [("Cube", [0, -0.08, 0], [0.1, 0.1, 0.008], STEEL),
                                ("Cube", [0, -0.08, 0], [0.1, 0.1, 0.008], STEEL, [0, 0, 45])], [0, -0.1, 0],
     {"projectile": SHOT + "Ninja Star", "_fireSound": SWISH, "_ammoCount": 3, "_fireRate": 0.1,
      "_alwaysFireHorizontal": True, "_disableAfterFiring": True, "_screenshake": 0}),
    ("hammer", "Hammer", [("Cylinder", [0, -0.12, 0], [0.025, 0.14, 0.025], WOOD),
                          ("Cube", [0, -0.26, 0], [0.14, 0.06, 0.06], GUN)], [0, -0.26, 0],
     {"_isMelee": True, "_fireSound": SWISH}),
    ("axe", "Axe", [("Cylinder", [0, -0.15, 0], [0.025, 0.19, 0.025], WOOD),
                    ("Cube", [0.06, -0.3, 0], [0.12, 0.1, 0.015], STEEL)], [0.08, -0.3, 0],
     {"_isMelee": True, "_fireSound": SWISH}),
    ("deliveryBox", "DeliveryBox", [("Cube", [0, -0.1, 0], [0.25, 0.2, 0.25], [0.62, 0.46, 0.28, 1])],
     [0, -0.1, 0], {"_screenshake": 0}),
    ("miniGun", "MiniGun", [("Cube", [0, -0.15, 0], [0.1, 0.3, 0.1], GUN),
                            ("Cylinder", [0, -0.38, 0], [0.07, 0.1, 0.07], STEEL)], [0, -0.5, 0],
     {"projectile": SHOT + "Machine Gun Bullet", "_fireSound": GUNSHOT, "_ammoCount": 12, "_fireRate": 0.05,
      "_alwaysFireHorizontal": True, "_screenshake": 0.2, "_muzzleFlash": MUZZLE_FLASH}),
    ("chainSaw", "Chainsaw", [("Cube", [0, -0.06, 0], [0.1, 0.12, 0.08], [0.9, 0.45, 0.1, 1]),
                              ("Cube", [0, -0.3, 0], [0.06, 0.36, 0.015], STEEL)], [0, -0.36, 0],
     {"_isMelee": True, "_doesntNeedToBeFast": True, "_multiMeleeHit": True}),
    ("hadoken", "Hadoken", [("Sphere", [0, -0.1, 0], [0.2, 0.2, 0.2], [0.3, 0.6, 1, 1])], [0, -0.1, 0],
     {"_screenshake": 0}),
    ("banana", "Banana", [("Capsule", [0, -0.08, 0], [0.04, 0.08, 0.04], [0.95, 0.85, 0.2, 1], [0, 0, 20])],
     [0, -0.08, 0], {"_screenshake": 0}),
    ("glueGun", "GlueGun", [("Cube", [0, -0.1, 0], [0.05, 0.18, 0.04], [0.2, 0.6, 0.3, 1]),
                            ("Cylinder", [0, -0.22, 0], [0.015, 0.04, 0.015], STEEL)], [0, -0.26, 0],
     {"projectile": SHOT + "Glue", "_fireSound": SWISH, "_ammoCount": 3, "_fireRate": 0.1,
      "_alwaysFireHorizontal": True, "_screenshake": 0}),
    ("mailBomb", "MailBomb", [("Cube", [0, -0.08, 0], [0.16, 0.1, 0.02], [0.85, 0.8, 0.65, 1])], [0, -0.12, 0],
     {"projectile": SHOT + "Mail Bomb", "_fireSound": SWISH, "_alwaysFireHorizontal": True,
      "_disableAfterFiring": True, "_screenshake": 0}),
    ("pistolSuicide", "PistolSuicide", PISTOL, [0, -0.23, 0],
     {"projectile": SHOT + "Pistol Bullet", "_fireSound": GUNSHOT, "_canDoSelfHarm": True,
      "_muzzleFlash": MUZZLE_FLASH}),
]


def held_objects():
    """The hand's inactive held objects and the root's slot component that names them."""
    nodes, slots = [], {"$type": "CharacterWeaponVisibility"}
    for slot, name, parts, muzzle, fields in HELD_OBJECTS:
        children = []
        for i, (shape, centre, size, colour, *rotation) in enumerate(parts):
            part = visual(name + "Look" + str(i), shape, centre, size, colour, "Weapon")
            if rotation:
                part["transform"]["rotation"] = rotation[0]
            children.append(part)
        children.append({"name": "FirePoint", "transform": {"position": muzzle, "rotation": MUZZLE}})
        path = "#" + "/".join(RIGHT_HAND + [name])
        weapon = {"$type": "Weapon", "firePoint": path + "/FirePoint", **fields}
        nodes.append({"name": name, "tag": "Weapon", "active": False, "components": [weapon], "children": children})
        slots[slot] = path
    return nodes, slots


def drive(d):
    return {"positionSpring": d[0], "positionDamper": d[1], "maximumForce": d[2]}


def colliders(spec):
    out = []
    if "box" in spec:
        c, s = spec["box"]
        out.append({"$type": "BoxCollider", "center": c, "size": s})
    if "capsule" in spec:
        c, r, h, *axis = spec["capsule"]
        out.append({"$type": "CapsuleCollider", "center": c, "radius": r, "height": h, "direction": axis[0] if axis else 1})
    return out


def visual(name, shape, centre, size, colour, tag=None):
    node = {"name": name, "transform": {"position": centre, "scale": size},
            "components": [{"$type": "PrimitiveMesh", "shape": shape, "color": colour}]}
    if tag:
        node["tag"] = tag
    return node


MOUTH = [0.35, 0.05, 0.06, 1]
BUBBLE = [0.98, 0.98, 0.96, 1]
BUBBLE_TEXT = [0.1, 0.1, 0.14, 1]
# The talking halves meet at the mouth, where both pivots hinge.
MOUTH_LINE = [0.01, 0.06, 0]
# Bubble units: the caps' rounded ends sit 0.9 outside their pivots, where the bubble places them
# for the text's width; the text is drawn at twice the bubble's scale, so it ends under the round.
CAP_REACH = 0.9
BUBBLE_HEIGHT = 0.9


def speech(template):
    """The talking head and the speech bubble.

    Silent, the head shows its closed look (HeadLook0, which carries the hair and eyes). Talking,
    that gives way to two halves under the TalkingHead node, which turns to the camera with the
    face on its -x side: the top half hinges on whichever side its pivot is on (the pivot swaps
    sides and turns 180 degrees once per mouth cycle, so the top half is symmetric in x and z), the
    jaw hinges at the back. The bubble rides on the torso and appears at its anchor above the head.
    """
    torso = template["children"][0]

    def find(node, name, path):
        if node["name"] == name:
            return node, path
        for child in node.get("children", []):
            found = find(child, name, path + [child["name"]])
            if found:
                return found
        return None

    head, head_path = find(torso, "Head", [torso["name"]])
    looks = {c["name"]: c for c in head["children"]}
    closed = looks["HeadLook0"]
    # The head names its renderer, which the primitive would only add when the copy wakes: the
    # renderer comes first, and the primitive takes it on.
    closed["components"].insert(0, {"$type": "MeshRenderer"})
    p0, s0 = closed["transform"]["position"], closed["transform"]["scale"]
    for name in ["HeadLook1", "HeadLook2", "HeadLook3", "HeadLook4"]:
        look = looks[name]
        t = look["transform"]
        t["position"] = [(t["position"][i] - p0[i]) / s0[i] for i in range(3)]
        t["scale"] = [t["scale"][i] / s0[i] for i in range(3)]
        head["children"].remove(look)
        closed.setdefault("children", []).append(look)

    half_w = 0.11
    top_half = {"name": "TopHalf", "children": [
        visual("TopSkin", "Cube", [-half_w, 0.095, 0], [0.22, 0.19, 0.2], SKIN),
        visual("TopHair", "Cube", [-half_w, 0.205, 0], [0.24, 0.05, 0.22], HAIR),
        visual("EyeNear", "Cube", [-half_w, 0.105, 0.1], [0.035, 0.035, 0.01], SHOES),
        visual("EyeFar", "Cube", [-half_w, 0.105, -0.1], [0.035, 0.035, 0.01], SHOES)]}
    top_pivot = {"name": "TopHalfPivot", "transform": {"position": [half_w, 0, 0]}, "children": [top_half]}
    bottom_pivot = {"name": "BottomHalfPivot", "transform": {"position": [half_w, 0, 0]}, "children": [
        visual("Jaw", "Cube", [-half_w, -0.0275, 0], [0.22, 0.055, 0.2], SKIN),
        visual("MouthInside", "Cube", [-half_w - 0.01, 0.004, 0], [0.19, 0.008, 0.17], MOUTH)]}
    talker = "/".join(head_path + ["TalkingHead"])
    head["children"].append({"name": "TalkingHead", "transform": {"position": MOUTH_LINE},
                             "components": [{"$type": "TalkingHead", "_bubble": "#Torso/SpeechBubble",
                                             "_sphereRenderer": "#" + "/".join(head_path + ["HeadLook0"]),
                                             "_topHalfPivot": "#" + talker + "/TopHalfPivot",
                                             "_topHalfHolder": "#" + talker + "/TopHalfPivot/TopHalf",
                                             "_bottomHalfPivot": "#" + talker + "/BottomHalfPivot"}],
                             "children": [top_pivot, bottom_pivot]})

    def part(name, shape, centre, size, rotation=None):
        node = visual(name, shape, centre, size, BUBBLE, "Ignore")
        if rotation:
            node["transform"]["rotation"] = rotation
        return node

    def cap(name, side):
        # The straight piece reaches from the pivot to the rounded end.
        return {"name": name, "tag": "Ignore", "transform": {"position": [side * 0.5, 0, 0]}, "children": [
            part(name + "Bar", "Cube", [side * CAP_REACH / 2, 0, 0], [CAP_REACH, BUBBLE_HEIGHT, 0.05]),
            part(name + "Round", "Cylinder", [side * CAP_REACH, 0, 0], [BUBBLE_HEIGHT, 0.025, BUBBLE_HEIGHT],
                 [90, 0, 0])]}

    bubble = {"name": "SpeechBubble", "tag": "Ignore",
              "transform": {"position": [0, 1.35, 0], "scale": [0.35, 0.35, 0.35]},
              "components": [{"$type": "SpeechBubble", "followObject": "#Torso/SpeechBubble/Anchor",
                              "_leftBubbleSide": "#Torso/SpeechBubble/LeftSide",
                              "_rightBubbleSide": "#Torso/SpeechBubble/RightSide",
                              "_bubbleMiddle": "#Torso/SpeechBubble/Middle"}],
              "children": [
                  {"name": "Anchor", "transform": {"position": [0, 0, 0]}},
                  cap("LeftSide", -1), cap("RightSide", 1),
                  part("Middle", "Cube", [0, 0, 0], [1, BUBBLE_HEIGHT, 0.05]),
                  part("Tail", "Cube", [-0.25, -0.45, 0], [0.3, 0.3, 0.05], [0, 0, 45]),
                  {"name": "Text", "transform": {"position": [0, 0.02, -0.08], "scale": [2, 2, 2]},
                   "components": [{"$type": "TextMesh", "text": "", "fontSize": 40, "characterSize": 0.06,
                                   "anchor": "MiddleCenter", "alignment": "Center", "fontStyle": "Bold",
                                   "color": BUBBLE_TEXT}]}]}
    torso["children"].append(bubble)


def body_node(name, bone_position, children_of, path):
    spec = BODIES[name]
    components = colliders(spec)
    components.append({"$type": "Rigidbody", "mass": spec["mass"], "angularDrag": ANGULAR_DRAG,
                       **({"constraints": 8} if name == "Torso" else {})})
    if name != "Torso":
        lowx, highx, y, z = spec["limits"]
        components.append({
            "$type": "ConfigurableJoint", "connectedBody": "#" + "/".join(path[:-1]),
            "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked",
            "angularXMotion": "Limited", "angularYMotion": "Limited", "angularZMotion": "Limited",
            "lowAngularXLimit": {"limit": lowx}, "highAngularXLimit": {"limit": highx},
            "angularYLimit": {"limit": y}, "angularZLimit": {"limit": z},
            "angularXDrive": drive(spec["drive"]), "angularYZDrive": drive(spec["drive"])})
        components.append({"$type": "FollowAnimation", "followDummy": "#Rig"})
        if name in DAMAGERS:
            offset, end = DAMAGERS[name]
            components.append({"$type": "CollisionDamager", "_localOffset": offset,
                               "endCollider": "#" + "/".join(path + ([end] if end else []))})
    else:
        components += [
            {"$type": "HoldUpright", "force5": TORSO_UPRIGHT},
            {"$type": "FollowAnimationFacing", "animationTarget": "#Rig/Torso", "force1": TORSO_FACING},
            {"$type": "MaintainHeight", "height": 0.97, "force1": STAND_SPRING},
            {"$type": "LockTorsoHeight"},
        ]
    node = {"name": name, "layer": BODY_LAYER, "transform": {"position": bone_position}, "components": components,
            "children": []}
    for i, (shape, centre, size, colour) in enumerate(spec.get("look", [])):
        tag = "Decoration" if colour is TIE else None
        node["children"].append(visual(name + "Look" + str(i), shape, centre, size, colour, tag))
    node["children"] += cloth_children(name)
    if "sphere" in spec:
        c, r = spec["sphere"]
        hand = "LeftHand" if name.startswith("Left") else "RightHand"
        node["children"].append({"name": hand, "layer": BODY_LAYER, "transform": {"position": c},
                                 "components": [{"$type": "SphereCollider", "radius": r}]})
        if hand == RIGHT_HAND[-1]:
            node["children"][-1]["children"] = held_objects()[0]
    if "end" in spec:
        end, at = spec["end"]
        node["children"].append({"name": end, "transform": {"position": at}})
    for child, child_position in children_of.get(name, []):
        node["children"].append(body_node(child, child_position, children_of, path + [child]))
    return node


def rig_node(bones):
    nodes = {}
    root = None
    for b in bones:
        n = {"name": b["name"], "transform": {"position": b["position"]}}
        if "rotation" in b:
            n["transform"]["rotation"] = b["rotation"]
        nodes[b["name"]] = n
        if "parent" in b:
            nodes[b["parent"]].setdefault("children", []).append(n)
        else:
            root = n
    # The skeleton plays facing -x; a character facing +x mirrors it (see FollowAnimationFacing).
    return {"name": "Rig", "transform": {"rotation": [0, 180, 0]},
            "components": [{"$type": "Animator", "controller": "Animations/Controllers/Humanoid"},
                           {"$type": "SendAnimationMessages"}],
            "children": [root]}


# Faction materials: the body keeps its palette in vertex colours under a white material whose
# emission carries the faction glow; the tie (tagged "Decoration") takes its faction's colour.
FACTION_MATERIALS = {
    "_heroMaterial": "HeroBody", "_neutralMaterial": "NeutralBody", "_enemyMaterial": "EnemyBody",
    "_heroTieMaterial": "HeroTie", "_neutralTieMaterial": "NeutralTie", "_enemyTieMaterial": "EnemyTie",
    "_heroWeaponMaterial": "HeroWeapon", "_neutralWeaponMaterial": "NeutralWeapon",
    "_enemyWeaponMaterial": "EnemyWeapon",
}


# Parts that knock on the floor when the body falls (legs and feet land every jump, so they stay
# quiet), the head and groin sounds of hits, and the feet's ground contact.
FLOOR_KNOCK_PARTS = ["Torso", "Spine1", "Spine2", "Head", "LeftShoulder", "LeftArm", "RightShoulder", "RightArm"]
BODY_PART_SOUNDS = {"Head": ("SoundBanks/HeadHitSoft", "SoundBanks/HeadHitHard", 6),
                    "Torso": ("SoundBanks/GroinHitSoft", "SoundBanks/GroinHitHard", 6)}
FEET = ["LeftFoot", "RightFoot"]


def add_looks_and_sounds(template):
    colours = {"$type": "CharacterColors"}
    colours.update({k: "Materials/Characters/" + v for k, v in FACTION_MATERIALS.items()})
    template["components"].append(colours)

    def walk(node):
        for c in node.get("components", []):
            if c["$type"] == "PrimitiveMesh" and node.get("tag") != "Decoration":
                c["vertexColor"] = True
        name = node.get("name")
        if name in FLOOR_KNOCK_PARTS:
            knock = {"$type": "ImpactFloorSounds", "impactSounds": "SoundBanks/BodyImpactSoft",
                     "impactHardSounds": "SoundBanks/BodyImpactHard"}
            if name == "Head":
                knock["impactDamageSounds"] = "SoundBanks/HeadImpactDamage"
            node["components"].append(knock)
        if name in BODY_PART_SOUNDS:
            soft, hard, threshold = BODY_PART_SOUNDS[name]
            node["components"].append({"$type": "BodyPartSound", "_softHit": soft, "_hardHit": hard,
                                       "_hardThreshold": threshold})
        if name in FEET:
            node["components"].append({"$type": "CharacterFoot"})
        for child in node.get("children", []):
            walk(child)
    walk(template["children"][0])


# The feet alone stand on one-way platforms: their bodies sit on the feet layer, which meets everything
# a body meets plus the platforms, and a component lets them through platforms when dropping or rising.
FEET_LAYER = 16


def one_way_platform_feet(template):
    feet = []

    def walk(node, path):
        if node["name"] in FEET:
            node["layer"] = FEET_LAYER
            feet.append(path)
        for child in node.get("children", []):
            walk(child, path + [child["name"]])

    body = template["children"][0]
    walk(body, [body["name"]])
    # Heights are read from the lower legs: a landing presses a foot's own centre below the top it
    # lands on, which would let it through.
    template["components"].append({"$type": "FeetVersusOneWayPlatforms",
                                   "_feetColliders": ["#" + "/".join(p) for p in feet],
                                   "_rigidbodies": ["#" + "/".join(p[:-1]) for p in feet]})


# The foot ends sit on the top of the toe caps. The floor rescue tests them with a 5 cm sphere for
# a foot sunk into the ground; at the sole that sphere would be in the floor whenever a foot stands
# on it. The stomp's probe between the two feet hardly moves.
FOOT_END_HEIGHT = 0.03


def foot_ends_on_the_toe_caps(template):
    def walk(node):
        if node["name"] in ("LeftFootEnd", "RightFootEnd"):
            node["transform"]["position"][1] = FOOT_END_HEIGHT
        for child in node.get("children", []):
            walk(child)

    walk(template["children"][0])


# Sticking and grabbing: hands, feet and head may stick to a wall they hit (a hero's parts never do),
# and each hand grabs with its palm, the hand sphere's centre.
STICKY_PARTS = ["Head", "LeftArm", "RightArm", "LeftFoot", "RightFoot"]
GRABBING_HANDS = {"LeftArm": "LeftHand", "RightArm": "RightHand"}


def sticking_and_grabbing(template):
    def walk(node, path):
        name = node["name"]
        if name in STICKY_PARTS:
            node["components"].append({"$type": "ConsiderStickingBodyPart", "_stickSound": "SoundBanks/GlueStick"})
        if name in GRABBING_HANDS:
            node["components"].append({"$type": "HandGrabber", "_grabSound": "SoundBanks/Grab",
                                       "_grabDummy": "#" + "/".join(path + [GRABBING_HANDS[name]])})
        for child in node.get("children", []):
            walk(child, path + [child["name"]])

    body = template["children"][0]
    walk(body, [body["name"]])


# The parts a hero's looks dress (the hair, the hands, the lower legs, hips and chest, the cloak) name
# their mesh filter and renderer up front: the primitive adds none until the body is created, and
# the looks' slots refer to them in the template.
LOOK_SLOTS = ["HeadLook1", "LeftArmLook1", "RightArmLook1", "LeftLegLook0", "RightLegLook0", "TorsoLook0",
              "Spine1Look0", "Spine2Look0", "Cloak"]


def hero_look_slots(template):
    def walk(node):
        if node.get("name") in LOOK_SLOTS:
            node["components"][:0] = [{"$type": "MeshFilter"}, {"$type": "MeshRenderer"}]
        for child in node.get("children", []):
            walk(child)
    walk(template["children"][0])


# The roll's ball: a weightless sphere the roll animation moves along the floor, off between rolls.
BALL_RADIUS = 0.2


def rolling_ball():
    return {"name": "RollingBall", "layer": BODY_LAYER, "active": False,
            "components": [{"$type": "SphereCollider", "radius": BALL_RADIUS},
                           {"$type": "Rigidbody", "mass": 5, "useGravity": False},
                           {"$type": "RollingBall"}],
            "children": [visual("RollingBallLook", "Sphere", [0, 0, 0], [2 * BALL_RADIUS] * 3, SHIRT)]}


def main():
    with open(SKELETON) as f:
        bones = json.load(f)["bones"]
    children_of = {}
    torso = None
    for b in bones:
        if "parent" in b:
            children_of.setdefault(b["parent"], []).append((b["name"], b["position"]))
        else:
            torso = (b["name"], b["position"])
    missing = [b["name"] for b in bones if b["name"] not in BODIES]
    if missing:
        raise SystemExit("no body for bones: " + ", ".join(missing))
    template = {
        "$type": "GameObject",
        "name": "Humanoid",
        "components": [{"$type": "CharacterPhysics", "animator": "#Rig",
                        "_lowFrictionMaterial": {"dynamicFriction": 0.05, "staticFriction": 0.05,
                                                 "frictionCombine": "Minimum"}},
                       # Switched on by the states that stand still; a shove too far or too fast
                       # knocks the fighter over.
                       {"$type": "LegCorrection", "enabled": False, "_canCauseTumble": True, "_torso": "#Torso",
                        "_legForce": 100,
                        "_leftLeg": "#Torso/LeftThigh/LeftLeg", "_rightLeg": "#Torso/RightThigh/RightLeg"},
                       held_objects()[1]],
        "children": [body_node(torso[0], torso[1], children_of, [torso[0]]), rig_node(bones), rolling_ball()],
    }
    speech(template)
    add_looks_and_sounds(template)
    one_way_platform_feet(template)
    foot_ends_on_the_toe_caps(template)
    sticking_and_grabbing(template)
    hero_look_slots(template)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        json.dump(template, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
