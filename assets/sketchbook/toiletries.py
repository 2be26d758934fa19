"""The spa's bottles, jars and bowls. Each stands with the middle of its foot on the origin."""

from math import cos, sin, tau

from .bath import bubble, foam
from .geometry import ORIGIN, drum, fluffy, oval, symmetric
from .ornaments import bow, flower, heart, pearl, sparkle, star
from .palette import CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from .shading import ball, cylinder, glow, highlight, part, polished_gold, sliver, top_lit
from .svg import Pen, circle, clip, ellipse, line, linear, path, place, rectangle, stack

SUGAR = Ramp(light="#fff0ea", base="#ffc7bd", shade="#ff9fa6", line="#d0607a")
CLAY = Ramp(light="#dcfbd0", base="#a8e8a4", shade="#74cb8c", line="#3f9668")


def leaf(ramp: Ramp = LEAF) -> str:
    """Draw a leaf 50 long that points to the right; the origin is its stalk."""
    blade = path("M0,0C14,-22 40,-22 52,-10C38,8 14,10 0,0Z", top_lit(ramp), ramp.pen(width=2))
    return blade + sliver("M4,-1C16,-8 30,-11 44,-10", ramp.line, width=2, opacity=0.6)


def _gold_band(top: float, *, width: float, height: float) -> str:
    """Draw a band of gold across the centre line."""
    return rectangle(
        (-width / 2, top), (width, height), polished_gold(), GOLD.pen(width=2), corner=4
    )


def _swirl(ramp: Ramp) -> str:
    """Draw a whipped heap of cream 90 wide; the origin is the middle of its foot."""
    outline = (
        "M-44,0C-52,-14 -42,-24 -31,-26C-35,-39 -24,-46 -14,-48C-10,-56 2,-57 5,-70"
        "C17,-63 21,-54 18,-46C30,-43 35,-33 31,-25C46,-22 51,-10 44,0C20,10 -20,10 -44,0Z"
    )
    return part(
        outline,
        ball(ramp),
        ramp.pen(width=2.2),
        sliver("M-31,-26C-10,-15 16,-16 32,-26", ramp.line, width=3, opacity=0.6),
        sliver("M-14,-48C-4,-40 10,-40 19,-47", ramp.line, width=3, opacity=0.6),
        highlight("M-36,-10C-30,-5 -20,-3 -10,-3", width=4),
    )


def _jar(ramp: Ramp, emblem: str) -> str:
    """Draw the body of an open jar, whose mouth is 72 above its foot."""
    body = part(
        symmetric("M0,-66 C20,-66 40,-66 48,-64 C64,-50 62,-14 48,-3 C36,4 16,4 0,4"),
        cylinder(ramp),
        ramp.pen(),
        highlight("M-44,-54C-52,-40 -50,-22 -42,-10", width=6),
    )
    label = fluffy("M-22,-29 C-22,-57 28,-57 28,-29 C28,-1 -22,-1 -22,-29", bumps=13, flatness=0.62)
    return stack(
        body,
        path(label, WHITE, Pen(ramp.shade, width=1.5)),
        place(emblem, (3, -29)),
        _gold_band(-74, width=102, height=14),
    )


def conditioner() -> str:
    """Draw a tube of conditioner that stands on its crimped end."""
    tube = part(
        "M-17,-146C-30,-142 -34,-130 -35,-112L-44,-10H44L35,-112C34,-130 30,-142 17,-146Z",
        cylinder(GOLD),
        GOLD.pen(),
        path("M-50,-48C-24,-62 10,-30 50,-48V0H-50Z", cylinder(PEACH), PEACH.pen(width=1.6)),
        highlight("M-23,-130C-28,-100 -31,-60 -33,-22", width=7),
    )
    crimp = line("M-38,-6H40", Pen(PEACH.line, width=7, dashes="1.4 6", cap="butt"), opacity=0.5)
    return stack(
        tube,
        rectangle((-46, -13), (92, 14), top_lit(PEACH), PEACH.pen(), corner=4),
        crimp,
        rectangle((-9, -176), (18, 20), cylinder(CREAM), CREAM.pen(width=2), corner=6),
        rectangle((-20, -162), (40, 19), cylinder(PINK), PINK.pen(), corner=6),
        place(leaf(MINT), (8, -82), scale=0.5, angle=40),
        flower((1, -92), CREAM, radius=23),
    )


def cleanser() -> str:
    """Draw a round bottle of face wash with foam spilling from its neck."""
    flask = part(
        symmetric("M0,-122 C8,-122 14,-122 18,-120 C20,-100 54,-92 54,-50 C54,-14 34,0 0,0"),
        ball(SKY),
        SKY.pen(),
        path("M-60,-40C-30,-56 10,-26 60,-46V4H-60Z", MINT.base, opacity=0.55),
        highlight("M-22,-90C-40,-78 -46,-58 -42,-36", width=8),
        bubble((30, -26), radius=8),
        bubble((-20, -20), radius=6),
    )
    return stack(
        flask,
        _gold_band(-132, width=46, height=17),
        place(foam(), (0, -140), scale=0.42),
        heart((3, -58), CREAM, radius=20),
    )


def scrub() -> str:
    """Draw a jar heaped with grainy sugar scrub."""
    grains = (
        circle((40 * sin(step * 2.4), -4 - step * 1.4), 2.2, colour)
        for step, colour in enumerate((WHITE, PINK.shade, GOLD.light) * 9)
    )
    heap = part(
        fluffy("M-46,0 C-46,-54 46,-54 46,0", bumps=7, flatness=0.8),
        ball(SUGAR),
        SUGAR.pen(width=2.2),
        *grains,
    )
    scoop = rectangle((-7, -70), (14, 70), cylinder(MINT), MINT.pen(width=2), corner=7)
    apricot = stack(
        place(leaf(), (0, -11), scale=0.32, angle=-12),
        circle((0, 2), 13, ball(PEACH), PEACH.pen(width=1.6)),
        sliver("M0,-10C6,-4 6,6 1,14", PEACH.line, width=1.8, opacity=0.6),
    )
    return place(place(scoop, (12, -10), angle=20) + heap, (0, -72)) + _jar(PEACH, apricot)


def face_cream() -> str:
    """Draw a jar of whipped white cream."""
    return stack(
        place(_swirl(CREAM), (0, -72)),
        _jar(LILAC, flower(ORIGIN, PINK, radius=17)),
        sparkle((40, -128), GOLD.base, radius=11),
        sparkle((-38, -116), GOLD.base, radius=7),
    )


def clay_bowl() -> str:
    """Draw a bowl of green clay with a sprig of mint."""
    bowl = part(
        "M-66,-58C-64,-20 -40,-4 -26,-2H26C40,-4 64,-20 66,-58Z",
        cylinder(PINK),
        PINK.pen(),
        *(circle((x, -26 - abs(x) * 0.2), 4.5, WHITE, opacity=0.9) for x in range(-44, 45, 22)),
    )
    clay = part(
        oval((0, -57), (57, 15)),
        ball(CLAY),
        CLAY.pen(width=1.8),
        sliver("M-36,-58C-20,-48 20,-48 34,-58", CLAY.line, width=3, opacity=0.5),
        highlight("M-38,-62C-28,-68 -12,-69 0,-68", width=4),
    )
    return stack(
        _gold_band(-7, width=62, height=10),
        bowl,
        ellipse((0, -58), (66, 21), linear(WHITE, PINK.light), PINK.pen()),
        clay,
        place(leaf(), (-42, -62), scale=0.6, angle=-120),
        place(leaf(), (-42, -62), scale=0.55, angle=-50),
    )


def eye_roll_on() -> str:
    """Draw a slim roll-on with a pearl for a tip and a moon on its side."""
    moon = path("M6,-76A15,15 0 1 0 14,-52A12,12 0 0 1 6,-76Z", ball(GOLD), GOLD.pen(width=1.4))
    body = part(
        symmetric("M0,-122 C8,-122 14,-122 18,-120 C26,-90 30,-40 24,-10 C22,0 12,0 0,0"),
        cylinder(LILAC),
        LILAC.pen(),
        highlight("M-13,-110C-19,-80 -20,-44 -16,-14", width=5),
        moon,
        sparkle((10, -92), radius=6),
        sparkle((4, -28), radius=7),
    )
    return stack(
        pearl((0, -154), SKY, radius=15),
        path("M-13,-150H13L19,-126H-19Z", cylinder(CREAM), CREAM.pen(width=2)),
        body,
        _gold_band(-130, width=44, height=13),
    )


def powder_box() -> str:
    """Draw an open round box of shimmering powder."""
    side = part(
        drum((62, 18), top=-40, bottom=-10),
        cylinder(MINT),
        MINT.pen(),
        *(star((x, -8 - abs(x) * 0.2), radius=8) for x in (-42, -14, 14, 42)),
    )
    return stack(
        side,
        ellipse((0, -40), (62, 18), polished_gold(), GOLD.pen()),
        ellipse((0, -40), (52, 12), ball(PEACH), PEACH.pen(width=1.4)),
    )


def powder_puff() -> str:
    """Draw a fluffy puff with a ribbon; the origin is its middle."""
    edge = fluffy("M-52,0 C-52,-64 52,-64 52,0 C52,58 -52,58 -52,0", bumps=19, flatness=0.62)
    fur = PINK.paled(0.55)
    tufts = (
        line(f"M{x},{y}q5,6 11,1", Pen(PINK.base, width=1.8), opacity=0.6)
        for x, y in ((-34, 16), (-8, 28), (20, 20), (-24, -28), (14, -30))
    )
    return stack(
        part(edge, ball(fur), Pen(PINK.shade), glow((-18, -22), (28, 18), WHITE), *tufts),
        place(bow(LILAC, line_width=4), (0, -4), scale=0.52, angle=-8),
    )


# Eye masks: round their origin, large enough to cover one eye.

EYE_MASK_RADIUS = 62


def _spokes(count: int, art: str) -> str:
    """Repeat artwork evenly round the origin."""
    return stack(*(place(art, angle=step * 360 / count) for step in range(count)))


def _wet_gleam() -> str:
    """Draw the gloss on a slice of something juicy."""
    return highlight("M-46,-14C-42,-32 -28,-44 -10,-47", width=7, opacity=0.85)


def cucumber_slice() -> str:
    """Draw a slice of cucumber."""
    rim = [
        (EYE_MASK_RADIUS * cos(step * tau / 28), EYE_MASK_RADIUS * sin(step * tau / 28))
        for step in range(28)
    ]
    pip = ellipse((0, -23), (4, 9), "#fbffe8", Pen(LEAF.base, width=1.4))
    return stack(
        circle(ORIGIN, EYE_MASK_RADIUS, LEAF.shade, LEAF.pen()),
        clip(stack(*(circle(at, 3, LEAF.line) for at in rim)), oval(ORIGIN, (62, 62))),
        circle(ORIGIN, 55, ball(LEAF.paled(0.15))),
        circle(ORIGIN, 49, linear("#f2ffd9", LEAF.light)),
        glow(ORIGIN, (44, 44), LEAF.base, opacity=0.7),
        _spokes(9, pip),
        _wet_gleam(),
    )


def orange_slice() -> str:
    """Draw a slice of orange."""
    segment = stack(
        path(
            "M0,-7L-15,-44C-8,-51 8,-51 15,-44Z",
            linear(PEACH.shade, GOLD.shade, GOLD.base),
            Pen(GOLD.shade, width=2),
        ),
        sliver("M-3,-24C-4,-30 -5,-36 -5,-42", GOLD.light, width=3),
    )
    return stack(
        circle(ORIGIN, EYE_MASK_RADIUS, ball(PEACH), PEACH.pen()),
        circle(ORIGIN, 54, "#fff6dc"),
        _spokes(8, segment),
        _wet_gleam(),
    )


def heart_pad() -> str:
    """Draw a heart-shaped pad of glittering gel."""
    glitter = (((24, -22), 11), ((-8, 8), 8), ((8, 32), 6), ((34, 2), 5))
    return stack(
        heart((0, 2), PINK, radius=66),
        *(sparkle(centre, radius=radius) for centre, radius in glitter),
    )


def saucer(ramp: Ramp) -> str:
    """Draw a dish on a short foot, for a pair of eye masks to lean in."""
    return stack(
        _gold_band(-10, width=70, height=12),
        part(
            "M-84,-34C-70,-8 -40,-6 0,-6C40,-6 70,-8 84,-34Z",
            cylinder(ramp),
            ramp.pen(),
            highlight("M-62,-20C-50,-13 -36,-11 -20,-11", width=4),
        ),
        ellipse((0, -35), (84, 17), linear(ramp.light, WHITE), ramp.pen()),
    )
