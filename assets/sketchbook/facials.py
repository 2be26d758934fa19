"""What the spa takes off a face and what it puts on. All of it suits any skin, in head space."""

from math import cos, sin, tau
from random import Random

from .bath import bubble
from .cast import Girl
from .face import FACE_OUTLINE
from .geometry import ORIGIN, Point, fluffy, oval, symmetric
from .ornaments import sparkle, star_outline
from .palette import BERRY, CREAM, GOLD, LILAC, MINT, PINK, SKY, WHITE, Ramp
from .shading import ball, glow, highlight, sliver
from .svg import HOLE, Pen, blur, both_sides, circle, clip, cut_out, ellipse, line, path, place
from .svg import radial, stack
from .toiletries import CLAY, SUGAR

TIRED = "#9466c4"

MASK_OUTLINE = symmetric(
    "M0,222 C70,226 150,270 166,350 C172,380 172,410 170,436 C164,500 124,546 64,576 "
    "C42,587 20,594 0,594"
)
MASK_HOLES = (
    oval((-95, 388), (72, 56)),
    oval((95, 388), (72, 56)),
    oval((0, 532), (62, 31)),
)
# A place, a size, an angle and a colour.
SMUDGES = (
    ((-128, 508), 21, 20, SKY),
    ((104, 530), 18, -30, GOLD),
    ((22, 282), 16, -8, MINT),
    ((142, 480), 11, 60, LILAC),
)
RED_PATCHES = (((-98, 492), 34), ((106, 490), 34), ((0, 452), 20))


def _scattered(count: int, *, seed: int) -> list[Point]:
    """Spread points evenly, but not in rows, over the face."""
    chance = Random(seed)
    turns = ((step * 2.4 + chance.random(), (step / count) ** 0.5) for step in range(count))
    return [(180 * reach * cos(turn), 410 + 195 * reach * sin(turn)) for turn, reach in turns]


def _round_eyes_and_mouth(art: str) -> str:
    """Keep artwork off the eyes and the mouth."""
    return cut_out(art, *(path(hole, HOLE) for hole in MASK_HOLES))


def _splash(paint: Ramp) -> str:
    """Draw a splash of poster paint, 60 across, round the origin."""
    blot = fluffy(
        "M-28,0 C-28,-28 28,-28 28,0 C28,28 -28,28 -28,0", bumps=7, flatness=0.55, unevenness=0.3
    )
    pen = Pen(paint.shade, width=2)
    return stack(
        path(blot, ball(paint), pen),
        *(circle(at, size, paint.base, pen) for at, size in (((46, -16), 6), ((-40, 26), 5))),
        highlight("M-20,-4C-16,-13 -8,-16 0,-15", width=5),
    )


def smudges() -> str:
    """Draw splashes of paint, on a film too faint to see that tells cleanser where to foam."""
    splashes = (
        place(_splash(paint), at, scale=size / 30, angle=angle)
        for at, size, angle, paint in SMUDGES
    )
    film = _round_eyes_and_mouth(path(FACE_OUTLINE, WHITE, opacity=0.01))
    return clip(stack(film, *splashes), FACE_OUTLINE)


def red_patches() -> str:
    """Draw blotches of chapped skin."""
    layers = []
    for (x, y), reach in RED_PATCHES:
        layers.append(glow((x, y), (reach * 1.3, reach * 0.85), BERRY.base, opacity=0.3))
        for step in range(7):
            out = reach * (0.25 + step * 0.07)
            speck = (x + out * cos(step * 2.4), y + out * 0.6 * sin(step * 2.4))
            layers.append(circle(speck, 2.4, BERRY.shade, opacity=0.4))
    return clip(stack(*layers), FACE_OUTLINE)


def spot() -> str:
    """Draw one small spot round the origin."""
    return stack(
        glow(ORIGIN, (15, 15), BERRY.base, opacity=0.6),
        circle(ORIGIN, 6, ball(BERRY.paled(0.35)), Pen(BERRY.shade, width=1.2)),
        circle((-2, -2), 2.4, WHITE),
    )


def dark_circle() -> str:
    """Draw the shadow under a tired right eye; the origin is its middle."""
    return stack(
        blur(sliver("M-54,-14C-30,14 32,14 56,-24", TIRED, width=15, opacity=0.26), radius=5),
        sliver("M-38,8C-16,20 20,19 42,0", TIRED, width=2.6, opacity=0.4),
    )


def stray_hairs(girl: Girl) -> str:
    """Draw the untidy hairs round her right brow; the origin is the middle of the brow."""
    hair = sliver("M0,0C2,-6 6,-12 13,-16", girl.hair.shade, width=3, opacity=0.85)
    roots = (
        *(((-52, 6), -50), ((-40, -6), -30), ((-22, -10), -15), ((-4, -11), 0)),
        *(((14, -7), 10), ((30, 1), 25), ((-22, 9), 85), ((8, 11), 100)),
    )
    return stack(*(place(hair, root, angle=angle) for root, angle in roots))


def _face_pack(ramp: Ramp, *details: str, opacity: float) -> str:
    """Draw a coat of something thick that leaves the eyes and the mouth free."""
    fill = radial(ramp.light, ramp.base, ramp.shade, centre=(-30, 380), radius=270, in_pixels=True)
    pen = Pen(ramp.shade, width=3)
    coat = stack(
        path(MASK_OUTLINE, fill, pen),
        clip(stack(*details), MASK_OUTLINE),
        *(line(hole, Pen(ramp.shade, width=7)) for hole in MASK_HOLES),
        sliver("M-15,471C-9,482 9,482 15,471", ramp.line, width=4, opacity=0.7),
        ellipse((-4, 459), (7, 5), WHITE, angle=-20, opacity=0.8),
        highlight("M-120,290C-96,262 -60,246 -24,242", width=10, opacity=0.7),
        highlight("M-152,456C-146,486 -130,510 -108,530", width=8, opacity=0.7),
    )
    return place(_round_eyes_and_mouth(coat), opacity=opacity)


def _swirl(centre: Point, colour: str) -> str:
    """Draw the mark that a circling fingertip leaves."""
    spiral = "M-30,8C-30,-30 30,-30 30,2C30,24 -10,26 -10,4C-10,-8 8,-8 8,2"
    return place(sliver(spiral, colour, width=5, opacity=0.7, segments=24), centre)


def sugar_scrub() -> str:
    """Draw a coat of grainy scrub."""
    colours = (WHITE, PINK.shade, WHITE, GOLD.base)
    grains = (
        circle(at, 2 + step % 3, colours[step % 4], opacity=0.85)
        for step, at in enumerate(_scattered(420, seed=1))
    )
    return _face_pack(SUGAR, *grains, opacity=0.9)


def clay_mask() -> str:
    """Draw a brushed coat of green clay."""
    strokes = ("M20,262C60,262 104,280 134,316", "M50,470C90,480 130,470 160,446")
    marks = both_sides(*(sliver(stroke, CLAY.shade, width=7, opacity=0.6) for stroke in strokes))
    return _face_pack(CLAY, marks, both_sides(_swirl((108, 504), CLAY.shade)), opacity=1)


def day_cream() -> str:
    """Draw a thin coat of white cream."""
    swirls = (_swirl(at, CREAM.line) for at in ((-110, 490), (110, 490), (0, 276)))
    return _face_pack(CREAM, *swirls, opacity=0.85)


def dew() -> str:
    """Draw a warm flush beaded with steam."""
    beads = (bubble(at, radius=4 + step % 5) for step, at in enumerate(_scattered(64, seed=2)))
    flush = stack(
        glow((0, 420), (210, 230), WHITE, opacity=0.4),
        both_sides(glow((112, 476), (76, 56), BERRY.base, opacity=0.45)),
    )
    return clip(flush + _round_eyes_and_mouth(stack(*beads)), FACE_OUTLINE)


def shimmer() -> str:
    """Draw rosy powder with golden glitter."""
    specks = (
        path(star_outline((114 + 40 * cos(turn), 482 + 24 * sin(turn)), radius=4.5), GOLD.light)
        for turn in (step * tau / 7 for step in range(7))
    )
    cheek = stack(
        glow((114, 478), (72, 52), PINK.base, opacity=0.65), *specks, sparkle((116, 478), radius=13)
    )
    brow = stack(glow((0, 286), (90, 44), GOLD.light, opacity=0.5), sparkle((-14, 284), radius=10))
    return clip(stack(both_sides(cheek), brow), FACE_OUTLINE)
