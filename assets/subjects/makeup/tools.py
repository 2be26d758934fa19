"""The ten pages of the tool tray, with each tool's pictures and the looks of the colour tools."""

from collections.abc import Iterator
from functools import partial

from pipeline.catalogue import FREE, VIDEO, Category, Mode, Row, Terms, earns, price
from pipeline.outputs import Image, Output
from pipeline.tools import NONE, Effects, standing, tool_table
from sketchbook import cosmetics, frames, jewellery, vanity
from sketchbook import eye_looks as eyes
from sketchbook.cast import ANN, EMMA, SARAH
from sketchbook.face_looks import gloss_look, lipstick_look
from sketchbook.palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, Ramp
from sketchbook.salon import COCOA, STYLES
from sketchbook.svg import place

from .grids import ROOT, framed
from .looks import BLUSH_POWDERS, BRONZE, CHERRY, CORAL, LASH_SETS, PLUM, ROSE, on_eyes
from .utensil import EARNING, IN_A_POT, Utensil

EARNING_ID = 22001
FIRST_LOCK_ID = 22101

TILTED = standing("UsingShadow_3")
DIPPED = Effects(IN_A_POT, NONE, "UsingLipGross", "AfterShadow_4_Ext", "ClickShadow_2")

# The face's snapshot draws eyeliner_1 beneath eye_shadow_1. Liner belongs on top of shadow, so
# the two paint on each other's bones. Of the two lip bones only this one is in the snapshot.
SHADOW_BONE = "eyeliner_1"
LINER_BONE = "eye_shadow_1"
LIP_BONE = "bling_lip_1"


def powder_compact(powder: Ramp) -> str:
    """Draw the blusher's compact at its place on the mat."""
    return place(cosmetics.compact(powder), (-32, -40), scale=1.8)


LENSES = Utensil("lenses", "eye", vanity.lens_case(SARAH.iris, ANN.iris), mat=MINT, size=(220, 160))
PENCIL = Utensil(
    "brow_pencil",
    "h_eyebrow",
    vanity.brow_pencil(COCOA),
    mat=MINT,
    size=(150, 210),
    grip=70,
    tip=154,
    effects=TILTED,
    bone="h_eyebrow_1",
    logic="Logic_12",
)
MASCARA = Utensil(
    "mascara",
    "eyelash",
    vanity.lash_wand(),
    mat=GOLD,
    beside=place(cosmetics.mascara_tube(), (-22, 0)),
    size=(150, 210),
    held_x=24,
    grip=44,
    tip=128,
    effects=TILTED,
    bone="eyelash_1",
)
LINER = Utensil(
    "eyeliner",
    "eyeliner",
    vanity.liner_pen(),
    mat=PINK,
    beside=place(vanity.ink_pot(), (-24, 0)),
    size=(160, 210),
    held_x=32,
    grip=70,
    tip=154,
    effects=TILTED,
    bone=LINER_BONE,
)
PALETTE = Utensil(
    "eye_shadow",
    "eye_shadow",
    vanity.applicator(PINK, LILAC),
    mat=GOLD,
    beside=place(vanity.shadow_palette(), (-14, 0)),
    size=(200, 170),
    held_x=66,
    grip=26,
    tip=104,
    effects=TILTED,
    bone=SHADOW_BONE,
    sound="puff",
)
BLUSHER = Utensil(
    "blusher",
    "blush_brush",
    cosmetics.blush_brush(),
    mat=MINT,
    beside=powder_compact(PINK),
    size=(200, 210),
    held_x=48,
    tip=134,
    effects=TILTED,
    bone="blush_brush_1",
    sound="puff",
    earning=True,
)
FACE_PAINTS = Utensil(
    "face_paints",
    "face_painting",
    vanity.paint_brush(),
    mat=PINK,
    beside=place(vanity.paint_palette(), (-18, 0)),
    size=(200, 210),
    held_x=62,
    grip=60,
    tip=146,
    effects=TILTED,
    bone="face_painting_1",
    earning=True,
)
WIGS = Utensil(
    "wigs",
    "hair_style",
    vanity.table_mirror(STYLES[6].on_doll(EMMA.skin)),
    mat=MINT,
    size=(190, 216),
)
HATS = Utensil("hats", "headwear", vanity.tiara_cushion(), mat=GOLD)
EARRINGS = Utensil("earrings", "earings", vanity.earring_tree(), mat=PINK)
NECKLACES = Utensil(
    "necklaces", "necklace", vanity.necklace_bust(jewellery.royal_jewels()), mat=MINT
)

GLITTERS = (
    (FREE, "pink", PINK),
    (FREE, "gold", GOLD),
    (FREE, "sky", SKY),
    (FREE, "lilac", LILAC),
    (FREE, "mint", MINT),
    (VIDEO, "coral", CORAL),
    (price(10), "leaf", LEAF),
    (VIDEO, "plum", PLUM),
    (price(15), "bronze", BRONZE),
)
ROUGES = (
    (FREE, PINK),
    (FREE, CHERRY),
    (FREE, CORAL),
    (FREE, ROSE),
    (VIDEO, PLUM),
    (price(10), PEACH),
    (price(15), LILAC),
)
GLOSSES = (
    (FREE, PINK, PEACH),
    (FREE, BERRY, PINK),
    (FREE, CORAL, GOLD),
    (FREE, PLUM, PINK),
    (price(10), LILAC, SKY),
    (VIDEO, CHERRY, GOLD),
    (VIDEO, SKY, MINT),
)


def glitter_pot(terms: Terms, name: str, ramp: Ramp) -> Utensil:
    """Make a pot of one colour, whose grid offers the ways to wear it."""
    return Utensil(
        f"glitter_{name}",
        f"glitter_{name}",
        vanity.applicator(ramp, CREAM),
        mat=ramp,
        beside=vanity.glitter_pot(ramp),
        size=(70, 165),
        held_x=12,
        grip=30,
        tip=104,
        effects=Effects(IN_A_POT, NONE, "UsingShadow_3", "AfterShadow_4_Ext", "ClickShadow_2"),
        bone=SHADOW_BONE,
        sound="sparkle",
        terms=terms,
    )


def glitter_grid(name: str, ramp: Ramp) -> Category:
    """Make a pot's grid. It is the pot that may be locked, so the grid has no catalogue rows."""
    shapes = (eyes.DOME, eyes.SWEEP, eyes.HALO)
    items = [on_eyes(FREE, eyes.eye_shadow, shape, ramp, ramp, glitter=True) for shape in shapes]
    return Category(ROOT, f"glitter_{name}", Mode.OTHER, 0, items)


def rouge(number: int, terms: Terms, ramp: Ramp) -> Utensil:
    """Make the lipstick that paints one look."""
    return Utensil(
        f"rouge_{number}",
        "lip",
        place(cosmetics.lipstick(ramp, case_ramp=ramp), scale=0.85),
        mat=ramp,
        size=(88, 165),
        grip=30,
        tip=110,
        effects=TILTED,
        bone=LIP_BONE,
        sound="cream",
        tag="rouge",
        terms=terms,
        earning=terms == FREE,
    )


def gloss(number: int, terms: Terms, ramp: Ramp, second: Ramp) -> Utensil:
    """Make the lip gloss that paints one look."""
    return Utensil(
        f"gloss_{number}",
        "bling_lip",
        vanity.gloss_wand(ramp),
        mat=second,
        beside=vanity.gloss_bottle(ramp, second),
        size=(88, 176),
        grip=100,
        tip=20,
        effects=DIPPED,
        bone=LIP_BONE,
        sound="cream",
        terms=terms,
    )


PAGES = (
    [LENSES],
    [PENCIL, MASCARA],
    [LINER, PALETTE],
    [glitter_pot(*entry) for entry in GLITTERS],
    [BLUSHER],
    [rouge(number, *entry) for number, entry in enumerate(ROUGES, 1)],
    [gloss(number, *entry) for number, entry in enumerate(GLOSSES, 1)],
    [FACE_PAINTS],
    [WIGS, HATS],
    [EARRINGS, NECKLACES],
)
UTENSILS = [utensil for page in PAGES for utensil in page]


def _colour_looks() -> Iterator[Output]:
    """Give the looks of the tools that each hold one colour."""
    for _, name, ramp in GLITTERS:
        yield from glitter_grid(name, ramp).outputs()
    for number, (_, ramp) in enumerate(ROUGES, 1):
        yield Image(f"{ROOT}/lip/{number}.png", framed(frames.LIPS, partial(lipstick_look, ramp)))
    for number, (_, *ramps) in enumerate(GLOSSES, 1):
        art = partial(gloss_look, *ramps)
        yield Image(f"{ROOT}/bling_lip/{number}.png", framed(frames.LIPS, art))


def _tinted_tools() -> Iterator[Output]:
    """Give the pictures that the mascara and the blusher take on when an item is picked."""
    for number, (_, lashes) in enumerate(LASH_SETS, 1):
        wand = MASCARA.held_picture(vanity.lash_wand(lashes.colours[0]))
        yield Image(f"{ROOT}/eyelash/eyelash_{number}.png", wand)
    for number, (*_, powder) in enumerate(BLUSH_POWDERS, 1):
        yield Image(f"{ROOT}/blusher_{number}_d.png", BLUSHER.mat_picture(powder_compact(powder)))
        brush = BLUSHER.held_picture(cosmetics.blush_brush(powder.base))
        yield Image(f"{ROOT}/blusher_brush{number}_s.png", brush)


def outputs() -> Iterator[Output]:
    """Give the tool table and every picture that it needs."""
    yield tool_table("configs/MakeUpConfig.csv", [[tool.row() for tool in page] for page in PAGES])
    for utensil in UTENSILS:
        yield from utensil.pictures()
    yield from _colour_looks()
    yield from _tinted_tools()


def catalogue() -> Iterator[Row]:
    """Give the row that earning tools share, and one for each locked tool."""
    yield Row(EARNING_ID, Mode.MAKEUP, EARNING, earns(2))
    for index, utensil in enumerate(utensil for utensil in UTENSILS if utensil.lock):
        yield Row(FIRST_LOCK_ID + 100 * index, Mode.MAKEUP, utensil.lock, utensil.terms)
