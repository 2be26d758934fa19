"""The outdoors: clouds, trees, flowers, balloons and strings of flags and lights."""

from collections.abc import Sequence
from itertools import cycle
from math import atan2, degrees

from .geometry import ORIGIN, Curve, Point, fluffy, oval
from .ornaments import bow, flower, heart_outline
from .palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp, mix
from .shading import ball, cylinder, glow, ground_shadow, highlight, part, sliver, top_lit
from .svg import Pen, both_sides, circle, ellipse, line, linear, path, place, rectangle, stack

WOOD = Ramp(light="#f7d3ae", base="#dfa06f", shade="#bd7648", line="#8c4d2e")
PARTY_COLOURS = (PINK, GOLD, MINT, LILAC, SKY, PEACH)


def cloud(tint: Ramp = SKY) -> str:
    """Draw a heaped cloud 220 wide; the origin is the middle of its flat underside."""
    outline = (
        "M-82,0C-120,0 -118,-46 -80,-44C-84,-80 -40,-92 -26,-66C-18,-110 52,-106 52,-60"
        "C72,-74 96,-58 88,-36C120,-36 118,0 86,0Z"
    )
    underside = mix(tint.light, LILAC.light, 0.4)
    return part(
        outline,
        linear(WHITE, WHITE, underside),
        Pen(mix(underside, tint.base, 0.3), width=1.6),
        sliver("M-80,-44C-66,-44 -58,-36 -56,-28", underside, width=4),
        sliver("M52,-60C42,-54 38,-46 38,-38", underside, width=4),
    )


def rainbow(*, radius: float, band: float = 16) -> str:
    """Draw half a ring of pale colours; the origin is its centre."""
    arcs = []
    for index, ramp in enumerate((PINK, PEACH, GOLD, MINT, SKY, LILAC)):
        reach = radius - index * band
        pen = Pen(mix(ramp.light, ramp.base, 0.55), width=band + 1, cap="butt")
        arcs.append(line(f"M{-reach},0A{reach},{reach} 0 0 1 {reach},0", pen))
    return stack(*arcs)


def _tuft(centre: Point, ramp: Ramp, *, radius: float) -> str:
    """Draw one bumpy ball of leaves round a centre."""
    reach = radius * 1.25
    loop = (
        f"M{-radius},0C{-radius},{-reach} {radius},{-reach} {radius},0"
        f"C{radius},{reach * 0.9} {-radius},{reach * 0.9} {-radius},0"
    )
    leaves = line(
        f"M{radius * 0.1},{radius * 0.3}q6,7 12,0M{-radius * 0.5},{radius * 0.1}q5,6 10,0",
        Pen(ramp.shade, width=1.8),
    )
    crown = part(
        fluffy(loop, bumps=10, flatness=0.62, unevenness=0.15),
        ball(ramp),
        Pen(mix(ramp.shade, ramp.line, 0.45), width=1.8),
        leaves,
        ellipse(
            (-radius * 0.35, -radius * 0.55), (radius * 0.24, 4), WHITE, angle=-25, opacity=0.6
        ),
    )
    return place(crown, centre)


def tree(ramp: Ramp = LEAF, *, blossom: Ramp | None = None) -> str:
    """Draw a round tree 190 high; the origin is the foot of its trunk."""
    trunk = "M-16,0C-8,-14 -8,-44 -12,-80H12C8,-44 8,-14 17,0Q0,6 -16,0Z"
    spots = ((-44, -104), (-12, -158), (26, -140), (48, -98), (2, -104))
    return stack(
        ground_shadow((6, 2), (62, 13), opacity=0.3),
        path(trunk, cylinder(WOOD.paled(0.1)), Pen(WOOD.shade, width=1.8)),
        _tuft((0, -140), ramp, radius=44),
        _tuft((36, -100), ramp, radius=36),
        _tuft((-34, -100), ramp, radius=38),
        _tuft((2, -96), ramp, radius=30),
        *(flower(spot, blossom, radius=9, angle=spot[0]) for spot in spots if blossom),
    )


def bush(ramp: Ramp = LEAF, *, blossom: Ramp = PINK) -> str:
    """Draw a flowering bush 120 wide; the origin is the middle of its foot."""
    spots = ((-36, -18), (-6, -42), (12, -16), (38, -22))
    return stack(
        ground_shadow((4, 2), (72, 12), opacity=0.3),
        _tuft((0, -28), ramp, radius=30),
        both_sides(_tuft((34, -17), ramp, radius=22)),
        *(flower(spot, blossom, radius=8, angle=spot[0]) for spot in spots),
    )


def posy(ramp: Ramp) -> str:
    """Draw a flower on its stalk between two leaves; the origin is where it grows."""
    leaf = path(
        "M0,0C2,-10 10,-15 17,-14C16,-6 9,0 0,0Z", top_lit(LEAF), Pen(LEAF.shade, width=1.3)
    )
    stalk = line("M0,0V-22", Pen(LEAF.shade, width=2.6))
    return stack(stalk, both_sides(leaf), flower((0, -26), ramp, radius=11))


def lollipop(ramp: Ramp) -> str:
    """Draw a swirled lollipop 150 high; the origin is the foot of its stick."""
    swirl = (
        "M0,0a5,5 0 0 1 10,0a11,11 0 0 1 -22,0a18,18 0 0 1 36,0a25,25 0 0 1 -50,0a32,32 0 0 1 64,0"
    )
    sweet = part(
        oval(ORIGIN, (36, 36)),
        ball(ramp),
        ramp.pen(width=2),
        line(swirl, Pen(WHITE, width=5.5), opacity=0.9),
    )
    return stack(
        ground_shadow((3, 0), (26, 7), opacity=0.3),
        rectangle((-4, -84), (8, 84), cylinder(CREAM), CREAM.pen(width=1.5), corner=4),
        place(sweet, (0, -114)),
        place(bow(GOLD, line_width=5), (0, -72), scale=0.28),
    )


def balloon(ramp: Ramp) -> str:
    """Draw a round balloon 90 high without its string; the origin is its knot."""
    skin = "M0,-5C-22,-12 -37,-34 -37,-54C-37,-100 37,-100 37,-54C37,-34 22,-12 0,-5Z"
    return stack(
        path("M0,-7L-6,3H6Z", ramp.shade, ramp.pen(width=1.5)),
        part(
            skin, ball(ramp), ramp.pen(width=2), glow((12, -20), (22, 12), ramp.light, opacity=0.6)
        ),
        highlight("M-27,-52C-28,-66 -20,-77 -8,-80", width=7),
    )


def balloon_bunch(ramps: Sequence[Ramp] = (GOLD, SKY, PINK), *, height: float = 110) -> str:
    """Draw three balloons on strings this long; the origin is where they are tied."""
    knots = ((-30, -height, -16), (32, -height - 4, 15), (0, -height - 40, 0))
    pen = Pen(CREAM.line, width=1.6)
    strings = (line(f"M0,0Q{x * 0.2},{y / 2} {x},{y}", pen) for x, y, _ in knots)
    left, right, top = (
        place(balloon(ramp), (x, y), angle=angle) for ramp, (x, y, angle) in zip(ramps, knots)
    )
    return stack(*strings, top, left, right, place(bow(BERRY, line_width=6), scale=0.2))


def hot_air_balloon(ramp: Ramp) -> str:
    """Draw a striped hot-air balloon 170 high; the origin is the middle of its envelope."""
    envelope = "M-15,68C-30,44 -58,26 -58,-10C-58,-84 58,-84 58,-10C58,26 30,44 15,68Z"
    gore = "M0,-66C26,-62 26,10 6,68H11C56,0 56,-62 0,-66Z"
    return stack(
        both_sides(line("M13,68L10,86", Pen(WOOD.shade, width=1.5))),
        rectangle((-14, 84), (28, 20), top_lit(WOOD), Pen(WOOD.shade, width=1.5), corner=6),
        part(
            envelope,
            ball(ramp),
            Pen(ramp.shade, width=1.8),
            both_sides(path(gore, WHITE, opacity=0.75)),
            path(heart_outline((0, -6), radius=12), WHITE),
        ),
        rectangle((-17, 64), (34, 8), top_lit(GOLD), Pen(GOLD.shade, width=1.3), corner=4),
    )


def along(cord: str, things: Sequence[str], *, spacing: float) -> str:
    """Hang things in turn, square to a cubic path, in the path's own coordinates."""
    curve = Curve(cord)
    count = max(1, round(curve.length / spacing))
    hung = []
    for index, thing in zip(range(count), cycle(things)):
        progress = (index + 0.5) / count
        (x, y), (next_x, next_y) = curve(progress), curve(progress + 0.01)
        hung.append(place(thing, (x, y), angle=degrees(atan2(next_y - y, next_x - x))))
    return stack(*hung)


def flags(cord: str, *, size: float = 1) -> str:
    """Draw bunting of any length along a cubic path that runs left to right."""

    def flag(ramp: Ramp) -> str:
        """Draw one flag with a heart; the origin is the middle of its top edge."""
        cloth = path("M-17,0H17L0,38Z", top_lit(ramp), Pen(ramp.shade, width=1.4))
        return place(cloth + path(heart_outline((0, 12), radius=5), WHITE), scale=size)

    cloths = [flag(ramp) for ramp in PARTY_COLOURS]
    return along(cord, cloths, spacing=41 * size) + line(cord, Pen(WHITE, width=3 * size))


def fairy_lights(cord: str, *, spacing: float = 30) -> str:
    """Draw glowing coloured bulbs along a cubic path that runs left to right."""
    bulbs = [
        glow((0, 7), (16, 16), GOLD.light) + circle((0, 7), 5.5, ball(ramp), Pen(WHITE, width=1.4))
        for ramp in PARTY_COLOURS
    ]
    return line(cord, Pen(WHITE, width=2)) + along(cord, bulbs, spacing=spacing)


def butterfly(ramp: Ramp) -> str:
    """Draw a butterfly 50 wide; the origin is its body."""
    pen = ramp.pen(width=1.4)
    wings = stack(
        path("M1,1C16,0 22,10 16,17C10,22 2,12 1,1Z", ball(ramp), pen),
        path("M1,0C4,-18 22,-24 25,-13C27,-4 14,3 1,0Z", ball(ramp), pen),
        circle((16, -11), 3.6, WHITE),
        line("M0,-7Q2,-15 6,-17", Pen(LILAC.line, width=1.2)),
    )
    return both_sides(wings) + ellipse((0, 2), (2.8, 10), LILAC.line)


def smiling_sun() -> str:
    """Draw the sun, 170 across, with its eyes closed in a smile; the origin is its centre."""
    ray = path("M-13,-54Q0,-104 13,-54Z", top_lit(GOLD), Pen(GOLD.shade, width=1.5))
    pen = GOLD.pen(width=3)
    return stack(
        glow(ORIGIN, (130, 130), GOLD.light),
        *(place(ray, angle=angle) for angle in range(0, 360, 30)),
        circle(ORIGIN, 54, ball(GOLD), Pen(GOLD.shade, width=2)),
        both_sides(line("M12,-4Q20,-14 28,-4", pen), glow((32, 12), (15, 11), PINK.base)),
        line("M-13,14Q0,28 13,14", pen),
    )
