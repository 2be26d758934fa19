"""What runs along the top of every play screen: the button bar and the coin counter."""

from collections.abc import Iterator

from pipeline.keys import Animation, Motion, hold, through, tween
from pipeline.layout import TOP_LEFT, TOP_RIGHT, Button, Digits, Group, Image, Panel, Sprite, layout
from pipeline.outputs import Output
from sketchbook.buttons import centred, coin
from sketchbook.palette import LILAC, WHITE
from sketchbook.shading import ground_shadow
from sketchbook.svg import Pen, linear, rectangle, stack

from .pictures import MAP_BUTTON, NEXT_BUTTON, digit_strip
from .popup_kit import Artwork

SHOWN = (0, 0)
AWAY = (0, 130)  # Just above the screen.
COUNTER_CELL = (19, 26)


def button_bar() -> Output:
    """Make the bar. Each button rides in a holder, since the game scales and renames buttons."""
    holders = (
        Group("left", at=(54, 906), pin=TOP_LEFT, children=[Button("btn_map", MAP_BUTTON)]),
        Group("right", at=(586, 906), pin=TOP_RIGHT, children=[Button("btn_next", NEXT_BUTTON)]),
    )
    offsets = {
        "default": hold(AWAY),
        "btn_in": tween(AWAY, SHOWN, 0.35, "back_out"),
        "btn_out": tween(SHOWN, AWAY, 0.25, "back_in"),
        "vedio_out": hold(SHOWN),
    }
    animations = [
        Animation(name, {holder.name: Motion(offset=track) for holder in holders})
        for name, track in offsets.items()
    ]
    return layout("res/btn_ui.csb", *holders, animations=animations)


def coin_counter() -> list[Output]:
    """Make the counter, which stands to the right of the map button and has room for 5 digits."""
    art = Artwork("ui/counter")
    pill = stack(
        ground_shadow((0, 8), (78, 26), opacity=0.3),
        rectangle((-68, -21), (136, 42), WHITE, Pen(LILAC.shade, width=2), corner=21),
        rectangle((-63, -16), (126, 32), linear(LILAC.shade, LILAC.base), corner=16),
    )
    digits = art.add("digits", digit_strip(COUNTER_CELL, WHITE))
    counter = Panel(
        "star_Panel",
        at=(186, 914),
        size=(160, 60),
        pin=TOP_LEFT,
        children=[
            Sprite("pill", art.add("pill", centred(pill, (160, 70))), at=(88, 30)),
            Digits("star_digit", digits, cell=COUNTER_CELL, at=(101, 30)),
            Image(
                "star", art.add("coin", centred(coin((0, -1), radius=27), (60, 60))), at=(26, 31)
            ),
        ],
    )
    # A gain can cut the entrance short, so it also puts the counter in its place.
    gain = {
        "star_Panel": Motion(offset=hold(SHOWN)),
        "star": Motion(scale=through([1, 1.3, 1], 0.3), rotation=through([0, -14, 10, 0], 0.3)),
        "star_digit": Motion(scale=through([1, 1.18, 1], 0.3)),
    }
    entrance = {"star_Panel": Motion(offset=tween(AWAY, SHOWN, 0.35, "back_out"))}
    animations = [Animation("star_in", entrance), Animation("star", gain)]
    return art.with_layout("res/star.csb", counter, animations=animations)


def outputs() -> Iterator[Output]:
    """List the bar and the counter."""
    yield button_bar()
    yield from coin_counter()
