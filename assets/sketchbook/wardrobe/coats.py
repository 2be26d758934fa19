"""Coats and capes. They are cut wide at the shoulder, to go over puffed sleeves."""

from ..geometry import symmetric
from ..ornaments import flower, heart, pearl, star
from ..palette import BERRY, CREAM, GOLD, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from ..shading import ball, glow, highlight, top_lit
from ..svg import Pen, both_sides, circle, line, linear, path, place, stack
from . import bodices, sleeves
from .cloth import (
    BUTTER,
    CHIFFON,
    DENIM,
    LINEN,
    NAVY,
    PLUM,
    ROSE,
    WHITE_CLOTH,
    Cloth,
    Clothes,
    band,
    dots,
    fur,
    knit,
    lace,
    little_bow,
    ribbing,
    rose,
    snowflakes,
    stars,
    stitches,
    twinkles,
)
from .skirts import Tier, flounce

_SHOULDER = "M19,291C34,294 48,298 56,309"
OPEN_EDGE = "M20,292C22,320 17,350 18,380C18,410 22,436 26,458"
OPEN_FRONT = f"{_SHOULDER}C56,350 53,380 54,405C56,422 61,436 64,450Q46,459 26,459C22,436 18,410 18,380C17,350 22,320 19,291Z"
CROPPED_FRONT = f"{_SHOULDER}C56,340 54,370 53,398C24,404 12,370 12,340C12,320 19,310 19,291Z"
CLOSED = symmetric(
    "M0,308 C10,308 17,302 19,291 C34,294 48,298 56,309 C56,350 54,380 56,405 "
    "C58,424 61,444 63,462 C44,472 20,474 0,474"
)
CAPELET = "M3,312C12,308 18,300 19,290C44,294 66,296 78,314C90,334 98,360 102,384C76,404 40,404 16,392C8,366 4,340 3,312Z"


def _front(cloth: Cloth, *details: str, cut: str = OPEN_FRONT) -> str:
    """Draw the right front of an open coat, with the shadow of its edge."""
    shadow = place(path(cut, cloth.ramp.line, opacity=0.2), (-3, 2))
    crease = cloth.folds("M50,360C46,384 44,404 46,430")
    return shadow + cloth.cut(cut, crease, *details)


def _open_hem(cloth: Cloth) -> str:
    """Draw the band along the bottom of a right front."""
    return cloth.cut("M24,445Q44,446 62,438L65,452Q46,461 26,460Z", pen=1.5)


def _capelet(cloth: Cloth, *details: str) -> str:
    """Draw the right half of a short cape."""
    drape = cloth.folds("M34,312C42,340 46,370 46,402", "M56,314C68,340 74,366 76,398", width=6)
    gleam = highlight("M42,302C58,303 68,308 75,320", width=4, opacity=0.7)
    return cloth.cut(CAPELET, drape, gleam, *details, fill=top_lit(cloth.ramp))


def cardigan() -> Clothes:
    """A knitted cardigan with daisies."""
    cloth = Cloth(BUTTER, knit(BUTTER))
    daisies = (flower(at, CREAM, radius=9) for at in ((38, 340), (36, 412)))
    front = stack(_front(cloth, *daisies), band(OPEN_EDGE, MINT, width=8), _open_hem(ribbing(MINT)))
    return Clothes(
        bodice=both_sides(front) + bodices.buttons(PINK, top=340, count=4, gap=25, x=19),
        sleeve=sleeves.roomy(cloth, ribbing(MINT)),
    )


def denim_jacket() -> Clothes:
    """A jeans jacket with a fleecy collar and badges."""
    cloth = Cloth(DENIM)
    pocket = cloth.cut(
        "M25,350H47V368L36,375L25,368Z", stitches("M25,357H47", BUTTER.base), pen=1.3
    )
    seams = stitches("M20,338H56M30,376L32,444M43,374L46,440", BUTTER.base)
    front = stack(
        _front(cloth, seams, pocket, pearl((36, 358), GOLD, radius=2.6)), _open_hem(cloth)
    )
    collar = Cloth(CREAM).cut(
        "M18,286C30,288 42,294 47,303C44,314 38,322 31,330C22,324 18,306 18,286Z", pen=1.5
    )
    return Clothes(
        bodice=both_sides(front) + heart((-38, 405), PINK, radius=9) + star((38, 408), radius=10),
        sleeve=sleeves.roomy(cloth, Cloth(CREAM)),
        trimming=both_sides(collar),
    )


def fur_capelet() -> Clothes:
    """A short cape edged with fur and tied with pompoms."""
    half = _capelet(Cloth(ROSE, snowflakes())) + fur("M16,390C40,403 76,403 100,384", width=17)
    pompom = line("M0,318C6,334 9,346 9,358", Pen(PINK.line, width=1.8)) + circle(
        (9, 363), 8, ball(LINEN), LINEN.pen(width=1.3)
    )
    return Clothes(
        bodice=both_sides(half, pompom),
        trimming=fur("M-30,296C-20,320 20,320 30,296", width=18)
        + little_bow((0, 320), BERRY, width=32),
    )


def raincoat() -> Clothes:
    """A shiny yellow mackintosh that flares over anything."""
    cloth = Cloth(GOLD)
    skirt = Tier(cloth, 520, 78, top=400, top_radius=53, waves=4, wave_height=3, fullness=0.08)
    pocket = Cloth(SKY, dots(radius=1.6)).cut("M-15,0H15C17,32 -17,32 -15,0Z", pen=1.4)
    shine = highlight("M-38,330C-36,360 -36,384 -38,404", width=6)
    return Clothes(
        bodice=stack(
            cloth.cut(CLOSED, shine, line("M22,312V470", GOLD.pen(width=1.4))),
            flounce(skirt, line("M22,400L28,550", GOLD.pen(width=1.4))),
            both_sides(place(pocket, (40, 470), angle=-14)),
            cloth.cut("M-56,396C-24,404 24,404 56,396L58,412C24,421 -24,421 -58,412Z", pen=1.6),
            both_sides(*(pearl((13, y), SKY, radius=4.6) for y in (346, 378, 444, 478))),
        ),
        sleeve=sleeves.roomy(cloth, Cloth(SKY, dots(radius=1.6))),
        trimming=place(
            place(bodices.round_collar(Cloth(SKY, dots(radius=1.6))), (0, -300)),
            (0, 298),
            scale=1.2,
        ),
    )


def fairy_wings() -> Clothes:
    """A gauzy shrug with a pair of wings."""

    def wing(outline: str, ramp: Ramp, veins: str, *spots: tuple[float, float]) -> str:
        fill = linear(WHITE, ramp.light, ramp.base, end=(1, 0))
        details = stack(
            line(veins, Pen(WHITE, width=2.4)), *(pearl(at, CREAM, radius=5) for at in spots)
        )
        return Cloth(ramp, twinkles()).cut(
            outline, line(outline, Pen(ramp.base, width=14)), details, fill=fill
        )

    upper = wing(
        "M20,370C50,290 120,214 176,222C204,236 186,300 160,336C130,376 70,386 20,380Z",
        SKY,
        "M30,372C80,320 130,270 168,244M70,340C110,336 140,318 164,296M84,322C96,290 114,264 136,246",
        (170, 242),
        (168, 284),
    )
    lower = wing(
        "M20,376C80,364 150,376 164,426C172,470 150,510 124,500C80,484 40,430 20,376Z",
        PINK,
        "M30,382C80,410 110,446 130,482M70,406C100,402 128,410 148,428",
        (134, 482),
    )
    cloth = Cloth(LILAC.paled(0.25), twinkles())
    shrug = "M19,290C44,294 66,296 77,314C86,328 90,344 91,358C70,378 40,372 8,330C12,316 19,304 19,290Z"
    edging = lace("M89,360C70,379 40,373 9,333", 12, radius=5.4, ramp=CHIFFON)
    half = edging + cloth.cut(
        shrug,
        cloth.folds("M14,326C36,338 56,346 84,346", "M18,316C36,320 56,322 76,320"),
        fill=top_lit(cloth.ramp),
    )
    return Clothes(
        behind=both_sides(lower, upper),
        bodice=both_sides(half),
        trimming=flower((0, 328), PINK, radius=14),
    )


def puffer_jacket() -> Clothes:
    """A quilted jacket, zipped up to a furry hood."""
    cloth = Cloth(MINT)
    rolls = (
        cloth.folds(f"M-70,{y}C-30,{y + 13} 30,{y + 13} 70,{y}", width=4.5)
        + highlight(f"M-46,{y - 12}C-36,{y - 9} -24,{y - 7} -12,{y - 7}", width=5)
        for y in range(338, 450, 27)
    )
    zip_up = stack(band("M0,310C0,360 0,420 0,476", PINK, width=7), stitches("M0,316V472"))
    return Clothes(
        bodice=cloth.cut(CLOSED, *rolls, zip_up)
        + ribbing(PINK).cut("M-66,456C-30,470 30,470 66,456V467C30,481 -30,481 -66,467Z", pen=1.5),
        sleeve=sleeves.roomy(cloth, ribbing(PINK), quilted=True),
        trimming=fur("M-38,292C-28,322 28,322 38,292", width=21) + heart((0, 338), GOLD, radius=7),
    )


def royal_cloak() -> Clothes:
    """A cloak to the floor, with a starry lining and a gold clasp."""
    lining = Tier(
        Cloth(PLUM, stars(GOLD.base)), 790, 188, top=310, top_radius=64, waves=6, fullness=0.4
    )
    edge = both_sides(fur("M92,370C140,480 172,640 186,790", width=17))
    mantle = _capelet(
        Cloth(BERRY), line("M16,384C40,396 76,396 102,376", Pen(GOLD.base, width=5))
    ) + fur("M16,393C40,405 76,405 101,386", width=13)
    clasp = circle((0, 320), 11, ball(GOLD), GOLD.pen(width=1.5)) + heart((0, 320), SKY, radius=6.5)
    return Clothes(
        behind=flounce(
            lining,
            glow((0, 560), (120, 300), PLUM.line, opacity=0.6),
            lining.border(GOLD.base, above=5, width=8),
        )
        + edge,
        bodice=both_sides(mantle),
        trimming=fur("M-32,296C-22,318 22,318 32,296", width=17) + clasp,
    )


def team_jacket() -> Clothes:
    """A jacket with white sleeves, striped ribbing and a star."""
    cloth = Cloth(NAVY)
    pocket = line("M34,408L44,430", Pen(WHITE, width=4))
    front = stack(_front(cloth, pocket), band(OPEN_EDGE, BERRY, width=7), _open_hem(ribbing(BERRY)))
    collar = ribbing(BERRY).cut("M18,285C26,286 32,290 34,296C32,310 26,322 18,330Z", pen=1.4)
    return Clothes(
        bodice=stack(
            both_sides(front),
            star((38, 352), radius=13),
            heart((-38, 352), CREAM, radius=9),
            bodices.buttons(CREAM, top=346, count=4, gap=25, x=19),
        ),
        sleeve=sleeves.roomy(WHITE_CLOTH, ribbing(BERRY)),
        trimming=both_sides(collar),
    )


def rose_bolero() -> Clothes:
    """A cropped jacket edged with lace, with a rose on it."""
    cloth = Cloth(PEACH, dots(radius=1.6))
    edging = lace("M19,296C18,310 11,320 11,340C11,372 24,405 52,400", 16, radius=5)
    return Clothes(
        bodice=both_sides(edging, _front(cloth, cut=CROPPED_FRONT)),
        sleeve=sleeves.roomy(cloth, WHITE_CLOTH),
        trimming=rose((33, 332), BERRY, radius=11),
    )
