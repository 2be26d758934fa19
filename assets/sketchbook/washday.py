"""Hair on its way through the spa: tousled, wet, conditioned and dry, in head space.

A spa model has one picture for each, in front of the face, so the hair behind is cut away
wherever her head and body are.
"""

from dataclasses import replace
from math import sin, tau
from random import Random

from .bath import bubble
from .cast import ANN, JANE, LISA, Girl
from .closeup import ROBE_OUTLINE, SLEEVE_OUTLINE
from .face import shadow_on_face, silhouette
from .geometry import Curve, Point, cubics, pair, points_of, symmetric, tube, widths
from .hair import Hairdo, Lock, layered_locks, paired
from .ornaments import sparkle
from .palette import GOLD, LEAF, PEACH, SKY, WHITE, HairRamp, Ramp, mix
from .shading import ball, highlight, part, sliver
from .svg import HOLE, Pen, both_sides, circle, clip, cut_out, line, linear, path, place, stack
from .toiletries import leaf

DUST = "#a8857c"
BALM = Ramp(light=WHITE, base="#ffe3f1", shade="#ffbfdf", line="#e68ab8")
NECK = "M-42,570C-38,620 -40,646 -76,664L-60,900H60L76,664C40,646 38,620 42,570Z"

EAR_Y = 400  # Hair below this line hangs free.
WET_LENGTHS = {LISA.number: 0.78, ANN.number: 0.66, JANE.number: 0.92}  # Shares of the longest.

WET_FRONT = (
    Lock(
        "M0,104 C70,84 156,118 188,204 C208,266 202,345 184,404",
        "M0,134 C70,124 140,170 165,250 C178,300 180,350 184,404",
        shines=(0.3, 0.62),
        depth=0.1,
        strands=4,
    ),
    Lock(
        "M0,128 C70,104 150,146 180,232 C198,290 196,352 182,406",
        "M0,168 C60,164 116,196 146,262 C164,306 170,366 182,406",
        shines=(0.36,),
        strands=4,
    ),
    Lock(
        "M0,160 C54,140 124,172 156,244 C176,292 186,380 168,470",
        "M0,196 C40,204 98,222 132,270 C162,316 170,400 168,470",
        shines=(0.26,),
        strands=3,
    ),
)
WET_BACK = (
    Lock(
        "M150,480 C146,560 150,620 140,670 C136,690 130,706 124,720",
        "M80,520 C76,580 90,620 96,660 C100,684 112,704 124,720",
        depth=0.7,
    ),
    Lock(
        "M196,260 C222,350 214,430 226,520 C234,590 240,650 228,716",
        "M160,280 C170,380 176,450 186,530 C194,600 214,660 228,716",
        shines=(0.62,),
        depth=0.25,
    ),
    Lock(
        "M190,380 C208,450 198,520 204,590 C210,660 204,720 186,770",
        "M150,400 C144,470 146,530 156,600 C164,660 184,720 186,770",
        shines=(0.5,),
        depth=0.1,
    ),
)
WET_MASS = symmetric(
    "M0,110 C130,110 195,200 196,340 C196,480 200,560 170,650 C150,700 60,690 0,690"
)

# A tuft that sticks up from the origin, and where tufts grow: a place, an angle and a size.
TUFT = Lock(
    "M-20,16 C-34,-30 -4,-70 40,-66", "M22,16 C2,-10 6,-50 40,-66", shines=(0.5,), strands=2
)
TUFTS = (
    ((-30, 112), -10, 1),
    ((58, 110), 24, 0.8),
    ((-132, 156), -50, 0.9),
    ((160, 180), 56, 0.95),
    ((-192, 280), -96, 0.85),
    ((198, 300), 100, 0.8),
)
FLYAWAYS = (
    "M-90,120C-120,70 -170,76 -160,108C-152,126 -128,108 -150,88",
    "M110,130C130,70 190,70 184,104C178,122 160,106 176,92",
    "M-190,230C-250,200 -268,250 -244,262C-226,266 -232,240 -256,236",
    "M196,250C250,224 272,270 250,284C232,290 236,262 262,262",
    "M-110,170C-60,200 -130,240 -84,268C-70,276 -62,264 -72,258",
    "M96,160C60,200 140,214 112,256",
)
LEAVES = (((-150, 200), LEAF, -130), ((104, 150), GOLD, -20), ((170, 290), PEACH, 30))
BALM_BUBBLES = (
    ((-110, 150), 15),
    ((-84, 128), 9),
    ((120, 170), 13),
    ((-206, 520), 12),
    ((204, 560), 14),
)


def _round_the_face(hairdo: Hairdo) -> str:
    """Flatten a hairdo into the one layer that is left to see around her face and body."""
    body = stack(path(ROBE_OUTLINE, HOLE), both_sides(path(SLEEVE_OUTLINE, HOLE)), path(NECK, HOLE))
    # The lapels' fleece stands a little proud of the shoulders.
    collar = both_sides(path("M60,634C96,626 140,654 146,700L60,760Z", HOLE))
    hidden_by = [silhouette()] if hairdo.over_shoulders else [silhouette(), body, collar]
    shadow = shadow_on_face(*(lock.outline for lock in hairdo.shadow_locks))
    return stack(cut_out(hairdo.back, *hidden_by), shadow, hairdo.front, hairdo.accessory)


def _toned(hair: HairRamp, towards: str, share: float, *, shine: str) -> HairRamp:
    """Shift the body of a hair colour, and give it another shine."""
    light, base, shade = (mix(tone, towards, share) for tone in hair.tones[:3])
    return replace(hair, light=light, base=base, shade=shade, shine=shine)


def tousled(girl: Girl) -> str:
    """Draw her own hair after a day in the garden: dull, sticking out and full of leaves."""
    hair = _toned(girl.hair, DUST, 0.2, shine=mix(girl.hair.light, DUST, 0.25))
    tuft = layered_locks([TUFT], hair)
    tufts = (
        place(tuft, at, scale=size, angle=angle, mirrored=angle < 0) for at, angle, size in TUFTS
    )
    mess = stack(
        *(sliver(curl, hair.line, width=6, segments=24) for curl in FLYAWAYS),
        *(sliver(curl, hair.light, width=3, segments=24) for curl in FLYAWAYS),
        *(place(leaf(ramp), at, scale=0.9, angle=angle) for at, ramp, angle in LEAVES),
    )
    hairdo = girl.hairstyle(hair)
    return _round_the_face(replace(hairdo, front=stack(*tufts, hairdo.front), accessory=mess))


def dried(girl: Girl) -> str:
    """Draw her own hair clean and gleaming."""
    gleams = (((-140, 170), 24), ((-104, 132), 12), ((168, 250), 18))
    twinkles = stack(*(sparkle(centre, radius=radius) for centre, radius in gleams))
    return _round_the_face(replace(girl.hairdo(), accessory=twinkles))


def _hanging(data: str, *, length: float, wind: float) -> str:
    """Shorten the part of a cubic path that hangs free, and blow it outwards."""

    def moved(point: Point) -> Point:
        x, y = point
        drop = max(y - EAR_Y, 0) * length
        return x + wind * drop**2 / 1500, min(y, EAR_Y) + drop * (1 - wind * 0.12)

    start, *rest = map(moved, points_of(data))
    return f"M{pair(start)}{cubics(rest)}"


def _wet_locks(girl: Girl, *, wind: float = 0) -> list[Lock]:
    """List the wet locks that hang behind her face, at her own length."""
    length = WET_LENGTHS.get(girl.number, 1)
    return paired(
        *(
            replace(
                lock,
                lit_edge=_hanging(lock.lit_edge, length=length, wind=wind),
                shaded_edge=_hanging(lock.shaded_edge, length=length, wind=wind),
            )
            for lock in WET_BACK
        )
    )


def drop(centre: Point, *, radius: float) -> str:
    """Draw a drop of water round a centre."""
    shape = "M0,-17C5,-7 10,-2 10,4A10,10 0 0 1 -10,4C-10,-2 -5,-7 0,-17Z"
    water = path(shape, ball(SKY.paled(0.3)), Pen(SKY.shade, width=1.4), opacity=0.85)
    return place(water + circle((-3.5, 2), 2.6, WHITE), centre, scale=radius / 10)


def wet(girl: Girl, *, wind: float = 0) -> str:
    """Draw her hair dark, flat and dripping; the drier's wind, up to 1, lifts its ends."""
    hair = _toned(girl.hair, girl.hair.line, 0.28, shine=mix(girl.hair.shine, SKY.light, 0.7))
    back, front = _wet_locks(girl, wind=wind), paired(*WET_FRONT)
    mass = _hanging(WET_MASS, length=WET_LENGTHS.get(girl.number, 1), wind=0)
    drips = (drop(lock.point(across=0.5, along=1), radius=8) for lock in back[2:])
    beads = (drop(at, radius=7) for at in ((-96, 150), (130, 180), (-172, 270), (50, 140)))
    return _round_the_face(
        Hairdo(
            back=stack(
                path(mass, linear(hair.shade, hair.line)), layered_locks(back, hair), *drips
            ),
            front=layered_locks(front, hair),
            accessory=stack(*beads),
            shadow_locks=front,
        )
    )


def _creamy(lock: Lock) -> str:
    """Draw a lock coated in conditioner and combed through."""
    combing = (
        sliver(lock.streak(across=across, start=0.05, end=0.95), BALM.shade, width=5, segments=10)
        for across in (0.35, 0.7)
    )
    gloss = highlight(lock.streak(across=0.18, start=0.15, end=0.7), width=7, opacity=1)
    return part(lock.outline, linear(BALM.light, BALM.base), BALM.pen(width=2), *combing, gloss)


def conditioned(girl: Girl) -> str:
    """Draw the coat of conditioner that fits her wet hair."""
    coat = Hairdo(
        back=stack(*map(_creamy, _wet_locks(girl)[2:])),
        front=stack(*map(_creamy, paired(*WET_FRONT))),
        accessory=stack(*(bubble(at, radius=radius) for at, radius in BALM_BUBBLES)),
        shadow_locks=(),
    )
    return place(_round_the_face(coat), opacity=0.9)


STREAMS = (
    "M20,104C120,96 196,170 204,290C210,400 216,500 222,640",
    "M16,134C100,130 166,200 180,300C190,400 178,520 186,660",
    "M10,166C70,170 130,210 154,290C166,340 170,400 166,470",
)


def running_water(phase: float) -> str:
    """Draw water streaming down her hair, a share of the way through its cycle."""
    chance = Random(1)
    layers = []
    for side in (False, True):
        for data in STREAMS:
            stream, start = Curve(data), chance.random()
            swell = [12 + 6 * sin((step / 3 - phase - start) * tau) for step in range(11)]
            band = tube(stream, widths(2, *swell, 3), segments=24)
            dashes = [(phase / 3 + start + step / 3) % 1 for step in range(3)]
            gleams = (
                highlight(lambda along, at=at, on=stream: on(at + along * 0.14), width=6, opacity=1)
                for at in dashes
            )
            x, y = stream(1)
            water = stack(
                path(band, SKY.light, opacity=0.5),
                line(band, Pen(SKY.base, width=1.5), opacity=0.7),
                clip(stack(*gleams), band),
                drop((x, y + 14 + 50 * ((phase + start) % 1)), radius=8),
            )
            layers.append(place(water, mirrored=side))
    return stack(*layers)
