"""The places on the water: the present boat, the floating powder compact and the cake.

These slide past faster than the land, as near things do. Each is drawn from the middle of its
waterline.
"""

from math import tau

from pipeline.cutouts import Cutout, twinkles
from pipeline.keys import Motion, repeated, through
from sketchbook.cake import birthday_cake
from sketchbook.cast import SARAH
from sketchbook.cosmetics import blush_brush, lipstick, mascara_wand
from sketchbook.geometry import ORIGIN, drum, on_ellipse, oval
from sketchbook.ornaments import heart, pearl, star
from sketchbook.palette import BERRY, CREAM, GOLD, LILAC, PINK, SKY, WHITE
from sketchbook.playthings import DOTTED_MINT, HEARTED_LILAC, STARRY_PINK, STRIPED_GOLD, cupcake
from sketchbook.portraits import in_bathrobe
from sketchbook.props import round_gift, square_gift
from sketchbook.scenery import PARTY_COLOURS, balloon_bunch
from sketchbook.shading import ball, cylinder, glow, highlight, part, top_lit
from sketchbook.svg import (
    NO_FILL,
    Pen,
    circle,
    ellipse,
    line,
    line_weight,
    linear,
    path,
    place,
    stack,
)

from .motions import LOOP, bobbing, pulsing, swaying


def _wash(radii: tuple[float, float]) -> Cutout:
    """Make the rings of foam round something that floats."""
    wide, deep = radii
    rings = stack(
        ellipse(ORIGIN, radii, WHITE, opacity=0.55),
        ellipse((0, 3), (wide * 0.86, deep * 0.8), SKY.shade, opacity=0.35),
        ellipse(
            (0, 2),
            (wide + 14, deep + 8),
            NO_FILL,
            Pen(WHITE, width=3.5, dashes="80 22"),
            opacity=0.8,
        ),
    )
    return Cutout("wash", rings, motion=pulsing(0.04))


def _hull() -> str:
    """Draw the present boat's hull."""
    outline = "M-158,-84C-100,-54 100,-54 166,-92C158,-30 130,6 90,8H-92C-130,6 -152,-30 -158,-84Z"
    rail = "M-158,-84C-100,-54 100,-54 166,-92"
    portholes = (
        circle((x, -30), 12, ball(SKY), Pen(GOLD.base, width=4.5)) for x in (-96, -52, 52, 96)
    )
    return stack(
        part(
            outline,
            top_lit(BERRY),
            BERRY.pen(),
            line("M-160,-14C-80,0 80,0 160,-14", Pen(WHITE, width=9)),
            highlight("M-146,-62C-142,-46 -136,-34 -126,-22", width=6),
        ),
        line(rail, CREAM.pen(width=15)),
        line(rail, Pen(WHITE, width=11)),
        *portholes,
        heart((0, -30), GOLD, radius=18),
        star((166, -102), radius=19, angle=14),
    )


def gift() -> list[Cutout]:
    """Make the boat piled with presents, the topmost of which cannot keep still."""
    cargo = stack(
        place(square_gift(HEARTED_LILAC, width=108, height=100), (-10, -50)),
        place(round_gift(DOTTED_MINT, radius=42, height=70), (-98, -52)),
        place(square_gift(STRIPED_GOLD, width=72, height=72), (88, -46)),
    )
    jump = through([(0, 0), (0, 26), (0, 0), (0, 8), (0, 0)], 0.9, start=0.5)
    shake = through([0, -8, 8, -4, 0], 0.9, start=0.5)
    eager = Motion(
        offset=repeated(jump, 2, every=LOOP / 2), rotation=repeated(shake, 2, every=LOOP / 2)
    )
    return [
        _wash((150, 24)),
        Cutout("cargo", cargo, motion=bobbing(4, tilt=2)),
        Cutout(
            "balloons",
            place(balloon_bunch(height=130), scale=0.7),
            at=(-124, -116),
            on="cargo",
            motion=swaying(7),
        ),
        Cutout(
            "top",
            square_gift(STARRY_PINK, width=92, height=78),
            at=(-4, -160),
            on="cargo",
            motion=eager,
        ),
        Cutout("hull", _hull(), on="cargo"),
        *twinkles(LOOP, (96, -260), (128, -196), (-62, -290)),
    ]


def _compact() -> str:
    """Draw a giant open compact with a girl in its mirror and a ring of colours in its base."""
    lid = (0, -186)
    with line_weight(3.4):
        reflection = place(place(in_bathrobe(SARAH), (0, -400)), lid, scale=0.29)
    bulbs = (on_ellipse(lid, (115, 115), tau * bulb / 18) for bulb in range(18))
    pans = (
        ellipse(
            on_ellipse((0, -40), (104, 25), (index - 2.5) * 0.56),
            (22, 10),
            ball(ramp),
            Pen(ramp.shade, width=1.6),
        )
        for index, ramp in enumerate(PARTY_COLOURS)
    )
    return stack(
        circle(lid, 128, top_lit(LILAC), LILAC.pen()),
        part(oval(lid, (102, 102)), linear(WHITE, SKY.light), Pen(GOLD.base, width=5), reflection),
        *(glow(bulb, (17, 17), GOLD.light) + pearl(bulb, radius=7) for bulb in bulbs),
        path(drum((156, 44), top=-40, bottom=-8), cylinder(LILAC), LILAC.pen()),
        *(pearl(on_ellipse((0, -23), (153, 44), step * 0.2), radius=4.5) for step in range(-7, 8)),
        ellipse((0, -40), (156, 44), linear(LILAC.light, WHITE), LILAC.pen()),
        ellipse((0, -50), (60, 17), ball(PINK), Pen(GOLD.base, width=3.5)),
        *pans,
    )


def makeup() -> list[Cutout]:
    """Make the floating compact, with a lipstick and a brush at work."""
    return [
        _wash((176, 46)),
        Cutout("compact", _compact(), motion=bobbing(4, tilt=1.2)),
        Cutout(
            "brush",
            place(blush_brush(), scale=1.15, angle=-8),
            at=(-124, -46),
            on="compact",
            motion=swaying(8, times=3),
        ),
        Cutout(
            "wand",
            place(mascara_wand(), angle=18),
            at=(134, -46),
            on="compact",
            motion=swaying(4, times=2, phase=0.4),
        ),
        Cutout(
            "lipstick",
            place(lipstick(), scale=1.12, angle=4),
            at=(112, -42),
            on="compact",
            motion=swaying(4, times=2),
        ),
        *twinkles(LOOP, (-128, -290), (134, -276), (62, -236)),
    ]


def _swim_ring(wide: float) -> str:
    """Draw a striped swimming ring, seen from the side."""
    deep = wide * 0.3
    stripes = (
        line(
            f"M{x * wide * 0.7},{-deep}Q{x * wide * 1.15},0 {x * wide},{deep}",
            Pen(WHITE, width=wide * 0.17),
        )
        for x in (-0.75, -0.27, 0.27, 0.75)
    )
    ring = part(oval(ORIGIN, (wide, deep)), top_lit(GOLD), GOLD.pen(width=2.2), *stripes)
    return ring + ellipse(
        (0, -deep * 0.3), (wide * 0.66, deep * 0.42), GOLD.shade, GOLD.pen(width=1.5)
    )


def cake() -> list[Cutout]:
    """Make the birthday cake that rides on a swimming ring, with cupcakes in tow."""
    raft = place(_swim_ring(168), (0, -14)) + place(birthday_cake(), (0, -78))
    flames = glow(ORIGIN, (76, 44), GOLD.light, opacity=0.6)
    tow = (
        Cutout(
            name,
            _swim_ring(50) + place(cupcake(case, icing), (0, -2), scale=0.85),
            at=at,
            motion=bobbing(5, tilt=6, times=2, phase=at[1] / 40),
        )
        for name, case, icing, at in (
            ("left", SKY, PINK, (-196, 30)),
            ("right", LILAC, CREAM, (200, 18)),
        )
    )
    return [
        _wash((184, 48)),
        Cutout("cake", raft, motion=bobbing(5, tilt=1.6)),
        Cutout("flames", flames, at=(0, -332), on="cake", motion=pulsing(0.2, times=6)),
        *tow,
        *twinkles(LOOP, (-130, -270), (136, -250), (84, -350)),
    ]
