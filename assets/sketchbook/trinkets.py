"""Charms for jewellery, headwear and face paint. Each is about 50 across, round its middle."""

from .geometry import ORIGIN, polygon
from .ornaments import pearl, sparkle
from .palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from .shading import ball, highlight, part, sliver, top_lit
from .svg import Pen, both_sides, circle, ellipse, line, path, place, stack

RAINBOW = (PINK, PEACH, GOLD, MINT, SKY, LILAC)


def gem(ramp: Ramp) -> str:
    """Draw a cut, drop-shaped jewel in a gold setting, its point up."""
    drop = "M0,-27C8,-14 19,-4 19,8C19,32 -19,32 -19,8C-19,-4 -8,-14 0,-27Z"
    table = polygon((0, -10), (9, 5), (5, 16), (-5, 16), (-9, 5))
    cuts = "M0,-10V-27M9,5L19,2M5,16L11,25M-5,16L-11,25M-9,5L-19,2"
    return stack(
        path(drop, GOLD.base, GOLD.pen(width=9)),
        line(drop, Pen(GOLD.base, width=6)),
        part(
            drop,
            ball(ramp),
            ramp.pen(width=1.4),
            path(table, ramp.light, opacity=0.75),
            line(table + cuts, Pen(WHITE, width=1), opacity=0.7),
        ),
        sparkle((-7, -1), radius=8),
    )


def moon(ramp: Ramp = GOLD) -> str:
    """Draw a crescent moon that opens to the right."""
    return part(
        "M8,-25C-32,-28 -34,26 4,25C12,25 20,20 24,12C-4,20 -14,-12 8,-25Z",
        ball(ramp),
        ramp.pen(width=1.8),
        highlight("M-8,-17C-17,-10 -18,2 -14,10", width=3.4),
    )


def jewelled_butterfly(upper: Ramp, lower: Ramp, *, line_width: float = 1.6) -> str:
    """Draw a butterfly with spotted wings of two colours."""
    wings = stack(
        path("M1,1C14,-2 25,6 21,17C16,27 4,20 1,6Z", ball(lower), lower.pen(width=line_width)),
        part(
            "M1,-2C5,-20 24,-29 29,-19C33,-7 20,4 1,3Z",
            ball(upper),
            upper.pen(width=line_width),
            sliver("M4,-1C10,-8 15,-13 22,-17", upper.light, width=7, opacity=0.8),
        ),
        circle((22, -16), 3, WHITE),
        circle((23, -8), 1.7, WHITE),
        circle((14, 13), 2.6, WHITE),
        line("M1,-10C2,-16 4,-20 8,-23", upper.pen(width=line_width * 0.8)),
    )
    body = ellipse((0, 2), (3.4, 12), ball(GOLD), GOLD.pen(width=line_width * 0.8))
    return both_sides(wings) + body


def little_cloud() -> str:
    """Draw a white cloud about 30 across."""
    outline = "M-10,8C-20,8 -19,-5 -10,-4C-9,-14 5,-15 8,-5C19,-7 20,8 10,8Z"
    return path(outline, ball(CREAM), Pen(SKY.shade, width=1.3))


def little_rainbow() -> str:
    """Draw a rainbow that stands on two clouds."""
    arcs = (
        line(f"M{-reach},12A{reach},{reach} 0 0 1 {reach},12", Pen(ramp.base, width=5.2))
        for reach, ramp in ((26, PINK), (21, GOLD), (16, MINT), (11, SKY))
    )
    return stack(
        line("M-18.5,12A18.5,18.5 0 0 1 18.5,12", LILAC.pen(width=23)),
        *arcs,
        both_sides(place(little_cloud(), (19, 16), scale=0.9)),
    )


def shell(ramp: Ramp) -> str:
    """Draw a scallop shell, hinge up, holding a pearl."""
    outline = (
        "M-8,-22H8L7,-15C20,-8 28,2 25,10Q24,18 16,17Q13,25 5,23Q0,28 -5,23"
        "Q-13,25 -16,17Q-24,18 -25,10C-28,2 -20,-8 -7,-15Z"
    )
    ribs = (
        sliver(f"M0,-18C{x * 0.5},-6 {x},6 {x * 1.1},26", ramp.shade, width=2.6)
        for x in (-16, -5, 5, 16)
    )
    return part(outline, ball(ramp), ramp.pen(width=1.7), *ribs) + pearl((0, -14), radius=6)


def cherries() -> str:
    """Draw two cherries whose stalks meet at the top, under a leaf."""
    return stack(
        line("M0,-26C-2,-12 -8,-4 -11,6M0,-26C6,-12 10,0 11,12", LEAF.pen(width=2.4)),
        path("M0,-25C6,-34 18,-32 22,-24C14,-18 6,-19 0,-25Z", top_lit(LEAF), LEAF.pen(width=1.3)),
        pearl((-12, 13), BERRY, radius=12),
        pearl((11, 19), BERRY, radius=12),
    )


def ice_cream(ramp: Ramp) -> str:
    """Draw a scoop of ice cream in a cone, with a cherry on top."""
    waffle = line(
        "M-12,6L5,22M-4,0L9,12M12,6L-5,22M4,0L-9,12", Pen(PEACH.line, width=1), opacity=0.6
    )
    scoop = "M-14,-2C-22,-26 22,-26 14,-2Q19,6 9,5Q5,11 0,5Q-5,10 -9,5Q-19,6 -14,-2Z"
    return stack(
        part("M-13,0H13L0,34Z", top_lit(GOLD), GOLD.pen(width=1.5), waffle),
        path(scoop, ball(ramp), ramp.pen(width=1.5)),
        highlight("M-10,-7C-9,-12 -6,-15 -2,-16", width=3),
        pearl((0, -22), BERRY, radius=5),
    )


def snowflake(colour: str = WHITE) -> str:
    """Draw a snowflake with six feathered arms."""
    arm = line("M0,0V-24M0,-11L-6,-17M0,-11L6,-17", Pen(colour, width=3))
    edge = line("M0,0V-24M0,-11L-6,-17M0,-11L6,-17", Pen(SKY.shade, width=6))
    turns = range(0, 360, 60)
    return stack(
        *(place(layer, angle=turn) for layer in (edge, arm) for turn in turns),
        circle(ORIGIN, 4.5, SKY.light, Pen(SKY.shade, width=1.2)),
    )


def sprig(ramp: Ramp = MINT) -> str:
    """Draw a leaf 50 long that points right; the origin is its stalk."""
    return stack(
        path("M0,0C12,-17 36,-16 50,0C36,14 12,15 0,0Z", top_lit(ramp), ramp.pen(width=1.8)),
        sliver("M4,0C16,-2 30,-2 44,0", ramp.line, width=2, opacity=0.6),
    )
