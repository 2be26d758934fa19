"""Bodices, and the collars, fronts and belts that tell one from another."""

from ..geometry import symmetric
from ..ornaments import heart, pearl
from ..palette import GOLD, WHITE, Ramp
from ..shading import cylinder, glow, highlight, sliver, top_lit
from ..svg import Pen, both_sides, line, path, rectangle, stack
from .cloth import LINEN, WHITE_CLOTH, Cloth, band, lace, little_bow, ribbing

NECKLINE = "M-21,293C-18,314 18,314 21,293"
_TO_SHOULDER = "M0,308 C10,308 18,302 20,293 C33,297 46,301 53,311 "

FITTED = symmetric(_TO_SHOULDER + "C50,350 43,390 40,430 C26,434 12,435 0,435")
TUCKED = symmetric(
    _TO_SHOULDER + "C51,350 47,385 45,408 C45,416 43,420 40,422 C26,426 12,427 0,427"
)
LOOSE = symmetric(_TO_SHOULDER + "C51,350 48,380 49,405 C50,422 55,438 57,452 C40,460 18,462 0,462")


def bodice(cloth: Cloth, *details: str, cut: str = FITTED) -> str:
    """Draw the body of a dress or a top, with details kept inside it."""
    creases = cloth.folds("M38,378C34,396 32,408 31,422", "M50,345C45,352 42,358 40,366")
    chin_shadow = glow((0, 312), (44, 24), cloth.ramp.shade, opacity=0.45)
    return cloth.cut(cut, both_sides(creases), *details, chin_shadow)


def buttons(ramp: Ramp, *, top: float = 346, count: int = 3, gap: float = 20, x: float = 0) -> str:
    """Draw a column of round buttons."""
    return stack(*(pearl((x, top + row * gap), ramp, radius=3.5) for row in range(count)))


def ruffled_front(ramp: Ramp) -> str:
    """Draw a white panel with ruffled edges and gold buttons."""
    ruffle = lace("M22,312C20,345 17,385 15,426", 13, radius=4.6, ramp=ramp.paled(0.45))
    return stack(both_sides(ruffle), path("M-22,300L-14,436H14L22,300Z", "#fff4fa"), buttons(GOLD))


def laced_front(panel: Ramp, cord: Ramp) -> str:
    """Draw a tapering panel criss-crossed with cord."""
    rungs = [(338 + row * 19, 19 - row * 3) for row in range(5)]
    zigzag = stack(*(f"M{w},{y}L{3 - w},{y + 19}" for y, w in rungs[:-1]))
    return stack(
        path("M-27,300L-6,436H6L27,300Z", top_lit(panel), panel.pen(width=1.3)),
        both_sides(line(zigzag, Pen(cord.shade, width=2.2))),
        both_sides(*(pearl((w, y), cord, radius=2.4) for y, w in rungs)),
    )


def yoke(cloth: Cloth, edge: Ramp) -> str:
    """Draw a yoke across the shoulders with a curved, trimmed edge."""
    seam = "M0,344C20,344 42,336 54,322"
    outline = symmetric(f"{seam} C54,310 54,300 54,285 C30,285 10,285 0,285")
    return cloth.cut(outline, fill=top_lit(cloth.ramp), pen=1) + band(
        "M-54,322C-34,351 34,351 54,322", edge, width=4.5
    )


def crossed_front(edge: Ramp) -> str:
    """Draw the edges of a wrapped front, over a white undershirt."""
    return stack(
        path("M-24,290L0,340L24,290Z", WHITE),
        band("M-24,292C-18,314 -8,330 4,344", edge, width=9),
        band("M24,292C16,326 -10,360 -44,396", edge, width=9),
    )


def neckband(ramp: Ramp) -> str:
    """Draw the plain band of a T-shirt's neck."""
    return band("M-22,294C-17,316 17,316 22,294", ramp, width=6)


def round_collar(cloth: Cloth = WHITE_CLOTH) -> str:
    """Draw a flat collar with two round flaps."""
    flap = "M0,309C10,307 18,301 20,292C28,293 35,297 38,302C40,324 10,336 0,309Z"
    return both_sides(cloth.cut(flap, fill=top_lit(cloth.ramp), pen=1.6))


def brooch(ramp: Ramp) -> str:
    """Draw a heart at her throat."""
    return heart((0, 313), ramp, radius=6.5)


def shirt_collar(cloth: Cloth = WHITE_CLOTH) -> str:
    """Draw a collar with two points."""
    flap = "M0,310C9,305 15,298 17,288C24,291 30,295 33,300C31,311 25,322 18,330Z"
    return both_sides(cloth.cut(flap, fill=top_lit(cloth.ramp), pen=1.5))


def sailor_collar(cloth: Cloth, *, tie: Ramp) -> str:
    """Draw a broad striped collar with a knotted scarf."""
    stripe = line("M4,346C24,338 42,326 49,308", Pen(WHITE, width=2.2))
    flap = "M0,340C10,324 18,308 20,292C34,296 48,300 56,309C48,332 24,346 0,354Z"
    return stack(
        both_sides(cloth.cut(flap, stripe, fill=top_lit(cloth.ramp), pen=1.6)),
        little_bow((0, 351), tie, width=44, tails=True),
    )


def roll_neck(ramp: Ramp) -> str:
    """Draw a ribbed collar that stands up round her neck."""
    outline = "M-20,284C-10,291 10,291 20,284C25,290 26,298 24,304C12,316 -12,316 -24,304C-26,298 -25,290 -20,284Z"
    return ribbing(ramp).cut(outline, pen=1.6)


def lace_collar(ramp: Ramp = LINEN) -> str:
    """Draw a scalloped collar."""
    return stack(
        lace("M-29,300C-24,326 24,326 29,300", 10, radius=5.4, ramp=ramp),
        band("M-24,295C-19,318 19,318 24,295", ramp, width=9),
    )


def belt(ramp: Ramp, *, depth: float = 18, top: float = 414) -> str:
    """Draw a band round her waist."""
    bottom = top + depth
    outline = f"M-43,{top}C-20,{top + 6} 20,{top + 6} 43,{top}V{bottom}C20,{bottom + 7} -20,{bottom + 7} -43,{bottom}Z"
    middle = top + depth / 2
    crease = sliver(
        f"M-40,{middle}C-20,{middle + 6} 10,{middle + 6} 36,{middle + 1}", ramp.shade, width=2.2
    )
    return Cloth(ramp).cut(outline, crease if depth > 14 else "", fill=cylinder(ramp), pen=1.7)


def sash(ramp: Ramp, *, knot: float = 18) -> str:
    """Draw a belt tied in a bow, so far right of the middle."""
    return belt(ramp) + little_bow((knot, 427), ramp, width=66, tails=True, angle=-knot / 2)


def buckled_belt(ramp: Ramp) -> str:
    """Draw a narrow belt with a gold buckle."""
    return stack(
        belt(ramp, depth=12, top=420),
        rectangle((-9, 422), (18, 17), top_lit(GOLD), GOLD.pen(width=1.3), corner=4),
        rectangle((-4.5, 426.5), (9, 8), ramp.shade, corner=2),
        highlight("M-7,430C-7,425 -5,424 2,424", width=1.8),
    )


def ribbed_hem(ramp: Ramp) -> str:
    """Draw the band that finishes a loose top."""
    return ribbing(ramp).cut(
        "M-56,444C-30,454 30,454 56,444L58,456C30,467 -30,467 -58,456Z", pen=1.6
    )
