"""Grid icons: any artwork, fitted onto the white disc that every item grid shows.

    item_icon(lambda: ball_gown(PINK))                       # measured, scaled and centred
    item_icon(lambda: face_with(lips), box=(-90, 450, 180, 180))  # a close-up, cropped to the disc

Given a function, the icon draws the artwork again with heavier lines, so that outlines survive
the shrinking. A plain string of markup works too.
"""

import io
import subprocess
from collections.abc import Callable
from math import hypot

from PIL import Image

from .buttons import centred
from .geometry import ORIGIN, oval
from .ornaments import sparkle
from .palette import GOLD, LILAC, WHITE, Ramp, mix
from .shading import glow, ground_shadow, top_lit
from .svg import Pen, Picture, circle, clip, line_weight, linear, place, stack

Box = tuple[float, float, float, float]  # Left, top, width, height.
Drawing = str | Callable[[], str]

ICON_SIZE = 100
DISC_RADIUS = 42

_SEARCH_REACH = 1200  # Artwork is looked for this far from its origin,
_SEARCH_SCALE = 0.25  # at this scale.
_THINNEST_LINES = 0.55  # The share of their width that outlines keep, however far art shrinks.


def ink_box(art: str, *, faintest: int = 60) -> Box:
    """Measure the box that artwork covers with more than this alpha, by rendering it small."""
    side = round(2 * _SEARCH_REACH * _SEARCH_SCALE)
    document = centred(art, (side, side), scale=_SEARCH_SCALE).document().encode()
    png = subprocess.run(["rsvg-convert"], input=document, capture_output=True, check=True).stdout
    alpha = Image.open(io.BytesIO(png)).convert("RGBA").getchannel("A")
    inked = alpha.point(lambda value: 255 * (value > faintest)).getbbox()
    if inked is None:
        raise ValueError("the artwork is empty")
    left, top, right, bottom = (edge / _SEARCH_SCALE - _SEARCH_REACH for edge in inked)
    return left, top, right - left, bottom - top


def cut_out(art: str) -> Picture:
    """Frame artwork as tightly as its faintest shadow allows, leaving it where it was drawn."""
    left, top, width, height = ink_box(art, faintest=2)
    return Picture(art, size=(round(width) + 4, round(height) + 4), top_left=(left - 2, top - 2))


def _shrunk(drawing: Drawing, box: Box, scale: float) -> str:
    """Scale artwork about the middle of a box, which becomes the origin."""
    with line_weight(max(1, _THINNEST_LINES / scale)):
        art = drawing() if callable(drawing) else drawing
    left, top, width, height = box
    return place(place(art, (-left - width / 2, -top - height / 2)), scale=scale)


def fitted(drawing: Drawing, *, radius: float, box: Box | None = None) -> str:
    """Scale artwork, or a box of it, to sit in a circle round the origin."""
    box = box or ink_box(drawing() if callable(drawing) else drawing)
    # Few things reach the corners of their box, so those may stick out a little.
    scale = 2 * radius / max(box[2], box[3], hypot(box[2], box[3]) * 0.86)
    return _shrunk(drawing, box, scale)


def item_icon(drawing: Drawing, *, box: Box | None = None, tint: Ramp | None = None) -> Picture:
    """Make a grid icon. A box shows just that much, edge to edge; a tint sets off white things."""
    if box:
        art = _shrunk(drawing, box, 2 * DISC_RADIUS / max(box[2], box[3]))
    else:
        art = fitted(drawing, radius=DISC_RADIUS * 0.86)
    paper = linear(mix(tint.light, WHITE, 0.4), tint.light) if tint else linear(WHITE, "#fff0f8")
    window = DISC_RADIUS - 2.5
    icon = stack(
        ground_shadow((0, 4), (48, 46), opacity=0.5),
        circle(ORIGIN, DISC_RADIUS, WHITE, Pen(LILAC.base, width=1.4)),
        circle(ORIGIN, window, paper),
        clip(art, oval(ORIGIN, (window, window))),
    )
    return centred(icon, (ICON_SIZE, ICON_SIZE))


def selection_mark() -> Picture:
    """Make the gold ring that shows from behind the chosen icon."""
    ring = stack(
        glow(ORIGIN, (54, 54), GOLD.light),
        circle(ORIGIN, DISC_RADIUS + 6.5, top_lit(GOLD), GOLD.pen(width=1.6)),
        sparkle((-38, -38), radius=11),
        sparkle((42, -34), radius=7),
    )
    return centred(ring, (ICON_SIZE + 8, ICON_SIZE + 8))
