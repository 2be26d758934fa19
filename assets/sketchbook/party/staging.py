"""What every place is built from: its bounds, its sky and ground, and ways to set things out."""

from collections.abc import Sequence
from itertools import cycle
from random import Random

from ..geometry import Point, polygon
from ..ornaments import sparkle
from ..palette import SHADOW, WHITE, Ramp, mix
from ..svg import Paint, Pen, Stop, line, linear, path, place, rectangle, stack

LEFT, RIGHT, TOP, BOTTOM = -44, 684, -236, 1196
MIDDLE = 320
FLOOR_Y = 620

Spot = tuple[float, float, float]  # x, y and scale.


def band(top: float, bottom: float, fill: Paint, pen: Pen | None = None) -> str:
    """Fill the whole width between two heights."""
    return rectangle((LEFT, top), (RIGHT - LEFT, bottom - top), fill, pen)


def backdrop(*colours: str) -> str:
    """Fill the wall, or the sky, from the top down to the floor."""
    return band(TOP, FLOOR_Y + 40, linear(*colours))


def hill(crest: str, ramp: Ramp, *, depth: float = 260) -> str:
    """Draw land from a crest that runs right across, and darkens over so much depth."""
    top = float(crest.split(",")[1].split("C")[0])
    tones = linear(
        ramp.light,
        mix(ramp.light, ramp.base, 0.75),
        start=(0, top - 40),
        end=(0, top + depth),
        in_pixels=True,
    )
    return path(f"{crest}V{BOTTOM}H{LEFT}Z", tones, Pen(ramp.base, width=2))


def set_out(art: str, *spots: Spot) -> str:
    """Put a drawing at each spot; a negative scale mirrors it."""
    return stack(
        *(place(art, (x, y), scale=abs(scale), mirrored=scale < 0) for x, y, scale in spots)
    )


def either_side(*layers: str) -> str:
    """Draw artwork, and its reflection in the middle of the screen."""
    art = stack(*layers)
    return art + place(art, (2 * MIDDLE, 0), mirrored=True)


def strewn(things: Sequence[str], top: float, bottom: float, *, gap: float, tilt: float = 0) -> str:
    """Scatter things in turn across the whole width, about `gap` apart."""
    chance, turns = Random(round(top + gap)), cycle(things)
    rows = max(1, round((bottom - top) / gap))
    cells = [(x, row) for row in range(rows) for x in range(LEFT, RIGHT, round(gap))]
    return stack(
        *(
            place(
                next(turns),
                (
                    x + gap * chance.uniform(0.1, 0.9),
                    top + (row + chance.uniform(0.1, 0.9)) * (bottom - top) / rows,
                ),
                scale=chance.uniform(0.7, 1.2),
                angle=chance.uniform(-tilt, tilt),
            )
            for x, row in cells
        )
    )


def glitter(top: float, bottom: float, *, gap: float = 110) -> str:
    """Scatter white twinkles across the whole width."""
    return strewn([sparkle((0, 0), radius=radius) for radius in (8, 4, 6)], top, bottom, gap=gap)


def hung(art: str, at: Point, colour: str = WHITE) -> str:
    """Hang a drawing from the top of the picture on a cord."""
    return line(f"M{at[0]},{TOP}V{at[1]}", Pen(colour, width=2)) + place(art, at)


def tiled_floor(first: Paint, second: str, *, width: float, depths: Sequence[float]) -> str:
    """Lay a chequered floor in perspective; each row of tiles begins at one of the depths."""

    def corner(column: int, y: float) -> Point:
        """Find where a seam crosses a depth."""
        return MIDDLE + column * width * (1 + (y - FLOOR_Y) / 300), y

    reach = round(RIGHT / 2 / width) + 2
    tiles = (
        polygon(corner(x, far), corner(x + 1, far), corner(x + 1, near), corner(x, near))
        for row, (far, near) in enumerate(zip(depths, [*depths[1:], BOTTOM]))
        for x in range(-reach, reach)
        if (x + row) % 2
    )
    wall_shadow = linear(Stop(0, SHADOW, opacity=0.2), Stop(1, SHADOW, opacity=0))
    return stack(
        band(FLOOR_Y, BOTTOM, first),
        path(stack(*tiles), second, Pen(mix(second, SHADOW, 0.15), width=1.2)),
        band(FLOOR_Y, FLOOR_Y + 40, wall_shadow),
    )
