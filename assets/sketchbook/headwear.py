"""Clips, bands, crowns and hats, in head space. They sit on top of any hair style."""

from itertools import cycle

from . import trinkets
from .cast import EMMA
from .geometry import ORIGIN, Curve, fluffy, outside_in, oval, symmetric, tube, widths
from .hairstyles import flower_clip
from .ornaments import bow, flower, heart, pearl, polka_dots, sparkle, star
from .palette import BERRY, CREAM, GOLD, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from .shading import ball, cylinder, highlight, part, polished_gold, sliver, top_lit
from .svg import Pen, both_sides, circle, line, linear, path, pattern, place, stack

STRAW = Ramp(light="#fff6d6", base="#ffe3a1", shade="#eebb6e", line="#b9803c")
OVER_THE_CROWN = "M-196,262 C-180,62 180,62 196,262"


def _band(ramp: Ramp) -> str:
    """Draw an Alice band from temple to temple."""
    return part(
        tube(Curve(OVER_THE_CROWN), widths(8, 22, 26, 22, 8), segments=16),
        top_lit(ramp),
        ramp.pen(),
        highlight("M-150,166C-120,126 -70,108 -20,106", width=6),
    )


def _pompom(ramp: Ramp) -> str:
    """Draw a fluffy ball about 50 across; the origin is its middle."""
    outline = fluffy("M-22,0 C-22,-30 22,-30 22,0 C22,30 -22,30 -22,0", bumps=11, flatness=0.6)
    return path(outline, ball(ramp), ramp.pen(width=2))


def blossom_clip() -> str:
    """Draw two flowers above the left temple."""
    return flower_clip(EMMA.hair)


def dotted_bow() -> str:
    """Draw a big spotted bow, worn to one side."""
    return place(bow(BERRY, dotted=True, line_width=1.9), (118, 128), scale=1.5, angle=30)


def heart_clips() -> str:
    """Draw three hearts down the right temple."""
    return stack(
        heart((116, 176), GOLD, radius=20, angle=16),
        heart((174, 268), PINK, radius=21, angle=40),
        heart((152, 218), SKY, radius=32, angle=30),
    )


def star_clips() -> str:
    """Draw a big star and two small ones."""
    return stack(
        star((84, 112), PINK, radius=21, angle=-14),
        star((176, 170), MINT, radius=25, angle=-10),
        star((134, 126), GOLD, radius=44, angle=16),
    )


def princess_tiara() -> str:
    """Draw a tiara of gold loops and pearls, with a jewel in the middle."""
    loops = (
        "M92,146C118,120 112,98 104,92C84,98 74,118 76,138",
        "M48,132C78,104 72,72 60,62C36,74 26,100 30,128",
        "M0,126C44,96 30,44 0,24",
    )
    rim = tube(Curve("M-122,162 C-60,116 60,116 122,162"), widths(9, 17, 9))
    return stack(
        both_sides(
            *(path(loop, PINK.light, GOLD.pen(width=11)) for loop in loops),
            *(line(loop, Pen(GOLD.base, width=7)) for loop in loops),
            pearl((105, 88), radius=10),
            pearl((61, 57), radius=11),
            pearl((52, 100), SKY, radius=8),
        ),
        path(rim, polished_gold(), GOLD.pen()),
        pearl((0, 18), radius=12),
        place(trinkets.gem(PINK), (0, 86), scale=1.05),
    )


def kitten_ears() -> str:
    """Draw a band with two pointed ears and a little bow."""
    ear = part(
        "M62,118C80,70 122,28 160,18C184,54 186,120 166,182C140,146 104,126 62,118Z",
        ball(CREAM),
        CREAM.pen(width=3),
        path("M94,118C108,88 130,62 152,52C164,80 164,116 156,152Z", top_lit(PINK)),
        sliver("M112,130C118,112 128,98 138,90", WHITE, width=9),
        sliver("M128,140C136,126 144,116 152,110", WHITE, width=8),
    )
    trim = place(bow(BERRY, line_width=3.4), (-128, 142), scale=0.6, angle=-36)
    return stack(both_sides(ear), _band(PINK), trim)


def party_hat() -> str:
    """Draw a striped cone with a ruff and a pompom, worn at a tilt."""
    cone = "M-72,0L-4,-158H4L72,0Q0,28 -72,0Z"
    stripes = (
        line(f"M-90,{y}Q0,{y - 6} 90,{y - 50}", Pen(ramp.base, width=17))
        for y, ramp in ((4, PINK), (-34, GOLD), (-72, PINK), (-108, GOLD))
    )
    ruff = fluffy("M-80,-4 C-40,4 40,4 80,-4 C90,36 -90,36 -80,-4", bumps=17, flatness=0.6)
    hat = stack(
        part(
            cone,
            cylinder(SKY),
            SKY.pen(),
            *stripes,
            highlight("M-6,-140C-18,-100 -32,-60 -46,-14", width=9),
        ),
        path(ruff, ball(CREAM), CREAM.pen()),
        place(_pompom(PINK), (0, -156)),
    )
    return place(hat, (62, 116), angle=17)


def flower_crown() -> str:
    """Draw a garland of flowers and leaves across the hair."""
    vine = Curve("M-188,232 C-130,110 130,110 188,232")
    leaves = (
        place(trinkets.sprig(), vine(step / 8), scale=1.05, angle=(step - 4) * 16 + turn)
        for step in range(9)
        for turn in (-60, 120 if step % 2 else -125)
    )
    colours = cycle((LILAC, LILAC, GOLD, GOLD, PINK, PINK, CREAM, CREAM, BERRY))
    blooms = (
        flower(vine(0.5 + step / 8), next(colours), radius=28 if step % 2 else 36, angle=step * 20)
        for step in outside_in(4)
    )
    return stack(*leaves, *blooms)


def bunny_ears() -> str:
    """Draw a band with two long ears, one of them flopped over."""
    pen = CREAM.pen(width=3)
    upright = stack(
        path("M-24,0C-56,-60 -40,-150 0,-176C40,-150 56,-60 24,0Z", ball(CREAM), pen),
        path("M-10,-4C-30,-56 -22,-118 0,-142C22,-118 30,-56 10,-4Z", top_lit(PINK.paled(0.2))),
    )
    flopped = stack(
        path("M-24,0C-50,-50 -44,-110 -14,-132C24,-140 52,-70 24,0Z", ball(CREAM), pen),
        path("M-10,-4C-26,-46 -22,-90 -6,-108C18,-100 28,-56 10,-4Z", top_lit(PINK.paled(0.2))),
        path("M-22,-126C10,-156 76,-128 92,-66C46,-60 4,-86 -22,-126Z", ball(CREAM), pen),
    )
    return stack(
        place(upright, (-68, 120), angle=-14),
        place(flopped, (68, 120), angle=14),
        _band(LILAC),
        flower((0, 110), GOLD, radius=26),
    )


def butterflies() -> str:
    """Draw a large butterfly and two small ones that have settled in her hair."""
    flock = (
        ((-132, 152), 2.5, -28, SKY, LILAC),
        ((-22, 104), 1.15, 10, PINK, GOLD),
        ((-186, 262), 1.05, -56, GOLD, PINK),
    )
    return stack(
        *(
            place(
                trinkets.jewelled_butterfly(upper, lower, line_width=2.4 / scale),
                at,
                scale=scale,
                angle=angle,
            )
            for at, scale, angle, upper, lower in flock
        )
    )


def beret() -> str:
    """Draw a soft beret with a flower brooch, slouching to the left."""
    crown = "M-196,150C-226,70 -90,20 20,26C130,30 206,80 176,146C100,110 -100,120 -196,150Z"
    folds = ("M-170,130C-150,100 -110,84 -70,80", "M150,126C140,100 116,84 84,78")
    hat = stack(
        path("M-8,32C-10,14 -4,2 8,-2L16,6C8,12 8,22 10,32Z", BERRY.shade, BERRY.pen()),
        path(
            "M-172,140C-80,100 80,96 160,132L162,164C80,130 -80,134 -166,176Z",
            BERRY.shade,
            BERRY.pen(),
        ),
        part(
            crown,
            ball(BERRY),
            BERRY.pen(width=2.8),
            *(sliver(fold, BERRY.shade, width=9) for fold in folds),
            highlight("M-160,84C-120,54 -70,42 -20,40", width=10, opacity=0.6),
        ),
        flower((112, 112), CREAM, radius=30),
    )
    return place(hat, (-14, 12), scale=1.06, angle=-7)


def unicorn_band() -> str:
    """Draw a golden horn between two ears, in a bed of flowers."""
    twists = (
        sliver(f"M-36,{y}C-10,{y + 4} 14,{y - 6} 36,{y - 24}", GOLD.shade, width=7)
        for y in range(0, 110, 26)
    )
    horn = part(
        "M-30,108L-3,-46Q0,-52 3,-46L30,108Z",
        cylinder(GOLD),
        GOLD.pen(),
        *twists,
        highlight("M-3,-24C-8,14 -12,50 -17,92", width=6),
    )
    ear = stack(
        path(
            "M96,128C92,84 120,48 152,38C172,72 170,120 146,160Z", ball(CREAM), CREAM.pen(width=3)
        ),
        path("M114,130C114,100 128,76 146,66C154,90 152,118 138,146Z", top_lit(LILAC.paled(0.2))),
    )
    return stack(
        both_sides(ear),
        _band(SKY),
        horn,
        both_sides(flower((92, 130), MINT, radius=23), flower((50, 116), LILAC, radius=28)),
        flower((0, 118), PINK, radius=33),
        sparkle((34, 0), GOLD.base, radius=15),
    )


def _straw_weave() -> str:
    """Draw the plaited texture of straw over the whole hat."""
    weave = pattern(line("M0,4l7,7l7,-7", Pen(STRAW.shade, width=1.6)), tile=(14, 14))
    return path(oval((0, 170), (300, 220)), weave, opacity=0.7)


def sun_hat_brim() -> str:
    """Draw the far side of a sun hat's brim, which frames her head from behind."""
    brim = symmetric("M0,100 C150,100 288,160 288,230 C288,300 150,340 0,340")
    return part(brim, linear(STRAW.base, STRAW.shade), STRAW.pen(), _straw_weave())


def sun_hat() -> str:
    """Draw the crown and the near brim of a straw hat with a ribbon and flowers."""
    crown = symmetric("M0,6 C90,6 146,40 156,140 C100,130 50,126 0,126")
    ribbon = symmetric("M0,70 C60,70 110,80 148,98 C152,112 155,126 156,142 C100,130 50,126 0,126")
    brim = symmetric("M0,108 C150,108 288,160 288,232 C240,196 130,172 0,172")
    return stack(
        part(crown, ball(STRAW), STRAW.pen(), _straw_weave()),
        part(
            ribbon, top_lit(SKY), SKY.pen(), path(ribbon, polka_dots(spacing=26, radius=4, inset=6))
        ),
        part(
            brim,
            linear(STRAW.light, STRAW.base),
            STRAW.pen(),
            _straw_weave(),
            highlight("M-240,184C-190,146 -120,130 -50,124", width=8),
        ),
        place(trinkets.sprig(), (-124, 112), scale=1.4, angle=170),
        flower((-76, 98), CREAM, radius=25),
        flower((-124, 108), PEACH, radius=40),
    )


def royal_crown() -> str:
    """Draw a queen's crown of gold and velvet, trimmed with fur."""
    velvet = path("M-96,110C-120,-10 120,-10 96,110Z", ball(BERRY), BERRY.pen())
    points = symmetric(
        "M0,-12 C10,30 22,56 36,66 C48,56 58,36 64,12 C70,44 80,64 92,72 "
        "C106,66 120,52 130,34 C124,70 114,104 106,134 C70,122 36,118 0,118"
    )
    fur = fluffy(
        "M-112,122 C-50,98 50,98 112,122 C120,134 116,150 106,154 "
        "C50,134 -50,134 -106,154 C-116,150 -120,134 -112,122",
        bumps=26,
        flatness=0.66,
    )
    return stack(
        velvet,
        path(points, polished_gold(), GOLD.pen()),
        both_sides(
            pearl((130, 30), radius=11),
            pearl((64, 8), radius=12),
            pearl((64, 84), MINT, radius=11),
        ),
        heart((0, -22), PINK, radius=20),
        place(trinkets.gem(SKY), (0, 70), scale=0.9),
        path(fur, linear(WHITE, CREAM.shade), CREAM.pen()),
        *(circle((x, 122 + x * x / 700), 4, LILAC.base) for x in range(-84, 85, 42)),
    )


def star_boppers() -> str:
    """Draw a band with two stars that bob on springs."""
    spring = "M0,0" + "c22,-4 22,-18 0,-16c-20,2 -20,-8 0,-8" * 4
    bopper = stack(
        line(spring, LILAC.pen(width=7)),
        line(spring, Pen(LILAC.light, width=3.4)),
        star((0, -118), GOLD, radius=46),
        place(_pompom(PINK), ORIGIN, scale=0.9),
    )
    return _band(MINT) + both_sides(place(bopper, (84, 122), angle=20))


def giant_bow() -> str:
    """Draw an enormous bow that stands behind her head."""
    return place(bow(PINK, dotted=True, line_width=0.8), (0, 128), scale=4.2)


def pearl_band() -> str:
    """Draw the row of pearls that holds the giant bow."""
    curve = Curve(OVER_THE_CROWN)
    return stack(*(pearl(curve(0.5 + step / 24), radius=12.5) for step in outside_in(12)))
