"""What the tools sound like: noises that loop while one is used, and short ones for a tap."""

from collections.abc import Iterator

from pipeline.outputs import Output
from pipeline.sound import EFFECT_DB, TOOL_DB, Sound
from studio.band import Instrument, jingle
from studio.noises import bubble, glide, hiss, scatter, strokes, struck, swelling, tick
from studio.tape import Recording, looped, mix

LOOP = 2  # Seconds.


def water() -> Recording:
    """A shower: steady spray, and drops landing."""
    drops = looped(scatter(bubble, 150, LOOP, 500, 2600), LOOP)
    return hiss(LOOP, 900, 6500) * 0.22 + hiss(LOOP, 200, 700) * 0.08 + drops * 0.5


def foam() -> Recording:
    """Lather being worked up: a fizz of small bubbles and a few big ones."""
    fizz = looped(scatter(lambda pitch: bubble(pitch, 0.015), 260, LOOP, 2000, 6000), LOOP)
    blobs = looped(scatter(lambda pitch: bubble(pitch, 0.09), 14, LOOP, 300, 800), LOOP)
    return (fizz * 0.5 + hiss(LOOP, 700, 2500) * 0.07) * strokes(LOOP, 4, rest=0.4) + blobs * 0.7


def drier() -> Recording:
    """A hair drier: rushing air over the hum of its motor."""
    motor = sum(glide(LOOP, pitch, pitch) * 60 / pitch for pitch in (190, 380, 570, 1140))
    return hiss(LOOP, 250, 2400) + motor


def towel() -> Recording:
    """Thick cloth ruffling hair."""
    return hiss(LOOP, 180, 1300) * strokes(LOOP, 6)


def steam() -> Recording:
    """Steam breathing out over simmering water."""
    simmer = looped(scatter(lambda pitch: bubble(pitch, 0.08), 26, LOOP, 160, 380), LOOP)
    return hiss(LOOP, 2500, 7000) * strokes(LOOP, 1, rest=0.55) + simmer * 1.5


def rub() -> Recording:
    """A grainy scrub."""
    grains = looped(scatter(tick, 220, LOOP, 2200, 5200), LOOP)
    return (hiss(LOOP, 600, 3000) + grains * 1.2) * strokes(LOOP, 7)


def cream() -> Recording:
    """Something soft and wet being spread."""
    squelch = looped(scatter(lambda pitch: bubble(pitch, 0.12), 20, LOOP, 180, 520), LOOP)
    return (hiss(LOOP, 300, 1000) * 0.25 + squelch) * strokes(LOOP, 3, rest=0.3)


def brush() -> Recording:
    """Soft bristles sweeping."""
    return hiss(LOOP, 1800, 5500) * strokes(LOOP, 5, rest=0.03)


def puff() -> Recording:
    """A powder puff patting."""
    pat = struck(hiss(0.22, 150, 1100) + glide(0.22, 150, 90))
    return looped(mix(*((beat / 3, pat * (1 - beat % 2 * 0.3)) for beat in range(6))), LOOP)


def cotton_use() -> Recording:
    """A cotton pad wiping."""
    return hiss(LOOP, 500, 2200) * strokes(LOOP, 4, rest=0.08)


def pop() -> Recording:
    """A cheeky pop."""
    return mix((0, tick(1200) * 0.4), (0.005, bubble(380, 0.11)))


def pluck() -> Recording:
    """A hair coming out, with a twang."""
    twang = jingle(Instrument.PIZZICATO, "g2", tempo=120, seconds=0.35)
    return mix((0, tick(3400) * twang.max()), (0.03, twang))


def squeeze() -> Recording:
    """A blob leaving a tube."""
    return mix((0, swelling(hiss(0.22, 700, 2000) * 0.2)), (0.15, struck(glide(0.16, 520, 190))))


def pick() -> Recording:
    """A small bottle lifted from the table."""
    return mix((0, tick(900)), (0.04, struck(glide(0.18, 1760, 1770)) * 0.6))


def tweezers_pick() -> Recording:
    """Two metal tips closing."""
    return mix((0, tick(3000)), (0.07, tick(3900)), (0.07, struck(glide(0.15, 4200, 4200)) * 0.2))


def sparkle() -> Recording:
    """A pinch of glitter."""
    return jingle(Instrument.CELESTA, "e'g'd'a'c''2", tempo=240, seconds=0.8)


def outputs() -> Iterator[Output]:
    """Give every tool sound, under the name of its function."""
    for noise in (water, foam, drier, towel, steam, rub, cream, brush, puff, cotton_use):
        yield Sound(f"sound/tool/{noise.__name__}.mp3", noise, TOOL_DB)
    for tap in (pop, pluck, squeeze, pick, tweezers_pick, sparkle):
        yield Sound(f"sound/tool/{tap.__name__}.mp3", tap, EFFECT_DB)
