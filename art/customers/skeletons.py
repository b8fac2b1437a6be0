"""The customers as skeletons that walk, wait, cheer and carry a plate away. The origin is the waist."""

import kit as k
from customers import parts
from customers.cast import CUSTOMERS, hip_x
from kit.skeleton import animation, bone, drawn, skeleton, wave

FOLDER = "res/npc_mosk"
ARM_AT_REST = 16
STRIDES, WALK_SECONDS = 4, 3
# The game hands over the plate at a sixth of its size, turned a quarter clockwise.
PLATE_SCALE, PLATE_TURN = 2.5, -90


def _pictures(folder, who):
    """By name. Each canvas is given by its left, top, right and bottom about the joint."""

    def cut(name, box, draw, *args):
        left, top, right, bottom = box
        width, height = right - left, bottom - top
        return name, drawn(
            f"{folder}/{name}.png", (width, height), draw, *args, anchor=(-left / width, bottom / height)
        )

    head, eyes, mouth = (-148, -158, 148, 112), (-100, -44, 80, 46), (-46, 50, 24, 100)
    return dict(
        [
            cut("shadow", (-110, -22, 110, 22), k.shadow, 0, 0, 108, 20),
            cut("torso", (-108, -186, 108, 102), parts.torso, who),
            cut("arm", (-40, -26, 40, 166), parts.arm, who),
            cut("carrying_arm", (-176, -28, 30, 94), parts.carrying_arm, who),
            cut("leg", (-54, -24, 36, 160), parts.leg, who),
            cut("head", head, parts.head, who),
            *(cut(f"eyes_{mood}", eyes, parts.eyes, who, mood) for mood in ("open", "shut", "happy")),
            *(cut(f"mouth_{mood}", mouth, parts.mouth, mood) for mood in ("smile", "grin", "laugh")),
            *([cut("back_hair", head, who.back_hair)] if who.back_hair else []),
            *([cut("extras", (-116, -54, 94, 76), who.extras)] if who.extras else []),
            *([cut("dangle", (-20, -18, 62, 142), who.dangle)] if who.dangle else []),
        ]
    )


PICTURES = {who: _pictures(f"{FOLDER}/npc{number}", who) for number, who in enumerate(CUSTOMERS, 1)}


def _head(who, pictures):
    x, y = who.dangle_at
    behind = [
        bone("back hair", pictures.get("back_hair"), z=-2),
        bone("left dangle", pictures.get("dangle"), at=(-x, -y), scale=(-1, 1), z=-1),
        bone("right dangle", pictures.get("dangle"), at=(x, -y), z=-1),
    ]
    face = [
        bone("eyes", pictures["eyes_open"]),
        bone("mouth", pictures["mouth_grin"]),
        bone("extras", pictures.get("extras")),
    ]
    return bone(
        "neck",
        at=(0, -parts.NECK_Y),
        children=[bone("head", pictures["head"], at=(0, -parts.HEAD_Y), children=behind + face)],
    )


def _carrying_bones(who):
    x, y = who.shoulder_x, -parts.SHOULDER_Y
    return (
        # Even unseen it counts for touches, so it is folded away until it is needed.
        bone("carrying arm", PICTURES[who]["carrying_arm"], at=(-x, y), rotation=-90, opacity=0, z=-1),
        bone("Layer1", at=(parts.PALM[0] - x - 6, y - parts.PALM[1] + 58), scale=PLATE_SCALE, rotation=PLATE_TURN),
    )


def bones(who, *on_body, arms=(ARM_AT_REST, ARM_AT_REST), in_hand=()):
    """The arms, left then right in the picture, are lifted by these degrees. What is in hand hangs on the right arm."""
    pictures, x, y = PICTURES[who], who.shoulder_x, -parts.SHOULDER_Y
    body = [
        bone("left arm", pictures["arm"], at=(-x, y), scale=(-1, 1), rotation=arms[0], z=-1),
        bone("right arm", pictures["arm"], at=(x, y), rotation=-arms[1], z=-1, children=in_hand),
        _head(who, pictures),
        *on_body,
    ]
    legs = [
        bone(f"{name} leg", pictures["leg"], at=(side * hip_x(who), -parts.HIP_Y))
        for name, side in (("left", -1), ("right", 1))
    ]
    return (
        bone("shadow", pictures["shadow"], at=(-8, 4 - parts.SOLE_Y)),
        bone("hips", children=[*legs, bone("body", pictures["torso"], children=body)]),
    )


def _blinks(pictures, *times):
    keys = {0: pictures["eyes_open"]}
    for time in times:
        keys |= {time: pictures["eyes_shut"], time + 0.12: pictures["eyes_open"]}
    return dict(picture=keys)


def dangles(degrees, cycles):
    return {
        "left dangle": dict(rotation=wave(degrees, cycles, 0.6)),
        "right dangle": dict(rotation=wave(-degrees, cycles, 0.6)),
    }


def _walking(who, pictures):
    # The hips turn with each stride, so that the legs change places and do not cross at the shins.
    turn = hip_x(who) * 0.7
    return {
        "hips": dict(y=wave(6, 2 * STRIDES, 0.25, around=2)),
        "left leg": dict(
            rotation=wave(20, STRIDES), x=wave(-turn, STRIDES, around=turn), y=wave(5, STRIDES, 0.25, around=3)
        ),
        "right leg": dict(
            rotation=wave(-20, STRIDES), x=wave(turn, STRIDES, around=-turn), y=wave(-5, STRIDES, 0.25, around=3)
        ),
        "body": dict(rotation=wave(1.5, STRIDES, around=-2)),
        "neck": dict(rotation=wave(3, STRIDES, 0.85)),
        "left arm": dict(rotation=wave(-17, STRIDES, around=8)),
        "right arm": dict(rotation=wave(17, STRIDES, around=-8)),
        "eyes": _blinks(pictures, 1.9),
        **dangles(9, 2 * STRIDES),
    }


def _waiting(pictures):
    return {
        "body": dict(scale_y=wave(0.014, 2, around=1)),
        "neck": dict(rotation=wave(3.5), y=wave(2, 2, 0.9)),
        "left arm": dict(rotation=wave(3, 2)),
        "right arm": dict(rotation=wave(-3, 2)),
        "eyes": _blinks(pictures, 1.3, 3.5, 3.8),
        "mouth": dict(picture={0: pictures["mouth_grin"], 2.6: pictures["mouth_smile"]}),
        **dangles(4, 2),
    }


def _cheering(pictures):
    return {
        "shadow": dict(opacity=0),
        "hips": dict(y=[0, (30, "sineOut"), (0, "sineIn"), (30, "sineOut"), (0, "sineIn")], rotation=wave(3)),
        "body": dict(scale_y=wave(0.025, 2, 0.75, around=1)),
        "neck": dict(rotation=wave(6)),
        "left arm": dict(rotation=wave(11, 2, 0.75, around=106)),
        "right arm": dict(rotation=wave(-11, 2, 0.75, around=-106)),
        "left leg": dict(rotation=wave(14, 2, 0.75, around=12)),
        "right leg": dict(rotation=wave(-14, 2, 0.75, around=-16)),
        "eyes": dict(picture=pictures["eyes_happy"]),
        "mouth": dict(picture=pictures["mouth_laugh"]),
        **dangles(18, 2),
    }


def _carrying(who, pictures):
    return _walking(who, pictures) | {
        "left arm": dict(opacity=0),
        "carrying arm": dict(opacity=1, rotation=90),
        "right arm": dict(rotation=wave(14, 6, around=-100)),
        "eyes": dict(picture={0: pictures["eyes_happy"], 1.6: pictures["eyes_open"]}),
        "mouth": dict(picture=pictures["mouth_laugh"]),
    }


def _register(number, who):
    pictures = PICTURES[who]
    animations = {
        "run": animation(WALK_SECONDS, _walking(who, pictures)),
        "breath": animation(4.4, _waiting(pictures)),
        "bring_up": animation(1, _cheering(pictures)),
        "take": animation(WALK_SECONDS, _carrying(who, pictures)),
    }
    skeleton(f"{FOLDER}/npc{number}/npc{number}.ExportJson", *bones(who, *_carrying_bones(who)), animations=animations)


for turn, customer in enumerate(CUSTOMERS, 1):
    _register(turn, customer)
