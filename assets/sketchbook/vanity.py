"""The things on the make-up table. Unless told, the origin is the middle of a thing's foot."""

from . import trinkets
from .accessories import tiara
from .cosmetics import MASCARA_COLOUR
from .face import iris
from .face_looks import gloss_look
from .geometry import ORIGIN, drum, fluffy, oval, rounded_box, symmetric
from .jewellery import chandelier
from .ornaments import bow, flower, heart, pearl, sparkle, star
from .palette import CREAM, GOLD, LILAC, MINT, PEACH, PINK, SKY, WHITE, IrisRamp, Ramp
from .shading import ball, cylinder, ground_shadow, highlight, part, polished_gold, sliver, top_lit
from .svg import (
    NO_FILL,
    Pen,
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

WOOD = Ramp(light="#fff0d9", base="#ffd9a8", shade="#e8ad72", line="#a86e3d")


def mat(ramp: Ramp, *, reach: float) -> str:
    """Draw a lace mat that reaches so far to each side; the origin is its centre."""
    depth = 12 + reach * 0.2
    loop = (
        f"M{-reach},0 C{-reach},{-depth} {reach},{-depth} {reach},0 "
        f"C{reach},{depth} {-reach},{depth} {-reach},0"
    )
    edge = fluffy(loop, bumps=round(reach / 3.2), flatness=0.66)
    return stack(
        path(edge, ramp.light, Pen(ramp.base, width=1.6)),
        ellipse(ORIGIN, (reach * 0.8, depth * 0.5), NO_FILL, Pen(WHITE, width=2)),
    )


def _gold_band(y: float, *, width: float, height: float = 10) -> str:
    """Draw a gold collar whose top is at a height."""
    return rectangle((-width / 2, y), (width, height), polished_gold(), GOLD.pen(width=2), corner=4)


def _barrel(ramp: Ramp, *, width: float, top: float, bottom: float = 0) -> str:
    """Draw an upright glossy tube between two heights."""
    x = -width * 0.22
    return part(
        rounded_box((-width / 2, top), (width, bottom - top), corner=min(9, width / 2)),
        cylinder(ramp),
        ramp.pen(width=2.2),
        highlight(
            f"M{x},{top + 5}C{x},{top + 12} {x},{bottom - 12} {x},{bottom - 5}", width=width * 0.17
        ),
    )


def _stand(*, height: float) -> str:
    """Draw a gold stem on a round foot."""
    return stack(
        path(
            "M-30,-2C-30,10 30,10 30,-2C24,-12 8,-12 5,-24H-5C-8,-12 -24,-12 -30,-2Z",
            polished_gold(),
            GOLD.pen(width=2),
        ),
        rectangle((-4, -height), (8, height - 20), polished_gold(), GOLD.pen(width=1.8), corner=3),
        pearl((0, -24), PINK, radius=7),
    )


def lens_case(left: IrisRamp, right: IrisRamp) -> str:
    """Draw an open case that shows two coloured lenses."""
    cups = (
        place(
            stack(
                circle(ORIGIN, 40, top_lit(ramp), ramp.pen()),
                circle(ORIGIN, 32, WHITE, Pen(ramp.shade, width=1.6)),
                place(iris(colours), scale=0.6),
                ellipse((-9, -11), (7, 8), WHITE, angle=20),
                circle((11, 10), 3.2, WHITE),
            ),
            (x, -54),
        )
        for x, ramp, colours in ((-42, SKY, left), (42, PINK, right))
    )
    tray = part(
        rounded_box((-84, -30), (168, 34), corner=15),
        top_lit(LILAC),
        LILAC.pen(),
        highlight("M-70,-6C-50,-2 -30,-2 -16,-3", width=4),
    )
    return stack(
        tray, *cups, heart((0, -18), GOLD, radius=13), sparkle((0, -98), GOLD.base, radius=11)
    )


def brow_pencil(lead: Ramp) -> str:
    """Draw a fat pencil, point up, with a brow on its side; its point is 158 up."""
    return stack(
        path("M-14,-116L0,-158L14,-116Z", cylinder(WOOD), WOOD.pen(width=2)),
        path("M-5.5,-142L0,-159L5.5,-142Q0,-138 -5.5,-142Z", lead.shade, lead.pen(width=1.6)),
        _barrel(PEACH, width=30, top=-120),
        _gold_band(-122, width=32),
        rectangle((-15, -24), (30, 24), cylinder(lead), lead.pen(width=2), corner=8),
        _gold_band(-30, width=32),
        place(
            sliver("M-26,4C-12,-8 12,-8 26,4", lead.shade, width=9, skew=0.7), (2, -72), angle=-90
        ),
    )


def lash_wand(colour: str = MASCARA_COLOUR) -> str:
    """Draw a mascara wand with its bristles up; their middle is 128 up."""
    reaches = (4, 7, 9.5, 11, 12, 12, 11.5, 10, 7)
    bristles = "".join(
        f"M{-reach},{-150 + row * 6}L{reach},{-153 + row * 6}" for row, reach in enumerate(reaches)
    )
    return stack(
        rectangle((-2.5, -108), (5, 56), MASCARA_COLOUR, corner=2),
        line(bristles, Pen(MASCARA_COLOUR, width=4.6)),
        line(bristles + "M0,-154V-102", Pen(colour, width=3)),
        _barrel(LILAC, width=26, top=-56),
        _gold_band(-60, width=28),
    )


def liner_pen() -> str:
    """Draw a slim pen with a fine brush tip, which is 160 up."""
    ink = LILAC.line
    return stack(
        path("M-6,-128C-7,-140 -2,-150 0,-161C2,-150 7,-140 6,-128Z", ink, Pen(ink, width=1.5)),
        path("M-11,-106L-6,-130H6L11,-106Z", polished_gold(), GOLD.pen(width=2)),
        _barrel(SKY, width=26, top=-108),
        _gold_band(-20, width=28, height=8),
        *(star((1, y), GOLD, radius=8) for y in (-84, -64, -44)),
    )


def ink_pot() -> str:
    """Draw the eyeliner's round bottle, with a winged eye on it."""
    winged_eye = "M-17,-24C-8,-38 8,-38 14,-30L22,-36C20,-22 8,-16 -2,-17C-8,-17 -14,-20 -17,-24Z"
    return stack(
        _gold_band(-66, width=24, height=16),
        path(symmetric("M0,-54 C40,-54 42,-6 20,0 C12,1 6,1 0,1"), ball(SKY), SKY.pen()),
        path(winged_eye, WHITE, LILAC.pen(width=2.2)),
        pearl((0, -26), LILAC, radius=7),
    )


def shadow_palette() -> str:
    """Draw an open palette of six eye shadows under a mirror."""
    pans = (
        ellipse((x * spread, y), (15, 8), ball(ramp), ramp.pen(width=1.4))
        for y, spread, row in ((-31, 34, trinkets.RAINBOW[:3]), (-13, 38, trinkets.RAINBOW[3:]))
        for x, ramp in zip((-1, 0, 1), row, strict=True)
    )
    return stack(
        rectangle((-54, -112), (108, 72), top_lit(MINT), MINT.pen(), corner=13),
        rectangle(
            (-45, -104), (90, 54), linear(WHITE, SKY.light), Pen(MINT.shade, width=1.6), corner=8
        ),
        line("M-28,-66L-4,-94M-12,-64L4,-82", Pen(WHITE, width=5)),
        rectangle((-64, -14), (128, 20), MINT.shade, MINT.pen(), corner=9),
        path(
            "M-52,-44H52L64,-8Q64,-2 56,-2H-56Q-64,-2 -64,-8Z",
            linear(WHITE, MINT.light),
            MINT.pen(),
        ),
        *pans,
    )


def applicator(sponge: Ramp, handle: Ramp) -> str:
    """Draw a stick with a sponge tip, whose middle is 104 up."""
    return stack(
        _barrel(handle, width=11, top=-88),
        path(
            "M-6,-88C-16,-102 -8,-121 0,-121C8,-121 16,-102 6,-88Z",
            ball(sponge),
            sponge.pen(width=2),
        ),
        _gold_band(-91, width=15, height=9),
        ellipse((-3, -109), (2.4, 5), WHITE, opacity=0.8),
    )


def glitter_pot(ramp: Ramp) -> str:
    """Draw a glass pot heaped with shimmering powder."""
    return stack(
        part(
            drum((27, 9), top=-40, bottom=-4),
            cylinder(ramp),
            ramp.pen(width=2),
            highlight("M-19,-30C-20,-22 -20,-12 -18,-3", width=5),
        ),
        ellipse((0, -40), (29, 10), polished_gold(), GOLD.pen(width=2)),
        path(
            "M-23,-41C-14,-62 14,-62 23,-41C14,-33 -14,-33 -23,-41Z",
            ball(ramp),
            ramp.pen(width=1.5),
        ),
        sparkle((-6, -47), radius=7),
        sparkle((4, -14), radius=10),
        sparkle((15, -22), radius=5),
    )


def gloss_bottle(ramp: Ramp, second: Ramp) -> str:
    """Draw a plump bottle of glittering gloss without its cap."""
    glass = part(
        symmetric("M0,-66 C14,-66 18,-62 21,-50 C28,-26 26,0 12,0 C8,0 4,0 0,0"),
        linear(second.light, second.base, ramp.base, ramp.shade),
        ramp.pen(width=2.2),
        highlight("M-13,-56C-18,-40 -19,-24 -15,-9", width=5.5),
        ellipse((0, -27), (19, 15), WHITE),
        place(place(gloss_look(ramp, second), (0, -535)), (0, -27), scale=0.34),
        sparkle((8, -52), radius=7),
    )
    return glass + _gold_band(-72, width=28)


def gloss_wand(ramp: Ramp) -> str:
    """Draw the gloss's cap and the wand under it, as they stand in the bottle; its tip is 20 up."""
    return stack(
        rectangle((-2.5, -74), (5, 46), WHITE, CREAM.pen(width=1.2)),
        ellipse((0, -22), (7, 13), ball(ramp), ramp.pen(width=1.6)),
        _barrel(CREAM, width=24, top=-112, bottom=-70),
        heart((0, -118), ramp, radius=15),
    )


def paint_palette() -> str:
    """Draw a painter's palette of face paints, propped up."""
    board = (
        "M-56,-34C-72,-84 -16,-116 26,-102C70,-88 70,-44 46,-40"
        "C26,-38 34,-18 22,-6C0,10 -44,2 -56,-34Z"
    )
    spots = ((-36, -34), (-40, -62), (-18, -84), (12, -86), (38, -70), (-12, -18))
    blob = fluffy("M-10,0 C-10,-14 10,-14 10,0 C10,14 -10,14 -10,0", bumps=6, flatness=0.7)
    paints = (
        place(
            path(blob, ball(ramp), ramp.pen(width=1.4)) + circle((-4, -4), 2.6, WHITE),
            at,
            scale=1.1,
        )
        for at, ramp in zip(spots, trinkets.RAINBOW, strict=True)
    )
    return stack(
        place(path(board, WOOD.shade, WOOD.pen()), (3, 4)),
        path(board, ball(WOOD), WOOD.pen()),
        *paints,
        place(trinkets.jewelled_butterfly(PINK, SKY), (0, -52), scale=0.62, angle=14),
    )


def paint_brush() -> str:
    """Draw an artist's brush loaded with paint; its tip is 150 up."""
    hairs = part(
        "M-8,-112C-20,-130 -6,-144 3,-160C8,-144 20,-130 8,-112Z",
        linear(PINK.shade, PINK.base, WOOD.light),
        PINK.pen(width=2),
        highlight("M-3,-142C-8,-134 -8,-126 -5,-120", width=3),
    )
    handle = part(
        "M-8,-94C-13,-60 -8,-20 -4,-2Q0,2 4,-2C8,-20 13,-60 8,-94Z",
        cylinder(SKY),
        SKY.pen(width=2),
        highlight("M-4,-88C-6,-66 -5,-42 -2,-20", width=3.4),
    )
    return stack(hairs, handle, _gold_band(-114, width=18, height=22))


def table_mirror(reflection: str) -> str:
    """Draw a round mirror on a stand; the reflection is drawn round its own middle."""
    middle = (0, -100)
    rim = fluffy("M-68,0 C-68,-90 68,-90 68,0 C68,90 -68,90 -68,0", bumps=22, flatness=0.7)
    glass = part(
        oval(middle, (58, 58)),
        linear(WHITE, SKY.light),
        GOLD.pen(width=1.8),
        place(reflection, middle, scale=1.35),
    )
    return stack(_stand(height=50), place(path(rim, ball(GOLD), GOLD.pen(width=2)), middle), glass)


def tiara_cushion() -> str:
    """Draw a tiara on a velvet cushion with tassels."""
    cushion = part(
        symmetric("M0,-50 C24,-50 46,-52 66,-56 C60,-40 64,-22 74,-8 C50,4 24,6 0,6"),
        ball(PINK),
        PINK.pen(),
        sliver("M-66,-14C-30,-4 30,-4 66,-14", PINK.shade, width=7),
        highlight("M-54,-44C-55,-36 -57,-28 -60,-20", width=5),
    )
    return stack(
        cushion,
        both_sides(pearl((67, -56), GOLD, radius=6), pearl((75, -8), GOLD, radius=7)),
        place(tiara(), (0, -42), scale=1.35),
        sparkle((50, -104), GOLD.base, radius=10),
    )


def earring_tree() -> str:
    """Draw a gold stand with an earring on each arm."""
    arm = "M0,-112C14,-138 36,-140 44,-124"
    return stack(
        both_sides(
            line(arm, GOLD.pen(width=8)),
            line(arm, Pen(GOLD.base, width=4.6)),
            place(chandelier(), (44, -122), scale=0.85),
        ),
        _stand(height=130),
        heart((0, -138), PINK, radius=14),
    )


def necklace_bust(necklace: str) -> str:
    """Draw a velvet stand wearing a necklace, which is drawn in head space."""
    velvet = part(
        symmetric(
            "M0,-146 C10,-146 22,-146 24,-142 C22,-116 40,-112 62,-104 "
            "C68,-70 40,-34 22,-24 C14,-22 6,-22 0,-22"
        ),
        ball(LILAC),
        LILAC.pen(),
        highlight("M-54,-98C-54,-80 -46,-62 -36,-48", width=5),
    )
    return stack(
        _stand(height=40),
        velvet,
        ellipse((0, -144), (24, 6), polished_gold(), GOLD.pen(width=1.8)),
        place(place(necklace, (0, -638)), (0, -128), scale=0.6),
    )


def remover_bottle() -> str:
    """Draw a bottle of make-up remover with a drop on its label."""
    glass = part(
        symmetric("M0,-84 C12,-84 16,-80 22,-72 C36,-52 34,-14 26,-4 C22,1 10,1 0,1"),
        cylinder(PINK),
        PINK.pen(),
        highlight("M-17,-68C-25,-52 -25,-30 -21,-12", width=5),
    )
    drop = "M0,-52C5,-43 10,-39 10,-33A10,10 0 0 1 -10,-33C-10,-39 -5,-43 0,-52Z"
    return stack(
        glass,
        ellipse((0, -37), (18, 22), WHITE, Pen(PINK.shade, width=1.5)),
        path(drop, ball(SKY), SKY.pen(width=1.4)),
        _barrel(CREAM, width=28, top=-112, bottom=-86),
        _gold_band(-90, width=32, height=9),
    )


def cotton_pad() -> str:
    """Draw a quilted cotton pad; the origin is its middle."""
    edge = fluffy("M-29,0 C-29,-39 29,-39 29,0 C29,39 -29,39 -29,0", bumps=16, flatness=0.66)
    return stack(
        path(edge, ball(CREAM), LILAC.pen(width=2)),
        circle(ORIGIN, 21, NO_FILL, Pen(PINK.base, width=1.6, dashes="3 5")),
        flower(ORIGIN, PINK.paled(0.3), radius=12),
    )


def wall_shelf() -> str:
    """Draw a shelf with a lace edge that juts out from the left; the origin is its top left."""
    top = "M-4,3H128C172,3 172,35 128,35H-4Z"
    lace = fluffy(
        "M-20,20 C40,20 120,20 161,20 C166,52 130,52 100,52 "
        "C60,52 20,52 -20,52 C-24,40 -24,30 -20,20",
        bumps=24,
        flatness=0.6,
    )
    bracket = "M-4,40H96C84,66 50,54 40,66C30,78 10,76 -4,79Z"
    return stack(
        path(bracket, top_lit(LILAC), LILAC.pen(width=2)),
        path(lace, WHITE, Pen(LILAC.base, width=2)),
        path(top, linear(LILAC.light, WHITE), Pen(LILAC.shade, width=2)),
        ground_shadow((44, 20), (40, 10)),
        place(bow(PINK, line_width=4), (74, 46), scale=0.34),
    )
