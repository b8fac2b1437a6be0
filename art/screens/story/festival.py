"""The story's first page, timed to its narration in sound/script.py.

We look up at the fireworks, then down at the street, where a dragon dances by and the lanterns light up. The friends
walk in, rub their tummies, and each thinks of a dish.
"""

import kit as k
from customers import cast
from customers.actors import Actor, blinking
from customers.parts import SHOULDER_Y, SOLE_Y
from customers.skeletons import dangles
from dishes import showcase
from kit.layout import emitter
from kit.motion import pop, swing
from kit.skeleton import animation, bone, skeleton, wave
from kitchen.particles import SPARK, STORY_SECONDS, festival_bursts
from screens import lanterns
from screens.story import dragon, night

# It goes on while the page turns.
SECONDS = STORY_SECONDS + 1
LOOK_DOWN, LANTERNS_GLOW, FRIENDS_COME, FRIENDS_WAVE, HUNGRY, WONDERING = 6.6, 10.9, 10.6, 13.2, 15.6, 18.2
SOLES, STRIDE_SECONDS = 56, 0.55

STRING = lanterns.LanternString("lantern", (night.UNLIT_LANTERN,) * 5, 100)
# Each with where she stands, her size and the dish that she longs for.
FRIENDS = (
    (Actor("grandpa", cast.GRANDPA), -226, 0.56, showcase.sweet_and_sour_chicken),
    (Actor("mei", cast.MEI), -74, 0.52, showcase.fried_rice),
    (Actor("theo", cast.THEO), 78, 0.52, showcase.fried_noodles),
    (Actor("poppy", cast.POPPY), 228, 0.5, showcase.fortune_cookies),
)
# Where each starts, and its size; the nearer ones rise faster.
SKY_LANTERNS = (-250, 330, 0.8), (230, 380, 1), (-90, 250, 0.55), (110, 120, 0.7), (290, 700, 0.5), (-300, 640, 0.45)
BURSTS = list(festival_bursts())


def looking_down(start):
    """Keys for the height of a layer that comes up from here as the eye goes down."""
    return {LOOK_DOWN: start, LOOK_DOWN + 2: 0}


def rocket(burst):
    time, (x, y) = burst["time"], burst["position"]
    return dict(
        x={time - 0.8: x * 0.6, time: (x, "linear")},
        y={time - 0.8: y - 380, time: (y, "sineOut")},
        opacity={time - 0.8: 0, time - 0.7: 1, time - 0.05: 1, time: 0},
    )


def dancing_dragon():
    """It passes along the street, turns out of sight, and flies back over the roofs."""
    near, far = 500, 400 + dragon.LENGTH
    return {
        "dragon": dict(
            x={6.6: near, 11.6: (-far, "linear"), 11.7: -near, 17.8: (far, "linear")},
            y={11.6: 0, 11.7: 590},
            scale_x={11.6: 1, 11.7: (-0.8, "step")},
            scale_y={11.6: 1, 11.7: (0.8, "step")},
        ),
        **dragon.undulating(13),
    }


def lighting_up():
    def glow(time):
        return dict(opacity={time: 0, time + 0.3: 1}, scale={time: 1, time + 0.2: 1.18, time + 0.5: 1})

    return {f"{hook} glow": glow(LANTERNS_GLOW + 0.28 * index) for index, hook in enumerate(STRING.hooks)}


def friend_bones(friend, x, scale, dish):
    waist = SOLES + SOLE_Y * scale
    # Unmirrored they look to the left, so those who come from there are mirrored.
    shoulder = friend.who.shoulder_x + 4, -SHOULDER_Y
    arm = bone("rubbing arm", friend.pictures["carrying_arm"], at=shoulder, rotation=-38, scale=0.8)
    figure = friend.bone((x, waist), (scale if x > 0 else -scale, scale), arm)
    bubble = night.part(f"thought_{friend.name}", (180, 196), night.thought, dish, anchor=k.BOTTOM)
    return figure, bone(f"{friend.name} thought", bubble, at=(x, waist + 412 * scale), scale=0.94)


def acting(friend, x, turn):
    walk, greeting, longing = (FRIENDS_COME, FRIENDS_WAVE), (FRIENDS_WAVE + 0.3, HUNGRY - 0.3), WONDERING + 0.45 * turn
    rubbing, joy = (HUNGRY + 0.2, longing), (longing + 0.4, SECONDS)

    def step(degrees):
        return swing(*walk, degrees, STRIDE_SECONDS)

    left_arm = step(-16) | swing(*rubbing, 3, 1.2) | swing(*joy, 9, 0.7, 22)
    right_arm = step(16) | swing(*greeting, 16, 0.5, -112) | swing(*rubbing, 5, 0.6) | swing(*joy, -9, 0.7, -22)
    eyes = {0: "open", **blinking(14 + 0.3 * turn), HUNGRY: "shut", longing: "open", longing + 1.6: "happy"}
    return {
        friend.name: dict(x={walk[0]: 420 if x > 0 else -420, walk[1]: (0, "linear")}),
        **friend.moves(
            {
                "hips": dict(y=swing(*walk, 5, STRIDE_SECONDS / 2) | {longing: 0} | swing(*joy, 12, 0.7, 12)),
                "left leg": dict(rotation=step(20)),
                "right leg": dict(rotation=step(-20)),
                "left arm": dict(rotation=left_arm),
                "right arm": dict(rotation=right_arm, opacity=while_rubbing(rubbing, 0)),
                "rubbing arm": dict(rotation=swing(*rubbing, 7, 0.6), opacity=while_rubbing(rubbing, 1)),
                "neck": dict(rotation=wave(5, 12, turn / 3)),
                "eyes": friend.face("eyes", eyes),
                "mouth": friend.face("mouth", {0: "grin", HUNGRY: "smile", longing: "laugh"}),
                "thought": dict(scale=pop(longing), rotation=wave(3, 9, turn / 4)),
                **dangles(9, 24),
            }
        ),
    }


def while_rubbing(span, opacity):
    """An arm hangs behind the body, so another takes its place to reach the tummy."""
    return {0: 1 - opacity, span[0]: (opacity, "step"), span[1]: (1 - opacity, "step")}


def firecrackers(name, x):
    sparks = emitter(f"{name} sparks", night.CRACKLE, at=(0, -night.CRACKERS_LENGTH))
    return bone(name, night.FIRECRACKERS, at=(x, 744), children=[sparks])


def street():
    figures, thoughts = zip(*(friend_bones(*friend) for friend in FRIENDS))
    return (
        STRING.bone(770, lambda hook: [bone(f"{hook} glow", night.GLOWING_LANTERN, opacity=0)]),
        firecrackers("left firecrackers", -282),
        firecrackers("right firecrackers", 282),
        bone("dragon", at=(0, 240), children=dragon.bones()),
        *figures,
        *thoughts,
    )


def fireworks():
    """The game hangs the bursts on "Layer1"; a rocket climbs to each."""
    rockets = [bone(f"rocket {index}", SPARK, scale=(0.8, 1.5), opacity=0) for index in range(len(BURSTS))]
    return bone("fireworks", at=(0, 830), children=[*rockets, bone("Layer1")])


skeleton(
    f"{night.FOLDER}/open0.ExportJson",
    bone("sky", night.SKY),
    emitter("twinkles", night.TWINKLES, at=(0, 880)),
    bone("moon", night.MOON, at=(-206, 880)),
    *(
        bone(f"sky lantern {i}", night.SKY_LANTERN, at=(x, y), scale=size)
        for i, (x, y, size) in enumerate(SKY_LANTERNS)
    ),
    fireworks(),
    bone("street", night.STREET, children=street()),
    animations={
        "1_Copy4": animation(
            SECONDS,
            {
                "street": dict(y=looking_down(-330)),
                "fireworks": dict(y=looking_down(-140)),
                "moon": dict(y=looking_down(-40), rotation=wave(7, 4)),
                **{
                    f"sky lantern {index}": dict(y=[0, (900 * size, "linear")], x=wave(14, 3, index / 5))
                    for index, (_, _, size) in enumerate(SKY_LANTERNS)
                },
                **{f"rocket {index}": rocket(burst) for index, burst in enumerate(BURSTS)},
                "left firecrackers": dict(rotation=wave(4, 14)),
                "right firecrackers": dict(rotation=wave(4, 15, 0.4)),
                **STRING.swaying(7),
                **lighting_up(),
                **dancing_dragon(),
                **{
                    part: keys
                    for turn, (friend, x, _, _) in enumerate(FRIENDS)
                    for part, keys in acting(friend, x, turn).items()
                },
            },
            loop=False,
        )
    },
)
