"""The kitchen behind the cake, and the table that it stands on, in screen space.

It reaches past the design area on every side, far enough for the widest and the tallest screen.
"""

from ..buildings import awning
from ..geometry import ORIGIN, polygon, rounded_box, scallops
from ..ornaments import bow, heart_outline, sparkle
from ..palette import GOLD, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE, Ramp
from ..playthings import cupcake
from ..scenery import bush, cloud, fairy_lights, flags, rainbow
from ..shading import ball, cylinder, part, top_lit
from ..svg import Paint, Pen, circle, line, linear, path, pattern, place, rectangle, stack
from . import utensils
from .flavours import ROSE

TOP_LEFT = (-30, -205)
SIZE = (700, 1370)
LEFT, RIGHT, BOTTOM = TOP_LEFT[0], TOP_LEFT[0] + SIZE[0], TOP_LEFT[1] + SIZE[1]
MIDDLE = 301  # The cake stands a little to the left, clear of the item panel.
TILES_Y = 430
TABLE_BACK, TABLE_FRONT = 552, 838
WOODWORK = Pen("#d99cc0", width=2)


def _strip(top: float, bottom: float, fill: Paint, pen: Pen | None = None) -> str:
    """Fill the whole width between two heights."""
    return rectangle((LEFT - 4, top), (SIZE[0] + 8, bottom - top), fill, pen)


def _walls() -> str:
    """Draw striped mint wallpaper above pink tiles."""
    paper = pattern(
        rectangle(ORIGIN, (30, 80), WHITE, opacity=0.35),
        path(heart_outline((45, 20), radius=5.5), WHITE, opacity=0.9),
        circle((45, 60), 3, PINK.light),
        tile=(60, 80),
    )
    joints = line("M0,0H64M0,30H64M0,0V30M64,0V30M32,30V60M0,60H64", Pen(WHITE, width=2.6))
    return stack(
        _strip(TOP_LEFT[1], TILES_Y, linear("#a8e6dc", "#c6f2e4")),
        _strip(TOP_LEFT[1], TILES_Y, paper),
        _strip(TILES_Y, TABLE_BACK, linear("#ffdcea", "#f9bcd8")),
        _strip(TILES_Y, TABLE_BACK, pattern(joints, tile=(64, 60))),
        _strip(TILES_Y - 10, TILES_Y + 4, WHITE, WOODWORK),
    )


def _window() -> str:
    """Draw a wide window on a summer's day, under an awning."""
    outline = rounded_box((-176, 112), (352, 330), corner=12)
    view = stack(
        place(rainbow(radius=210, band=13), (30, 420), opacity=0.55),
        place(cloud(), (-120, 240), scale=0.55),
        place(cloud(), (128, 214), scale=0.42),
        *(place(bush(MINT.paled(0.25)), (x, 450), scale=1.1) for x in (-140, 140)),
    )
    frame = stack(
        rectangle((-188, 106), (384, 354), SHADOW, corner=20, opacity=0.08),
        rectangle((-192, 98), (384, 354), linear(WHITE, "#fff0f6"), WOODWORK, corner=20),
        part(outline, linear("#a9defc", "#e8f9ff"), WOODWORK, view),
        rectangle((-204, 440), (408, 18), WHITE, WOODWORK, corner=9),
        place(awning(410, PINK.paled(0.2), stripes=11), (0, 84)),
    )
    return place(frame, (MIDDLE, 0))


def _shelf(at: tuple[float, float], *things: str) -> str:
    """Draw a shelf with a lace edge, and what stands on it, round the middle of its top."""
    lace = f"M70,6{scallops([(x, 12) for x in range(70, -71, -20)])}V6Z"
    board = rectangle((-76, -1), (152, 11), WHITE, WOODWORK, corner=5)
    return place(stack(path(lace, "#fff4fa", WOODWORK), board, *things), at)


def _canister(ramp: Ramp, *, height: float) -> str:
    """Draw a storage jar with a heart on it; the origin is the middle of its foot."""
    pen = ramp.pen(width=1.8)
    return stack(
        circle((0, -height - 11), 6, ball(GOLD.paled(0.2)), GOLD.pen(width=1.4)),
        rectangle((-23, -height), (46, height), cylinder(ramp), pen, corner=9),
        rectangle((-25, -height - 7), (50, 12), cylinder(ramp), pen, corner=6),
        path(heart_outline((0, 3 - height / 2), radius=10), WHITE),
    )


def _teapot() -> str:
    """Draw a spotted teapot; the origin is the middle of its foot."""
    ramp = PEACH.paled(0.2)
    pen, handle = ramp.pen(width=1.8), "M24,-42C54,-50 52,-12 26,-14"
    spots = (circle(at, 4, WHITE) for at in ((-16, -32), (2, -38), (16, -26), (-4, -18)))
    return stack(
        line(handle, Pen(ramp.line, width=8)),
        line(handle, Pen(ramp.base, width=4.5)),
        path("M-26,-14C-44,-18 -40,-38 -52,-46C-38,-52 -36,-34 -24,-34Z", top_lit(ramp), pen),
        circle((0, -58), 5.5, ball(ramp), pen),
        part("M-18,0C-44,-16 -34,-54 0,-54C34,-54 44,-16 18,0Z", ball(ramp), pen, *spots),
    )


def _shelves() -> str:
    """Draw the shelves on both sides of the window."""
    pale = [ramp.paled(0.25) for ramp in (LILAC, GOLD, SKY, PINK)]
    return stack(
        _shelf(
            (28, 236),
            place(_canister(pale[0], height=66), (-20, 0)),
            place(_canister(pale[1], height=48), (36, 0)),
        ),
        _shelf(
            (28, 366),
            place(cupcake(pale[2], ROSE), (-18, 0), scale=0.6),
            place(cupcake(pale[3], pale[1]), (38, 0), scale=0.6),
        ),
        _shelf((584, 236), place(_teapot(), (-8, 0))),
        _shelf(
            (584, 366),
            place(utensils.sweet_jar(), (-30, -1), scale=0.56),
            place(_canister(pale[2], height=56), (40, 0)),
        ),
    )


def _table() -> str:
    """Draw a gingham cloth that runs towards the eye, with a lace hem, over a drape."""
    cloth = LILAC.paled(0.3)

    def far(x: float) -> float:
        """Find where a line that meets the front at x meets the back."""
        return MIDDLE + (x - MIDDLE) * 0.68

    stripes = [
        polygon(
            (far(x), TABLE_BACK), (far(x + 44), TABLE_BACK), (x + 44, TABLE_FRONT), (x, TABLE_FRONT)
        )
        for x in range(-249, 900, 88)
    ]
    rows = [TABLE_BACK + (TABLE_FRONT - TABLE_BACK) * (row / 12) ** 1.25 for row in range(13)]
    hem = [(x, TABLE_FRONT + 34) for x in range(700, -61, -40)]
    lace = f"M-60,{TABLE_FRONT}H700V{TABLE_FRONT + 34}{scallops(hem)}Z"
    pleats = pattern(rectangle(ORIGIN, (80, 20), cylinder(PINK.paled(0.25))), tile=(80, 20))
    return stack(
        _strip(TABLE_FRONT, BOTTOM, pleats),
        place(path(lace, SHADOW, opacity=0.15), (0, 7)),
        path(lace, linear(cloth.light, WHITE, WHITE), WOODWORK),
        *(path(heart_outline((x - 20, y + 1), radius=6), PINK.light) for x, y in hem),
        _strip(TABLE_BACK, TABLE_FRONT, linear("#f3e9ff", "#fffaff")),
        *(path(stripe, cloth.base, opacity=0.3) for stripe in stripes),
        place(
            stack(*(_strip(top, bottom, cloth.base) for top, bottom in zip(rows[::2], rows[1::2]))),
            opacity=0.3,
        ),
        _strip(TABLE_BACK - 2, TABLE_BACK + 1, cloth.shade),
        _strip(TABLE_FRONT, TABLE_FRONT + 8, top_lit(cloth), Pen(cloth.shade, width=1.6)),
        *(
            place(bow(GOLD.paled(0.15), tails=True), (x, TABLE_FRONT + 170), scale=0.7)
            for x in (80, 320, 560)
        ),
    )


def kitchen() -> str:
    """Draw the whole room."""
    twinkles = (((92, 470), 9), ((540, 462), 11), ((566, 494), 6), ((536, 120), 9))
    return stack(
        _walls(),
        _window(),
        _shelves(),
        flags("M-40,-130C120,-40 220,-50 320,-120", size=1.2),
        flags("M320,-120C420,-50 520,-40 680,-130", size=1.2),
        fairy_lights("M-40,-10C140,70 480,70 680,-10", spacing=40),
        _table(),
        place(cupcake(MINT.paled(0.2), ROSE), (58, 604), scale=0.7),
        place(_canister(PINK.paled(0.25), height=62), (578, 596), scale=1.1),
        *(sparkle(centre, radius=radius) for centre, radius in twinkles),
    )
