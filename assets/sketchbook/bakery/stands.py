"""What the cake stands on. Every plate is under the cake's base, and every foot on the table."""

from collections.abc import Callable
from math import tau

from ..geometry import ORIGIN, pair, scallops, symmetric
from ..ornaments import bow, flower, heart, pearl, star
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PINK, SKY, WHITE, Ramp
from ..scenery import cloud
from ..shading import cylinder, ground_shadow, highlight, part, polished_gold, top_lit
from ..svg import Pen, both_sides, circle, ellipse, line, linear, path, place, stack
from ..trinkets import gem, sprig
from .flavours import CANDY, RAINBOW, ROSE, VANILLA
from .tiers import Tier, slab

PLATE = Tier(0, 204, 9, 4)
TABLE_Y = 108  # Where the middle of a foot meets the table.
PEDESTAL = symmetric("M0,30C10,30 20,30 30,30C24,76 44,92 92,104C98,124 40,128 0,128")


def _shadow() -> str:
    """Draw the shadow on the table."""
    return ground_shadow((4, TABLE_Y + 6), (200, 32))


def _pedestal(ramp: Ramp, *details: str) -> str:
    """Draw a foot that flares like a trumpet."""
    gloss = highlight("M-20,62C-24,84 -40,98 -66,106", width=6)
    return part(PEDESTAL, cylinder(ramp), ramp.pen(width=2.2), *details, gloss)


def _dish(ramp: Ramp) -> str:
    """Draw a round plate with a thick edge."""
    face = part(
        PLATE.lid_outline(),
        linear(WHITE, ramp.light),
        ramp.pen(width=2.2),
        line(PLATE.lid_outline(out=-14), Pen(ramp.base, width=2)),
    )
    return slab(PLATE, 0, PLATE.height, ramp, plump=3) + face


def _frilled(*, out: float, bumps: int, flatness: float) -> str:
    """Outline a plate with a scalloped edge."""
    points = [PLATE.at(-tau * bump / bumps, 0, out=out) for bump in range(bumps + 1)]
    return f"M{pair(points[0])}{scallops(points, flatness=flatness)}Z"


def _round_the_edge(thing: Callable[[int], str], *, spacing: float, drop: float) -> str:
    """Hang things, by their number, along the front of the plate."""
    turns = PLATE.turns(spacing)
    order = sorted(turns)
    return stack(*(place(thing(order.index(turn)), PLATE.at(turn, drop)) for turn in turns))


def lace_stand() -> str:
    """A lace plate on a blue foot."""
    lace = _frilled(out=0, bumps=38, flatness=0.68)
    holes = (ellipse(PLATE.at(turn, 0, out=-8), (4, 2.4), SKY.base) for turn in PLATE.turns(34))
    return stack(
        _shadow(),
        _pedestal(SKY),
        place(path(lace, SKY.base, SKY.pen(width=2)), (0, 6)),
        part(lace, linear(WHITE, SKY.light), Pen(SKY.shade, width=2), *holes),
    )


def skirted_stand() -> str:
    """A plate in a frilly skirt, on a spotted foot."""
    frill = part(
        "M-19,0H19L22,24C14,38 -14,38 -22,24Z",
        top_lit(PINK),
        PINK.pen(width=1.8),
        line("M-21,22C-12,33 12,33 21,22", Pen(WHITE, width=3, dashes="0.1 7")),
    )
    skirt = (PLATE.pasted(frill, turn, 4) for turn in PLATE.turns(38))
    spots = (circle((x, 108 + x % 7 * 2), 4.5, WHITE) for x in range(-72, 80, 24))
    knot = place(bow(BERRY, tails=True, line_width=3.4), PLATE.at(0, 16), scale=0.6)
    return stack(_shadow(), _pedestal(ROSE, *spots), *skirt, _dish(PINK), knot)


def flower_stand() -> str:
    """A great flower on its leaves."""
    petal = part(
        "M0,-24C-50,-10 -42,34 0,44C42,34 50,-10 0,-24Z",
        linear(ROSE.light, PINK.base),
        PINK.pen(width=2),
        line("M0,6V28", Pen(WHITE, width=3), opacity=0.7),
    )
    petals = (
        place(petal, PLATE.at(turn, -6, out=-22), angle=-turn * 42, scale=0.95)
        for turn in PLATE.turns(66, staggered=True)
    )
    leaves = both_sides(place(sprig(LEAF), (14, 118), scale=2.5, angle=-8))
    middle = path(PLATE.lid_outline(out=-16), top_lit(GOLD), GOLD.pen(width=2))
    return stack(
        _shadow(), _pedestal(LEAF), leaves, flower((0, 114), CREAM, radius=18), *petals, middle
    )


def royal_stand() -> str:
    """A golden plate on curled legs, hung with jewels."""
    curl = "M104,40C150,56 150,84 126,100C108,114 122,128 140,122C150,118 148,106 138,108"
    leg = stack(
        line(curl, Pen(GOLD.line, width=15)),
        line(curl, Pen(GOLD.base, width=11)),
        place(line(curl, Pen(GOLD.light, width=3.5)), (-1.5, -1.5)),
    )
    stem = part(
        symmetric("M0,40C8,40 14,40 20,40C6,70 10,92 44,106C46,118 20,120 0,120"),
        polished_gold(),
        GOLD.pen(width=2),
    )
    jewels = _round_the_edge(
        lambda index: place(gem((BERRY, SKY, LILAC)[index % 3]), scale=0.9), spacing=58, drop=24
    )
    beads = _round_the_edge(lambda _: pearl(ORIGIN, GOLD, radius=6), spacing=13, drop=6)
    return stack(_shadow(), stem, both_sides(leg), jewels, _dish(GOLD), beads)


def cloud_stand() -> str:
    """A plate that floats on clouds and a rainbow."""
    bands = (
        line(f"M{-reach},116A{reach},{reach * 0.8} 0 0 1 {reach},116", Pen(ramp.base, width=13))
        for reach, ramp in zip(range(132, 0, -13), RAINBOW)
    )
    clouds = both_sides(place(cloud(), (112, 128), scale=0.66))
    stars = _round_the_edge(
        lambda index: star(ORIGIN, radius=(13, 9)[index % 2], angle=index * 20), spacing=58, drop=8
    )
    return stack(_shadow(), *bands, clouds, _dish(LILAC), stars)


def candy_stand() -> str:
    """A biscuit plate on striped sticks of rock."""
    stripes = (line(f"M-20,{y}l40,-16", Pen(BERRY.base, width=9)) for y in range(46, 130, 21))
    stick = part(
        "M-15,30V108C-15,118 15,118 15,108V30Z",
        cylinder(CREAM),
        BERRY.pen(width=2),
        *stripes,
        highlight("M-7,56C-7,70 -7,90 -7,108", width=4),
    )
    sticks = (place(stick, at) for at in ((-140, -4), (140, -4), (-54, 12), (54, 12)))
    drops = _round_the_edge(
        lambda index: pearl(ORIGIN, CANDY[index % len(CANDY)], radius=9), spacing=26, drop=8
    )
    return stack(_shadow(), *sticks, _dish(VANILLA), drops)


def teacup_stand() -> str:
    """A plate on top of a teacup."""
    handle = "M104,62C160,48 156,108 80,104"
    cup = part(
        symmetric("M0,30C40,30 80,30 122,30C120,84 90,118 0,120"),
        cylinder(MINT),
        MINT.pen(width=2.2),
        *(heart((x, 90 - abs(x) / 6), ROSE, radius=13) for x in (-72, -26, 26, 72)),
    )
    return stack(
        _shadow(),
        ellipse((0, 112), (150, 21), top_lit(MINT.paled(0.4)), MINT.pen(width=2)),
        line(handle, Pen(GOLD.line, width=14)),
        line(handle, Pen(GOLD.base, width=10)),
        cup,
        _dish(MINT),
    )
