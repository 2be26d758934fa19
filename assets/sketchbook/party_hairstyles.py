"""More hairstyles, for the party. Each takes any hair colour; locks are listed from far to near."""

from dataclasses import replace

from .geometry import ORIGIN, Point, oval, symmetric
from .hair import Hairdo, Lock, layered_locks, paired, puff, reflections, single_lock
from .hairstyles import (
    BOB_CROWN,
    BOB_FRINGE_MIDDLE,
    BOB_FRINGE_SIDE,
    BRAID_LINK,
    BRAID_TUFT,
    CENTRE_PARTING,
    PONYTAIL_FRONT,
    WAVES_FRONT,
)
from .ornaments import bow, flower, pearl
from .palette import CREAM, GOLD, LILAC, MINT, PINK, HairRamp, Ramp
from .svg import both_sides, linear, path, place, stack

FEATHERED_FRINGE = (
    *paired(
        Lock(
            "M0,110 C80,110 150,180 156,300",
            "M0,120 C40,170 90,250 156,300",
            shines=(0.45,),
            strands=2,
            shine_reach=18,
        ),
        Lock(
            "M0,108 C66,124 104,200 88,282",
            "M0,116 C14,170 30,240 88,282",
            shines=(0.48,),
            strands=2,
            shine_reach=18,
        ),
    ),
    Lock(
        "M0,108 C50,150 46,230 6,288",
        "M0,108 C-52,150 -48,236 6,288",
        shines=(0.46,),
        shine_reach=18,
    ),
)
TENDRIL = Lock(
    "M170,300 C196,380 190,440 178,490 C170,524 176,548 196,562",
    "M160,300 C172,380 170,440 160,490 C154,530 170,556 196,562",
    shines=(0.4,),
    strands=1,
    shine_reach=16,
)


def _nape(hair: HairRamp) -> str:
    """Draw the dark hair behind the ears of a style that is tied up, in head space."""
    return path(oval((0, 330), (196, 190)), hair.shade, hair.pen())


def _scrunchie(centre: Point, ramp: Ramp, *, angle: float, beads: int = 5) -> str:
    """Draw a curved row of beads that ties hair, round a centre."""
    steps = (index - (beads - 1) / 2 for index in range(beads))
    row = (pearl((21 * step, 1.4 * step**2), ramp, radius=14) for step in steps)
    return place(stack(*row), centre, angle=angle)


# Pigtails

PIGTAIL = (
    Lock(
        "M150,150 C230,110 290,220 286,350 C284,450 310,520 290,590 C282,620 290,640 312,650",
        "M150,170 C200,190 206,300 206,400 C206,470 200,520 214,580 C228,640 276,664 312,650",
        shines=(0.3,),
        depth=0.3,
    ),
    Lock(
        "M150,140 C200,60 304,110 312,250 C316,340 296,400 322,470",
        "M156,160 C200,130 240,180 248,260 C256,360 268,450 322,470",
        shines=(0.3,),
        depth=0.05,
    ),
    Lock(
        "M152,146 C216,100 274,170 272,300 C270,400 284,480 262,560 C246,620 250,670 206,706",
        "M156,164 C200,170 214,240 214,330 C214,420 200,480 194,550 C190,610 226,650 206,706",
        shines=(0.24, 0.68),
    ),
)


def pigtails(hair: HairRamp) -> Hairdo:
    """Draw two high, bouncy tails and a feathered fringe, in head space."""
    locks = [*paired(*CENTRE_PARTING[:2]), *FEATHERED_FRINGE]
    tails = layered_locks(PIGTAIL, hair) + layered_locks(reflections(PIGTAIL), hair)
    ties = both_sides(_scrunchie((170, 152), MINT, angle=54, beads=4))
    return Hairdo(
        back=_nape(hair) + tails,
        front=layered_locks(locks, hair) + ties,
        accessory="",
        shadow_locks=locks,
    )


# Buns

BUN = (
    *paired(
        Lock(
            "M0,-70 C60,-80 104,-30 92,20 C86,46 64,66 30,72",
            "M0,-66 C30,-50 46,-20 46,10 C46,36 40,56 30,72",
            shines=(0.35,),
            depth=0.1,
            strands=2,
            shine_reach=14,
        ),
        Lock(
            "M0,-72 C44,-70 70,-26 60,20 C54,46 40,66 14,74",
            "M0,-70 C10,-50 16,-20 16,10 C16,36 16,56 14,74",
            shines=(0.33,),
            strands=2,
            shine_reach=14,
        ),
    ),
    Lock(
        "M0,-73 C36,-50 34,40 0,76",
        "M0,-73 C-36,-50 -34,40 0,76",
        shines=(0.3,),
        strands=2,
        shine_reach=14,
    ),
)


def ballet_bun(hair: HairRamp) -> Hairdo:
    """Draw one high bun ringed with pearls, and a loose tendril by each cheek, in head space."""
    locks = paired(TENDRIL, *CENTRE_PARTING)
    ring = _scrunchie((0, 82), CREAM, angle=0, beads=9)
    return Hairdo(
        back=_nape(hair) + place(layered_locks(BUN, hair), (0, 64), scale=0.92),
        front=layered_locks(locks, hair) + ring,
        accessory="",
        shadow_locks=locks,
    )


SHORT_FLICKS = (
    Lock(
        "M196,300 C222,400 206,470 226,520 C234,540 250,546 268,540",
        "M150,340 C150,420 140,500 170,556 C196,592 250,580 268,540",
        shines=(0.55,),
        depth=0.2,
    ),
    Lock(
        "M180,420 C186,480 170,540 186,580 C192,594 202,602 216,604",
        "M120,460 C110,520 110,570 140,606 C164,628 198,622 216,604",
        depth=0.35,
        strands=2,
    ),
)


def space_buns(hair: HairRamp) -> Hairdo:
    """Draw two little buns above short hair that flicks outwards, in head space."""
    locks = [*paired(*CENTRE_PARTING[:2]), *FEATHERED_FRINGE]
    mass = symmetric(
        "M0,110 C130,110 196,200 196,340 C196,460 190,580 130,606 C90,614 40,606 0,606"
    )
    bun = place(layered_locks(BUN, hair), (150, 100), scale=0.86, angle=38)
    return Hairdo(
        back=stack(
            path(mass, hair.line), layered_locks(paired(*SHORT_FLICKS), hair), both_sides(bun)
        ),
        front=layered_locks(locks, hair) + both_sides(_scrunchie((128, 122), GOLD, angle=36)),
        accessory="",
        shadow_locks=locks,
    )


# Long and straight

STRAIGHT_BACK = (
    Lock(
        "M190,220 C236,340 244,560 262,740 C266,776 262,800 250,818",
        "M150,300 C170,440 180,600 196,740 C202,780 224,806 250,818",
        shines=(0.6,),
        depth=0.25,
    ),
    Lock(
        "M190,380 C210,500 214,640 210,740 C208,780 198,806 180,822",
        "M130,420 C120,520 120,640 128,740 C132,780 152,808 180,822",
        shines=(0.45,),
        depth=0.15,
    ),
)
STRAIGHT_SIDE = Lock(
    "M0,96 C100,86 170,160 190,280 C204,400 200,600 196,690 C194,740 182,776 160,800",
    "M0,110 C76,130 132,200 154,290 C178,400 168,560 146,680 C140,730 146,770 160,800",
    shines=(0.2, 0.72),
)


def long_and_straight(hair: HairRamp) -> Hairdo:
    """Draw a sleek curtain of hair past the shoulders, with a full fringe, in head space."""
    mass = symmetric(
        "M0,110 C130,110 205,200 212,360 C216,520 230,700 200,790 C140,800 60,790 0,790"
    )
    locks = [*paired(BOB_CROWN, *BOB_FRINGE_SIDE), BOB_FRINGE_MIDDLE, *paired(STRAIGHT_SIDE)]
    return Hairdo(
        back=path(mass, linear(hair.shade, hair.line, hair.shade))
        + layered_locks(paired(*STRAIGHT_BACK), hair),
        front=layered_locks(locks, hair),
        accessory="",
        shadow_locks=locks,
    )


# A cloud of curls

CLOUD_BACK = ((150, 500, 84), (206, 400, 96), (208, 270, 104), (150, 156, 106))
CLOUD_FRINGE = ((192, 320, 48), (176, 250, 62), (128, 188, 72), (48, 158, 74))


def _curl_cluster(balls: tuple[tuple[int, int, int], ...], hair: HairRamp) -> str:
    """Draw puffs on both sides of the head; each ball is an x, a y and a radius."""
    return stack(
        *(
            place(puff(ORIGIN, hair, radius=100, seed=x + side), (x * side, y), scale=radius / 100)
            for x, y, radius in balls
            for side in (1, -1)
        )
    )


def curl_cloud(hair: HairRamp) -> Hairdo:
    """Draw a big round cloud of curls, in head space."""
    hairline = Lock(
        "M-184,380 C-200,100 200,100 184,380", "M-184,380 C-140,180 140,180 184,380", strands=0
    )
    return Hairdo(
        back=_curl_cluster(CLOUD_BACK, hair) + puff((0, 116), hair, radius=108, seed=3),
        front=_curl_cluster(CLOUD_FRINGE, hair),
        accessory="",
        shadow_locks=[hairline],
    )


# Ringlets

RINGLET_TURN = Lock(
    "M-38,-14 C-16,-34 34,-22 42,4 C46,18 42,28 34,34",
    "M-38,-14 C-50,6 -40,26 -16,34 C0,40 20,40 34,34",
    shines=(0.42,),
    strands=2,
    shine_reach=11,
)
RINGLET_TIP = Lock("M-16,0 C30,0 30,50 -14,62", "M-16,0 C4,20 8,44 -14,62", strands=1)


def _ringlet(top: Point, hair: HairRamp, *, turns: int, angle: float, depth: float) -> str:
    """Draw a corkscrew curl that narrows as it hangs from a point."""
    turn = single_lock(replace(RINGLET_TURN, depth=depth), hair)
    coils = [place(turn, (0, row * 44), scale=1.12 - row * 0.06) for row in range(turns)]
    tip = place(single_lock(RINGLET_TIP, hair), (4, turns * 44 - 30))
    return place(stack(tip, *reversed(coils)), top, angle=angle)


def ringlets(hair: HairRamp) -> Hairdo:
    """Draw corkscrew curls under a swept fringe, in head space."""
    mass = symmetric(
        "M0,110 C130,110 196,200 200,340 C204,480 200,600 170,670 C120,680 60,680 0,680"
    )
    curls = both_sides(
        _ringlet((112, 500), hair, turns=5, angle=-2, depth=0.45),
        _ringlet((206, 300), hair, turns=7, angle=-13, depth=0.2),
        _ringlet((178, 420), hair, turns=7, angle=-7, depth=0),
    )
    locks = reflections(WAVES_FRONT)
    ribbons = both_sides(place(bow(MINT, line_width=3.2), (214, 292), scale=0.66, angle=62))
    return Hairdo(
        back=path(mass, hair.line) + curls,
        front=layered_locks(locks, hair) + ribbons,
        accessory="",
        shadow_locks=locks,
    )


# One braid over the shoulder

SIDE_BRAID_PATH = (
    (150, 420),
    (170, 462),
    (178, 504),
    (176, 546),
    (168, 586),
    (160, 624),
    (152, 658),
)


def side_braid(hair: HairRamp) -> Hairdo:
    """Draw one thick braid, dotted with flowers, over the left shoulder, in head space."""
    link = single_lock(BRAID_LINK, hair)
    links = [
        place(link, at, scale=1.8 - row * 0.1, mirrored=row % 2 == 0)
        for row, at in enumerate(SIDE_BRAID_PATH)
    ]
    braid = stack(
        place(single_lock(BRAID_TUFT, hair), (150, 712), scale=0.9),
        *reversed(links),
        place(bow(LILAC, line_width=3), (150, 722), scale=0.72, angle=8),
        flower((196, 530), PINK, radius=17),
        flower((156, 612), CREAM, radius=14, angle=20),
        flower((170, 676), PINK, radius=12, angle=40),
    )
    return Hairdo(
        back=_nape(hair) + place(braid, mirrored=True),
        front=layered_locks(PONYTAIL_FRONT, hair),
        accessory="",
        shadow_locks=PONYTAIL_FRONT,
        over_shoulders=True,
    )
