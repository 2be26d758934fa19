"""Where figure space meets the dress model: its units, and the window of each slot's pictures."""

from dataclasses import dataclass

from sketchbook import frames
from sketchbook.dressing_room import STAGE_X
from sketchbook.figure import CLOSE_UP_CHIN_Y, HEAD_SCALE
from sketchbook.body import CHIN_Y
from sketchbook.geometry import Point
from sketchbook.svg import Picture

MODEL_ORIGIN = (290 - STAGE_X, 870)  # In figure space: the game stands the model at (290, 90).


def to_model(point: Point) -> Point:
    """Carry a point from figure space into the model's units, where y points up."""
    return point[0] - MODEL_ORIGIN[0], MODEL_ORIGIN[1] - point[1]


def from_model(point: Point) -> Point:
    """Carry a point from the model's units into figure space."""
    return point[0] + MODEL_ORIGIN[0], MODEL_ORIGIN[1] - point[1]


def head_placing(frame: frames.Frame) -> dict[str, Point]:
    """Say where on the model a window onto head space lies, and how large."""
    x, y = frame.centre
    centre = (x * HEAD_SCALE, CHIN_Y + (y - CLOSE_UP_CHIN_Y) * HEAD_SCALE)
    return {"at": to_model(centre), "size": tuple(side * HEAD_SCALE for side in frame.size)}


@dataclass(frozen=True)
class Window:
    """A window onto figure space, one pixel to the unit."""

    top_left: Point
    size: tuple[int, int]

    def picture(self, art: str) -> Picture:
        """Cut the window out of artwork."""
        return Picture(art, size=self.size, top_left=self.top_left)

    @property
    def placing(self) -> dict[str, Point]:
        """Where on the model it lies, and how large."""
        (left, top), (width, height) = self.top_left, self.size
        return {"at": to_model((left + width / 2, top + height / 2)), "size": self.size}


# The body and all that lies over it share one window, so their meshes bend exactly alike.
CHEST = Window((-168, 246), (360, 308))
LEGS = Window((-106, 404), (212, 476))
FEET = Window((-86, 722), (172, 170))
SKIRT = Window((-192, 376), (384, 476))
SHORT_SKIRT = Window((-164, 408), (328, 352))
BACK = Window((-200, 212), (400, 632))
BAG = Window((111, 446), (100, 138))
WRIST = Window((-138, 440), (60, 60))
