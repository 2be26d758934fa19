"""The tops. A short one ends on the waistband of the bottoms; a long one hangs over it."""

from ..geometry import symmetric
from ..ornaments import flower, heart, pearl, star
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE
from ..shading import ball, top_lit
from ..svg import Pen, both_sides, circle, ellipse, line, path, place, rectangle, stack
from . import bodices, sleeves
from .bodices import LOOSE, TUCKED, bodice
from .cloth import (
    BUTTER,
    CHIFFON,
    ICE,
    LINEN,
    NAVY,
    PLUM,
    ROSE,
    WHITE_CLOTH,
    Cloth,
    Clothes,
    argyle,
    band,
    blossoms,
    dots,
    gingham,
    hearts,
    knit,
    lace,
    little_bow,
    spaced,
    stitches,
    stripes,
    twinkles,
)
from .critters import kitten_face
from .skirts import Tier, adorned, flounce


def star_t_shirt() -> Clothes:
    """A T-shirt with coloured sleeves and a shooting star."""
    trail = (
        line(
            f"M8,{358 + row * 6}C-10,{360 + row * 7} -24,{372 + row * 7} -33,{388 + row * 6}",
            Pen(ramp.base, width=5),
        )
        for row, ramp in enumerate((PINK, MINT, SKY))
    )
    return Clothes(
        bodice=bodice(
            Cloth(BUTTER), *trail, star((12, 360), PEACH, radius=21, angle=14), cut=TUCKED
        ),
        sleeve=sleeves.short(Cloth(PINK), CREAM),
        trimming=bodices.neckband(PINK),
    )


def puffed_blouse() -> Clothes:
    """A dotted blouse with puffed sleeves and a round collar."""
    cloth = Cloth(SKY.paled(0.2), dots(radius=2))
    return Clothes(
        bodice=bodice(cloth, bodices.ruffled_front(SKY), cut=TUCKED),
        sleeve=sleeves.puffed(cloth, PINK),
        trimming=bodices.round_collar() + little_bow((0, 314), PINK, width=32, tails=True),
    )


def hoodie() -> Clothes:
    """A hooded top with a pouch and a heart."""
    cloth = Cloth(ROSE)
    pouch = Cloth(ROSE.paled(0.3)).cut(
        "M-22,404H22C24,418 30,426 36,430L34,446H-34L-36,430C-30,426 -24,418 -22,404Z",
        stitches("M-20,409H20"),
        pen=1.4,
    )
    hood = cloth.cut(
        "M-4,322C6,312 18,300 18,280C34,276 50,286 48,302C44,316 22,326 -4,322Z",
        line("M-4,322C6,312 18,300 18,280", Pen(WHITE, width=8)),
        fill=ball(ROSE),
    )
    cord = line("M13,322C16,334 13,344 15,352", Pen(WHITE, width=2.4)) + pearl(
        (15, 355), MINT, radius=3.6
    )
    return Clothes(
        bodice=bodice(cloth, pouch, heart((0, 379), CREAM, radius=14), cut=LOOSE)
        + bodices.ribbed_hem(MINT),
        sleeve=sleeves.long(cloth, MINT),
        trimming=both_sides(cord, hood),
    )


def peplum_top() -> Clothes:
    """A flowered top with fluttering sleeves and a frill at the waist."""
    cloth = Cloth(MINT, blossoms(spacing=30))
    frill = Tier(cloth, 458, 63, top=420, waves=5, wave_height=3, fullness=0.4, lace=LINEN)
    return Clothes(
        bodice=flounce(frill) + bodice(cloth),
        sleeve=sleeves.flutter(Cloth(MINT), WHITE_CLOTH),
        trimming=stack(
            bodices.lace_collar(),
            bodices.belt(PEACH, depth=11, top=418),
            little_bow((0, 428), PEACH, width=40),
        ),
    )


def sailor_top() -> Clothes:
    """Stripes, long sleeves and a sailor's collar."""
    cloth = Cloth(LINEN, stripes(BERRY.base, width=5))
    return Clothes(
        bodice=bodice(cloth, cut=TUCKED),
        sleeve=sleeves.long(cloth, NAVY),
        trimming=bodices.sailor_collar(Cloth(NAVY), tie=GOLD),
    )


def winter_jumper() -> Clothes:
    """A knitted roll-neck with a band of hearts."""
    cloth = Cloth(BERRY, knit(BERRY))
    zigzag = line("M-56,0" + "l7,6l7,-6" * 8, Pen(WHITE, width=2.4))
    border = stack(
        rectangle((-60, 356), (120, 30), WHITE, opacity=0.92),
        adorned(spaced("M-36,371C-12,371 12,371 36,371", 4), lambda at: heart(at, MINT, radius=8)),
        place(zigzag, (0, 342)),
        place(zigzag, (0, 394)),
    )
    return Clothes(
        bodice=bodice(cloth, border, cut=LOOSE) + bodices.ribbed_hem(CREAM),
        sleeve=sleeves.bishop(cloth, Cloth(CREAM)),
        trimming=bodices.roll_neck(CREAM),
    )


def picnic_shirt() -> Clothes:
    """A gingham shirt with two pockets and a tie at the waist."""
    cloth = Cloth(LEAF, gingham(check=5))
    pocket = WHITE_CLOTH.cut("M15,350H36V366L25.5,373L15,366Z", pen=1.2) + pearl(
        (25.5, 356), BERRY, radius=2.4
    )
    placket = band("M0,310C0,350 0,400 0,428", LINEN, width=11)
    tie = cloth.cut("M0,424C16,424 28,438 28,458C12,454 2,442 0,424Z", fill=top_lit(LEAF), pen=1.5)
    return Clothes(
        bodice=bodice(
            cloth, placket, both_sides(pocket), bodices.buttons(BERRY, top=336, count=4), cut=TUCKED
        ),
        sleeve=sleeves.short(cloth, LINEN, end=0.44),
        trimming=stack(
            bodices.shirt_collar(),
            both_sides(tie),
            circle((0, 424), 7, ball(LEAF), LEAF.pen(width=1.5)),
        ),
    )


def kitten_top() -> Clothes:
    """A long T-shirt with a kitten on it and a lace hem."""
    cloth = Cloth(LILAC, hearts(LILAC.light, spacing=22))
    edging = lace("M-54,455C-30,467 30,467 54,455", 13, radius=5.4, ramp=CHIFFON)
    return Clothes(
        bodice=edging
        + bodice(
            cloth,
            place(kitten_face(PEACH), (0, 378), scale=0.95),
            little_bow((0, 404), MINT, width=28),
            cut=LOOSE,
        ),
        sleeve=sleeves.petalled(Cloth(LILAC.paled(0.3))),
        trimming=bodices.neckband(CHIFFON),
    )


def bow_blouse() -> Clothes:
    """Cream silk with full sleeves and a big bow at the neck."""
    cloth = Cloth(CHIFFON, dots(PLUM.base, radius=1.5))
    tucks = both_sides(line("M12,330L10,426M21,330L17,426", Pen(CHIFFON.shade, width=1.6)))
    return Clothes(
        bodice=bodice(cloth, tucks, bodices.buttons(PLUM, top=372, gap=18), cut=TUCKED),
        sleeve=sleeves.bishop(cloth, Cloth(PLUM)),
        trimming=bodices.neckband(PLUM) + little_bow((0, 322), PLUM, width=66, tails=True),
    )


def folk_tunic() -> Clothes:
    """A smock with bell sleeves and embroidered flowers."""
    cloth = Cloth(PEACH)
    smock = Tier(
        cloth, 462, 63, top=336, top_radius=49, waves=5, wave_height=2.5, fullness=0.05, lace=LINEN
    )
    garland = adorned(
        spaced("M-36,320C-18,338 18,338 36,320", 5), lambda at: flower(at, BERRY, radius=7)
    )
    sprigs = adorned(smock.row(6, down=0.86), lambda at: flower(at, CREAM, radius=7))
    return Clothes(
        bodice=stack(
            bodice(cloth, cut=TUCKED),
            flounce(smock, smock.border(MINT.base, above=3, width=7)),
            sprigs,
        ),
        sleeve=sleeves.bell(cloth, MINT),
        trimming=WHITE_CLOTH.cut(
            symmetric("M0,308 C10,308 18,302 20,293 C33,297 46,301 53,311 C54,340 24,350 0,350"),
            pen=1.5,
        )
        + garland,
    )


def argyle_vest() -> Clothes:
    """A diamond pullover on top of a white shirt and tie."""
    shirt = path("M-27,290H27L0,362Z", WHITE)
    tie = path("M-5,312H5L3,321L8,352L0,362L-8,352L-3,321Z", top_lit(BERRY), BERRY.pen(width=1.3))
    edge = both_sides(band("M27,294C22,320 12,344 0,362", GOLD, width=7))
    return Clothes(
        bodice=bodice(Cloth(NAVY, argyle(SKY.base)), shirt, tie, edge, cut=LOOSE)
        + bodices.ribbed_hem(GOLD),
        sleeve=sleeves.puffed_long(WHITE_CLOTH, WHITE_CLOTH, GOLD),
        trimming=bodices.shirt_collar(),
    )


def wrap_top() -> Clothes:
    """A dancer's glittering wrap, tied at the side."""
    cloth = Cloth(PLUM, twinkles())
    return Clothes(
        bodice=bodice(cloth, bodices.crossed_front(ROSE), cut=TUCKED),
        sleeve=sleeves.puffed_long(Cloth(ROSE.paled(0.3), twinkles()), cloth, ROSE),
        trimming=bodices.belt(ROSE, depth=13, top=410)
        + little_bow((-27, 420), ROSE, width=48, tails=True, angle=14),
    )


def football_shirt() -> Clothes:
    """Team stripes with a ball on the chest."""
    patch = path("M0,-6L5.7,-1.9L3.5,4.9H-3.5L-5.7,-1.9Z", NAVY.base)
    rim = (
        place(
            line("M0,-6V-13", NAVY.pen(width=1)) + ellipse((0, -15), (5, 3), NAVY.base), angle=turn
        )
        for turn in range(0, 360, 72)
    )
    football = stack(circle((0, 0), 18, ball(LINEN), NAVY.pen(width=1.6)), patch, *rim)
    cloth = Cloth(SKY, stripes(width=9, angle=90))
    return Clothes(
        bodice=bodice(cloth, place(football, (0, 376)), star((27, 340), radius=8), cut=LOOSE)
        + band("M-57,451C-30,463 30,463 57,451", NAVY, width=6),
        sleeve=sleeves.short(Cloth(NAVY), ICE, end=0.33),
        trimming=bodices.shirt_collar(Cloth(GOLD)),
    )
