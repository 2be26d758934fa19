"""Things that hold or promise a prize: the gift bag, the chest, the stall and the lucky wheel."""

from collections.abc import Sequence
from math import cos, radians, sin

from .buttons import coin
from .geometry import ORIGIN, Point, oval, rounded_box
from .ornaments import bow, heart, pearl, polka_dots, sparkle, star, star_outline
from .palette import BERRY, CREAM, GOLD, LILAC, PINK, SHADOW, SKY, WHITE, Ramp, mix
from .shading import (
    ball,
    cylinder,
    glow,
    ground_shadow,
    highlight,
    part,
    polished_gold,
    sliver,
    top_lit,
)
from .svg import (
    NO_FILL,
    Pen,
    blur,
    both_sides,
    circle,
    ellipse,
    line,
    linear,
    path,
    pattern,
    place,
    radial,
    rectangle,
    stack,
)

EYE_INK = "#5a2a52"


def happy_face() -> str:
    """Draw shining eyes, rosy cheeks and a laugh, 80 wide; the origin is between the eyes."""

    def eye(x: float) -> str:
        """Draw one eye with its two lights."""
        return stack(
            ellipse((x, 0), (6.5, 8.5), linear(EYE_INK, "#9a4a7e")),
            circle((x - 2, -3.2), 2.8, WHITE),
            circle((x + 2.4, 3.4), 1.3, WHITE),
        )

    mouth = part(
        "M-9,9Q0,12 9,9C9,24 -9,24 -9,9Z",
        BERRY.line,
        Pen(EYE_INK, width=1.4),
        ellipse((0, 20), (6.5, 4.5), BERRY.light),
    )
    return stack(both_sides(glow((31, 13), (14, 10), PINK.base)), eye(-19), eye(19), mouth)


def happy_star(*, radius: float, angle: float = 0) -> str:
    """Draw a gold star with a laughing face; the origin is its centre."""
    face = place(happy_face(), (0, -radius * 0.04), scale=radius / 82)
    return place(star(ORIGIN, radius=radius) + face, angle=angle)


def gift_bag(ramp: Ramp = PINK, ribbon: Ramp = GOLD) -> str:
    """Draw a plump, starry, smiling pouch 220 across and high; the origin is its foot's middle."""
    pen = ramp.pen()
    ruffle = part(
        "M-30,-150C-42,-166 -68,-178 -72,-198C-62,-216 -48,-204 -40,-208C-30,-228 -10,-216 0,-216"
        "C12,-216 30,-228 42,-208C50,-204 64,-216 72,-198C68,-178 42,-166 30,-150Z",
        linear(ramp.light, ramp.base, ramp.shade),
        pen,
        both_sides(
            sliver("M42,-206C36,-186 24,-168 16,-150", ramp.shade, width=7),
            sliver("M8,-214C10,-190 6,-170 4,-150", ramp.shade, width=4, opacity=0.7),
        ),
        highlight("M-62,-198C-56,-184 -46,-178 -38,-168", width=5),
    )
    belly = (
        "M-30,-154C-76,-132 -110,-92 -108,-48C-106,-8 -60,0 0,0"
        "C60,0 106,-8 108,-48C110,-92 76,-132 30,-154Z"
    )
    stars = pattern(
        path(star_outline((12, 12), radius=8), WHITE),
        circle((34, 34), 2.6, WHITE),
        tile=(44, 44),
        angle=18,
    )
    body = part(
        belly,
        ball(ramp),
        pen,
        path(belly, stars, opacity=0.6),
        both_sides(sliver("M24,-152C44,-136 62,-120 72,-98", ramp.shade, width=7)),
        blur(line("M-104,-20C-60,8 60,8 112,-36", Pen(ramp.shade, width=20)), radius=5),
        highlight("M-94,-56C-94,-84 -80,-106 -62,-120", width=8),
        glow((0, -62), (70, 46), mix(ramp.light, WHITE, 0.4)),
    )
    return stack(
        ground_shadow((0, -2), (124, 20)),
        ruffle,
        body,
        place(happy_face(), (0, -66), scale=1.25),
        place(bow(ribbon, tails=True, line_width=3), (0, -152), scale=0.8),
    )


def hourglass(sand: Ramp = PINK) -> str:
    """Draw an hourglass 64 high; the origin is its waist."""
    glass = part(
        "M-16,-26H16C18,-10 4,-6 3,0C4,6 18,10 16,26H-16C-18,10 -4,6 -3,0C-4,-6 -18,-10 -16,-26Z",
        linear(WHITE, SKY.light),
        SKY.pen(width=1.8),
        path("M-18,-15H18L0,2Z", top_lit(sand)),
        line("M0,0V18", Pen(sand.base, width=2)),
        path("M-18,26C-10,18 -4,13 0,13C4,13 10,18 18,26Z", top_lit(sand)),
        highlight("M-11,-23C-12,-16 -9,-11 -6,-8", width=3, opacity=1),
    )
    caps = (
        rectangle((-22, y), (44, 8), polished_gold(), GOLD.pen(width=1.8), corner=4)
        for y in (-32, 24)
    )
    return stack(glass, *caps)


def coin_pile(spots: Sequence[Point], *, radius: float) -> str:
    """Draw coins at these spots, back to front, each leaning away from the middle."""
    return stack(*(place(coin(ORIGIN, radius=radius), at, angle=at[0] / 2) for at in spots))


def treasure_chest(wood: Ramp = LILAC) -> str:
    """Draw an open chest 160 wide, heaped with coins; the origin is the middle of its foot."""

    def straps(top: float, height: float) -> str:
        """Draw the two gold bands."""
        return both_sides(rectangle((44, top), (15, height), polished_gold(), GOLD.pen(width=1.5)))

    lid = part(
        "M-68,-56L-74,-104C-74,-136 74,-136 74,-104L68,-56Z",
        top_lit(wood),
        wood.pen(),
        straps(-136, 80),
        path("M-60,-56L-64,-100C-64,-120 64,-120 64,-100L60,-56Z", linear(wood.line, wood.shade)),
        glow((0, -72), (70, 48), GOLD.light),
    )
    heap = ((-14, -92), (18, -90), (-40, -76), (42, -74), (-54, -62), (56, -61), (-22, -64))
    box = part(
        "M-74,-56H74L68,-8Q67,0 58,0H-58Q-67,0 -68,-8Z",
        cylinder(wood),
        wood.pen(),
        line("M-74,-32H74M-74,-16H74", Pen(wood.shade, width=1.5)),
        straps(-56, 58),
    )
    return stack(
        ground_shadow(ORIGIN, (98, 14)),
        lid,
        coin_pile([*heap, (26, -62), (2, -72)], radius=17),
        box,
        rectangle((-79, -60), (158, 14), top_lit(GOLD), GOLD.pen(width=2), corner=7),
        highlight("M-72,-56C-56,-57 -40,-57 -24,-56", width=3),
        heart((0, -38), BERRY, radius=17),
        coin_pile([(-84, -12), (86, -10)], radius=15),
        sparkle((-44, -104), radius=12),
        sparkle((50, -94), radius=8),
    )


def awning(*, width: float, height: float, stripes: int, ramp: Ramp = PINK) -> str:
    """Draw a striped, scalloped canopy; the origin is the middle of the fold above its flaps."""
    step, gather = width / stripes, 0.84
    pen = ramp.pen(width=2)
    flaps, roof = [], []
    for index in range(stripes):
        cloth = CREAM if index % 2 else ramp
        left, right = index * step - width / 2, (index + 1) * step - width / 2
        drop = step * 0.22
        flap = f"M{left},0V{drop}A{step / 2},{step / 2.3} 0 0 0 {right},{drop}V0Z"
        flaps.append(path(flap, linear(cloth.base, cloth.shade), pen))
        panel = (
            f"M{left},0Q{left * 0.97},{-height * 0.7} {left * gather},{-height}H{right * gather}"
            f"Q{right * 0.97},{-height * 0.7} {right},0Z"
        )
        roof.append(path(panel, linear(cloth.base, cloth.light, cloth.base), pen))
    reach, rail = width * gather / 2 + 4, max(height * 0.16, 6)
    return stack(
        blur(
            rectangle((12 - width / 2, 0), (width - 24, step * 0.8), SHADOW, opacity=0.3), radius=4
        ),
        *flaps,
        *roof,
        highlight(
            f"M{-width * 0.44},{-height * 0.5}C{-width * 0.3},{-height * 0.6} "
            f"{-width * 0.2},{-height * 0.6} {-width * 0.05},{-height * 0.58}",
            width=height * 0.1,
        ),
        rectangle(
            (-reach, -height - rail / 2),
            (2 * reach, rail),
            top_lit(GOLD),
            GOLD.pen(width=2),
            corner=rail / 2,
        ),
    )


def stall(wares: str, ramp: Ramp = SKY) -> str:
    """Draw a market stall 100 across, its wares on the counter; the origin is its middle."""
    counter = rounded_box((-40, 20), (80, 26), corner=6)
    return stack(
        rectangle((-36, -24), (72, 48), linear(GOLD.base, GOLD.light, WHITE)),
        both_sides(rectangle((33, -26), (6, 50), polished_gold(), GOLD.pen(width=1.4))),
        place(wares, (0, 19)),
        part(
            counter,
            top_lit(ramp),
            ramp.pen(width=2),
            path(counter, polka_dots(spacing=14, radius=1.8, inset=3), opacity=0.8),
        ),
        rectangle((-45, 17), (90, 8), top_lit(CREAM), ramp.pen(width=1.8), corner=4),
        place(awning(width=96, height=20, stripes=5), (0, -30)),
    )


def _on_circle(radius: float, degrees: float) -> Point:
    """Find the point that far clockwise from the top of a circle round the origin."""
    return radius * sin(radians(degrees)), -radius * cos(radians(degrees))


def wheel_face(sectors: Sequence[tuple[Ramp, str]], *, radius: float) -> str:
    """Draw coloured sectors with their prizes, anticlockwise from the top, round the origin."""
    span = 360 / len(sectors)
    x, y = _on_circle(radius, span / 2)
    wedge = f"M0,0L{-x},{y}A{radius},{radius} 0 0 1 {x},{y}Z"
    middle = (0, -radius * 0.66)
    drawn = []
    for index, (ramp, prize) in enumerate(sectors):
        fill = radial(
            ramp.light, ramp.base, ramp.shade, centre=middle, radius=radius * 0.8, in_pixels=True
        )
        sector = path(wedge, fill, Pen(WHITE, width=radius / 44)) + place(prize, middle)
        drawn.append(place(sector, angle=-index * span))
    return stack(*drawn)


def wheel_rim(*, radius: float, width: float, studs: int) -> str:
    """Draw a gold ring set with pearls, this far round the origin on its inside."""
    outer, middle = radius + width, radius + width / 2
    ring = oval(ORIGIN, (outer, outer))
    x, y = _on_circle(outer - width * 0.2, -70)
    gleam = f"M{x},{y}C{x * 0.86},{y * 1.9} {x * 0.58},{y * 2.56} {x * 0.22},{y * 2.86}"
    spots = (_on_circle(middle, (index + 0.5) * 360 / studs) for index in range(studs))
    return stack(
        circle(ORIGIN, middle, NO_FILL, Pen(GOLD.shade, width=width)),
        circle(ORIGIN, middle, NO_FILL, Pen(GOLD.base, width=width * 0.66)),
        highlight(gleam, width=width * 0.2),
        line(ring, GOLD.pen(width=2.2)),
        circle(ORIGIN, radius, NO_FILL, GOLD.pen(width=2)),
        *(pearl(spot, radius=width * 0.3) for spot in spots),
    )
