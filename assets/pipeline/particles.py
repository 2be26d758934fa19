"""Particle files: small pictures thrown out from a point.

    Particles("particle/star.png", burst=24, speed=(120, 320), gravity=(0, -300),
              colours=["#ffe066", "#ff8fc8"]).file("particle/unlock.plist")

A pair called a range is (least, most); each particle draws its own value from it. Particles
stay where they were thrown when the emitter moves on, so a moving emitter leaves a trail.
"""

from collections.abc import Sequence
from dataclasses import KW_ONLY, dataclass

from .keys import Track, plain, track_data
from .outputs import Json

Range = tuple[float, float]

FOREVER = -1


@dataclass(frozen=True)
class Particles:
    """How an emitter throws. Draw the picture white to have `colours` tint it."""

    picture: str
    _: KW_ONLY
    burst: int = 0  # Thrown at once, at the start.
    rate: float = 0  # Thrown each second, for `duration` seconds.
    duration: float = 0  # Or FOREVER, as a tool's particles need.
    life: Range = (0.6, 1)  # Seconds.
    area: tuple[float, float] = (0, 0)  # Size of the box, round the emitter, they start in.
    direction: Range = (0, 360)  # Degrees anticlockwise from the right: 90 is up.
    speed: Range = (60, 160)  # Points a second.
    gravity: tuple[float, float] = (0, 0)
    drag: float = 0  # How fast they slow down: 3 is a soft puff.
    size: Range = (20, 40)  # Width in points.
    rotation: Range = (0, 0)  # Degrees at birth, clockwise.
    spin: Range = (0, 0)  # Degrees a second.
    colours: Sequence[str] = ("#ffffff",)
    growth: Track = ((0, 1),)  # Multiplies the size; times are shares of the life, 0 to 1.
    opacity: Track = ((0.6, 1), (1, 0))  # Timed as `growth`.
    additive: bool = False  # Glows on dark ground, but vanishes on white.

    def file(self, path: str) -> Json:
        """Make the particle file."""
        tracks = {"growth": track_data(self.growth), "opacity": track_data(self.opacity)}
        return Json(path, plain(vars(self) | tracks))
