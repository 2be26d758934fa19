"""The dressing room, in screen space, with enough all round it for the widest and tallest screens."""

from math import cos, pi, sin, tau

from .accessories import handbag, little_dress, shoe
from .geometry import ORIGIN, Point, drum, fluffy, on_ellipse, polygon, scallops
from .ornaments import bow, flower, heart, heart_outline, pearl, polka_dots, sparkle, star
from .palette import BERRY, GOLD, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE, Ramp
from .props import Wrapping, bunting, round_gift, square_gift
from .rooms import BRASS, SCREEN_HEIGHT, SCREEN_WIDTH, WOODWORK_LINE
from .shading import ball, cylinder, glow, ground_shadow, part, sliver
from .svg import (
    NO_FILL,
    Pen,
    Stop,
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
    stretch,
)

STAGE_X = 315  # Her centre line.
FLOOR_Y = 712
LEFT, TOP = -50, -240
WIDTH, BOTTOM = SCREEN_WIDTH - 2 * LEFT, SCREEN_HEIGHT - TOP

WARDROBE = Ramp(light="#ffe3ef", base="#f7c4dc", shade="#e79cc4", line="#d98cb6")


def _panelled_wall() -> str:
    """Draw trellis wallpaper above white panelling, in screen space."""
    trellis = pattern(
        line("M0,28L28,0L56,28L28,56Z", Pen(WHITE, width=1.5), opacity=0.55),
        path(heart_outline((28, 28), radius=4.5), WHITE, opacity=0.8),
        tile=(56, 56),
    )
    pen = Pen(WOODWORK_LINE, width=1.5)
    panels = (
        rectangle((x, 586), (86, 90), "#f3e6ff", Pen("#dcc4f2", width=2), corner=8)
        for x in range(-94, WIDTH, 106)
    )
    return stack(
        rectangle((LEFT, TOP), (WIDTH, FLOOR_Y - TOP), linear("#c4eef0", "#e2faf4")),
        rectangle((LEFT, TOP), (WIDTH, 560 - TOP), trellis),
        rectangle((LEFT, 560), (WIDTH, 150), linear(WHITE, "#f5e8ff"), pen),
        *panels,
        rectangle((LEFT, 552), (WIDTH, 14), WHITE, pen, corner=4),
        rectangle((LEFT, 694), (WIDTH, 18), WHITE, pen, corner=3),
    )


def _floorboards() -> str:
    """Draw boards that fan out towards the viewer, in screen space."""
    pen = Pen("#e8ae9a", width=1.5)
    seams = (
        f"M{STAGE_X + board * 52},{FLOOR_Y}L{STAGE_X + board * 154},{BOTTOM}"
        for board in range(-7, 8)
    )
    wood = linear("#f7cdb8", "#ffe6d0")
    wall_shadow = linear(Stop(0, SHADOW, opacity=0.16), Stop(1, SHADOW, opacity=0))
    return stack(
        rectangle((LEFT, FLOOR_Y), (WIDTH, BOTTOM - FLOOR_Y), wood),
        *(line(seam, pen, opacity=0.6) for seam in seams),
        rectangle((LEFT, FLOOR_Y), (WIDTH, 30), wall_shadow),
    )


def _fairy_light(centre: Point) -> str:
    """Draw a tiny glowing bulb round a centre."""
    return glow(centre, (14, 14), "#fff0a0") + circle(centre, 4.6, WHITE, Pen(BRASS, width=1.2))


def _sunburst(centre: Point) -> str:
    """Draw eighteen faint rays spreading from a centre."""
    radii = (600, 600)
    turns = (ray * tau / 18 for ray in range(18))
    rays = (
        polygon(centre, on_ellipse(centre, radii, turn), on_ellipse(centre, radii, turn + 0.15))
        for turn in turns
    )
    return stack(*(path(ray, WHITE, opacity=0.28) for ray in rays))


def _alcove() -> str:
    """Draw an arch of fairy lights, brightest where the girl stands, in screen space."""
    spring_y = 212  # Where the sides begin to curve.
    light_radius = 196

    def arch(radius: int) -> str:
        """Outline a round-topped doorway standing on the floor."""
        left, right = STAGE_X - radius, STAGE_X + radius
        return f"M{left},{FLOOR_Y}V{spring_y}A{radius},{radius} 0 0 1 {right},{spring_y}V{FLOOR_Y}Z"

    overhead = [
        (STAGE_X + light_radius * cos(turn), spring_y - light_radius * sin(turn))
        for turn in (step * pi / 14 for step in range(15))
    ]
    down_the_sides = [
        (x, spring_y + row * 44)
        for x in (STAGE_X - light_radius, STAGE_X + light_radius)
        for row in range(1, 12)
    ]
    backdrop = radial("#fdf8ff", "#e6dcff", "#c9c2fa", centre=(0.5, 0.42), radius=0.66)
    return stack(
        path(arch(radius=204), WHITE, Pen(WOODWORK_LINE, width=2)),
        part(arch(radius=188), backdrop, Pen(BRASS, width=3), _sunburst((STAGE_X, 400))),
        *(_fairy_light(centre) for centre in (*overhead, *down_the_sides)),
    )


def _hanging_dress(ramp: Ramp) -> str:
    """Draw a long dress on a hanger; the origin is the neck of the hanger."""
    hanger = line("M-16,14L0,0L16,14M0,0V-5a5,5 0 1 0 -5,-5", Pen(WHITE, width=2.6))
    dress = stretch(little_dress(ramp, line_width=1), wider=1.15, taller=2.3)
    return hanger + place(dress, (0, 68))


def _wardrobe() -> str:
    """Draw an open wardrobe of dresses and shoes round x=32, standing on the floor."""
    pen, thin_pen = WARDROBE.pen(width=1.8), WARDROBE.pen(width=1.6)
    recess = linear(WARDROBE.shade, WARDROBE.base)
    gilt = GOLD.paled(0.2)
    cabinet = stack(
        ground_shadow((46, 750), (100, 14), opacity=0.3),
        rectangle((90, 724), (16, 28), WARDROBE.base, thin_pen, corner=5),
        path("M-54,262C-24,214 86,214 118,262Z", WARDROBE.light, pen),
        heart((32, 243), gilt, radius=9),
        rectangle((-54, 262), (168, 470), WARDROBE.light, pen, corner=8),
        rectangle((-58, 256), (178, 13), WHITE, pen, corner=6),
    )
    rail = stack(
        rectangle((-44, 282), (146, 226), recess, thin_pen, corner=8),
        rectangle((-44, 302), (146, 6), "#ffe49a", Pen("#d9a24a", width=1.2), corner=3),
        *(
            place(_hanging_dress(ramp.paled(0.15)), (x, 316))
            for x, ramp in ((-8, GOLD), (30, SKY), (68, LILAC))
        ),
    )
    shelf = stack(
        rectangle((-44, 520), (146, 72), recess, thin_pen, corner=8),
        place(shoe(MINT.paled(0.15)), (10, 574), scale=0.9),
        place(shoe(GOLD.paled(0.15)), (66, 574), scale=0.9),
    )
    drawer = stack(
        rectangle(ORIGIN, (146, 52), "#fff4f9", Pen("#e3a3c6", width=1.6), corner=8),
        heart((76, 26), gilt, radius=8),
    )
    return stack(cabinet, rail, shelf, place(drawer, (-44, 604)), place(drawer, (-44, 666)))


def _hat_shelves() -> str:
    """Draw two shelves of hat boxes and bags on the left wall."""
    pen = Pen(WOODWORK_LINE, width=1.6)
    shelf = stack(
        ground_shadow((30, 16), (84, 12), opacity=0.2),
        path("M64,8V34Q66,14 88,8Z", WHITE, pen),
        rectangle((LEFT, 0), (152, 10), WHITE, pen, corner=5),
    )
    dots = polka_dots(spacing=14, radius=2, inset=4)
    hat_box = Wrapping(paper=PEACH.paled(0.3), motif=dots, ribbon=LILAC.paled(0.2))
    return stack(
        place(shelf + place(round_gift(hat_box, radius=30, height=38), (44, -6)), (0, 330)),
        place(shelf + place(handbag(PINK.paled(0.25)), (58, -23), scale=1.1), (0, 470)),
        place(handbag(MINT.paled(0.25)), (-6, 447), scale=1.1),
    )


def _lantern(ramp: Ramp, at: Point, *, radius: float) -> str:
    """Draw a paper lantern hanging from the ceiling."""
    pen = Pen(ramp.shade, width=1.5)
    ribs = (
        ellipse(ORIGIN, (radius * share, radius), NO_FILL, pen, opacity=0.5) for share in (0.3, 0.7)
    )
    caps = (rectangle((-9, y - 4), (18, 8), WHITE, pen, corner=3) for y in (-radius, radius))
    paper = stack(
        glow(ORIGIN, (radius * 1.8, radius * 1.8), "#fffbd6"),
        circle(ORIGIN, radius, ball(ramp), pen),
        *ribs,
        *caps,
    )
    return line(f"M{at[0]},{TOP}V{at[1]}", Pen(WHITE, width=2)) + place(paper, at)


def _ceiling() -> str:
    """Draw the valance, lanterns and stars that only a tall screen shows."""
    joins = [(x, TOP + 50) for x in range(LEFT + WIDTH, LEFT - 1, -74)]
    outline = f"M{LEFT},{TOP - 5}h{WIDTH}v55{scallops(joins, flatness=0.62)}Z"
    ramp = PINK.paled(0.3)
    stripes = pattern(rectangle(ORIGIN, (18, 10), WHITE, opacity=0.45), tile=(37, 10))
    hanging = ((222, -96), (408, -108), (315, -46))
    return stack(
        *(
            line(f"M{x},{TOP}V{y}", Pen(WHITE, width=2)) + star((x, y), GOLD.paled(0.2), radius=17)
            for x, y in hanging
        ),
        _lantern(LILAC.paled(0.2), (120, -54), radius=38),
        _lantern(PEACH.paled(0.2), (516, -60), radius=42),
        place(path(outline, SHADOW, opacity=0.12), (0, 7)),
        part(
            outline, linear(ramp.base, ramp.light), Pen(ramp.shade, width=2), path(outline, stripes)
        ),
    )


def _rug() -> str:
    """Draw a round rug with a lace edge under the podium; the origin is its centre."""
    edge = fluffy(
        "M-300,0 C-300,-150 300,-150 300,0 C300,190 -300,190 -300,0", bumps=44, flatness=0.7
    )
    ramp = PINK.paled(0.4)
    blooms = (
        flower(on_ellipse((0, 14), (246, 92), step * pi / 9), LILAC.paled(0.3), radius=10)
        for step in range(-5, 6)
    )
    return stack(
        path(edge, WHITE, Pen(ramp.shade, width=1.6)),
        ellipse((0, 14), (282, 114), linear(ramp.base, ramp.light), Pen(ramp.shade, width=1.4)),
        ellipse((0, 14), (270, 106), NO_FILL, Pen(WHITE, width=2, dashes="8 8")),
        *blooms,
    )


def _pouffe() -> str:
    """Draw a buttoned stool; the origin is the centre of its foot."""
    ramp = MINT.paled(0.15)
    pen = ramp.pen(width=1.6)
    tucks = (
        sliver(f"M{x},-50C{x * 1.1},-30 {x * 1.1},0 {x},20", ramp.shade, width=4)
        for x in (-44, -16, 16, 44)
    )
    return stack(
        ground_shadow((4, 10), (96, 28)),
        part(drum((66, 20), top=-52, bottom=0), cylinder(ramp), pen, *tucks),
        ellipse((0, -54), (68, 24), ball(ramp), pen),
        pearl((0, -56), GOLD, radius=5),
        place(bow(PINK.paled(0.1), tails=True), (0, -24), scale=0.4),
    )


def _strewn_things() -> str:
    """Draw what has been tried on and left on the near floor, which only a tall screen shows."""
    pair_of_shoes = (
        place(shoe(BERRY.paled(0.15)), at, scale=1.5) for at in ((470, 1082), (520, 1112))
    )
    return stack(
        place(_pouffe(), (170, 1124)),
        ground_shadow((498, 1128), (90, 24), opacity=0.3),
        *pair_of_shoes,
    )


def _podium() -> str:
    """Draw a round step trimmed with pearls; the origin is the centre of its top."""
    ramp = LILAC.paled(0.1)
    pen = Pen(ramp.shade, width=2)
    turns = (step * pi / 20 for step in range(9, -10, -1))
    return stack(
        ground_shadow((0, 40), (250, 52)),
        path(drum((190, 46), top=0, bottom=24), cylinder(ramp), pen),
        *(pearl(on_ellipse((0, 13), (186, 46), turn), radius=4.2) for turn in turns),
        ellipse(ORIGIN, (190, 46), linear("#efe0ff", WHITE), pen),
        ellipse(ORIGIN, (166, 36), NO_FILL, Pen(ramp.light, width=3)),
        ground_shadow((2, 12), (92, 17), opacity=0.5),
    )


def _waiting_gifts() -> str:
    """Draw a present on each side of the podium, in screen space."""
    dots = polka_dots(spacing=18, radius=2.6, inset=5)
    stripes = pattern(rectangle(ORIGIN, (6, 16), WHITE, opacity=0.5), tile=(16, 16), angle=40)
    dotted = Wrapping(paper=SKY.paled(0.1), motif=dots, ribbon=PINK)
    striped = Wrapping(paper=GOLD.paled(0.1), motif=stripes, ribbon=MINT)
    return stack(
        place(round_gift(dotted, radius=40, height=56), (142, 764)),
        place(square_gift(striped, width=66, height=60), (478, 778)),
    )


def dressing_room() -> str:
    """Draw everything behind the girl while she dresses, in screen space."""
    sparkles = (
        ((170, 300), 10),
        ((186, 330), 6),
        ((440, 150), 10),
        ((462, 176), 6),
        ((156, 420), 7),
    )
    return stack(
        _panelled_wall(),
        _floorboards(),
        _alcove(),
        bunting("M-44,140 C20,166 90,150 133,118"),
        bunting("M497,118 C550,150 620,160 684,130"),
        _ceiling(),
        _hat_shelves(),
        place(_wardrobe(), (SCREEN_WIDTH - 4, 0), mirrored=True),
        place(_rug(), (STAGE_X, 872)),
        _strewn_things(),
        place(_podium(), (STAGE_X, 852)),
        _waiting_gifts(),
        *(sparkle(centre, radius=radius) for centre, radius in sparkles),
    )
