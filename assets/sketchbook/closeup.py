"""The girl as the spa and the make-up table see her: in a long bathrobe, her hair in a towel."""

from .cast import Girl
from .face import Lids, brows, irises, lids, plain_face, shadow_on_face, whites
from .geometry import fluffy, symmetric
from .hair import Lock, layered_locks, paired
from .ornaments import bow, heart, heart_outline, polka_dots
from .palette import LILAC, PINK, WHITE, Ramp, mix
from .portraits import TOWELLING
from .shading import glow, highlight, part, sliver, top_lit
from .svg import (
    Paint,
    Pen,
    blur,
    both_sides,
    circle,
    clip,
    line,
    linear,
    mirror,
    path,
    pattern,
    place,
    radial,
    stack,
)

FLEECE_PEN = Pen("#cf9ac2", width=2.4)
FLEECE_SHADE = "#e6c8ec"
LAPEL_TUFTS = ((92, 672), (112, 704), (96, 744), (70, 790), (36, 836), (-2, 880), (-34, 930))

ROBE_OUTLINE = symmetric(
    "M0,850 C40,790 70,720 66,648 C100,662 140,672 164,700 C170,800 166,900 160,1010 "
    "C180,1160 226,1500 240,1785 C140,1785 60,1785 0,1785"
)
SLEEVE_OUTLINE = (
    "M140,680C184,696 198,760 214,840C228,910 252,960 250,1010C246,1070 206,1130 180,1168"
    "L108,1124C130,1080 154,1040 156,1000C148,920 130,800 140,680Z"
)

# The towel's folds, from far to near: an outline, and the creases that run along it.
TURBAN_FOLDS = (
    (
        "M-96,96C-110,40 -40,16 20,22C90,26 126,62 104,110C40,150 -40,150 -96,96Z",
        ("M-70,96C-66,60 -30,42 10,40", "M-20,96C-10,66 30,50 74,56"),
    ),
    (
        "M-194,384C-226,340 -236,250 -204,170C-176,100 -110,58 -30,60C30,64 60,120 44,176"
        "C-80,150 -196,240 -194,384Z",
        (
            "M-198,350C-212,240 -150,130 -30,96",
            "M-188,340C-180,250 -110,170 0,142",
            "M-206,220C-180,140 -130,96 -70,78",
        ),
    ),
    (
        "M194,384C226,340 238,250 206,170C176,98 110,58 40,58C-10,62 -50,110 -44,168"
        "C80,150 196,240 194,384Z",
        (
            "M198,350C212,240 150,130 20,94",
            "M188,340C180,250 110,170 -10,134",
            "M208,220C184,140 136,96 80,76",
        ),
    ),
)
TURBAN_HEM = (
    "M-10,150 C110,150 216,230 208,380 C206,398 190,402 184,390 "
    "C184,270 110,196 -10,186 C-22,180 -22,158 -10,150"
)
HAIRLINE = Lock(
    "M0,170 C80,170 176,250 183,408",
    "M0,196 C30,226 96,232 134,268 C166,300 176,356 183,408",
    shines=(0.3,),
    strands=2,
    shine_reach=14,
)


def _heart_print() -> Paint:
    """Make the robe's print of white hearts and dots."""
    return pattern(
        path(heart_outline((11, 11), radius=5.5), WHITE, opacity=0.7),
        circle((33, 33), 2.6, WHITE, opacity=0.7),
        tile=(44, 44),
        angle=-12,
    )


def _fleece(loop: str, *details: str, bumps: int) -> str:
    """Draw a band of white fleece inside a clockwise loop."""
    outline = fluffy(loop, bumps=bumps, flatness=0.72, unevenness=0.22)
    return part(outline, linear(WHITE, WHITE, "#f7e6f5"), FLEECE_PEN, *details)


def _lapel() -> str:
    """Draw the right lapel, crossing to the left down to the belt, in head space."""
    return _fleece(
        "M62,636 C96,630 138,660 140,700 C136,790 30,900 -44,1004 "
        "C-56,1004 -70,1002 -80,996 C-60,910 -10,850 30,790 C62,740 72,690 62,636",
        blur(line("M142,700C136,790 30,900 -44,1004", Pen(FLEECE_SHADE, width=20)), radius=4),
        *(line(f"M{x},{y}q4,6 10,2", Pen("#e3c3e2", width=2)) for x, y in LAPEL_TUFTS),
        bumps=42,
    )


def _sleeve(ramp: Ramp) -> str:
    """Draw the right sleeve with its hand tucked into a pocket, in head space."""
    sleeve = part(
        SLEEVE_OUTLINE,
        linear(ramp.light, ramp.base, ramp.base),
        ramp.pen(width=2.8),
        path(SLEEVE_OUTLINE, _heart_print()),
        sliver("M146,730C142,830 156,920 164,1010", ramp.shade, width=22, opacity=0.5),
        sliver("M160,1004C180,996 198,1000 214,1012", ramp.line, width=3, opacity=0.6),
        highlight("M176,724C192,770 200,830 214,890", width=7, opacity=0.5),
    )
    cuff = _fleece(
        "M112,1102 C140,1108 176,1130 198,1156 C198,1176 184,1194 168,1198 "
        "C140,1186 106,1164 92,1142 C94,1124 100,1110 112,1102",
        bumps=15,
    )
    pocket = part(
        "M76,1146L178,1190C184,1250 170,1286 126,1286C86,1286 72,1240 76,1146Z",
        top_lit(ramp),
        ramp.pen(),
        heart((126, 1232), PINK, radius=17),
    )
    return stack(sleeve, cuff, pocket)


def _robe(ramp: Ramp) -> str:
    """Draw the belted bathrobe in full, in head space."""
    body = part(
        ROBE_OUTLINE,
        linear(ramp.light, ramp.base, ramp.base, ramp.base),
        ramp.pen(width=2.8),
        path(ROBE_OUTLINE, _heart_print()),
        glow((0, 800), (190, 190), ramp.shade, opacity=0.7),
        both_sides(sliver("M40,1030C54,1260 70,1560 80,1900", ramp.shade, width=16, opacity=0.4)),
        line("M-62,1020C-62,1260 -44,1560 -20,1785", ramp.pen()),
    )
    belt = part(
        "M-160,984Q0,1004 160,984L162,1026Q0,1048 -162,1026Z", top_lit(LILAC), LILAC.pen()
    ) + place(bow(LILAC, tails=True, line_width=1.8), (0, 1016), scale=1.4)
    lapel = _lapel()
    under_lapel = clip(mirror(lapel), "M-200,600H30V860L-40,950H-200Z")
    return stack(body, under_lapel, lapel, belt, both_sides(_sleeve(ramp)))


def _neck(girl: Girl) -> str:
    """Draw her neck and the top that she wears under the robe, in head space."""
    skin, top = girl.skin, girl.towel.paled(0.35)
    neck = part(
        "M-42,570C-38,620 -40,646 -76,664L0,760L76,664C40,646 38,620 42,570Z",
        skin.base,
        skin.pen(width=2.6),
        blur(path("M-70,560H70V618C30,650 -30,646 -70,606Z", skin.shade), radius=3),
    )
    neckline = "M-64,658C-56,722 56,722 64,658"
    shirt = part(
        f"{neckline}L100,680V900H-100V680Z",
        top_lit(top),
        top.pen(width=2.2),
        line(neckline, Pen(WHITE, width=14)),
    )
    return neck + shirt


def robed_body(girl: Girl) -> str:
    """Draw her from the neck down, in head space."""
    return _neck(girl) + _robe(TOWELLING)


def bust(girl: Girl) -> str:
    """Draw the bottom layer of a close-up, her robe and her plain face, in head space."""
    return robed_body(girl) + plain_face(girl)


def _towel_fold(outline: str, creases: tuple[str, ...], towel: Ramp) -> str:
    """Draw one dotted fold of the turban, in head space."""
    fill = radial(
        mix(towel.light, WHITE, 0.4), towel.light, towel.base, centre=(0.4, 0.25), radius=0.85
    )
    return part(
        outline,
        fill,
        towel.pen(width=2.6),
        path(outline, polka_dots(spacing=40, radius=4.5, inset=8), opacity=0.7),
        *(sliver(crease, towel.base, width=16, opacity=0.6) for crease in creases),
        *(sliver(crease, towel.shade, width=4, opacity=0.8) for crease in creases),
        *(place(highlight(crease, width=5, opacity=0.55), (-2, -11)) for crease in creases),
    )


def turban(girl: Girl) -> str:
    """Draw the towel wound round her hair, which just shows beneath it, in head space."""
    locks = paired(HAIRLINE)
    hem = _fleece(TURBAN_HEM, bumps=34)
    return stack(
        shadow_on_face(*(lock.outline for lock in locks)),
        layered_locks(locks, girl.hair),
        *(_towel_fold(outline, creases, girl.towel) for outline, creases in TURBAN_FOLDS),
        mirror(hem),
        hem,
        heart((0, 168), PINK, radius=27),
    )


def fresh_from_the_bath(girl: Girl, pose: Lids = Lids.OPEN) -> str:
    """Draw every layer of a close-up together, in head space."""
    return stack(
        bust(girl), whites(girl), irises(girl.iris), lids(girl, pose), brows(girl), turban(girl)
    )
