"""Sweets and biscuits to put on the cake."""

from ..geometry import ORIGIN, fluffy, oval, rounded_box, symmetric
from ..ornaments import bow, heart_outline, pearl
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PINK, SKY, WHITE, Ramp
from ..shading import ball, cylinder, highlight, part, sliver, top_lit
from ..svg import HOLE, Pen, both_sides, circle, cut_out, ellipse, line, path, place
from ..svg import rectangle, stack
from .creams import STRANDS
from .flavours import BISCUIT, CHOCOLATE, COCOA, LAVENDER, LEMON, ORANGE, PEPPERMINT, ROSE, VANILLA


def _pinwheel(radius: float, ramp: Ramp, *colours: str) -> str:
    """Draw a round sweet with curved rays in these colours."""
    ray = "M0,0C14,-8 18,-26 8,-42L30,-32C32,-14 18,0 0,0Z"
    rays = (place(path(ray, colours[turn % len(colours)]), angle=turn * 60) for turn in range(6))
    gloss = highlight("M-30,-8C-28,-19 -20,-27 -9,-30", width=6)
    pattern = place(stack(*rays, gloss), scale=radius / 38)
    return part(oval(ORIGIN, (radius, radius)), ball(CREAM), ramp.pen(width=2.2), pattern)


def wrapped_sweet() -> str:
    """A striped sweet in a twist of paper."""
    twist = part(
        "M18,0L40,-18Q47,-10 42,-5Q48,0 42,5Q47,10 40,18Z",
        top_lit(GOLD),
        GOLD.pen(width=2),
        line("M22,0L40,-6M22,0L40,6", Pen(GOLD.shade, width=1.8)),
    )
    stripes = line("M-14,-22L-24,22M2,-22L-8,22M18,-22L8,22", Pen(WHITE, width=6), opacity=0.9)
    body = part(oval(ORIGIN, (25, 20)), ball(PINK), PINK.pen(width=2.2), stripes)
    return place(both_sides(twist) + body, angle=-25)


def lollipop() -> str:
    """A lollipop with a bow."""
    return stack(
        rectangle((-3.5, 10), (7, 58), cylinder(CREAM), CREAM.pen(width=1.8), corner=3.5),
        _pinwheel(30, LILAC, PINK.base, GOLD.base, SKY.base),
        place(bow(MINT, line_width=6), (0, 37), scale=0.3),
    )


def macaron() -> str:
    """A lavender macaron."""
    pen = LAVENDER.pen(width=2)
    foot = path(
        fluffy("M-36,0C-36,-9 36,-9 36,0C36,11 -36,11 -36,0", bumps=20, flatness=0.7),
        LAVENDER.base,
        LAVENDER.pen(width=1.6),
    )
    shell = part(
        "M-36,-8C-38,-36 38,-36 36,-8C20,-1 -20,-1 -36,-8Z",
        ball(LAVENDER),
        pen,
        highlight("M-26,-14C-20,-22 -10,-25 2,-25", width=5),
    )
    macaroon = stack(
        path("M-36,12C-36,36 36,36 36,12Z", cylinder(LAVENDER), pen),
        place(foot, (0, 12)),
        rectangle((-34, -4), (68, 18), cylinder(CREAM), CREAM.pen(width=1.6), corner=9),
        place(foot, (0, -5)),
        shell,
    )
    return place(macaroon, angle=-12)


def doughnut() -> str:
    """An iced doughnut."""
    icing = fluffy("M0,-31C42,-31 42,29 0,29C-42,29 -42,-31 0,-31", bumps=9, flatness=0.8)
    strands = (
        place(
            place(STRANDS[index % 5 + 1], (0, -22), scale=0.7, angle=index * 50), angle=index * 40
        )
        for index in range(9)
    )
    ring = stack(
        circle(ORIGIN, 39, ball(BISCUIT), BISCUIT.pen(width=2.2)),
        path(icing, ball(PINK), PINK.pen(width=1.8)),
        *strands,
        highlight("M-28,-8C-26,-18 -19,-25 -10,-27", width=4),
        circle(ORIGIN, 13, BISCUIT.base, PINK.pen(width=1.6)),
        circle(ORIGIN, 9.5, BISCUIT.line),
    )
    return cut_out(ring, circle(ORIGIN, 8, HOLE))


def gummy_bear() -> str:
    """A jelly bear."""
    jelly, pen = ball(LEAF), LEAF.pen(width=2)
    return stack(
        both_sides(circle((15, -32), 8, jelly, pen)),
        ellipse((0, 13), (21, 24), jelly, pen),
        ellipse((0, 15), (11, 13), LEAF.light, opacity=0.7),
        both_sides(ellipse((20, 4), (9, 7), jelly, pen), ellipse((15, 32), (10, 9), jelly, pen)),
        ellipse((0, -18), (21, 18), jelly, pen),
        ellipse((0, -12), (8, 6), LEAF.light),
        both_sides(
            circle((8, -21), 2.2, LEAF.line), line("M0,-14Q1,-8 4,-11", Pen(LEAF.line, width=1.4))
        ),
        ellipse((0, -15), (2.8, 2), LEAF.line),
        ellipse((-11, -28), (4.5, 2.2), WHITE, angle=-35, opacity=0.9),
    )


def chocolate_bar() -> str:
    """A bar of chocolate, half out of its wrapper."""
    square = rectangle(
        (-9, -8), (18, 16), top_lit(CHOCOLATE), Pen(CHOCOLATE.light, width=1.4), corner=3
    )
    bar = stack(
        rectangle((-24, -40), (48, 60), CHOCOLATE.shade, CHOCOLATE.pen(width=2.2), corner=5),
        *(place(square, (x, y)) for x in (-11, 11) for y in (-28, -9)),
        rectangle((-26, 4), (52, 36), cylinder(BERRY), BERRY.pen(width=2), corner=4),
        path("M-28,-2L-14,2L-4,-3L8,2L18,-3L28,0L27,11H-27Z", top_lit(GOLD), GOLD.pen(width=1.8)),
        path(heart_outline((0, 26), radius=9), WHITE),
    )
    return place(bar, angle=16)


def candy_cane() -> str:
    """A candy cane."""
    crook = "M12,44V-20C12,-46 -24,-46 -24,-20V-14"
    cane = stack(
        line(crook, Pen(BERRY.line, width=19)),
        line(crook, Pen(WHITE, width=15)),
        line(crook, Pen(BERRY.base, width=15, dashes="9 9", cap="butt")),
        place(line(crook, Pen(WHITE, width=3), opacity=0.6), (-3, -1.5)),
        place(bow(MINT, line_width=5), (12, 8), scale=0.36),
    )
    return place(cane, angle=14)


def cookie() -> str:
    """A chocolate-chip cookie with a bite out of it."""
    chip = path("M-5,-3L1,-6L6,-1L3,5L-4,4Z", ball(CHOCOLATE), CHOCOLATE.pen(width=1.4))
    spots = ((-18, -14), (0, -20), (-2, 0), (-22, 8), (17, 8), (-6, 22), (14, 24))
    return part(
        "M14,-35C-14,-44 -38,-24 -38,0C-38,22 -20,38 0,38C24,38 40,18 37,-6"
        "A9,9 0 0 1 26,-14A10,10 0 0 1 18,-24A9,9 0 0 1 14,-35Z",
        ball(BISCUIT),
        BISCUIT.pen(width=2.2),
        *(place(chip, at, angle=index * 80) for index, at in enumerate(spots)),
        highlight("M-31,-6C-29,-18 -21,-28 -9,-31", width=4),
    )


def candy_corn() -> str:
    """A kernel of candy corn."""
    kernel = part(
        symmetric("M0,-38C12,-38 30,10 31,24C31,36 14,38 0,38"),
        cylinder(ORANGE),
        ORANGE.pen(width=2.2),
        path("M-34,-40H34V-16Q0,-6 -34,-16Z", cylinder(CREAM)),
        path("M-34,12Q0,24 34,12V40H-34Z", cylinder(LEMON)),
        highlight("M-7,-24C-13,-10 -18,6 -21,22", width=5),
    )
    return place(kernel, angle=-12)


def ice_cream() -> str:
    """Two scoops in a cone."""
    net = "".join(f"M{x - 20},0l40,46M{x + 20},0l-40,46" for x in range(-24, 25, 12))
    scoop = "M-20,4C-24,-26 24,-26 20,4C26,12 14,16 10,11C6,18 -6,18 -10,11C-14,16 -26,12 -20,4Z"
    gloss = highlight("M-14,-2C-14,-9 -9,-14 -2,-15", width=4)
    return stack(
        part(
            "M-19,6L-2,50Q0,53 2,50L19,6Z",
            cylinder(BISCUIT),
            BISCUIT.pen(width=2),
            line(net, Pen(BISCUIT.line, width=1.3), opacity=0.6),
        ),
        part(scoop, ball(PEPPERMINT), PEPPERMINT.pen(width=2), gloss),
        place(part(scoop, ball(ROSE), ROSE.pen(width=2.2), gloss), (0, -23), scale=0.88),
        pearl((0, -43), BERRY, radius=7),
    )


def meringue() -> str:
    """A kiss of meringue with blue stripes."""
    ridges = ("M3,-34C4,-14 -24,-2 -22,28", "M5,-32C10,-10 -2,10 0,33", "M7,-30C22,-10 24,8 20,29")
    return part(
        "M-33,18C-42,-2 -18,-12 -8,-21C-2,-27 2,-32 0,-40C24,-30 42,-2 33,18C24,37 -24,37 -33,18Z",
        ball(CREAM),
        SKY.pen(width=2),
        *(sliver(ridge, SKY.base, width=9) for ridge in ridges),
        highlight("M-29,10C-29,0 -22,-6 -15,-11", width=4),
    )


def gingerbread() -> str:
    """A gingerbread friend."""
    icing = Pen(WHITE, width=2.2)
    body = symmetric(
        "M0,-42C20,-42 22,-20 11,-13C20,-12 36,-14 36,-3C36,6 24,6 16,6"
        "C16,18 30,28 25,37C18,47 6,34 0,24"
    )
    return part(
        body,
        ball(BISCUIT),
        BISCUIT.pen(width=2.2),
        both_sides(
            circle((6, -30), 2.4, CHOCOLATE.line),
            circle((11, -24), 2.8, PINK.base, opacity=0.7),
            line("M26,-11l-3,4l4,4l-3,4l3,4M10,32l5,0l1,-5l5,0l2,-4", icing),
        ),
        line("M-6,-23Q0,-17 6,-23", icing),
        pearl((0, -4), BERRY, radius=4),
        pearl((0, 8), MINT, radius=4),
    )


def wafer_rolls() -> str:
    """Two striped wafer rolls."""
    stripes = (line(f"M-10,{y}l20,-10", Pen(CHOCOLATE.base, width=5)) for y in range(-26, 52, 14))
    roll = stack(
        part(
            rounded_box((-8, -42), (16, 86), corner=5),
            cylinder(VANILLA),
            COCOA.pen(width=2),
            *stripes,
            highlight("M-3,-34C-3,-10 -3,10 -3,34", width=3),
        ),
        ellipse((0, -41), (7, 4), CHOCOLATE.shade, Pen(VANILLA.shade, width=2.4)),
    )
    return place(roll, (-10, 0), angle=-12) + place(roll, (10, 2), angle=20)


def jam_heart() -> str:
    """A heart-shaped biscuit with a window of jam."""
    dots = "M0,-16C11,-38 35,-31 34,-9C33,8 13,21 0,31C-13,21 -33,8 -34,-9C-35,-31 -11,-38 0,-16"
    return stack(
        place(path(heart_outline(ORIGIN, radius=40), BISCUIT.shade, BISCUIT.pen(width=2)), (1, 4)),
        path(heart_outline(ORIGIN, radius=40), ball(VANILLA), BISCUIT.pen(width=2)),
        place(line(dots, Pen(BISCUIT.shade, width=3, dashes="0.1 9")), (0, -0.5), scale=0.94),
        path(heart_outline((0, -1), radius=23), ball(BERRY), BERRY.pen(width=1.8)),
        ellipse((-11, -10), (6, 3), WHITE, angle=-40, opacity=0.9),
    )


def truffle() -> str:
    """A chocolate truffle in a golden case."""
    drizzle = line("M-22,-14Q-8,-34 -10,-6Q4,-40 4,-6Q18,-34 18,-4", Pen(ROSE.base, width=3))
    pleats = "".join(f"M{x},6L{x * 0.7:.1f},34" for x in range(-24, 25, 12))
    return stack(
        part(oval((0, -6), (28, 27)), ball(CHOCOLATE), CHOCOLATE.pen(width=2.2), drizzle),
        ellipse((-15, -21), (5, 2.6), WHITE, angle=-40, opacity=0.8),
        part(
            "M-35,2l11,6l6,-4l6,6l6,-4l6,5l6,-5l6,4l6,-6l6,4l11,-6L24,30Q0,38 -24,30Z",
            cylinder(GOLD),
            GOLD.pen(width=2),
            line(pleats, Pen(GOLD.shade, width=2)),
        ),
    )


def peppermint() -> str:
    """A round peppermint."""
    return _pinwheel(34, BERRY, BERRY.base)
