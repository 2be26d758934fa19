"""The shape that every cake shares, and ways to wrap things round it."""

from collections.abc import Sequence
from dataclasses import dataclass
from math import asin, cos, hypot, pi, sin
from random import Random

from ..geometry import Point, Size, Spine, oval, pair
from ..palette import Ramp, mix
from ..shading import cylinder, highlight, part
from ..svg import Paint, linear, path, place, stack, stretch

TILT = 0.22  # How deep a circle looks, as a share of its width.


@dataclass(frozen=True)
class Tier:
    """One drum of the cake.

    A place on its side is a *turn*, in radians from the front towards the right, and a *drop*
    below the rim.
    """

    level: int  # 0 at the bottom.
    radius: float
    height: float
    top: float  # The y of the centre of its lid.

    @property
    def depth(self) -> float:
        """How far the front of its rim lies below the sides."""
        return self.radius * TILT

    def at(self, turn: float, drop: float, *, out: float = 0) -> Point:
        """Find a place on the side, or so far out from it."""
        reach = self.radius + out
        return reach * sin(turn), self.top + drop + reach * TILT * cos(turn)

    def count(self, spacing: float) -> int:
        """Say how many things fit round the front at about this spacing."""
        return round(pi * self.radius / spacing)

    def turns(self, spacing: float, *, staggered: bool = False) -> list[float]:
        """Space turns evenly round the front, the farthest first. Staggered ones fall between."""
        count = self.count(spacing)
        steps = range(count + 1) if staggered else (step + 0.5 for step in range(count))
        return sorted((pi * (step / count - 0.5) for step in steps), key=abs, reverse=True)

    def pasted(self, art: str, turn: float, drop: float) -> str:
        """Lay flat artwork on the side, narrowed as the side turns away."""
        narrowed = stretch(art, wider=round(max(cos(turn), 0.3), 2))
        return place(narrowed, self.at(turn, drop), angle=-12 * sin(turn))

    def arc(self, drop: float, *, left: float = -pi / 2, right: float = pi / 2) -> Spine:
        """Give the spine that runs level round the side between two turns."""
        return lambda progress: self.at(left + (right - left) * progress, drop)

    def band(self, upper: float, lower: float, *, out: float = 0, plump: float = 0) -> str:
        """Outline the side between two drops; a plump band has rounded ends."""
        reach = self.radius + out
        high, low, belly = self.top + upper, self.top + lower, reach + plump
        arc = f"A{pair((reach, reach * TILT))} 0 0 "
        return (
            f"M{pair((-reach, high))}C{pair((-belly, high))} {pair((-belly, low))} "
            f"{pair((-reach, low))}{arc}0 {pair((reach, low))}"
            f"C{pair((belly, low))} {pair((belly, high))} {pair((reach, high))}"
            f"{arc}1 {pair((-reach, high))}Z"
        )

    def lid_outline(self, *, out: float = 0) -> str:
        """Outline the top."""
        reach = self.radius + out
        return oval((0, self.top), (reach, round(reach * TILT, 1)))

    def silhouette(self, colour: str) -> str:
        """Fill the whole drum with one colour."""
        return path(self.band(0, self.height), colour) + path(self.lid_outline(), colour)


TIERS = (Tier(0, 172, 100, -100), Tier(1, 124, 90, -190), Tier(2, 78, 80, -270))


def slab(tier: Tier, upper: float, lower: float, ramp: Ramp, *details: str, **shape: float) -> str:
    """Draw one shaded, outlined layer of a tier; `shape` is that of `Tier.band`."""
    return part(tier.band(upper, lower, **shape), cylinder(ramp), ramp.pen(width=2), *details)


def surface(ramp: Ramp) -> Paint:
    """Shade something that faces up."""
    return linear(mix(ramp.light, ramp.base, 0.65), mix(ramp.light, ramp.base, 0.15))


def rim_gloss(tier: Tier, drop: float = -3) -> str:
    """Draw the gleam along the near left of the rim."""
    return highlight(tier.arc(drop, left=-1.1, right=-0.1), width=4.5)


def lid(tier: Tier, ramp: Ramp, *details: str) -> str:
    """Draw the top of a tier."""
    return part(tier.lid_outline(), surface(ramp), ramp.pen(width=2), *details, rim_gloss(tier))


def scattered(things: Sequence[str], size: Size, *, spacing: float) -> list[tuple[str, Point]]:
    """Spread things, each turned its own way, evenly over a box round the origin."""
    chance = Random(round(size[0] + size[1]))
    columns, rows = max(1, round(size[0] / spacing)), max(1, round(size[1] / spacing / 0.85))
    spots = []
    for row in range(rows):
        for column in range(columns - row % 2):
            across = (column + 0.5 + row % 2 / 2 + chance.uniform(-0.25, 0.25)) / columns
            down = (row + 0.5 + chance.uniform(-0.25, 0.25)) / rows
            thing = place(things[(column + 2 * row) % len(things)], angle=chance.uniform(-60, 60))
            spots.append((thing, ((across - 0.5) * size[0], (down - 0.5) * size[1])))
    return spots


def strewn(tier: Tier, things: Sequence[str], *, spacing: float, drops: Point | None = None) -> str:
    """Strew things over the side of a tier, between two drops."""
    upper, lower = drops or (2, tier.height - 6)
    spots = scattered(things, (2 * tier.radius, lower - upper), spacing=spacing)
    return stack(
        *(
            place(thing, tier.at(asin(x / tier.radius), (upper + lower) / 2 + y))
            for thing, (x, y) in spots
        )
    )


def strewn_on_lid(tier: Tier, things: Sequence[str], *, spacing: float) -> str:
    """Strew things over what can be seen of the top of a tier."""

    def shows(x: float, y: float) -> bool:
        """Say whether a point of the lid is inside its rim, and clear of the tier above."""
        outward = hypot(x, y / TILT)
        covered = any(
            outward < above.radius + 8 or (y < 0 and abs(x) < above.radius + 8)
            for above in TIERS[tier.level + 1 :]
        )
        return outward < tier.radius - 6 and not covered

    spots = scattered(things, (2 * tier.radius, 2 * tier.depth), spacing=spacing)
    return stack(*(place(thing, (x, tier.top + y)) for thing, (x, y) in spots if shows(x, y)))
