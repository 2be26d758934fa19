"""The places on land: the bath house, the dress shop and the party house.

Each wears what is played there on its roof, and is drawn from the middle of its foot.
"""

from pipeline.cutouts import Cutout, twinkles
from pipeline.keys import Motion, repeated, through
from sketchbook.accessories import handbag, little_dress, shoe, tiara
from sketchbook.bath import bubble, foam, shampoo
from sketchbook.buildings import (
    LAMPLIGHT,
    awning,
    door,
    ledge,
    steps,
    tiled_roof,
    wall,
    window,
    window_box,
)
from sketchbook.cake import birthday_cake
from sketchbook.cast import ANN, LISA
from sketchbook.geometry import ORIGIN, fluffy
from sketchbook.ornaments import bow, heart, pearl, polka_dots, sparkle
from sketchbook.palette import BERRY, CREAM, GOLD, LILAC, MINT, PINK, SKY, WHITE, Ramp
from sketchbook.playthings import camera, duck, mirror_ball, snapshot
from sketchbook.portraits import in_striped_top
from sketchbook.scenery import balloon_bunch, flags
from sketchbook.shading import ball, cylinder, glow, highlight, part, polished_gold, top_lit
from sketchbook.svg import (
    Pen,
    both_sides,
    circle,
    ellipse,
    line,
    line_weight,
    linear,
    mirror,
    path,
    place,
    radial,
    rectangle,
    stack,
)

from .motions import LOOP, bobbing, pulsing, rising, swaying


def _column() -> str:
    """Draw a fluted column 140 high; the origin is the middle of its foot."""
    return stack(
        rectangle((-11, -136), (22, 132), cylinder(CREAM), CREAM.pen(width=1.8)),
        line("M-4,-122V-18M4,-122V-18", Pen(CREAM.shade, width=2)),
        *(place(ledge(32, GOLD, height=11), (0, y)) for y in (-140, -11)),
    )


def _bath_house() -> str:
    """Draw the bath house up to its flat roof."""
    return stack(
        steps(290),
        wall((270, 148), MINT),
        door((62, 106), SKY),
        place(window((50, 78), place(foam(), (0, -8), scale=0.4)), (-78, -36)),
        place(window((50, 78), place(shampoo(), (0, -2), scale=0.36)), (78, -36)),
        both_sides(place(_column(), (130, 0))),
        place(ledge(304, SKY, height=20), (0, -158)),
        *(pearl((x, -147), radius=4.5) for x in range(-132, 133, 22)),
    )


def _bathtub() -> str:
    """Draw a tub on golden feet; the origin is on the floor below its middle."""
    foot = path(
        "M70,-24C72,-6 84,-8 82,0H104C108,-10 96,-14 98,-30Z", ball(GOLD), GOLD.pen(width=2)
    )
    bowl = "M-134,-88C-132,-30 -104,-12 -60,-12H60C104,-12 132,-30 134,-88Z"
    return stack(
        both_sides(foot),
        part(
            bowl,
            cylinder(PINK),
            PINK.pen(),
            path(bowl, polka_dots(spacing=30, radius=3.5, inset=8), opacity=0.6),
            rectangle((-140, -90), (280, 18), PINK.line, opacity=0.2),
            highlight("M-120,-68C-114,-42 -98,-27 -72,-24", width=8),
        ),
        heart((0, -44), CREAM, radius=18),
        rectangle((-146, -100), (292, 20), linear(WHITE, CREAM.shade), CREAM.pen(), corner=10),
    )


def _shower_pipe() -> str:
    """Draw a golden shower that arches to the left; the origin is the foot of its pipe."""
    pipe = "M0,0V-84C0,-124 -46,-128 -56,-102"
    rose = path("M-28,16C-26,-12 26,-12 28,16Z", polished_gold(), GOLD.pen(width=2)) + ellipse(
        (0, 16), (28, 7), SKY.light, GOLD.pen(width=2)
    )
    return stack(
        line(pipe, GOLD.pen(width=13)),
        line(pipe, Pen(GOLD.base, width=9)),
        place(line(pipe, Pen(GOLD.light, width=2.5)), (-1.5, -1)),
        place(rose, (-58, -100), angle=22),
    )


def spa() -> list[Cutout]:
    """Make the bath house, whose roof is a bubble bath."""
    drop = path(
        "M0,-9C3,-2 6,0 6,4A6,6 0 0 1 -6,4C-6,0 -3,-2 0,-9Z", ball(SKY), Pen(SKY.shade, width=1.2)
    )
    suds = stack(
        place(foam(), (-72, 0), scale=0.78),
        place(foam(), (74, 4), scale=0.66, mirrored=True),
        place(foam(), (0, 6), scale=0.6),
    )
    fall = [(0, (0, 0)), (0.49, (16, -44)), (0.5, (0, 0), "step")]
    drops = (
        Cutout(
            f"drop_{index}", drop, at=at, motion=Motion(offset=repeated(fall, 2 * LOOP, every=0.5))
        )
        for index, at in enumerate(
            ((-36, -338), (-52, -326), (-70, -324), (-36, -312), (-58, -300))
        )
    )
    bubbles = (
        Cutout(
            f"bubble_{index}",
            bubble(ORIGIN, radius=22),
            at=(x, -280),
            scale=size,
            motion=rising(130, phase=index * 0.2),
        )
        for index, (x, size) in enumerate(
            ((-130, 1), (10, 0.7), (-90, 0.6), (140, 0.8), (-30, 0.9))
        )
    )
    return [
        Cutout("house", _bath_house()),
        *drops,
        Cutout("shower", mirror(_shower_pipe()), at=(-124, -254)),
        Cutout("suds", suds, at=(0, -256), motion=pulsing(0.03)),
        Cutout(
            "duck",
            place(duck(), scale=1.1),
            at=(30, -268),
            motion=bobbing(4, tilt=8, times=2),
        ),
        Cutout("tub", _bathtub(), at=(0, -158)),
        *bubbles,
    ]


def _shop() -> str:
    """Draw the dress shop and the round sign on its roof."""
    sign = fluffy("M-96,0C-96,-128 96,-128 96,0C96,128 -96,128 -96,0", bumps=20, flatness=0.6)

    def display(ramp: Ramp) -> str:
        """Draw a shop window with a dress in it."""
        return window(
            (74, 104),
            place(little_dress(ramp, line_width=1.3), (0, -40), scale=1.1),
            glass=LAMPLIGHT,
        )

    return stack(
        steps(310),
        wall((296, 176), PINK),
        door((62, 108), LILAC),
        place(display(MINT), (-94, -24)),
        place(display(BERRY), (94, -24)),
        tiled_roof(
            "M-160,-172C-146,-190 -140,-214 -134,-238H134C140,-214 146,-190 160,-172Z", LILAC
        ),
        place(ledge(284, height=13), (0, -246)),
        place(awning(330, PINK, stripes=11), (0, -178)),
        place(
            path(sign, top_lit(GOLD), GOLD.pen(width=2))
            + circle(ORIGIN, 86, radial(WHITE, WHITE, PINK.light), Pen(GOLD.shade, width=2)),
            (0, -278),
        ),
    )


def _gown_on_hanger() -> str:
    """Draw a party dress on a hanger; the origin is the top of the hook."""
    hanger = line("M-30,32L0,18L30,32M0,18V12C12,8 8,-4 0,-3Q-6,-2 -6,3", Pen(GOLD.shade, width=4))
    trimmings = stack(
        *(
            sparkle((x, y), radius=6)
            for x, y in ((-30, 44), (0, 58), (30, 46), (-14, 26), (46, 62), (-46, 62))
        ),
        place(bow(PINK, tails=True, line_width=4), scale=0.36),
    )
    return hanger + place(place(little_dress(SKY, line_width=1), scale=2.3) + trimmings, (0, 84))


def dress() -> list[Cutout]:
    """Make the dress shop, with a gown swinging on its sign."""
    with line_weight(0.7):
        bag, slipper = place(handbag(MINT), (0, -30), scale=1.5), place(
            shoe(BERRY), (0, -22), scale=1.5
        )
    return [
        Cutout("shop", _shop()),
        Cutout("gown", _gown_on_hanger(), at=(0, -362), motion=swaying(6, times=2)),
        Cutout(
            "tiara", place(tiara(), scale=0.9), at=(0, -368), motion=bobbing(3, tilt=4, times=2)
        ),
        Cutout("bag", bag, at=(-128, -246), motion=swaying(7, times=2, phase=0.5)),
        Cutout("shoe", slipper, at=(130, -246), motion=bobbing(3, tilt=8, times=4)),
        *twinkles(LOOP, (-112, -350), (116, -336), (-62, -290), (66, -250)),
    ]


def _party_house() -> str:
    """Draw the party house, with a glitter ball and a cake in its windows."""
    disco = linear(LILAC.shade, PINK.base)
    return stack(
        steps(300),
        wall((284, 166), GOLD),
        door((62, 104), BERRY),
        place(
            window((66, 88), place(mirror_ball(radius=22, cord=24), (0, -90)), glass=disco)
            + window_box(80),
            (-90, -30),
        ),
        place(
            window((66, 88), place(birthday_cake(), (0, -14), scale=0.22), glass=disco)
            + window_box(80),
            (90, -30),
        ),
        tiled_roof(
            "M-162,-158C-146,-172 -138,-190 -130,-208H130C138,-190 146,-172 162,-158"
            "Q0,-148 -162,-158Z",
            MINT,
        ),
        flags("M-156,-156C-110,-134 -50,-134 0,-153", size=0.62),
        flags("M0,-153C50,-134 110,-134 156,-156", size=0.62),
        place(ledge(272, height=13), (0, -216)),
    )


def photo() -> list[Cutout]:
    """Make the party house, under a camera that flashes."""
    with line_weight(12):
        faces = [
            place(place(in_striped_top(girl, PINK), (0, -390)), scale=0.092) for girl in (LISA, ANN)
        ]
    burst = (
        glow(ORIGIN, (90, 90), WHITE)
        + sparkle(ORIGIN, GOLD.light, radius=70)
        + sparkle(ORIGIN, radius=50)
    )
    flash = Motion(scale=repeated(through([0, 1.2, 0.7, 0], 0.5, start=1), 2, every=LOOP / 2))
    click = Motion(
        scale=repeated(through([(1, 1), (1.05, 0.93), (1, 1)], 0.3, start=0.85), 2, every=LOOP / 2)
    )
    return [
        Cutout(
            "balloons",
            place(balloon_bunch((LILAC, PINK, SKY), height=150), scale=0.72),
            at=(166, -10),
            motion=swaying(4),
        ),
        Cutout("house", _party_house()),
        Cutout("camera", camera(), at=(0, -215), motion=click),
        Cutout(
            "left_photo",
            place(snapshot(faces[0], SKY), angle=14),
            at=(-132, -318),
            motion=bobbing(6, tilt=6),
        ),
        Cutout(
            "right_photo",
            place(snapshot(faces[1], MINT), angle=-12),
            at=(132, -292),
            motion=bobbing(6, tilt=6, phase=0.5),
        ),
        Cutout("flash", burst, at=(78, -114), on="camera", motion=flash),
        *twinkles(LOOP, (-80, -392), (150, -360)),
    ]
