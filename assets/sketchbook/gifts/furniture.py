"""What the boxes stand on, and what hangs round them: all paler than the boxes themselves.

The origin of a piece of furniture is the middle of its top's front edge.
"""

from itertools import cycle

from ..buildings import window
from ..geometry import ORIGIN, fluffy, oval, polygon, rounded_box, scallops
from ..ornaments import bow, heart, heart_outline, pearl, polka_dots, sparkle, star, star_outline
from ..palette import CREAM, GOLD, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp, mix
from ..playthings import cupcake, duck, party_hat
from ..scenery import PARTY_COLOURS, cloud, rainbow, tree
from ..shading import ball, cylinder, glow, ground_shadow, highlight, part, sliver, top_lit
from ..svg import (
    NO_FILL,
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
)

TRIM = GOLD.paled(0.15)
SOFT_COLOURS = tuple(ramp.paled(0.2) for ramp in PARTY_COLOURS)


def _slab(
    left: float, top: float, width: float, height: float, ramp: Ramp, *, corner: float = 8
) -> str:
    """Draw a painted board."""
    return rectangle(
        (left, top), (width, height), top_lit(ramp), ramp.pen(width=1.8), corner=corner
    )


def _recess(left: float, top: float, width: float, height: float, ramp: Ramp) -> str:
    """Draw a sunken panel or an open compartment."""
    fill = linear(mix(ramp.base, ramp.shade, 0.7), ramp.light)
    return rectangle((left, top), (width, height), fill, ramp.pen(width=1.5), corner=12)


def table_top(width: float, ramp: Ramp) -> str:
    """Draw a top that things can be seen to stand on."""
    half = width / 2
    surface = polygon((-half + 3, 1), (16 - half, -34), (half - 16, -34), (half - 3, 1))
    return stack(
        path(surface, linear(ramp.light, mix(ramp.light, WHITE, 0.7)), ramp.pen(width=1.8)),
        _slab(-half, 0, width, 16, ramp, corner=7),
        line(f"M{12 - half},5h{width / 4}", Pen(WHITE, width=3), opacity=0.8),
    )


def _carcass(width: float, height: float, ramp: Ramp) -> str:
    """Draw a cupboard's body on golden ball feet, under its top."""
    half = width / 2 - 12
    return stack(
        ground_shadow((6, height - 4), (half * 1.3, 24)),
        both_sides(pearl((half - 24, height - 12), TRIM, radius=13)),
        _slab(-half, 8, 2 * half, height - 28, ramp),
        rectangle((-half, 14), (2 * half, 10), ramp.line, opacity=0.18),
        table_top(width, ramp),
    )


def piano(height: float) -> str:
    """Draw an upright piano, 530 wide, with a song open on it."""
    ramp = PINK.paled(0.3)
    whites = (
        rectangle((x, 118), (18, 34), linear(CREAM.shade, WHITE), CREAM.pen(width=1.2), corner=3)
        for x in range(-234, 234, 18)
    )
    sharps = (
        rectangle((-221 + key * 18, 117), (10, 20), top_lit(LILAC), LILAC.pen(width=1), corner=2)
        for key in range(25)
        if key % 7 not in (2, 6)
    )
    staves = line("".join(f"M8,{y}H48" for y in range(52, 100, 11)), Pen(LILAC.base, width=1.2))
    notes = (
        circle(spot, 3.6, LILAC.shade)
        for spot in ((16, 63), (29, 57), (41, 52), (18, 85), (38, 90))
    )
    page = stack(
        path("M0,42Q26,32 56,38V104Q26,98 0,108Z", WHITE, CREAM.pen(width=1.6)), staves, *notes
    )
    return stack(
        _carcass(530, height, ramp),
        both_sides(_recess(84, 36, 146, 60, ramp), heart((157, 66), TRIM, radius=16)),
        both_sides(sparkle((118, 66), radius=11), sparkle((196, 66), radius=11)),
        _recess(-196, 178, 392, height - 212, ramp),
        both_sides(_slab(212, 160, 26, height - 180, ramp)),
        *(_slab(x - 8, height - 30, 16, 24, TRIM) for x in (-30, 0, 30)),
        _slab(-254, 108, 508, 60, ramp, corner=12),
        *whites,
        *sharps,
        both_sides(page),
    )


def _books() -> str:
    """Draw a row of picture books 130 long; the origin is the left end of their foot."""
    heights = (66, 74, 60, 72, 64, 70)
    return stack(
        *(
            _slab(index * 22, -height, 21, height, ramp, corner=3)
            + path(star_outline((index * 22 + 10.5, 18 - height), radius=6.5), WHITE)
            for index, (height, ramp) in enumerate(zip(heights, SOFT_COLOURS))
        )
    )


def sideboard(height: float) -> str:
    """Draw a sideboard, 530 wide, whose shelves hold books, cakes and party hats."""
    ramp, tall = LILAC.paled(0.3), (height - 80) / 2
    upper, lower = 34 + tall, 44 + 2 * tall
    cakes = zip((-50, 0, 50), (SKY, GOLD, MINT), (PINK, CREAM, PEACH))
    hats = zip((122, 166, 208), (PINK, MINT, GOLD))
    drawer = _slab(0, upper + 10, 150, tall, PINK.paled(0.4), corner=12) + heart(
        (75, upper + 10 + tall / 2), TRIM, radius=14
    )
    return stack(
        _carcass(530, height, ramp),
        *(_recess(x, 34, 150, tall, ramp) for x in (-237, -75, 87)),
        place(_books(), (-228, upper - 2)),
        *(
            place(cupcake(case.paled(0.2), icing.paled(0.2)), (x, upper - 3), scale=0.58)
            for x, case, icing in cakes
        ),
        *(place(party_hat(hat.paled(0.2)), (x - 3, upper - 9), scale=0.62) for x, hat in hats),
        both_sides(place(drawer, (87, 0))),
        _recess(-75, upper + 10, 150, tall, ramp),
        place(duck(), (6, lower - 10), scale=0.9),
    )


def drawers(height: float) -> str:
    """Draw a low chest of two drawers, 226 wide."""
    tall = (height - 62) / 2
    fronts = (
        _slab(-88, top, 176, tall, CREAM) + both_sides(star((46, top + tall / 2), TRIM, radius=11))
        for top in (28, 34 + tall)
    )
    return stack(_carcass(226, height, SKY.paled(0.25)), *fronts)


def tea_table(height: float) -> str:
    """Draw a little table on curved legs, 210 wide, with a lace edge."""
    ramp = PEACH.paled(0.25)
    leg = f"M62,12H90C96,56 70,{height - 40} 88,{height}H72C54,{height - 40} 74,56 62,12Z"
    lace = scallops([(96 - step * 16, 26) for step in range(13)])
    return stack(
        ground_shadow((4, height - 4), (130, 20)),
        _slab(-74, height - 52, 148, 11, ramp, corner=4),
        both_sides(path(leg, cylinder(ramp), ramp.pen(width=1.8))),
        path(f"M-96,10H96V26{lace}Z", WHITE, CREAM.pen(width=1.5)),
        table_top(210, ramp),
    )


def cloud_shelf() -> str:
    """Draw a wall shelf, 220 wide, that rests on a cloud."""
    puffs = ((84, 18, 17), (56, 21, 22), (20, 22, 25))
    puff = (
        circle((x, y), radius, linear(WHITE, WHITE, LILAC.light), Pen(LILAC.base, width=1.5))
        for x, y, radius in puffs
    )
    return stack(
        ground_shadow((6, 34), (124, 26), opacity=0.3), both_sides(*puff), table_top(220, TRIM)
    )


def bay_window() -> str:
    """Draw a curtained window onto a rainbow, with a deep sill 236 wide."""
    ramp = PINK.paled(0.2)
    view = (
        place(rainbow(radius=150, band=12), (30, -110)),
        place(cloud(), (-46, -206), scale=0.4),
        place(cloud(), (56, -150), scale=0.45),
        ellipse((-40, 0), (170, 90), top_lit(MINT.paled(0.3))),
        place(tree(blossom=PINK), (66, -30), scale=0.5),
    )
    folds = (
        sliver(
            f"M{x},-330C{x},-230 {x * 0.4 + 66},-170 {x * 0.2 + 92},-120",
            ramp.shade,
            width=6,
            opacity=0.6,
        )
        for x in (48, 74, 100)
    )
    drape = (
        "M20,-336H128C132,-240 126,-170 122,-124C128,-90 130,-60 128,-26"
        "Q108,-18 88,-26C90,-70 98,-100 100,-124C56,-170 24,-250 20,-336Z"
    )
    curtain = part(
        drape,
        cylinder(ramp),
        ramp.pen(width=1.8),
        *folds,
        path(drape, polka_dots(spacing=30, radius=2.6, inset=6)),
    )
    return stack(
        place(window((196, 300), *view, glass=linear(SKY.base, SKY.light)), (0, -26)),
        both_sides(curtain, place(bow(TRIM, line_width=5), (110, -124), scale=0.34)),
        _slab(-138, -344, 276, 12, TRIM, corner=6),
        both_sides(pearl((142, -338), TRIM, radius=12)),
        ground_shadow((4, 18), (136, 18), opacity=0.3),
        table_top(236, CREAM),
    )


def rug(ramp: Ramp, *, width: float) -> str:
    """Draw a round rug with a frilled edge, lying flat; the origin is its middle."""
    half, depth = width / 2, width * 0.17
    reach = depth * 1.36
    far = f"M{-half},0C{-half},{-reach} {half},{-reach} {half},0"
    loop = f"{far}C{half},{reach} {-half},{reach} {-half},0"
    return stack(
        ground_shadow((0, 8), (half * 1.16, depth * 1.4), opacity=0.3),
        path(fluffy(loop, bumps=34, flatness=0.62), WHITE, CREAM.pen(width=1.5)),
        ellipse(ORIGIN, (half - 8, depth - 5), top_lit(ramp), Pen(ramp.shade, width=1.6)),
        ellipse(ORIGIN, (half - 22, depth - 13), NO_FILL, Pen(WHITE, width=2.4, dashes="9 8")),
        ellipse(ORIGIN, (half - 42, depth - 22), ramp.light, opacity=0.7),
    )


def lantern(ramp: Ramp, *, cord: float) -> str:
    """Draw a glowing paper lantern on its cord; the origin is where it hangs from."""
    ribs = (ellipse(ORIGIN, (reach, 36), NO_FILL, Pen(ramp.shade, width=1.3)) for reach in (13, 29))
    globe = stack(
        glow(ORIGIN, (74, 70), GOLD.light, opacity=0.8),
        line("M0,36V54", Pen(TRIM.shade, width=2)),
        star((0, 60), TRIM, radius=10),
        _slab(-13, -42, 26, 84, TRIM, corner=4),
        part(oval(ORIGIN, (41, 36)), ball(ramp), ramp.pen(width=1.8), *ribs),
        highlight("M-32,-6C-30,-16 -24,-24 -16,-28", width=5),
    )
    return line(f"M0,0V{cord}", Pen(WHITE, width=2.5)) + place(globe, (0, cord + 40))


def toy_train() -> str:
    """Draw a wooden train, 330 long, with a load of hearts; the origin is under its engine."""

    def wheels(*places: float) -> str:
        """Draw a wheel at each x."""
        return stack(
            *(pearl((x, -13), TRIM, radius=13) + circle((x, -13), 4, WHITE) for x in places)
        )

    def wagon(ramp: Ramp, load: Ramp) -> str:
        """Draw one loaded wagon."""
        hearts = (heart((x, -54), load, radius=14, angle=x) for x in (-15, 15))
        return stack(*hearts, _slab(-34, -48, 68, 34, ramp), wheels(-19, 19))

    pink, gold, mint, lilac, sky, _ = SOFT_COLOURS
    return stack(
        ground_shadow((120, -2), (200, 13)),
        line("M0,-22H260", Pen(LILAC.shade, width=4)),
        path("M-36,-50L-41,-80H-15L-20,-50Z", cylinder(gold), gold.pen(width=1.8)),
        _slab(-50, -56, 70, 40, sky, corner=16),
        _slab(4, -80, 44, 64, pink),
        rectangle((14, -70), (24, 22), WHITE, pink.pen(width=1.4), corner=6),
        _slab(-2, -88, 56, 12, lilac, corner=6),
        wheels(-30, -1, 30),
        *(
            place(wagon(*ramps), (x, 0))
            for x, ramps in zip((94, 174, 254), ((mint, pink), (lilac, gold), (pink, sky)))
        ),
    )


def building_blocks() -> str:
    """Draw three stacked blocks; the origin is the middle of their foot."""
    faces = cycle((heart_outline(ORIGIN, radius=12), star_outline(ORIGIN, radius=15)))
    spots = ((-26, -24), (26, -24), (2, -72))
    blocks = (
        place(
            part(
                rounded_box((-24, -24), (48, 48), corner=8),
                ball(ramp),
                ramp.pen(width=1.8),
                path(face, WHITE),
            ),
            spot,
        )
        for spot, ramp, face in zip(spots, SOFT_COLOURS[2:], faces)
    )
    return stack(ground_shadow((4, -2), (76, 12)), *blocks)
