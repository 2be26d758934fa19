"""The looks that the tools paint: each is a finished picture, revealed stroke by stroke."""

from collections.abc import Callable, Iterator
from functools import partial

from pipeline.catalogue import FREE, VIDEO, Item, Row, Terms, price
from pipeline.outputs import Output
from sketchbook import eye_looks as eyes
from sketchbook import face_looks as faces
from sketchbook import frames
from sketchbook.cast import ANN, EMMA, JANE, LISA, SARAH
from sketchbook.eye_looks import Lashes, eye_shadow, eyeliner, shaped_brows
from sketchbook.face import LASH_COLOUR, brows, irises, plain_face, whites
from sketchbook.icons import Box, item_icon
from sketchbook.ornaments import heart, pearl, star
from sketchbook.palette import BERRY, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, Ramp
from sketchbook.salon import CANDYFLOSS, COCOA, GINGER, LAGOON, LAVENDER
from sketchbook.svg import stack

from .grids import Art, category, framed

INK = Ramp(light="#8a6a9c", base="#44285a", shade=LASH_COLOUR, line=LASH_COLOUR)
BRONZE = Ramp(light="#ffdcb0", base="#d99560", shade="#a35f3c", line="#6e3a24")
ROSE = Ramp(light="#ffd6dc", base="#f78ca0", shade="#dd6080", line="#9c3050")
CORAL = Ramp(light="#ffc9b8", base="#ff7a66", shade="#e8504a", line="#a12c30")
PLUM = Ramp(light="#f0b8e8", base="#c95cb8", shade="#9c3a96", line="#662066")
CHERRY = Ramp(light="#ff9aa0", base="#ec2c4c", shade="#bd1840", line="#7a0e30")

# What each kind of icon shows of the face.
BROW_BOX = (24, 252, 146, 146)
EYE_BOX = (14, 292, 176, 176)
CHEEK_BOX = (-4, 378, 190, 190)
FACE_BOX = (-185, 230, 370, 370)

BARE_FACE = stack(plain_face(EMMA), whites(EMMA), irises(EMMA.iris))


def look(terms: Terms, art: Art, frame: frames.Frame, box: Box) -> Item:
    """Offer a look, with an icon that shows it on a face."""
    return Item(terms, lambda: item_icon(BARE_FACE + art(), box=box), framed(frame, art))


def brow(terms: Terms, draw: Callable[..., str], *details: object, **options: object) -> Item:
    """Offer a pair of brows."""
    return look(terms, partial(draw, *details, **options), frames.BROWS, BROW_BOX)


def on_eyes(terms: Terms, draw: Callable[..., str], *details: object, **options: object) -> Item:
    """Offer lashes, liner or shadow."""
    return look(terms, partial(draw, *details, **options), frames.EYE_MAKEUP, EYE_BOX)


# Each girl's own brows stand at her `brow_number`.
BROWS = category(
    "h_eyebrow",
    [
        brow(FREE, brows, EMMA),
        brow(FREE, shaped_brows, eyes.STRAIGHT, COCOA.light, COCOA.shade),
        brow(FREE, shaped_brows, eyes.ROUND, GINGER.base, GINGER.shade),
        brow(VIDEO, shaped_brows, eyes.HIGH_ARCH, LAVENDER.base, LAVENDER.line),
        brow(price(10), shaped_brows, eyes.SHORT_AND_FULL, CANDYFLOSS.base, CANDYFLOSS.shade),
        brow(VIDEO, shaped_brows, eyes.WISTFUL, LAGOON.base, LAGOON.line),
        brow(FREE, brows, ANN),
        brow(FREE, brows, SARAH),
        brow(price(15), shaped_brows, eyes.SOFT_ARCH, PINK.base, GOLD.base, MINT.base, LILAC.shade),
        brow(FREE, brows, JANE),
        brow(FREE, brows, LISA),
        brow(VIDEO, shaped_brows, eyes.CURLED, PLUM.base, PLUM.line),
        brow(
            price(20),
            shaped_brows,
            eyes.SOFT_ARCH,
            BRONZE.base,
            BRONZE.line,
            charm=partial(star, radius=7),
        ),
    ],
)

LASH_SETS = (
    (FREE, Lashes(6, (13, 19, 22))),
    (FREE, Lashes(9, (18, 28, 24), lower=4)),
    (FREE, Lashes(4, (24, 32, 24), thickness=12, lower=3)),
    (FREE, Lashes(8, (16, 28, 24), colours=(LILAC.shade,), lower=4)),
    (VIDEO, Lashes(7, (18, 26, 20), colours=(SKY.line,), charm=partial(pearl, radius=4.5))),
    (price(10), Lashes(7, (18, 26, 19), colours=(PINK.shade,), charm=partial(heart, radius=6))),
    (VIDEO, Lashes(5, (20, 28, 18), lower=5, charm=partial(star, radius=8))),
    (
        price(20),
        Lashes(
            10,
            (20, 34, 25),
            colours=(PINK.shade, GOLD.shade, MINT.shade, SKY.shade, LILAC.shade),
            thickness=10,
            lower=4,
        ),
    ),
)
LASHES = category("eyelash", [on_eyes(terms, lashes.draw) for terms, lashes in LASH_SETS])

LINERS = category(
    "eyeliner",
    [
        on_eyes(FREE, eyeliner, INK, eyes.WING),
        on_eyes(FREE, eyeliner, SKY, eyes.FINE, underline=True),
        on_eyes(FREE, eyeliner, PINK, eyes.WING),
        on_eyes(FREE, eyeliner, BRONZE, eyes.FINE, charm=partial(pearl, radius=4)),
        on_eyes(VIDEO, eyeliner, LILAC, eyes.WING, eyes.SECOND_WING, underline=True),
        on_eyes(price(10), eyeliner, MINT, eyes.FINE, eyes.SWIRL, underline=True),
        on_eyes(VIDEO, eyeliner, GOLD, eyes.WING, charm=partial(star, radius=6.5)),
        on_eyes(
            price(15), eyeliner, BERRY, eyes.FINE, eyes.FLOATING_ARC, charm=partial(heart, radius=5)
        ),
    ],
)

SHADOWS = category(
    "eye_shadow",
    [
        on_eyes(FREE, eye_shadow, eyes.DOME, PINK, LILAC),
        on_eyes(FREE, eye_shadow, eyes.SWEEP, GOLD, CORAL),
        on_eyes(FREE, eye_shadow, eyes.DOME, MINT, SKY),
        on_eyes(FREE, eye_shadow, eyes.HALO, PEACH, BRONZE),
        on_eyes(VIDEO, eye_shadow, eyes.SWEEP, SKY, PLUM),
        on_eyes(price(10), eye_shadow, eyes.HALO, GOLD, LEAF),
        on_eyes(VIDEO, eye_shadow, eyes.HALO, ROSE, BERRY),
        on_eyes(price(15), eye_shadow, eyes.SWEEP, LILAC, INK, glitter=True),
    ],
)

BLUSH_POWDERS = (
    (FREE, faces.soft_cheek, PINK),
    (FREE, faces.swept_cheek, CORAL),
    (FREE, faces.doll_cheek, ROSE),
    (FREE, faces.shy_cheek, BERRY),
    (price(10), faces.heart_cheek, CHERRY),
    (VIDEO, faces.sunny_cheek, PEACH),
    (price(15), faces.twinkling_cheek, LILAC),
    (VIDEO, faces.star_cheek, PLUM),
)
BLUSHES = category(
    "blush_brush",
    [
        look(terms, partial(faces.blush, shape, powder.base), frames.CHEEKS, CHEEK_BOX)
        for terms, shape, powder in BLUSH_POWDERS
    ],
)

PAINTINGS = category(
    "face_painting",
    [
        look(terms, art, frames.FACE_PAINT, FACE_BOX)
        for terms, art in (
            (FREE, faces.painted_hearts),
            (FREE, faces.painted_kitten),
            (FREE, faces.painted_rainbow),
            (FREE, faces.painted_stars),
            (price(25), faces.painted_butterfly),
            (FREE, faces.painted_flowers),
            (VIDEO, faces.painted_tiger),
            (price(15), faces.painted_frost),
            (VIDEO, faces.painted_mermaid),
            (price(10), faces.painted_strawberries),
        )
    ],
)

CATEGORIES = (BROWS, LASHES, LINERS, SHADOWS, BLUSHES, PAINTINGS)


def outputs() -> Iterator[Output]:
    """Give every look and its icon."""
    for grid in CATEGORIES:
        yield from grid.outputs()


def catalogue() -> Iterator[Row]:
    """Give every look's row."""
    for grid in CATEGORIES:
        yield from grid.rows()
