"""The places with a roof: the sitting room, the ballroom and the big top."""

from itertools import cycle

from .. import buildings, playthings, scenery, trinkets
from ..accessories import tiara
from ..geometry import ORIGIN, drum, oval, polygon, rounded_box, scallops, symmetric
from ..ornaments import bow, flower, heart, heart_outline, pearl, star, star_outline
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from ..props import round_gift, square_gift
from ..scenery import PARTY_COLOURS, WOOD
from ..shading import ball, cylinder, glow, ground_shadow, highlight, part, sliver, top_lit
from ..svg import Pen, both_sides, circle, ellipse, line, linear, path, pattern, place, rectangle
from ..svg import sideways, stack
from ..wardrobe import cloth
from ..wardrobe.critters import bear_face, bunny_face, kitten_face
from .staging import FLOOR_Y, LEFT, MIDDLE, RIGHT, TOP
from .staging import backdrop, band, either_side, glitter, hung, set_out, strewn, tiled_floor

GILT = GOLD.paled(0.15)
PAINTWORK = Pen("#d3a8d8", width=1.6)


def presents() -> str:
    """Draw a heap of three presents, 190 wide; the origin is the middle of its foot."""
    return stack(
        place(square_gift(playthings.DOTTED_MINT, width=84, height=76), (-30, -10)),
        place(square_gift(playthings.STARRY_PINK, width=52, height=44), (-26, -100)),
        place(round_gift(playthings.STRIPED_GOLD, radius=36, height=50), (46, 4)),
    )


def soft_toy(face: str, ramp: Ramp) -> str:
    """Draw a sitting toy 100 high with this face; the origin is the middle of its foot."""
    fur, pen = ball(ramp), ramp.pen(width=1.6)
    return stack(
        ground_shadow((2, 0), (46, 9)),
        both_sides(ellipse((25, -34), (9, 17), fur, pen, angle=-40)),
        ellipse((0, -26), (24, 26), fur, pen),
        ellipse((0, -22), (14, 16), ramp.light),
        both_sides(circle((22, -9), 12, fur, pen), circle((23, -8), 6, PINK.light)),
        place(face, (0, -68), scale=1.1),
        place(bow(BERRY, line_width=5), (0, -43), scale=0.26),
    )


def _drape(ramp: Ramp, *, width: float, height: float) -> str:
    """Draw a left curtain, tied back; the origin is its top left corner."""
    tie = height * 0.62
    outline = (
        f"M0,0H{width}C{width},{tie * 0.5} {width * 0.6},{tie * 0.85} {width * 0.3},{tie}"
        f"C{width * 0.5},{tie + 40} {width * 0.55},{height - 40} {width * 0.55},{height}H0Z"
    )
    folds = (
        sliver(
            f"M{x},-20C{x},{tie * 0.5} {x * 0.6},{tie * 0.8} {x * 0.25},{tie}",
            ramp.shade,
            width=9,
            opacity=0.5,
        )
        + sliver(
            f"M{x * 0.25},{tie}C{x * 0.4},{tie + 30} {x * 0.5},{height} {x * 0.5},{height + 40}",
            ramp.shade,
            width=7,
            opacity=0.5,
        )
        for x in (width * 0.25, width * 0.52, width * 0.8)
    )
    curtain = part(
        outline, sideways(ramp.base, ramp.light, ramp.base), Pen(ramp.shade, width=2), *folds
    )
    return curtain + place(bow(GILT, tails=True, line_width=4), (width * 0.18, tie), scale=0.4)


def _valance(ramp: Ramp, *, bottom: float) -> str:
    """Draw striped scallops, tipped with beads, that hang from the ceiling to a height."""
    joins = [(x, bottom) for x in range(RIGHT, LEFT - 1, -91)]
    outline = f"M{LEFT},{TOP}H{RIGHT}V{bottom}{scallops(joins, flatness=0.62)}Z"
    stripes = path(outline, cloth.stripes(width=14, angle=90), opacity=0.5)
    beads = (pearl((x, y + 10), GOLD, radius=7) for x, y in joins)
    return stack(part(outline, top_lit(ramp), Pen(ramp.shade, width=2), stripes), *beads)


# The sitting room


def _sofa() -> str:
    """Draw a buttoned sofa 290 wide with two cushions; the origin is the middle of its foot."""
    ramp = LILAC.paled(0.15)
    pen = ramp.pen(width=1.6)
    back = symmetric(
        "M0,-176 C40,-176 60,-156 90,-160 C130,-164 132,-110 126,-60 C80,-60 40,-60 0,-60"
    )
    buttons = (pearl((x, -136 + x % 60), CREAM, radius=4) for x in range(-90, 91, 30))
    return stack(
        ground_shadow((4, 0), (180, 20)),
        both_sides(path("M100,-24H122L116,2H106Z", cylinder(GILT), GILT.pen(width=1.5))),
        part(
            back,
            ball(ramp),
            pen,
            *buttons,
            highlight("M-112,-140C-100,-156 -70,-150 -40,-164", width=6),
        ),
        heart((-74, -104), PINK, radius=32, angle=-12),
        star((78, -106), GILT, radius=38, angle=10),
        rectangle((-130, -50), (260, 30), top_lit(ramp), pen, corner=10),
        both_sides(
            rectangle((0, -80), (114, 34), linear(ramp.light, ramp.base), pen, corner=15),
            rectangle((108, -108), (38, 88), cylinder(ramp), pen, corner=19),
        ),
    )


def _shelf(*things: str) -> str:
    """Draw a wall shelf 170 wide under some things; the origin is the middle of its top."""
    bracket = path("M50,8V36Q52,14 72,8Z", WHITE, PAINTWORK)
    return stack(
        ground_shadow((0, 18), (100, 14), opacity=0.2),
        both_sides(bracket),
        rectangle((-85, 0), (170, 11), linear(WHITE, CREAM.shade), PAINTWORK, corner=5),
        *things,
    )


def _books(count: int) -> str:
    """Draw a row of books; the origin is its bottom left corner."""
    books = []
    for index, ramp in zip(range(count), cycle(PARTY_COLOURS)):
        x, height = index * 15, 46 + index * 7 % 17
        books += [
            rectangle((x, -height), (15, height), cylinder(ramp), ramp.pen(width=1.2), corner=3),
            line(f"M{x + 3},{9 - height}h9M{x + 3},-9h9", Pen(WHITE, width=2)),
        ]
    return stack(*books)


def _vase(ramp: Ramp) -> str:
    """Draw a jug of flowers 100 high; the origin is the middle of its foot."""
    blooms = ((-22, -72, GOLD), (22, -74, LILAC), (0, -90, PINK), (0, -64, BERRY))
    jug = symmetric("M0,-48 C8,-48 14,-48 14,-46 C6,-34 34,-18 12,0 C8,0 4,0 0,0")
    return stack(
        both_sides(place(trinkets.sprig(LEAF), (0, -46), scale=0.8, angle=-20)),
        *(
            line(f"M0,-40L{x},{y}", Pen(LEAF.shade)) + flower((x, y), tint, radius=15)
            for x, y, tint in blooms
        ),
        path(jug, ball(ramp), ramp.pen(width=1.5)),
        highlight("M-10,-26C-15,-20 -15,-12 -10,-6", width=4),
    )


def _portrait(face: str, ramp: Ramp) -> str:
    """Draw a pet's picture in an oval frame; the origin is its centre."""
    return stack(
        ground_shadow((3, 6), (58, 66), opacity=0.25),
        ellipse(ORIGIN, (44, 52), top_lit(GILT), GILT.pen(width=1.5)),
        part(
            oval(ORIGIN, (36, 44)),
            linear(WHITE, ramp.light),
            GILT.pen(width=1.2),
            place(face, (0, 8)),
        ),
        place(bow(ramp, line_width=4), (0, -52), scale=0.34),
    )


def bay_window() -> str:
    """Draw a wide window on the garden, between curtains; the origin is the middle of its sill."""
    view = part(
        buildings.arch((230, 350)),
        linear(SKY.base, SKY.light, WHITE),
        PAINTWORK,
        place(scenery.rainbow(radius=150, band=10), (30, -110)),
        set_out(scenery.cloud(), (-60, -250, 0.4), (70, -290, 0.34)),
        ellipse((-50, 10), (200, 100), top_lit(LEAF.paled(0.3))),
        set_out(scenery.tree(blossom=PINK), (84, -24, 0.8), (-84, -50, 0.6)),
        line("M0,0V-350M-115,-120H115M-115,-236H115", Pen(WHITE, width=6)),
    )
    return stack(
        place(path(buildings.arch((254, 370)), WHITE, PAINTWORK), (0, 8)),
        view,
        buildings.ledge(280),
        rectangle((-176, -376), (352, 9), top_lit(GILT), GILT.pen(width=1.4), corner=4),
        both_sides(
            place(_drape(PINK.paled(0.2), width=96, height=420), (-166, -372)),
            pearl((180, -372), GOLD, radius=10),
        ),
    )


def sitting_room() -> str:
    """Draw the sitting room at home, decked with flags and balloons."""
    paper = pattern(
        rectangle(ORIGIN, (30, 64), WHITE, opacity=0.35),
        path(heart_outline((45, 16), radius=6), PEACH.base, opacity=0.5),
        flower((15, 48), PINK.paled(0.4), radius=7),
        tile=(60, 64),
    )
    panels = (
        rectangle((x, 500), (78, 84), "#d2f5ea", Pen("#96dcc8", width=2), corner=8)
        for x in range(-52, RIGHT, 95)
    )
    return stack(
        backdrop("#ffdfb8", "#fff3d6"),
        band(TOP, 480, paper),
        band(478, FLOOR_Y, linear("#e6fff6", "#b9eedd")),
        *panels,
        band(470, 484, WHITE, PAINTWORK),
        band(FLOOR_Y - 18, FLOOR_Y, WHITE, PAINTWORK),
        tiled_floor(linear("#f2c0a0", "#ffe2c4"), "#f7cfae", width=46, depths=(620, 690, 800, 960)),
        place(bay_window(), (400, 440)),
        place(_shelf(place(_books(6), (-72, 0)), place(_vase(SKY), (50, 0), scale=0.8)), (84, 232)),
        place(_portrait(kitten_face(PEACH), SKY), (628, 190), scale=0.9),
        place(_portrait(bunny_face(CREAM), MINT), (-8, 330), scale=0.7),
        place(_sofa(), (500, 648)),
        place(scenery.balloon_bunch((MINT, GOLD, BERRY), height=150), (616, 546)),
        _valance(MINT.paled(0.2), bottom=-196),
        *(
            hung(star(ORIGIN, ramp, radius=24), at)
            for ramp, at in (
                (GOLD, (80, -90)),
                (SKY, (250, -120)),
                (PINK, (400, -80)),
                (LILAC, (560, -110)),
            )
        ),
        scenery.flags("M-44,60C60,130 220,100 320,10"),
        scenery.flags("M320,10C420,70 580,80 684,0"),
        place(bow(PINK, tails=True), (MIDDLE, 12), scale=0.45),
        set_out(presents(), (90, 1110, 1.2), (640, 740, 0.75)),
        place(soft_toy(bear_face(WOOD), WOOD), (540, 1090), scale=1.4),
        set_out(playthings.party_hat(SKY), (420, 1040, 0.8)),
    )


# The ballroom


def _column() -> str:
    """Draw a fluted column wound with roses, from the ceiling to the floor, on x=0."""
    marble = Ramp(light=WHITE, base="#fbf0ff", shade="#dcc4f2", line="#b793dc")
    shaft = part(
        rounded_box((-26, TOP), (52, 850), corner=2),
        cylinder(marble),
        marble.pen(width=1.6),
        line(stack(*(f"M{x},{TOP}V610" for x in (-14, 0, 14))), Pen(marble.shade, width=3)),
    )
    vine = (
        line(f"M-27,{y}Q0,{y + 34} 27,{y + 40}", Pen(LEAF.base, width=4))
        + cloth.rose((-14, y + 14), PINK, radius=10)
        + cloth.rose((14, y + 36), CREAM, radius=8)
        for y in range(110, 540, 100)
    )
    collars = (
        rectangle((-half, y), (2 * half, 18), cylinder(GILT), GILT.pen(width=1.5), corner=7)
        for half, y in ((40, 44), (33, 62), (33, 604), (42, 622))
    )
    return stack(ground_shadow((4, 640), (66, 12)), shaft, *vine, *collars)


def _night_window(width: float, height: float) -> str:
    """Draw a gilded window on far towers under the stars; the origin is the middle of its sill."""
    outline = buildings.arch((width, height))
    bars = f"M0,0V{-height}" + stack(*(f"M{-width},{-y}H{width}" for y in range(110, height, 110)))
    return part(
        outline,
        linear("#6f66d6", "#b795f0", "#ffcfe6"),
        Pen(GILT.shade, width=11),
        path(outline, cloth.stars(spacing=52)),
        set_out(buildings.turret(LILAC, PINK), (-36, 30, 0.6), (34, 20, 0.8)),
        line(bars, Pen(GILT.base, width=3)),
    ) + line(outline, Pen(GILT.light, width=5))


def _chandelier() -> str:
    """Draw a chandelier 220 wide with candles and drops; the origin is its hub."""
    arms = []
    for x, y in ((104, -6), (54, 8)):
        curl = f"M0,10C{x * 0.4},56 {x},56 {x},{y}"
        arms += [
            line(curl, GILT.pen(width=7)),
            line(curl, Pen(GILT.base, width=4)),
            place(trinkets.gem(SKY), (x * 0.7, 62), scale=0.45),
            glow((x, y - 40), (34, 34), GOLD.light),
            rectangle((x - 5, y - 30), (10, 30), cylinder(CREAM), CREAM.pen(width=1.2), corner=3),
            ellipse((x, y - 39), (5, 9), ball(GOLD), Pen(GOLD.shade, width=1)),
            ellipse((x, y), (14, 5), top_lit(GILT), GILT.pen(width=1.3)),
        ]
    hub = (pearl((0, y), GOLD, radius=radius) for y, radius in ((-34, 8), (-16, 11), (10, 17)))
    return stack(both_sides(*arms), *hub, place(trinkets.gem(PINK), (0, 50), scale=0.7))


def _throne() -> str:
    """Draw a velvet throne under a tiara; the origin is the middle of its foot."""
    velvet, pen = BERRY.paled(0.2), GILT.pen(width=1.6)
    return stack(
        ground_shadow((3, 0), (90, 14)),
        place(path(buildings.arch((108, 200)), top_lit(GILT), pen), (0, -40)),
        place(
            part(
                buildings.arch((86, 170)),
                ball(velvet),
                pen,
                path(buildings.arch((86, 170)), cloth.argyle(velvet.shade), opacity=0.5),
            ),
            (0, -58),
        ),
        place(tiara(), (0, -236)),
        rectangle((-56, -76), (112, 30), top_lit(velvet), velvet.pen(width=1.5), corner=14),
        rectangle((-58, -52), (116, 18), top_lit(GILT), pen, corner=5),
        both_sides(
            rectangle((50, -104), (15, 106), cylinder(GILT), pen, corner=6),
            pearl((57, -108), GOLD, radius=12),
        ),
    )


def ballroom() -> str:
    """Draw a castle's ballroom by night, with a marble floor and chandeliers."""
    swags = (
        part(
            f"M{x},-196Q{x + 91},-160 {x + 182},-196Q{x + 91},-50 {x},-196Z",
            top_lit(BERRY.paled(0.25)),
            Pen(BERRY.shade, width=2),
            highlight(
                f"M{x + 30},-170C{x + 70},-140 {x + 110},-140 {x + 150},-170", width=6, opacity=0.5
            ),
        )
        for x in range(LEFT, RIGHT, 182)
    )
    urn = place(_vase(GILT), scale=1.9)
    return stack(
        backdrop("#e9c4f5", "#ffdcec", "#ffe9f2"),
        place(band(TOP, FLOOR_Y, cloth.argyle(WHITE)), opacity=0.35),
        band(520, FLOOR_Y, linear(WHITE, LILAC.light), PAINTWORK),
        band(512, 524, top_lit(GILT), Pen(GILT.shade, width=1.4)),
        tiled_floor(
            linear("#f6ebff", WHITE),
            "#d5bdf5",
            width=58,
            depths=(620, 652, 694, 750, 824, 920, 1044),
        ),
        place(_night_window(190, 480), (MIDDLE, 500)),
        either_side(
            place(_night_window(124, 380), (76, 500)),
            place(_column(), (182, 0)),
            place(_column(), (-30, 0)),
        ),
        place(_throne(), (580, 664)),
        *swags,
        band(TOP, -190, top_lit(GILT), Pen(GILT.shade, width=2)),
        *(heart((x, -192), BERRY, radius=14) for x in range(LEFT, RIGHT + 1, 182)),
        hung(_chandelier(), (MIDDLE, -20), GILT.shade),
        either_side(hung(place(_chandelier(), scale=0.6), (76, 130), GILT.shade)),
        either_side(ground_shadow((74, 1130), (70, 14)), place(urn, (70, 1130))),
        strewn(
            [heart(ORIGIN, PINK, radius=7), heart(ORIGIN, BERRY, radius=5)],
            900,
            1190,
            gap=110,
            tilt=60,
        ),
        glitter(0, 480, gap=150),
    )


# The big top


def _canvas(apex: float, hem: float, ramp: Ramp, *, spread: float) -> str:
    """Draw striped canvas that fans out from above the middle to a scalloped hem."""
    gores = []
    for index in range(-6, 7):
        tint = CREAM if index % 2 else ramp
        left, right = (MIDDLE + (index + side) * 60 for side in (-0.5, 0.5))
        top_left, top_right = (MIDDLE + (x - MIDDLE) * spread for x in (left, right))
        outline = f"M{top_left},{apex}L{left},{hem}A30,24 0 0 0 {right},{hem}L{top_right},{apex}Z"
        gores.append(
            path(outline, linear(tint.shade, tint.base, tint.light), Pen(ramp.shade, width=1.4))
        )
    return stack(*gores)


def _circus_drum(ramp: Ramp) -> str:
    """Draw a performer's drum 120 wide; the origin is the centre of its foot."""
    zigzag = polygon(*((x, -62 if x % 40 else 4) for x in range(-80, 81, 20)), (80, 30), (-80, 30))
    return stack(
        ground_shadow((4, 6), (86, 22)),
        part(
            drum((60, 16), top=-64, bottom=0),
            cylinder(ramp),
            ramp.pen(width=1.6),
            path(zigzag, WHITE, opacity=0.75),
        ),
        ellipse((0, -64), (62, 17), linear(GOLD.light, GOLD.base), GILT.pen(width=1.6)),
    )


def _star_ball(ramp: Ramp) -> str:
    """Draw a juggler's ball 80 across; the origin is where it rests."""
    return part(
        oval((0, -40), (40, 40)),
        ball(ramp),
        ramp.pen(width=1.6),
        line("M-44,-52Q0,-18 44,-36", Pen(WHITE, width=26), opacity=0.85),
        path(star_outline((-2, -33), radius=14), BERRY.base),
        highlight("M-30,-56C-26,-68 -16,-74 -6,-75", width=5),
    )


def _trapeze(rider: str) -> str:
    """Draw a trapeze with someone on it; the origin is the middle of its bar."""
    ropes = both_sides(
        line("M44,0V-520", Pen(GOLD.light, width=3)), pearl((48, 3), BERRY, radius=7)
    )
    return (
        rectangle((-48, -1), (96, 8), top_lit(GILT), GILT.pen(width=1.4), corner=4) + ropes + rider
    )


def big_top() -> str:
    """Draw the inside of a circus tent, where toys perform."""
    doorway = buildings.arch((300, 440))
    ring = (
        rectangle((x, 580), (56, 52), top_lit(ramp), Pen(ramp.shade, width=1.4))
        + star((x + 28, 607), radius=13)
        for x, ramp in zip(range(LEFT, RIGHT, 56), cycle((BERRY.paled(0.2), CREAM)))
    )
    stage = stack(
        path(buildings.arch((336, 458)), top_lit(GILT), GILT.pen(width=1.8)),
        part(
            doorway,
            linear("#7a62d0", "#c7a8f7"),
            GILT.pen(width=1.8),
            path(doorway, cloth.stars(GOLD.light, spacing=60)),
            both_sides(place(_drape(BERRY.paled(0.15), width=150, height=450), (-152, -444))),
        ),
        scenery.fairy_lights(
            "M-159,-8C-159,-100 -159,-200 -159,-290C-159,-504 159,-504 159,-290C159,-200 159,-100 159,-8",
            spacing=34,
        ),
    )
    sawdust = [star(ORIGIN, ramp.paled(0.2), radius=8) for ramp in PARTY_COLOURS]
    return stack(
        backdrop("#f58ca8", "#ffc4d6"),
        _canvas(40, 640, SKY.paled(0.25), spread=0.96),
        place(stage, (360, 590)),
        band(FLOOR_Y, 1196, linear("#fbd596", "#fff0c9")),
        glow((MIDDLE, 800), (420, 190), WHITE, opacity=0.8),
        strewn(sawdust, 650, 1190, gap=96, tilt=40),
        *ring,
        band(570, 584, top_lit(GILT), GILT.pen(width=1.4)),
        place(_trapeze(soft_toy(bunny_face(CREAM), CREAM)), (92, 244), angle=5),
        place(_trapeze(soft_toy(kitten_face(PEACH), PEACH)), (580, 240), angle=-7),
        _canvas(TOP - 10, 60, BERRY.paled(0.15), spread=0.45),
        scenery.flags("M-44,-120C120,-20 520,-20 684,-120"),
        place(_circus_drum(MINT), (600, 680)),
        place(_star_ball(LILAC), (600, 618)),
        place(soft_toy(bear_face(WOOD), WOOD), (600, 544)),
        place(_circus_drum(PINK), (100, 1110), scale=1.3),
        set_out(_star_ball(SKY), (540, 1120, 1.4), (100, 1030, 0.8)),
    )
