"""The bottoms. Trousers go inside boots, and skirts hang over them."""

from ..body import KNEE_Y, leg_edges, on_both_legs, round_leg
from ..geometry import pair, smooth_through
from ..ornaments import flower, heart, pearl, star
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from ..svg import Pen, both_sides, line, place, stack
from . import bodices
from .cloth import (
    BUTTER,
    CHIFFON,
    DENIM,
    ICE,
    LINEN,
    NAVY,
    PLUM,
    ROSE,
    TOFFEE,
    Cloth,
    Clothes,
    band,
    blossoms,
    dots,
    hearts,
    lace,
    little_bow,
    ribbing,
    spaced,
    stars,
    stitches,
    stripes,
    tartan,
    twinkles,
)
from .skirts import Tier, adorned, bubble, cascade, flounce, petals, pleated, tiered, tulle

FORK_Y = 526


def _trouser_leg(cloth: Cloth, *details: str, bottom: float, ease: float, flare: float = 0) -> str:
    """Draw the right half of a pair of trousers, `ease` wider than her leg and `flare` more below."""
    inner, outer = [], []
    for step in range(6):
        y = 556 + (bottom - 556) * step / 5
        inside, outside = leg_edges(y)
        room = ease + flare * step / 5
        inner.insert(0, (max(inside - room, -0.5 + step * 0.4), y))
        outer.append((outside + room + (5 - step) * 0.7, y))
    outer = [(43, 420), (55, 455), (60 + ease / 2, 495), *outer]
    inner.append((-1, FORK_Y))
    sag = ((inner[0][0] + outer[-1][0]) / 2, bottom + 7)
    outline = f"M-1,424L{pair(outer[0])}{smooth_through(outer)}Q{pair(sag)} {pair(inner[0])}{smooth_through(inner)}Z"
    knee = place(cloth.folds("M12,0C20,6 30,7 40,3", "M16,13C22,16 28,16 34,14"), (0, KNEE_Y))
    return cloth.cut(outline, knee, *details)


def _cuff(cloth: Cloth, top: float, *, depth: float, ease: float) -> str:
    """Draw a turn-up or a band round the right leg."""
    return cloth.cut(round_leg(top, top + depth, ease=ease), pen=1.5)


def _hip_pocket(ramp: Ramp) -> str:
    """Draw the stitched mouth of the right pocket."""
    return line("M24,436C26,456 38,468 60,470", ramp.pen(width=1.4)) + stitches(
        "M19,436C21,460 36,473 60,475", BUTTER.base
    )


def _waistband(ramp: Ramp) -> str:
    """Draw the band that shows below a short top."""
    return bodices.belt(ramp, depth=19, top=417)


def pleated_skirt() -> Clothes:
    """Pink tartan, pleated, with a bow."""
    skirt = Tier(
        Cloth(ROSE, tartan(PLUM.base, WHITE)),
        600,
        104,
        waves=8,
        wave_height=2,
        fullness=0.52,
        lace=LINEN,
    )
    return Clothes(outer=pleated(skirt) + _waistband(PLUM) + little_bow((26, 436), PLUM, width=34))


def jeans() -> Clothes:
    """Turned-up jeans with patches."""
    leg = _trouser_leg(
        Cloth(DENIM),
        _hip_pocket(DENIM),
        stitches("M57,480C58,560 48,640 46,690S42,760 39,790", BUTTER.base),
        bottom=790,
        ease=4.5,
    )
    patches = heart((-32, 640), PINK, radius=12, angle=-10) + star((32, 560), radius=12, angle=12)
    return Clothes(
        inner=stack(
            on_both_legs(leg, _cuff(Cloth(SKY.paled(0.45)), 780, depth=17, ease=6)),
            patches,
            _waistband(DENIM),
            pearl((0, 434), GOLD, radius=3.8),
        )
    )


def ruffle_skirt() -> Clothes:
    """Three sherbet ruffles."""
    cloths = (Cloth(BUTTER, dots()), Cloth(PEACH), Cloth(ROSE, dots()))
    return Clothes(outer=cascade(cloths, bottom=606, radius=122, lace=LINEN) + _waistband(MINT))


def sailor_shorts() -> Clothes:
    """Wide shorts with two rows of buttons."""
    braid = line("M0,603Q34,611 72,601M0,594Q34,602 72,592", Pen(WHITE, width=3))
    leg = _trouser_leg(
        Cloth(NAVY),
        braid,
        line("M30,436V500", NAVY.pen(width=1.3)),
        bodices.buttons(GOLD, top=452, gap=18, x=21),
        bottom=614,
        ease=6,
        flare=12,
    )
    return Clothes(inner=on_both_legs(leg) + _waistband(BERRY))


def tutu() -> Clothes:
    """Clouds of mint and blue net, scattered with stars."""
    cloths = (Cloth(LILAC), Cloth(ICE), Cloth(MINT, twinkles()))
    spangles = (
        star(at, radius=size)
        for at, size in (((-84, 548), 9), ((-30, 516), 7), ((22, 566), 10), ((80, 530), 7))
    )
    return Clothes(outer=stack(tulle(cloths, bottom=598, radius=150), *spangles, _waistband(GOLD)))


def starry_leggings() -> Clothes:
    """Leggings under a little frilled skirt."""
    leg = _trouser_leg(Cloth(PLUM, stars(BUTTER.base, spacing=28)), bottom=796, ease=3)
    edging = lace("M15,799C24,803 34,803 42,799", 5, ramp=CHIFFON)
    skirt = Tier(Cloth(ROSE), 536, 88, waves=6, wave_height=4, lace=LINEN)
    return Clothes(inner=on_both_legs(edging, leg), outer=flounce(skirt) + _waistband(PLUM))


def meadow_skirt() -> Clothes:
    """A long flowered skirt with a deep frill."""
    skirt = Tier(Cloth(SKY, blossoms()), 672, 118, waves=5, wave_height=3)
    frill = Tier(
        Cloth(LINEN, dots(SKY.base, radius=1.6)),
        716,
        136,
        top=630,
        top_radius=100,
        waves=9,
        wave_height=4,
    )
    ribbon = adorned(skirt.row(4, down=0.98), lambda at: little_bow(at, GOLD, width=30))
    return Clothes(outer=stack(tiered(frill, skirt), ribbon, _waistband(GOLD)))


def joggers() -> Clothes:
    """Soft trousers with side stripes and a drawstring."""
    stripe = line(
        "M42,424C56,460 60,500 59,550C58,610 50,660 49,700S47,770 42,800", Pen(WHITE, width=5)
    )
    leg = _trouser_leg(Cloth(MINT), stripe, bottom=796, ease=7)
    cord = both_sides(
        line("M0,434C14,426 18,444 0,434C6,444 8,454 7,464", Pen(WHITE, width=2.4)),
        pearl((7, 466), PINK, radius=3),
    )
    return Clothes(
        inner=stack(
            on_both_legs(leg, _cuff(ribbing(PINK), 790, depth=20, ease=4)), _waistband(PINK), cord
        )
    )


def bubble_skirt() -> Clothes:
    """A puffball with hearts."""
    frill = Tier(Cloth(CHIFFON), 602, 88, top=540, top_radius=64, waves=8, wave_height=3)
    return Clothes(
        outer=stack(
            flounce(frill),
            bubble(Cloth(LILAC, hearts()), bottom=582, radius=106),
            _waistband(PINK),
            little_bow((0, 437), PINK, width=50, tails=True),
        )
    )


def culottes() -> Clothes:
    """Wide striped trousers to the knee, with a tie belt."""
    cloth = Cloth(PEACH, stripes(width=4, angle=90))
    drape = cloth.folds("M20,440C24,520 28,620 30,706", "M34,440C48,520 60,620 68,704", width=6)
    leg = _trouser_leg(
        cloth,
        drape,
        line("M0,700Q46,710 100,698", Pen(BERRY.base, width=12)),
        bottom=704,
        ease=7,
        flare=36,
    )
    return Clothes(
        inner=stack(
            on_both_legs(leg),
            _waistband(BERRY),
            little_bow((-16, 436), BERRY, width=46, tails=True),
        )
    )


def button_skirt() -> Clothes:
    """A corduroy A-line with buttons and flowered pockets."""
    cloth = Cloth(TOFFEE, ribbing(TOFFEE).motif)
    skirt = Tier(cloth, 596, 88, waves=2, wave_height=1, lace=CREAM)
    pocket = Cloth(BUTTER).cut(
        "M-16,0H16V20C16,36 -16,36 -16,20Z", stitches("M-16,6H16", TOFFEE.shade), pen=1.4
    ) + flower((0, 18), BERRY, radius=9)
    placket = band("M0,430C0,480 0,560 0,620", TOFFEE, width=16)
    return Clothes(
        outer=stack(
            flounce(skirt, placket),
            bodices.buttons(CREAM, top=458, count=5, gap=33),
            both_sides(place(pocket, (43, 500), angle=-10)),
            _waistband(BERRY),
        )
    )


def tulip_skirt() -> Clothes:
    """Yellow petals over green leaves."""
    lining = Tier(Cloth(LEAF), 584, 90, waves=6)
    daisies = adorned(
        spaced("M-33,433C-14,440 14,440 33,433", 4), lambda at: flower(at, CREAM, radius=10)
    )
    return Clothes(
        outer=stack(
            flounce(lining),
            petals(Cloth(LEAF), bottom=628, radius=120, reach=3, stagger=0.5),
            petals(Cloth(GOLD), bottom=578, radius=110),
            _waistband(LEAF),
            daisies,
        )
    )


def capris() -> Clothes:
    """Dotted trousers gathered below the knee with bows."""
    cloth = Cloth(BERRY, dots(radius=3))
    leg = _trouser_leg(cloth, _hip_pocket(BERRY), bottom=712, ease=6, flare=2)
    hem = stack(
        lace("M8,724C20,729 38,729 51,724", 7),
        _cuff(Cloth(LINEN), 708, depth=13, ease=5),
        little_bow((51, 714), SKY, width=26, angle=20),
    )
    return Clothes(
        inner=on_both_legs(leg, hem) + _waistband(LINEN) + heart((0, 433), SKY, radius=7)
    )
