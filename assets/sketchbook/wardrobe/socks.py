"""Socks and tights. Each is drawn for the right leg, snug enough to go under any trousers."""

from ..body import ANKLE_Y, FOOT, SHORTS_HEM_Y, on_both_legs, round_leg
from ..ornaments import flower
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY
from ..shading import cylinder
from ..svg import Pen, clip, line, path, pattern, place, rectangle, stack
from .cloth import (
    BUTTER,
    CHIFFON,
    LINEN,
    NAVY,
    PLUM,
    ROSE,
    WHITE_CLOTH,
    Cloth,
    Clothes,
    argyle,
    dots,
    hearts,
    knit,
    lace,
    little_bow,
    ribbing,
    stars,
)
from .critters import kitten_face

EASE = 1


def _sock(cloth: Cloth, *details: str, top: float) -> str:
    """Draw a sock from a height down to the toes, with no seam at the ankle."""
    leg = round_leg(top, ANKLE_Y, ease=EASE)
    pen, fill = cloth.ramp.pen(width=4), cylinder(cloth.ramp)
    printed = rectangle((0, top - 5), (70, 880 - top), cloth.motif) if cloth.motif else ""
    return stack(
        line(leg, pen),
        line(FOOT, pen),
        path(FOOT, fill),
        path(leg, fill),
        clip(stack(printed, *details), leg, FOOT),
    )


def _welt(cloth: Cloth, top: float, depth: float = 11) -> str:
    """Draw the band that holds a sock up."""
    return cloth.cut(round_leg(top - 1, top + depth, ease=EASE + 1), pen=1.3)


def frilly_socks() -> Clothes:
    """White to the ankle, with a frill."""
    return Clothes(
        inner=on_both_legs(
            _sock(WHITE_CLOTH, top=794),
            lace("M14,802C22,806 34,806 43,802", 5),
            _welt(WHITE_CLOTH, 792, 8),
        )
    )


def rainbow_socks() -> Clothes:
    """Stripes of every colour, over the knee."""
    colours = (BERRY, PEACH, GOLD, LEAF, SKY, LILAC)
    bands = (
        rectangle((0, row * 13), (70, 13), ramp.base, opacity=0.85)
        for row, ramp in enumerate(colours)
    )
    cloth = Cloth(LINEN, pattern(*bands, tile=(70, 78)))
    return Clothes(inner=on_both_legs(_sock(cloth, top=652), _welt(ribbing(PINK), 652)))


def dotted_tights() -> Clothes:
    """Pink with white dots."""
    return Clothes(inner=on_both_legs(_sock(Cloth(ROSE.paled(0.2), dots()), top=SHORTS_HEM_Y)))


def sports_socks() -> Clothes:
    """White to the calf, with two stripes."""
    hoops = (
        line(f"M0,{y}Q29,{y + 8} 60,{y}", Pen(ramp.base, width=5))
        for y, ramp in ((760, BERRY), (770, SKY))
    )
    return Clothes(
        inner=on_both_legs(_sock(ribbing(LINEN), *hoops, top=746), _welt(Cloth(SKY), 746, 6))
    )


def kitten_socks() -> Clothes:
    """A kitten on each knee."""
    return Clothes(
        inner=on_both_legs(
            _sock(Cloth(LILAC), top=700),
            place(kitten_face(LILAC.paled(0.3)), (29.5, 704), scale=0.7),
        )
    )


def lace_socks() -> Clothes:
    """Knee socks with hearts, lace and a bow."""
    cloth = Cloth(CHIFFON, hearts(PINK.base, spacing=20))
    return Clothes(
        inner=on_both_legs(
            lace("M12,706C22,710 36,710 47,706", 6),
            _sock(cloth, top=708),
            _welt(Cloth(PINK), 709, 5),
            little_bow((36, 716), PINK, width=24, tails=True),
        )
    )


def argyle_socks() -> Clothes:
    """Mint diamonds to the knee."""
    return Clothes(
        inner=on_both_legs(
            _sock(Cloth(MINT, argyle(BUTTER.base)), top=716), _welt(ribbing(PEACH), 716, 14)
        )
    )


def starry_tights() -> Clothes:
    """Midnight blue with gold stars."""
    return Clothes(
        inner=on_both_legs(_sock(Cloth(NAVY, stars(GOLD.base, spacing=28)), top=SHORTS_HEM_Y))
    )


def leg_warmers() -> Clothes:
    """Knitted rings over white socks."""
    rings = (
        _welt(Cloth(ramp, knit(ramp)), 796 - row * 14, 16)
        for row, ramp in enumerate((PLUM, ROSE) * 3)
    )
    return Clothes(
        inner=on_both_legs(_sock(WHITE_CLOTH, top=790), *rings, flower((38, 736), CREAM, radius=9))
    )
