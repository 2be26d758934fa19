"""Borders for the foot of each tier. Each function draws one; `trimmed` does the whole cake."""

from collections.abc import Callable, Sequence

from ..cake import blueberry, cream_swirl, strawberry
from ..geometry import ORIGIN
from ..ornaments import bow, flower, heart, pearl, star
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, PINK, WHITE
from ..shading import ball
from ..svg import circle, ellipse, place, stack
from ..trinkets import sprig
from .flavours import CANDY, ROSE
from .tiers import TIERS, Tier, slab


def trimmed(border: Callable[[Tier], str]) -> str:
    """Put a border round every tier."""
    return stack(*map(border, TIERS))


def _row(tier: Tier, things: Sequence[str], *, spacing: float, lift: float) -> str:
    """Stand things in turn round the foot of a tier."""
    turns = tier.turns(spacing, staggered=True)
    places = {turn: index for index, turn in enumerate(sorted(turns))}
    return stack(
        *(
            place(things[places[turn] % len(things)], tier.at(turn, tier.height - lift, out=5))
            for turn in turns
        )
    )


def pearls(tier: Tier) -> str:
    """Cream and lilac sugar pearls."""
    beads = [pearl(ORIGIN, ramp, radius=9) for ramp in (CREAM, LILAC)]
    return _row(tier, beads, spacing=17, lift=6)


def whipped_peaks(tier: Tier) -> str:
    """Peaks of whipped cream."""
    return _row(tier, [cream_swirl()], spacing=29, lift=4)


def satin_ribbon(tier: Tier) -> str:
    """A dotted ribbon with a bow."""
    waist = tier.height - 12
    dots = (circle(tier.at(turn, waist, out=5), 2.6, WHITE) for turn in tier.turns(20))
    knot = place(bow(BERRY, tails=True, line_width=4), tier.at(0, waist), scale=0.5)
    return slab(tier, waist - 10, waist + 10, BERRY, *dots, out=6) + knot


def candy_beans(tier: Tier) -> str:
    """Sugar-coated beans of every colour."""
    gloss = ellipse((-3, -6), (2, 4), WHITE, angle=20, opacity=0.9)
    beans = [ellipse(ORIGIN, (9.5, 13), ball(ramp), ramp.pen(width=1.6)) + gloss for ramp in CANDY]
    return _row(tier, beans, spacing=20, lift=10)


def berries(tier: Tier) -> str:
    """Strawberries and blueberries."""
    fruit = [place(strawberry(), (0, -6), scale=0.85), place(blueberry(), (0, 3), scale=1.2)]
    return _row(tier, fruit, spacing=23, lift=7)


def daisy_chain(tier: Tier) -> str:
    """Sugar flowers among leaves."""
    leaves = stack(*(place(sprig(LEAF), scale=0.5, angle=angle) for angle in (-20, 200)))
    blooms = [leaves + flower(ORIGIN, ramp, radius=15) for ramp in (CREAM, PINK)]
    return _row(tier, blooms, spacing=40, lift=9)


def sweethearts(tier: Tier) -> str:
    """Hearts with a pearl between each two."""
    things = [heart((0, -4), PINK, radius=14), pearl((0, 3), ROSE, radius=6.5)]
    return _row(tier, things, spacing=20, lift=7)


def golden_stars(tier: Tier) -> str:
    """Stars on a golden band."""
    band = slab(tier, tier.height - 14, tier.height - 3, GOLD, out=6)
    return band + _row(tier, [star(ORIGIN, radius=17)], spacing=46, lift=11)
