"""What is picked and worn at once: eye colours, hair, headwear, necklaces and earrings.

All but the hair are worn by the full-length figure too, from these same files.
"""

from collections.abc import Iterator
from functools import partial

from pipeline.catalogue import FREE, VIDEO, Item, Row, Terms, price
from pipeline.outputs import Image, Output
from sketchbook import frames, headwear, jewellery
from sketchbook.cast import ANN, EMMA, GIRLS, JANE, LISA, SARAH
from sketchbook.face import irises, plain_face, whites
from sketchbook.icons import item_icon
from sketchbook.ornaments import heart_outline, sparkle, star_outline
from sketchbook.palette import GOLD, PINK, SKY, IrisRamp
from sketchbook.salon import STYLES, Style
from sketchbook.svg import both_sides, path, place, stack

from .grids import ROOT, Art, category, framed

EYE_BOX = (22, 312, 156, 156)


def eye(terms: Terms, colours: IrisRamp, charm: str = "") -> Item:
    """Offer an eye colour; a charm shines in the pupil."""
    art = partial(irises, colours, charm=charm)
    icon = partial(item_icon, plain_face(EMMA) + whites(EMMA) + art(), box=EYE_BOX)
    return Item(terms, icon, framed(frames.EYES, art))


def hair(terms: Terms, style: Style) -> Item:
    """Offer a hair style."""
    icon = partial(item_icon, style.on_doll(EMMA.skin), box=(-48, -46, 96, 96))
    return Item(terms, icon, (framed(frames.HAIR, style.front), framed(frames.HAIR, style.back)))


def hat(terms: Terms, front: Art, back: Art | None = None) -> Item:
    """Offer headwear, part of which may lie behind the head."""
    icon = partial(item_icon, lambda: (back() if back else "") + front(), tint=SKY)
    parts = (framed(frames.HEADWEAR, front), back and framed(frames.HEADWEAR, back))
    return Item(terms, icon, parts)


def necklace(terms: Terms, art: Art) -> Item:
    """Offer a necklace."""
    return Item(terms, partial(item_icon, art, tint=PINK), framed(frames.NECKLACE, art))


def earrings(terms: Terms, earring: Art) -> Item:
    """Offer a pair of earrings."""
    icon = partial(item_icon, lambda: both_sides(place(earring(), (34, 0))))
    return Item(terms, icon, framed(frames.EARRINGS, partial(jewellery.on_both_ears, earring)))


# Each girl's own colour stands at her `eye_number`.
EYES = category(
    "eye",
    [
        eye(FREE, EMMA.iris),
        eye(FREE, IrisRamp(light="#f0b98a", base="#8a4a2e", dark="#38190f")),
        eye(FREE, ANN.iris),
        eye(FREE, LISA.iris),
        eye(FREE, JANE.iris),
        eye(FREE, SARAH.iris),
        eye(
            VIDEO,
            IrisRamp(light="#ffd9ec", base="#f76fae", dark="#8a1f5c"),
            path(heart_outline((3, 5), radius=14), PINK.light),
        ),
        eye(
            price(15),
            IrisRamp(light="#b8c4ff", base="#5560d9", dark="#1d1b5e"),
            path(star_outline((3, 4), radius=17), GOLD.base),
        ),
        eye(
            VIDEO,
            IrisRamp(light="#ffffff", base="#9fe6f2", dark="#3a84b0"),
            stack(sparkle((3, 3), radius=18), sparkle((-18, 26), radius=7)),
        ),
        eye(price(20), IrisRamp(light="#fff08a", base="#ff7f9e", dark="#5b3cb0")),
    ],
)

HAIR_TERMS = (*[FREE] * 6, price(20), VIDEO, price(30), VIDEO, price(25), VIDEO)
HAIR = category("hair_style", [hair(*entry) for entry in zip(HAIR_TERMS, STYLES, strict=True)])

HEADWEAR = category(
    "headwear",
    [
        hat(FREE, headwear.blossom_clip),
        hat(FREE, headwear.dotted_bow),
        hat(FREE, headwear.heart_clips),
        hat(FREE, headwear.star_clips),
        hat(FREE, headwear.princess_tiara),
        hat(FREE, headwear.kitten_ears),
        hat(FREE, headwear.party_hat),
        hat(VIDEO, headwear.flower_crown),
        hat(price(15), headwear.bunny_ears),
        hat(FREE, headwear.butterflies),
        hat(VIDEO, headwear.beret),
        hat(price(30), headwear.unicorn_band),
        hat(VIDEO, headwear.sun_hat, headwear.sun_hat_brim),
        hat(price(40), headwear.royal_crown),
        hat(VIDEO, headwear.star_boppers),
        hat(price(20), headwear.pearl_band, headwear.giant_bow),
    ],
)

NECKLACES = category(
    "necklace",
    [
        necklace(FREE, jewellery.pearl_string),
        necklace(FREE, jewellery.heart_locket),
        necklace(FREE, jewellery.ribbon_choker),
        necklace(FREE, jewellery.candy_beads),
        necklace(VIDEO, jewellery.star_charms),
        necklace(FREE, jewellery.daisy_chain),
        necklace(price(15), jewellery.butterfly_pendant),
        necklace(FREE, jewellery.moon_and_star),
        necklace(VIDEO, jewellery.mermaid_shell),
        necklace(FREE, jewellery.strawberry_pendant),
        necklace(price(10), jewellery.rainbow_pendant),
        necklace(VIDEO, jewellery.lace_collar),
        necklace(price(35), jewellery.royal_jewels),
        necklace(price(20), jewellery.triple_pearls),
    ],
)

EARRINGS = category(
    "earings",
    [
        earrings(FREE, jewellery.pearl_stud),
        earrings(FREE, jewellery.hoop),
        earrings(FREE, jewellery.heart_drop),
        earrings(FREE, jewellery.blossom_stud),
        earrings(price(30), jewellery.chandelier),
        earrings(FREE, jewellery.falling_stars),
        earrings(VIDEO, jewellery.cherry_drop),
        earrings(FREE, jewellery.bow_and_pearl),
        earrings(price(10), jewellery.ice_cream_drop),
        earrings(VIDEO, jewellery.tassel),
        earrings(price(15), jewellery.moon_drop),
        earrings(VIDEO, jewellery.butterfly_drop),
    ],
)

CATEGORIES = (EYES, HAIR, HEADWEAR, NECKLACES, EARRINGS)


def outputs() -> Iterator[Output]:
    """Give every item, and the eyes that each girl starts with."""
    for grid in CATEGORIES:
        yield from grid.outputs()
    for girl in GIRLS:
        yield Image(f"{ROOT}/h_eye/{girl.eye_number}.png", EYES.items[girl.eye_number - 1].pictures)


def catalogue() -> Iterator[Row]:
    """Give every item's row."""
    for grid in CATEGORIES:
        yield from grid.rows()
