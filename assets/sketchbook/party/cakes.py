"""The party's cakes, each up to 300 wide and 370 high, and the table that they stand on.

A cake's origin is the centre of its plate.
"""

from .. import buildings, playthings, trinkets
from ..cake import (
    CHOCOLATE,
    PEPPERMINT,
    VANILLA,
    Layer,
    birthday_cake,
    blueberry,
    candle,
    cream_swirl,
)
from ..cake import dot_sprinkle, heart_sprinkle, iced_layer, strawberry
from ..geometry import ORIGIN, drum, fluffy, on_ellipse, outside_in, oval, scallops
from ..ornaments import bow, flower, heart, heart_outline, pearl, star
from ..palette import BERRY, CREAM, GOLD, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from ..scenery import PARTY_COLOURS, cloud, rainbow
from ..shading import ball, cylinder, glow, ground_shadow, highlight, part, sliver, top_lit
from ..svg import (
    Pen,
    both_sides,
    circle,
    ellipse,
    line,
    linear,
    path,
    place,
    rectangle,
    stack,
    stretch,
)
from ..wardrobe import cloth
from ..wardrobe.critters import EYE_COLOUR, features

DRIPS = (20, 32, 18, 34, 22)


def table() -> str:
    """Draw a round table in a long cloth, 215 wide and 170 high; the origin is its top's centre."""
    ramp = SKY.paled(0.2)
    hem = scallops(
        [on_ellipse((0, 146), (108, 22), 1.57 - step * 0.393) for step in range(9)], flatness=0.8
    )
    skirt = f"M-102,0H102L108,146{hem}Z"
    pleats = (
        sliver(f"M{x},20C{x},70 {x * 1.04},130 {x * 1.06},200", ramp.shade, width=8, opacity=0.5)
        for x in (-94, -72, -40, 0, 40, 72, 94)
    )
    knots = [on_ellipse((0, 14), (104, 24), turn) for turn in (1.57, 0.5, -0.5, -1.57)]
    return stack(
        ground_shadow((4, 158), (124, 26), opacity=0.5),
        part(
            skirt,
            cylinder(ramp),
            ramp.pen(width=1.8),
            path(skirt, cloth.dots(radius=3)),
            *pleats,
            line(f"M108,146{hem}", Pen(WHITE, width=14)),
        ),
        path(
            f"M-104,0H104V14{scallops(knots, flatness=0.62)}Z",
            cylinder(CREAM),
            CREAM.pen(width=1.6),
        ),
        *(cloth.little_bow(knot, PINK, width=38, tails=True) for knot in knots[1:3]),
        ellipse(ORIGIN, (104, 26), linear(LILAC.light, WHITE), CREAM.pen(width=1.6)),
    )


def _plate(ramp: Ramp) -> str:
    """Draw a scalloped plate."""
    rim = fluffy("M-142,0 C-142,-44 142,-44 142,0 C142,46 -142,46 -142,0", bumps=28, flatness=0.7)
    return stack(
        ground_shadow((3, 10), (156, 40)),
        path(rim, linear(WHITE, ramp.light), Pen(ramp.shade, width=2)),
        ground_shadow((4, 2), (136, 32)),
    )


def _layer(radius: float, height: float, sponge: Ramp, icing: Ramp, *, hearts: bool = False) -> str:
    """Draw an iced layer; the origin is the centre of its base."""
    sprinkle = heart_sprinkle if hearts else dot_sprinkle
    return iced_layer(
        Layer(
            radius=radius, height=height, sponge=sponge, icing=icing, drips=DRIPS, sprinkle=sprinkle
        )
    )


def _border(things: list[str], radius: float, y: float, *, reach: int) -> str:
    """Set things in turn round the near half of a rim."""
    spots = (
        (step, on_ellipse((0, y), (radius, radius * 0.24), step * 1.5 / reach))
        for step in outside_in(reach)
    )
    return stack(*(place(things[step % len(things)], at) for step, at in spots))


def _candles(y: float, *ramps: Ramp) -> str:
    """Stand candles in a row at a height."""
    middle = (len(ramps) - 1) / 2
    return stack(
        *(
            place(candle(ramp), ((index - middle) * 32, y + abs(index - middle) * 4))
            for index, ramp in enumerate(ramps)
        )
    )


def strawberry_tiers() -> str:
    """Two iced layers on a stand."""
    return place(birthday_cake(), (0, -56), scale=0.95)


def cupcake_tower() -> str:
    """Six cupcakes on a stand of three shelves."""
    shelves = ((0, 1, (-84, 84, 0)), (-108, 0.72, (-44, 44)), (-212, 0.42, (0,)))
    flavours = iter(zip(PARTY_COLOURS, (CREAM, PINK, CHOCOLATE, GOLD, PINK, MINT)))
    layers = [_plate(GOLD), rectangle((-6, -212), (12, 212), cylinder(GOLD), GOLD.pen(width=2))]
    for y, size, places in shelves:
        if y:
            layers.append(
                ellipse(
                    (0, y), (140 * size, 26 * size), linear(WHITE, GOLD.light), GOLD.pen(width=2.4)
                )
            )
        layers += [
            place(playthings.cupcake(*next(flavours)), (x, y + 10 - abs(x) / 12), scale=0.92)
            for x in places
        ]
    return stack(*layers, place(candle(SKY), (22, -268), angle=12, scale=0.9))


def unicorn() -> str:
    """A tall white cake with a horn, ears and a mane of flowers."""
    horn = "M-20,-186L0,-318L20,-186Z"
    twists = line(
        stack(*(f"M-22,{y}q22,2 44,-16" for y in range(-196, -300, -22))), Pen(GOLD.shade, width=3)
    )
    ear = path(
        "M44,-180C40,-216 62,-244 84,-250C100,-224 96,-196 82,-176Z", ball(CREAM), CREAM.pen()
    ) + path("M58,-184C56,-206 68,-224 80,-230C88,-214 84,-196 76,-182Z", PINK.light)
    eye = line(
        "M26,-78Q46,-54 68,-80M66,-76l11,5M58,-69l8,10M47,-66l2,11", Pen(EYE_COLOUR, width=4)
    )
    mane = (
        (-84, -164, SKY),
        (84, -164, MINT),
        (-52, -166, LILAC),
        (52, -166, GOLD),
        (-18, -168, PINK),
        (20, -160, BERRY),
        (-2, -136, SKY),
        (-96, -130, PINK),
        (-100, -96, GOLD),
    )
    return stack(
        _plate(LILAC),
        path(drum((102, 25), top=-176, bottom=0), cylinder(CREAM), CREAM.pen()),
        ellipse((0, -176), (102, 25), WHITE, CREAM.pen()),
        both_sides(ear, eye, glow((66, -40), (26, 17), PINK.base, opacity=0.8)),
        part(horn, cylinder(GOLD), GOLD.pen(), twists),
        *(cloth.rose((x, y), ramp, radius=22) for x, y, ramp in mane),
        line("M-12,-30Q0,-18 12,-30", Pen(EYE_COLOUR, width=3)),
        _border([pearl(ORIGIN, ramp, radius=8) for ramp in (PINK, SKY, GOLD)], 102, 0, reach=9),
    )


def chocolate_bear() -> str:
    """A chocolate dome with a bear's face and a party hat."""
    pen = CHOCOLATE.pen()
    fur = CHOCOLATE.paled(0.15)
    return stack(
        _plate(MINT),
        _layer(122, 62, VANILLA, MINT),
        both_sides(circle((76, -204), 32, ball(fur), pen), circle((76, -204), 17, PINK.light)),
        path("M-98,-70C-124,-262 124,-262 98,-70C60,-42 -60,-42 -98,-70Z", ball(fur), pen),
        ellipse((0, -108), (40, 32), VANILLA.base),
        place(features(), (0, -126), scale=3.3),
        highlight("M-82,-140C-76,-176 -54,-196 -26,-202", width=9, opacity=0.6),
        place(playthings.party_hat(BERRY), (8, -208), angle=8),
        _border([place(blueberry(), scale=1.3), cream_swirl()], 104, -60, reach=4),
    )


def rainbow_cake() -> str:
    """Six coloured layers under a rainbow."""
    slices = (
        path(
            drum((112, 27), top=-22 * (index + 1), bottom=-22 * index),
            cylinder(ramp),
            ramp.pen(width=2),
        )
        for index, ramp in enumerate(reversed(trinkets.RAINBOW))
    )
    return stack(
        _plate(SKY),
        *slices,
        ellipse((0, -132), (112, 27), linear(CREAM.shade, WHITE), CREAM.pen()),
        highlight("M-84,-104C-86,-70 -86,-30 -84,6", width=9, opacity=0.6),
        place(
            line("M-62,0A62,62 0 0 1 62,0", Pen(LILAC.shade, width=64, cap="butt"))
            + rainbow(radius=87, band=10),
            (0, -158),
        ),
        _candles(-246, SKY, GOLD, MINT),
        both_sides(place(cloud(LILAC), (62, -130), scale=0.46)),
        _border([cream_swirl()], 112, 2, reach=5),
    )


def doughnut_stack() -> str:
    """A pyramid of iced doughnuts."""

    def doughnut(icing: Ramp) -> str:
        """Draw one lying flat; the origin is the middle of its underside."""
        glaze = fluffy(
            "M-54,-34 C-54,-72 54,-72 54,-34 C54,-6 -54,-6 -54,-34", bumps=11, flatness=0.8
        )
        return stack(
            rectangle((-58, -54), (116, 56), top_lit(cloth.TOFFEE), cloth.TOFFEE.pen(), corner=28),
            part(glaze, ball(icing), icing.pen(width=2), path(glaze, cloth.sprinkles())),
            ellipse((0, -44), (17, 7), cloth.TOFFEE.shade, icing.pen(width=2)),
            highlight("M-44,-38C-40,-50 -30,-55 -18,-56", width=5),
        )

    heap = (
        (-74, 2, LILAC),
        (74, 2, MINT),
        (0, 22, PINK),
        (-50, -44, GOLD),
        (50, -44, CHOCOLATE),
        (0, -88, SKY),
        (-4, -132, CREAM),
        (2, -176, BERRY),
    )
    return stack(
        _plate(PINK),
        *(place(doughnut(icing), (x, y)) for x, y, icing in heap),
        place(candle(GOLD), (2, -218), scale=1.2),
    )


def sweetheart() -> str:
    """A deep heart-shaped cake with hearts on sticks."""
    top = heart_outline(ORIGIN, radius=128)

    def level(y: float, fill: str, pen: Pen | None = None) -> str:
        """Draw the heart lying flat at a height."""
        return place(stretch(path(top, fill, pen), taller=0.5), (0, y))

    filling = (level(-y, cylinder(CREAM if 34 < y < 52 else BERRY)) for y in range(24, 104, 2))
    sticks = ((-50, -226, PINK, 30), (52, -216, GOLD, 26), (2, -272, BERRY, 40))
    return stack(
        _plate(GOLD),
        *(level(-y, BERRY.line, BERRY.pen(width=6)) for y in range(24, 104, 4)),
        *filling,
        level(-106, ball(PINK), Pen(WHITE, width=16, dashes="1 17")),
        *(
            line(f"M{x * 0.7},-112L{x},{y}", Pen(GOLD.shade, width=4))
            + heart((x, y), ramp, radius=size, angle=x / 4)
            for x, y, ramp, size in sticks
        ),
        *(
            place(strawberry(), at, scale=1.15)
            for at in ((-72, -126), (72, -126), (-36, -108), (36, -108), (0, -88))
        ),
    )


def castle() -> str:
    """A sugar castle with five towers."""

    def tower(height: float) -> str:
        """Draw a tower of icing under a cone."""
        return buildings.turret(CREAM, PINK, width=50, height=height)

    return stack(
        _plate(LILAC),
        _layer(110, 92, LILAC, CREAM, hearts=True),
        place(_layer(66, 70, PINK, CREAM), (0, -94)),
        place(tower(70), (0, -162)),
        both_sides(place(tower(74), (66, -84), scale=0.85), place(tower(96), (106, 14), scale=0.9)),
        place(buildings.door((50, 66), GOLD), (0, 26)),
    )


def sundae() -> str:
    """Mint and chocolate under a heap of ice cream."""
    scoop = "M-38,0C-52,-72 52,-72 38,0Q30,14 19,4Q10,16 0,6Q-10,16 -19,4Q-30,14 -38,0Z"
    scoops = ((-44, -132, PINK), (44, -132, VANILLA), (0, -116, SKY), (0, -172, LILAC))
    wafer = part(
        "M0,0L-34,-96Q0,-116 34,-96Z",
        top_lit(cloth.TOFFEE),
        cloth.TOFFEE.pen(),
        path("M0,0L-34,-110H34Z", cloth.argyle(cloth.TOFFEE.light)),
    )
    return stack(
        _plate(PEACH),
        _layer(112, 116, PEPPERMINT, CHOCOLATE),
        both_sides(place(wafer, (30, -150), angle=32)),
        *(
            place(
                part(
                    scoop,
                    ball(ramp),
                    ramp.pen(),
                    path(scoop, cloth.sprinkles()),
                    highlight("M-28,-18C-26,-36 -16,-44 -4,-46", width=6),
                ),
                (x, y),
            )
            for x, y, ramp in scoops
        ),
        place(cream_swirl(), (0, -224), scale=1.7),
        place(trinkets.cherries(), (0, -278), scale=1.2),
        _border([flower(ORIGIN, CREAM, radius=13), star(ORIGIN, radius=11)], 112, 0, reach=6),
    )
