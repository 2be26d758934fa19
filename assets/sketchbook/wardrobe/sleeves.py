"""Sleeves. Each is cut along whichever arm it is given, so it suits every pose."""

from math import cos, radians, sin

from ..body import ARM_WIDTHS, Arm
from ..geometry import Point, Profile, frill, pair, smooth_through, widths
from ..palette import WHITE, Ramp
from ..shading import ball, highlight, top_lit
from ..svg import Pen, blur, line, path, place, stack
from .cloth import LINEN, Cloth, Sleeve, band, fur, lace, ribbing

WRIST = 0.92  # Where long sleeves end, leaving room for a bracelet.


def _beside(arm: Arm, progress: float, out: float, down: float = 0) -> Point:
    """Find a point so far out from the middle of the arm, and so far towards the hand."""
    x, y = arm.spine(progress)
    turn = radians(arm.angle_at(progress))
    return x + out * cos(turn) - down * sin(turn), y + out * sin(turn) + down * cos(turn)


def _outline(arm: Arm, end: float, profile: Profile) -> str:
    """Outline a sleeve from a round shoulder to a curved hem a share of the way down the arm."""
    shares = [step / 8 for step in range(9)]
    inner = [_beside(arm, end * share, -profile(share) / 2) for share in shares]
    outer = [_beside(arm, end * share, profile(share) / 2) for share in reversed(shares)]
    reach = profile(0) / 2
    cap = (_beside(arm, 0, side * reach, -22 - reach * 0.1) for side in (1, -1))
    return (
        f"M{pair(inner[0])}{smooth_through(inner)}Q{pair(_beside(arm, end, 0, 6))} {pair(outer[0])}"
        f"{smooth_through(outer)}C{' '.join(map(pair, cap))} {pair(inner[0])}Z"
    )


def _tube(arm: Arm, cloth: Cloth, end: float, profile: Profile, *details: str) -> str:
    """Draw the cloth of a sleeve: lit along its top, shaded beneath and creased at the elbow."""
    ramp = cloth.ramp
    shares = [step / 6 for step in range(7)]

    def along(side: float) -> str:
        """Run down the sleeve, from -1 at its inner edge to 1 at its outer."""
        points = [_beside(arm, end * share, side * profile(share) / 2) for share in shares]
        return f"M{pair(points[0])}{smooth_through(points)}"

    shading = stack(
        line(along(-0.9), Pen(ramp.shade, width=12), opacity=0.85),
        line(along(0.35), Pen(ramp.light, width=8), opacity=0.7),
    )
    creases = cloth.folds("M-15,-5C-8,-6 -2,-3 4,1", "M-15,3C-9,2 -4,4 0,8", width=2.4)
    return cloth.cut(
        _outline(arm, end, profile),
        blur(shading, radius=2.5),
        arm.carry(creases, 0.47 if end > 0.55 else 0.1),
        *details,
        fill=ramp.base,
    )


def _cuff(cloth: Cloth, half_width: float, depth: float) -> str:
    """Draw a cuff that ends just below the origin."""
    w = half_width
    outline = f"M{-w},{3 - depth}Q0,{8 - depth} {w},{3 - depth}V3Q0,8 {-w},3Z"
    return cloth.cut(outline, pen=1.4)


def _edging(half_width: float, ramp: Ramp = LINEN) -> str:
    """Draw lace for a hem that passes through the origin."""
    w = half_width - 3
    return lace(f"M{-w},3C{-w / 2},7 {w / 2},7 {w},3", round(w / 3.4) + 1, ramp=ramp)


def _puff(cloth: Cloth, cuff: Ramp) -> str:
    """Draw a gathered ball of cloth round the origin, with a band below it."""
    gathers = (f"M{x * 0.7},18C{x},10 {x * 1.2},2 {x * 1.1},-8" for x in (-10, 1, 12))
    puff = cloth.cut(
        "M-16,16C-26,2 -22,-25 -2,-26C21,-27 28,2 17,16C6,20 -6,20 -16,16Z",
        cloth.folds(*gathers, width=2.8),
        highlight("M-8,-19C0,-23 10,-20 15,-13", width=3.5, opacity=0.7),
        fill=ball(cloth.ramp),
    )
    return puff + band("M-17,16C-6,20 6,20 18,16", cuff)


def puffed(cloth: Cloth, cuff: Ramp) -> Sleeve:
    """A short puffed sleeve with a frilled cuff."""
    edging = path(
        f"M-17,16L-16,26{frill((-16, 26), step=6.6, sag=2)}L17,16Z", WHITE, LINEN.pen(width=1.3)
    )
    return Sleeve(lambda arm: arm.carry(edging + _puff(cloth, cuff), 0.06), gathered=True)


def puffed_long(puff: Cloth, cloth: Cloth, cuff: Ramp) -> Sleeve:
    """A puff at the shoulder above a fitted sleeve that ends in lace."""

    def draw(arm: Arm) -> str:
        return stack(
            arm.carry(_edging(13), WRIST - 0.02),
            _tube(arm, cloth, WRIST - 0.02, lambda share: ARM_WIDTHS(share * WRIST) + 5),
            arm.carry(_puff(puff, cuff), 0.06),
        )

    return Sleeve(draw, gathered=True)


def short(cloth: Cloth, hem: Ramp, *, end: float = 0.26) -> Sleeve:
    """A T-shirt's sleeve, with a band at its hem."""

    def draw(arm: Arm) -> str:
        sleeve = _tube(arm, cloth, end, widths(34, 35, 35))
        return sleeve + arm.carry(_cuff(Cloth(hem), 18, 6), end)

    return Sleeve(draw)


def flutter(cloth: Cloth, under: Cloth) -> Sleeve:
    """Two ruffles, one over the other."""

    def ruffle(layer: Cloth, reach: float, drop: float) -> str:
        hem = frill((-16, drop), step=(reach + 16) / 5, sag=5, flatness=0.75)
        outline = f"M-4,-19C-14,-16 -17,0 -16,{drop}{hem}C{reach - 3},0 16,-22 -4,-19Z"
        gathers = (f"M{x * 0.2},-12C{x * 0.6},-4 {x * 0.9},4 {x},{drop + 5}" for x in (0, 9, 18))
        return layer.cut(
            outline, layer.folds(*gathers, width=2.4), fill=top_lit(layer.ramp), pen=1.6
        )

    art = ruffle(under, 25, 22) + ruffle(cloth, 26, 9)
    return Sleeve(lambda arm: arm.carry(art, 0.01), gathered=True)


def petalled(cloth: Cloth) -> Sleeve:
    """Three petals that cap the shoulder."""
    petal = cloth.cut(
        "M0,0C-17,6 -17,34 0,47C17,34 17,6 0,0Z",
        cloth.folds("M0,6C1,16 1,28 0,40", width=2.2),
        fill=top_lit(cloth.ramp),
        pen=1.6,
    )
    art = stack(*(place(petal, (-2, -20), angle=turn) for turn in (14, -32, -9)))
    return Sleeve(lambda arm: arm.carry(art, 0.02), gathered=True)


def long(cloth: Cloth, cuff: Ramp) -> Sleeve:
    """A fitted sleeve with a ribbed cuff."""

    def draw(arm: Arm) -> str:
        sleeve = _tube(arm, cloth, WRIST, widths(34, 33, 30, 29, 25))
        return sleeve + arm.carry(_cuff(ribbing(cuff), 12.5, 11), WRIST)

    return Sleeve(draw)


def bishop(cloth: Cloth, cuff: Cloth) -> Sleeve:
    """A full sleeve gathered into a cuff."""

    def draw(arm: Arm) -> str:
        gathers = cloth.folds(
            *(f"M{x / 2},0C{x},-8 {x},-18 {x},-30" for x in (-9, 0, 9)), width=2.4
        )
        profile = widths(34, 34, 32, 32, 35, 39, 39, 25)
        sleeve = _tube(arm, cloth, WRIST - 0.05, profile, arm.carry(gathers, WRIST - 0.05))
        return sleeve + arm.carry(_cuff(cuff, 12, 12), WRIST)

    return Sleeve(draw)


def bell(cloth: Cloth, trim: Ramp, *, furry: bool = False) -> Sleeve:
    """A sleeve that widens below the elbow to a trimmed hem."""
    end = 0.8

    def draw(arm: Arm) -> str:
        drape = cloth.folds(*(f"M{x / 3},-44C{x / 2},-28 {x},-12 {x},4" for x in (-11, 9)))
        sleeve = _tube(arm, cloth, end, widths(34, 33, 30, 34, 47), arm.carry(drape, end))
        if furry:
            return sleeve + arm.carry(fur("M-20,1C-8,5 8,5 20,1", width=12, ramp=trim), end)
        hem = band("M-24,0C-10,4 10,4 24,0", trim, width=6)
        return stack(arm.carry(_edging(25), end), sleeve, arm.carry(hem, end))

    return Sleeve(draw)


def roomy(cloth: Cloth, cuff: Cloth, *, quilted: bool = False) -> Sleeve:
    """A coat's sleeve, wide enough to go over any other."""

    def draw(arm: Arm) -> str:
        seam = cloth.folds("M-28,-3C-10,5 10,5 28,-3") + highlight(
            "M-4,-9C2,-7 9,-8 15,-11", width=4
        )
        seams = (arm.carry(seam, step * 0.15) for step in range(1, 6) if quilted)
        profile = widths(49, 57, 49, 43, 42, 44, 49, 47, 32)
        sleeve = _tube(arm, cloth, WRIST - 0.02, profile, *seams)
        return sleeve + arm.carry(_cuff(cuff, 16, 12), WRIST + 0.01)

    return Sleeve(draw)
