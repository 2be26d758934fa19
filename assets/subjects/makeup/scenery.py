"""What stands round the model: the remover on its shelf, and the hints that show where to paint."""

from collections.abc import Iterator

from pipeline.outputs import Image, Output
from sketchbook import vanity
from sketchbook.buttons import centred
from sketchbook.face import at_both_eyes
from sketchbook.ornaments import sparkle
from sketchbook.palette import GOLD, PINK, WHITE
from sketchbook.shading import ground_shadow
from sketchbook.svg import Pen, Picture, both_sides, line, path, place, stack

from .grids import ROOT

# The game centres the remover 151 above the bottom of its shelf, so its picture hangs well down.
SHELF_SIZE = (170, 80)
REMOVER_SIZE = (110, 190)
PAD_SIZE = (68, 68)

# The points of head space that the game centres each hint on.
BROW_HINT_Y = 297
LASH_HINT_Y = 392


def dashed(outline: str) -> str:
    """Mark an area with a dashed line that shows on any skin."""
    return stack(
        path(outline, WHITE, opacity=0.3),
        line(outline, Pen(PINK.shade, width=7, dashes="9 10")),
        line(outline, Pen(WHITE, width=3.6, dashes="9 10")),
    )


def brow_hint() -> Picture:
    """Ring both brows."""
    ring = dashed("M44,300C50,272 128,268 152,312C156,330 136,332 124,324C96,308 44,332 44,300Z")
    art = both_sides(ring, sparkle((150, 276), GOLD.base, radius=11))
    return centred(place(art, (0, -BROW_HINT_Y)), (340, 84))


def lash_hint() -> Picture:
    """Ring both upper lids."""
    ring = dashed(
        "M-62,6C-62,-80 70,-92 82,-12C80,4 62,6 56,-4C36,-44 -36,-42 -46,6C-50,16 -60,16 -62,6Z"
    )
    art = at_both_eyes(ring, sparkle((74, -60), GOLD.base, radius=10))
    return centred(place(art, (0, -LASH_HINT_Y)), (372, 160))


def outputs() -> Iterator[Output]:
    """Give the shelf, the remover and the hints."""
    yield Image("ui/makeup/table_sub.png", Picture(vanity.wall_shelf(), size=SHELF_SIZE))
    bottle = place(vanity.remover_bottle(), (34, REMOVER_SIZE[1] - 7))
    yield Image(f"{ROOT}/makeup_remover_d.png", Picture(bottle, size=REMOVER_SIZE))
    shadow = centred(ground_shadow((2, 27), (30, 7)), PAD_SIZE)
    yield Image(f"{ROOT}/makeup_remover_cotton_d.png", shadow)
    yield Image(f"{ROOT}/makeup_remover_cotton_s.png", centred(vanity.cotton_pad(), PAD_SIZE))
    yield Image("ui/makeup/brow_indicate.png", brow_hint)
    yield Image("ui/makeup/eyelash_indicate.png", lash_hint)
