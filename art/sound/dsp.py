"""The few signal tools that every sound is made from.

Signals are NumPy arrays at RATE; times are seconds and frequencies hertz. Filters work round the circle, in the
frequency domain, so whatever is periodic stays periodic and a loop needs no cross-fade.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def duration(signal):
    return len(signal) / RATE


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def decibels(level):
    """The gain that a level in dB stands for."""
    return 10 ** (level / 20)


def unit(signal):
    """The signal at an RMS of 1, so that layers are balanced by their factors alone."""
    return signal / np.sqrt(np.mean(signal**2))


def pitch_between(rng, low, high):
    """A random frequency, as likely in one octave as in another."""
    return low * (high / low) ** rng.random()


# Filters


def _filtered(signal, response):
    frequencies = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal) * response(frequencies), len(signal))


def band(signal, low, high):
    """Keeps what lies between two frequencies, falling away by 18 dB an octave outside them."""
    return _filtered(signal, lambda f: 1 / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6)))


def hollow(signal, *resonances, sharpness=6):
    """The signal as heard through a cavity: a bowl, a bottle's neck, a straw."""
    return _filtered(signal, lambda f: sum(1 / (1 + 1j * sharpness * (f / peak - peak / f)) for peak in resonances))


def convolve(signal, kernel):
    """Sounds the kernel at every sample of the signal; what runs past the end comes back at the start."""
    return np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(kernel, len(signal)), len(signal))


def echoing(rng, signal, seconds, wet, loop=False):
    """Adds the reverberation of a place that takes so many seconds to fall silent."""
    tail = noise(rng, seconds, 150, 5000) * decay(seconds, attack=0.01)
    dry = signal if loop else np.pad(signal, (0, len(tail)))
    return dry + wet * convolve(dry, tail / np.linalg.norm(tail))


# Envelopes


def decay(seconds, attack=0.0005):
    """A strike: up at once, then down by 60 dB over its length."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * decibels(-60 * time / seconds)


def contour(seconds, *values):
    """Straight lines through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def swell(seconds, peak=0.5, floor=0.0):
    """From the floor, silence unless given, smoothly up and back, loudest at the given fraction of its length."""
    rise_and_fall = np.sin(np.interp(clock(seconds), [0, peak * seconds, seconds], [0, np.pi / 2, np.pi])) ** 2
    return floor + (1 - floor) * rise_and_fall


def strokes(seconds, count, floor=0.0):
    """So many even swells, as of a hand going to and fro."""
    return floor + (1 - floor) * np.sin(np.pi * count * clock(seconds) / seconds) ** 2


def flutter(rng, seconds, speed, depth):
    """A periodic, uneven gain around 1 that changes about `speed` times a second."""
    return np.exp(depth * noise(rng, seconds, speed / 4, speed))


def faded(signal, rise=0.001, fall=0.02):
    time = np.arange(len(signal)) / RATE
    return signal * np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)


def trimmed(signal, floor=-55):
    """Cuts off whatever at either end is quieter than `floor` dB below the peak."""
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * decibels(floor))
    return signal[audible[0] : audible[-1] + 1]


# Sources


def noise(rng, seconds, low, high):
    return unit(band(rng.standard_normal(samples(seconds)), low, high))


def burst(rng, seconds, low, high):
    """A tick, a slap or a puff, according to its length and band."""
    return noise(rng, seconds, low, high) * decay(seconds)


def swept_noise(rng, centres, width=0.5):
    """Noise whose band, `width` octaves wide, follows a frequency given for each sample."""
    bands = np.geomspace(centres.min(), centres.max(), 8)
    seconds = duration(centres)
    return sum(
        noise(rng, seconds, centre / 1.3, centre * 1.3) * np.exp(-((np.log2(centres / centre) / width) ** 2))
        for centre in bands
    )


def tone(frequencies, harmonics=(1,)):
    """A tone that follows a frequency given for each sample, with the given strength of each harmonic."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def hum(seconds, pitch, harmonics):
    """A steady tone, tuned to the nearest pitch that fits a loop of this length a whole number of times."""
    return tone(np.full(samples(seconds), round(pitch * seconds) / seconds), harmonics)


def ring(seconds, pitch, modes):
    """A struck body. `modes` maps each overtone's ratio to its strength; the higher ones die sooner."""
    time = clock(seconds)
    return decay(seconds) * sum(
        strength * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-2 * (ratio - 1) * time / seconds)
        for ratio, strength in modes.items()
    )


def crackle(rng, seconds, per_second, low, high, tick=0.004):
    """Many tiny impacts of differing pitch, a few of them much louder than the rest. Periodic."""
    edges = np.geomspace(low, high, 6)
    total = np.zeros(samples(seconds))
    for bottom, top in zip(edges, edges[1:]):
        count = max(1, round(per_second * seconds / (len(edges) - 1)))
        impacts = np.zeros_like(total)
        impacts[rng.integers(len(total), size=count)] = rng.choice([-1, 1], count) * (0.1 + rng.random(count) ** 4)
        total += convolve(impacts, burst(rng, tick, bottom, top))
    return unit(total)


# Arranging


def together(*clips):
    """Mixes (start, clip) pairs into a sound just long enough for them all."""
    total = np.zeros(max(samples(start) + len(clip) for start, clip in clips))
    for start, clip in clips:
        total[samples(start) :][: len(clip)] += clip
    return total


def wrapped(signal, seconds):
    """Makes a loop of a longer signal by mixing what runs past its end onto its start."""
    length = samples(seconds)
    padding = [(0, -len(signal) % length)] + [(0, 0)] * (signal.ndim - 1)
    return np.pad(signal, padding).reshape(-1, length, *signal.shape[1:]).sum(axis=0)


def from_rest(loop):
    """Turns a loop to start at the stillest moment of its first 30 ms. MP3 blurs a file's ends by their loudness."""
    nearby = np.concatenate([loop[-8:], loop[: samples(0.03)]]) ** 2
    unrest = np.convolve(nearby.reshape(len(nearby), -1).sum(axis=1), np.hanning(16), "valid")
    return np.roll(loop, -unrest.argmin(), axis=0)


def scatter(rng, seconds, per_second, make):
    """A loop of clips from `make()` at random moments and strengths."""
    count = round(per_second * seconds)
    clips = [(rng.uniform(0, seconds), make() * rng.uniform(0.4, 1) ** 2) for _ in range(count)]
    return unit(wrapped(together(*clips), seconds))


def rhythm(rng, seconds, count, make, looseness=0.1):
    """A loop of clips from `make()` on an even beat, each a little late and a little weaker as by hand."""
    step = seconds / count
    clips = [((beat + rng.uniform(0, looseness)) * step, make() * rng.uniform(0.75, 1)) for beat in range(count)]
    return unit(wrapped(together(*clips), seconds))
