"""Bracelets. Each is drawn twice life size, round the origin, for a wrist that points down."""

from ..body import Pose
from ..geometry import ORIGIN
from ..ornaments import flower, heart, pearl, star
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, Ramp
from ..shading import ball, polished_gold
from ..svg import Pen, both_sides, circle, line, mirror, path, place, stack
from .cloth import CHIFFON, PLUM, band, lace, little_bow, rose, spaced

ROUND_WRIST = "M-19,-3C-9,5 9,5 19,-3"


def on_wrist(bracelet: str, pose: Pose) -> str:
    """Put a bracelet on the arm at the left of the picture."""
    return mirror(pose.left.carry(place(mirror(bracelet), scale=0.58), 0.975))


def _string(ramps: tuple[Ramp, ...], *, radius: float) -> str:
    """Draw a bead of each colour, side by side."""
    places = spaced(ROUND_WRIST, len(ramps))
    return stack(*(pearl(at, ramp, radius=radius) for at, ramp in zip(places, ramps)))


def pearls() -> str:
    """Two rows of pearls."""
    row = _string((CREAM,) * 6, radius=4.8)
    return place(row, (0, -5)) + place(row, (0, 4))


def rainbow_beads() -> str:
    """Big wooden beads."""
    return _string((BERRY, GOLD, LEAF, SKY, LILAC), radius=6.6)


def corsage() -> str:
    """A rose on a ribbon."""
    return stack(
        band(ROUND_WRIST, MINT, width=8),
        flower((-13, -7), CREAM, radius=8),
        rose(ORIGIN, PINK, radius=13),
    )


def watch() -> str:
    """A watch with a pink strap."""
    dial = circle((0, 2), 13, ball(GOLD), GOLD.pen(width=1.6)) + circle((0, 2), 9.5, ball(CREAM))
    return stack(
        band(ROUND_WRIST, PINK, width=12), dial, line("M0,-5V2L5,5", Pen(PLUM.shade, width=1.8))
    )


def charms() -> str:
    """A gold chain hung with a star and two hearts."""
    links = both_sides(line("M14,0V12M0,2V16", Pen(GOLD.shade, width=1.8)))
    return stack(
        links,
        _string((GOLD,) * 8, radius=3.2),
        heart((-15, 15), PINK, radius=6.5),
        heart((15, 15), SKY, radius=6.5),
        star((0, 21), radius=9),
    )


def bangles() -> str:
    """Three thin bangles."""
    hoop = "M-21,-3C-10,5 10,5 21,-3"
    return stack(
        *(
            place(band(hoop, ramp, width=6), (0, y), angle=tilt)
            for ramp, y, tilt in ((PEACH, -9, 5), (MINT, -1, -4), (PLUM, 7, 4))
        )
    )


def ribbon_cuff() -> str:
    """Lace, tied with a bow."""
    frills = (place(lace(ROUND_WRIST, 6, radius=5, ramp=CHIFFON), (0, y)) for y in (-6, 6))
    return stack(
        *frills, band(ROUND_WRIST, SKY, width=9), little_bow((0, 2), SKY, width=40, tails=True)
    )


def jewelled_cuff() -> str:
    """A broad gold cuff with a ruby."""
    cuff = path(
        "M-20,-12C-10,-6 -6,-10 0,-16C6,-10 10,-6 20,-12L19,7C8,15 -8,15 -19,7Z",
        polished_gold(),
        GOLD.pen(width=1.6),
    )
    return stack(
        cuff, both_sides(pearl((14, 0), MINT, radius=3.2)), heart((0, 1), BERRY, radius=8.5)
    )


def daisy_chain() -> str:
    """Daisies on their stalks."""
    blooms = (
        flower(at, ramp, radius=9.5)
        for at, ramp in (((-15, -1), CREAM), ((15, -1), CREAM), ((0, 4), LILAC))
    )
    return stack(band(ROUND_WRIST, LEAF, width=5), *blooms)
