"""The free store: a market stall with three shelves, its table, and its button on the map."""

from collections.abc import Callable, Iterator
from dataclasses import dataclass
from functools import partial
from math import tau

from pipeline.catalogue import Mode
from pipeline.keys import Animation, Motion, swing, tween
from pipeline.layout import TOP_LEFT, Button, Group, LoadingBar, Panel, Sprite, Text, modal
from pipeline.outputs import Output, Table
from sketchbook import glyphs
from sketchbook.accessories import little_dress
from sketchbook.buttons import ASLEEP, button, button_picture, centred, video_badge
from sketchbook.cosmetics import lipstick
from sketchbook.geometry import ORIGIN, on_ellipse, polygon, rounded_box
from sketchbook.icons import fitted, item_icon
from sketchbook.ornaments import polka_dots, star
from sketchbook.palette import GOLD, LEAF, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE, Ramp
from sketchbook.panels import card, emblem_banner
from sketchbook.playthings import cupcake
from sketchbook.props import Wrapping, square_gift
from sketchbook.shading import ball, highlight, part, top_lit
from sketchbook.svg import Pen, Picture, blur, circle, line, linear, path, place, rectangle, stack
from sketchbook.treasures import awning, coin_pile, stall
from subjects.shell.fonts import DIGIT_FONT
from subjects.shell.popup_kit import (
    CLOSE_BUTTON,
    Artwork,
    amount,
    breathing,
    pop_in,
    pop_out,
)

from .trimmings import LOOP, SECOND_BUTTON, medallion, shining, to_and_fro, wait_sign

CARD = (572, 660)
SHELF = (500, 148)
SHELF_SPACING = 164
BAR = (196, 30)
PRIZE, BAR_MIDDLE, ACTION = (-172, 0), (10, -26), (184, 0)


@dataclass(frozen=True)
class Shelf:
    """One row of the store: what it gives, and for how many videos."""

    name: str
    description: str
    mode: Mode
    videos: int
    ramp: Ramp
    emblem: Callable[[], str]


SHELVES = (
    Shelf("cake_row", "A cake topping", Mode.CAKE, 2, PEACH, partial(cupcake, SKY, PINK)),
    Shelf("makeup_row", "Make-up or a jewel", Mode.MAKEUP, 3, PINK, lipstick),
    Shelf("dress_row", "Something to wear", Mode.DRESS, 4, LILAC, partial(little_dress, SKY)),
)


def _groove(fill: object, pen: Pen) -> str:
    """Draw the shape of a progress bar round the origin."""
    return rectangle((-BAR[0] / 2, -BAR[1] / 2), BAR, fill, pen, corner=BAR[1] / 2)


def _board(shelf: Shelf) -> Picture:
    """Draw a shelf's dotted board, with the empty bar and the film camera that fills it."""
    ramp = shelf.ramp
    outline = rounded_box((-SHELF[0] / 2, -SHELF[1] / 2), SHELF, corner=36)
    board = part(
        outline,
        linear(ramp.paled(0.5).light, ramp.light, ramp.paled(0.3).base),
        Pen(ramp.shade, width=2.2),
        path(outline, polka_dots(spacing=30, radius=3, inset=8), opacity=0.5),
        highlight("M-241,-30C-241,-58 -226,-67 -190,-67", width=5),
    )
    art = stack(
        blur(place(path(outline, SHADOW), (0, 5), opacity=0.25), radius=3),
        board,
        place(_groove(linear(ramp.light, WHITE), ramp.pen(width=2)), (BAR_MIDDLE[0], 26)),
        place(video_badge(), (-44, -24), scale=1.4),
    )
    return centred(art, (SHELF[0] + 20, SHELF[1] + 24))


def _notches(shelf: Shelf) -> Picture:
    """Draw the marks that cut the bar into one piece for each video, and the star at its end."""
    step = BAR[0] / shelf.videos
    cuts = "".join(f"M{index * step - BAR[0] / 2},-14V14" for index in range(1, shelf.videos))
    art = line(cuts, shelf.ramp.pen(width=2)) + star((BAR[0] / 2 - 2, 0), radius=25, angle=12)
    return centred(art, (BAR[0] + 56, 60))


def _emblem(shelf: Shelf) -> Picture:
    """Draw the small badge that says where the shelf's prizes are used."""
    disc = circle(ORIGIN, 25, linear(WHITE, shelf.ramp.light), shelf.ramp.pen(width=2))
    return centred(disc + fitted(shelf.emblem, radius=21), (56, 56))


def _prize_rays() -> Picture:
    """Draw the gold frill that turns behind a shelf's prize."""
    points = (on_ellipse(ORIGIN, (69 - 9 * (n % 2),) * 2, n * tau / 32) for n in range(32))
    return centred(path(polygon(*points), ball(GOLD), GOLD.pen(width=1.8)), (144, 144))


def _coins_icon() -> Picture:
    """Draw what a shelf offers when its items have run out."""
    return item_icon(lambda: coin_pile([(0, -22), (-24, 14), (24, 14)], radius=27))


def _row(art: Artwork, shelf: Shelf, y: float) -> Group:
    """Make a shelf with its prize, its progress and its two buttons."""

    def big_button(name: str, glyph: glyphs.Glyph, ramp: Ramp) -> str:
        """Keep the picture of a button."""
        return art.add(name, button_picture(button(glyph, ramp), diameter=96))

    filling = _groove(top_lit(LEAF), LEAF.pen(width=2)) + highlight(
        "M-88,-7C-40,-9 40,-9 88,-7", width=5
    )
    watch = big_button("btn_watch", glyphs.video, SKY)
    resting = big_button("btn_watch_resting", glyphs.video, ASLEEP)
    children = [
        Sprite("board", art.add(shelf.name, partial(_board, shelf))),
        Sprite("rays", art.add("rays", _prize_rays), at=PRIZE),
        Sprite("icon", art.add("coins", _coins_icon), at=PRIZE, scale=1.3),
        Sprite("emblem", art.add(f"{shelf.name}_emblem", partial(_emblem, shelf)), at=(-230, 52)),
        LoadingBar(
            "LoadingBar_1",
            art.add("filling", centred(filling, (BAR[0] + 2, BAR[1] + 2))),
            at=BAR_MIDDLE,
            percent=0,
        ),
        Sprite("notches", art.add(f"{shelf.name}_notches", _notches(shelf)), at=BAR_MIDDLE),
        amount("grade", f"0/{shelf.videos}", at=(36, 25), size=46),
        Button("btn_watch", watch, disabled=resting, at=ACTION),
        Button("btn_get", big_button("btn_get", glyphs.present, LEAF), at=ACTION, visible=False),
    ]
    return Group(shelf.name, at=(0, y), children=children)


def _rest_sign(art: Artwork) -> Group:
    """Make the sign that counts down the rest between videos."""
    digits = {"font": DIGIT_FONT, "font_size": 38}
    children = [
        Sprite("sign", art.add("rest_sign", centred(wait_sign(170), (206, 92)))),
        Text("minute", "0", at=(-14, 1), **digits),
        Text("colon", ":", at=(6, 3), **digits),
        Text("sec", "59", at=(36, 1), **digits),
    ]
    return Group("Panel_2", at=(0, -CARD[1] / 2), scale=1.25, children=children)


def _canopy() -> Picture:
    """Draw the stall's awning with its sign."""
    sign = place(emblem_banner(glyphs.basket, SKY), (0, -74), scale=1.4)
    return centred(place(awning(width=604, height=76, stripes=11) + sign, (0, 34)), (620, 210))


def _opening() -> Animation:
    """Slide the shelves in, and keep their prizes and buttons lively."""
    motions = {}
    for index, shelf in enumerate(SHELVES):
        start = 0.15 + 0.1 * index
        motions |= {
            shelf.name: Motion(scale=tween(0, 1, 0.3, "back_out", start=start)),
            f"{shelf.name}/rays": shining(),
            f"{shelf.name}/icon": Motion(rotation=to_and_fro(-5, 5, 2.4, start=index * 0.4)),
            f"{shelf.name}/btn_get": Motion(scale=to_and_fro(1, 1.14, 0.9)),
        }
    return pop_in("stall", also=motions)


def store() -> list[Output]:
    """Make the pop-up."""
    art = Artwork("ui/free_store")
    top_shelf = 122
    rows = [_row(art, shelf, top_shelf - SHELF_SPACING * n) for n, shelf in enumerate(SHELVES)]
    paper = art.add("card", centred(card(CARD, MINT), (CARD[0] + 40, CARD[1] + 48)))
    front = Group(
        "front",
        children=[
            Sprite("paper", paper),
            Group("bg_1_0", children=rows),
            Sprite("canopy", art.add("canopy", _canopy), at=(0, 298)),
            _rest_sign(art),
            Button("btn_close", CLOSE_BUTTON, at=(268, 336)),
        ],
    )
    booth = Panel("stall", at=(320, 460), size=CARD, touchable=True, children=[front])
    animations = [_opening(), pop_out("stall")]
    return art.with_layout("res/freestore.csb", modal(), booth, animations=animations)


def _stall_icon() -> Picture:
    """Draw a little stall with a present on its counter."""
    wrapping = Wrapping(paper=LILAC, motif=polka_dots(spacing=22, radius=3, inset=5), ribbon=GOLD)
    present = place(fitted(lambda: square_gift(wrapping, width=90, height=62), radius=23), (0, -17))
    booth = place(stall(present, MINT), (0, 1), scale=0.72)
    return medallion(booth + place(video_badge(), (0, 44), scale=0.95), LILAC)


def map_button() -> list[Output]:
    """Make the button that opens the store."""
    art = Artwork("ui/free_store")
    entry = Button(
        "btn_freestore", art.add("btn_store", _stall_icon), at=SECOND_BUTTON, pin=TOP_LEFT
    )
    arrival = Motion(scale=tween(0, 1, 0.4, "back_out", start=0.2))
    waiting = Motion(scale=breathing(LOOP, depth=0.03).scale, rotation=swing(3, LOOP))
    animations = [
        Animation("in", {"btn_freestore": arrival}),
        Animation("standby", {"btn_freestore": waiting}),
    ]
    return art.with_layout("res/btn_freestore.csb", entry, animations=animations)


def outputs() -> Iterator[Output]:
    """List the table, the pop-up and its button."""
    rows = [(shelf.name, shelf.description, int(shelf.mode), shelf.videos) for shelf in SHELVES]
    yield Table("configs/AdsRewardConfig.csv", ("name", "description", "mode", "target"), rows)
    yield from store()
    yield from map_button()
