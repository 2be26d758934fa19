"""The raw stuff of sound effects. Chance is always drawn from a fixed seed."""

from collections.abc import Callable

import numpy as np

from .tape import RATE, Recording, clock, faded, mix, samples


def hiss(seconds: float, low: float, high: float) -> Recording:
    """Make soft-edged noise between two frequencies. Its end joins its start."""
    count = samples(seconds)
    pitches = np.fft.rfftfreq(count, 1 / RATE) + 1
    band = 1 / (1 + (low / pitches) ** 4) / (1 + (pitches / high) ** 4)
    white = np.random.default_rng([count, int(low), int(high)]).normal(size=count)
    noise = np.fft.irfft(np.fft.rfft(white) * band, count)
    return noise / noise.std()


def glide(seconds: float, start: float, end: float) -> Recording:
    """Make a pure tone that slides from one frequency to another."""
    pitches = np.geomspace(start, end, samples(seconds))
    return np.sin(2 * np.pi * np.cumsum(pitches) / RATE)


def struck(recording: Recording) -> Recording:
    """Start a sound at once and let it die away by its end."""
    return faded(recording, 0.001, 0.005) * np.exp(np.linspace(0, -5, len(recording)))


def swelling(recording: Recording) -> Recording:
    """Let a sound rise from nothing and sink back."""
    return recording * np.hanning(len(recording))


def strokes(seconds: float, count: int, rest: float = 0.15) -> Recording:
    """Give the loudness of a hand going to and fro, a whole number of times."""
    return rest + (1 - rest) * np.sin(np.pi * count * clock(seconds) / seconds) ** 2


def bubble(pitch: float, seconds: float = 0.05) -> Recording:
    """Burst a bubble: its note rises as it goes."""
    return struck(glide(seconds, pitch, pitch * 1.9))


def tick(pitch: float) -> Recording:
    """Knock two small hard things together."""
    return struck(hiss(0.03, pitch * 0.7, pitch * 1.6) * 0.5 + glide(0.03, pitch, pitch * 0.9))


def scatter(
    make: Callable[[float], Recording], count: int, seconds: float, low: float, high: float
) -> Recording:
    """Sprinkle a small sound over a time, at pitches between two frequencies."""
    chance = np.random.default_rng([count, int(low)])
    pitches = np.exp(chance.uniform(np.log(low), np.log(high), count))
    return mix(
        *((chance.uniform(0, seconds), make(pitch) * chance.uniform(0.3, 1)) for pitch in pitches)
    )
