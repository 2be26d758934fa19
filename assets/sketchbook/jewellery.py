"""Necklaces, in head space, and earrings, each hanging from its origin."""

from collections.abc import Callable, Sequence
from itertools import cycle

from . import trinkets
from .cake import strawberry
from .face import EAR_LOBE
from .geometry import ORIGIN, Curve, Point, fluffy, outside_in, tube, widths
from .ornaments import bow, flower, heart, pearl, star
from .palette import BERRY, CREAM, GOLD, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from .shading import highlight, part, sliver, top_lit
from .svg import Pen, both_sides, circle, line, path, place, stack

# Necklaces. Every string starts and ends at the sides of the neck.

CHOKER = "M-41,632 C-24,650 24,650 41,632"
SHORT = "M-45,638 C-66,704 66,704 45,638"
LONG = "M-46,638 C-84,738 84,738 46,638"
LONGEST = "M-48,638 C-112,776 112,776 48,638"


def _along(string: str, count: int) -> list[Point]:
    """Space an odd number of points along a string, the outermost first."""
    curve = Curve(string)
    return [curve(0.5 + step / (count - 1)) for step in outside_in(count // 2)]


def _beads(string: str, ramps: Sequence[Ramp], *, radius: float) -> str:
    """Thread touching beads on a string, their colours repeating alike on both sides."""
    count = round(Curve(string).length / radius / 3.7) * 2 + 1
    colours = cycle(ramp for ramp in ramps for _ in range(2))
    return stack(*(pearl(at, next(colours), radius=radius) for at in _along(string, count)))


def _chain(string: str, ramp: Ramp = GOLD) -> str:
    """Draw a fine chain along a string."""
    return stack(
        line(string, ramp.pen(width=6)),
        line(string, Pen(ramp.base, width=3.6)),
        line(string, Pen(ramp.light, width=2.4, dashes="1 6")),
    )


def _pendant(charm: str, *, scale: float = 1.2, chain: Ramp = GOLD) -> str:
    """Hang a charm from a long chain."""
    return _chain(LONG, chain) + place(charm, (0, 712 + 20 * scale), scale=scale)


def pearl_string() -> str:
    """Draw a string of big pearls."""
    return _beads(SHORT, [CREAM], radius=9.5)


def heart_locket() -> str:
    """Draw a gold-rimmed heart on a chain."""
    return _pendant(heart(ORIGIN, GOLD, radius=27) + heart((0, -1), BERRY, radius=19), scale=1.1)


def ribbon_choker() -> str:
    """Draw a ribbon tied round the neck, with a bell under its bow."""
    band = path(tube(Curve(CHOKER), widths(13, 15, 13)), top_lit(LILAC), LILAC.pen(width=2))
    knot = place(bow(LILAC, tails=True, line_width=3.4), (0, 652), scale=0.62)
    return stack(band, knot, pearl((0, 654), GOLD, radius=9))


def candy_beads() -> str:
    """Draw fat beads in every colour."""
    return _beads(LONG, trinkets.RAINBOW, radius=12)


def star_charms() -> str:
    """Draw five stars that dangle from a chain."""
    charms = (
        star((x * 1.12, y + 14), ramp, radius=radius, angle=-x * 0.5)
        for (x, y), ramp, radius in zip(
            _along(LONG, 7)[2:], (SKY, SKY, PINK, PINK, GOLD), (14, 14, 17, 17, 24), strict=True
        )
    )
    return stack(_chain(LONG), *charms)


def daisy_chain() -> str:
    """Draw a garland of daisies and leaves."""
    leaves = (
        place(trinkets.sprig(), at, scale=0.66, angle=90 - at[0] * 1.3) for at in _along(LONG, 7)
    )
    blooms = (
        flower(at, ramp, radius=16 + index, angle=index * 25)
        for index, (at, ramp) in enumerate(zip(_along(LONG, 7), cycle((PINK, PINK, GOLD, GOLD))))
    )
    return stack(*leaves, *blooms)


def butterfly_pendant() -> str:
    """Draw a butterfly on a string of tiny beads."""
    charm = trinkets.jewelled_butterfly(SKY, LILAC)
    return _beads(LONG, [SKY, CREAM], radius=5) + place(charm, (0, 722), scale=1.5)


def moon_and_star() -> str:
    """Draw a star on a short chain above a moon on a long one."""
    return stack(
        _chain(SHORT, LILAC),
        star((0, 694), SKY, radius=15),
        _chain(LONGEST, LILAC),
        place(trinkets.moon(), (0, 762), scale=1.15),
    )


def mermaid_shell() -> str:
    """Draw a shell between two starfish, on sea-green beads."""
    return stack(
        _beads(LONG, [MINT, MINT, CREAM], radius=7),
        both_sides(star((44, 704), PEACH, radius=16, angle=20)),
        place(trinkets.shell(PINK), (0, 736), scale=1.3),
    )


def strawberry_pendant() -> str:
    """Draw a strawberry between two blossoms, on a pink cord."""
    blossoms = both_sides(flower((32, 706), CREAM, radius=14))
    return _pendant(strawberry(), scale=1.4, chain=PINK) + blossoms


def rainbow_pendant() -> str:
    """Draw a rainbow on a chain."""
    return _pendant(place(trinkets.little_rainbow(), (0, -6)), scale=1.4, chain=SKY)


def lace_collar() -> str:
    """Draw a round lace collar pinned with a brooch."""
    edge = "M44,636 C70,640 96,660 92,690 C84,734 14,744 0,690 C24,686 44,668 44,636"
    eyelets = Curve("M76,660 C92,700 40,740 16,700")
    half = part(
        fluffy(edge, bumps=22, flatness=0.66),
        top_lit(SKY.paled(0.4)),
        SKY.pen(width=2),
        *(circle(eyelets(step / 7), 3.6, WHITE) for step in range(8)),
    )
    return both_sides(half) + heart((0, 694), PINK, radius=17)


def royal_jewels() -> str:
    """Draw a fan of five jewels under a row of gold beads."""
    drops = (
        place(trinkets.gem(ramp), (x, y), scale=scale, angle=-x * 0.8)
        for reach, y, scale, ramp in ((62, 692, 0.62, SKY), (38, 718, 0.8, LILAC))
        for x in (-reach, reach)
    )
    return stack(
        *drops,
        place(trinkets.gem(BERRY), (0, 736), scale=1.2),
        _beads("M-45,638 C-74,716 74,716 45,638", [GOLD], radius=7),
    )


def triple_pearls() -> str:
    """Draw three rows of pearls gathered by a flower."""
    rows = ((LONGEST, LILAC), (LONG, PINK), (SHORT, CREAM))
    strings = (_beads(string, [ramp], radius=7.5) for string, ramp in rows)
    return stack(*strings, flower((54, 678), GOLD, radius=23))


# Earrings


def on_both_ears(earring: Callable[[], str]) -> str:
    """Hang an earring from each ear, in head space."""
    return both_sides(place(earring(), EAR_LOBE))


def _dangling(charm: str, *, drop: float, scale: float = 1) -> str:
    """Hang a charm from a gold stud, its middle some way below."""
    return stack(
        _chain(f"M0,0V{drop - 12}"),
        place(charm, (0, drop), scale=scale),
        pearl(ORIGIN, GOLD, radius=7),
    )


def pearl_stud() -> str:
    """Draw a pearl in a gold cup."""
    return pearl(ORIGIN, GOLD, radius=14) + pearl(ORIGIN, radius=11)


def hoop() -> str:
    """Draw a gold hoop threaded with three beads."""
    ring = "M0,0C-36,6 -32,62 2,62C36,62 38,10 6,1"
    return stack(
        line(ring, GOLD.pen(width=9)),
        line(ring, Pen(GOLD.base, width=6)),
        highlight("M-14,8C-24,18 -26,34 -20,46", width=3),
        *(
            pearl(at, ramp, radius=7.5)
            for at, ramp in (((-12, 58), SKY), ((16, 58), SKY), ((2, 63), PINK))
        ),
    )


def heart_drop() -> str:
    """Draw a heart on a short chain."""
    return _dangling(heart(ORIGIN, BERRY, radius=22), drop=42)


def blossom_stud() -> str:
    """Draw a flower with two leaves."""
    leaves = (place(trinkets.sprig(), (0, 6), scale=0.8, angle=turn) for turn in (60, 110))
    return stack(*leaves, flower((0, 4), PINK, radius=24))


def chandelier() -> str:
    """Draw a big jewel with three pearls swinging beneath."""
    swings = ((-17, 82), (17, 82), (0, 94))
    return stack(
        *(_chain(f"M{x * 0.7},56L{x},{y}") + pearl((x, y), radius=7) for x, y in swings),
        _dangling(trinkets.gem(LILAC), drop=42),
    )


def falling_stars() -> str:
    """Draw three stars, one under another."""
    stars = ((2, 13, SKY), (34, 16, PINK), (74, 22, GOLD))
    return _chain("M0,0V70") + stack(*(star((0, y), ramp, radius=size) for y, size, ramp in stars))


def cherry_drop() -> str:
    """Draw a pair of cherries."""
    return place(trinkets.cherries(), (0, 32), scale=1.2) + pearl(ORIGIN, GOLD, radius=6)


def bow_and_pearl() -> str:
    """Draw a bow with a pearl hanging from its knot."""
    drop = _chain("M0,0V44") + pearl((0, 50), radius=13)
    return drop + place(bow(SKY, line_width=4), (0, 4), scale=0.5)


def ice_cream_drop() -> str:
    """Draw an ice cream on a short chain."""
    return _dangling(trinkets.ice_cream(MINT), drop=48, scale=1.3)


def tassel() -> str:
    """Draw a silk tassel under a bead."""
    threads = (
        sliver(f"M{x * 0.3},30C{x * 0.6},50 {x},70 {x},100", PINK.shade, width=3)
        for x in (-12, -4, 4, 12)
    )
    silk = part(
        "M-7,28C-16,50 -21,70 -21,90Q0,100 21,90C21,70 16,50 7,28Z",
        top_lit(PINK),
        PINK.pen(width=1.8),
        *threads,
    )
    return silk + _dangling(pearl(ORIGIN, MINT, radius=12), drop=24)


def moon_drop() -> str:
    """Draw a moon that cradles a star."""
    return _dangling(trinkets.moon() + star((11, -2), LILAC, radius=10), drop=46, scale=1.1)


def butterfly_drop() -> str:
    """Draw a butterfly on a short chain."""
    return _dangling(trinkets.jewelled_butterfly(LILAC, PINK), drop=44, scale=1.1)
