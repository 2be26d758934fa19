"""The gift bag that opens after a day: its button on the map, and its pop-up."""

from collections.abc import Iterator

from pipeline.keys import Animation, Motion, repeated, through, tween
from pipeline.layout import TOP_LEFT, Button, Group, Sprite, Text, modal
from pipeline.outputs import Output
from sketchbook import glyphs
from sketchbook.buttons import ASLEEP, centred, embossed, pill_picture
from sketchbook.palette import LEAF, LILAC, MINT, WHITE
from sketchbook.panels import emblem_banner
from sketchbook.svg import Pen, Picture, line_weight, linear, place, rectangle, stack
from sketchbook.treasures import gift_bag, hourglass
from subjects.shell.fonts import DIGIT_FONT
from subjects.shell.popup_kit import (
    Artwork,
    close_button,
    pop_in,
    pop_out,
    popping,
    popup_card,
    rays,
    twinkles,
)

from .trimmings import (
    FIRST_BUTTON,
    IDLE,
    balloons,
    clock,
    drifting,
    glinting,
    medallion,
    shining,
    to_and_fro,
)

CARD = (500, 600)
TWINKLES = ((-186, -10), (190, -50), (-84, 232), (150, 20), (-160, -130))
# The icons of the three items that the game has in the bag, and where they float.
CONTENTS = (
    ("content/makeup/headwear/icon/14.png", (-146, 126)),
    ("content/makeup/necklace/icon/13.png", (0, 176)),
    ("content/makeup/earings/icon/5.png", (146, 126)),
)
WRIGGLE_EVERY = 3


def _wriggling() -> Motion:
    """Shake every few seconds, as if something inside wanted out."""
    shake = through([0, -7, 7, -5, 4, 0], 0.7, start=1)
    return Motion(rotation=repeated(shake, IDLE // WRIGGLE_EVERY, every=WRIGGLE_EVERY))


def _small_bag() -> Picture:
    """Draw the bag in its locket."""
    with line_weight(1.8):
        bag = place(gift_bag(), (0, 42), scale=0.44)
    return medallion(bag, MINT)


def _small_sign() -> Picture:
    """Draw the tag under the map's button."""
    art = stack(
        rectangle((-58, -16), (116, 32), WHITE, Pen(LILAC.shade, width=2), corner=16),
        rectangle((-54, -12), (108, 24), linear(LILAC.shade, LILAC.base), corner=12),
        place(hourglass(), (-48, -1), scale=0.58, angle=-12),
    )
    return centred(art, (132, 46))


def map_button() -> list[Output]:
    """Make the button, with the time left under it."""
    art = Artwork("ui/gift_bag")
    children = [
        Button("btn_countdown", art.add("btn_bag", _small_bag)),
        Sprite("name_bg", art.add("small_sign", _small_sign), at=(4, -60)),
        Text("count", "24:00:00", at=(14, -59), font=DIGIT_FONT, font_size=20),
    ]
    entry = Group("entry", at=FIRST_BUTTON, pin=TOP_LEFT, children=children)
    arrival = Animation("btn_in", {"entry": popping(0.12), "btn_countdown": _wriggling()})
    return art.with_layout("res/countdown.csb", entry, animations=[arrival])


def _opening() -> Animation:
    """Let the three items rise out of the bag, and bob over it."""
    motions = {"rays": shining(), "bag": _wriggling()}
    for index, (_, (x, y)) in enumerate(CONTENTS):
        start = 0.3 + 0.15 * index
        rise = tween((-x, 40 - y), (0, 0), 0.45, "back_out", start=start)
        bob = to_and_fro((0, 0), (0, 10), 2, start=start + 0.5 + 0.2 * index)
        motions[f"item_{index}"] = Motion(offset=rise + bob, scale=popping(start).scale)
    return pop_in("popup", also=motions | drifting() | glinting(len(TWINKLES)))


def popup() -> list[Output]:
    """Make the pop-up that shows what is in the bag; its button is padlocked until the time."""
    art = Artwork("ui/gift_bag")
    bag = Picture(place(gift_bag(), scale=1.2), size=(310, 300), top_left=(-155, -274))
    ready = pill_picture(place(embossed(glyphs.present, LEAF), scale=1.2), LEAF, width=210)
    locked = pill_picture(place(embossed(glyphs.padlock, ASLEEP), scale=1.2), ASLEEP, width=210)
    items = (
        Sprite(f"item_{index}", icon, at=at, scale=1.3) for index, (icon, at) in enumerate(CONTENTS)
    )
    card = popup_card(
        art,
        "bg",
        CARD,
        emblem_banner(glyphs.present),
        rays(at=(0, 10), scale=1.5),
        *items,
        Sprite("bag", art.add("bag", bag), at=(0, -180), anchor=(0.5, 26 / 300)),
        *twinkles(*TWINKLES),
        *clock("price_bg", "count", at=(0, -204)),
        Button(
            "btn_buy",
            art.add("btn_open", ready),
            disabled=art.add("btn_locked", locked),
            at=(0, -CARD[1] / 2),
        ),
        close_button(CARD),
    )
    whole = Group("popup", at=(320, 470), children=[*balloons(200, 190), card])
    animations = [_opening(), pop_out("popup")]
    return art.with_layout("res/quantity_countdown.csb", modal(), whole, animations=animations)


def outputs() -> Iterator[Output]:
    """List the button and the pop-up."""
    yield from map_button()
    yield from popup()
