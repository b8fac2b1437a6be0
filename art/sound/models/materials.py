"""What things sound like when struck, and the bubble that every liquid is made of."""

import numpy as np

from sound.dsp import burst, clock, contour, decay, pitch_between, ring, scatter, together, tone

WOOD = {1: 1, 1.58: 0.6, 2.43: 0.45, 3.9: 0.25}
PORCELAIN = {1: 1, 1.72: 0.5, 2.83: 0.45, 4.3: 0.2}
STEEL = {1: 1, 1.47: 0.8, 2.09: 0.7, 2.56: 0.5, 3.41: 0.4, 4.62: 0.25}
BELL = {1: 1, 1.004: 0.5, 2.76: 0.4, 5.4: 0.12}
CHIME = {1: 1, 2: 0.2, 4: 0.12}


def knock(rng, pitch, seconds=0.14):
    return together((0, ring(seconds, pitch, WOOD)), (0, 0.5 * burst(rng, 0.02, pitch, 5000)))


def clink(rng, pitch, seconds=0.3):
    return together((0, ring(seconds, pitch, PORCELAIN)), (0, 0.4 * burst(rng, 0.008, 2000, 9000)))


def clang(rng, pitch, seconds=0.4):
    return together((0, 0.6 * ring(seconds, pitch, STEEL)), (0, 0.4 * burst(rng, 0.01, 1500, 9000)))


def snap(rng, pitch):
    """The click of a small piece of hard plastic."""
    return together((0, ring(0.03, pitch, WOOD)), (0, 0.6 * burst(rng, 0.008, 1500, 8000)))


def thud(rng, pitch, seconds=0.16):
    """Something soft landing. The slap on top is what a small loudspeaker can play of it."""
    body = tone(contour(seconds, 1.6 * pitch, pitch, 0.8 * pitch), (1, 0.4)) * decay(seconds, attack=0.003)
    return together((0, body), (0, 0.45 * burst(rng, seconds / 2, 200, 1400)))


def bubble(pitch, rise=0.1):
    """Air ringing in water: a small bubble is higher and briefer, and each rises in pitch as it surfaces."""
    damping = 0.043 * pitch + 0.0014 * pitch**1.5
    seconds = 6 / damping
    return tone(pitch * (1 + rise * damping * clock(seconds))) * decay(seconds, attack=0.001)


def bubbling(rng, seconds, per_second, low, high):
    def one_bubble():
        pitch = pitch_between(rng, low, high)
        return bubble(pitch, rng.uniform(0.04, 0.16)) * np.sqrt(low / pitch)

    return scatter(rng, seconds, per_second, one_bubble)


def glug(rng, pitch, seconds):
    """A gulp of air going up the neck of a bottle."""
    pitch *= rng.uniform(0.88, 1.12)
    return tone(contour(seconds, pitch, 1.5 * pitch, 2.3 * pitch), (1, 0.35, 0.12)) * decay(seconds, attack=0.015)
