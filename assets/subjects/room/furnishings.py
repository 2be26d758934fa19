"""Everything that can be picked for the room, the desk, and the layout that offers them.

The game fixes the centre of each picture, so a picture is a window round that point.
"""

from collections.abc import Callable, Iterator
from functools import partial

from pipeline.catalogue import FREE, VIDEO, Category, Item, Mode, Row, Terms, price
from pipeline.outputs import Image, Output
from sketchbook import playthings
from sketchbook.body import SOLE_Y
from sketchbook.geometry import Point, oval
from sketchbook.icons import item_icon
from sketchbook.palette import GOLD, MINT, SKY, WHITE
from sketchbook.party import cakes, carpets, guests, indoors, outdoors, wonderlands
from sketchbook.party.guests import Guest
from sketchbook.svg import Picture, clip, line_weight, place, stretch

from ..dress.picker import category_picture, picker
from .lights import LIGHTS

Art = Callable[[], str]

ROOT = "content/photo"

# In screen space, with y down.
PLACE_CENTRE = (320, 293)
CARPET_CENTRE = (320, 708)
CARPET_LIES_AT = (320, 772)
DESK_CENTRE = (137, 356)
DESK_SIZE = (300, 660)  # The game sets the cake from the desk's corner, so this moves the cake.
CAKE_CENTRE = (111, 398)
TABLE_TOP = (111, 496)
FRIEND_CENTRE = (450, 480)
FRIEND_STANDS_AT = (466, 776)

CAKE_SCALE = 0.64
FRIEND_SCALE = 0.74
PORTRAIT_BOX = (-128, 46, 256, 256)
PLACE_BOX = (120, 20, 600, 600)

PLACES = (
    (indoors.sitting_room, FREE),
    (outdoors.garden, FREE),
    (outdoors.beach, FREE),
    (indoors.ballroom, price(30)),
    (wonderlands.sea_bed, VIDEO),
    (wonderlands.sweet_land, FREE),
    (outdoors.snowy_wood, price(25)),
    (indoors.big_top, FREE),
    (wonderlands.moon, VIDEO),
)
CARPETS = (
    (carpets.lace_round, FREE),
    (carpets.rainbow_plait, FREE),
    (carpets.picnic_blanket, FREE),
    (carpets.sweetheart, price(15)),
    (carpets.kitten_mat, VIDEO),
    (carpets.sunflower, FREE),
    (carpets.wishing_star, price(15)),
    (carpets.dance_floor, FREE),
    (carpets.magic_carpet, VIDEO),
)
CAKES = (
    (cakes.strawberry_tiers, FREE),
    (cakes.cupcake_tower, FREE),
    (cakes.rainbow_cake, FREE),
    (cakes.unicorn, price(25)),
    (cakes.chocolate_bear, VIDEO),
    (cakes.doughnut_stack, FREE),
    (cakes.sweetheart, price(15)),
    (cakes.sundae, FREE),
    (cakes.castle, VIDEO),
)
FRIENDS = (
    (guests.POPPY, FREE),
    (guests.THEO, FREE),
    (guests.AMIRA, FREE),
    (guests.OSCAR, FREE),
    (guests.MEI, price(25)),
    (guests.LUCIA, VIDEO),
)


def _window(art: str, centre: Point, size: tuple[int, int]) -> Picture:
    """Cut a picture out of the screen, round a centre."""
    return Picture(art, size=size, top_left=(centre[0] - size[0] / 2, centre[1] - size[1] / 2))


def _place_item(draw: Art, terms: Terms) -> Item:
    """Make a place: its wall and its floor, down to the foot of the tallest screen."""
    return Item(
        terms,
        icon=lambda: item_icon(draw(), box=PLACE_BOX),
        pictures=lambda: _window(draw(), PLACE_CENTRE, (724, 1804)),
    )


def _carpet_item(draw: Art, terms: Terms) -> Item:
    """Make a carpet, whose icon shows it from above."""
    return Item(
        terms,
        icon=partial(item_icon, draw),
        pictures=lambda: _window(
            place(carpets.laid(draw), CARPET_LIES_AT), CARPET_CENTRE, (680, 430)
        ),
    )


def _cake_picture(draw: Art) -> Picture:
    """Stand a cake on the table."""
    with line_weight(1.2):
        return _window(place(draw(), TABLE_TOP, scale=CAKE_SCALE), CAKE_CENTRE, (210, 264))


def _friend_picture(guest: Guest) -> Picture:
    """Stand a friend beside the girl, and a step behind her."""
    figure = place(place(guest.standing(), (0, -SOLE_Y)), FRIEND_STANDS_AT, scale=FRIEND_SCALE)
    return _window(figure, FRIEND_CENTRE, (360, 730))


def _friend_item(guest: Guest, terms: Terms) -> Item:
    """Make a friend, whose icon is a portrait."""
    return Item(
        terms,
        icon=lambda: item_icon(guest.standing(), box=PORTRAIT_BOX, tint=SKY),
        pictures=partial(_friend_picture, guest),
    )


def _cake_item(draw: Art, terms: Terms) -> Item:
    """Make a cake."""
    return Item(
        terms, icon=partial(item_icon, draw, tint=MINT), pictures=partial(_cake_picture, draw)
    )


CATEGORIES = (
    Category(ROOT, "background", Mode.OTHER, 50100, [_place_item(*row) for row in PLACES]),
    Category(ROOT, "carpet", Mode.OTHER, 50200, [_carpet_item(*row) for row in CARPETS]),
    Category(ROOT, "cake", Mode.OTHER, 50300, [_cake_item(*row) for row in CAKES]),
    Category(ROOT, "npc", Mode.OTHER, 50400, [_friend_item(*row) for row in FRIENDS]),
    Category(ROOT, "light", Mode.OTHER, 50500, [Item(light.terms, light.icon) for light in LIGHTS]),
)

# In the order of their buttons.
EMBLEMS = {
    "background": indoors.bay_window,
    "carpet": lambda: stretch(carpets.rainbow_plait(), taller=0.7),
    "cake": cakes.strawberry_tiers,
    "npc": guests.POPPY.portrait,
    "light": partial(playthings.mirror_ball, radius=40, cord=12),
}


def outputs() -> Iterator[Output]:
    """Give every item, the desk, the layout, and the friends' faces for its button."""
    for category in CATEGORIES:
        yield from category.outputs()
    yield Image(
        "ui/photo/desk.png",
        lambda: _window(place(cakes.table(), TABLE_TOP), DESK_CENTRE, DESK_SIZE),
    )
    yield from picker("show", EMBLEMS, in_a_row=True)
    for number, (guest, _) in enumerate(FRIENDS, 1):
        for suffix, selected in (("d", False), ("s", True)):
            face = partial(category_picture, guest.portrait, selected=selected)
            yield Image(f"ui/photo/btn_npc{number}_{suffix}.png", face)


def catalogue() -> Iterator[Row]:
    """Give the room's rows of the item table."""
    for category in CATEGORIES:
        yield from category.rows()
