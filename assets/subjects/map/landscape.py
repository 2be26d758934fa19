"""The land and sea behind the map's places, cut into five strips.

It is drawn as one panorama in map space: x=0 is the start of the map and y=0 the top of a 640 by
960 screen. Taller screens see further up and down, and a pull sees past either end.
"""

from collections.abc import Iterator
from functools import cache, partial
from math import cos, sin, tau
from random import Random

from pipeline.outputs import Image, Output
from sketchbook.buildings import cottage, door, ledge, turret, wall
from sketchbook.geometry import ORIGIN, Point, pair, polygon, smooth_through
from sketchbook.ornaments import heart, sparkle, star
from sketchbook.palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from sketchbook.playthings import duck
from sketchbook.scenery import (
    PARTY_COLOURS,
    WOOD,
    bush,
    cloud,
    hot_air_balloon,
    lollipop,
    posy,
    rainbow,
    smiling_sun,
    tree,
)
from sketchbook.shading import ball, glow, ground_shadow, part, sliver, top_lit
from sketchbook.svg import (
    NO_FILL,
    Paint,
    Pen,
    Picture,
    Stop,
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

STRIP = (690, 1424)
TOP = -232
BOTTOM = TOP + STRIP[1]
OVERHANG = 200  # More than a pull can show past either end.
LEFT, RIGHT = -OVERHANG, 3 * STRIP[0] + OVERHANG
CUTS = (LEFT, 0, STRIP[0], 2 * STRIP[0], 3 * STRIP[0], RIGHT)
SHORE = 632
DOORSTEPS = ((450, 505), (1226, 515), (1640, 545))  # Of the three places on land.
SAND = Ramp(light="#fff6dc", base="#ffe7b8", shade="#f7cf96", line="#e0a870")
BLOSSOM = PINK.paled(0.25)
GREENERY = LEAF.paled(0.12)

CLOUDS = (
    (-120, -70, 0.8),
    (150, 150, 0.7),
    (380, -90, 1),
    (660, 90, 0.8),
    (900, -120, 0.7),
    (1080, 70, 0.6),
    (1320, -60, 1.1),
    (1480, 130, 0.7),
    (1810, -110, 0.7),
    (1880, 150, 0.6),
    (2120, -40, 0.9),
)
AIRSHIPS = (
    (110, -110, PINK),
    (620, -130, GOLD),
    (1090, -100, LILAC),
    (1640, -150, MINT),
    (1960, -120, PEACH),
)
TREES = (  # Where it stands, its size and its leaves.
    (-90, 470, 1, BLOSSOM),
    (20, 400, 0.75, GREENERY),
    (262, 400, 0.8, BLOSSOM),
    (660, 430, 0.95, GREENERY),
    (1010, 440, 0.9, BLOSSOM),
    (1430, 420, 0.85, GREENERY),
    (1810, 420, 0.7, BLOSSOM),
    (2130, 480, 1, GREENERY),
)
BUSHES = (
    (20, 520),
    (250, 508),
    (660, 512),
    (1020, 520),
    (1430, 520),
    (1840, 548),
    (2260, 540),
)
LOLLIPOPS = ((742, 508, BERRY), (958, 512, LILAC), (2050, 560, PINK), (-170, 520, MINT))
LILY_PADS = (
    (60, 1060),
    (330, 1130),
    (560, 1010),
    (860, 1100),
    (1120, 1030),
    (1420, 1120),
    (1660, 900),
    (1720, 1060),
    (2010, 1000),
    (-110, 1160),  # The last four float where only tall screens look.
    (760, 1175),
    (1290, 1180),
    (1930, 1170),
)
DUCKLINGS = ((0, 0.8), (62, 0.5), (108, 0.5))
BROODS = ((1560, 760), (450, 1150))  # Where each mother duck swims.


def _wavy(y: float, *, height: float, length: float, shift: float = 0) -> str:
    """Run a gentle wave across the whole panorama."""
    points = [
        (x, y + height * (sin(tau * x / length + shift) + 0.4 * sin(tau * x / length * 2.3)))
        for x in range(LEFT - 60, RIGHT + 120, 60)
    ]
    return f"M{pair(points[0])}{smooth_through(points)}"


def _below(edge: str) -> str:
    """Outline everything below a line across the panorama."""
    return f"{edge}V{BOTTOM + 10}H{LEFT - 60}Z"


def _fading(top: float, bottom: float, *colours: str | Stop) -> Paint:
    """Make a gradient between two heights."""
    return linear(*colours, start=(0, top), end=(0, bottom), in_pixels=True)


def _sky() -> str:
    """Draw the sky and all that floats in it."""
    blue = _fading(TOP, 320, "#8fd0fb", "#bfe8ff", "#ffe6f4")
    return stack(
        rectangle((LEFT, TOP), (RIGHT - LEFT, 700), blue),
        place(rainbow(radius=290, band=17), (850, 330), opacity=0.9),
        place(smiling_sun(), (1812, 76), scale=0.7),
        *(place(cloud(), (x, y), scale=size, mirrored=x % 40 != 0) for x, y, size in CLOUDS),
        *(place(hot_air_balloon(ramp.paled(0.15)), (x, y), scale=0.8) for x, y, ramp in AIRSHIPS),
    )


def _castle() -> str:
    """Draw the castle on the far hill; the origin is the middle of its foot."""
    walls, roof, spire = CREAM, PINK.paled(0.3), LILAC.paled(0.3)
    return stack(
        place(turret(walls, roof, width=84, height=250), (0, -6)),
        both_sides(place(turret(walls, spire, width=56, height=190), (72, -4))),
        wall((230, 110), LILAC.paled(0.5)),
        place(ledge(236), (0, -118)),
        both_sides(place(turret(walls, roof, height=140), (130, 2))),
        door((60, 84), roof),
    )


def _hills() -> str:
    """Draw two far ranges, the castle and the meadow that the town stands on."""
    far = _wavy(262, height=34, length=520, shift=1)
    near = _wavy(318, height=22, length=690, shift=3.2)
    meadow = _wavy(382, height=12, length=800)
    copses = (
        place(tree(MINT.paled(0.3)), (x, 356 + x % 13), scale=0.32)
        for x in range(LEFT, RIGHT, 97)
        if not 740 < x < 960
    )
    return stack(
        path(_below(far), _fading(220, 360, "#d9ccfa", "#f3e4fb"), Pen("#c9b6f2", width=1.5)),
        path(_below(near), _fading(290, 400, "#aeeccf", "#d6f8e0"), Pen("#86d8b8", width=1.5)),
        place(_castle(), (850, 352), scale=0.62),
        *copses,
        path(_below(meadow), _fading(370, 620, "#d3f5a6", "#a5e47c"), Pen("#92d46c", width=2)),
    )


def _paths() -> str:
    """Draw the promenade, and the lanes from it to each door and to the castle."""
    promenade = _wavy(566, height=9, length=760, shift=0.6)
    lanes = "".join(f"M{x},{y}V570" for x, y in DOORSTEPS)
    to_castle = (
        "M812,560C800,500 900,470 846,430C826,412 836,390 842,352H858"
        "C858,390 852,406 880,424C946,470 880,510 896,560Z"
    )
    edge, paving = Pen("#eba9c4", width=50), Pen("#ffe9f1", width=45)
    return stack(
        line(promenade + lanes, edge),
        path(to_castle, paving.colour, Pen(edge.colour)),
        line(promenade + lanes, paving),
        place(line(promenade, Pen(WHITE, width=11, dashes="16 34")), (0, -9)),
        place(line(promenade, Pen(PINK.light, width=10, dashes="14 36"), opacity=0.8), (25, 9)),
    )


def _sea() -> str:
    """Draw the beach and the water, with its ripples and glints."""
    beach = _wavy(SHORE - 24, height=6, length=430)
    surf = _wavy(SHORE + 22, height=9, length=370, shift=2)
    chance = Random(7)
    ripples = []
    for row, y in enumerate(range(SHORE + 90, BOTTOM, 58)):
        for x in range(LEFT + row % 2 * 90, RIGHT, 180):
            at = (x + chance.uniform(-40, 40), y + chance.uniform(-14, 14))
            crest = sliver(
                "M-36,0C-24,10 -10,10 0,0C10,10 24,10 36,0", WHITE, width=4.5, opacity=0.6
            )
            glint = sparkle(ORIGIN, radius=9, opacity=0.85)
            ripples.append(
                place(glint if chance.random() < 0.25 else crest, at, scale=0.7 + row * 0.07)
            )
    return stack(
        path(
            _below(beach),
            _fading(SHORE - 30, SHORE + 40, SAND.light, SAND.base, SAND.shade),
            Pen("#92d46c", width=2),
        ),
        path(
            _below(surf),
            _fading(SHORE, BOTTOM, "#b9f3f0", Stop(0.25, "#8fdcf6"), "#6cb6f0"),
            Pen(WHITE, width=9),
        ),
        place(line(surf, Pen(WHITE, width=3, dashes="70 26"), opacity=0.7), (10, 20)),
        *ripples,
    )


def _lily_pad(ramp: Ramp) -> str:
    """Draw a water lily on its leaf; the origin is the leaf's middle."""
    petal = path(
        "M0,0C-14,-12 -10,-30 0,-40C10,-30 14,-12 0,0Z",
        linear(WHITE, ramp.light, ramp.base),
        Pen(ramp.shade, width=1.5),
    )
    return stack(
        ellipse((0, 4), (70, 22), NO_FILL, Pen(WHITE, width=2.5), opacity=0.6),
        path(
            "M4,0L36,13C-10,26 -56,16 -56,0C-56,-24 66,-24 54,6Z",
            top_lit(LEAF),
            Pen(LEAF.shade, width=2),
        ),
        *(place(petal, (-8, 0), angle=angle) for angle in (-70, 70, -36, 36, 0)),
    )


def _sailing_boat(ramp: Ramp) -> str:
    """Draw a toy yacht; the origin is the middle of its waterline."""
    return stack(
        ellipse((0, 2), (78, 12), WHITE, opacity=0.55),
        line("M0,-20V-140", Pen(WOOD.shade, width=4)),
        path("M6,-132C40,-104 56,-66 58,-36H6Z", linear(WHITE, CREAM.shade), CREAM.pen(width=1.8)),
        path("M-6,-116C-26,-92 -42,-62 -48,-36H-6Z", top_lit(GOLD), Pen(GOLD.shade, width=1.8)),
        heart((27, -64), ramp, radius=12),
        path(
            "M-62,-28H66C58,-6 46,2 34,2H-36C-50,2 -58,-10 -62,-28Z",
            top_lit(ramp),
            ramp.pen(width=2),
        ),
        line("M-52,-19H54", Pen(WHITE, width=4)),
    )


def _whale() -> str:
    """Draw a little whale, spouting; the origin is the middle of its waterline."""
    ramp = LILAC.paled(0.1)
    body = (
        "M-84,0C-96,-92 20,-104 48,-40C56,-22 76,-26 78,-50C62,-54 58,-70 62,-80"
        "C74,-78 84,-72 88,-64"
        "C96,-72 108,-74 118,-70C116,-58 108,-50 98,-48C100,-24 90,-6 78,2Q0,16 -84,0Z"
    )
    jet = sliver("M0,0C0,-30 12,-52 34,-38", WHITE, width=11, skew=1.8) + circle(
        (40, -26), 4, WHITE
    )
    return stack(
        ellipse((0, 4), (116, 18), WHITE, opacity=0.55),
        place(both_sides(jet), (-24, -78)),
        part(body, ball(ramp), ramp.pen(width=2), ellipse((-56, 8), (56, 22), WHITE, opacity=0.85)),
        sliver("M-68,-50C-58,-66 -44,-72 -28,-72", WHITE, width=6, opacity=0.8),
        line("M-42,-36Q-34,-46 -26,-36M-72,-22Q-58,-10 -44,-20", ramp.pen(width=2.6)),
        glow((-22, -22), (14, 10), PINK.base),
    )


def _ferris_wheel() -> str:
    """Draw the big wheel; the origin is on the ground below its hub."""
    radius, hub = 122, (0, -190)
    seats = [
        (radius * cos(tau * seat / 8 + 0.39), radius * sin(tau * seat / 8 + 0.39))
        for seat in range(8)
    ]
    frame = "".join(f"M0,0L{pair(seat)}" for seat in seats)

    def cabin(ramp: Ramp) -> str:
        """Draw a cabin that hangs from the origin."""
        pen = Pen(ramp.shade, width=1.8)
        return stack(
            rectangle((-16, 8), (32, 24), WHITE, pen, opacity=0.9),
            path("M-22,12C-20,-8 20,-8 22,12Z", top_lit(ramp), pen),
            path("M-21,27H21C21,52 -21,52 -21,27Z", ball(ramp), pen),
        )

    rims = (
        circle(ORIGIN, reach, NO_FILL, pen)
        for reach in (radius, 70)
        for pen in (Pen(PINK.base, width=9), Pen(WHITE, width=5))
    )
    wheel = stack(
        line(frame, Pen(LILAC.base, width=6)),
        line(frame, Pen(WHITE, width=3)),
        *rims,
        *(place(cabin(PARTY_COLOURS[index % 6]), seat) for index, seat in enumerate(seats)),
    )
    legs = "M-62,0L0,-190L62,0"
    return stack(
        ground_shadow((4, 6), (120, 16), opacity=0.3),
        place(wheel, hub),
        line(legs, Pen(LILAC.shade, width=14)),
        line(legs, Pen(LILAC.light, width=10)),
        star(hub, radius=30),
        place(ledge(170, LILAC.paled(0.3)), (0, -6)),
    )


def _parasol(ramp: Ramp) -> str:
    """Draw a beach umbrella over a towel; the origin is the foot of its pole."""
    canopy = "M-52,-56C-46,-102 46,-102 52,-56Q35,-66 18,-56Q0,-66 -18,-56Q-35,-66 -52,-56Z"
    stripe = path("M0,-92Q-18,-80 -18,-54H18Q18,-80 0,-92Z", WHITE, opacity=0.9)
    shade = line("M0,0V-70", Pen(WOOD.shade, width=3.5)) + part(
        canopy, ball(ramp), Pen(ramp.shade, width=1.8), stripe
    )
    towel = path(
        polygon((-8, -6), (58, -6), (70, 10), (0, 10)), ramp.light, Pen(ramp.base, width=1.6)
    )
    return towel + place(shade, angle=10)


def _town() -> str:
    """Draw the houses, trees and flowers between the places, the farthest first."""
    things: list[tuple[Point, str]] = [
        ((140, 470), place(cottage(GOLD.paled(0.2), SKY.paled(0.2)), scale=0.9)),
        ((1932, 480), place(_ferris_wheel(), scale=0.92)),
        *(((x, y), place(tree(leaves, blossom=CREAM), scale=size)) for x, y, size, leaves in TREES),
        *(
            (at, place(bush(GREENERY, blossom=PARTY_COLOURS[at[0] // 10 % 4]), scale=0.75))
            for at in BUSHES
        ),
        *(((x, y), place(lollipop(ramp), scale=0.75)) for x, y, ramp in LOLLIPOPS),
        *(
            ((x, 630), place(_parasol(ramp), scale=0.85))
            for x, ramp in ((-330, GOLD), (70, BERRY), (640, LILAC), (1400, SKY), (1900, BERRY))
        ),
    ]
    chance = Random(3)
    for index, x in enumerate(range(LEFT, RIGHT, 46)):
        at = (x, chance.choice((528, 604)) + chance.uniform(-4, 4))
        things.append((at, place(posy((PINK, CREAM, LILAC, GOLD)[index % 4]), scale=0.62)))
    return stack(*(place(art, at) for at, art in sorted(things, key=lambda thing: thing[0][1])))


def _afloat() -> str:
    """Draw what floats on the sea, clear of the lanes that the floating places slide along."""
    ducks = (
        place(duck(), (left + x, top + x / 8), scale=size)
        for left, top in BROODS
        for x, size in DUCKLINGS
    )
    return stack(
        place(_sailing_boat(BERRY), (1890, 830), scale=1.1),
        place(_sailing_boat(LILAC), (560, 750), scale=0.62),
        place(_sailing_boat(MINT), (1060, 1165), scale=0.7),
        *ducks,
        place(_whale(), (528, 904), scale=0.8),
        *(place(_lily_pad(PARTY_COLOURS[index % 2 * 3]), at) for index, at in enumerate(LILY_PADS)),
    )


@cache
def panorama() -> str:
    """Draw the whole landscape."""
    return stack(_sky(), _hills(), _paths(), _sea(), _town(), _afloat())


def strip(index: int) -> Picture:
    """Cut out one strip, counted from the far left."""
    left, right = CUTS[index : index + 2]
    return Picture(panorama(), size=(right - left, STRIP[1]), top_left=(left, TOP))


def outputs() -> Iterator[Output]:
    """List the strips."""
    for index in range(5):
        yield Image(f"bg/map/{index + 1}.png", partial(strip, index))
