"""The painted sets of the title screen and the story.

All are drawn in stage space, whose origin is the middle of the screen, and cover every screen
shape: 720 by 1424, of which a 640 by 960 screen shows the middle.
"""

from math import sin
from random import Random

from sketchbook.buildings import ledge, window
from sketchbook.geometry import ORIGIN, Point, Size, fluffy, pair, scallops
from sketchbook.ornaments import (
    bow,
    flower,
    heart,
    heart_outline,
    pearl,
    polka_dots,
    sparkle,
    star_outline,
)
from sketchbook.palette import (
    BERRY,
    CREAM,
    GOLD,
    LEAF,
    LILAC,
    MINT,
    PEACH,
    PINK,
    SHADOW,
    SKY,
    WHITE,
    Ramp,
    mix,
)
from sketchbook.panels import sunburst
from sketchbook.playthings import cupcake, snapshot
from sketchbook.scenery import (
    PARTY_COLOURS,
    WOOD,
    bush,
    cloud,
    fairy_lights,
    flags,
    hot_air_balloon,
    posy,
    rainbow,
    smiling_sun,
    tree,
)
from sketchbook.shading import ball, cylinder, ground_shadow, highlight, part, sliver, top_lit
from sketchbook.svg import (
    NO_FILL,
    Paint,
    Pen,
    Stop,
    both_sides,
    circle,
    ellipse,
    line,
    linear,
    radial,
    path,
    pattern,
    place,
    rectangle,
    sideways,
    stack,
)

STAGE = (720, 1424)
LEFT, TOP = -STAGE[0] / 2, -STAGE[1] / 2
RIGHT, BOTTOM = -LEFT, -TOP
CURTAIN = (380, STAGE[1])


def _band(top: float, bottom: float, fill: Paint, pen: Pen | None = None) -> str:
    """Fill the stage from side to side between two heights."""
    return rectangle((LEFT - 4, top), (STAGE[0] + 8, bottom - top), fill, pen)


def curtain() -> str:
    """Draw the left half of the theatre curtain; the origin is the middle of its golden edge."""
    width, height = CURTAIN
    fold = sideways(PINK.shade, PINK.base, mix(PINK.base, PINK.light, 0.7), PINK.base, PINK.shade)
    stars = pattern(
        path(star_outline((20, 20), radius=8), GOLD.light),
        sparkle((58, 68), radius=7),
        tile=(76, 96),
    )
    return stack(
        *(rectangle((x, TOP), (77, height), fold) for x in range(-width, 0, 76)),
        rectangle((-width, TOP), CURTAIN, stars, opacity=0.7),
        rectangle((-18, TOP - 4), (17, height + 8), cylinder(GOLD), GOLD.pen(width=2)),
        *(pearl((-9.5, y), radius=4.5) for y in range(int(TOP), int(BOTTOM), 24)),
    )


def stepping_stone(centre: Point, radii: Size) -> str:
    """Draw a glossy sugar-pink slab of the garden path, seen from above and a little in front."""
    (x, y), (wide, deep) = centre, radii
    rim = max(4, deep * 0.45)
    top = (x, y - rim / 2)
    lit = y - rim / 2 - deep * 0.2
    sugar = radial(
        WHITE, PINK.light, mix(PINK.light, PINK.base, 0.45), centre=(0.36, 0.3), radius=0.78
    )
    start, *controls = (
        (x - wide * 0.64, lit),
        (x - wide * 0.5, lit - deep * 0.5),
        (x - wide * 0.1, lit - deep * 0.62),
        (x + wide * 0.16, lit - deep * 0.5),
    )
    gloss = f"M{pair(start)}C{' '.join(map(pair, controls))}"
    return stack(
        ground_shadow((x + wide * 0.06, y + rim * 0.9), (wide * 1.08, deep * 0.9), opacity=0.3),
        ellipse((x, y + rim / 2), (wide, deep), linear(PINK.base, PINK.shade), PINK.pen(width=1.8)),
        ellipse(top, (wide, deep), sugar, PINK.pen(width=1.8)),
        ellipse(
            (x - wide * 0.1, y - rim / 2 - deep * 0.1),
            (wide * 0.7, deep * 0.55),
            WHITE,
            opacity=0.25,
        ),
        highlight(gloss, width=max(3.5, deep * 0.4), opacity=0.9),
    )


def garden() -> str:
    """Draw a sunny garden with a picket fence, under a rainbow."""
    hills = f"M{LEFT},10C-240,-70 -120,-40 0,0C120,-70 260,-60 {RIGHT},-10V200H{LEFT}Z"
    picket = path("M-13,0V-66Q0,-88 13,-66V0Z", cylinder(CREAM), CREAM.pen(width=1.5))
    chance = Random(5)
    posies = (
        place(
            posy(PARTY_COLOURS[index % 4]), (chance.uniform(LEFT, RIGHT), y), scale=0.5 + y / 1200
        )
        for index, y in enumerate(range(190, 720, 11))
    )
    stones = (
        stepping_stone((26 * sin(y / 50), y), (44 + y / 16, 10 + y / 60))
        for y in range(380, 720, 58)
    )
    clouds = (((-290, -250), 0.8), ((300, -180), 0.7), ((-180, -560), 0.9), ((250, -470), 0.7))
    return stack(
        _band(TOP, 140, linear("#8fd0fb", "#c4eaff", "#ffe6f4")),
        place(sunburst(WHITE, radius=620, rays=18), (0, -250), opacity=0.5),
        place(rainbow(radius=350, band=20), (0, 60), opacity=0.8),
        *(place(cloud(), at, scale=size) for at, size in clouds),
        place(hot_air_balloon(LILAC.paled(0.15)), (110, -600), scale=0.6),
        path(hills, linear("#aeeccf", "#d6f8e0"), Pen("#86d8b8", width=1.5)),
        _band(110, BOTTOM, linear("#d3f5a6", "#8fdc6e")),
        place(tree(PINK.paled(0.25), blossom=CREAM), (-310, 120), scale=1.5),
        place(tree(LEAF.paled(0.12), blossom=PINK), (316, 120), scale=1.4),
        _band(86, 98, WHITE, CREAM.pen(width=1.5)),
        *(place(picket, (x, 138)) for x in range(int(LEFT), int(RIGHT) + 1, 36)),
        both_sides(place(bush(LEAF.paled(0.12)), (290, 166), scale=1.1)),
        *posies,
        *stones,
    )


def flower_bed() -> str:
    """Draw bushes and flowers along the bottom of the screen; the origin is its bottom middle."""
    bushes = ((310, -40, 1.7), (170, 0, 1.5), (50, 16, 1.4))
    blooms = ((330, -70, GOLD), (236, -44, CREAM), (120, -30, LILAC))
    return both_sides(
        place(bush(), (300, 20), scale=1.6),
        *(place(bush(blossom=PARTY_COLOURS[x % 3]), (x, y), scale=size) for x, y, size in bushes),
        *(place(posy(ramp), (x, y), scale=1.9) for x, y, ramp in blooms),
    )


def _room(walls: Paint, paper: Paint, floor: Ramp, *, skirting: float) -> str:
    """Draw a papered wall above panelling, and floorboards that fan out from the skirting."""
    pen = Pen("#d3b8ec", width=1.5)
    dado = skirting - 130
    panels = (
        rectangle((x, dado + 26), (84, 74), "#f3e6ff", pen, corner=8)
        for x in range(int(LEFT) + 9, int(RIGHT), 103)
    )
    seams = "".join(f"M{board * 56},{skirting}L{board * 150},{BOTTOM}" for board in range(-7, 8))
    return stack(
        _band(TOP, dado, walls),
        _band(TOP, dado, paper),
        _band(dado, skirting, linear(WHITE, "#f5e8ff"), pen),
        *panels,
        _band(dado - 6, dado + 8, WHITE, pen),
        _band(skirting, BOTTOM, linear(floor.base, floor.light)),
        line(seams, Pen(floor.shade, width=1.5), opacity=0.5),
        _band(
            skirting,
            skirting + 30,
            linear(Stop(0, SHADOW, opacity=0.16), Stop(1, SHADOW, opacity=0)),
        ),
        _band(skirting - 16, skirting, WHITE, pen),
    )


def _rug(centre: Point, ramp: Ramp) -> str:
    """Draw a round scalloped rug."""
    edge = fluffy(
        "M-280,0C-280,-104 280,-104 280,0C280,104 -280,104 -280,0", bumps=34, flatness=0.7
    )
    rug = stack(
        path(edge, top_lit(ramp.paled(0.35)), Pen(ramp.base, width=2)),
        ellipse(ORIGIN, (236, 58), NO_FILL, Pen(WHITE, width=5, dashes="2 14")),
        ellipse(ORIGIN, (196, 44), ramp.light),
    )
    return place(rug, centre)


def _curtained_window(view: str, sky: Paint, ramp: Ramp) -> str:
    """Draw a tall window between tied curtains; the origin is the middle of its sill."""
    drape = part(
        "M118,-266H40C46,-190 80,-140 104,-112C86,-70 84,-20 88,20H124Z",
        sideways(ramp.light, ramp.base, ramp.light),
        Pen(ramp.shade, width=1.8),
        *(
            sliver(
                f"M{x},-280C{x},-200 {x / 3 + 70},-150 110,-112", ramp.shade, width=6, opacity=0.4
            )
            for x in (62, 84, 104)
        ),
    )
    bars = line("M0,0V-250M-90,-110H90", Pen(WHITE, width=6))
    return stack(
        window((170, 244), view, bars, glass=sky),
        both_sides(drape, place(bow(GOLD.paled(0.15), tails=True), (110, -110), scale=0.32)),
        place(ledge(270, GOLD.paled(0.2), height=11), (0, -274)),
    )


def _shelf(*things: str, spacing: float = 62) -> str:
    """Draw a shelf with things standing on it; the origin is the middle of its top."""
    first = -(len(things) - 1) * spacing / 2
    row = (place(thing, (first + index * spacing, 0)) for index, thing in enumerate(things))
    return stack(*row, ledge(len(things) * spacing + 20, height=12))


def _bed() -> str:
    """Draw a bed seen from its foot; the origin is on the floor below its middle."""
    wood, quilt = LILAC.paled(0.25), PINK.paled(0.2)
    pen = Pen(wood.shade, width=2)
    cover = "M-104,-128H104L128,-70V-22H-128V-70Z"
    post = rectangle((100, -240), (16, 150), cylinder(wood), pen, corner=6) + pearl(
        (108, -246), GOLD, radius=11
    )
    hem = scallops([(x, -24) for x in range(128, -129, -32)])
    return stack(
        ground_shadow((0, 0), (170, 20), opacity=0.35),
        path(
            "M-104,-110V-214C-60,-214 -50,-270 0,-270C50,-270 60,-214 104,-214V-110Z",
            top_lit(wood),
            pen,
        ),
        heart((0, -226), GOLD.paled(0.2), radius=17),
        both_sides(post, rectangle((104, -26), (18, 28), cylinder(wood), pen, corner=5)),
        rectangle(
            (-76, -178), (152, 62), linear(WHITE, CREAM.shade), CREAM.pen(width=1.8), corner=26
        ),
        path(f"M-128,-34H128V-24{hem}Z", WHITE, CREAM.pen(width=1.6)),
        part(
            cover,
            top_lit(quilt),
            Pen(quilt.shade, width=2),
            path(cover, polka_dots(spacing=30, radius=4, inset=7)),
            highlight("M-120,-70C-60,-74 40,-74 120,-70", width=6),
        ),
        rectangle((-110, -136), (220, 22), WHITE, CREAM.pen(width=1.6), corner=10),
    )


def bedroom() -> str:
    """Draw Emma's bedroom on the morning of her birthday."""
    paper = pattern(
        rectangle(ORIGIN, (32, 72), WHITE, opacity=0.3),
        path(heart_outline((48, 18), radius=6), WHITE),
        sparkle((16, 54), PEACH.base, radius=6, opacity=0.6),
        tile=(64, 72),
    )
    view = place(smiling_sun(), (-10, -170), scale=0.62) + place(cloud(), (20, -30), scale=0.7)
    pictures = (
        snapshot(heart(ORIGIN, radius=20), SKY),
        snapshot(flower(ORIGIN, LILAC, radius=22), GOLD),
    )
    return stack(
        _room(linear("#ffe9c9", "#ffdcea"), paper, WOOD.paled(0.5), skirting=130),
        place(_curtained_window(view, linear(SKY.base, SKY.light), MINT.paled(0.25)), (-200, -110)),
        place(pictures[0], (268, -140), angle=-6),
        place(pictures[1], (346, -170), angle=7),
        flags("M-370,-510C-140,-420 140,-420 370,-510"),
        both_sides(fairy_lights("M0,-640C100,-570 260,-570 370,-620")),
        place(_bed(), (-226, 200)),
        _rug((20, 310), MINT),
    )


def _jar(sweets: Ramp) -> str:
    """Draw a jar of sweets; the origin is the middle of its foot."""
    heap = ((-12, -11), (2, -10), (14, -13), (-6, -24), (9, -26), (-13, -35), (2, -39))
    return stack(
        rectangle(
            (-24, -58), (48, 58), linear(WHITE, SKY.light), Pen(SKY.base, width=1.8), corner=12
        ),
        *(pearl(at, sweets, radius=7) for at in heap),
        line("M-17,-46V-18", Pen(WHITE, width=3.5), opacity=0.8),
        rectangle((-20, -68), (40, 13), top_lit(sweets), Pen(sweets.shade, width=1.6), corner=5),
    )


def kitchen() -> str:
    """Draw the kitchen wall, with its shelves of sweets."""
    tiles = pattern(
        rectangle((2, 2), (44, 44), WHITE, corner=7, opacity=0.55),
        rectangle((50, 50), (44, 44), WHITE, corner=7, opacity=0.55),
        tile=(96, 96),
    )
    cakes = (
        place(cupcake(case, icing), scale=0.62)
        for case, icing in ((SKY, PINK), (GOLD, CREAM), (LILAC, MINT))
    )
    view = place(tree(blossom=PINK), (20, 20), scale=0.9) + place(cloud(), (-30, -170), scale=0.45)
    return stack(
        _room(linear("#bdeee6", "#dcf8ee"), tiles, WOOD.paled(0.5), skirting=420),
        place(_curtained_window(view, linear(SKY.base, SKY.light), GOLD.paled(0.25)), (190, -140)),
        place(
            _shelf(*(_jar(ramp.paled(0.15)) for ramp in (BERRY, GOLD, LILAC, PINK))), (-200, -370)
        ),
        place(_shelf(*cakes), (-290, -230)),
        flags("M-370,-620C-140,-520 140,-520 370,-620"),
    )


def party_room() -> str:
    """Draw the party room at night, hung with lights."""
    paper = pattern(
        path(star_outline((18, 18), radius=7), WHITE, opacity=0.4),
        circle((54, 54), 3, WHITE, opacity=0.4),
        tile=(72, 72),
    )
    night = stack(
        path("M-10,-214A36,36 0 1 0 34,-160A30,30 0 0 1 -10,-214Z", ball(GOLD)),
        *(
            sparkle(at, GOLD.light, radius=9)
            for at in ((-50, -70), (40, -50), (-56, -150), (50, -200))
        ),
    )
    beam = linear(Stop(0, WHITE, opacity=0.45), Stop(1, WHITE, opacity=0))
    return stack(
        _room(linear("#8f78dc", "#c79bee", "#ffc0e2"), paper, LILAC.paled(0.4), skirting=60),
        both_sides(
            place(
                _curtained_window(night, linear(LILAC.line, SKY.shade), PINK.paled(0.15)),
                (226, -130),
                scale=0.8,
            ),
            path("M0,-380L200,260H370Z", beam),
            fairy_lights("M0,-490C100,-380 260,-380 370,-450"),
        ),
        flags("M-370,-650C-140,-550 140,-550 370,-650"),
        _rug((0, 260), PINK),
    )


def party_table(*, width: float, drop: float, ramp: Ramp = PINK) -> str:
    """Draw a table in a dotted cloth with lace and bows; the origin is its top's front middle."""
    half = width / 2
    count = round(width / 40)
    hem = scallops([(half - step * width / count, drop) for step in range(count + 1)], flatness=0.7)
    lace = scallops([(half - step * width / count / 2, 14) for step in range(2 * count + 1)])
    cloth = f"M{-half},0H{half}V{drop}{hem}Z"
    notches = [step * width / count - half for step in range(count + 1)]

    def fold(x: float, colour: str, *, width: float, opacity: float) -> str:
        """Draw one fold, widest at the hem, rising towards the lace."""
        rise = f"M{x},{drop * 0.04}C{x},{drop * 0.4} {x},{drop * 0.8} {x},{drop + 14}"
        return sliver(rise, colour, width=width, opacity=opacity, skew=2.2)

    pleats = (
        *(fold(x, ramp.shade, width=13, opacity=0.5) for x in notches[1:-1]),
        *(fold(x + width / count / 2, ramp.light, width=11, opacity=0.6) for x in notches[:-1]),
    )
    return stack(
        ground_shadow((0, drop + 10), (half * 1.2, 34)),
        part(
            cloth,
            top_lit(ramp),
            ramp.pen(width=2.2),
            *pleats,
            path(cloth, polka_dots(spacing=40, radius=4, inset=10), opacity=0.7),
        ),
        path(f"M{-half},0H{half}V14{lace}Z", WHITE, CREAM.pen(width=1.8)),
        path(
            f"M{-half},0L{28 - half},-52H{half - 28}L{half},0Z",
            linear(LILAC.light, WHITE),
            CREAM.pen(width=2),
        ),
        both_sides(place(bow(MINT, tails=True), (half * 0.52, 26), scale=0.5)),
    )
