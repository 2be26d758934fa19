"""The presents to play with. Each is about 200 each way; the origin is the middle of its foot."""

from ..buildings import awning, door, tiled_roof, turret, wall, window, window_box
from ..geometry import ORIGIN, Point, drum, oval, polygon, rounded_box, symmetric
from ..ornaments import bow, flower, heart, heart_outline, pearl, polka_dots, sparkle, star
from ..palette import BERRY, CREAM, GOLD, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from ..playthings import cupcake
from ..scenery import PARTY_COLOURS, WOOD, bush, rainbow
from ..shading import ball, cylinder, glow, highlight, part, polished_gold, top_lit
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
    radial,
    rectangle,
    stack,
)
from ..trinkets import gem, snowflake
from ..wardrobe.critters import EYE_COLOUR, bunny_face


def _rod(spine: str, ramp: Ramp, *, width: float) -> str:
    """Draw a glossy tube of even thickness along a path."""
    shine = place(line(spine, Pen(ramp.light, width=width * 0.3)), (-width * 0.14, -width * 0.14))
    return line(spine, ramp.pen(width=width + 4)) + line(spine, Pen(ramp.base, width=width)) + shine


def snow_globe() -> str:
    """Draw a snow globe with a fairy castle in it."""
    flakes = ((-50, -132), (48, -140), (-26, -168), (26, -172), (58, -106), (-60, -100))
    inside = stack(
        place(rainbow(radius=62, band=6), (0, -92)),
        both_sides(place(turret(CREAM, LILAC), (27, -62), scale=0.3)),
        place(turret(PINK, BERRY, width=90), (0, -62), scale=0.38),
        place(door((14, 22), GOLD), (0, -64)),
        path("M-80,-70Q-40,-80 0,-62Q40,-78 80,-70V-30H-80Z", linear(WHITE, SKY.light)),
        *(place(snowflake(), spot, scale=0.3) for spot in flakes),
        highlight("M-62,-128C-58,-154 -42,-174 -18,-181", width=9),
    )
    glass = radial(SKY.light, SKY.base, LILAC.base, centre=(0.45, 0.5), radius=0.62)
    foot = "M-50,-56Q0,-42 50,-56L66,-10Q0,10 -66,-10Z"
    return stack(
        part(oval((0, -118), (75, 75)), glass, SKY.pen(), inside),
        part(foot, cylinder(LILAC), LILAC.pen()),
        _rod("M-51,-55Q0,-41 51,-55M-66,-10Q0,6 66,-10", GOLD, width=6),
        heart((0, -24), PINK, radius=13),
        both_sides(star((36, -28), radius=9)),
        sparkle((58, -176), GOLD.base, radius=14),
    )


def crown() -> str:
    """Draw a jewelled crown on a velvet cushion."""
    cushion = symmetric("M0,-66C40,-68 70,-66 92,-72C84,-52 86,-30 96,-12C60,0 30,0 0,0")
    tassel = path("M0,0L-8,22Q0,26 8,22Z", cylinder(GOLD), GOLD.pen(width=1.6)) + pearl(
        ORIGIN, GOLD, radius=6
    )
    points = (
        "M-54,-52L-76,-136Q-56,-108 -44,-108Q-38,-124 -38,-152Q-26,-118 -16,-118Q-4,-140 0,-172"
        "Q4,-140 16,-118Q26,-118 38,-152Q38,-124 44,-108Q56,-108 76,-136L54,-52Q0,-38 -54,-52Z"
    )
    return stack(
        part(
            cushion,
            ball(LILAC),
            LILAC.pen(),
            glow((0, -44), (76, 22), LILAC.line, opacity=0.6),
            highlight("M-78,-54C-76,-42 -78,-30 -82,-20", width=5),
        ),
        _rod("M-92,-14Q0,-32 92,-14", GOLD, width=2.5),
        both_sides(place(tassel, (94, -22), angle=-10)),
        ellipse((0, -104), (54, 42), ball(BERRY), BERRY.pen(width=2)),
        path(points, polished_gold(), GOLD.pen()),
        _rod("M-54,-56Q0,-42 54,-56", PINK, width=12),
        *(pearl((x, -49 - x * x / 420), radius=5.5) for x in range(-48, 49, 16)),
        both_sides(
            pearl((76, -138), radius=8),
            pearl((38, -154), radius=8),
            place(gem(SKY), (40, -86), scale=0.56, angle=10),
        ),
        heart((0, -88), PINK, radius=21),
        heart((0, -178), BERRY, radius=13),
        sparkle((-58, -168), GOLD.base, radius=12),
        sparkle((14, -102), radius=11),
    )


def _carousel_horse(saddle: Ramp) -> str:
    """Draw a leaping horse 60 long, facing left; the origin is under its saddle."""
    pen = LILAC.pen(width=1.5)
    return stack(
        _rod("M17,-2Q30,-8 28,10", saddle, width=4),
        _rod("M-12,6L-23,11L-20,20M12,6L18,14L25,20", CREAM, width=3.4),
        _rod("M-14,-29Q-4,-24 -5,-10", saddle, width=5),
        path(
            "M-8,-8C6,-10 20,-10 20,1C20,12 -2,12 -12,9C-20,6 -20,-6 -20,-13"
            "C-26,-8 -34,-10 -32,-17L-21,-29L-19,-35L-14,-29C-9,-24 -10,-14 -8,-8Z",
            ball(CREAM),
            pen,
        ),
        path("M-6,-9H9C10,5 -7,5 -6,-9Z", top_lit(saddle), saddle.pen(width=1.3)),
        circle((-21, -21), 1.8, EYE_COLOUR),
    )


def carousel() -> str:
    """Draw a musical roundabout with two horses."""
    canopy = "M0,-186Q30,-150 88,-134Q0,-122 -88,-134Q-30,-150 0,-186Z"
    gores = (path(polygon((0, -190), (x, -122), (x + 32, -122)), WHITE) for x in (-80, -16, 48))
    valance = (
        circle((x, -126 - x * x / 1100), 12, ball(ramp), ramp.pen(width=1.8))
        for x, ramp in zip(range(-77, 78, 22), PARTY_COLOURS * 2)
    )
    return stack(
        part(drum((86, 13), top=-32, bottom=-13), cylinder(MINT), MINT.pen()),
        ellipse((0, -32), (86, 13), MINT.light, MINT.pen()),
        *(pearl((x, -10 - x * x / 760), GOLD, radius=4.5) for x in range(-72, 73, 18)),
        rectangle((-13, -130), (26, 98), cylinder(LILAC), LILAC.pen(width=2), corner=5),
        *(heart((0, y), GOLD, radius=7) for y in (-50, -74, -98)),
        both_sides(_rod("M48,-30V-126", GOLD, width=3)),
        place(_carousel_horse(PINK), (-48, -60), scale=1.15, angle=8),
        place(_carousel_horse(SKY), (50, -72), scale=1.15, angle=-4),
        *valance,
        part(canopy, ball(PINK), PINK.pen(), *gores),
        star((0, -192), radius=17),
    )


def _skate(boot: Ramp, trim: Ramp) -> str:
    """Draw one roller skate pointing right; the origin is between its wheels, on the ground."""
    outline = "M-52,-148H4C2,-118 8,-98 34,-88C62,-80 70,-62 64,-44H-54C-64,-70 -48,-100 -52,-148Z"
    stripes = (
        line(f"M-70,{y}Q-30,{y} -14,{y + 60}", Pen(ramp.base, width=7))
        for y, ramp in ((-104, GOLD), (-96, CREAM), (-88, trim))
    )
    toe = ellipse((58, -52), (26, 32), ball(CREAM), boot.pen(width=1.6))
    laces = _rod("M-10,-128l13,-2M-8,-114l13,-4M-2,-100l13,-7M9,-89l10,-9", CREAM, width=2.6)
    wheel = (
        circle(ORIGIN, 17, ball(trim), trim.pen())
        + circle(ORIGIN, 9.5, WHITE)
        + star(ORIGIN, radius=8)
    )
    return stack(
        rectangle((-44, -42), (92, 16), top_lit(GOLD), GOLD.pen(width=2), corner=6),
        part(
            outline,
            ball(boot),
            boot.pen(),
            *stripes,
            toe,
            highlight("M-44,-134C-43,-126 -43,-118 -45,-110", width=5),
        ),
        rectangle((-58, -48), (126, 11), top_lit(CREAM), CREAM.pen(width=2), corner=5),
        rectangle((-58, -158), (68, 17), top_lit(CREAM), CREAM.pen(width=2), corner=8),
        laces,
        place(bow(trim, line_width=6), (8, -136), scale=0.26, angle=20),
        star((-26, -118), radius=11),
        place(wheel, (-32, -17)),
        place(wheel, (38, -17)),
    )


def roller_skates() -> str:
    """Draw a pair of rainbow roller skates."""
    skate = _skate(PINK, SKY)
    return place(skate, (26, -14), scale=0.95, angle=-7) + place(skate, (-26, 0))


def _teacup(ramp: Ramp) -> str:
    """Draw a full cup on its saucer; the origin is the middle of its foot."""
    return stack(
        ellipse((0, -5), (34, 7), top_lit(CREAM), ramp.pen(width=1.8)),
        _rod("M22,-33C40,-38 38,-16 17,-16", GOLD, width=3),
        part("M-25,-39C-25,4 25,4 25,-39Z", ball(ramp), ramp.pen(width=2)),
        ellipse((0, -39), (25, 6), PEACH.shade, Pen(GOLD.base, width=3)),
        path(heart_outline((0, -21), radius=7), WHITE),
    )


def tea_set() -> str:
    """Draw a flowery teapot on a tray, with two cups and a cake."""
    belly = oval((0, -84), (58, 50))
    spout = "M-50,-62C-84,-62 -76,-104 -98,-124Q-88,-132 -78,-126C-66,-114 -68,-98 -50,-98Z"
    return stack(
        ellipse((0, -17), (102, 19), top_lit(GOLD), GOLD.pen()),
        ellipse((0, -19), (92, 14), linear(PINK.light, WHITE), GOLD.pen(width=1.4)),
        _rod("M48,-108C98,-134 100,-62 50,-64", GOLD, width=8),
        path(spout, ball(SKY), SKY.pen()),
        rectangle((-30, -42), (60, 16), polished_gold(), GOLD.pen(width=2), corner=6),
        part(
            belly,
            ball(SKY),
            SKY.pen(),
            path(belly, polka_dots(spacing=22, radius=2.6, inset=5)),
            highlight("M-48,-90C-46,-106 -38,-116 -26,-122", width=7),
        ),
        circle((0, -86), 26, WHITE, Pen(GOLD.base, width=3.5)),
        flower((0, -86), PINK, radius=21),
        path("M-32,-128C-28,-158 28,-158 32,-128Z", ball(PINK), PINK.pen(width=2)),
        _rod("M-33,-128Q0,-122 33,-128", GOLD, width=4),
        heart((0, -159), BERRY, radius=12),
        *(
            heart(spot, PINK.paled(0.3), radius=size)
            for spot, size in (((-88, -146), 7), ((-76, -168), 10))
        ),
        place(_teacup(PINK), (-56, -4), mirrored=True),
        place(_teacup(MINT), (56, -4)),
        place(cupcake(LILAC, CREAM), (0, -2), scale=0.46),
    )


def dolls_house() -> str:
    """Draw a dolls' house of two floors, with a rabbit at the attic window."""
    upstairs = place(window((24, 34)) + place(window_box(48), scale=0.66), (46, -88))
    downstairs = place(window((26, 36)), (48, -24)) + place(
        awning(84, MINT, stripes=5), (48, -70), scale=0.48
    )
    rail = line(
        "M-22,-96H22M-22,-96V-80M-11,-96V-80M0,-96V-80M11,-96V-80M22,-96V-80M-24,-80H24",
        Pen(BERRY.shade, width=2.6),
    )
    return stack(
        rectangle((40, -198), (20, 44), cylinder(PEACH), PEACH.pen(width=2), corner=3),
        wall((152, 138), PINK),
        both_sides(upstairs, downstairs),
        place(window((24, 44)), (0, -80)) + rail,
        place(door((30, 54), SKY), (0, -3)),
        tiled_roof("M-92,-132L-62,-182H62L92,-132Z", LILAC),
        path("M-38,-132L0,-196L38,-132Z", top_lit(CREAM), CREAM.pen(width=2)),
        circle((0, -152), 16, ball(SKY), Pen(GOLD.base, width=3)),
        place(bunny_face(CREAM), (0, -147), scale=0.38),
        _rod("M-42,-131L0,-198L42,-131", PINK, width=6),
        heart((0, -208), BERRY, radius=10),
        both_sides(place(bush(), (70, 0), scale=0.42)),
    )


def _note(at: Point, ramp: Ramp) -> str:
    """Draw a pair of quavers at a point."""
    heads = (
        ellipse(spot, (7, 5.5), ball(ramp), ramp.pen(width=1.6), angle=-20)
        for spot in ((-5, 1), (15, -3))
    )
    return place(stack(_rod("M0,0V-24L20,-29V-4", ramp, width=1.6), *heads), at)


def guitar() -> str:
    """Draw a pop star's guitar on its stand, playing by itself."""
    body = symmetric("M0,-104C26,-108 44,-92 36,-70C32,-58 54,-52 54,-28C54,0 24,4 0,4")
    frets = line("".join(f"M-9,{y}H9" for y in range(-160, -90, 11)), Pen(GOLD.shade, width=1.4))
    instrument = stack(
        place(path(body, PINK.shade, PINK.pen()), (6, 2)),
        part(
            body,
            ball(PINK),
            PINK.pen(),
            line(body, Pen(WHITE, width=9)),
            highlight("M-42,-22C-44,-34 -40,-44 -32,-50", width=6),
        ),
        part(
            rounded_box((-8, -172), (16, 94), corner=3), cylinder(CREAM), WOOD.pen(width=2), frets
        ),
        both_sides(pearl((18, -190), GOLD, radius=4.5), pearl((17, -177), GOLD, radius=4.5)),
        rectangle((-14, -200), (28, 33), ball(LILAC), LILAC.pen(width=2), corner=9),
        path(heart_outline((0, -60), radius=19), LILAC.line, Pen(GOLD.base, width=4)),
        rectangle((-18, -28), (36, 10), top_lit(GOLD), GOLD.pen(width=1.6), corner=4),
        line("M-4.5,-24V-180M0,-24V-188M4.5,-24V-180", Pen(LILAC.light, width=1.1)),
        star((32, -22), radius=10),
        star((-28, -12), SKY, radius=7),
    )
    stand = _rod("M-52,-2L-14,-34L26,-2M-14,-34V-60", LILAC, width=5)
    return stack(
        stand,
        place(instrument, (-26, -14), angle=26, scale=0.94),
        _note((-62, -130), SKY),
        _note((56, -70), MINT),
        sparkle((-14, -166), GOLD.base, radius=13),
    )


def _fairy_wing(outline: str, veins: str, inner: Ramp, outer: Ramp) -> str:
    """Draw one gauzy wing that grows from the origin."""
    gauze = radial(
        WHITE, inner.light, inner.base, outer.base, centre=ORIGIN, radius=125, in_pixels=True
    )
    glitter = path(outline, polka_dots(spacing=19, radius=1.7, inset=4))
    edge = line(outline, Pen(WHITE, width=9), opacity=0.8)
    return part(outline, gauze, outer.pen(), glitter, edge, line(veins, Pen(WHITE, width=2.6)))


def fairy_wings() -> str:
    """Draw fairy wings to wear, and a wand."""
    upper = _fairy_wing(
        "M3,0C8,-56 52,-104 90,-102C108,-60 78,-2 3,4Z",
        "M8,-4C30,-30 46,-70 66,-72C82,-70 72,-48 60,-54",
        PINK,
        LILAC,
    )
    lower = _fairy_wing(
        "M3,2C46,-6 84,20 76,52C70,78 54,72 48,84C18,74 6,40 3,2Z",
        "M8,8C24,24 34,54 50,52C62,48 54,32 46,38",
        MINT,
        SKY,
    )
    wings = both_sides(lower, upper, heart((72, -28), GOLD, radius=8, angle=30))
    return stack(
        place(wings, (0, -86)),
        _rod("M0,-3V-146", GOLD, width=5),
        place(bow(PINK, tails=True, line_width=4.4), (0, -88), scale=0.46),
        glow((0, -162), (46, 46), GOLD.light),
        star((0, -162), radius=32),
        heart((0, -160), BERRY, radius=9),
        pearl((0, -6), PINK, radius=7),
    )


def _wheel() -> str:
    """Draw a white-tyred wheel with beads on its spokes; the origin is its hub."""
    spokes = (
        place(
            line("M0,0V-34", Pen(LILAC.base, width=1.6)) + pearl((0, -22), ramp, radius=3.2),
            angle=index * 30,
        )
        for index, ramp in enumerate(PARTY_COLOURS * 2)
    )
    rings = ((LILAC.line, 13, 38), (WHITE, 9, 38), (LILAC.base, 3.5, 33))
    tyre = (
        circle(ORIGIN, radius, NO_FILL, Pen(colour, width=width)) for colour, width, radius in rings
    )
    return stack(*spokes, *tyre)


def bicycle() -> str:
    """Draw a bicycle with streamers and a basket of flowers."""
    streamers = (
        _rod(
            f"M16,-160Q{4 - step * 2},{-166 + step * 10} {-14 + step * 5},{-160 + step * 12}",
            ramp,
            width=1.6,
        )
        for step, ramp in enumerate((GOLD, SKY, BERRY))
    )
    blooms = (((62, -146), LILAC), ((92, -146), GOLD), ((77, -154), PINK))
    weave = line(
        "M50,-128H104M50,-117H104M66,-140V-104M78,-140V-104M90,-140V-104",
        Pen(WOOD.shade, width=1.5),
    )
    return stack(
        both_sides(place(_wheel(), (62, -44))),
        both_sides(_rod("M22,-72A49,49 0 0 1 102,-72", MINT, width=5)),
        _rod(
            "M-62,-44H-8L-34,-122M-62,-44L-28,-102M-8,-44C20,-54 20,-96 44,-112M62,-44L40,-134",
            PINK,
            width=8,
        ),
        *streamers,
        _rod("M40,-134C38,-150 46,-162 26,-161", GOLD, width=5),
        _rod("M28,-161L15,-160", LILAC, width=8),
        path(
            "M-60,-136C-48,-144 -30,-134 -12,-133"
            "C-6,-126 -30,-120 -46,-120C-60,-120 -66,-130 -60,-136Z",
            ball(LILAC),
            LILAC.pen(width=2),
        ),
        circle((-8, -44), 16, ball(MINT), MINT.pen(width=2)),
        _rod("M-8,-44L2,-22M-5,-21H11", GOLD, width=3.6),
        heart((-8, -44), BERRY, radius=8),
        both_sides(flower((62, -44), CREAM, radius=11)),
        *(flower(spot, ramp, radius=14, angle=spot[0]) for spot, ramp in blooms),
        part("M50,-139H104L97,-106H58Z", cylinder(WOOD), WOOD.pen(width=2), weave),
        place(bow(BERRY, line_width=6), (77, -130), scale=0.28),
    )
