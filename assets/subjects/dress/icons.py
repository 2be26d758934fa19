"""The icons of the wardrobe's grids, and the emblem of each category."""

from collections.abc import Callable
from functools import partial

from sketchbook import accessories, glyphs, jewellery
from sketchbook.body import RESTING_ARM, Pose
from sketchbook.buttons import button
from sketchbook.cast import EMMA
from sketchbook.face import irises, whites
from sketchbook.geometry import ORIGIN, oval
from sketchbook.icons import fitted, item_icon
from sketchbook.palette import BERRY, GOLD, PINK, SKY
from sketchbook.salon import STYLES, Style
from sketchbook.svg import NO_FILL, Pen, Picture, both_sides, clip, ellipse, place, stack
from sketchbook.wardrobe import bags, bottoms, bracelets, coats, socks, tops
from sketchbook.wardrobe.outfits import Garment

ON_A_HANGER = Pose(left=RESTING_ARM, right=RESTING_ARM)
RIGHT_EYE = oval((100, 385), (90, 80))


def unworn(garment: Garment) -> str:
    """Draw a garment with nobody in it."""
    clothes = garment()
    return stack(clothes.behind, clothes.inner, clothes.outer, clothes.upper(ON_A_HANGER))


def _closed_ring(bracelet: Callable[[], str]) -> str:
    """Draw a bracelet with its far side, which her wrist would hide."""
    far_side = (
        ellipse((0, -9), (19, 14), NO_FILL, pen)
        for pen in (GOLD.pen(width=5), Pen(GOLD.base, width=2.6))
    )
    return stack(*far_side, bracelet())


def of_garment(garment: Garment, category: str) -> Picture:
    """Make a garment's icon."""
    return item_icon(partial(unworn, garment), tint=SKY if category == "socks" else None)


def of_bracelet(bracelet: Callable[[], str]) -> Picture:
    """Make a bracelet's icon."""
    return item_icon(partial(_closed_ring, bracelet), tint=PINK)


def of_hair(style: Style) -> Picture:
    """Make a hair style's icon."""
    return item_icon(style.on_doll(EMMA.skin), box=(-48, -46, 96, 96))


def of_nothing(emblem: Callable[[], str]) -> Picture:
    """Make the icon that takes something off: its ghost, with a cross."""
    ghost = place(fitted(emblem, radius=36), ORIGIN, opacity=0.35)
    return item_icon(ghost + place(button(glyphs.close, BERRY), scale=0.45), box=(-42, -42, 84, 84))


# In the order of their buttons.
EMBLEMS: dict[str, Callable[[], str]] = {
    "dress": partial(accessories.little_dress, PINK),
    "top": partial(unworn, tops.puffed_blouse),
    "bottoms": partial(unworn, bottoms.ruffle_skirt),
    "shoes": partial(accessories.shoe, BERRY),
    "hair_style": lambda: STYLES[0].on_doll(EMMA.skin),
    "headwear": accessories.tiara,
    "coat": partial(unworn, coats.denim_jacket),
    "handbag": partial(unworn, bags.clasp_bag),
    "socks": partial(unworn, socks.rainbow_socks),
    "necklace": accessories.necklace,
    "earings": lambda: both_sides(place(jewellery.heart_drop(), (26, 0))),
    "bracelet": partial(_closed_ring, bracelets.rainbow_beads),
    "eye": lambda: clip(whites(EMMA) + irises(EMMA.iris), RIGHT_EYE),
}
