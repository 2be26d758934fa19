"""Handbags. Each is drawn hanging from the origin, and then put into her hand."""

from ..body import GRIP
from ..geometry import oval, rounded_box
from ..ornaments import flower, heart, heart_outline, pearl, star, star_outline
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, Ramp
from ..shading import ball, highlight, top_lit
from ..svg import Pen, both_sides, ellipse, line, path, place, stack
from .cloth import (
    BUTTER,
    ICE,
    NAVY,
    PLUM,
    ROSE,
    TOFFEE,
    Cloth,
    Clothes,
    argyle,
    band,
    gingham,
    lace,
    little_bow,
    rose,
    spaced,
    stitches,
    twinkles,
)
from .critters import bear_face, features, kitten_face

HANDLE = "M-21,50C-24,-16 24,-16 21,50"


def _held(*layers: str) -> Clothes:
    """Hang a bag from her fingers."""
    return Clothes(outer=place(stack(*layers), GRIP))


def _handle(ramp: Ramp) -> str:
    """Draw a plain handle."""
    return line(HANDLE, ramp.pen(width=6.4)) + line(HANDLE, Pen(ramp.base, width=3.6))


def _beads(ramp: Ramp = CREAM) -> str:
    """Draw a handle of beads."""
    return stack(*(pearl(at, ramp, radius=3.8) for at in spaced(HANDLE, 18)))


def _plump(cloth: Cloth, outline: str, *details: str) -> str:
    """Draw the rounded body of a bag."""
    return cloth.cut(outline, *details, fill=ball(cloth.ramp))


def clasp_bag() -> Clothes:
    """Sky blue, with a scalloped flap and a heart."""
    body = _plump(
        Cloth(SKY), "M-29,40H29C37,58 44,94 28,94H-28C-44,94 -37,58 -29,40Z", stitches("M-34,86H34")
    )
    flap = Cloth(ICE).cut(
        "M-29,40H29L34,58C20,76 -20,76 -34,58Z",
        highlight("M-25,46C-18,44 -8,44 0,44", width=3),
        pen=1.6,
    )
    return _held(
        _handle(GOLD), body, lace("M-31,60C-18,75 18,75 31,60", 9), flap, heart((0, 68), radius=9)
    )


def heart_bag() -> Clothes:
    """A quilted heart on a string of pearls."""
    gleam = highlight("M-31,58C-31,48 -24,42 -15,43", width=5)
    body = _plump(Cloth(BERRY, argyle(BERRY.light)), heart_outline((0, 68), radius=38), gleam)
    return _held(_beads(), body, little_bow((0, 52), GOLD, width=34))


def flower_basket() -> Clothes:
    """Wicker, full of flowers."""
    blooms = (
        flower(at, ramp, radius=13)
        for at, ramp in (((-25, 49), LILAC), ((25, 49), SKY), ((-9, 42), CREAM), ((10, 46), PINK))
    )
    wicker = Cloth(TOFFEE, gingham(BUTTER.light, check=5)).cut(
        "M-36,56H36C35,82 30,96 20,97H-20C-30,96 -35,82 -36,56Z"
    )
    return _held(
        _handle(TOFFEE),
        *blooms,
        wicker,
        band("M-38,57C-14,62 14,62 38,57", TOFFEE, width=8),
        little_bow((0, 66), BERRY, width=30, tails=True)
    )


def kitten_bag() -> Clothes:
    """A ginger kitten with a bell."""
    return _held(
        _handle(PINK),
        place(kitten_face(PEACH), (0, 70), scale=1.25),
        pearl((0, 101), GOLD, radius=6),
    )


def melon_bag() -> Clothes:
    """A slice of watermelon."""
    pips = (
        ellipse(at, (2, 3.4), NAVY.line, angle=-at[0])
        for at in spaced("M-23,55C-14,74 14,74 23,55", 5)
    )
    rind = _plump(Cloth(LEAF), "M-43,46H43C43,108 -43,108 -43,46Z")
    flesh = path("M-35,46H35C35,95 -35,95 -35,46Z", top_lit(BERRY), Pen(LEAF.light, width=3.4))
    return _held(
        _handle(LEAF), rind, flesh, *pips, band("M-43,46C-14,46 14,46 43,46", GOLD, width=4)
    )


def star_bag() -> Clothes:
    """A smiling star."""
    body = _plump(
        Cloth(GOLD),
        star_outline((0, 68), radius=47),
        highlight("M-30,58C-22,56 -14,54 -9,46", width=4),
    )
    return _held(_beads(LILAC), body, place(features(), (0, 71), scale=0.85))


def satchel() -> Clothes:
    """Mint, with two buckled straps."""
    strap = band("M18,42C18,56 18,70 18,84", TOFFEE, width=7) + path(
        rounded_box((12, 68), (12, 10), corner=2), top_lit(GOLD), GOLD.pen(width=1.2)
    )
    body = Cloth(MINT).cut(rounded_box((-39, 42), (78, 54), corner=9))
    flap = Cloth(MINT.paled(0.35)).cut(
        rounded_box((-40, 40), (80, 34), corner=10),
        stitches("M-35,46V62Q-35,69 -28,69H28Q35,69 35,62V46", MINT.shade),
        pen=1.6,
    )
    return _held(_handle(TOFFEE), body, flap, both_sides(strap), flower((0, 56), PINK, radius=9))


def velvet_pouch() -> Clothes:
    """A drawstring purse with a tassel."""
    cloth = Cloth(PLUM, twinkles())
    cords = both_sides(line("M0,0L13,46", Pen(GOLD.shade, width=2.4)))
    neck = Cloth(ROSE).cut("M-13,50L-24,32Q-16,25 -9,31Q0,23 9,31Q16,25 24,32L13,50Z", pen=1.5)
    body = _plump(
        cloth,
        "M-13,48C-46,66 -44,102 0,102C44,102 46,66 13,48Z",
        both_sides(cloth.folds("M5,50C12,60 16,72 16,86")),
    )
    tassel = path("M0,100L-7,120H7Z", top_lit(GOLD), GOLD.pen(width=1.2)) + pearl(
        (0, 104), GOLD, radius=4
    )
    return _held(
        cords,
        neck,
        body,
        tassel,
        band("M-15,48C-5,51 5,51 15,48", GOLD),
        rose((0, 52), ROSE, radius=8),
    )


def teddy_bag() -> Clothes:
    """A teddy bear with a bow tie."""
    paw = path(oval((17, 104), (10, 8)), ball(TOFFEE), TOFFEE.pen(width=1.5))
    tummy = _plump(Cloth(TOFFEE), oval((0, 90), (23, 20)), star((0, 96), CREAM, radius=8))
    return _held(
        _handle(SKY),
        tummy,
        both_sides(paw),
        place(bear_face(TOFFEE), (0, 58), scale=1.05),
        little_bow((0, 82), SKY, width=28),
    )
