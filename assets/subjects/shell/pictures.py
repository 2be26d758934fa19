"""The pictures that the code of many screens loads by name: buttons, badges, trays and logos."""

from collections.abc import Iterator

from pipeline.outputs import Image, Output
from sketchbook import glyphs
from sketchbook.buttons import button, button_picture, centred, video_badge
from sketchbook.geometry import ORIGIN, scallops
from sketchbook.icons import ICON_SIZE, selection_mark
from sketchbook.lettering import logo
from sketchbook.ornaments import bow, heart, heart_outline, pearl, polka_dots, star_outline
from sketchbook.palette import GOLD, LEAF, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE
from sketchbook.panels import pointing_hand, ribbon, tray
from sketchbook.props import Wrapping, heart_balloon, square_gift
from sketchbook.shading import ball, highlight
from sketchbook.svg import (
    Pen,
    Picture,
    Stop,
    both_sides,
    circle,
    linear,
    path,
    pattern,
    place,
    rectangle,
    stack,
)

MAP_BUTTON = "res/assets_ld/public/button/btn_map.png"
NEXT_BUTTON = "content/cake/btn/btn_next.png"

BAR_BUTTONS = {  # Path: glyph, colour, diameter.
    MAP_BUTTON: (glyphs.folded_map, SKY, 84),
    NEXT_BUTTON: (glyphs.forward, LEAF, 84),
    "content/cake/btn/btn_back.png": (glyphs.back, PEACH, 84),
    "content/cake/btn/btn_done.png": (glyphs.done, LEAF, 84),
    "content/cake/btn/btn_photos.png": (glyphs.camera, PINK, 118),
}

PRICE_INK = "#7d3a12"
PRICE_CELL = (14, 18)
TABLE_SIZE = (800, 215)
TABLE_EDGE = 108  # From the top of the picture to where the cloth hangs down.


def price_coin() -> Picture:
    """Draw a coin whose star is pale and plump enough to carry a price."""
    art = stack(
        circle((0, 1), 24, GOLD.shade, GOLD.pen(width=1.8)),
        circle((0, -0.5), 22.5, ball(GOLD)),
        path(
            star_outline((0, 0.5), radius=24), linear(WHITE, GOLD.light), Pen(GOLD.shade, width=1)
        ),
        highlight("M-20,-7C-18,-14 -13,-19 -6,-21", width=2.6, opacity=1),
    )
    return centred(art, (52, 52))


def large_price_star() -> Picture:
    """Draw a star with a white plate just below its middle, for a girl's price."""
    outline = star_outline((0, 4), radius=54)
    art = stack(
        path(outline, WHITE, Pen(WHITE, width=9)),
        path(outline, ball(GOLD), GOLD.pen()),
        highlight("M-14,-18C-10,-24 -6,-32 -1,-37", width=5),
        rectangle((-27, -9), (54, 28), WHITE, GOLD.pen(width=1.6), corner=14),
    )
    return centred(art, (108, 104))


def digit_strip(cell: tuple[int, int], colour: str) -> Picture:
    """Draw 0 to 9 in a row of equal cells."""
    width, height = cell
    digits = (
        place(glyphs.numeral(digit, colour), ((digit + 0.5) * width, height / 2), scale=height / 23)
        for digit in range(10)
    )
    return Picture(stack(*digits), size=(10 * width, height))


def item_panel() -> Picture:
    """Draw the tray behind the item grid, which the game makes 30 narrower and 20 lower."""
    # The grid lies against the right edge, so the tray runs on beyond it. It is as high as four
    # icons and a half, which shows that there are more.
    return centred(place(tray((ICON_SIZE + 70, 500)), (42, 0)), (ICON_SIZE + 30, 510))


def table() -> Picture:
    """Draw the glossy table that the tools stand on, with a lace edge and a cloth below."""
    width, height = TABLE_SIZE
    joins = [(x, TABLE_EDGE + 10) for x in range(width, -1, -32)]
    lace = f"M0,{TABLE_EDGE}H{width}V{TABLE_EDGE + 10}{scallops(joins)}Z"
    gleams = "M140,10H210L150,108H70ZM230,10H250L194,108H170ZM600,10H650L700,108H640Z"
    hearts = pattern(
        rectangle(ORIGIN, (32, 44), WHITE, opacity=0.1),
        path(heart_outline((48, 24), radius=6), WHITE, opacity=0.4),
        tile=(64, 44),
    )
    shadow = linear(Stop(0, SHADOW, opacity=0), Stop(1, SHADOW, opacity=0.15))
    cloth = ((0, TABLE_EDGE), (width, height - TABLE_EDGE))
    art = stack(
        rectangle(ORIGIN, (width, 8), shadow),
        rectangle(
            (-5, 8), (width + 10, 104), linear("#e9d8ff", "#faf3ff", WHITE), Pen(LILAC.shade)
        ),
        path(gleams, WHITE, opacity=0.55),
        rectangle(*cloth, linear(LILAC.shade, LILAC.base)),
        rectangle(*cloth, hearts),
        place(path(lace, SHADOW, opacity=0.18), (0, 4)),
        path(lace, WHITE, Pen("#c9aef2", width=2)),
        *(circle((x, TABLE_EDGE + 11), 2.6, LILAC.base) for x in range(16, width, 32)),
        place(bow(PINK, tails=True), (width / 2, TABLE_EDGE + 40), scale=0.6),
    )
    return Picture(art, size=TABLE_SIZE)


def studio_mark() -> Picture:
    """Draw the second splash logo: a present and two balloons on a ribbon."""
    dotted = Wrapping(paper=MINT, motif=polka_dots(spacing=20, radius=3, inset=5), ribbon=PINK)
    art = stack(
        both_sides(place(heart_balloon(), (78, -14), scale=0.8, angle=18)),
        place(square_gift(dotted, width=84, height=74), (-10, 46)),
        place(ribbon(LILAC, width=190), (0, 60)),
        heart((0, 60), GOLD, radius=13),
        both_sides(pearl((36, 61), radius=6), pearl((64, 64), radius=5)),
    )
    return centred(art, (270, 200))


def outputs() -> Iterator[Output]:
    """List the shared pictures."""
    for name, (glyph, ramp, diameter) in BAR_BUTTONS.items():
        yield Image(name, button_picture(button(glyph, ramp), diameter=diameter))

    yield Image("bg/default/logo_cn.png", centred(logo(), (540, 460), scale=0.92))
    yield Image("bg/default/okaro_logo.png", studio_mark)
    yield Image("ui/photo/photos_logo.png", centred(logo(), (160, 136), scale=0.27))

    yield Image("ui/public/icon_select.png", selection_mark)
    yield Image("ui/public/lock_getfree.png", centred(video_badge(), (50, 38), scale=1.05))
    yield Image("ui/public/lock_star.png", price_coin)
    yield Image("ui/public/lock_star_l.png", large_price_star)
    yield Image("ui/public/lock_star_digit.png", digit_strip(PRICE_CELL, PRICE_INK))
    yield Image("ui/makeup/make_popup_bg.png", item_panel)
    nudge = place(pointing_hand(), (4, -12), scale=0.36, angle=-140)
    yield Image("ui/guidance.png", centred(place(nudge, (0, 8)), (64, 64)))

    yield Image("content/public/table.png", table)
    page_dot = circle(ORIGIN, 5.5, LILAC.light, Pen(LILAC.shade, width=2))
    yield Image("content/public/point_1.png", centred(page_dot, (14, 14)))
    yield Image("content/public/point_2.png", centred(pearl(ORIGIN, GOLD, radius=8.5), (20, 20)))
    yield Image("content/brush/solid_brush_48.png", centred(circle(ORIGIN, 24, WHITE), (48, 48)))
