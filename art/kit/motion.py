"""Keyframe animations for layouts and skeletons.

    animation(0.6, {
        "body": dict(y=wave(6, cycles=2)),
        "leg": dict(rotation=[-25, 25, -25]),
        "hat": dict(scale={0: 0, 0.3: (1, "backOut")}),
        "eyes": dict(picture={0.4: SHUT, 0.5: OPEN}),
    })

Keys are a dictionary from seconds to value, a list of values spread evenly over the animation, or one value that is
held. x, y (up) and rotation (clockwise) are added to the part's rest pose; scale, scale_x and scale_y multiply it;
opacity (0 to 1) and picture replace it. A value may be paired with the name of the curve that leads to it.
"""

import math

EASINGS = {"linear", "step", "bounceOut", "elasticOut"} | {
    family + way for family in ("sine", "back", "exponential") for way in ("In", "Out", "InOut")
}
PROPERTIES = {
    "x": ["x"],
    "y": ["y"],
    "rotation": ["rotation"],
    "scale": ["scaleX", "scaleY"],
    "scale_x": ["scaleX"],
    "scale_y": ["scaleY"],
    "opacity": ["opacity"],
}
KEYS_PER_WAVE = 16


def wave(amplitude, cycles=1, phase=0, around=0):
    """Keys for a sine wave, which loops if the cycles are whole. The phase is the fraction of a cycle it is ahead."""
    steps = math.ceil(KEYS_PER_WAVE * cycles)
    turns = (phase + cycles * step / steps for step in range(steps + 1))
    return [(around + amplitude * math.sin(math.tau * turn), "linear") for turn in turns]


def swing(start, end, amplitude, period, around=0):
    """Keys that rock to and fro for a part of an animation, and begin and end in the middle. Join several with |."""
    turns = max(round(2 * (end - start) / period), 1)
    peaks = {start + (end - start) * (turn + 0.5) / turns: around + amplitude * (-1) ** turn for turn in range(turns)}
    return {start: around, **peaks, end: around}


def pop(time):
    """Keys for the scale of a part that springs up out of nothing."""
    return {0: 0, time: 0, time + 0.4: (1, "backOut")}


def _timed(keys, seconds, spans):
    """(time, value) pairs. A list is spread over as many equal spans as spans(its length) says."""
    if isinstance(keys, dict):
        return sorted(keys.items())
    if isinstance(keys, list):
        return [(seconds * index / max(spans(len(keys)), 1), value) for index, value in enumerate(keys)]
    return [(0, keys)]


def _number_key(time, value, ease):
    value, ease = value if isinstance(value, tuple) else (value, ease)
    if ease not in EASINGS:
        raise ValueError(f"{ease} is not one of the easings {sorted(EASINGS)}")
    return [round(time, 4), round(value, 4), ease]


def _tracks(part, name, keys, seconds, ease):
    if name == "picture":
        pictures = [[round(time, 4), str(file)] for time, file in _timed(keys, seconds, lambda count: count)]
        return [{"part": part, "property": name, "keys": pictures}]
    numbers = [_number_key(time, value, ease) for time, value in _timed(keys, seconds, lambda count: count - 1)]
    return [{"part": part, "property": each, "keys": numbers} for each in PROPERTIES[name]]


def animation(seconds, parts, loop=True, ease="sineInOut", blend=0.15):
    """`parts` maps a part's name to its keys by property; `blend` is the time taken to leave the animation before."""
    tracks = [
        track
        for part, properties in parts.items()
        for name, keys in properties.items()
        for track in _tracks(part, name, keys, seconds, ease)
    ]
    return {"duration": seconds, "loop": loop, "blend": blend, "tracks": tracks}
