"""Where head space meets the game: model units, and the fixed window of every head picture.

Everything on a head is drawn in head space and cut out by the `Frame` of its category, so any
model can wear it by putting the picture's middle at `frame.centre` and scaling it to `frame.size`:

    picture = EARRINGS.picture(art)
    x, y = to_makeup_model(EARRINGS.centre)

From back to front a head stacks as: headwear part 2, hair part 2, body, necklace, face, whites,
eye, open lids, make-up, closed lids, hair part 1 (or the turban), earrings, headwear part 1.
"""

from dataclasses import KW_ONLY, dataclass, replace

from .geometry import Point
from .svg import Picture, place

CHIN = (0, 607)

# The make-up model is shown at 1.25, so one unit of head space is one point on screen.
MODEL_UNITS_PER_HEAD_UNIT = 0.8
MODEL_ORIGIN = (-40, 821)  # In head space.
CLOSE_UP_ORIGIN = (320, 972)  # Where head space's origin is on screen, with y pointing up.


@dataclass(frozen=True)
class Frame:
    """A window onto head space, and how many pixels its picture spends on each unit."""

    top_left: Point
    size: tuple[int, int]
    _: KW_ONLY
    density: float = 1

    @property
    def centre(self) -> Point:
        """The middle of the window, in head space."""
        return self.top_left[0] + self.size[0] / 2, self.top_left[1] + self.size[1] / 2

    @property
    def pixels(self) -> tuple[int, int]:
        """The size of the picture."""
        return round(self.size[0] * self.density), round(self.size[1] * self.density)

    def at_density(self, density: float) -> "Frame":
        """Make the same window with more or fewer pixels."""
        return replace(self, density=density)

    def picture(self, art: str) -> Picture:
        """Cut the window out of artwork drawn in head space."""
        left, top = self.top_left
        return Picture(place(place(art, (-left, -top)), scale=self.density), size=self.pixels)


def to_makeup_model(point: Point) -> Point:
    """Carry a point from head space into the make-up model's units, where y points up."""
    return (
        (point[0] - MODEL_ORIGIN[0]) * MODEL_UNITS_PER_HEAD_UNIT,
        (MODEL_ORIGIN[1] - point[1]) * MODEL_UNITS_PER_HEAD_UNIT,
    )


def to_close_up(point: Point) -> Point:
    """Carry a point from head space onto the screen of a close-up, where y points up."""
    return CLOSE_UP_ORIGIN[0] + point[0], CLOSE_UP_ORIGIN[1] - point[1]


# The girl herself.
BUST = Frame((-260, 120), (520, 1660))  # Reaches the foot of the tallest screen, zoomed out.
FACE = Frame((-225, 120), (450, 500))
EYES = Frame((-190, 320), (380, 130))  # Whites, irises and lids alike.
BROWS = Frame((-170, 255), (340, 90))
TURBAN = Frame((-240, 0), (480, 440))

# Paint. Every look that goes onto one bone shares that bone's canvas, and so its frame.
EYE_MAKEUP = Frame((-200, 290), (400, 180))
CHEEKS = Frame((-190, 420), (380, 120))
LIPS = Frame((-70, 495), (140, 80))
FACE_PAINT = Frame((-190, 210), (380, 330))

# What the make-up model hands to the full-length figure: model x -256..256 and y 0..512.
SNAPSHOT = Frame((-360, 181), (640, 640), density=MODEL_UNITS_PER_HEAD_UNIT)

# What she wears. Part 1 of hair and headwear goes in front of the head, and part 2 behind it.
HAIR = Frame((-330, -10), (660, 840))
FIGURE_HAIR = HAIR.at_density(0.5)

# These files serve the close-up and the figure both, so their density lies between the two.
HEADWEAR = Frame((-300, -70), (600, 500), density=0.8)
NECKLACE = Frame((-130, 610), (260, 220), density=0.8)
EARRINGS = Frame((-250, 420), (500, 190), density=0.8)
