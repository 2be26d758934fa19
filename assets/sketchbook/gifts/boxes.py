"""Fourteen gift boxes, no two of one shape. Each is about 160 each way, and has a loose lid."""

from typing import NamedTuple

from ..buildings import door, tiled_roof, turret, window
from ..cake import strawberry
from ..geometry import ORIGIN, drum, oval, polygon, rounded_box, scallops
from ..ornaments import bow, flower, heart, heart_outline, pearl, polka_dots, star, star_outline
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp, mix
from ..playthings import DOTTED_MINT, DOTTED_SKY, HEARTED_LILAC, STARRY_PINK, STRIPED_GOLD
from ..props import Wrapping
from ..scenery import PARTY_COLOURS
from ..shading import ball, cylinder, highlight, part, polished_gold, top_lit
from ..svg import (
    Paint,
    Pen,
    both_sides,
    circle,
    clip,
    ellipse,
    line,
    linear,
    path,
    place,
    rectangle,
    stack,
    stretch,
)
from ..trinkets import gem, little_rainbow
from ..wardrobe.critters import features


class Box(NamedTuple):
    """The two parts of a box, as they lie when it is shut; the origin is the middle of its foot."""

    body: str
    lid: str


def _hollow(ramp: Ramp, *, half: float, rim: float, depth: float = 8) -> str:
    """Draw the opening of a box, which its lid will hide."""
    return ellipse((0, -rim), (half, depth), linear(ramp.line, ramp.shade), ramp.pen(width=2))


def _band(ramp: Ramp, *, width: float = 24) -> str:
    """Draw an upright ribbon of any length, to be clipped to what it is tied round."""
    return rectangle((-width / 2, -300), (width, 330), cylinder(ramp), ramp.pen(width=1.5))


def _wrapped(outline: str, wrapping: Wrapping, *details: str) -> str:
    """Cover a shape with patterned paper and a ribbon."""
    paper = wrapping.paper
    motif = path(outline, wrapping.motif, opacity=0.9)
    return part(outline, cylinder(paper), paper.pen(), motif, _band(wrapping.ribbon), *details)


def _carton(wrapping: Wrapping, *, half: float, top: float, bottom: float = 0) -> str:
    """Draw a wrapped block between two heights, with the shadow of its lid."""
    shade = rectangle((-half, -top), (2 * half, 22), wrapping.paper.line, opacity=0.22)
    outline = rounded_box((-half, -top), (2 * half, top - bottom), corner=6)
    return _wrapped(outline, wrapping, shade)


def _flat_lid(wrapping: Wrapping, *, half: float, rim: float) -> str:
    """Draw a square lid, seen a little from above."""
    paper, ribbon, top = wrapping.paper, wrapping.ribbon, -rim - 8
    roof = polygon((-half, top), (14 - half, top - 15), (half - 14, top - 15), (half, top))
    across = rectangle((-half, top - 10), (2 * half, 5), ribbon.base)
    gloss = line(f"M{8 - half},{top + 5}h{half * 0.5}", Pen(WHITE, width=3), opacity=0.8)
    side = rounded_box((-half, top), (2 * half, 22), corner=4)
    return stack(
        part(roof, paper.light, paper.pen(), across, _band(ribbon)),
        part(side, cylinder(paper), paper.pen(), _band(ribbon), gloss),
    )


def _rosette(ramp: Ramp, *, radius: float) -> str:
    """Draw a ball of ribbon loops; the origin is its middle."""
    loop = ellipse(
        (0, -radius * 0.6), (radius * 0.26, radius * 0.44), ball(ramp), ramp.pen(width=2)
    )
    outer = (place(loop, angle=angle) for angle in range(0, 360, 40))
    inner = (place(loop, angle=angle, scale=0.65) for angle in range(20, 380, 60))
    return stack(*outer, *inner, pearl(ORIGIN, GOLD, radius=radius * 0.2))


def _extruded(shape: str, ramp: Ramp, *, bottom: int, top: int, lying: float = 0.62) -> str:
    """Lay a shape flat and draw the wall that it sweeps between two heights."""
    edge, wall = path(shape, ramp.line, ramp.pen(width=5.5)), path(shape, cylinder(ramp))
    heights = range(bottom, top + 1)
    return stack(
        *(place(stretch(art, taller=lying), (0, -y)) for art in (edge, wall) for y in heights)
    )


def _shaped_box(shape: str, paper: Ramp, lid: Ramp, *, foot: int, trim: str) -> Box:
    """Make a low box on any ground plan, whose front reaches `foot` towards the eye."""
    rim = foot + 56

    def face(fill: Paint, height: float, *details: str) -> str:
        """Draw the ground plan, lying at a height."""
        flat = part(shape, fill, lid.pen(width=2), *details)
        return place(stretch(flat, taller=0.62), (0, -height))

    body = stack(
        _extruded(shape, paper, bottom=foot, top=foot + 14),
        _extruded(shape, CREAM, bottom=foot + 15, top=foot + 23),
        _extruded(shape, paper, bottom=foot + 24, top=rim),
        face(linear(paper.line, paper.shade), rim),
    )
    dots = path(shape, polka_dots(spacing=26, radius=3.6, inset=6), opacity=0.9)
    cover = _extruded(shape, lid, bottom=rim - 12, top=rim + 4) + face(ball(lid), rim + 4, dots)
    return Box(place(body, scale=0.96), cover + place(trim, (0, -rim - 14)))


def starry_cube() -> Box:
    """The present that everyone draws: square and pink, under a big golden bow."""
    body = _carton(STARRY_PINK, half=66, top=104) + _hollow(PINK, half=65, rim=104)
    knot = place(bow(GOLD, tails=True), (0, -134), scale=1.05)
    return Box(body, _flat_lid(STARRY_PINK, half=74, rim=104) + knot)


def hat_box() -> Box:
    """A round, dotted box with a lace edge."""
    lace = (
        circle((x, -88 + 15 * (1 - (x / 74) ** 2) ** 0.5), 7, WHITE) for x in range(-66, 67, 12)
    )
    body = _wrapped(drum((66, 15), top=-104, bottom=-15), DOTTED_MINT)
    lid = stack(
        *lace,
        part(drum((72, 16), top=-108, bottom=-88), cylinder(MINT), MINT.pen(), _band(LILAC)),
        part(oval((0, -108), (72, 16)), MINT.light, MINT.pen(), _band(LILAC)),
        place(bow(LILAC, dotted=True), (0, -128), scale=0.95),
    )
    return Box(body + _hollow(MINT, half=66, rim=104, depth=14), lid)


def tall_box() -> Box:
    """A slim, striped box with a rosette."""
    body = _carton(STRIPED_GOLD, half=46, top=130) + _hollow(GOLD, half=45, rim=130)
    tag = place(heart(ORIGIN, PINK, radius=17), (30, -84), angle=-14)
    thread = line("M8,-116Q26,-112 28,-92", BERRY.pen(width=1.5))
    rosette = place(_rosette(BERRY, radius=34), (0, -166))
    return Box(body + thread + tag, _flat_lid(STRIPED_GOLD, half=53, rim=130) + rosette)


def tower() -> Box:
    """Three boxes tied one on another; the upper two are the lid."""
    body = _carton(HEARTED_LILAC, half=76, top=62) + _hollow(LILAC, half=75, rim=62, depth=7)
    lid = stack(
        _flat_lid(HEARTED_LILAC, half=82, rim=62),
        _carton(DOTTED_SKY, half=52, top=116, bottom=76),
        _flat_lid(DOTTED_SKY, half=57, rim=116),
        _carton(STARRY_PINK, half=30, top=164, bottom=130),
        place(bow(GOLD, tails=True, line_width=3.4), (0, -170), scale=0.66),
    )
    return Box(body, lid)


def heart_box() -> Box:
    """A box in the shape of a heart."""
    trim = place(bow(GOLD, tails=True, line_width=3), (0, -6), scale=0.74, angle=-8)
    return _shaped_box(heart_outline(ORIGIN, radius=78), PINK, BERRY, foot=40, trim=trim)


def star_box() -> Box:
    """A box in the shape of a star."""
    trim = place(bow(PINK, line_width=3), (0, -4), scale=0.72, angle=6)
    return _shaped_box(star_outline(ORIGIN, radius=92), SKY, GOLD, foot=42, trim=trim)


def treasure_chest() -> Box:
    """A chest with golden straps and a jewel for a lock."""
    straps = both_sides(
        rectangle((42, -160), (18, 160), polished_gold(), GOLD.pen(width=1.6)),
        *(pearl((51, y), GOLD, radius=3.4) for y in (-22, -48, -96, -118)),
    )
    planks = line("M-80,-28H80M-80,-52H80M-80,-100H80M-80,-122H80", Pen(MINT.shade, width=2))
    gloss = highlight("M-34,-128C-20,-134 0,-136 20,-134", width=6)
    body = stack(
        part("M-76,-76H76L70,-4H-70Z", cylinder(MINT), MINT.pen(), planks, straps),
        rectangle((-76, -12), (152, 12), top_lit(GOLD), GOLD.pen(width=2), corner=5),
        _hollow(MINT, half=75, rim=76),
    )
    dome = "M-78,-76C-82,-128 -56,-142 0,-142C56,-142 82,-128 78,-76Z"
    lid = stack(
        part(dome, ball(MINT), MINT.pen(), planks, straps, gloss),
        rectangle((-82, -82), (164, 15), top_lit(GOLD), GOLD.pen(width=2), corner=6),
        heart((0, -70), GOLD, radius=27),
        heart((0, -70), BERRY, radius=16),
        place(bow(PINK, line_width=3.4), (0, -148), scale=0.66),
    )
    return Box(body, lid)


def circus_tent() -> Box:
    """A striped tent, whose roof lifts off."""
    stripes = (rectangle((x, -90), (15, 100), BERRY.base) for x in range(-68, 68, 30))
    shade = rectangle((34, -90), (40, 100), BERRY.line, opacity=0.15)
    doorway = path("M0,-62C4,-36 16,-14 28,2H-28C-16,-14 -4,-36 0,-62Z", ball(LILAC), GOLD.pen())
    walls = drum((66, 12), top=-84, bottom=-12)
    body = part(walls, cylinder(CREAM), BERRY.pen(), *stripes, shade, doorway)
    gores = (path(polygon((0, -156), (x, -76), (x + 28, -76)), WHITE) for x in (-70, -14, 42))
    valance = (
        circle((x, -80), 11.5, ball(ramp), ramp.pen(width=1.8))
        for x, ramp in zip(range(-66, 67, 22), (GOLD, SKY) * 4)
    )
    lid = stack(
        line("M0,-150V-184", GOLD.pen(width=3.5)),
        path(
            "M1,-184C14,-190 22,-176 38,-180C26,-166 12,-172 1,-166Z", ball(SKY), SKY.pen(width=2)
        ),
        *valance,
        part(
            "M0,-152Q26,-108 80,-84Q0,-74 -80,-84Q-26,-108 0,-152Z",
            ball(BERRY),
            BERRY.pen(),
            *gores,
        ),
        pearl((0, -152), GOLD, radius=7),
    )
    return Box(body + star((0, -20), radius=12) + _hollow(BERRY, half=65, rim=84, depth=7), lid)


def castle_box() -> Box:
    """A castle between two turrets, with a third on its lid."""
    side = place(turret(PINK, SKY, width=60, height=150), (68, 0), scale=0.62)
    body = stack(
        _carton(HEARTED_LILAC, half=60, top=92),
        _hollow(LILAC, half=56, rim=92, depth=7),
        place(door((38, 54), PINK), (0, -1)),
        both_sides(side),
    )
    merlons = (
        rectangle((x - 8, -116), (16, 22), top_lit(PINK), PINK.pen(width=2), corner=3)
        for x in range(-44, 45, 22)
    )
    lid = stack(
        place(turret(PINK, SKY, width=76, height=96), (0, -96), scale=0.62),
        *merlons,
        rectangle((-57, -102), (114, 20), cylinder(PINK), PINK.pen(), corner=5),
        place(bow(GOLD, tails=True, line_width=3.6), (0, -92), scale=0.56),
    )
    return Box(body, lid)


def cupcake_box() -> Box:
    """A giant cupcake, whose icing lifts off."""
    pleats = (line(f"M{x},-80L{x * 0.76},4", Pen(SKY.shade, width=3)) for x in range(-50, 51, 20))
    sash = rectangle((-70, -46), (140, 16), cylinder(GOLD), GOLD.pen(width=1.5))
    body = stack(
        part("M-66,-74H66L50,-6Q0,6 -50,-6Z", cylinder(SKY), SKY.pen(), *pleats, sash),
        place(bow(GOLD, line_width=4), (0, -38), scale=0.46),
        _hollow(SKY, half=66, rim=74),
    )
    swirls = (
        "M-60,-108C-88,-96 -82,-62 -50,-64Q0,-54 50,-64C82,-62 88,-96 60,-108Z",
        "M-40,-134C-70,-126 -66,-96 -36,-97Q0,-90 36,-97C66,-96 70,-126 40,-134Z",
        "M-8,-156C-46,-152 -48,-124 -22,-123Q0,-119 22,-123C48,-124 46,-152 8,-156Z",
    )
    spots = ((-54, -82), (-24, -76), (14, -78), (50, -84), (-34, -110), (0, -106), (34, -112))
    sprinkles = (
        ellipse(spot, (6, 2.6), ramp.light, ramp.pen(width=1), angle=spot[0] * 7)
        for spot, ramp in zip(spots, (GOLD, SKY, CREAM, MINT) * 2)
    )
    lid = stack(
        *(path(swirl, ball(PINK), PINK.pen()) for swirl in swirls),
        *sprinkles,
        highlight("M-28,-134C-26,-142 -20,-146 -10,-148", width=5),
        place(strawberry(), (2, -162), angle=10),
    )
    return Box(body, lid)


def gingerbread_box() -> Box:
    """A little iced house, whose roof lifts off."""
    sweets = (pearl((x, -6), ramp, radius=6) for x, ramp in zip((-58, -44, -30), PARTY_COLOURS))
    body = stack(
        rectangle((-66, -88), (132, 88), cylinder(PEACH), PEACH.pen(), corner=6),
        both_sides(place(window((22, 32)), (43, -34)), *sweets),
        place(door((32, 54), MINT), (0, -1)),
        _hollow(PEACH, half=65, rim=88, depth=7),
    )
    roof = "M-84,-82L-54,-146H54L84,-82Z"
    icing = f"M84,-88V-82{scallops([(84 - step * 21, -82) for step in range(9)])}V-88Z"
    lid = stack(
        tiled_roof(roof, BERRY),
        clip(_band(GOLD), roof),
        path(icing, linear(WHITE, CREAM.shade), CREAM.pen(width=2)),
        place(bow(GOLD, tails=True, line_width=3), (0, -150), scale=0.8),
    )
    return Box(body, lid)


def party_bag() -> Box:
    """A paper bag with a rainbow on it, stuffed with tissue."""
    pen = SKY.pen()
    handle = "M-28,-88C-34,-156 34,-156 28,-88"
    dots = rectangle((-70, -110), (140, 110), polka_dots(spacing=24, radius=2.2, inset=5))
    body = stack(
        part("M-54,-104H54L64,-4Q64,0 58,0H-58Q-64,0 -64,-4Z", cylinder(SKY), pen, dots),
        rectangle((-55, -106), (110, 14), top_lit(PINK), PINK.pen(width=2), corner=4),
        place(little_rainbow(), (0, -48), scale=1.45),
    )
    sheets = ((-38, GOLD), (36, MINT), (-14, LILAC), (14, PINK))
    tissue = (
        place(
            path(
                "M-16,0L-24,-38L-8,-34L2,-56L12,-36L24,-42L16,0Z",
                linear(ramp.light, ramp.base),
                ramp.pen(width=1.8),
            ),
            (x * 0.7, -100),
            angle=x * 0.8,
        )
        for x, ramp in sheets
    )
    lid = stack(
        clip(stack(*tissue), polygon((-99, -200), (99, -200), (99, -106), (-99, -106))),
        line(handle, BERRY.pen(width=8)),
        line(handle, Pen(BERRY.base, width=4.6)),
        both_sides(pearl((28, -88), GOLD, radius=6)),
    )
    return Box(body, lid)


def surprise_egg() -> Box:
    """A jewelled egg in a golden cup, which cracks across the middle."""
    shell = (
        "M0,-176C36,-176 62,-122 62,-78C62,-36 34,-14 0,-14"
        "C-34,-14 -62,-36 -62,-78C-62,-122 -36,-176 0,-176Z"
    )
    crack = [(-70 + step * 14, -84 - 12 * (step % 2)) for step in range(11)]
    seam = "M" + "L".join(f"{x},{y}" for x, y in crack)
    blooms = (
        (-34, -56, PINK),
        (0, -42, CREAM),
        (34, -56, PINK),
        (-28, -122, CREAM),
        (28, -122, CREAM),
    )
    egg = part(
        shell,
        ball(LEAF),
        LEAF.pen(),
        path(shell, polka_dots(spacing=20, radius=2, inset=4), opacity=0.8),
        line(seam, GOLD.pen(width=13)),
        line(seam, Pen(GOLD.base, width=9.5)),
        *(flower((x, y), ramp, radius=14, angle=x) for x, y, ramp in blooms),
        place(gem(BERRY), (0, -128), scale=0.6),
        highlight("M-40,-128C-34,-146 -26,-158 -14,-165", width=7),
    )
    cup = path(
        "M-44,-32Q0,-14 44,-32Q36,-14 16,-11L38,-3Q0,6 -38,-3L-16,-11Q-36,-14 -44,-32Z",
        polished_gold(),
        GOLD.pen(width=2),
    )
    body = _hollow(LEAF, half=58, rim=90, depth=12) + clip(egg, polygon(*crack, (70, 0), (-70, 0)))
    overlap = [(x, y + 1) for x, y in crack]
    lid = clip(egg, polygon(*overlap, (70, -190), (-70, -190)))
    return Box(body + cup, lid + place(bow(PINK, line_width=3.6), (0, -176), scale=0.58))


def bunny_box() -> Box:
    """A box with a rabbit's face, and its ears on the lid."""
    fur = Ramp(light=WHITE, base=mix(PINK.light, WHITE, 0.55), shade=PINK.light, line="#c9679b")
    body = stack(
        rectangle((-64, -98), (128, 98), ball(fur), fur.pen(), corner=22),
        place(features(), (0, -44), scale=2.3),
        both_sides(ellipse((40, -7), (20, 10), ball(fur), fur.pen(width=2))),
        _hollow(PINK, half=54, rim=98, depth=7),
    )
    ear = ellipse((0, -38), (19, 44), ball(fur), fur.pen()) + ellipse(
        (0, -36), (9, 31), top_lit(PINK)
    )
    lid = stack(
        both_sides(place(ear, (26, -102), angle=14)),
        _wrapped(rounded_box((-70, -110), (140, 26), corner=10), HEARTED_LILAC),
        place(bow(MINT, dotted=True, line_width=3.4), (0, -114), scale=0.62),
    )
    return Box(body, lid)
