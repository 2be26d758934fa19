"""Whole outfits, and the one that each girl starts in."""

from collections.abc import Callable
from dataclasses import dataclass

from . import bags, bottoms, bracelets, dresses, shoes, socks, tops
from .cloth import Clothes

Garment = Callable[[], Clothes]


@dataclass(frozen=True, kw_only=True)
class Outfit:
    """What she wears from the neck down: a dress, or a top and bottoms, and any of the rest."""

    dress: Garment | None = None
    top: Garment | None = None
    bottoms: Garment | None = None
    coat: Garment | None = None
    socks: Garment | None = None
    shoes: Garment | None = None
    handbag: Garment | None = None
    bracelet: Callable[[], str] | None = None


PARTY = Outfit(
    dress=dresses.party_dress,
    socks=socks.frilly_socks,
    shoes=shoes.party_shoes,
    bracelet=bracelets.pearls,
)

# In the order of the girls.
EVERYDAY = (
    Outfit(
        top=tops.puffed_blouse,
        bottoms=bottoms.pleated_skirt,
        socks=socks.frilly_socks,
        shoes=shoes.party_shoes,
    ),
    Outfit(dress=dresses.daisy_dress, shoes=shoes.daisy_sandals, bracelet=bracelets.rainbow_beads),
    Outfit(
        dress=dresses.sailor_dress,
        socks=socks.sports_socks,
        shoes=shoes.party_shoes,
        handbag=bags.clasp_bag,
    ),
    Outfit(top=tops.peplum_top, bottoms=bottoms.ruffle_skirt, shoes=shoes.ballet_slippers),
    Outfit(top=tops.hoodie, bottoms=bottoms.jeans, shoes=shoes.trainers),
)
