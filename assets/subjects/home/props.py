"""The things that the story's scenes are played with."""


from sketchbook import glyphs
from sketchbook.cast import Girl
from sketchbook.geometry import ORIGIN, fluffy, oval, rounded_box
from sketchbook.ornaments import bow, heart, polka_dots, star
from sketchbook.palette import BERRY, CREAM, GOLD, LILAC, MINT, PINK, SKY, WHITE, Ramp
from sketchbook.playthings import STARRY_PINK, party_hat
from sketchbook.portraits import in_striped_top
from sketchbook.scenery import PARTY_COLOURS, WOOD, balloon, flags
from sketchbook.shading import ball, cylinder, glow, ground_shadow, highlight, part, top_lit
from sketchbook.svg import (
    Pen,
    both_sides,
    circle,
    ellipse,
    line,
    line_weight,
    linear,
    path,
    place,
    radial,
    rectangle,
    stack,
)

AGE = "14"
BOX = (200, 150)
FOIL_GLOSS = {"1": "M1.2,-7.5V0", "4": "M-1.6,-7.4L-5,0"}


def foil_balloon(digit: str) -> str:
    """Draw a golden balloon in the shape of a digit; the origin is the end of its ribbon."""

    def coat(colour: str, width: float, shift: float = 0) -> str:
        """Trace the digit once."""
        return place(line(glyphs.DIGITS[digit], Pen(colour, width=width)), (shift, shift))

    foil = stack(
        coat(GOLD.line, 6.2),
        coat(GOLD.shade, 5.6),
        coat(GOLD.base, 4.3, -0.3),
        coat(GOLD.light, 1.6, -0.5),
        line(FOIL_GLOSS[digit], Pen(WHITE, width=0.8)),
    )
    ribbon = line("M0,0C-14,-90 14,-200 0,-300", Pen(PINK.base, width=2))
    return stack(
        ribbon,
        place(foil, (-16, -380), scale=7),
        place(bow(PINK, tails=True, line_width=5), (0, -296), scale=0.3),
    )


def thought_bubble() -> str:
    """Draw a thought of tonight's party, up and to the left of the origin."""
    edge = fluffy(
        "M-126,0C-126,-124 126,-124 126,0C126,124 -126,124 -126,0", bumps=11, flatness=0.6
    )
    pen = Pen(LILAC.base, width=2.5)
    party = part(
        edge,
        radial(WHITE, WHITE, LILAC.light),
        pen,
        flags("M-130,-66C-60,-40 60,-40 130,-66", size=0.7),
        place(balloon(SKY), (-74, 62), scale=0.7, angle=-14),
        place(balloon(BERRY), (78, 60), scale=0.7, angle=14),
        place(party_hat(MINT), (0, 70), scale=0.85, angle=6),
        star((-36, -2), radius=11),
        heart((42, -2), radius=9),
    )
    return stack(
        circle(ORIGIN, 8, WHITE, pen), circle((-22, -18), 14, WHITE, pen), place(party, (-84, -122))
    )


def locket(girl: Girl, ramp: Ramp, top: Ramp) -> str:
    """Draw a friend in a round lace frame, 200 across; the origin is its centre."""
    with line_weight(3):
        portrait = place(place(in_striped_top(girl, top), (0, -370)), scale=0.228)
    lace = fluffy("M-94,0C-94,-125 94,-125 94,0C94,125 -94,125 -94,0", bumps=20, flatness=0.6)
    return stack(
        path(lace, linear(WHITE, ramp.light), Pen(ramp.shade, width=2)),
        part(oval(ORIGIN, (84, 84)), radial(WHITE, ramp.light), Pen(ramp.base, width=5), portrait),
    )


def chefs_hat() -> str:
    """Draw a baker's puffed hat, in figure space."""
    puff = "M-58,-20C-108,-34 -92,-100 -44,-86C-34,-126 34,-126 44,-86C92,-100 108,-34 58,-20Z"
    pleats = line(
        "M-30,-22Q-40,-50 -44,-86M30,-22Q40,-50 44,-86M0,-26V-60", Pen(CREAM.shade, width=4)
    )
    hat = stack(
        part(
            puff,
            radial(WHITE, WHITE, CREAM.shade, centre=(0.4, 0.3), radius=0.8),
            CREAM.pen(),
            pleats,
        ),
        path("M-62,-26Q0,-42 62,-26L64,8Q0,-10 -64,8Z", top_lit(PINK), PINK.pen(width=2)),
        heart((0, -17), CREAM, radius=10),
    )
    return place(hat, (6, 88), angle=2)


def mixing_bowl() -> str:
    """Draw a bowl of pink cream; the origin is the middle of its foot."""
    side = "M-78,-72C-76,-20 -50,-6 -34,0H34C50,-6 76,-20 78,-72Q0,-46 -78,-72Z"
    return stack(
        ground_shadow((4, 0), (78, 12)),
        ellipse((0, -72), (78, 19), ball(PINK.paled(0.2)), SKY.pen()),
        line(
            "M-40,-74C-20,-86 30,-84 36,-72C20,-64 -6,-66 -12,-72", Pen(WHITE, width=3), opacity=0.8
        ),
        part(
            side,
            cylinder(SKY),
            SKY.pen(),
            path(side, polka_dots(spacing=26, radius=3.6, inset=6)),
            highlight("M-66,-56C-62,-34 -52,-20 -38,-12", width=6),
        ),
    )


def whisk() -> str:
    """Draw a whisk with its handle up; the origin is the bottom of its wires."""
    wires = "".join(f"M0,-66C{reach},-40 {reach * 1.3},0 0,0" for reach in (-26, -11, 11, 26))
    return stack(
        line(wires, Pen(LILAC.shade, width=4.5)),
        line(wires, Pen(WHITE, width=2)),
        rectangle((-8, -126), (16, 64), cylinder(GOLD), GOLD.pen(width=2), corner=8),
    )


def open_box() -> str:
    """Draw the big present without its lid; the origin is the middle of its foot."""
    (width, height), paper = BOX, STARRY_PINK.paper
    front = rounded_box((-width / 2, -height), BOX, corner=8)
    return stack(
        ground_shadow((6, 0), (width * 0.8, 26)),
        path(
            f"M{-width / 2},{4 - height}l16,-26h{width - 32}l16,26Z",
            linear(paper.line, GOLD.base),
            paper.pen(),
        ),
        part(
            front,
            cylinder(paper),
            paper.pen(),
            path(front, STARRY_PINK.motif),
            rectangle((-20, -height), (40, height), cylinder(GOLD), GOLD.pen(width=1.8)),
        ),
    )


def box_lid() -> str:
    """Draw the big present's lid and bow; the origin is the middle of its lower edge."""
    half, paper = BOX[0] / 2 + 10, STARRY_PINK.paper
    side = rounded_box((-half, -38), (2 * half, 38), corner=7)
    return stack(
        path(f"M{-half},-34l20,-28h{2 * half - 40}l20,28Z", paper.light, paper.pen()),
        path("M-20,-36L-16,-62H16L20,-36Z", GOLD.base, GOLD.pen(width=1.6)),
        part(
            side,
            cylinder(paper),
            paper.pen(),
            path(side, STARRY_PINK.motif),
            rectangle((-20, -38), (40, 38), cylinder(GOLD), GOLD.pen(width=1.8)),
        ),
        place(bow(GOLD, line_width=2), (0, -68), scale=1.25),
    )


def teddy() -> str:
    """Draw a sitting teddy bear, 130 high; the origin is its middle."""
    fur, pen, dark = ball(WOOD), WOOD.pen(width=2), "#5a2f2a"
    return stack(
        both_sides(ellipse((34, 16), (12, 22), fur, pen, angle=-48)),
        ellipse((0, 28), (32, 34), fur, pen),
        ellipse((0, 34), (18, 20), WOOD.light),
        both_sides(
            circle((30, 52), 16, fur, pen),
            circle((31, 53), 8, PINK.light),
            circle((29, -54), 14, fur, pen),
            circle((29, -54), 7, PINK.light),
        ),
        ellipse((0, -28), (38, 33), fur, pen),
        ellipse((0, -17), (15, 12), CREAM.base),
        ellipse((0, -22), (5.5, 4), dark),
        both_sides(
            circle((15, -33), 4, dark),
            line("M0,-19Q1,-10 7,-14", Pen(dark, width=1.6)),
            glow((25, -20), (9, 7), PINK.base),
        ),
        place(bow(SKY, line_width=4), (0, 6), scale=0.38),
    )


def confetti(index: int) -> str:
    """Draw a scrap of confetti, one of six; the origin is its middle."""
    ramp = PARTY_COLOURS[index % len(PARTY_COLOURS)]
    curl = path(
        "M-12,-3Q-5,-11 1,-5T12,-7V3Q6,11 0,5T-12,7Z", top_lit(ramp), Pen(ramp.shade, width=1)
    )
    return (star(ORIGIN, ramp, radius=13), curl, heart(ORIGIN, ramp, radius=10))[index % 3]
