"""The fourteen boxes as they stand in the room: shut, with a price, and then as their presents."""

from collections.abc import Callable, Iterator
from functools import partial
from math import ceil
from typing import NamedTuple

from pipeline.outputs import Image, Output
from sketchbook.buttons import coin, video_badge
from sketchbook.gifts import boxes, pets, toys
from sketchbook.glyphs import DIGIT_SPACING, numeral
from sketchbook.icons import ink_box
from sketchbook.palette import GOLD, LEAF, LILAC, WHITE, Ramp
from sketchbook.shading import ground_shadow, top_lit
from sketchbook.svg import Pen, Picture, linear, place, rectangle, stack

ANCHOR_HEIGHT = 0.15  # The share of a picture that the game puts below a box's position.
FOOT_DROP = 18  # How far below its position a box stands.
ON_THE_FLOOR = 1.2  # Those on the floor are nearer, and so larger.
PRESENT_SCALE = 0.92


class Gift(NamedTuple):
    """A box and what is in it. The price must be the one in Classes/rewards/GiftBoxes.h."""

    price: int
    box: Callable[[], boxes.Box]
    present: Callable[[], str]
    scale: float = 1


GIFTS = (
    Gift(45, boxes.hat_box, toys.snow_globe),
    Gift(40, boxes.treasure_chest, toys.crown, ON_THE_FLOOR),
    Gift(0, boxes.starry_cube, pets.puppy),
    Gift(80, boxes.circus_tent, toys.carousel, ON_THE_FLOOR),
    Gift(60, boxes.heart_box, pets.kitten),
    Gift(15, boxes.tall_box, toys.roller_skates),
    Gift(120, boxes.castle_box, pets.unicorn, ON_THE_FLOOR),
    Gift(25, boxes.cupcake_box, toys.tea_set),
    Gift(100, boxes.gingerbread_box, toys.dolls_house, ON_THE_FLOOR),
    Gift(20, boxes.party_bag, toys.guitar),
    Gift(10, boxes.star_box, toys.fairy_wings),
    Gift(50, boxes.surprise_egg, pets.baby_dragon),
    Gift(70, boxes.bunny_box, pets.teddy),
    Gift(90, boxes.tower, toys.bicycle, ON_THE_FLOOR),
)


def _standing(art: str, scale: float) -> Picture:
    """Frame a thing and its shadow so that it stands in the same spot, whatever its size."""
    art = place(ground_shadow((3, -3), (100, 16), opacity=0.6) + art, scale=scale)
    left, top, width, _ = ink_box(art, faintest=8)
    half = ceil(max(-left, left + width)) + 2
    above_anchor = -top - FOOT_DROP + 2
    height = ceil(above_anchor / (1 - ANCHOR_HEIGHT))
    return Picture(art, size=(2 * half, height), top_left=(-half, top - 2))


def shut(gift: Gift) -> Picture:
    """Draw a box with its lid on."""
    box = gift.box()
    return _standing(box.body + box.lid, gift.scale)


def unwrapped(gift: Gift) -> Picture:
    """Draw the present that takes a box's place."""
    return _standing(gift.present(), gift.scale * PRESENT_SCALE)


def _sign(ramp: Ramp, *face: str) -> Picture:
    """Draw a little standing card; the origin of its face is the card's middle."""
    art = stack(
        ground_shadow((0, 29), (43, 7), opacity=0.5),
        rectangle((-39, -24), (78, 52), top_lit(ramp), ramp.pen(width=2), corner=15),
        rectangle(
            (-34, -19), (68, 42), linear(WHITE, ramp.light), Pen(ramp.shade, width=1), corner=11
        ),
        *face,
    )
    return Picture(art, size=(86, 86), top_left=(-43, -48))


def price_sign(price: int) -> Picture:
    """Draw a price under a coin, on a green card if it is nothing."""
    ramp = LILAC if price else LEAF
    digits = place(
        numeral(price, ramp.line, width=4.8), (DIGIT_SPACING * (1 - len(str(price))) / 2, 0)
    )
    number = place(digits, (0, 6), scale=1.05)
    return _sign(ramp, number, coin((0, -28), radius=17))


def video_sign() -> Picture:
    """Draw the sign of a box that a video opens."""
    return _sign(GOLD, place(video_badge(), (0, -1), scale=1.75))


def outputs() -> Iterator[Output]:
    """List each box's three pictures."""
    for number, gift in enumerate(GIFTS, 1):
        yield Image(f"gift/{number}_1.png", partial(shut, gift))
        yield Image(f"gift/{number}_2.png", partial(unwrapped, gift))
        yield Image(f"gift/gift{number}_cost.png", partial(price_sign, gift.price))
    yield Image("gift/lock_getfree.png", video_sign)
