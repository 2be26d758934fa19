"""The cake's bone model, and everything that is put or painted on its bones."""

from collections.abc import Callable, Iterator
from functools import partial

from pipeline.bones import Bone, bone_model
from pipeline.catalogue import FREE, VIDEO, Item, Row, Terms, price
from pipeline.outputs import Output
from sketchbook.bakery import creams, sponges, stands, trims
from sketchbook.bakery.flavours import ROSE, VANILLA
from sketchbook.bakery.tiers import TIERS, Tier, lid, scattered, slab
from sketchbook.geometry import ORIGIN
from sketchbook.icons import item_icon
from sketchbook.palette import SKY, Ramp
from sketchbook.shading import ball
from sketchbook.svg import Picture, circle, place, stack

from .grids import ROOT, category

Box = tuple[int, int, int, int]  # Left, top, width and height in cake space.
TierArt = Callable[[Tier], str]

BASE_BELOW_ORIGIN = 88
# A stamp whose centre is off the canvas is skipped, so this leaves room round the cake.
CAKE_BOX = (-216, -324, 432, 400)
STAND_BOX = (-236, -56, 472, 208)
STAND_CLOSE_UP = (-170, -125, 340, 340)
SAMPLE = Tier(2, 78, 80, -80)  # An icon shows one tier, large.


def _cut(box: Box, draw: Callable[[], str]) -> Picture:
    """Cut a bone's picture out of cake space."""
    return Picture(draw(), size=box[2:], top_left=box[:2])


def _bone(name: str, box: Box, *, shown: bool) -> Bone:
    """Make a category's bone, under the middle of its pictures."""
    middle = (0, -BASE_BELOW_ORIGIN - box[1] - box[3] / 2)
    return Bone(f"{name}_1", f"{ROOT}/{name}/1.png", at=middle, shown=shown)


def _stand(terms: Terms, draw: Callable[[], str]) -> Item:
    """Offer a stand."""
    icon = partial(item_icon, draw, box=STAND_CLOSE_UP)
    return Item(terms, icon, partial(_cut, STAND_BOX, draw))


def _sponge(terms: Terms, bake: TierArt) -> Item:
    """Offer a cake."""
    whole = partial(sponges.stacked, bake)
    return Item(terms, partial(item_icon, partial(bake, SAMPLE)), partial(_cut, CAKE_BOX, whole))


def _topping(terms: Terms, draw: TierArt, *, over_all: Callable[[TierArt], str]) -> Item:
    """Offer something that goes over the cake. Its icon shows it on a plain tier."""

    def sample() -> str:
        """Draw the icon's artwork."""
        return slab(SAMPLE, 0, SAMPLE.height, VANILLA) + lid(SAMPLE, VANILLA) + draw(SAMPLE)

    return Item(terms, partial(item_icon, sample), partial(_cut, CAKE_BOX, partial(over_all, draw)))


_trim = partial(_topping, over_all=trims.trimmed)
_cream = partial(_topping, over_all=creams.spread)


def _sprinkles(terms: Terms, things: list[str], *, spacing: float, on: Ramp = ROSE) -> Item:
    """Offer sprinkles. Their icon is a close-up."""
    coat = creams.shaken(things, spacing=spacing)
    spots = scattered(things, (88, 88), spacing=22)
    close_up = circle(ORIGIN, 44, ball(on)) + stack(*(place(thing, at) for thing, at in spots))
    return Item(
        terms,
        partial(item_icon, close_up, box=(-38, -38, 76, 76)),
        partial(_cut, CAKE_BOX, lambda: stack(*map(coat, TIERS))),
    )


SPONGES = [
    _sponge(FREE, sponges.jam_sandwich),
    _sponge(FREE, sponges.chocolate_layers),
    _sponge(FREE, sponges.strawberry_slices),
    _sponge(FREE, sponges.pancakes),
    _sponge(FREE, sponges.chequers),
    _sponge(price(10), sponges.rainbow_layers),
    _sponge(VIDEO, sponges.charlotte),
    _sponge(price(15), sponges.macarons),
    _sponge(VIDEO, sponges.swiss_rolls),
    _sponge(price(20), sponges.quilted),
]
STANDS = [
    _stand(FREE, stands.lace_stand),
    _stand(FREE, stands.skirted_stand),
    _stand(FREE, stands.candy_stand),
    _stand(FREE, stands.teacup_stand),
    _stand(VIDEO, stands.flower_stand),
    _stand(price(15), stands.cloud_stand),
    _stand(price(20), stands.royal_stand),
]
TRIMS = [
    _trim(FREE, trims.pearls),
    _trim(FREE, trims.whipped_peaks),
    _trim(FREE, trims.satin_ribbon),
    _trim(FREE, trims.candy_beans),
    _trim(VIDEO, trims.berries),
    _trim(price(10), trims.daisy_chain),
    _trim(VIDEO, trims.sweethearts),
    _trim(price(15), trims.golden_stars),
]
CREAMS = [
    _cream(FREE, creams.strawberry_drips),
    _cream(FREE, creams.chocolate_drips),
    _cream(FREE, creams.whipped_clouds),
    _cream(FREE, creams.mint_swags),
    _cream(FREE, creams.lilac_ruffles),
    _cream(VIDEO, creams.lemon_petals),
    _cream(price(10), creams.rainbow_drips),
    _cream(VIDEO, creams.ocean_waves),
    _cream(price(15), creams.piped_roses),
    _cream(price(20), creams.starry_night),
]
SPRINKLES = [
    _sprinkles(FREE, creams.STRANDS, spacing=28),
    _sprinkles(FREE, creams.SUGAR_PEARLS, spacing=27),
    _sprinkles(FREE, creams.SUGAR_HEARTS, spacing=33),
    _sprinkles(price(10), creams.SUGAR_STARS, spacing=33),
    _sprinkles(VIDEO, creams.SUGAR_FLOWERS, spacing=38),
    _sprinkles(price(10), creams.SUGAR_SNOW, spacing=32, on=SKY),
]
CATEGORIES = [
    category("sponge", SPONGES),
    category("stand", STANDS),
    category("trim", TRIMS),
    category("cream", CREAMS),
    category("sprinkles", SPRINKLES),
]


def outputs() -> Iterator[Output]:
    """Give the model, and the pictures and icons of its five categories."""
    bones = [
        _bone("stand", STAND_BOX, shown=True),
        _bone("sponge", CAKE_BOX, shown=True),
        *(_bone(name, CAKE_BOX, shown=False) for name in ("cream", "sprinkles", "trim")),
    ]
    yield bone_model("animation/cake/cake.ExportJson", "cake", bones)
    for grid in CATEGORIES:
        yield from grid.outputs()


def catalogue() -> Iterator[Row]:
    """Give their rows."""
    for grid in CATEGORIES:
        yield from grid.rows()
