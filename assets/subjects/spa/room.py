"""The background that the spa and the make-up table share."""

from collections.abc import Iterator

from pipeline.outputs import Image, Output
from sketchbook.bathroom import SIZE, TOP_LEFT, bathroom
from sketchbook.svg import Picture


def outputs() -> Iterator[Output]:
    """Give the background."""
    yield Image("bg/spa_bg.jpg", lambda: Picture(bathroom(), size=SIZE, top_left=TOP_LEFT))
