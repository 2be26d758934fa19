"""Keyframes, shared by layouts, bone models, skeletons and particles.

A track is a list of keys, each `(seconds, value)` or `(seconds, value, ease)`. The ease shapes
the way *to* that key. Before its first key and after its last, a track holds still. Tracks are
plain lists, so they join with `+`:

    grow = tween(0, 1, 0.4, "back_out") + tween(1, 0, 0.2, "in", start=2)
    Animation("in", {"bg": Motion(scale=grow), "star": Motion(rotation=swing(8, 2))})
"""

from collections.abc import Mapping, Sequence
from dataclasses import KW_ONLY, dataclass, fields, replace
from math import sin, tau
from typing import Any

Key = tuple[float, Any] | tuple[float, Any, str]
Track = Sequence[Key]

EASES = (
    "linear",
    "step",  # Holds the previous value, then jumps.
    "in",
    "out",
    "in_out",
    "back_in",
    "back_out",
    "elastic_out",
    "bounce_out",
)
SAMPLES_PER_SWING = 16


def hold(value: Any) -> list[Key]:
    """Keep one value throughout."""
    return [(0, value)]


def tween(
    first: Any, last: Any, seconds: float, ease: str = "in_out", *, start: float = 0
) -> list[Key]:
    """Go from one value to another."""
    return [(start, first), (start + seconds, last, ease)]


def through(
    values: Sequence[Any], seconds: float, ease: str = "in_out", *, start: float = 0
) -> list[Key]:
    """Visit the values at even intervals; `through([1, 1.1, 1], 0.8)` is a pulse."""
    step = seconds / (len(values) - 1)
    return [(start + index * step, value, ease) for index, value in enumerate(values)]


def swing(
    reach: Any, seconds: float, *, times: int = 1, phase: float = 0, about: Any = None
) -> list[Key]:
    """Sway `times` times in `seconds`, to `reach` (a number or a pair) either side of `about`.

    It loops without a seam. `phase` is a share of one sway; `about` defaults to zero.
    """

    def value(share: float) -> Any:
        wave = sin(tau * (share * times + phase))
        if isinstance(reach, tuple):
            return tuple(middle + far * wave for middle, far in zip(about or (0, 0), reach))
        return (about or 0) + reach * wave

    samples = SAMPLES_PER_SWING * times
    return [(seconds * index / samples, value(index / samples)) for index in range(samples + 1)]


def delayed(track: Track, seconds: float) -> list[Key]:
    """Start a track later."""
    return [(time + seconds, *rest) for time, *rest in track]


def repeated(track: Track, times: int, *, every: float) -> list[Key]:
    """Play a track several times, one start `every` seconds after another."""
    return [key for turn in range(times) for key in delayed(track, turn * every)]


def plain(value: Any) -> Any:
    """Make a value fit for JSON: numbers rounded, and entries that are None left out."""
    if isinstance(value, float):
        return round(value, 4)
    if isinstance(value, Mapping):
        return {name: plain(entry) for name, entry in value.items() if entry is not None}
    if isinstance(value, (tuple, list)):
        return [plain(entry) for entry in value]
    return value


def as_pair(value: Any) -> Any:
    """Spell a scale out as (across, up)."""
    return value if value is None or isinstance(value, (tuple, list)) else (value, value)


def track_data(track: Track) -> list[list[Any]]:
    """Check a track and write it."""
    times = [round(key[0], 4) for key in track]
    if not times or times != sorted(times) or times[0] < 0:
        raise ValueError(f"a track needs keys in order of time, from 0 on: {times}")
    unknown = {key[2] for key in track if len(key) > 2} - set(EASES)
    if unknown:
        raise ValueError(f"unknown ease {unknown}; choose from {EASES}")
    return plain(track)


@dataclass(frozen=True, kw_only=True)
class Motion:
    """The tracks of one node, bone or slot. Movement is measured from its rest pose."""

    offset: Track | None = None  # (x, y) added to the position; y is up.
    rotation: Track | None = None  # Degrees added, clockwise.
    scale: Track | None = None  # A number or a pair, multiplying the scale.
    opacity: Track | None = None  # 0 to 1, replacing the opacity at rest.
    colour: Track | None = None  # "#rrggbb", multiplied into the picture.
    visible: Track | None = None  # True or False.
    attachment: Track | None = None  # Skeleton slots only: the name of the one to show.

    def tracks(self) -> dict[str, Track]:
        """The tracks that are given, by property."""
        given = {field.name: getattr(self, field.name) for field in fields(self)}
        return {name: track for name, track in given.items() if track is not None}

    def data(self) -> dict[str, Any]:
        """Write the tracks."""
        tracks = self.tracks()
        if self.scale is not None:
            tracks["scale"] = [(time, as_pair(value), *ease) for time, value, *ease in self.scale]
        return {name: track_data(track) for name, track in tracks.items()}


@dataclass(frozen=True)
class Animation:
    """Motions by the name of what they move. It lasts until its last key, or `seconds`."""

    name: str
    motions: Mapping[str, Motion]
    _: KW_ONLY
    seconds: float | None = None

    def duration(self) -> float:
        """How long one pass takes."""
        if self.seconds is not None:
            return self.seconds
        tracks = (track for motion in self.motions.values() for track in motion.tracks().values())
        return max((track[-1][0] for track in tracks), default=0)

    def after(self, earlier: "Animation") -> "Animation":
        """Also hold the last pose of an earlier animation, wherever this one has no track."""
        motions = dict(self.motions)
        for target, motion in earlier.motions.items():
            held = {name: hold(track[-1][1]) for name, track in motion.tracks().items()}
            motions[target] = Motion(**(held | motions.get(target, Motion()).tracks()))
        return replace(self, motions=motions)

    def data(self, targets: set[str]) -> dict[str, Any]:
        """Write the animation, which may move only the given targets."""
        unknown = set(self.motions) - targets
        if unknown:
            raise ValueError(f"animation {self.name!r} moves what is not there: {sorted(unknown)}")
        motions = {target: motion.data() for target, motion in self.motions.items()}
        return {"name": self.name, "duration": plain(self.duration()), "motions": motions}
