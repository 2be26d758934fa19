"""Animal faces that decorate clothes. Each is about 60 across, and its origin is its nose."""

from ..palette import PINK, WHITE, Ramp
from ..shading import ball, glow
from ..svg import Pen, both_sides, circle, ellipse, line, path, place, stack

EYE_COLOUR = "#4a2550"


def features() -> str:
    """Draw two shining eyes, rosy cheeks, a nose and a smile."""
    return stack(
        both_sides(
            glow((19, 5), (9, 6), PINK.base, opacity=0.7),
            ellipse((12, -3), (3.4, 4.2), EYE_COLOUR),
            circle((11, -4.6), 1.3, WHITE),
            line("M0,4C1,9 6,9 7,6", Pen(EYE_COLOUR, width=1.2)),
        ),
        ellipse((0, 2), (3, 2.2), PINK.shade),
    )


def _head(ramp: Ramp) -> str:
    """Draw a wide round head with its features."""
    return ellipse((0, -1), (29, 23), ball(ramp), ramp.pen(width=1.6)) + features()


def kitten_face(ramp: Ramp) -> str:
    """Draw a kitten."""
    ear = stack(
        path("M6,-20C14,-28 20,-33 26,-34C29,-26 29,-18 27,-8Z", ramp.base, ramp.pen(width=1.6)),
        path("M13,-20L23,-28L24,-14Z", PINK.light),
    )
    whiskers = line("M24,1L35,-1M24,6L34,8", ramp.pen(width=1.1))
    return stack(both_sides(ear), _head(ramp), both_sides(whiskers))


def bunny_face(ramp: Ramp) -> str:
    """Draw a rabbit."""
    ear = ellipse((0, -20), (9, 22), ball(ramp), ramp.pen(width=1.6)) + ellipse(
        (0, -19), (4, 15), PINK.light
    )
    return both_sides(place(ear, (11, -15), angle=12)) + _head(ramp)


def bear_face(ramp: Ramp) -> str:
    """Draw a teddy bear."""
    ear = circle((21, -20), 10, ball(ramp), ramp.pen(width=1.6)) + circle((21, -20), 5, ramp.light)
    return stack(both_sides(ear), _head(ramp), ellipse((0, 6), (10, 8), ramp.light), features())
