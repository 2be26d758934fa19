"""What the reward pop-ups share: map medallions, clock tags, balloons and long idle motions."""

from collections.abc import Iterator

from pipeline.keys import Key, Motion, through, tween
from pipeline.layout import Group, Point, Sprite, Text
from pipeline.outputs import Image, Output
from sketchbook.buttons import centred
from sketchbook.geometry import ORIGIN
from sketchbook.palette import GOLD, LILAC, WHITE, Ramp
from sketchbook.scenery import balloon_bunch
from sketchbook.shading import ground_shadow, highlight, top_lit
from sketchbook.svg import Pen, Picture, circle, linear, place, radial, rectangle, stack
from sketchbook.treasures import hourglass
from subjects.shell.fonts import DIGIT_FONT

BALLOONS = "ui/rewards/balloons.png"
CLOCK_TAG = "ui/rewards/clock_tag.png"

# The buttons stand down the left edge of the map, under the way home.
FIRST_BUTTON, SECOND_BUTTON, THIRD_BUTTON = (70, 782), (70, 630), (70, 496)

LOOP = 3  # Seconds in one pass of a looped animation.
IDLE = 180  # An entrance that no loop follows carries its small motions on for this long.


def medallion(art: str, backdrop: Ramp) -> Picture:
    """Frame artwork about 100 across in the gold locket of the map's buttons."""
    locket = stack(
        ground_shadow((0, 5), (61, 57), opacity=0.6),
        circle(ORIGIN, 53, top_lit(GOLD), GOLD.pen(width=2)),
        highlight("M-47,-16C-41,-33 -29,-45 -13,-48", width=4),
        circle(ORIGIN, 45, radial(WHITE, backdrop.light, backdrop.base), Pen(WHITE, width=3)),
    )
    return centred(locket + art, (124, 124))


def wait_sign(width: float) -> str:
    """Draw a lilac sign 56 high with an hourglass on its left end; the origin is its middle."""
    left = -width / 2
    return stack(
        ground_shadow((0, 8), (width * 0.56, 34), opacity=0.35),
        rectangle((left, -28), (width, 56), WHITE, Pen(LILAC.shade, width=2), corner=28),
        rectangle((left + 6, -22), (width - 12, 44), linear(LILAC.shade, LILAC.base), corner=22),
        place(hourglass(), (left + 16, -2), scale=1.15, angle=-12),
    )


def clock(tag: str, text: str, *, at: Point) -> list[Group]:
    """Make a sign and the time that it shows, as two nodes side by side."""
    digits = Text(text, "24:00:00", at=(at[0] + 20, at[1] + 1), font=DIGIT_FONT, font_size=36)
    return [Sprite(tag, CLOCK_TAG, at=at), digits]


def balloons(x: float, y: float) -> list[Sprite]:
    """Make two bunches, tied this far either side of the middle; see `drifting`."""
    foot = {"picture": BALLOONS, "anchor": (0.5, 0.06)}
    return [
        Sprite("left_balloons", at=(-x, y), rotation=-12, **foot),
        Sprite("right_balloons", at=(x, y), rotation=12, scale=(-1, 1), **foot),
    ]


def to_and_fro(rest: object, far: object, period: float, *, start: float = 0) -> list[Key]:
    """Go from one value to another and back, all through the idle time."""
    times = round(IDLE / period)
    return through([rest, far] * times + [rest], times * period, start=start)


def drifting() -> dict[str, Motion]:
    """Sway the `balloons` all through the idle time."""
    return {
        "left_balloons": Motion(rotation=to_and_fro(-3, 4, 3.2)),
        "right_balloons": Motion(rotation=to_and_fro(3, -4, 3.6)),
    }


def shining() -> Motion:
    """Turn rays all through the idle time."""
    return Motion(rotation=tween(0, 18 * IDLE, IDLE, "linear"))


def glinting(count: int) -> dict[str, Motion]:
    """Make that many twinkles shine in turn, all through the idle time."""
    return {
        f"twinkle_{index}": Motion(scale=to_and_fro(0.1, 1.1, 2, start=index * 0.45))
        for index in range(count)
    }


def outputs() -> Iterator[Output]:
    """List the shared pictures."""
    yield Image(BALLOONS, Picture(balloon_bunch(), size=(180, 260), top_left=(-90, -244)))
    yield Image(CLOCK_TAG, centred(wait_sign(220), (256, 92)))
