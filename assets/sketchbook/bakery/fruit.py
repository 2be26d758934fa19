"""Fruit to put on the cake."""

from math import cos, sin, tau

from ..geometry import ORIGIN, Point, oval, symmetric
from ..ornaments import pearl, star_outline
from ..palette import BERRY, GOLD, LEAF, PEACH, PINK, WHITE, Ramp
from ..shading import ball, glow, highlight, part, sliver, top_lit
from ..svg import Pen, circle, ellipse, line, linear, path, place, radial, stack
from .flavours import BLUEBERRY, CHOCOLATE, COCOA, GRAPE, LEMON, ORANGE, PISTACHIO, VANILLA

PIP = "M0,-4C3,0 3,4 0,4C-3,4 -3,0 0,-4Z"


def leaf(at: Point, *, angle: float, scale: float = 1) -> str:
    """Draw a leaf 30 long from its stalk; at no angle it points right."""
    blade = part(
        "M0,0C6,-12 22,-11 30,0C22,10 6,10 0,0Z",
        top_lit(LEAF),
        LEAF.pen(width=1.8 / scale),
        sliver("M2,0C10,-2 18,-2 27,0", LEAF.line, width=1.8, opacity=0.7),
    )
    return place(blade, at, angle=angle, scale=scale)


def stalk(spine: str, ramp: Ramp = COCOA) -> str:
    """Draw a stalk along a path."""
    return line(spine, Pen(ramp.line, width=5.4)) + line(spine, Pen(ramp.base, width=2.6))


def _round(outline: str, ramp: Ramp, *details: str) -> str:
    """Draw a plump fruit."""
    return part(outline, ball(ramp), ramp.pen(width=2.2), *details)


def _spokes(art: str, count: int) -> str:
    """Repeat artwork evenly round the origin."""
    return stack(*(place(art, angle=360 * spoke / count) for spoke in range(count)))


def strawberry() -> str:
    """A ripe strawberry."""
    rows = ((-10, (-21, -7, 7, 21)), (3, (-14, 0, 14)), (15, (-8, 8)), (27, (0,)))
    seeds = (place(path(PIP, GOLD.light), (x, y), scale=0.7) for y, xs in rows for x in xs)
    berry = _round(
        symmetric("M0,-25C18,-34 35,-22 31,-2C27,18 12,37 0,37"),
        BERRY,
        *seeds,
        highlight("M-22,-17C-27,-9 -26,1 -20,11", width=5),
    )
    leaves = (leaf((0, -27), angle=angle, scale=0.72) for angle in (-8, 188, 42, 138))
    return stack(berry, stalk("M0,-27Q0,-35 5,-39", LEAF), *leaves)


def cherries() -> str:
    """Two cherries on one stalk."""
    cherry = _round(
        symmetric("M0,-15C12,-22 21,-11 20,1C19,13 10,19 0,19"),
        BERRY,
        ellipse((-9, -6), (3.5, 6), WHITE, angle=25, opacity=0.9),
    )
    return stack(
        place(cherry, (19, 16), angle=-10),
        place(cherry, (-18, 21), angle=10),
        stalk("M-15,7C-12,-12 -4,-28 6,-36C12,-24 16,-12 16,2", LEAF),
        leaf((6, -36), angle=-6),
    )


def orange_slice() -> str:
    """A wheel of orange."""
    segment = path("M0,-5L-9.5,-28Q0,-33 9.5,-28Z", linear(ORANGE.base, ORANGE.light, end=(0, 1.6)))
    juice = ellipse((0, -21), (1.3, 4), WHITE, opacity=0.7)
    return stack(
        circle(ORIGIN, 38, ball(ORANGE), ORANGE.pen(width=2.2)),
        circle(ORIGIN, 33, VANILLA.light),
        _spokes(segment + juice, 8),
        highlight("M-33,-12C-30,-23 -22,-31 -11,-34", width=3.5),
    )


def lemon() -> str:
    """A whole lemon with its leaves."""
    dimples = (circle(at, 1.2, LEMON.shade) for at in ((8, 8), (16, 2), (18, 11), (0, 16), (9, 17)))
    fruit = _round(
        "M-40,0C-40,-5 -35,-6 -33,-9C-22,-34 22,-34 33,-9C35,-6 41,-5 41,0"
        "C41,5 35,6 33,9C22,34 -22,34 -33,9C-35,6 -40,5 -40,0Z",
        LEMON,
        *dimples,
        highlight("M-25,-8C-19,-18 -8,-22 4,-21", width=6),
    )
    return place(leaf((30, -8), angle=-130, scale=1.1) + fruit, angle=-20)


def kiwi_slice() -> str:
    """A slice of kiwi."""
    ray = sliver("M0,-12C0,-18 0,-24 0,-31", PISTACHIO.light, width=2.4, opacity=0.8)
    pip = place(path(PIP, CHOCOLATE.line), (0, -17), scale=0.65)
    return stack(
        circle(ORIGIN, 37, ball(COCOA), COCOA.pen(width=2.2)),
        circle(ORIGIN, 33.5, radial(PISTACHIO.light, LEAF.base, LEAF.shade, radius=0.58)),
        place(_spokes(ray, 14), angle=180 / 14),
        _spokes(pip, 14),
        ellipse(ORIGIN, (10, 8.5), VANILLA.light),
        highlight("M-28,-10C-25,-19 -19,-25 -10,-28", width=4),
    )


def blueberries() -> str:
    """Three blueberries."""
    berry = stack(
        circle(ORIGIN, 18, ball(BLUEBERRY), BLUEBERRY.pen(width=2)),
        path(star_outline((3, -4), radius=7), BLUEBERRY.line, Pen(BLUEBERRY.light, width=1)),
        ellipse((-9, -7), (2.4, 4.4), WHITE, angle=30, opacity=0.9),
    )
    heap = (place(berry, at) for at in ((0, -12), (-18, 14), (18, 15)))
    return stack(leaf((8, -12), angle=-38, scale=1.15), leaf((-8, -8), angle=-150), *heap)


def watermelon() -> str:
    """A wedge of watermelon."""
    pips = ((0, -14), (-9, 0), (9, 0), (-17, 13), (0, 13), (17, 13))
    wedge = part(
        "M-3,-38Q0,-42 3,-38L39,22C20,42 -20,42 -39,22Z",
        linear(BERRY.base, BERRY.base, BERRY.light),
        BERRY.pen(width=2.2),
        *(place(path(PIP, CHOCOLATE.line), at, angle=-at[0]) for at in pips),
        highlight("M-5,-27C-10,-18 -16,-8 -22,2", width=4),
    )
    rind = part(
        "M-35,15C-18,32 18,32 35,15L40,24C20,45 -20,45 -40,24Z",
        top_lit(LEAF),
        LEAF.pen(width=2.2),
        line("M-35,16C-18,33 18,33 35,16", Pen(PISTACHIO.light, width=8)),
    )
    return wedge + rind


def grapes() -> str:
    """A bunch of grapes."""
    rows = ((30, (0,)), (16, (-10, 10)), (1, (-19, 19, 0)), (-14, (-24, 24, -9, 9)))
    bunch = (pearl((x, y), GRAPE, radius=11.5) for y, xs in rows for x in xs)
    return stack(stalk("M0,-20Q-2,-34 -9,-39"), *bunch, leaf((-1, -27), angle=-18, scale=1.1))


def banana() -> str:
    """A banana."""
    fruit = part(
        "M22,-34L30,-33C44,6 12,44 -36,26C-41,23 -40,17 -35,16C-2,14 18,0 22,-34Z",
        linear(LEMON.light, LEMON.base, LEMON.shade, end=(1, 1)),
        LEMON.pen(width=2.2),
        sliver("M26,-26C28,6 4,28 -34,22", LEMON.line, width=2.2, opacity=0.5),
        highlight("M20,-8C14,6 2,15 -14,18", width=3.6),
        circle((-40, 21), 5, COCOA.shade),
    )
    return stalk("M26,-32L27,-40") + fruit


def peach() -> str:
    """A blushing peach."""
    fruit = _round(
        symmetric("M0,-24C16,-36 38,-22 36,2C34,24 12,30 0,37"),
        PEACH,
        glow((14, 8), (30, 30), PINK.base, opacity=0.8),
        sliver("M0,-24C10,-8 10,16 0,36", PEACH.line, width=2.6, opacity=0.6),
        highlight("M-26,4C-29,-8 -24,-18 -14,-21", width=5),
    )
    return stack(fruit, leaf((0, -25), angle=-32), leaf((0, -25), angle=-150, scale=0.8))


def raspberry() -> str:
    """A raspberry."""
    rows = ((26, (-7, 7)), (14, (-16, 16, 0)), (0, (-22, 22, -8, 8)), (-14, (-19, 19, 0)))
    drupelets = (pearl((x, y), PINK, radius=10) for y, xs in rows for x in xs)
    leaves = (leaf((0, -23), angle=angle, scale=0.7) for angle in (-14, 194, -90))
    return stack(ellipse((0, 3), (24, 26), PINK.line), *drupelets, *leaves)


def pineapple() -> str:
    """A little pineapple."""
    net = "".join(f"M{x - 30},-16l60,60M{x + 30},-16l-60,60" for x in range(-45, 46, 15))
    fruit = _round(
        oval((0, 15), (24, 28)),
        GOLD,
        line(net, Pen(ORANGE.shade, width=1.8)),
        highlight("M-17,16C-18,6 -15,-2 -8,-7", width=4.5),
    )
    crown = (leaf((0, -8), angle=angle, scale=1.05) for angle in (-155, -25, -124, -56))
    return stack(*crown, leaf((0, -8), angle=-90, scale=1.25), fruit)


def pear() -> str:
    """A green pear."""
    fruit = _round(
        symmetric("M0,-28C15,-28 13,-10 22,0C36,18 24,39 0,39"),
        PISTACHIO,
        glow((14, 20), (16, 16), PEACH.base, opacity=0.8),
        highlight("M-20,20C-21,10 -12,2 -8,-14", width=5),
    )
    return place(stack(stalk("M0,-26Q0,-36 -5,-41"), fruit, leaf((0, -31), angle=-14)), angle=10)


def apple_half() -> str:
    """Half a red apple."""
    outline = symmetric("M0,-22C16,-35 39,-24 36,2C34,26 16,40 0,32")
    flesh = path(outline, radial(VANILLA.base, VANILLA.light, VANILLA.base))
    pips = (place(path(PIP, CHOCOLATE.base), (x, 5), scale=1.4, angle=-2 * x) for x in (-6, 6))
    return stack(
        stalk("M0,-20Q0,-32 -6,-38"),
        leaf((-1, -29), angle=-24),
        _round(outline, BERRY),
        place(flesh, (0, 0.5), scale=0.86),
        sliver("M0,-18C0,-4 0,12 0,27", VANILLA.shade, width=2.4),
        *pips,
    )


def star_fruit() -> str:
    """A slice of star fruit."""
    flesh = path(star_outline(ORIGIN, radius=36), radial(WHITE, LEMON.light, LEMON.base))
    pips = (
        place(path(PIP, COCOA.base), (10 * sin(turn), -10 * cos(turn)), angle=360 * turn / tau)
        for turn in (tau * spoke / 5 for spoke in range(5))
    )
    skin = path(star_outline(ORIGIN, radius=45), ball(PISTACHIO), PISTACHIO.pen(width=2.2))
    return stack(skin, flesh, *pips, highlight("M-27,-9C-20,-10 -14,-11 -10,-13", width=3.5))
