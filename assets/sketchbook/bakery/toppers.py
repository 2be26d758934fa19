"""Candles and sugar figures to put on the cake, each about 110 across."""

from ..cake import candle
from ..geometry import ORIGIN, Point
from ..lettering import bold_number
from ..ornaments import bow, flower, heart, pearl, star
from ..palette import BERRY, CREAM, GOLD, LILAC, MINT, PINK, SKY, WHITE, Ramp
from ..scenery import balloon_bunch
from ..shading import ball, cylinder, glow, highlight, part, polished_gold, top_lit
from ..svg import Pen, both_sides, circle, ellipse, line, linear, path, place, rectangle, stack
from ..trinkets import jewelled_butterfly
from .creams import rosette
from .flavours import BISCUIT, CANDY, CHOCOLATE, RAINBOW, ROSE, VANILLA
from .fruit import leaf


def _flame(at: Point) -> str:
    """Draw a wick and its flame, from the wick's foot."""
    fire = stack(
        glow((0, -18), (20, 22), "#ffe98a", opacity=0.9),
        line("M0,0V-7", Pen(CHOCOLATE.base, width=2)),
        path(
            "M1,-33C4,-23 10,-19 9,-11C7,-2 -8,-2 -9,-11C-9,-19 -2,-23 1,-33Z",
            linear("#ff9a3c", "#ffd94d"),
            Pen("#e87a24", width=1.4),
        ),
        ellipse((0, -11), (3.6, 5.4), "#fffbe0"),
    )
    return place(fire, at)


def _pick(x: float, top: float, bottom: float) -> str:
    """Draw the stick that holds a topper up."""
    size = (6, bottom - top)
    return rectangle((x - 3, top), size, cylinder(VANILLA), VANILLA.pen(width=1.6), corner=3)


def _face(*, apart: float) -> str:
    """Draw bright eyes, rosy cheeks and a smile; the origin is between the eyes."""
    eye = ellipse(ORIGIN, (3.4, 4.4), CHOCOLATE.line) + circle((-1, -1.6), 1.4, WHITE)
    return stack(
        both_sides(glow((apart + 7, 8), (8, 6), PINK.base)),
        *(place(eye, (x, 0)) for x in (-apart, apart)),
        line("M-5,7Q0,13 5,7", Pen(CHOCOLATE.line, width=1.8)),
    )


def striped_candle() -> str:
    """One tall candle."""
    return place(candle(PINK), scale=1.3) + place(_holder(MINT), (0, 2))


def _holder(ramp: Ramp) -> str:
    """Draw the ring of beads at a candle's foot."""
    return stack(*(pearl((x, -abs(x) / 4), ramp, radius=6) for x in (-12, 12, -4.5, 4.5)))


def three_candles() -> str:
    """Three candles together."""
    spots = (((0, -12), GOLD), ((-28, 0), SKY), ((28, 0), LILAC))
    return stack(*(place(candle(ramp) + _holder(CREAM), at, scale=1.1) for at, ramp in spots))


def age_candles() -> str:
    """The birthday girl's age, lit."""
    return stack(
        _pick(-18, 10, 46),
        _pick(24, 10, 46),
        _flame((-18, -28)),
        _flame((22, -28)),
        bold_number(14, PINK, height=50),
    )


def smiling_star() -> str:
    """A star on a stick."""
    return stack(
        _pick(0, 10, 76),
        star(ORIGIN, radius=44),
        place(_face(apart=10), (0, 2)),
        place(bow(SKY, line_width=5), (0, 44), scale=0.32),
    )


def hearts() -> str:
    """Two hearts on sticks."""
    return stack(
        place(_pick(0, 0, 62) + heart(ORIGIN, ROSE, radius=23), (26, 4), angle=16),
        place(_pick(0, 0, 80) + heart(ORIGIN, BERRY, radius=31), (-16, -14), angle=-10),
    )


def crown() -> str:
    """A golden crown."""
    points = ((-44, -18), (-22, -28), (0, -38), (22, -28), (44, -18))
    gold = part(
        "M-36,28L-44,-18L-28,2L-22,-28L-10,-2L0,-38L10,-2L22,-28L28,2L44,-18L36,28Q0,40 -36,28Z",
        polished_gold(),
        GOLD.pen(width=2.2),
        line("M-40,20Q0,33 40,20", Pen(GOLD.line, width=1.6)),
    )
    return stack(
        gold,
        *(pearl(point, radius=6) for point in points),
        heart((0, 12), BERRY, radius=10),
        both_sides(pearl((23, 13), SKY, radius=5)),
    )


def rainbow() -> str:
    """A rainbow between two clouds."""

    def arch(reach: float, pen: Pen) -> str:
        """Draw one band."""
        return line(f"M{-reach},16A{reach},{reach + 6} 0 0 1 {reach},16", pen)

    bands = (arch(46 - 6 * row, Pen(ramp.base, width=6.4)) for row, ramp in enumerate(RAINBOW))
    puff = part(
        "M-18,10C-30,10 -30,-6 -18,-6C-18,-20 2,-22 6,-10C20,-16 32,8 16,10Z",
        linear(WHITE, WHITE, SKY.light),
        Pen(SKY.shade, width=2),
    )
    return stack(
        arch(31, Pen(LILAC.line, width=40)),
        *bands,
        highlight("M-40,-4C-35,-20 -22,-30 -6,-32", width=4),
        both_sides(place(puff, (33, 27))),
    )


def unicorn() -> str:
    """A sleepy unicorn's face."""
    pen = CREAM.pen(width=2.2)
    ear = part(
        "M16,-20C18,-36 28,-44 38,-44C42,-32 40,-20 32,-10Z",
        CREAM.base,
        pen,
        path("M23,-20C25,-30 29,-35 34,-37C36,-30 34,-22 30,-16Z", ROSE.base),
    )
    horn = part(
        "M-10,-22L-1,-64Q0,-66 1,-64L10,-22Z",
        polished_gold(),
        GOLD.pen(width=2),
        line("M-10,-30l20,-7M-10,-41l20,-7M-10,-51l20,-7", Pen(GOLD.line, width=1.4)),
    )
    lashes = line("M9,8Q17,17 26,8M24,11l5,3M19,13l2,5", Pen(LILAC.line, width=2.2))
    mane = (((-22, -18), LILAC), ((22, -18), MINT), ((0, -19), PINK))
    return stack(
        both_sides(ear),
        ellipse((0, 8), (39, 35), ball(CREAM), pen),
        horn,
        *(place(rosette(ramp, 13), at) for at, ramp in mane),
        both_sides(glow((26, 23), (11, 8), PINK.base), lashes),
        line("M-6,27Q0,33 6,27", Pen(PINK.line, width=2)),
    )


def butterfly() -> str:
    """A sugar butterfly."""
    return place(jewelled_butterfly(SKY, LILAC, line_width=1), scale=2, angle=-14)


def roses() -> str:
    """A spray of sugar roses."""
    leaves = (leaf(ORIGIN, angle=angle, scale=1.75) for angle in (-28, 160, 80))
    return stack(
        *leaves,
        place(rosette(ROSE, 18), (22, 14)),
        flower((-26, 22), CREAM, radius=15),
        place(rosette(BERRY, 25), (-6, -8)),
    )


def big_bow() -> str:
    """A spotted bow."""
    return place(bow(LILAC, tails=True, dotted=True), scale=0.9)


def balloons() -> str:
    """A bunch of balloons."""
    return place(balloon_bunch((GOLD, MINT, PINK), height=70), scale=0.7)


def bunting() -> str:
    """Flags strung between two sticks."""
    pennants = (
        place(
            path("M-9,0H9L0,24Z", top_lit(ramp), ramp.pen(width=1.6)) + circle((0, 7), 2.4, WHITE),
            (x, -22 - x * x / 170),
            angle=-x * 0.55,
        )
        for x, ramp in zip(range(-38, 39, 19), CANDY, strict=True)
    )
    return stack(
        both_sides(_pick(52, -38, 40), pearl((52, -41), BERRY, radius=6.5)),
        line("M-52,-37Q0,-7 52,-37", Pen(PINK.line, width=2)),
        *pennants,
    )


def bunny() -> str:
    """A marzipan bunny with a strawberry heart."""
    fur, pen = ball(CREAM), CREAM.pen(width=2.2)
    ear = ellipse(ORIGIN, (9, 23), fur, pen) + ellipse((0, 1), (4, 16), ROSE.base)
    return stack(
        both_sides(place(ear, (14, -44), angle=12)),
        ellipse((0, 28), (24, 24), fur, pen),
        both_sides(ellipse((19, 47), (12, 8), fur, pen)),
        ellipse((0, -8), (29, 24), fur, pen),
        place(_face(apart=11), (0, -9)),
        ellipse((0, -4), (3, 2.2), PINK.shade),
        heart((0, 29), BERRY, radius=13),
        both_sides(circle((15, 28), 6.5, fur, pen)),
    )


def teddy() -> str:
    """A toffee bear in a bow tie."""
    fur, pen = ball(BISCUIT), BISCUIT.pen(width=2.2)
    return stack(
        both_sides(circle((23, -38), 11, fur, pen), circle((23, -38), 5.5, ROSE.base)),
        both_sides(ellipse((26, 16), (9, 15), fur, pen, angle=-35)),
        ellipse((0, 24), (24, 24), fur, pen),
        ellipse((0, 28), (13, 14), VANILLA.base),
        both_sides(circle((22, 41), 12, fur, pen), circle((22, 42), 6, VANILLA.base)),
        ellipse((0, -18), (30, 26), fur, pen),
        ellipse((0, -10), (11, 9), VANILLA.light),
        place(_face(apart=13), (0, -19)),
        ellipse((0, -14), (4, 2.8), CHOCOLATE.line),
        place(bow(SKY, line_width=6), (0, 10), scale=0.3),
    )


def castle() -> str:
    """A sugar castle."""

    def tower(width: float, height: float, roof: Ramp) -> str:
        """Draw a tower from the middle of its foot."""
        half = width / 2
        return stack(
            rectangle(
                (-half, -height), (width, height), cylinder(ROSE), ROSE.pen(width=2), corner=3
            ),
            path(
                f"M{-half - 4},{-height}L0,{-height - width * 1.15}L{half + 4},{-height}"
                f"Q0,{7 - height} {-half - 4},{-height}Z",
                cylinder(roof),
                roof.pen(width=2),
            ),
            rectangle((-4, 10 - height), (8, 13), GOLD.light, GOLD.pen(width=1.4), corner=4),
        )

    return stack(
        tower(34, 66, LILAC),
        both_sides(place(tower(24, 44, SKY), (29, 2))),
        path("M-10,0V-16C-10,-30 10,-30 10,-16V0Z", top_lit(BERRY), BERRY.pen(width=1.8)),
        star((0, -108), radius=9),
    )
