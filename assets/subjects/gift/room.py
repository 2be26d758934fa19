"""The party room behind the boxes: one wide drawing, cut into the strips that the game lays out."""

from collections.abc import Iterator
from functools import cache, partial
from random import Random

from pipeline.outputs import Image, Output
from sketchbook.cake import birthday_cake
from sketchbook.cast import ANN, EMMA, JANE, LISA, SARAH
from sketchbook.geometry import Point
from sketchbook.gifts import furniture
from sketchbook.gifts.furniture import SOFT_COLOURS
from sketchbook.ornaments import bow, heart_outline, star_outline
from sketchbook.palette import CREAM, GOLD, HAZE, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE, mix
from sketchbook.playthings import mirror_ball, party_hat
from sketchbook.scenery import WOOD, balloon, balloon_bunch, fairy_lights, flags
from sketchbook.shading import glow, ground_shadow, top_lit
from sketchbook.svg import (
    Paint,
    Pen,
    Picture,
    Stop,
    line,
    linear,
    path,
    pattern,
    place,
    rectangle,
    stack,
)
from subjects.home.props import locket
from subjects.home.sets import party_table

WIDTH, TOP, BOTTOM = 1765, 1136, -110
MARGIN = 160  # More than the room can be pulled past either end.
LEFT, RIGHT = -MARGIN, WIDTH + MARGIN
SKIRTING, RAIL = 410, 600  # Where the wall meets the floor, and the top of its panelling.
FURNITURE_FEET = 376
STRIPS = ((LEFT, 0), (0, 768), (768, 1536), (1536, WIDTH), (WIDTH, RIGHT))


def at(x: float, height: float) -> Point:
    """Turn a point of the room, measured upwards as the game does, into one of the drawing."""
    return x, -height


def _band(low: float, high: float, fill: Paint, pen: Pen | None = None) -> str:
    """Fill the room's whole width between two heights."""
    return rectangle(at(LEFT - 9, high), (RIGHT - LEFT + 18, high - low), fill, pen)


def _wall() -> str:
    """Draw striped, starry wallpaper over white panelling."""
    paper = pattern(
        rectangle((0, 0), (44, 96), WHITE, opacity=0.3),
        path(heart_outline((22, 24), radius=7), PINK.light),
        path(star_outline((66, 72), radius=9), WHITE),
        tile=(88, 96),
    )
    panels = (
        rectangle(
            at(x, RAIL - 30),
            (84, 122),
            linear("#f3e4f7", WHITE),
            Pen("#dcc0e4", width=1.6),
            corner=10,
        )
        for x in range(LEFT, RIGHT, 108)
    )
    return stack(
        _band(RAIL, TOP, linear("#a9dff2", "#c9f1ee", "#e2f8ee")),
        _band(RAIL, TOP, paper),
        _band(SKIRTING, RAIL, linear("#fffafd", "#f6e6f6")),
        *panels,
        _band(RAIL - 10, RAIL + 8, top_lit(PINK.paled(0.45)), PINK.paled(0.4).pen(width=1.5)),
        _band(SKIRTING, SKIRTING + 24, top_lit(CREAM), CREAM.pen(width=1.5)),
    )


def _floor() -> str:
    """Draw honey-coloured boards that widen towards the eye, strewn with confetti."""
    chance = Random(9)
    heights = (SKIRTING, 378, 340, 295, 243, 183, 114, 36, -50)
    joints = "".join(
        f"M{LEFT},{-high}H{RIGHT}"
        + "".join(f"M{x},{-high}V{-low}" for x in range(LEFT + row * 130 % 340, RIGHT, 340))
        for row, (high, low) in enumerate(zip(heights, heights[1:]))
    )
    scraps = (
        place(
            path(
                chance.choice((star_outline, heart_outline))((0, 0), radius=chance.uniform(5, 9)),
                chance.choice(SOFT_COLOURS).base,
            ),
            at(chance.uniform(LEFT, RIGHT), chance.uniform(0, 370)),
            angle=chance.uniform(-60, 60),
        )
        for _ in range(170)
    )
    return stack(
        _band(BOTTOM, SKIRTING, linear("#f8d5b4", "#ffe9cf", "#fbd3ad")),
        line(joints, Pen(mix(WOOD.light, WOOD.base, 0.6), width=2)),
        *(glow(at(x, 130), (300, 90), WHITE, opacity=0.45) for x in (250, 885, 1520)),
        _band(
            SKIRTING - 50,
            SKIRTING,
            linear(Stop(0, SHADOW, opacity=0.2), Stop(1, SHADOW, opacity=0)),
        ),
        *scraps,
    )


def _portraits() -> str:
    """Hang the five friends on the wall, each from a bow."""
    hung = (
        (EMMA, PINK, MINT, at(282, 925)),
        (LISA, GOLD, PINK, at(92, 935)),
        (ANN, LILAC, GOLD, at(470, 935)),
        (SARAH, SKY, PEACH, at(1400, 950)),
        (JANE, PINK, LILAC, at(1610, 950)),
    )
    knot = place(bow(PINK.paled(0.2), tails=True, line_width=3.5), (0, -108), scale=0.6)
    return stack(
        *(
            place(locket(girl, frame, top) + knot, spot, scale=0.52)
            for girl, frame, top, spot in hung
        )
    )


def _garlands() -> str:
    """Swag the top of the wall with lights and flags, and hang lanterns between."""
    span = 353

    def swags(height: float, sag: float, first: float) -> Iterator[str]:
        """List the cords of one garland."""
        for x in range(round(first) - span, RIGHT, span):
            end, low = x + span, sag - height
            yield f"M{x},{-height}C{x + 90},{low} {end - 90},{low} {end},{-height}"

    lanterns = ((650, 92, LILAC), (1256, 150, PINK), (1745, 170, GOLD), (-70, 170, GOLD))
    return stack(
        *(
            place(furniture.lantern(ramp.paled(0.15), cord=cord), at(x, TOP))
            for x, cord, ramp in lanterns
        ),
        place(mirror_ball(radius=36, cord=96), at(1505, TOP)),
        *(fairy_lights(cord) for cord in swags(TOP - 14, 34, span / 2)),
        *(flags(cord) for cord in swags(TOP - 22, 62, 0)),
        _band(TOP - 16, TOP + 4, top_lit(CREAM), CREAM.pen(width=1.5)),
    )


def _furniture() -> str:
    """Put something under each box and its sign that is not on the floor."""
    standing = (
        (furniture.piano, 266, 646),
        (furniture.tea_table, 660, 505),
        (furniture.drawers, 1126, 514),
        (furniture.sideboard, 1503, 640),
    )
    cake = party_table(width=200, drop=62, ramp=LILAC.paled(0.25)) + place(
        birthday_cake(), (0, -46), scale=0.5
    )
    return stack(
        place(furniture.bay_window(), at(886, 677)),
        place(furniture.cloud_shelf(), at(648, 730)),
        place(furniture.cloud_shelf(), at(1118, 794)),
        place(balloon_bunch(SOFT_COLOURS[:3], height=120), at(1504, 664), scale=0.8),
        place(party_hat(SKY.paled(0.15)), at(281, 668), scale=0.62),
        *(place(draw(top - FURNITURE_FEET), at(x, top)) for draw, x, top in standing),
        place(cake, at(888, 450)),
        *(
            place(balloon_bunch(SOFT_COLOURS[3:], height=240), at(x, 380))
            for x in (-84, WIDTH + 84)
        ),
    )


def _playthings() -> str:
    """Lay a rug for each box on the floor, and leave toys and balloons lying about."""
    rugs = (
        (268, 222, 330, LILAC),
        (612, 208, 264, PINK),
        (884, 246, 236, SKY),
        (1154, 204, 264, MINT),
        (1556, 218, 320, PINK),
    )
    loose = ((60, 92, -70, 0), (560, 62, 64, 4), (1330, 70, -58, 3), (1700, 84, 72, 2))
    return stack(
        *(
            place(furniture.rug(ramp.paled(0.3), width=width), at(x, y))
            for x, y, width, ramp in rugs
        ),
        *(
            ground_shadow(at(x, y - 34), (50, 10))
            + place(place(balloon(SOFT_COLOURS[colour]), (0, 50)), at(x, y), angle=angle)
            for x, y, angle, colour in loose
        ),
        place(furniture.toy_train(), at(770, 44)),
        place(furniture.building_blocks(), at(1338, 226), scale=0.85),
        place(furniture.building_blocks(), at(330, 34), mirrored=True),
        ground_shadow(at(1524, 44), (52, 10)),
        place(party_hat(GOLD.paled(0.15)), at(1520, 52), scale=0.9),
    )


@cache
def room() -> str:
    """Draw the whole room, under a haze that lets the boxes stand out from it."""
    haze = place(_band(BOTTOM, TOP, HAZE), opacity=0.2)
    return stack(_wall(), _floor(), _furniture(), _playthings(), haze, _portraits(), _garlands())


def strip(left: int, right: int) -> Picture:
    """Cut the room between two distances from its left end."""
    return Picture(room(), size=(right - left, TOP - BOTTOM), top_left=at(left, TOP))


def outputs() -> Iterator[Output]:
    """List the strips."""
    for number, edges in enumerate(STRIPS, 1):
        yield Image(f"gift/gift_bg{number}.jpg", partial(strip, *edges))
