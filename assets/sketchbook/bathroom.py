"""The bathroom behind the girl in the spa and at her make-up, in screen space.

It reaches past the design area on every side, far enough for the widest and the tallest screen.
"""

from math import pi, tau

from .bath import bubble, shampoo
from .geometry import ORIGIN, fluffy, on_ellipse, oval, scallops
from .ornaments import bow, flower, heart, heart_outline, sparkle
from .palette import GOLD, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE
from .rooms import BRASS, SCREEN_WIDTH, WOODWORK_LINE
from .shading import cylinder, glow, highlight, part, sliver
from .spa_gadgets import towels
from .svg import Pen, circle, ellipse, line, linear, path, pattern, place, radial, rectangle
from .svg import sideways, stack
from .toiletries import leaf

TOP_LEFT = (-30, -205)
SIZE = (700, 1370)
DADO_Y = 640
MIRROR_CENTRE = (320, 426)
BUBBLES = (((92, 330), 22), ((70, 384), 11), ((560, 470), 18), ((574, 420), 9), ((520, 150), 13))


def _walls() -> str:
    """Draw striped wallpaper above fish-scale tiles."""
    left, top = TOP_LEFT
    paper = pattern(
        rectangle(ORIGIN, (32, 72), WHITE, opacity=0.28),
        path(heart_outline((48, 18), radius=6), WHITE, opacity=0.7),
        sparkle((16, 54), "#e3a8e0", radius=6, opacity=0.6),
        tile=(64, 72),
    )
    arcs = "M0,0A24,24 0 0 0 48,0M-24,24A24,24 0 0 0 24,24A24,24 0 0 0 72,24"
    scales = pattern(line(arcs, Pen(WHITE, width=2.4), opacity=0.8), tile=(48, 48))
    tiled = ((left, DADO_Y), (SIZE[0], SIZE[1]))
    return stack(
        rectangle(TOP_LEFT, (SIZE[0], DADO_Y - top), linear("#dcc6ff", "#f0d6f8", "#ffd9ec")),
        rectangle(TOP_LEFT, (SIZE[0], DADO_Y - top), paper),
        rectangle(*tiled, linear("#c4f2ea", "#a6dcf2", "#a6dcf2")),
        rectangle(*tiled, scales),
        rectangle((left - 4, DADO_Y - 8), (SIZE[0] + 8, 18), WHITE, Pen(WOODWORK_LINE, width=2)),
    )


def _bulb(centre: tuple[float, float]) -> str:
    """Draw a glowing bulb round a centre."""
    glass = circle(centre, 12.5, radial(WHITE, WHITE, "#ffeb9c"), Pen(BRASS, width=1.5))
    return glow(centre, (36, 36), "#fff6b8", opacity=0.95) + glass


def _mirror() -> str:
    """Draw a tall oval mirror ringed with bulbs and crowned with a heart."""
    bulbs = 28
    turns = (pi - tau * (bulb + 0.5) / bulbs for bulb in range(bulbs))
    gleams = "M0,420L420,0H500L0,500ZM0,530L530,0H555L0,555ZM200,800L640,360V440L280,800Z"
    glass = part(
        oval(MIRROR_CENTRE, (268, 386)),
        linear("#b9eaf8", "#dcf8ff", "#b9e8f5"),
        Pen(GOLD.paled(0.3).shade, width=5),
        path(gleams, WHITE, opacity=0.5),
    )
    return stack(
        ellipse((320, 436), (306, 424), SHADOW, opacity=0.1),
        ellipse(MIRROR_CENTRE, (302, 420), linear(WHITE, "#fff0f6"), Pen("#e0a6cf", width=2)),
        glass,
        *(_bulb(on_ellipse(MIRROR_CENTRE, (286, 403), turn)) for turn in turns),
        place(bow(PINK.paled(0.25), line_width=1.6), (320, -14), scale=1.2),
        heart((320, -14), GOLD.paled(0.2), radius=22),
    )


def _curtain() -> str:
    """Draw the left curtain, tied back with a bow."""
    ramp = PINK.paled(0.25)
    folds = []
    for x in (10, 56, 102, 144):
        hollow = f"M{x},-240C{x - 4},20 {x * 0.45},140 {x * 0.06 - 6},216"
        ridge = f"M{x + 18},-240C{x + 10},20 {x * 0.45 + 9},130 {x * 0.06},210"
        folds.append(sliver(hollow, ramp.shade, width=16, opacity=0.4))
        folds.append(highlight(ridge, width=7, opacity=0.5))
    cloth = part(
        "M-40,-210H170C150,20 80,160 14,214C34,270 22,340 -6,400L-40,410Z",
        sideways(ramp.base, ramp.light, ramp.base),
        Pen(ramp.shade, width=2),
        *folds,
        sliver("M-4,216C4,280 0,340 -18,400", ramp.shade, width=12, opacity=0.4),
    )
    return cloth + place(bow(GOLD.paled(0.15), tails=True), (8, 214), scale=0.5, angle=-14)


def _pelmet() -> str:
    """Draw the scalloped pelmet that only tall screens show."""
    ramp = LILAC.paled(0.2)
    joins = [(x, -150) for x in range(720, -81, -100)]
    cloth = f"M-80,-210H720V-150{scallops(joins, flatness=0.62)}Z"
    return stack(
        place(path(cloth, SHADOW, opacity=0.15), (0, 6)),
        part(cloth, linear(ramp.base, ramp.light), Pen(ramp.shade, width=2)),
        *(flower(at, PINK.paled(0.2), radius=17) for at in joins),
    )


def _pot_plant() -> str:
    """Draw a leafy plant in a pot; the origin is the middle of its foot."""
    green, clay = MINT.paled(0.15), PEACH.paled(0.25)
    leaves = (
        place(leaf(green), (0, -48), scale=size, angle=angle)
        for angle, size in ((-140, 1.2), (-18, 1.2), (-108, 1.6), (-48, 1.6), (-78, 1.9))
    )
    return stack(
        *leaves,
        path("M-28,-46L-21,0H21L28,-46Z", cylinder(clay), clay.pen(width=1.8)),
        rectangle((-32, -56), (64, 14), cylinder(clay), clay.pen(width=1.8), corner=5),
        flower((-12, -104), PINK.paled(0.1), radius=15),
    )


def _shelf(*things: str) -> str:
    """Draw a shelf with a lace edge; the origin is the middle of its top."""
    lace = fluffy("M-76,4 C-30,4 30,4 76,4 C76,30 -76,30 -76,4", bumps=22, flatness=0.6)
    pen = Pen(WOODWORK_LINE, width=1.8)
    board = rectangle((-80, -2), (160, 12), WHITE, pen, corner=6)
    return stack(path(lace, "#fff4fa", pen), board, *things)


def bathroom() -> str:
    """Draw the whole room."""
    curtain = _curtain()
    bottle = place(shampoo(shadow=False), (-22, 0), scale=0.42, opacity=0.9)
    sparkles = (((84, 470), 12), ((70, 502), 7), ((430, 76), 9), ((566, 330), 10))
    return stack(
        _walls(),
        _mirror(),
        place(_shelf(place(_pot_plant(), (6, 0), scale=0.8)), (24, 716)),
        place(_shelf(bottle, place(towels(), (34, 0), scale=0.44)), (612, 716)),
        curtain,
        place(curtain, (SCREEN_WIDTH, 0), mirrored=True),
        _pelmet(),
        *(sparkle(centre, radius=radius) for centre, radius in sparkles),
        *(bubble(centre, radius=radius) for centre, radius in BUBBLES),
    )
