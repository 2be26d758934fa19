"""The dress-up screen: its background and its layout."""

from collections.abc import Iterator

from pipeline.outputs import Image, Output
from sketchbook.dressing_room import dressing_room
from sketchbook.rooms import SCREEN_HEIGHT, SCREEN_WIDTH
from sketchbook.svg import Picture, place

from .icons import EMBLEMS
from .picker import picker

SHOWN_AT = 1.05  # The scale that the game gives the background.
SIZE = (692, 1364)


def background() -> Picture:
    """Draw the room a little small, so that on screen the podium lies under her feet."""
    room = place(dressing_room(), (-SCREEN_WIDTH / 2, -SCREEN_HEIGHT / 2))
    return Picture(
        place(room, scale=1 / SHOWN_AT), size=SIZE, top_left=(-SIZE[0] / 2, -SIZE[1] / 2)
    )


def outputs() -> Iterator[Output]:
    """Give the background, the layout and its buttons."""
    yield Image("bg/dress_bg.jpg", background)
    yield from picker("dress", EMBLEMS)
