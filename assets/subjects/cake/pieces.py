"""The loose pieces of the last page, and the hint that shows how to pinch one."""

from collections.abc import Callable, Iterator, Sequence
from functools import partial

from pipeline.catalogue import FREE, VIDEO, Category, Item, Row, Terms, price
from pipeline.keys import Animation, Motion, through
from pipeline.layout import Group, Sprite, layout
from pipeline.outputs import Output
from sketchbook.bakery import fruit, sweets, toppers
from sketchbook.buttons import centred
from sketchbook.icons import fitted, item_icon
from sketchbook.palette import SHADOW
from sketchbook.svg import Picture, blur, masked, place, rectangle

from ..shell.hints import RIPPLE
from ..shell.popup_kit import hand
from .grids import category

Art = Callable[[], str]

MARGIN = 10  # For outlines and the shadow.
HINT_AT = (-62, 48)  # The middle of a piece, from where the game puts the hint's origin.


def _piece(draw: Art, radius: int) -> Picture:
    """Fit a drawing into a circle, over a soft shadow."""
    side = 2 * (radius + MARGIN)
    art = fitted(draw, radius=radius)
    shadow = masked(rectangle((-side / 2, -side / 2), (side, side), SHADOW), art)
    return centred(place(blur(shadow, radius=2), (2, 3), opacity=0.4) + art, (side, side))


def _pieces(name: str, radius: int, offers: Sequence[tuple[Terms, Art]]) -> Category:
    """Make a grid of pieces of one size."""
    items = [
        Item(terms, partial(item_icon, draw), partial(_piece, draw, radius))
        for terms, draw in offers
    ]
    return category(name, items)


FRUIT = [
    (FREE, fruit.strawberry),
    (FREE, fruit.cherries),
    (FREE, fruit.orange_slice),
    (FREE, fruit.blueberries),
    (FREE, fruit.kiwi_slice),
    (FREE, fruit.banana),
    (FREE, fruit.grapes),
    (price(5), fruit.watermelon),
    (VIDEO, fruit.raspberry),
    (price(5), fruit.peach),
    (VIDEO, fruit.pineapple),
    (price(10), fruit.lemon),
    (VIDEO, fruit.pear),
    (price(10), fruit.star_fruit),
    (FREE, fruit.apple_half),
]
SWEETS = [
    (FREE, sweets.lollipop),
    (FREE, sweets.wrapped_sweet),
    (FREE, sweets.doughnut),
    (FREE, sweets.gummy_bear),
    (FREE, sweets.cookie),
    (FREE, sweets.meringue),
    (FREE, sweets.candy_corn),
    (FREE, sweets.wafer_rolls),
    (price(5), sweets.macaron),
    (VIDEO, sweets.chocolate_bar),
    (price(10), sweets.ice_cream),
    (VIDEO, sweets.candy_cane),
    (price(10), sweets.gingerbread),
    (VIDEO, sweets.jam_heart),
    (price(10), sweets.truffle),
    (VIDEO, sweets.peppermint),
]
TOPPERS = [
    (FREE, toppers.striped_candle),
    (FREE, toppers.three_candles),
    (FREE, toppers.age_candles),
    (FREE, toppers.smiling_star),
    (FREE, toppers.hearts),
    (FREE, toppers.roses),
    (FREE, toppers.bunting),
    (FREE, toppers.teddy),
    (price(10), toppers.rainbow),
    (VIDEO, toppers.butterfly),
    (price(15), toppers.crown),
    (VIDEO, toppers.balloons),
    (price(20), toppers.unicorn),
    (VIDEO, toppers.big_bow),
    (price(15), toppers.bunny),
    (VIDEO, toppers.castle),
]
CATEGORIES = [
    _pieces("fruit", 38, FRUIT),
    _pieces("candy_corn", 42, SWEETS),
    _pieces("decoration", 60, TOPPERS),
]


def pinch_hint() -> Output:
    """Make two fingertips that part and meet again, across the piece."""
    fingers, motions = [], {}
    for name, side, turn in (("right", 1, -80), ("left", -1, 100)):
        glove = hand(f"{name}_hand", rotation=turn, scale=0.7)
        fingers.append(Group(name, children=[Sprite(f"{name}_ripple", RIPPLE, scale=0.45), glove]))
        near, far = (18 * side, 12 * side), (62 * side, 42 * side)
        motions[name] = Motion(offset=through([near, far, near], 1.6))
    hint = Group("pinch", at=HINT_AT, children=fingers)
    return layout("res/zoom.csb", hint, animations=[Animation("zoom", motions)], size=(0, 0))


def outputs() -> Iterator[Output]:
    """Give every piece with its icon, and the hint."""
    yield pinch_hint()
    for grid in CATEGORIES:
        yield from grid.outputs()


def catalogue() -> Iterator[Row]:
    """Give their rows."""
    for grid in CATEGORIES:
        yield from grid.rows()
