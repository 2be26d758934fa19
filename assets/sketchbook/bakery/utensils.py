"""The things in the cake area's tray. The origin of each is where it stands on the table."""

from ..geometry import rounded_box, symmetric
from ..ornaments import bow, heart
from ..palette import GOLD, LILAC, MINT, PINK, SKY, WHITE, Ramp
from ..shading import ball, cylinder, highlight, part, polished_gold, sliver, top_lit
from ..svg import Pen, circle, ellipse, line, line_weight, linear, path, place, rectangle, stack
from . import fruit, sponges, stands, sweets, toppers
from .creams import STRANDS
from .flavours import BISCUIT, ROSE
from .tiers import scattered

BLADE_HEIGHT = 116  # Where the spatula spreads,
SHAKER_HEIGHT = 112  # and where the sprinkles come out.


def _bowl(ramp: Ramp, *, heaped_with: str) -> str:
    """Draw a spotted bowl 130 wide, with something in it."""
    spots = (circle((x, -24 + x % 3 * 7), 4.5, WHITE, opacity=0.9) for x in range(-44, 50, 22))
    front = part(
        "M-64,-54C-40,-40 40,-40 64,-54C64,-16 40,2 0,2C-40,2 -64,-16 -64,-54Z",
        cylinder(ramp),
        ramp.pen(width=2.2),
        *spots,
        line("M-64,-51C-40,-37 40,-37 64,-51", Pen(WHITE, width=5), opacity=0.8),
    )
    return stack(ellipse((0, -54), (64, 13), ramp.shade, ramp.pen(width=2.2)), heaped_with, front)


def plain_cake() -> str:
    """A bare cake, to choose cakes by."""
    with line_weight(2.2):
        return place(sponges.stacked(sponges.jam_sandwich), (0, -10), scale=0.4)


def empty_stand() -> str:
    """A stand under a glass dome, to choose stands by."""
    with line_weight(2.2):
        stand = place(stands.skirted_stand(), (0, -42), scale=0.37)
    dome = part(
        "M-58,-42C-62,-140 62,-140 58,-42C36,-28 -36,-28 -58,-42Z",
        linear("#e9f9ffd0", "#bfe8ff90"),
        Pen(SKY.shade, width=2),
        highlight("M-44,-56C-44,-82 -32,-100 -12,-106", width=8, opacity=0.95),
    )
    return stack(stand, dome, heart((0, -124), GOLD, radius=12))


def piping_bag() -> str:
    """A piping bag that has just piped a swirl."""
    stripes = line(
        "M-40,-70l80,-22M-40,-94l80,-22M-40,-46l80,-22", Pen(WHITE, width=8), opacity=0.8
    )
    bag = stack(
        path("M0,-112L-18,-136Q0,-128 18,-136Z", top_lit(LILAC), LILAC.pen(width=2)),
        part(
            symmetric("M0,-116C44,-112 36,-78 9,-26C6,-26 3,-26 0,-26"),
            cylinder(LILAC),
            LILAC.pen(width=2.2),
            stripes,
        ),
        path("M-10,-28H10L5,-6L2,-10L0,-5L-2,-10L-5,-6Z", polished_gold(), GOLD.pen(width=1.8)),
        place(bow(PINK, line_width=6), (0, -115), scale=0.3),
    )
    return place(place(sweets.meringue(), scale=0.6), (-26, -16)) + place(
        bag, (-24, -30), angle=40, scale=0.92
    )


def cream_bowl() -> str:
    """The bowl of cream that the spatula stands in."""
    cream = part(
        "M-58,-48C-66,-72 -44,-76 -38,-78C-40,-94 -22,-94 -16,-108C4,-102 14,-92 14,-82"
        "C40,-84 66,-72 58,-48C30,-34 -30,-34 -58,-48Z",
        ball(ROSE),
        ROSE.pen(width=2),
        sliver("M-38,-78C-24,-70 0,-72 14,-82", ROSE.shade, width=4),
        sliver("M-50,-60C-20,-50 20,-54 44,-68", ROSE.shade, width=4),
        highlight("M-32,-84C-28,-91 -22,-94 -17,-100", width=4),
    )
    return _bowl(SKY, heaped_with=cream)


def spatula() -> str:
    """A spatula, blade up, loaded with cream."""
    smear = path("M-30,-150H30V-112C14,-128 6,-104 -6,-116C-14,-124 -22,-114 -30,-120Z", ball(ROSE))
    blade = part(
        "M-8,-76C-10,-86 -22,-88 -22,-98V-134Q-22,-140 -16,-140H-2C30,-140 28,-100 20,-92"
        "C14,-86 10,-84 8,-76Z",
        cylinder(MINT),
        MINT.pen(width=2.2),
        place(smear, (0, -4)),
        highlight("M-15,-132C-16,-120 -16,-108 -14,-96", width=4),
    )
    return stack(
        rectangle((-7, -84), (14, 86), cylinder(BISCUIT), BISCUIT.pen(width=2), corner=7),
        rectangle((-9, -46), (18, 48), cylinder(PINK), PINK.pen(width=2), corner=9),
        circle((0, -9), 3.5, WHITE, PINK.pen(width=1.4)),
        blade,
    )


def shaker() -> str:
    """A jar of sprinkles with a pierced lid."""
    heap = scattered(STRANDS, (72, 72), spacing=10)
    strands = (place(strand, (x, y - 36)) for strand, (x, y) in heap)
    holes = (circle(at, 2.2, GOLD.line) for at in ((-14, -104), (0, -109), (14, -104), (0, -100)))
    return stack(
        _glass(rounded_box((-36, -88), (72, 90), corner=18), *strands),
        path("M-29,-90C-29,-124 29,-124 29,-90Z", polished_gold(), GOLD.pen(width=2)),
        *holes,
        rectangle((-33, -94), (66, 13), cylinder(PINK), PINK.pen(width=2), corner=6),
    )


def _glass(outline: str, *contents: str) -> str:
    """Draw a jar with things in it."""
    gleam = place(highlight("M0,-70C-3,-52 -3,-34 0,-16", width=8), (-26, 0))
    return part(outline, linear(WHITE, SKY.light), Pen(SKY.shade, width=2.2), *contents, gleam)


def fruit_bowl() -> str:
    """A bowl heaped with fruit."""
    heap = stack(
        place(fruit.pineapple(), (2, -98), scale=1.05),
        place(fruit.grapes(), (40, -72), scale=0.75, angle=20),
        place(fruit.orange_slice(), (-38, -68), scale=0.7),
        place(fruit.strawberry(), (2, -58), scale=0.72, angle=-10),
    )
    return _bowl(MINT, heaped_with=heap)


def sweet_jar() -> str:
    """A round jar of sweets with a lollipop in it."""
    contents = (
        place(sweet(), at, scale=0.58)
        for sweet, at in (
            (sweets.gummy_bear, (28, -54)),
            (sweets.macaron, (-24, -56)),
            (sweets.peppermint, (26, -20)),
            (sweets.wrapped_sweet, (-18, -22)),
        )
    )
    return stack(
        place(sweets.lollipop(), (-20, -120), scale=0.8, angle=-16),
        place(sweets.candy_cane(), (26, -112), scale=0.7, angle=-6, mirrored=True),
        _glass("M-34,-90C-70,-70 -66,2 -26,2H26C66,2 70,-70 34,-90Z", *contents),
        rectangle((-40, -97), (80, 14), cylinder(PINK), PINK.pen(width=2), corner=7),
    )


def topper_box() -> str:
    """A box of candles and toppers."""
    stripes = line("".join(f"M{x},-60V4" for x in range(-44, 50, 22)), Pen(LILAC.light, width=9))
    box = part("M-56,-54H56L50,2H-50Z", cylinder(LILAC), LILAC.pen(width=2.2), stripes)
    return stack(
        place(toppers.smiling_star(), (-36, -88), scale=0.66, angle=-14),
        place(toppers.hearts(), (38, -84), scale=0.66, angle=14),
        place(toppers.striped_candle(), (3, -40), scale=0.85),
        box,
        rectangle((-60, -60), (120, 14), cylinder(LILAC), LILAC.pen(width=2), corner=6),
        place(bow(GOLD, line_width=4.5), (0, -30), scale=0.44),
    )
