"""Blush, lipstick and face paint, in head space."""

from collections.abc import Callable

from . import trinkets
from .cake import strawberry
from .face import EYE_OPENING, SMILE_LINE, at_both_eyes, upper_lid
from .geometry import ORIGIN, symmetric
from .ornaments import flower, heart, heart_outline, pearl, sparkle, star, star_outline
from .palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp, mix
from .shading import ball, glow, highlight, part, sliver
from .svg import (
    HOLE,
    Pen,
    blur,
    both_sides,
    circle,
    cut_out,
    ellipse,
    line,
    linear,
    path,
    place,
    sideways,
    stack,
)

CHEEK = (112, 480)

# Blush. Each shape is drawn round the middle of the right cheek.


def blush(shape: Callable[[str], str], colour: str) -> str:
    """Put a shape of blush on both cheeks."""
    return both_sides(place(shape(colour), CHEEK))


def soft_cheek(colour: str) -> str:
    """Draw a round glow with a spot of gloss."""
    gloss = ellipse((14, -14), (8, 4.5), WHITE, angle=20, opacity=0.6)
    return glow(ORIGIN, (60, 44), colour, opacity=0.8) + gloss


def swept_cheek(colour: str) -> str:
    """Draw a stroke that rises towards the ear."""
    return place(glow(ORIGIN, (70, 30), colour, opacity=0.85), (2, -2), angle=-26)


def doll_cheek(colour: str) -> str:
    """Draw a doll's neat round spot."""
    spot = blur(circle(ORIGIN, 29, colour, opacity=0.62), radius=2.5)
    return spot + circle((10, -11), 5, WHITE, opacity=0.7)


def heart_cheek(colour: str) -> str:
    """Draw a heart in a faint glow."""
    stamp = blur(path(heart_outline(ORIGIN, radius=28), colour, opacity=0.7), radius=1.8)
    return glow(ORIGIN, (56, 42), colour, opacity=0.4) + place(stamp, angle=-10)


def star_cheek(colour: str) -> str:
    """Draw a star in a faint glow."""
    stamp = blur(path(star_outline(ORIGIN, radius=33), colour, opacity=0.75), radius=1.6)
    return glow(ORIGIN, (56, 42), colour, opacity=0.4) + place(stamp, angle=12)


def shy_cheek(colour: str) -> str:
    """Draw a glow crossed by three bashful strokes."""
    ink = mix(colour, WHITE, 0.8)
    strokes = (
        sliver(f"M{x + 6},-14C{x + 2},-4 {x - 2},4 {x - 6},14", ink, width=5) for x in (-18, 0, 18)
    )
    return stack(glow(ORIGIN, (60, 40), colour, opacity=0.7), *strokes)


def sunny_cheek(colour: str) -> str:
    """Draw a glow that reaches over the nose, sprinkled with freckles."""
    spots = ((-52, -12), (-34, 2), (-16, -10), (-8, 10), (10, -4), (26, 8), (-72, -18))
    return stack(
        glow((-72, -18), (62, 22), colour, opacity=0.4),
        glow(ORIGIN, (62, 40), colour, opacity=0.75),
        *(circle(spot, 2.8, PEACH.line, opacity=0.6) for spot in spots),
    )


def twinkling_cheek(colour: str) -> str:
    """Draw a glow dusted with glitter."""
    twinkles = ((-20, -6, 8), (8, -16, 6), (22, 2, 10), (-2, 14, 5))
    return stack(
        glow(ORIGIN, (62, 44), colour, opacity=0.8),
        *(sparkle((x, y), radius=radius) for x, y, radius in twinkles),
    )


# Lips

PAINTED_LIPS = symmetric("M0,520 C4,518 8,514 15,515 C26,517 35,520 46,516 C40,542 22,556 0,556")
LIP_GLITTER = ((-26, 538, 4), (20, 543, 6), (14, 521, 4), (-15, 521, 3), (32, 532, 3))


def lipstick_look(ramp: Ramp) -> str:
    """Paint the smile in one rich colour."""
    return _painted_lips(ramp, path(PAINTED_LIPS, linear(ramp.shade, ramp.base, ramp.base)))


def gloss_look(ramp: Ramp, second: Ramp) -> str:
    """Paint the smile wet and glittering, melting from one colour into another."""
    return _painted_lips(
        ramp,
        path(PAINTED_LIPS, sideways(ramp.base, second.base, ramp.base)),
        glow((0, 546), (30, 11), second.light),
        highlight("M-24,522C-18,518 -12,518 -6,522", width=3.4),
    ) + stack(*(sparkle((x, y), radius=radius) for x, y, radius in LIP_GLITTER))


def _painted_lips(ramp: Ramp, *colour: str) -> str:
    """Finish layers of lip colour with an edge, the line of the smile and a shine."""
    return stack(
        part(PAINTED_LIPS, ramp.base, Pen(ramp.shade, width=1.6), *colour),
        sliver(SMILE_LINE, ramp.line, width=4),
        highlight("M-19,543C-12,548 -4,549 5,548", width=5.5, opacity=0.85),
        circle((12, 546), 2.2, WHITE, opacity=0.85),
    )


# Face paint


def _round_the_eyes(*layers: str) -> str:
    """Keep paint out of the eyes and off their lashes."""
    return cut_out(stack(*layers), at_both_eyes(path(EYE_OPENING, HOLE), upper_lid(HOLE)))


def _dots(colour: str, *spots: tuple[float, float, float]) -> str:
    """Dab dots of paint; each spot is an x, a y and a radius."""
    return stack(*(circle((x, y), radius, colour) for x, y, radius in spots))


def painted_hearts() -> str:
    """Paint three hearts on each cheek."""
    return both_sides(
        heart((118, 484), BERRY, radius=22, angle=14),
        heart((150, 458), PINK, radius=12, angle=24),
        heart((84, 470), LILAC, radius=10, angle=-14),
        _dots(WHITE, (96, 506, 3), (146, 492, 3.4), (130, 454, 2.4)),
    )


def painted_kitten() -> str:
    """Paint a pink nose, a white muzzle and whiskers."""
    whiskers = (
        "M62,478C94,464 126,460 158,464",
        "M64,490C96,484 126,486 152,496",
        "M64,501C90,504 114,512 134,526",
    )
    muzzle = both_sides(
        blur(ellipse((30, 492), (34, 19), WHITE, opacity=0.85), radius=3),
        *(sliver(whisker, LILAC.line, width=4.5) for whisker in whiskers),
        _dots(LILAC.line, (30, 488, 2.4), (44, 484, 2.4), (42, 497, 2.4)),
    )
    nose = symmetric("M0,452 C12,452 22,454 21,462 C19,472 8,481 0,483")
    return stack(
        muzzle,
        line("M0,480V508", LILAC.pen(width=3)),
        path(nose, ball(PINK), PINK.pen(width=2)),
        ellipse((-7, 460), (6, 3.4), WHITE, opacity=0.85),
    )


def painted_rainbow() -> str:
    """Paint a rainbow on one cheek and a little sun on the other."""
    rays = (
        place(sliver("M0,-20C0,-24 0,-30 0,-35", GOLD.shade, width=7), angle=turn)
        for turn in range(0, 360, 40)
    )
    sun = stack(*rays, pearl(ORIGIN, GOLD, radius=18))
    return place(trinkets.little_rainbow(), (104, 482), scale=1.25, angle=-20) + place(
        sun, (-114, 484)
    )


def painted_stars() -> str:
    """Paint a shooting star on one cheek, a moon on the other, and stars on the brow."""
    trails = (
        sliver(
            f"M112,{490 + shift}C136,{486 + shift} 156,{468 + shift} 170,{438 + shift}",
            ramp.base,
            width=9,
        )
        for shift, ramp in ((-9, PINK), (0, SKY), (9, LILAC))
    )
    return stack(
        *trails,
        star((102, 490), GOLD, radius=26, angle=-12),
        place(trinkets.moon(LILAC), (-120, 482), scale=0.95),
        star((-94, 476), GOLD, radius=12),
        star((0, 312), GOLD, radius=15),
        both_sides(sparkle((24, 326), radius=7), sparkle((76, 466), radius=7)),
    )


def painted_butterfly() -> str:
    """Paint a butterfly whose wings spread round both eyes."""
    upper = "M12,372C30,310 110,262 158,286C182,304 178,360 168,404C120,430 50,420 12,392Z"
    lower = "M12,400C60,410 130,410 164,426C176,470 140,520 104,508C64,494 28,450 12,400Z"
    wings = both_sides(
        path(lower, sideways(GOLD.light, PINK.base), Pen(PINK.shade, width=4), opacity=0.72),
        path(
            upper,
            sideways(SKY.light, SKY.base, LILAC.base),
            Pen(LILAC.shade, width=4),
            opacity=0.72,
        ),
        _dots(WHITE, (152, 304, 7), (160, 324, 4.5), (112, 490, 7), (132, 480, 5), (146, 462, 3.5)),
        line("M3,334C6,310 14,292 28,284", LILAC.pen(width=3)),
        pearl((30, 283), PINK, radius=6),
    )
    body = (
        pearl((0, y), LILAC, radius=radius)
        for y, radius in ((420, 6), (402, 8), (382, 9), (362, 9), (341, 12))
    )
    return _round_the_eyes(wings, *body)


def painted_flowers() -> str:
    """Paint a flowering vine that climbs each cheek."""
    return _round_the_eyes(
        both_sides(
            line("M72,490C110,510 156,486 166,430", Pen(LEAF.shade, width=3.4)),
            place(trinkets.sprig(LEAF), (96, 496), scale=0.55, angle=140),
            place(trinkets.sprig(LEAF), (140, 482), scale=0.55, angle=-100),
            flower((120, 490), PINK, radius=22),
            flower((156, 458), SKY, radius=14, angle=20),
            flower((76, 484), GOLD, radius=12),
        )
    )


def painted_tiger() -> str:
    """Paint a tiger cub's stripes and nose."""
    ink = "#7a3424"
    stripes = (
        "M178,446C154,446 134,452 112,464",
        "M170,478C150,474 130,478 104,488",
        "M152,510C138,504 122,504 102,510",
    )
    return _round_the_eyes(
        glow((0, 290), (90, 74), PEACH.shade, opacity=0.85),
        both_sides(
            glow((122, 476), (60, 52), PEACH.shade, opacity=0.95),
            *(sliver(stripe, ink, width=11, skew=0.7) for stripe in stripes),
            blur(ellipse((28, 494), (30, 16), WHITE, opacity=0.8), radius=3),
            _dots(ink, (26, 491, 2.2), (40, 489, 2.2), (35, 499, 2.2)),
        ),
        *(
            sliver(f"M{-x},{y}C-8,{y + 12} 8,{y + 12} {x},{y}", ink, width=9)
            for x, y in ((46, 262), (34, 288), (20, 314))
        ),
        path(heart_outline((0, 468), radius=19), ink),
        ellipse((-8, 461), (5, 3), WHITE, opacity=0.7),
    )


def painted_frost() -> str:
    """Paint snowflakes on a frosty glow."""
    return _round_the_eyes(
        both_sides(
            glow((120, 476), (60, 44), SKY.base, opacity=0.6),
            place(trinkets.snowflake(), (118, 484), scale=0.95, angle=10),
            place(trinkets.snowflake(), (156, 450), scale=0.5),
            _dots(
                WHITE, (82, 470, 4), (70, 460, 2.6), (148, 490, 3), (28, 316, 3.4), (40, 326, 2.4)
            ),
        ),
        glow((0, 304), (46, 40), SKY.base, opacity=0.5),
        place(trinkets.snowflake(), (0, 304), scale=0.8),
    )


def painted_mermaid() -> str:
    """Paint shimmering scales on each cheek and a shell between the brows."""
    rows = (
        (504, (100, 122), LILAC),
        (486, (88, 111, 134), SKY),
        (468, (100, 123, 146), MINT),
        (450, (136, 159), MINT),
    )
    scales = (
        path(
            f"M{x - 12},{y - 6}C{x - 14},{y + 18} {x + 14},{y + 18} {x + 12},{y - 6}",
            linear(ramp.light, ramp.base),
            Pen(WHITE, width=2),
            opacity=0.9,
        )
        for y, columns, ramp in rows
        for x in columns
    )
    return _round_the_eyes(
        both_sides(*scales, pearl((28, 322), radius=5), pearl((72, 466), radius=5)),
        place(trinkets.shell(PINK), (0, 308), scale=0.75, angle=180),
    )


def painted_strawberries() -> str:
    """Paint a strawberry and its blossoms on each cheek."""
    return both_sides(
        flower((146, 462), CREAM, radius=14),
        flower((82, 476), CREAM, radius=11),
        place(strawberry(), (114, 486), scale=1.25, angle=16),
    )
