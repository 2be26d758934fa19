"""Make-up for the eyes, in head space. Each look is drawn for the right eye and mirrored."""

from collections.abc import Callable
from dataclasses import KW_ONLY, dataclass
from math import atan2, degrees

from .face import EYE_OPENING, LASH_COLOUR, at_both_eyes, upper_lid
from .geometry import Curve, Point, Spine, section, tube, widths
from .ornaments import sparkle
from .palette import WHITE, Ramp, mix
from .shading import glow, highlight, sliver
from .svg import HOLE, blur, both_sides, circle, cut_out, path, place, sideways, stack

Charm = Callable[[Point], str]  # Draws a small decoration at a point.

# From the nose outwards, round the middle of the eye.
LASH_LINE = Curve("M-53,20 C-56,-16 -32,-46 4,-46 C30,-46 48,-36 60,-12")
LOWER_LINE = Curve("M-44,36 C-30,43 -14,45 2,45 C30,45 54,35 60,10")

# Brows: a spine from the nose outwards, and how thick the brow is along it.


@dataclass(frozen=True)
class BrowShape:
    """The line of an eyebrow, in head space, and its thickness from the nose outwards."""

    spine: str
    thickness: tuple[float, ...]


SOFT_ARCH = BrowShape("M54,304 C84,288 116,292 140,316", (11, 14, 12, 7, 1))
STRAIGHT = BrowShape("M52,302 C80,296 112,297 140,306", (13, 15, 14, 10, 2))
HIGH_ARCH = BrowShape("M54,299 C72,288 94,280 108,284 C122,288 134,302 142,316", (9, 10, 10, 7, 1))
ROUND = BrowShape("M56,308 C72,280 118,280 136,312", (4, 8, 9, 7, 2))
SHORT_AND_FULL = BrowShape("M60,300 C78,290 100,292 120,302", (15, 20, 17, 11, 3))
WISTFUL = BrowShape("M54,290 C80,298 112,298 140,316", (7, 12, 11, 7, 1))
CURLED = BrowShape("M54,304 C80,286 108,294 126,306 C136,312 146,308 148,298", (9, 12, 9, 5, 1))


def shaped_brows(shape: BrowShape, *colours: str, charm: Charm | None = None) -> str:
    """Draw both brows, shading through the colours from the nose outwards."""
    spine = Curve(shape.spine)
    start = circle(spine(0), shape.thickness[0] / 2, colours[0])
    brow = path(tube(spine, widths(*shape.thickness), segments=12), sideways(*colours))
    gloss = place(highlight(section(spine, 0.1, 0.6), width=2.4, opacity=0.3), (0, -2))
    charms = (place(charm(spine(along)), (3, -15)) for along in (0.45, 0.7, 0.95) if charm)
    return both_sides(start, brow, gloss, *charms)


# Lashes


@dataclass(frozen=True)
class Lashes:
    """A set of lashes that grow longer towards the outer corner."""

    count: int
    lengths: tuple[float, ...]  # From the nose outwards.
    _: KW_ONLY
    colours: tuple[str, ...] = (LASH_COLOUR,)  # Taken in turn.
    thickness: float = 7
    lower: int = 0  # How many grow from the lower lid.
    charm: Charm | None = None  # On the tip of every other lash.

    def draw(self) -> str:
        """Draw the lashes of both eyes."""
        length_at = widths(*self.lengths)
        upper, tips = [], []
        for index in range(self.count):
            share = index / (self.count - 1)
            along = 0.3 + 0.62 * share
            lash, tip = self._lash(length_at(share), self.colours[index % len(self.colours)])
            if self.charm and (self.count - index) % 2:
                tips.append(_rooted(self.charm(tip), LASH_LINE, along))
            upper.append(_rooted(lash, LASH_LINE, along))
        return at_both_eyes(*upper, *self._lower_lashes(), *tips)

    def _lash(self, length: float, colour: str) -> tuple[str, Point]:
        """Draw one lash that curls up from the origin, and find its tip."""
        lean = length * 0.34
        spine = Curve(
            f"M-3,2 "
            f"C{lean * 0.8},{-length * 0.2} {lean * 1.2},{-length * 0.6} {lean * 0.7},{-length}"
        )
        return path(tube(spine, widths(self.thickness, self.thickness * 0.6, 0.4)), colour), spine(
            1
        )

    def _lower_lashes(self) -> list[str]:
        """Draw the short lashes under the eye."""
        lash = path("M-2.4,-1Q0,9 6,13Q2.6,6 2.4,-1Z", self.colours[0])
        return [_rooted(lash, LOWER_LINE, 0.9 - index * 0.13) for index in range(self.lower)]


def _rooted(art: str, line: Spine, along: float) -> str:
    """Stand artwork on a line, a share of the way along it."""
    (x, y), (next_x, next_y) = line(along), line(along + 0.02)
    return place(art, (x, y), angle=degrees(atan2(next_y - y, next_x - x)))


# Eyeliner

FINE = (
    "M-54,16C-58,-22 -32,-55 4,-55C30,-55 50,-42 60,-24L56,-16"
    "C44,-36 26,-45 4,-45C-28,-45 -52,-18 -54,16Z"
)
WING = (
    "M-55,16C-60,-24 -32,-57 4,-57C30,-57 46,-46 58,-35Q72,-34 83,-46"
    "C80,-26 72,-14 59,-8C48,-34 28,-45 4,-45C-28,-45 -52,-18 -55,16Z"
)
SECOND_WING = "M58,4Q72,4 82,-6C78,10 68,18 54,22Z"
SWIRL = (
    "M58,-30C78,-30 86,-48 76,-58C68,-64 58,-56 64,-49C64,-56 72,-56 74,-51C77,-44 68,-38 54,-39Z"
)
FLOATING_ARC = "M-44,-42C-24,-76 34,-78 62,-50Q72,-44 83,-46Q72,-36 59,-43C32,-70 -20,-70 -44,-42Z"


def eyeliner(ramp: Ramp, *shapes: str, underline: bool = False, charm: Charm | None = None) -> str:
    """Draw shapes along both lids, perhaps with a line and a row of charms under the eye."""
    fill = sideways(ramp.shade, ramp.base, ramp.shade)
    charms = (place(charm(LOWER_LINE(along)), (5, 9)) for along in (0.58, 0.74, 0.9) if charm)
    return at_both_eyes(
        *(path(shape, fill) for shape in shapes),
        sliver(section(LASH_LINE, 0.3, 0.7), ramp.light, width=2.4, opacity=0.7),
        sliver(LOWER_LINE, ramp.shade, width=6.5, segments=10, skew=1.6) if underline else "",
        *charms,
    )


# Eye shadow

DOME = "M-58,14C-70,-40 -34,-76 6,-76C44,-76 72,-52 72,-10L0,0Z"
SWEEP = "M-58,14C-68,-36 -34,-70 6,-72C36,-74 60,-70 82,-66C82,-40 76,-16 62,8L0,0Z"
HALO = "M-60,14C-72,-40 -34,-76 6,-76C48,-76 78,-50 76,-4C72,40 36,58 0,57C-24,57 -50,48 -60,14Z"
GLITTER = ((-34, -50, 4), (-14, -63, 6), (10, -60, 4), (28, -66, 7), (50, -60, 4), (68, -48, 6))
SPECKS = ((-44, -36), (-24, -54), (-2, -68), (0, -56), (20, -56), (40, -58), (60, -54), (72, -32))


def eye_shadow(outline: str, inner: Ramp, outer: Ramp, *, glitter: bool = False) -> str:
    """Draw soft colour round both eyes, leaving the eyes and their lashes clear."""
    fill = sideways(mix(inner.light, inner.base, 0.5), inner.base, outer.base, outer.shade)
    powder = stack(
        blur(path(outline, fill, opacity=0.85), radius=4.5),
        glow((-6, -56), (26, 10), WHITE, opacity=0.45),
    )
    twinkles = stack(
        *(sparkle((x, y), radius=radius) for x, y, radius in GLITTER),
        *(circle(speck, 1.4, WHITE) for speck in SPECKS),
    )
    art = powder + twinkles if glitter else powder
    return at_both_eyes(cut_out(art, path(EYE_OPENING, HOLE), upper_lid(HOLE)))
