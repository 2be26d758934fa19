"""Things that the title, the story and the map have in common: presents, cupcakes, a camera."""

from .cake import strawberry
from .geometry import ORIGIN, oval, rounded_box
from .ornaments import heart, heart_outline, polka_dots, sparkle, star_outline
from .palette import BERRY, CREAM, GOLD, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp, mix
from .props import Wrapping
from .shading import ball, cylinder, glow, highlight, part, top_lit
from .svg import Pen, circle, line, linear, path, pattern, place, radial, rectangle, stack

_DOTS = polka_dots(spacing=22, radius=3.4, inset=5)
_STRIPES = pattern(rectangle(ORIGIN, (7, 18), WHITE, opacity=0.5), tile=(18, 18), angle=40)
_STARS = pattern(
    path(star_outline((8, 8), radius=6), WHITE), circle((22, 22), 2, WHITE), tile=(28, 28)
)
_HEARTS = pattern(path(heart_outline((9, 9), radius=5), WHITE), tile=(22, 22), angle=20)

STARRY_PINK = Wrapping(paper=PINK, motif=_STARS, ribbon=GOLD)
DOTTED_MINT = Wrapping(paper=MINT, motif=_DOTS, ribbon=LILAC)
STRIPED_GOLD = Wrapping(paper=GOLD, motif=_STRIPES, ribbon=BERRY)
HEARTED_LILAC = Wrapping(paper=LILAC, motif=_HEARTS, ribbon=PINK)
DOTTED_SKY = Wrapping(paper=SKY, motif=_DOTS, ribbon=PEACH)


def twinkle(*, radius: float = 20) -> str:
    """Draw a glowing twinkle; the origin is its centre."""
    return stack(
        glow(ORIGIN, (radius, radius), GOLD.light),
        sparkle(ORIGIN, GOLD.base, radius=radius),
        sparkle(ORIGIN, radius=radius * 0.7),
    )


def cupcake(case: Ramp, icing: Ramp) -> str:
    """Draw a cupcake 100 high under a strawberry; the origin is the middle of its foot."""
    pleats = (line(f"M{x},-40L{x * 0.72},2", Pen(case.shade, width=2)) for x in (-21, -7, 7, 21))
    pen = icing.pen(width=1.8)
    return stack(
        part("M-34,-38H34L25,-3Q0,5 -25,-3Z", cylinder(case), case.pen(width=2), *pleats),
        path(
            "M-32,-56C-48,-48 -42,-30 -24,-33Q0,-26 24,-33C42,-30 48,-48 32,-56Z", ball(icing), pen
        ),
        path(
            "M-20,-72C-38,-66 -34,-50 -18,-51Q0,-46 18,-51C34,-50 38,-66 20,-72Q0,-80 -20,-72Z",
            ball(icing),
            pen,
        ),
        highlight("M-34,-46C-32,-40 -24,-39 -14,-39", width=3.5),
        place(strawberry(), (0, -84), scale=0.85, angle=8),
    )


def duck() -> str:
    """Draw a rubber duck facing left; the origin is where it floats."""
    pen = GOLD.pen(width=2)
    return stack(
        path(
            "M-26,-22C-6,-34 14,-20 34,-36C44,-10 28,8 0,8C-28,8 -36,-10 -26,-22Z", ball(GOLD), pen
        ),
        path(
            "M-32,-46C-44,-48 -50,-44 -47,-39C-44,-33 -36,-33 -28,-35Z",
            top_lit(PEACH),
            PEACH.pen(width=1.6),
        ),
        circle((-14, -44), 20, ball(GOLD), pen),
        path("M-4,-14C4,-18 14,-16 22,-18C20,-2 0,2 -4,-14Z", GOLD.shade, opacity=0.7),
        circle((-21, -48), 3.6, LILAC.line),
        circle((-22, -49.4), 1.3, WHITE),
        glow((-12, -37), (8, 6), PINK.base, opacity=0.8),
    )


def camera() -> str:
    """Draw a toy camera 220 wide; the origin is the middle of its foot."""
    lens = (0, -66)
    body = part(
        rounded_box((-110, -134), (220, 134), corner=28),
        top_lit(PINK),
        PINK.pen(),
        rectangle((-110, -134), (220, 40), linear(WHITE, CREAM.shade), Pen(PINK.shade, width=2)),
        rectangle((-110, -92), (220, 92), _DOTS, opacity=0.5),
        highlight("M-100,-80C-102,-60 -102,-40 -96,-18", width=7),
    )
    return stack(
        rectangle((-88, -148), (36, 22), top_lit(BERRY), BERRY.pen(width=2), corner=7),
        path("M-42,-130L-30,-158H30L42,-130Z", top_lit(LILAC), LILAC.pen()),
        body,
        rectangle((60, -125), (36, 23), ball(GOLD), GOLD.pen(width=2), corner=7),
        heart((-78, -113), radius=10),
        circle(lens, 58, linear(WHITE, LILAC.light), LILAC.pen()),
        circle(lens, 47, top_lit(GOLD), GOLD.pen(width=2)),
        circle(
            lens,
            38,
            radial(SKY.base, SKY.shade, LILAC.line, centre=(0.55, 0.7), radius=0.7),
            LILAC.pen(width=2),
        ),
        circle(lens, 18, LILAC.line),
        circle((-14, -81), 10, WHITE),
        circle((14, -52), 4.5, WHITE, opacity=0.8),
    )


def snapshot(subject: str, backdrop: Ramp) -> str:
    """Draw an instant photo, 76 wide, of something drawn round the origin; it hangs from there."""
    view = part(
        rounded_box((-31, 9), (62, 62), corner=3),
        radial(WHITE, backdrop.light, mix(backdrop.light, backdrop.base, 0.5), radius=0.8),
        Pen(backdrop.base, width=1),
        place(subject, (0, 42)),
    )
    return stack(
        rectangle((-38, 2), (76, 88), linear(WHITE, CREAM.base), CREAM.pen(width=1.8), corner=5),
        view,
        path(heart_outline((0, 80), radius=4.5), PINK.base),
        rectangle((-4, -7), (8, 18), top_lit(GOLD), GOLD.pen(width=1.3), corner=3),
    )


def mirror_ball(*, radius: float, cord: float) -> str:
    """Draw a glitter ball on its cord; the origin is where it hangs from."""
    tile = radius / 3
    tints = (WHITE, SKY.light, PINK.light, LILAC.base, WHITE)
    facets = (
        rectangle(
            (column * tile, row * tile),
            (tile, tile),
            tints[(row * 2 + column * 3 + row * column) % 5],
            Pen(LILAC.shade, width=0.8),
            opacity=0.65,
        )
        for row in range(-3, 3)
        for column in range(-3, 3)
    )
    globe = part(oval(ORIGIN, (radius, radius)), ball(LILAC), LILAC.pen(width=1.8), *facets)
    shine = sparkle((-radius * 0.4, -radius * 0.4), radius=radius * 0.6)
    return line(f"M0,0V{cord}", Pen(GOLD.shade, width=2)) + place(globe + shine, (0, cord + radius))


def invitation(ramp: Ramp) -> str:
    """Draw an envelope 84 wide sealed with a heart; the origin is its middle."""
    pen = Pen(ramp.shade, width=2)
    return stack(
        rectangle((-42, -28), (84, 56), linear(WHITE, ramp.light), pen, corner=7),
        line("M-39,25L-10,0M39,25L10,0", Pen(ramp.base, width=1.6)),
        path("M-39,-27H39L0,8Z", linear(WHITE, ramp.light), pen),
        heart((0, 4), BERRY, radius=11),
    )


def party_hat(ramp: Ramp) -> str:
    """Draw a spotted cone hat 100 high; the origin is the middle of its brim."""
    cone = "M0,-88L34,-4Q0,12 -34,-4Z"
    frill = (
        circle((x, 4 - x * x / 150), 7, ball(CREAM), CREAM.pen(width=1.3))
        for x in range(-30, 31, 12)
    )
    return stack(
        part(cone, cylinder(ramp), ramp.pen(width=2), path(cone, _DOTS)),
        *frill,
        circle((0, -90), 10, ball(GOLD), GOLD.pen(width=1.6)),
    )
