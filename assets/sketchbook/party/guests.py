"""The six friends who may come to the party, in figure space. They share the girls' face."""

from collections.abc import Callable
from dataclasses import dataclass, replace

from .. import headwear, party_hairstyles, playthings, scenery
from ..body import (
    CURLED_HAND,
    HOLDING_ARM,
    RAISED_ARM,
    RELAXED_HAND,
    RESTING_ARM,
    SOLE_Y,
    SPREAD_HAND,
    WAVING_ARM,
    Arm,
    Pose,
)
from ..cast import ANN, EMMA, JANE, LISA, SARAH, Girl
from ..face import SMALL_HEAD_LINE_WEIGHT
from ..figure import full_length, onto_neck, small_head
from ..geometry import symmetric
from ..hair import Hairdo, Lock, layered_locks, puff
from ..ornaments import flower, star
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, HairRamp, IrisRamp
from ..props import square_gift
from ..salon import CHESTNUT, COCOA, GINGER
from ..shading import ball, glow, ground_shadow, highlight
from ..svg import NO_FILL, Pen, both_sides, circle, line, line_weight, path, place, stack
from ..wardrobe import bodices, bottoms, cloth, coats, shoes, sleeves, socks, tops
from ..wardrobe.bodices import LOOSE, TUCKED, bodice
from ..wardrobe.cloth import BUTTER, LINEN, NAVY, PLUM, WHITE_CLOTH, Cloth, Clothes
from ..wardrobe.critters import bear_face
from ..wardrobe.outfits import Outfit
from ..wardrobe.skirts import Tier, flounce, pleated, tiered

INK = HairRamp(shine="#9fa8d6", light="#4d4666", base="#332c47", shade="#231d33", line="#171226")
HONEY = HairRamp(shine="#fff0c9", light="#e8b56b", base="#cc9148", shade="#a16632", line="#704020")
BROWN_EYES = IrisRamp(light="#e8b07a", base="#8a4f2b", dark="#3a1c14")
DEEP_SKIN = replace(LISA.skin, light="#ad7550", base="#8f573a", shade="#6e3c2c", line="#47221c")

ON_HIP = Arm(
    course="M46,321 C62,338 84,356 96,378 C102,394 84,410 66,420", hand=CURLED_HAND, wrist_bend=-8
)
CARRYING = Arm(
    course="M46,321 C56,345 68,376 72,404 C75,426 68,442 54,452", hand=RELAXED_HAND, wrist_bend=-14
)
OUTSTRETCHED = Arm(
    course="M46,322 C66,336 86,350 106,358 C122,364 138,364 154,360",
    hand=SPREAD_HAND,
    wrist_bend=14,
)
LIFTING = replace(WAVING_ARM, hand=CURLED_HAND)
LIFTED_GRIP = (143, 262)

# Hair

TOUSLED = (
    Lock(
        "M-40,96 C-150,70 -232,190 -184,400",
        "M-40,150 C-120,170 -166,270 -184,400",
        shines=(0.4,),
        depth=0.15,
    ),
    Lock(
        "M-40,96 C120,40 240,180 184,400",
        "M-40,150 C100,140 160,260 184,400",
        shines=(0.45,),
        depth=0.15,
    ),
    Lock("M-50,120 C-60,70 -30,40 20,34", "M-10,120 C-16,84 -4,56 20,34", strands=1),
    Lock("M-30,120 C0,70 60,50 112,66", "M20,130 C44,96 76,76 112,66", strands=1),
    Lock(
        "M-44,110 C-130,100 -190,190 -204,290",
        "M-44,170 C-90,220 -140,262 -204,290",
        shines=(0.45,),
    ),
    Lock("M-40,110 C80,70 180,170 208,290", "M-40,160 C50,190 120,260 208,290", shines=(0.5,)),
    Lock(
        "M-46,112 C-104,140 -124,210 -112,278",
        "M-30,140 C-34,200 -66,252 -112,278",
        shines=(0.45,),
        strands=2,
    ),
    Lock("M-44,112 C50,110 116,190 128,282", "M-46,150 C-10,220 60,270 128,282", shines=(0.45,)),
    Lock(
        "M-44,112 C6,150 30,210 28,280",
        "M-50,120 C-70,190 -30,256 28,280",
        shines=(0.45,),
        strands=2,
    ),
)
SHORT_CURLS = (
    (166, 286, 40),
    (150, 216, 56),
    (104, 156, 66),
    (38, 126, 70),
    (92, 208, 46),
    (30, 194, 50),
)


def tousled(hair: HairRamp) -> Hairdo:
    """Draw a short mop with a cowlick, in head space."""
    return Hairdo(back="", front=layered_locks(TOUSLED, hair), accessory="", shadow_locks=TOUSLED)


def short_curls(hair: HairRamp) -> Hairdo:
    """Draw close curls, in head space."""
    curls = (
        puff((side * x, y), hair, radius=radius, seed=x + side)
        for x, y, radius in SHORT_CURLS
        for side in (-1, 1)
    )
    return Hairdo(back="", front=stack(*curls), accessory="", shadow_locks=())


def headscarf(_hair: HairRamp) -> Hairdo:
    """Draw a flowered scarf wrapped round the head and neck, in head space."""
    silk = Cloth(PEACH, cloth.blossoms(spacing=96))
    outside = "M0,84C150,84 226,200 226,380C226,500 190,580 150,640C190,690 120,780 0,790C-120,780 -190,690 -150,640C-190,580 -226,500 -226,380C-226,200 -150,84 0,84Z"
    opening = "M0,196C-90,220 -172,280 -172,400C-172,520 -90,604 0,604C90,604 172,520 172,400C172,280 90,220 0,196Z"
    cap = symmetric("M0,180 C80,190 150,240 166,312 C120,262 60,240 0,240")
    folds = silk.folds(
        "M-170,570C-100,680 60,690 176,560",
        "M-140,670C-70,740 60,740 150,650",
        "M0,190C90,170 190,260 202,400",
        "M-20,150C-120,170 -200,270 -202,400",
        width=11,
    )
    scarf = silk.cut(
        outside + opening,
        folds,
        highlight("M-176,230C-150,160 -100,120 -40,110", width=12, opacity=0.6),
        fill=ball(PEACH),
        pen=2.4,
    )
    return Hairdo(
        back="",
        front=Cloth(CREAM).cut(cap) + scarf,
        accessory=flower((150, 206), MINT, radius=44),
        shadow_locks=(),
    )


def _spectacles() -> str:
    """Draw round glasses, in head space."""
    pen = Pen(SKY.shade, width=6)
    return both_sides(
        circle((92, 394), 72, NO_FILL, pen), line("M0,378Q12,378 21,386M164,384L186,376", pen)
    )


def _tilted_hat(hat: str) -> str:
    """Put a cone hat on the right of the head, in head space."""
    return place(hat, (84, 116), scale=1.9, angle=20)


# Clothes


def _waistcoat() -> Clothes:
    """A checked waistcoat over a white shirt, with a bow tie."""
    front = Cloth(LEAF, cloth.tartan(MINT.line, GOLD.light)).cut(
        "M24,294C34,298 44,302 50,308C44,350 50,400 54,450L20,466L0,446V380Z"
    )
    return Clothes(
        bodice=bodice(WHITE_CLOTH, cut=LOOSE) + both_sides(front) + bodices.buttons(GOLD, top=392),
        sleeve=sleeves.long(WHITE_CLOTH, LINEN),
        trimming=bodices.shirt_collar() + cloth.little_bow((0, 314), BERRY, width=42),
    )


def _bear_jumper() -> Clothes:
    """A yellow jumper with a bear on it and striped sleeves."""
    return Clothes(
        bodice=bodice(
            Cloth(GOLD, cloth.knit(GOLD)), place(bear_face(scenery.WOOD), (0, 384)), cut=LOOSE
        )
        + bodices.ribbed_hem(SKY),
        sleeve=sleeves.long(Cloth(SKY, cloth.stripes()), GOLD),
        trimming=bodices.neckband(SKY),
    )


def _long_dress() -> Clothes:
    """Teal to the ankles, with full sleeves."""
    print_ = Cloth(MINT, cloth.twinkles())
    return Clothes(
        outer=flounce(Tier(Cloth(CREAM), 812, 128, waves=9, lace=PEACH))
        + flounce(Tier(print_, 760, 122, waves=7, lace=LINEN)),
        bodice=bodice(print_),
        sleeve=sleeves.bishop(print_, Cloth(PEACH)),
        trimming=bodices.sash(PEACH),
    )


def _pinafore() -> Clothes:
    """A green pinafore with a flower on its bib, over stripes."""
    shirt, cord = Cloth(LINEN, cloth.stripes(PEACH.base, width=5)), Cloth(LEAF)
    bib = both_sides(cloth.band("M24,352C26,334 30,316 34,298", LEAF, width=9)) + cord.cut(
        "M-30,346H30L36,432H-36Z", flower((0, 384), GOLD, radius=20)
    )
    return Clothes(
        outer=pleated(Tier(cord, 650, 112, waves=8, wave_height=2, lace=LINEN)),
        bodice=bodice(shirt) + bib,
        sleeve=sleeves.long(shirt, PEACH),
        trimming=bodices.round_collar() + bodices.buckled_belt(BERRY),
    )


def _fairy_dress() -> Clothes:
    """Starry lilac frills."""
    net = Cloth(LILAC, cloth.stars())
    tiers = (
        Tier(Cloth(SKY.paled(0.3)), 680, 142, waves=9, lace=LINEN),
        Tier(Cloth(PINK.paled(0.3), cloth.twinkles()), 620, 128, waves=8),
        Tier(net, 550, 106, waves=7, lace=LINEN),
    )
    return Clothes(
        outer=stack(*(flounce(tier) for tier in tiers)),
        bodice=bodice(net),
        sleeve=sleeves.petalled(Cloth(PINK)),
        trimming=bodices.lace_collar() + bodices.sash(GOLD, knot=0),
    )


def _fiesta_dress() -> Clothes:
    """Red and yellow flounces with big spots."""
    spotted = Cloth(BERRY, cloth.dots(radius=4.5))
    tiers = (
        Tier(spotted, 720, 146, waves=9, lace=GOLD),
        Tier(Cloth(BUTTER), 650, 126, waves=8),
        Tier(spotted, 600, 112, waves=7, lace=GOLD),
    )
    return Clothes(
        outer=stack(*(flounce(tier) for tier in tiers)),
        bodice=bodice(spotted),
        sleeve=sleeves.puffed(Cloth(BUTTER), BERRY),
        trimming=bodices.round_collar(Cloth(BUTTER)) + bodices.belt(GOLD),
    )


# What they bring


def _balloons() -> str:
    """Draw three balloons above a lifted hand."""
    return place(scenery.balloon_bunch((BERRY, GOLD, SKY), height=96), LIFTED_GRIP, angle=4)


def _wand() -> str:
    """Draw a star wand in a lifted hand."""
    stick = line("M0,30V-90", GOLD.pen(width=7)) + line("M0,30V-90", Pen(GOLD.light, width=4))
    return place(
        stick + glow((0, -104), (56, 56), GOLD.light) + star((0, -104), radius=32),
        LIFTED_GRIP,
        angle=8,
    )


def _present() -> str:
    """Draw a present between two carrying hands."""
    return place(square_gift(playthings.HEARTED_LILAC, width=84, height=70), (-10, 512))


@dataclass(frozen=True, kw_only=True)
class Guest:
    """A friend, dressed and posed."""

    child: Girl
    outfit: Outfit
    pose: Pose
    on_head: Callable[[], str] = str  # In head space.
    held: Callable[[], str] = str

    def _worn_on_head(self) -> str:
        """Draw the hat or the glasses."""
        with line_weight(SMALL_HEAD_LINE_WEIGHT):
            return onto_neck(self.on_head(), tilt=self.pose.head_tilt)

    def standing(self) -> str:
        """Draw the friend at full length, on a shadow."""
        figure = full_length(self.child, self.outfit, self.pose, held=self.held())
        return (
            ground_shadow((2, SOLE_Y - 6), (110, 22), opacity=0.5) + figure + self._worn_on_head()
        )

    def portrait(self) -> str:
        """Draw the head alone."""
        return small_head(self.child, self.pose).on("") + self._worn_on_head()


def _child(colouring: Girl, name: str, **differences: object) -> Girl:
    """Make a new child who has one of the girls' skin."""
    return replace(colouring, name=name, **{"laughing": True, "freckled": False, **differences})


BOYISH = {"earrings": None, "long_lashes": False}

POPPY = Guest(
    child=_child(
        SARAH,
        "Poppy",
        hair=GINGER,
        hairstyle=party_hairstyles.pigtails,
        iris=JANE.iris,
        freckled=True,
    ),
    outfit=Outfit(dress=_pinafore, socks=socks.rainbow_socks, shoes=shoes.ladybird_shoes),
    pose=Pose(left=ON_HIP, right=LIFTING, head_tilt=5),
    held=_balloons,
)
THEO = Guest(
    child=_child(
        LISA, "Theo", skin=DEEP_SKIN, hair=INK, hairstyle=short_curls, iris=BROWN_EYES, **BOYISH
    ),
    outfit=Outfit(top=_bear_jumper, bottoms=bottoms.joggers, shoes=shoes.trainers),
    pose=Pose(left=RAISED_ARM, right=RAISED_ARM, head_tilt=-4),
    on_head=lambda: _tilted_hat(playthings.party_hat(BERRY)),
)
AMIRA = Guest(
    child=_child(
        JANE,
        "Amira",
        hair=COCOA,
        hairstyle=headscarf,
        iris=BROWN_EYES,
        laughing=False,
        earrings=None,
    ),
    outfit=Outfit(dress=_long_dress, socks=socks.frilly_socks, shoes=shoes.party_shoes),
    pose=Pose(left=CARRYING, right=CARRYING, head_tilt=-5),
    held=_present,
)
OSCAR = Guest(
    child=_child(
        EMMA, "Oscar", hair=HONEY, hairstyle=tousled, iris=SARAH.iris, freckled=True, **BOYISH
    ),
    outfit=Outfit(
        top=_waistcoat,
        bottoms=bottoms.sailor_shorts,
        socks=socks.sports_socks,
        shoes=shoes.winged_high_tops,
    ),
    pose=Pose(left=ON_HIP, right=WAVING_ARM, head_tilt=3),
    on_head=_spectacles,
)
MEI = Guest(
    child=_child(ANN, "Mei", hair=INK, hairstyle=party_hairstyles.space_buns, iris=BROWN_EYES),
    outfit=Outfit(
        dress=_fairy_dress,
        coat=coats.fairy_wings,
        socks=socks.dotted_tights,
        shoes=shoes.ballet_slippers,
    ),
    pose=Pose(left=RESTING_ARM, right=LIFTING, head_tilt=-6),
    on_head=headwear.star_clips,
    held=_wand,
)
LUCIA = Guest(
    child=_child(
        JANE,
        "Lucia",
        hair=CHESTNUT,
        hairstyle=party_hairstyles.ringlets,
        iris=LISA.iris,
        earrings=GOLD,
    ),
    outfit=Outfit(dress=_fiesta_dress, shoes=shoes.cowgirl_boots),
    pose=Pose(left=OUTSTRETCHED, right=RAISED_ARM, head_tilt=7),
    on_head=headwear.flower_crown,
)
