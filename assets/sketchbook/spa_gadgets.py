"""The spa's tools that are not bottles. Each stands with the middle of its foot on the origin."""

from .bath import bubble
from .geometry import fluffy, rounded_box, symmetric
from .ornaments import bow, flower, heart, heart_outline, pearl, star
from .palette import CREAM, GOLD, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from .shading import ball, cylinder, glow, highlight, part, polished_gold, sliver, top_lit
from .svg import NO_FILL, Pen, both_sides, circle, ellipse, line, linear, path, place, rectangle
from .svg import stack
from .toiletries import CLAY

SPONGE_HOLES = (
    ((-34, -62), 7),
    ((-8, -80), 5),
    ((22, -66), 9),
    ((-16, -42), 9),
    ((38, -38), 6),
    ((10, -24), 6),
    ((-40, -30), 5),
)


def _ferrule(top: float, *, width: float, height: float = 12) -> str:
    """Draw the gold ring that joins a tool's head to its handle."""
    return rectangle(
        (-width / 2, top), (width, height), polished_gold(), GOLD.pen(width=2), corner=4
    )


def _handle(ramp: Ramp, *, length: float) -> str:
    """Draw a plump upright handle."""
    return part(
        f"M-10,{-length}C-18,{-length * 0.6} -15,-16 -8,-4C-5,2 5,2 8,-4"
        f"C15,-16 18,{-length * 0.6} 10,{-length}Z",
        cylinder(ramp),
        ramp.pen(),
        highlight(f"M-5,{8 - length}C-10,{-length * 0.6} -8,-26 -4,-10", width=4, opacity=0.9),
    )


def hair_drier() -> str:
    """Draw a hair drier that blows to the left."""
    grip = part(
        "M8,-104L16,-10C18,4 46,4 48,-10L52,-104Z",
        cylinder(PINK),
        PINK.pen(),
        rectangle((24, -72), (13, 28), top_lit(MINT), MINT.pen(width=1.6), corner=6),
    )
    barrel = part(
        "M-52,-152C-20,-158 4,-172 30,-172C82,-172 82,-86 30,-86C4,-86 -20,-100 -52,-106Z",
        ball(PINK),
        PINK.pen(),
        highlight("M-42,-144C-16,-150 6,-163 34,-162", width=7),
    )
    return stack(
        grip,
        path("M-52,-148L-76,-158V-100L-52,-110Z", top_lit(LILAC), LILAC.pen()),
        barrel,
        rectangle((-58, -156), (12, 54), polished_gold(), GOLD.pen(width=2), corner=5),
        circle((32, -128), 26, linear(WHITE, PINK.light), Pen(GOLD.shade, width=4)),
        flower((32, -128), LILAC, radius=19),
    )


def _folded_towel(ramp: Ramp, *, width: float) -> str:
    """Draw one folded towel, 40 thick, with a woven border."""
    left = -width / 2
    return part(
        rounded_box((left, -40), (width, 40), corner=19),
        top_lit(ramp),
        ramp.pen(),
        rectangle((left + 24, -40), (9, 40), WHITE, opacity=0.85),
        line(f"M{left + 39},-40V0", Pen(WHITE, width=3, dashes="1 6")),
        sliver(f"M{left + 46},-19C0,-15 30,-22 {-left + 4},-18", ramp.line, width=4, skew=2),
        highlight(f"M{left + 50},-33C0,-35 20,-35 {-left - 16},-33", width=4, opacity=0.7),
    )


def towels() -> str:
    """Draw a pile of three towels tied with a bow."""
    return stack(
        _folded_towel(LILAC, width=144),
        place(_folded_towel(MINT, width=136), (2, -35)),
        place(_folded_towel(PINK.paled(0.15), width=126), (-1, -70)),
        rectangle((4, -111), (16, 112), cylinder(GOLD), GOLD.pen(width=1.8), corner=3),
        place(bow(GOLD, line_width=3.6), (12, -118), scale=0.62),
    )


def sponge() -> str:
    """Draw a soft yellow sponge."""
    edge = fluffy(
        "M-62,-52 C-62,-122 62,-122 62,-52 C62,14 -62,14 -62,-52",
        bumps=13,
        flatness=0.9,
        unevenness=0.2,
    )
    holes = (
        ellipse(centre, (radius, radius * 0.8), linear(GOLD.line, GOLD.shade), opacity=0.6)
        for centre, radius in SPONGE_HOLES
    )
    return stack(
        part(edge, ball(GOLD), GOLD.pen(), *holes),
        highlight("M-50,-68C-44,-84 -32,-94 -18,-97", width=6),
        bubble((48, -100), radius=14),
        bubble((26, -120), radius=8),
    )


def steamer() -> str:
    """Draw a little face steamer with its funnel turned to the upper left."""
    funnel = stack(
        part("M-15,0L-32,-52H32L15,0Z", cylinder(SKY.paled(0.3)), SKY.pen()),
        ellipse((0, -52), (32, 11), linear(SKY.base, WHITE), Pen(GOLD.shade, width=4)),
    )
    body = part(
        symmetric("M0,-108 C34,-108 54,-76 54,-44 C54,-18 44,-6 34,-6 C20,-6 10,-6 0,-6"),
        ball(MINT),
        MINT.pen(),
        highlight("M-16,-96C-34,-86 -44,-66 -44,-44", width=7),
        rectangle((-60, -26), (120, 8), WHITE, opacity=0.7),
    )
    return stack(
        place(funnel, (-4, -98), angle=-24),
        body,
        _ferrule(-10, width=84),
        circle((4, -58), 20, linear(WHITE, MINT.light), MINT.pen(width=1.6)),
        heart((4, -57), PINK, radius=12),
    )


def spot_wand() -> str:
    """Draw a wand with a golden loop, for lifting spots away."""
    return stack(
        line("M0,-100V-146", GOLD.pen(width=9)),
        ellipse((0, -160), (13, 16), NO_FILL, GOLD.pen(width=9)),
        line("M0,-100V-146", Pen(GOLD.base, width=5)),
        ellipse((0, -160), (13, 16), NO_FILL, Pen(GOLD.base, width=5)),
        highlight("M-13,-158C-13,-168 -8,-175 -1,-176", width=2.6, opacity=1),
        _handle(PEACH, length=100),
        _ferrule(-108, width=26),
        star((1, -60), CREAM, radius=9),
    )


def face_roller() -> str:
    """Draw a roller of cool rose quartz."""
    fork = "M-44,-146C-58,-146 -54,-112 0,-108C54,-112 58,-146 44,-146M0,-108V-90"
    quartz = PINK.paled(0.3)
    stone = part(
        rounded_box((-42, -170), (84, 46), corner=22),
        top_lit(quartz),
        Pen(PINK.shade),
        sliver("M-6,-170C8,-156 -2,-140 16,-124", WHITE, width=4, opacity=0.5),
        highlight("M-32,-156C-20,-164 4,-164 24,-162", width=6),
    )
    return stack(
        line(fork, GOLD.pen(width=8)),
        line(fork, Pen(GOLD.base, width=4)),
        stone,
        _handle(LILAC, length=88),
        _ferrule(-96, width=26),
        pearl((1, -52), radius=6),
    )


def clay_brush() -> str:
    """Draw a flat brush dipped in clay, standing on the end of its handle."""
    tuft = part(
        "M-13,-96C-24,-112 -28,-128 -26,-142C-16,-156 16,-156 26,-142C28,-128 24,-112 13,-96Z",
        linear(CREAM.base, PEACH.light),
        Pen(PEACH.line, width=2.2),
        *(line(f"M{x / 2},-98L{x},-130", Pen(PEACH.base, width=1.6)) for x in (-14, 0, 14)),
        path("M-32,-126C-20,-114 -12,-132 0,-122C12,-112 20,-130 32,-122V-160H-32Z", ball(CLAY)),
        glow((-8, -142), (12, 6), WHITE),
    )
    return stack(tuft, _handle(SKY, length=82), _ferrule(-100, width=30, height=22))


def tweezers(*, gap: float) -> str:
    """Draw tweezers with their tips up, each `gap` from the centre line."""
    arm = part(
        f"M0,-2C12,-2 {gap + 17},-70 {gap + 15},-112L{gap + 3},-168L{gap},-164"
        f"L{gap + 1},-112C{gap},-80 2,-50 0,-40Z",
        cylinder(MINT),
        MINT.pen(width=2.2),
        rectangle((0, -172), (50, 44), polished_gold(), GOLD.pen(width=1.6)),
        highlight(f"M{gap + 7},-116C{gap + 7},-90 12,-60 7,-40", width=3),
    )
    charm = path(heart_outline((0, -24), radius=19), ball(PINK), PINK.pen(width=2.2))
    return stack(both_sides(arm), charm, ellipse((-9, -32), (5, 3), WHITE, angle=-40, opacity=0.9))
