"""The ways in which things move on the map. Each lasts one loop and joins up with itself."""

from math import sin, tau

from pipeline.keys import Motion, swing

LOOP = 4
STEPS = 32


def swaying(degrees: float, *, times: int = 1, phase: float = 0) -> Motion:
    """Rock from side to side."""
    return Motion(rotation=swing(degrees, LOOP, times=times, phase=phase))


def bobbing(height: float, *, tilt: float = 0, times: int = 1, phase: float = 0) -> Motion:
    """Ride up and down on a swell."""
    return Motion(
        offset=swing((0, height), LOOP, times=times, phase=phase),
        rotation=swing(tilt, LOOP, times=times, phase=phase + 0.25),
    )


def pulsing(depth: float, *, times: int = 2, phase: float = 0) -> Motion:
    """Swell and shrink."""
    return Motion(scale=swing(depth, LOOP, times=times, phase=phase, about=1))


def rising(height: float, *, phase: float) -> Motion:
    """Grow, float up and fade, starting a share of the way through."""
    ages = [(LOOP * step / STEPS, (step / STEPS + phase) % 1) for step in range(STEPS + 1)]
    # It is unseen for a step either side of its jump back down.
    margin = 1.5 / STEPS
    return Motion(
        offset=[(time, (height * 0.1 * sin(age * tau), height * age)) for time, age in ages],
        scale=[(time, min(1, 0.3 + 2 * age)) for time, age in ages],
        opacity=[(time, max(0, min(1, 6 * (min(age, 1 - age) - margin)))) for time, age in ages],
    )
