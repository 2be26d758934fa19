"""What the make-up area's categories share: their folder, their ids and the way icons are cut."""

from collections.abc import Callable, Sequence

from pipeline.catalogue import Category, Item, Mode
from sketchbook.frames import Frame
from sketchbook.svg import Picture

ROOT = "content/makeup"

# The gift bag's prizes are 21005, 21114 and 21213, which ties down three of these.
BASE_IDS = {
    "eye": 20100,
    "h_eyebrow": 20200,
    "eyelash": 20300,
    "eyeliner": 20400,
    "eye_shadow": 20500,
    "blush_brush": 20600,
    "face_painting": 20700,
    "hair_style": 20800,
    "earings": 21000,
    "headwear": 21100,
    "necklace": 21200,
}

Art = Callable[[], str]


def category(name: str, items: Sequence[Item]) -> Category:
    """Make one of the area's grids."""
    return Category(ROOT, name, Mode.MAKEUP, BASE_IDS[name], items)


def framed(frame: Frame, art: Art) -> Callable[[], Picture]:
    """Put off cutting a picture out of artwork until the build asks for it."""
    return lambda: frame.picture(art())
