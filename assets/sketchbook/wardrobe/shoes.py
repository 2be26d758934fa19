"""Shoes and boots. Each is drawn for the right foot, from the front, and worn on both."""

from ..body import on_both_legs
from ..geometry import Curve, tube, widths
from ..ornaments import flower, heart, pearl, sparkle, star
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PINK, SKY, WHITE, Ramp
from ..shading import ball, cylinder, highlight, top_lit
from ..svg import Pen, circle, line, linear, path, place, rectangle, stack
from .cloth import (
    BUTTER,
    ICE,
    LINEN,
    NAVY,
    PLUM,
    ROSE,
    TOFFEE,
    Cloth,
    Clothes,
    band,
    dots,
    fur,
    little_bow,
    rose,
    stitches,
    twinkles,
)
from .critters import bunny_face

_TOE = "C9,838 7,850 10,861C14,876 53,877 57,861C58,848 47,838 42,824"
PUMP = f"M13,825{_TOE}C43,842 41,848 31,848C20,848 14,842 13,825Z"
FULL_SHOE = f"M12,822{_TOE}C36,816 19,816 12,822Z"


def _sole(ramp: Ramp, *, depth: float = 5) -> str:
    """Draw a sole of a given thickness."""
    outline = (
        f"M9,857V{861 + depth / 2}C12,{874 + depth} 55,{875 + depth} 58,{861 + depth / 2}V857Z"
    )
    return path(outline, cylinder(ramp), ramp.pen(width=1.6))


def _upper(cloth: Cloth, *details: str, cut: str = PUMP) -> str:
    """Draw the shoe itself, with a gleam on its toe."""
    gleam = highlight("M15,856C18,863 24,866 31,866", width=3.4, opacity=0.85)
    return cloth.cut(cut, *details, gleam, fill=ball(cloth.ramp), pen=1.8)


def _boot(cloth: Cloth, *details: str, top: float) -> str:
    """Draw a boot that is wide enough for trousers to tuck into."""
    outline = (
        f"M1,{top}Q29,{top + 9} 58,{top}C57,{top + (826 - top) * 0.4} 48,806 47,826"
        f"C50,838 59,848 57,861C53,877 14,876 10,861C7,850 8,838 8,826C7,806 2,{top + (826 - top) * 0.4} 1,{top}Z"
    )
    ankle = cloth.folds("M12,826C20,832 34,832 44,826", "M16,835C22,838 32,838 40,835", width=2.4)
    gleams = highlight("M15,854C18,862 24,865 31,865", width=3.4) + highlight(
        f"M12,{top + 14}C13,790 16,806 16,820", width=4, opacity=0.6
    )
    return cloth.cut(outline, ankle, *details, gleams)


def _laces(top: float, rows: int, colour: str = WHITE) -> str:
    """Draw crossed laces down the front of a shoe."""
    crossings = stack(
        *(f"M{22 + row * 0.3},{top + row * 7}l13,6m0,-6l-13,6" for row in range(rows))
    )
    return line(crossings, Pen(colour, width=1.9))


def _toe_cap(ramp: Ramp = LINEN) -> str:
    """Draw a rubber toe."""
    return path("M8,866C14,848 50,847 59,864V880H8Z", top_lit(ramp), ramp.pen(width=1.3))


def party_shoes() -> Clothes:
    """A strap and a gold bow."""
    return Clothes(
        inner=on_both_legs(
            _sole(PLUM, depth=3),
            _upper(Cloth(ROSE)),
            band("M12,832C22,828 33,828 44,831", ROSE),
            little_bow((32, 850), GOLD, width=28, angle=-6),
        )
    )


def trainers() -> Clothes:
    """Laced, with white toes and thick soles."""
    tongue = path("M19,848L18,816C22,809 34,809 37,816L40,848Z", top_lit(ICE), SKY.pen(width=1.3))
    return Clothes(
        inner=on_both_legs(
            _sole(LINEN, depth=8),
            _upper(Cloth(SKY), _toe_cap(), cut=FULL_SHOE),
            tongue,
            _laces(826, 3, PINK.shade),
            little_bow((28, 823), PINK, width=22),
        )
    )


def ballet_slippers() -> Clothes:
    """Satin, with ribbons wound round the ankle."""
    satin = LILAC.paled(0.2)
    ribbons = (
        band(spine, satin, width=4.4)
        for spine in (
            "M13,838C22,830 32,822 41,816",
            "M44,838C34,830 24,822 14,816",
            "M14,815C22,811 34,806 42,800",
            "M41,815C32,811 22,806 13,800",
        )
    )
    return Clothes(
        inner=on_both_legs(
            *ribbons,
            _upper(Cloth(satin)),
            little_bow((43, 800), satin, width=22, tails=True, angle=20),
            rose((32, 851), ROSE, radius=6.5),
        )
    )


def daisy_sandals() -> Clothes:
    """Open toes, and a daisy on each foot."""
    sole = tube(Curve("M11,856C9,877 56,878 56,856"), widths(4, 8, 8, 4), segments=10)
    straps = (
        band("M14,822C22,827 33,827 41,822", LEAF),
        band("M28,826C29,834 30,842 31,850", LEAF),
        band("M11,853C22,846 42,845 53,852", LEAF, width=8),
    )
    return Clothes(
        inner=on_both_legs(
            path(sole, top_lit(GOLD), GOLD.pen(width=1.5)),
            *straps,
            flower((32, 846), CREAM, radius=12),
        )
    )


def frog_boots() -> Clothes:
    """Green wellingtons that smile."""
    eyes = (
        circle((x, 841), 6.5, ball(LINEN), LEAF.pen(width=1.3))
        + circle((x + 0.5, 842), 3, NAVY.line)
        for x in (22, 41)
    )
    smile = line("M21,856Q33,866 46,856", LEAF.pen(width=1.7))
    return Clothes(
        outer=on_both_legs(
            _sole(GOLD, depth=7),
            _boot(Cloth(LEAF), smile, top=748),
            band("M0,749C16,756 42,756 59,749", GOLD, width=9),
            *eyes,
        )
    )


def snow_boots() -> Clothes:
    """Suede, with fur tops and pompoms."""
    pompoms = (
        line(f"M29,776L{x},{y}", ROSE.pen(width=1.4))
        + circle((x, y), 6, ball(ROSE), ROSE.pen(width=1.2))
        for x, y in ((20, 804), (37, 809))
    )
    return Clothes(
        outer=on_both_legs(
            _sole(CREAM, depth=7),
            _boot(Cloth(TOFFEE), stitches("M12,856C18,840 46,840 54,856"), top=770),
            *pompoms,
            fur("M6,770C18,777 40,777 53,770", width=19),
        )
    )


def bunny_slippers() -> Clothes:
    """Two rabbits."""
    return Clothes(
        outer=on_both_legs(
            _sole(ROSE, depth=6),
            _upper(Cloth(LINEN)),
            place(bunny_face(LINEN), (33, 856), scale=0.84),
        )
    )


def glass_slippers() -> Clothes:
    """Glittering ice blue, with a jewel and a string of pearls."""
    anklet = (pearl((x, 826 - (x - 27.5) ** 2 / 42), radius=2.9) for x in (15, 40, 20, 35, 25, 30))
    pointed = "M13,825C8,840 7,852 12,864C18,874 30,880 37,880C46,878 56,870 57,860C57,848 47,838 42,824C43,842 40,848 32,852C21,848 14,842 13,825Z"
    return Clothes(
        inner=on_both_legs(
            _upper(Cloth(ICE, twinkles()), cut=pointed),
            *anklet,
            heart((33, 856), SKY, radius=9),
            sparkle((48, 850), radius=7),
        )
    )


def cowgirl_boots() -> Clothes:
    """Red leather with a fringe and a star."""
    fringe = (
        line(f"M{x},756v{19 - abs(x - 29) / 6}", Pen(BUTTER.base, width=3.4))
        for x in range(5, 57, 6)
    )
    cuff = Cloth(CREAM).cut(
        "M0,738C12,738 22,742 29,750C36,742 46,738 59,738L57,756Q29,766 2,756Z", pen=1.5
    )
    return Clothes(
        outer=on_both_legs(
            _sole(TOFFEE),
            _boot(Cloth(BERRY), stitches("M14,858C22,846 42,846 53,858"), top=744),
            *fringe,
            cuff,
            star((28, 800), radius=11),
        )
    )


def roller_skates() -> Clothes:
    """White boots on sweet-coloured wheels."""
    wheels = (
        rectangle((x, 864), (15, 21), cylinder(ramp), ramp.pen(width=1.5), corner=6)
        for x, ramp in ((4, MINT), (47, GOLD))
    )
    rainbow = (
        line(f"M0,{y}Q29,{y + 8} 58,{y}", Pen(ramp.base, width=4.4))
        for y, ramp in ((780, PINK), (784, GOLD), (788, MINT))
    )
    return Clothes(
        outer=on_both_legs(
            *wheels,
            _sole(PINK),
            _boot(Cloth(LINEN), *rainbow, top=772),
            _laces(802, 6, PINK.base),
            pearl((33, 876), PINK, radius=7),
        )
    )


def lace_up_boots() -> Clothes:
    """Tall and plum-coloured, laced in gold."""
    tongue = path("M20,730H38L39,846H22Z", PLUM.light)
    return Clothes(
        outer=on_both_legs(
            _sole(NAVY, depth=6),
            _boot(Cloth(PLUM), tongue, _laces(746, 14, GOLD.shade), _toe_cap(LILAC), top=732),
            little_bow((29, 741), GOLD, width=32),
        )
    )


def ladybird_shoes() -> Clothes:
    """Red with spots and a T-bar."""
    straps = band("M28,828C29,836 30,842 31,850", NAVY) + band("M12,830C22,826 33,826 44,829", NAVY)
    return Clothes(
        inner=on_both_legs(
            _sole(NAVY, depth=4),
            _upper(
                Cloth(BERRY, dots(NAVY.line, radius=2.4)),
                line("M31,848L34,874", NAVY.pen(width=1.4)),
            ),
            straps,
            pearl((28, 828), GOLD, radius=3.4),
        )
    )


def winged_high_tops() -> Clothes:
    """Gold ankle trainers with little wings."""
    wing = path(
        "M44,826C46,810 56,800 70,796C71,803 68,807 64,809C68,812 65,818 59,818C61,824 52,829 44,826Z",
        linear(WHITE, ICE.base),
        ICE.pen(width=1.4),
    )
    high = (
        "M8,798Q28,806 48,798L46,826C50,838 59,848 57,861C53,877 14,876 10,861C7,850 9,838 9,826Z"
    )
    straps = (band(f"M10,{y}C20,{y + 4} 36,{y + 4} 46,{y}", MINT, width=7) for y in (812, 825, 838))
    return Clothes(
        outer=on_both_legs(
            wing, _sole(LINEN, depth=8), _upper(Cloth(GOLD), _toe_cap(), cut=high), *straps
        )
    )
