"""The dresses."""

from ..geometry import Curve, fluffy, symmetric
from ..ornaments import flower, heart, pearl, sparkle, star
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from ..shading import ball, highlight, top_lit
from ..svg import Pen, both_sides, ellipse, line, path, place, stack
from . import bodices, sleeves
from .bodices import bodice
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
    band,
    blossoms,
    cherries,
    dots,
    fur,
    gingham,
    hearts,
    lace,
    little_bow,
    rose,
    scales,
    scattered,
    snowflakes,
    spaced,
    sprinkles,
    stars,
    stitches,
    stripes,
    tartan,
    twinkles,
)
from .skirts import (
    Tier,
    adorned,
    bubble,
    cascade,
    flounce,
    petals,
    pleated,
    shadow_on,
    tiered,
    tulle,
)

PINK_LACE = Ramp(light="#ffa3cc", base=ROSE.base, shade=ROSE.shade, line="#c9447f")


def party_dress() -> Clothes:
    """Three frilled tiers, puffed sleeves and a sash."""
    cloth = Cloth(ROSE)
    return Clothes(
        outer=tiered(
            Tier(Cloth(LILAC), 652, 166, top=556, top_radius=90, waves=8, lace=CREAM),
            Tier(
                Cloth(CHIFFON, dots(ROSE.base, radius=1.9)),
                598,
                148,
                top=490,
                top_radius=66,
                waves=7,
                lace=PINK_LACE,
            ),
            Tier(Cloth(ROSE, stars()), 540, 122, waves=5, wave_height=6, lace=CREAM),
        ),
        bodice=bodice(cloth, bodices.ruffled_front(ROSE)),
        sleeve=sleeves.puffed(cloth, LILAC),
        trimming=bodices.round_collar() + bodices.brooch(MINT) + bodices.sash(MINT),
    )


def sailor_dress() -> Clothes:
    """Navy pleats below a white bodice and a sailor's collar."""
    skirt = Tier(Cloth(NAVY), 636, 118, waves=9, wave_height=1.5, fullness=0.5, lace=LINEN)
    braid = (skirt.border(WHITE, above=above, width=4) for above in (14, 25))
    vest = path("M-22,290H22L0,350Z", stripes(NAVY.base, width=3.5))
    return Clothes(
        outer=pleated(skirt, *braid),
        bodice=bodice(WHITE_CLOTH, vest, both_sides(bodices.buttons(GOLD, top=384, count=2, x=16))),
        sleeve=sleeves.short(WHITE_CLOTH, NAVY),
        trimming=bodices.sailor_collar(Cloth(NAVY), tie=BERRY) + bodices.buckled_belt(BERRY),
    )


def daisy_dress() -> Clothes:
    """Yellow gingham to the calf, with daisies above a deep frill."""
    cloth = Cloth(GOLD, gingham())
    skirt = Tier(cloth, 664, 124, waves=5, wave_height=3)
    frill = Tier(Cloth(BUTTER), 716, 146, top=620, top_radius=104, waves=10, lace=LINEN)
    daisies = adorned(skirt.row(8, down=0.97), lambda at: flower(at, CREAM, radius=14))
    return Clothes(
        outer=tiered(frill, skirt) + daisies,
        bodice=bodice(cloth, bodices.yoke(Cloth(LINEN, dots(GOLD.shade, radius=1.2)), LEAF)),
        sleeve=sleeves.flutter(cloth, WHITE_CLOTH),
        trimming=bodices.neckband(LEAF)
        + bodices.belt(LEAF, depth=13, top=419)
        + flower((-18, 428), CREAM, radius=19),
    )


def ballet_dress() -> Clothes:
    """A wide tutu and a laced bodice."""
    net = Cloth(LILAC.paled(0.35), twinkles())
    rosebuds = adorned(
        spaced("M-34,428C-14,436 14,436 34,428", 4), lambda at: rose(at, ROSE, radius=9)
    )
    return Clothes(
        outer=tulle(
            [Cloth(LILAC), Cloth(ROSE.paled(0.3)), net, Cloth(LINEN, twinkles(LILAC.base))],
            bottom=606,
            radius=168,
        ),
        bodice=bodice(Cloth(LILAC), bodices.laced_front(CHIFFON, PINK)),
        sleeve=sleeves.flutter(net, Cloth(CHIFFON)),
        trimming=bodices.lace_collar() + rosebuds,
    )


def strawberry_dress() -> Clothes:
    """A plump red skirt with seeds, under a ring of leaves."""
    seed = ellipse((0, 0), (1.9, 3.2), BUTTER.base)
    fruit, leaf = Cloth(BERRY, scattered(seed, spacing=30)), Cloth(LEAF)
    petticoat = Tier(Cloth(CHIFFON), 634, 116, top=560, top_radius=70, waves=9, lace=LINEN)
    sepal = leaf.cut("M0,0C-10,6 -9,20 0,27C9,20 10,6 0,0Z", fill=top_lit(LEAF), pen=1.4)
    collar = both_sides(
        *(
            place(sepal, at, angle=turn)
            for at, turn in (((20, 294), -58), ((15, 302), -32), ((5, 307), -8))
        )
    )
    return Clothes(
        outer=stack(
            flounce(petticoat),
            bubble(fruit, bottom=616, radius=128),
            petals(leaf, bottom=478, radius=84),
        ),
        bodice=bodice(Cloth(BERRY), bodices.buttons(CREAM, top=352)),
        sleeve=sleeves.puffed(fruit, LEAF),
        trimming=collar
        + bodices.belt(CREAM, depth=12, top=420)
        + flower((20, 429), CREAM, radius=15),
    )


def tea_dress() -> Clothes:
    """Sky blue with long full sleeves, under a frilled apron."""
    cloth = Cloth(SKY, stripes(SKY.light, width=3, angle=90))
    skirt = Tier(Cloth(SKY), 668, 142, lace=LINEN)
    petticoat = Tier(WHITE_CLOTH, 692, 146, top=600, top_radius=100, waves=11)
    edge = "M-34,430C-56,470 -78,540 -72,584C-64,636 64,636 72,584C78,540 56,470 34,430"
    pocket = heart((0, 556), PINK, radius=22)
    apron = WHITE_CLOTH.cut(
        edge + "Z",
        both_sides(WHITE_CLOTH.folds("M16,436C24,480 34,520 40,590", width=6)),
        pocket,
        fill=top_lit(LINEN),
    )
    bib = WHITE_CLOTH.cut("M-25,350H25L21,424H-21Z", fill=top_lit(LINEN), pen=1.4)
    strap = "M22,420C24,380 30,340 37,299"
    straps = both_sides(place(lace(strap, 14, radius=5), (5, 0)), band(strap, LINEN, width=9))
    hem_hearts = adorned(skirt.row(9, down=0.9), lambda at: heart(at, CREAM, radius=7))
    return Clothes(
        outer=stack(
            tiered(petticoat, skirt),
            hem_hearts,
            shadow_on(skirt, edge),
            lace(edge, 44, radius=7),
            apron,
        ),
        bodice=bodice(cloth),
        sleeve=sleeves.bishop(cloth, WHITE_CLOTH),
        trimming=stack(
            bib,
            straps,
            bodices.round_collar(),
            little_bow((0, 315), PINK, width=28),
            bodices.belt(LINEN),
            bodices.buttons(PINK, top=368, count=2),
        ),
    )


def rainbow_dress() -> Clothes:
    """A ruffle of every colour, down to the ankles."""
    colours = (BERRY, PEACH, GOLD, LEAF, SKY, LILAC)
    arcs = (
        line(f"M{-reach},382a{reach},{reach} 0 0 1 {2 * reach},0", Pen(ramp.base, width=5))
        for reach, ramp in zip(range(27, 8, -5), (BERRY, GOLD, LEAF, SKY))
    )
    cloud = fur("M13,383C17,381 23,381 28,383", width=11, ramp=ICE)
    return Clothes(
        outer=cascade([Cloth(ramp.paled(0.12)) for ramp in colours], bottom=742, radius=158),
        bodice=bodice(WHITE_CLOTH, *arcs, both_sides(cloud)),
        sleeve=sleeves.flutter(Cloth(GOLD), Cloth(BERRY.paled(0.15))),
        trimming=bodices.neckband(SKY) + bodices.sash(LILAC, knot=-18),
    )


def ball_gown() -> Clothes:
    """Gold to the floor, with swags held up by roses."""
    skirt = Tier(Cloth(GOLD, twinkles()), 768, 176, waves=7, fullness=0.8)
    frill = Tier(
        Cloth(BUTTER), 794, 182, top=700, top_radius=150, waves=12, wave_height=3, lace=LINEN
    )
    silk = Cloth(BUTTER)
    pins = [skirt.fall(share)(0.62) for share in (0.03, 0.29, 0.43, 0.57, 0.71, 0.97)]
    swags = (
        silk.cut(
            f"M{x},{y}Q{(x + far_x) / 2},{y + 22} {far_x},{far_y}C{far_x - 4},{far_y + 52} {x + 4},{y + 52} {x},{y}Z",
            silk.folds(f"M{x},{y}C{x + 10},{y + 34} {far_x - 10},{far_y + 34} {far_x},{far_y}"),
            fill=top_lit(BUTTER),
            pen=1.5,
        )
        for (x, y), (far_x, far_y) in zip(pins, pins[1:])
    )
    pannier = silk.cut(
        "M0,430C14,490 60,536 118,530C122,480 84,440 40,424Z",
        silk.folds("M10,434C30,480 70,512 116,514", "M24,432C50,466 80,484 112,492", width=5),
        fill=ball(BUTTER),
    )
    pearls = adorned(
        spaced("M-38,426C-20,432 -8,438 0,444C8,438 20,432 38,426", 13),
        lambda at: pearl(at, radius=3.8),
    )
    return Clothes(
        outer=stack(
            tiered(frill, skirt),
            *swags,
            *(rose(at, BERRY, radius=11) for at in pins),
            both_sides(pannier),
        ),
        bodice=bodice(Cloth(GOLD), bodices.laced_front(BUTTER, CREAM)),
        sleeve=sleeves.puffed_long(Cloth(GOLD), silk, BERRY),
        trimming=stack(bodices.lace_collar(), rose((0, 324), BERRY, radius=9), pearls),
    )


def petal_dress() -> Clothes:
    """A flower fairy's: three rings of petals."""
    pale = Cloth(ROSE.paled(0.25), twinkles())
    lining = Tier(Cloth(MINT), 620, 104, waves=7)
    vine = line("M-34,420C-6,400 10,376 6,356C4,342 18,330 30,326", Pen(MINT.line, width=1.8))
    buds = (
        flower(at, ramp, radius=size)
        for at, ramp, size in (((-12, 401), CREAM, 8), ((7, 366), PINK, 10), ((20, 333), CREAM, 8))
    )
    return Clothes(
        outer=stack(
            flounce(lining),
            petals(Cloth(MINT), bottom=676, radius=150, reach=3, stagger=0.5),
            petals(Cloth(ROSE), bottom=606, radius=138),
            petals(pale, bottom=514, radius=104, reach=3, stagger=0.5),
        ),
        bodice=bodice(Cloth(MINT), vine, *buds),
        sleeve=sleeves.petalled(pale),
        trimming=bodices.neckband(ROSE)
        + adorned(
            spaced("M-34,427C-14,434 14,434 34,427", 5), lambda at: flower(at, CREAM, radius=11)
        ),
    )


def snow_gown() -> Clothes:
    """Ice blue and slender, open over white and trimmed with fur."""
    cloth = Cloth(ICE, snowflakes())
    skirt = Tier(
        Cloth(SKY.paled(0.15), snowflakes()), 792, 132, waves=5, wave_height=3, fullness=0.55
    )
    opening = "M0,436C12,540 40,700 58,818"
    inset = Cloth(LINEN, twinkles(SKY.base)).cut(symmetric(f"{opening} C40,830 20,830 0,830"))
    gem = path("M0,416L11,430L0,446L-11,430Z", ball(SKY), SKY.pen(width=1.4)) + sparkle(
        (-2, 427), radius=6
    )
    return Clothes(
        outer=stack(
            flounce(skirt, inset),
            both_sides(fur(opening, width=11)),
            fur(Curve(skirt.hem_line), width=20),
        ),
        bodice=bodice(
            Cloth(SKY.paled(0.15)),
            bodices.yoke(cloth, LINEN),
            bodices.buttons(CREAM, top=366, count=3, gap=16),
        ),
        sleeve=sleeves.bell(cloth, LINEN, furry=True),
        trimming=stack(
            fur("M-26,297C-18,320 18,320 26,297", width=14),
            bodices.belt(LINEN, depth=11, top=420),
            gem,
        ),
    )


def mermaid_dress() -> Clothes:
    """Shining scales to the knee, then a froth of fins."""
    tail = Cloth(MINT, scales(MINT))
    sheath = symmetric(
        "M0,424 C14,424 28,424 41,424 C58,456 67,500 69,560 C70,610 70,650 70,684 C44,700 20,712 0,726"
    )
    fins = tiered(
        Tier(
            Cloth(LILAC, twinkles()),
            796,
            146,
            top=664,
            top_radius=62,
            waves=7,
            wave_height=7,
            fullness=0.3,
        ),
        Tier(Cloth(ICE), 748, 116, top=650, top_radius=61, waves=6, wave_height=7, fullness=0.3),
    )
    shell = stack(
        path(
            fluffy("M-5,9 C-26,-2 -12,-14 0,-14 C12,-14 26,-2 5,9", bumps=7, flatness=0.7),
            ball(ROSE),
            ROSE.pen(width=1.3),
        ),
        line("M0,8V-10M-2,8L-8,-8M2,8L8,-8", Pen(ROSE.shade, width=1.2)),
    )
    pearls = adorned(spaced("M-39,426C-14,436 14,436 39,426", 12), lambda at: pearl(at, radius=4))
    rope = adorned(
        spaced("M-69,684C-44,700 -20,712 0,725C20,712 44,700 69,684", 19),
        lambda at: pearl(at, radius=4),
    )
    return Clothes(
        outer=stack(
            fins,
            tail.cut(sheath, highlight("M-36,460C-50,520 -48,600 -40,670", width=10, opacity=0.5)),
            rope,
            star((40, 600), PEACH, radius=15, angle=20),
        ),
        bodice=bodice(tail, bodices.yoke(Cloth(LILAC.paled(0.3), twinkles()), CREAM)),
        sleeve=sleeves.flutter(Cloth(ICE), Cloth(LILAC)),
        trimming=stack(bodices.neckband(CREAM), pearls, place(shell, (0, 434))),
    )


def starry_dress() -> Clothes:
    """The night sky, falling in points with a star on each."""
    night = Cloth(NAVY, stars(GOLD.base, spacing=30))
    under = Tier(Cloth(PLUM, twinkles()), 706, 150, waves=6, wave_height=15, fullness=0.45)
    over = Tier(night, 640, 136, waves=5, wave_height=19, fullness=0.5)
    drops = (
        star((x, y + 8), radius=10) for x, y in (over.hem((step + 0.5) / 5) for step in range(5))
    )
    moon = path("M4,-16A16,16 0 1 0 15,6A13,13 0 0 1 4,-16Z", ball(GOLD), GOLD.pen(width=1.4))
    return Clothes(
        outer=stack(
            flounce(under),
            shadow_on(under, over.outline),
            flounce(over, over.border(GOLD.base, above=4, width=4)),
            *drops,
        ),
        bodice=bodice(night),
        sleeve=sleeves.bishop(Cloth(LILAC, twinkles()), Cloth(GOLD)),
        trimming=stack(
            bodices.neckband(GOLD), bodices.belt(GOLD, depth=11, top=420), place(moon, (0, 429))
        ),
    )


def blossom_robe() -> Clothes:
    """A wrapped robe with wide sleeves and a broad sash."""
    silk = Cloth(PEACH, blossoms())
    skirt = Tier(silk, 776, 92, waves=3, wave_height=2, fullness=0.75)
    lining = Tier(Cloth(BERRY), 790, 96, top=700, top_radius=78, waves=8, wave_height=2)
    overlap = band("M-30,430C-24,540 4,680 44,796", BERRY, width=9)
    sprays = (
        flower(at, CREAM, radius=size)
        for at, size in (((-44, 716), 20), ((-16, 750), 14), ((-60, 758), 11), ((48, 600), 14))
    )
    knot = place(little_bow((0, 0), PLUM, width=170), (0, 432))
    return Clothes(
        outer=stack(knot, flounce(lining), flounce(skirt, overlap, *sprays)),
        bodice=bodice(silk, bodices.crossed_front(BERRY)),
        sleeve=sleeves.bell(silk, BERRY),
        trimming=stack(
            bodices.belt(PLUM, depth=42, top=392),
            band("M-43,412C-20,419 20,419 43,412", GOLD, width=4),
            flower((0, 417), PINK, radius=11),
        ),
    )


def cupcake_dress() -> Clothes:
    """A pleated paper case under swirls of icing, with a cherry on top."""
    case = Tier(Cloth(MINT), 640, 112, top=500, top_radius=122, waves=11, wave_height=2.5)
    icing, cream = Cloth(ROSE, sprinkles()), Cloth(CHIFFON, sprinkles())

    def swirl(cloth: Cloth, reach: float, bottom: float, bumps: int) -> str:
        rim = f"M{reach},{bottom - 26} C{reach * 0.7},{bottom + 10} {-reach * 0.7},{bottom + 10} {-reach},{bottom - 26}"
        sides = f"C{-reach - 8},{bottom - 70} -70,436 -40,424H40C70,436 {reach + 8},{bottom - 70} {reach},{bottom - 26}Z"
        gleam = highlight(
            f"M-50,{bottom - 66}C-70,{bottom - 60} {20 - reach},{bottom - 50} {12 - reach},{bottom - 30}",
            width=7,
        )
        return cloth.cut(
            fluffy(rim, bumps=bumps, flatness=0.6, unevenness=0.2)[:-1] + sides,
            gleam,
            fill=ball(cloth.ramp),
        )

    cherry = line("M0,428Q2,414 11,409", LEAF.pen(width=2)) + pearl((0, 432), BERRY, radius=10)
    return Clothes(
        outer=stack(pleated(case), swirl(icing, 140, 566, 9), swirl(cream, 102, 508, 7)),
        bodice=bodice(Cloth(MINT, stripes(width=3.5, angle=90)), bodices.yoke(cream, ROSE)),
        sleeve=sleeves.puffed(icing, MINT),
        trimming=stack(bodices.neckband(MINT), bodices.belt(MINT, depth=12, top=420), cherry),
    )


def tartan_dress() -> Clothes:
    """Red tartan with long sleeves, a white collar and a green bow."""
    cloth = Cloth(BERRY, tartan(NAVY.shade, BUTTER.base))
    skirt = Tier(cloth, 618, 112, waves=5, fullness=0.5)
    petticoat = Tier(
        WHITE_CLOTH, 640, 120, top=560, top_radius=84, waves=10, wave_height=3, lace=LINEN
    )
    bows = adorned(skirt.row(3, down=0.86), lambda at: little_bow(at, MINT, width=30))
    return Clothes(
        outer=tiered(petticoat, skirt) + bows,
        bodice=bodice(cloth, both_sides(bodices.buttons(GOLD, top=356, x=13))),
        sleeve=sleeves.puffed_long(cloth, Cloth(BERRY), MINT),
        trimming=stack(
            bodices.shirt_collar(),
            little_bow((0, 314), MINT, width=34, tails=True),
            bodices.buckled_belt(NAVY),
        ),
    )


def cherry_dress() -> Clothes:
    """A shirt dress printed with cherries, with a swinging skirt and two pockets."""
    cloth = Cloth(MINT.paled(0.35), cherries())
    skirt = Tier(cloth, 650, 154, waves=6, wave_height=8, fullness=0.36)
    pocket = Cloth(BERRY, hearts(spacing=15)).cut(
        "M-17,0H17C20,36 -20,36 -17,0Z", stitches("M-17,6H17"), pen=1.5
    )
    placket = band("M0,430C0,500 0,600 0,690", LINEN, width=12)
    return Clothes(
        outer=stack(
            flounce(skirt, placket, skirt.border(BERRY.base, above=6, width=13)),
            bodices.buttons(BERRY, top=466, count=7, gap=29),
            both_sides(place(pocket, (56, 540), angle=-18)),
        ),
        bodice=bodice(
            cloth,
            band("M0,310C0,350 0,400 0,430", LINEN, width=12),
            bodices.buttons(BERRY, top=338, gap=26),
        ),
        sleeve=sleeves.short(cloth, BERRY, end=0.4),
        trimming=bodices.shirt_collar(Cloth(BERRY, dots(radius=1.2)))
        + bodices.sash(BERRY, knot=-20),
    )
