"""The carpets. Each is drawn from above, about 600 across round its centre, and then laid down."""

from collections.abc import Callable
from math import tau

from .. import trinkets
from ..geometry import ORIGIN, fluffy, on_ellipse, oval, rounded_box
from ..ornaments import flower, heart, heart_outline, star, star_outline
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE, Ramp
from ..scenery import PARTY_COLOURS
from ..shading import ball, glow, highlight, part, sliver, top_lit
from ..svg import (
    NO_FILL,
    Pen,
    blur,
    both_sides,
    circle,
    ellipse,
    line,
    path,
    place,
    rectangle,
    stack,
    stretch,
)
from ..wardrobe import cloth
from ..wardrobe.cloth import NAVY, PLUM
from ..wardrobe.critters import features

FORESHORTENING = 0.42
STITCHES = Pen(WHITE, width=5, dashes="14 14")


def laid(carpet: Callable[[], str]) -> str:
    """Lay a carpet on the floor; the origin is its centre."""
    return stretch(carpet(), taller=FORESHORTENING)


def _pile(outline: str, ramp: Ramp, *details: str) -> str:
    """Draw a thick piece of carpet, with its shadow and its near edge."""
    pen = ramp.pen(width=3)
    return stack(
        blur(place(path(outline, SHADOW, opacity=0.3), (3, 26)), radius=7),
        place(path(outline, ramp.shade, pen), (0, 14)),
        part(
            outline, ball(ramp), pen, *details, glow((-110, -90), (220, 170), WHITE, opacity=0.25)
        ),
    )


def _round_about(art: str, *, count: int, radius: float, turn: float = 0) -> str:
    """Repeat a drawing round the centre, its top outwards."""
    return stack(
        *(place(place(art, (0, -radius)), angle=turn + 360 * step / count) for step in range(count))
    )


def _scalloped(radius: float, bumps: int) -> str:
    """Outline a disc with a scalloped edge."""
    reach = radius * 4 / 3
    loop = f"M{-radius},0 C{-radius},{-reach} {radius},{-reach} {radius},0 C{radius},{reach} {-radius},{reach} {-radius},0"
    return fluffy(loop, bumps=bumps, flatness=0.6)


def lace_round() -> str:
    """Pink, with a ring of roses inside a lace edge."""
    return _pile(
        _scalloped(280, 30),
        CREAM,
        _round_about(circle(ORIGIN, 7, PINK.base), count=30, radius=272),
        circle(ORIGIN, 250, ball(PINK.paled(0.15)), PINK.pen(width=3)),
        circle(ORIGIN, 232, NO_FILL, STITCHES),
        _round_about(cloth.rose(ORIGIN, CREAM, radius=25), count=12, radius=186),
        circle(ORIGIN, 134, PINK.light, Pen(WHITE, width=7)),
        flower(ORIGIN, LILAC.paled(0.2), radius=100),
    )


def rainbow_plait() -> str:
    """A plait of every colour, coiled, with pompoms."""
    rings = (
        circle(ORIGIN, radius, top_lit(ramp), ramp.pen(width=2))
        + _round_about(
            sliver("M-12,-15C0,-8 6,4 8,16", ramp.light, width=7),
            count=round(radius / 5),
            radius=radius - 21,
        )
        for radius, ramp in zip(range(270, 0, -44), trinkets.RAINBOW)
    )
    pompoms = (
        circle(on_ellipse((0, 6), (284, 284), step * tau / 24), 19, ball(ramp), ramp.pen(width=2.4))
        for step, ramp in enumerate(PARTY_COLOURS * 4)
    )
    return stack(*pompoms, _pile(oval(ORIGIN, (270, 270)), PINK, *rings))


def sweetheart() -> str:
    """A red heart with a furry edge."""
    outline = heart_outline((0, 10), radius=290)
    return _pile(
        outline,
        BERRY.paled(0.1),
        path(outline, cloth.hearts(spacing=80), opacity=0.7),
        line(outline, Pen(WHITE, width=44)),
        line(outline, Pen(PINK.light, width=30, dashes="1 34")),
        path(heart_outline((0, 6), radius=150), ball(PINK), STITCHES),
    )


def picnic_blanket() -> str:
    """Blue gingham with cherries, spread askew."""
    outline = "M-220,-250Q10,-232 236,-256Q256,0 304,240Q0,276 -300,250Q-262,0 -220,-250Z"
    corners = ((-170, -180), (186, -186), (226, 176), (-220, 184))
    return _pile(
        outline,
        SKY,
        path(outline, cloth.gingham(check=42)),
        line(outline, Pen(BERRY.base, width=34)),
        line(outline, Pen(WHITE, width=18, dashes="1 30")),
        *(
            circle(at, 44, WHITE, Pen(BERRY.light, width=4))
            + place(trinkets.cherries(), at, scale=1.3)
            for at in corners
        ),
    )


def sunflower() -> str:
    """Two rings of petals round a quilted middle."""
    petal = "M0,60C-76,20 -56,-70 0,-112C56,-70 76,20 0,60Z"
    vein = sliver("M0,40C-4,0 -4,-40 0,-86", WHITE, width=9, opacity=0.6)
    middle = oval(ORIGIN, (140, 140))
    return stack(
        glow((0, 24), (330, 320), SHADOW, opacity=0.6),
        _round_about(
            part(petal, top_lit(PEACH), PEACH.pen(width=3), vein), count=12, radius=196, turn=15
        ),
        _round_about(part(petal, top_lit(GOLD), GOLD.pen(width=3), vein), count=12, radius=172),
        _pile(
            middle, LEAF, path(middle, cloth.dots(radius=7)), circle(ORIGIN, 124, NO_FILL, STITCHES)
        ),
    )


def wishing_star() -> str:
    """A midnight star with a golden border and a moon."""
    outline = star_outline((0, 16), radius=350)
    return _pile(
        outline,
        NAVY,
        path(outline, cloth.stars(GOLD.light, spacing=84)),
        line(outline, Pen(GOLD.base, width=36)),
        line(star_outline((0, 16), radius=296), STITCHES),
        place(trinkets.moon(), (0, 16), scale=3.6),
    )


def kitten_mat() -> str:
    """A kitten's face."""
    ramp = PEACH.paled(0.15)
    ear = _pile(
        "M90,-190Q200,-310 262,-290Q290,-200 250,-70Z",
        ramp,
        path("M150,-180Q206,-250 240,-246Q252,-200 236,-130Z", PINK.base),
    )
    stripes = (
        sliver(f"M{x},-260C{x},-200 {x * 0.9},-150 {x * 0.8},-100", ramp.shade, width=34)
        for x in (-64, 0, 64)
    )
    whiskers = both_sides(line("M196,70L280,44M200,106L280,110", Pen(ramp.line, width=6)))
    return both_sides(ear) + _pile(
        oval((0, 20), (296, 240)),
        ramp,
        *stripes,
        ellipse((0, 160), (130, 100), CREAM.base),
        place(features(), (0, 110), scale=9),
        whiskers,
    )


def magic_carpet() -> str:
    """Plum and gold, with a medallion and tassels."""
    outline = "M-250,-220C-120,-280 100,-170 250,-226L280,220C120,280 -120,176 -280,236Z"
    tassel = path("M0,-7L44,-17Q52,0 44,17L0,7Z", top_lit(GOLD), GOLD.pen(width=2.4))
    fringe = both_sides(*(place(tassel, (250 + step * 3, -206 + step * 48)) for step in range(10)))
    lozenge = "M0,-150Q60,-50 190,0Q60,50 0,150Q-60,50 -190,0Q-60,-50 0,-150Z"
    return fringe + _pile(
        outline,
        PLUM,
        path(outline, cloth.twinkles(GOLD.light)),
        line(outline, Pen(GOLD.base, width=84)),
        line(outline, Pen(MINT.shade, width=68)),
        line(outline, Pen(GOLD.light, width=40, dashes="1 52")),
        path(lozenge, ball(MINT), Pen(GOLD.base, width=10)),
        flower(ORIGIN, PINK, radius=72),
        both_sides(star((170, -120), radius=30), star((186, 124), radius=30)),
    )


def dance_floor() -> str:
    """Squares that light up."""
    tiles = []
    for row in range(5):
        for column in range(5):
            ramp, (x, y) = PARTY_COLOURS[(row * 2 + column) % 6], (
                column * 108 - 266,
                row * 100 - 246,
            )
            tiles += [
                rectangle((x, y), (100, 92), ball(ramp), Pen(WHITE, width=4), corner=14),
                heart((x + 50, y + 46), CREAM, radius=22)
                if (row + column) % 2
                else highlight(
                    f"M{x + 12},{y + 50}C{x + 12},{y + 20} {x + 24},{y + 14} {x + 56},{y + 14}",
                    width=10,
                ),
            ]
    return _pile(rounded_box((-282, -262), (564, 524), corner=30), LILAC, *tiles)
