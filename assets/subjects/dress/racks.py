"""The wardrobe's grids: what hangs in each, in order, and what it takes to wear it.

To add a dress, draw it in `sketchbook/wardrobe/dresses.py` and give it a line in `RACKS`.
"""

from collections.abc import Callable, Iterator
from functools import partial

from pipeline.catalogue import FREE, VIDEO, Category, Item, Mode, Row, Terms, price
from pipeline.outputs import Image, Output, Table
from sketchbook import frames
from sketchbook.body import STANDING
from sketchbook.cast import GIRLS, Girl
from sketchbook.face import SMALL_HEAD_LINE_WEIGHT
from sketchbook.salon import STYLES
from sketchbook.svg import Picture, line_weight
from sketchbook.wardrobe import bags, bottoms, bracelets, coats, dresses, shoes, socks, tops
from sketchbook.wardrobe.outfits import EVERYDAY, Garment

from . import icons, windows
from .windows import Window

ROOT = "content/dress"
FIRST_ID = 30100

RACKS: dict[str, dict[Callable, Terms]] = {
    "dress": {
        dresses.party_dress: FREE,
        dresses.daisy_dress: FREE,
        dresses.sailor_dress: FREE,
        dresses.ballet_dress: FREE,
        dresses.ball_gown: price(30),
        dresses.strawberry_dress: FREE,
        dresses.snow_gown: VIDEO,
        dresses.rainbow_dress: FREE,
        dresses.mermaid_dress: price(25),
        dresses.tea_dress: FREE,
        dresses.petal_dress: VIDEO,
        dresses.tartan_dress: FREE,
        dresses.cupcake_dress: price(20),
        dresses.starry_dress: VIDEO,
        dresses.blossom_robe: price(15),
        dresses.cherry_dress: VIDEO,
    },
    "top": {
        tops.puffed_blouse: FREE,
        tops.hoodie: FREE,
        tops.peplum_top: FREE,
        tops.star_t_shirt: FREE,
        tops.winter_jumper: VIDEO,
        tops.sailor_top: FREE,
        tops.kitten_top: price(15),
        tops.picnic_shirt: FREE,
        tops.bow_blouse: VIDEO,
        tops.football_shirt: FREE,
        tops.folk_tunic: price(10),
        tops.argyle_vest: VIDEO,
        tops.wrap_top: price(20),
    },
    "bottoms": {
        bottoms.pleated_skirt: FREE,
        bottoms.jeans: FREE,
        bottoms.ruffle_skirt: FREE,
        bottoms.sailor_shorts: FREE,
        bottoms.tutu: price(20),
        bottoms.starry_leggings: FREE,
        bottoms.meadow_skirt: VIDEO,
        bottoms.joggers: FREE,
        bottoms.bubble_skirt: price(15),
        bottoms.culottes: VIDEO,
        bottoms.button_skirt: FREE,
        bottoms.capris: price(10),
        bottoms.tulip_skirt: VIDEO,
    },
    "coat": {
        coats.cardigan: FREE,
        coats.fur_capelet: FREE,
        coats.denim_jacket: FREE,
        coats.fairy_wings: VIDEO,
        coats.raincoat: FREE,
        coats.royal_cloak: price(30),
        coats.puffer_jacket: FREE,
        coats.rose_bolero: VIDEO,
        coats.team_jacket: price(15),
    },
    "socks": {
        socks.frilly_socks: FREE,
        socks.rainbow_socks: FREE,
        socks.sports_socks: FREE,
        socks.dotted_tights: FREE,
        socks.kitten_socks: VIDEO,
        socks.argyle_socks: FREE,
        socks.lace_socks: price(10),
        socks.starry_tights: VIDEO,
        socks.leg_warmers: price(10),
    },
    "shoes": {
        shoes.party_shoes: FREE,
        shoes.trainers: FREE,
        shoes.daisy_sandals: FREE,
        shoes.ballet_slippers: FREE,
        shoes.roller_skates: VIDEO,
        shoes.frog_boots: FREE,
        shoes.glass_slippers: price(20),
        shoes.snow_boots: FREE,
        shoes.bunny_slippers: VIDEO,
        shoes.ladybird_shoes: FREE,
        shoes.cowgirl_boots: price(15),
        shoes.winged_high_tops: VIDEO,
        shoes.lace_up_boots: price(10),
    },
    "handbag": {
        bags.clasp_bag: FREE,
        bags.heart_bag: FREE,
        bags.flower_basket: FREE,
        bags.kitten_bag: VIDEO,
        bags.melon_bag: FREE,
        bags.teddy_bag: price(20),
        bags.satchel: FREE,
        bags.star_bag: VIDEO,
        bags.velvet_pouch: price(10),
    },
    "bracelet": {
        bracelets.pearls: FREE,
        bracelets.rainbow_beads: FREE,
        bracelets.corsage: FREE,
        bracelets.watch: VIDEO,
        bracelets.bangles: FREE,
        bracelets.charms: price(10),
        bracelets.daisy_chain: FREE,
        bracelets.ribbon_cuff: VIDEO,
        bracelets.jewelled_cuff: price(15),
    },
}

# The layer of a garment that each of its category's slots shows, and through which window.
PARTS: dict[str, tuple[tuple[str, Window], ...]] = {
    "dress": (("upper", windows.CHEST), ("outer", windows.SKIRT)),
    "top": (("upper", windows.CHEST),),
    "bottoms": (("inner", windows.LEGS), ("outer", windows.SHORT_SKIRT)),
    "coat": (("upper", windows.CHEST), ("behind", windows.BACK)),
    "socks": (("inner", windows.LEGS),),
    "shoes": (("inner", windows.FEET), ("outer", windows.FEET)),
    "handbag": (("outer", windows.BAG),),
}

# These grids end in an icon with no pictures, which takes the thing off again. It has no row in
# the item table, so it is free and can never be drawn as a prize.
OPTIONAL = ("coat", "socks", "handbag", "bracelet")

# By girl, what she starts with from the make-up table's grids.
HEADWEAR = (1, 0, 2, 3, 4)
EARRINGS = (1, 2, 1, 1, 4)


def _garment(category: str, garment: Garment, terms: Terms) -> Item:
    """Offer a garment, cut into the parts that its category's slots show."""
    clothes = garment()
    layers = vars(clothes) | {"upper": clothes.upper(STANDING)}
    parts = tuple(
        window.picture(layers[layer]) if layers[layer] else None
        for layer, window in PARTS[category]
    )
    return Item(terms, partial(icons.of_garment, garment, category), parts)


def _bracelet(bracelet: Callable[[], str], terms: Terms) -> Item:
    """Offer a bracelet."""
    worn = windows.WRIST.picture(bracelets.on_wrist(bracelet(), STANDING))
    return Item(terms, partial(icons.of_bracelet, bracelet), worn)


def _categories() -> Iterator[Category]:
    """Make a grid of each rack."""
    for index, (name, rack) in enumerate(RACKS.items()):
        offer = _bracelet if name == "bracelet" else partial(_garment, name)
        items = [offer(*entry) for entry in rack.items()]
        yield Category(ROOT, name, Mode.DRESS, FIRST_ID + 100 * index, items)


def _small_hair(draw: Callable[[], str]) -> Picture:
    """Draw a part of a hair style for the figure, with lines heavy enough for its size."""
    with line_weight(SMALL_HEAD_LINE_WEIGHT):
        return frames.FIGURE_HAIR.picture(draw())


def _hair() -> Iterator[Output]:
    """Give the figure's copy of the make-up table's hair styles, whose rows serve both."""
    for number, style in enumerate(STYLES, 1):
        yield Image(f"{ROOT}/hair_style/icon/{number}.png", partial(icons.of_hair, style))
        yield Image(f"{ROOT}/hair_style/{number}_1.png", partial(_small_hair, style.front))
        yield Image(f"{ROOT}/hair_style/{number}_2.png", partial(_small_hair, style.back))


def _starting_look(girl: Girl) -> dict[str, int]:
    """Number what a girl wears at first, by category; 0 is nothing."""
    own = girl.number - 1
    look = {
        "modelId": girl.number,
        "hair_style": girl.number,
        "eye": girl.eye_number,
        "headwear": HEADWEAR[own],
        "necklace": 0,
        "earings": EARRINGS[own],
    }
    for name, rack in RACKS.items():
        worn = getattr(EVERYDAY[own], name)
        if worn and rack[worn] != FREE:
            raise ValueError(f"{girl.name} starts in {worn.__name__}, which is locked")
        look[name] = list(rack).index(worn) + 1 if worn else 0
    return look


def outputs() -> Iterator[Output]:
    """Give every picture and icon, and the table of what each girl starts in."""
    for category in _categories():
        yield from category.outputs()
    for name in OPTIONAL:
        last = f"{ROOT}/{name}/icon/{len(RACKS[name]) + 1}.png"
        yield Image(last, partial(icons.of_nothing, icons.EMBLEMS[name]))
    yield from _hair()
    looks = [_starting_look(girl) for girl in GIRLS]
    yield Table(
        "configs/DefaultClothes.csv", list(looks[0]), [list(look.values()) for look in looks]
    )


def catalogue() -> Iterator[Row]:
    """Give every item's row."""
    for category in _categories():
        yield from category.rows()
