"""Particle systems, which the game loads from a ".plist" file. docs/asset-formats.md explains every option.

    particles("particle/steam.plist", "particle/puff.png", rate=8, life=(1.5, 2), speed=(40, 60), spread=20,
              size=(30, 44), size_over_life=[0.5, 1.6], color_over_life=fade(0, 0.6, 0))
    particles("particle/pop.plist", [STAR, DOT], bursts=[burst(40), burst(30, time=0.3, at=(90, 60))], spread=360,
              speed=(150, 400), drag=2, gravity=(0, -200), colors=["#ffd34d", "#ff6b57"])

Angles are degrees clockwise from straight up, and y points up. A range is a (lowest, highest) pair or one number.
"""

from pipeline import plist

ENDLESS = -1
RANGES = {"life", "speed", "size", "rotation", "spin"}
OTHER_OPTIONS = {"additive", "loose", "area", "direction", "spread", "gravity", "drag", "faces_motion"}
LISTS = {"colors", "size_over_life", "color_over_life"}


def burst(count, time=0, at=(0, 0), color=None):
    """So many particles at once. With a colour they all have it, whatever the system's colours."""
    return {"time": time, "count": count, "position": at, **({"color": color} if color else {})}


def fade(*opacities):
    """A color_over_life that only changes the opacity (0 to 1)."""
    return [f"#ffffff{round(255 * opacity):02x}" for opacity in opacities]


def _entry(option, value):
    if option not in RANGES | OTHER_OPTIONS | LISTS:
        raise TypeError(f"particles have no option {option}")
    first, *others = option.split("_")
    is_single = option in RANGES and isinstance(value, (int, float))
    return first + "".join(word.title() for word in others), (value, value) if is_single else value


def particles(name, pictures, rate=0, duration=None, bursts=(), **options):
    """Registers the file. Without a duration, a system that has a rate is endless."""
    if duration is None:
        duration = ENDLESS if rate else 0
    plist(
        name,
        {
            "pictures": [pictures] if isinstance(pictures, str) else list(pictures),
            "rate": rate,
            "duration": duration,
            "bursts": list(bursts),
            **dict(_entry(option, value) for option, value in options.items()),
        },
    )
