"""The story's four scenes, one for each caption, in stage space and each on its own clock."""

from collections.abc import Iterator
from dataclasses import replace
from math import copysign
from random import Random

from pipeline.cutouts import Cutout, twinkles
from pipeline.keys import Key, Motion, repeated, swing, through, tween
from sketchbook import cast
from sketchbook.accessories import handbag, little_dress, shoe
from sketchbook.body import CHEERING
from sketchbook.cake import (
    LOWER_LAYER,
    UPPER_LAYER,
    cake_stand,
    crown_toppings,
    iced_layer,
    ledge_toppings,
    strawberry,
)
from sketchbook.geometry import ORIGIN, Point
from sketchbook.ornaments import heart
from sketchbook.palette import BERRY, GOLD, LILAC, MINT, PEACH, PINK, SKY
from sketchbook.panels import sunburst
from sketchbook.playthings import (
    DOTTED_MINT,
    DOTTED_SKY,
    HEARTED_LILAC,
    STRIPED_GOLD,
    cupcake,
    invitation,
    mirror_ball,
)
from sketchbook.props import round_gift, square_gift
from sketchbook.scenery import butterfly
from sketchbook.shading import glow
from sketchbook.svg import line_weight, place, stack
from sketchbook.wardrobe.outfits import EVERYDAY

from . import props, sets
from .players import ANN, EMMA, JANE, LISA, SARAH, hopping, puppet

EMMA_BY_DAY = replace(EMMA, outfit=EVERYDAY[0], crowned=False)
LID_POPS = 7.5  # Seconds into the last scene.


def _pop(start: float) -> list[Key]:
    """Make the scale track of something that springs from nothing."""
    return tween(0, 1, 0.45, "back_out", start=start)


def _drifting(seconds: float, *, phase: float, tilt: float = 4) -> Motion:
    """Float gently on the spot."""
    times = round(seconds / 2.5)
    return Motion(
        offset=swing((0, 7), seconds, times=times, phase=phase),
        rotation=swing(tilt, seconds, times=times, phase=phase + 0.3),
    )


def birthday_morning(seconds: float) -> list[Cutout]:
    """Emma says hello: she is fourteen today, and dreams of a party tonight."""
    numbers = (
        Cutout(
            f"balloon_{digit}",
            props.foil_balloon(digit),
            at=(x, 120),
            motion=Motion(
                scale=_pop(2 + index * 0.3),
                rotation=swing(2, seconds, times=3, phase=index / 16, about=index * 9 - 4),
            ),
        )
        for index, (digit, x) in enumerate(zip(props.AGE, (178, 204), strict=True))
    )
    thought = replace(_drifting(seconds, phase=0, tilt=2), scale=_pop(4.4))
    return [
        *numbers,
        Cutout("present", square_gift(HEARTED_LILAC, width=90, height=80), at=(184, 204)),
        *puppet(
            EMMA_BY_DAY,
            (0, 276),
            size=0.74,
            seconds=seconds,
            speech=(0.6, 7),
            motion=Motion(offset=hopping(6.4, 2)),
        ),
        Cutout("thought", props.thought_bubble(), at=(-88, -230), motion=thought),
        *twinkles(seconds, (130, -380), (290, -370), (-110, 20), (160, -40)),
    ]


def invitations(seconds: float) -> list[Cutout]:
    """Emma sends out four letters, and a friend answers each."""
    hand = (86, -130)
    guests = (
        (cast.LISA, GOLD, MINT, (-190, -330)),
        (cast.ANN, PINK, GOLD, (190, -330)),
        (cast.SARAH, LILAC, PEACH, (-204, -60)),
        (cast.JANE, MINT, LILAC, (208, -10)),
    )
    cutouts = puppet(
        EMMA_BY_DAY,
        (-10, 278),
        size=0.66,
        seconds=seconds,
        speech=(0.3, 7.4),
        motion=Motion(offset=hopping(5.2, 4)),
    )
    for index, (girl, ramp, top, (x, y)) in enumerate(guests):
        name, sent = girl.name.lower(), 0.5 + index * 0.9
        landing = (x - copysign(30, x), y + 94)
        flight = Motion(
            offset=tween((hand[0] - landing[0], landing[1] - hand[1]), ORIGIN, 0.8, start=sent),
            rotation=tween(-370, -10, 0.8, "out", start=sent),
            scale=_pop(sent),
        )
        answer = replace(_drifting(seconds, phase=index / 4), scale=_pop(sent + 0.7))
        love = replace(_drifting(seconds, phase=index / 3, tilt=12), scale=_pop(5.2 + index * 0.15))
        cutouts += [
            Cutout(name, props.locket(girl, ramp, top), at=(x, y), motion=answer),
            Cutout(f"{name}_letter", invitation(ramp), at=landing, motion=flight),
            Cutout(
                f"{name}_heart",
                heart(ORIGIN, BERRY, radius=22),
                at=(x + copysign(66, x), y - 72),
                motion=love,
            ),
        ]
    for index, (ramp, at) in enumerate(((PINK, (-200, 190)), (SKY, (190, 220)))):
        flutter = Motion(
            offset=swing((50, 24), seconds, times=2, phase=index / 2),
            scale=swing((0.3, 0), seconds, times=24, about=(0.75, 1)),
        )
        cutouts.append(Cutout(f"butterfly_{index}", butterfly(ramp), at=at, motion=flutter))
    return cutouts


def baking(seconds: float) -> list[Cutout]:
    """Emma's cake builds itself, layer by layer, while the whisk goes round."""
    baker = replace(EMMA_BY_DAY, pose=CHEERING, hat=props.chefs_hat())
    layers = (
        iced_layer(LOWER_LAYER),
        place(iced_layer(UPPER_LAYER), (0, -96)) + ledge_toppings(),
        crown_toppings(),
    )
    falling = (
        Cutout(
            f"layer_{index}",
            place(layer, scale=0.9),
            at=(150, 130),
            motion=Motion(
                offset=tween((0, 220), ORIGIN, 0.55, "bounce_out", start=start),
                opacity=tween(0, 1, 0.1, start=start),
            ),
        )
        for index, (layer, start) in enumerate(zip(layers, (0.3, 1, 1.7), strict=True))
    )
    stir = Motion(
        offset=swing((22, 0), seconds, times=8),
        rotation=swing(12, seconds, times=8, phase=0.25, about=-14),
    )
    counter = stack(
        sets.party_table(width=820, drop=420, ramp=PEACH),
        place(cupcake(LILAC, PINK), (-50, -10), scale=0.7),
        *(place(strawberry(), (x, -22), scale=0.9, angle=x) for x in (-290, -104)),
    )
    return [
        *puppet(
            baker,
            (-104, 500),
            size=0.84,
            seconds=seconds,
            speech=(0.2, 3.6),
            motion=Motion(offset=hopping(2.5, 2, height=16)),
        ),
        Cutout("counter", counter, at=(0, 220)),
        Cutout("bowl", props.mixing_bowl(), at=(-200, 204)),
        Cutout("whisk", props.whisk(), at=(0, -66), on="bowl", motion=stir),
        Cutout("stand", place(cake_stand(), scale=0.9), at=(150, 130)),
        *falling,
        *twinkles(seconds, (60, -110), (270, -70), (286, 30)),
    ]


def _surprises(seconds: float, box: Point) -> Iterator[Cutout]:
    """Make the presents that fly out of the big box and hang in the air."""
    with line_weight(0.65):
        presents = (
            (place(little_dress(SKY), scale=2.1), (-226, -290)),
            (props.teddy(), (226, -286)),
            (place(shoe(BERRY), scale=1.7), (-122, -372)),
            (place(handbag(MINT), scale=1.7), (124, -372)),
        )
    for index, (art, (x, y)) in enumerate(presents):
        start = LID_POPS + 0.3 + index * 0.7
        flight = Motion(
            offset=tween((box[0] - x, y - box[1]), ORIGIN, 1, "back_out", start=start),
            scale=tween(0, 1, 0.7, "out", start=start),
            rotation=swing(8, seconds, times=7, phase=index / 4),
        )
        yield Cutout(
            f"surprise_{index}", glow(ORIGIN, (92, 92), GOLD.light) + art, at=(x, y), motion=flight
        )


def _confetti() -> Iterator[Cutout]:
    """Make the confetti that falls once the lid is off."""
    chance = Random(14)
    for index in range(42):
        start, fall = LID_POPS + chance.uniform(-0.5, 5.5), chance.uniform(5, 7)
        drop = Motion(
            offset=tween(ORIGIN, (chance.uniform(-70, 70), -1500), fall, "linear", start=start),
            rotation=tween(0, chance.uniform(-900, 900), fall, "linear", start=start),
        )
        at = (chance.uniform(sets.LEFT, sets.RIGHT), sets.TOP - 20)
        yield Cutout(f"confetti_{index}", props.confetti(index), at=at, motion=drop)


def presents(seconds: float) -> list[Cutout]:
    """At the party the presents pile up, and the biggest bursts open."""
    box = (0, 272)
    guests = ((LISA, (-146, 124)), (ANN, (146, 124)), (SARAH, (-244, 156)), (JANE, (238, 156)))
    pile = (
        (round_gift(DOTTED_MINT, radius=44, height=64), (-136, 258)),
        (square_gift(HEARTED_LILAC, width=80, height=74), (130, 268)),
        (square_gift(STRIPED_GOLD, width=66, height=54), (-244, 274)),
        (round_gift(DOTTED_SKY, radius=36, height=46), (244, 266)),
    )
    rays = Motion(scale=_pop(LID_POPS), rotation=tween(0, 160, seconds, "linear"))
    cutouts = [
        Cutout(
            "mirror_ball",
            mirror_ball(radius=40, cord=280),
            at=(0, -730),
            motion=Motion(rotation=swing(2.5, seconds, times=6)),
        ),
        Cutout("rays", sunburst(radius=160), at=(0, -40), scale=2.4, motion=rays),
    ]
    for index, (guest, at) in enumerate(guests):
        joy = (
            hopping(0.6 + index * 0.7, 1)
            + hopping(LID_POPS + 0.3 + index * 0.12, 4)
            + hopping(13 + index * 0.12, 4)
        )
        cutouts += puppet(guest, at, size=0.42, seconds=seconds, motion=Motion(offset=joy))
    joy = hopping(LID_POPS + 0.2, 5, height=34) + hopping(13, 4, height=34)
    cutouts += puppet(
        replace(EMMA, pose=CHEERING),
        (0, 116),
        size=0.55,
        seconds=seconds,
        speech=(0.4, 7),
        motion=Motion(offset=joy),
    )
    for index, (art, at) in enumerate(pile):
        cutouts.append(
            Cutout(f"present_{index}", art, at=at, motion=Motion(scale=_pop(0.8 + index * 0.7)))
        )
    rattle = Motion(
        rotation=repeated(through([0, -5, 5, -5, 5, 0], 0.6, start=LID_POPS - 3.2), 3, every=1.3)
    )
    lift_off = Motion(
        offset=tween(ORIGIN, (420, 900), 1.2, "out", start=LID_POPS),
        rotation=tween(0, 140, 1.2, "out", start=LID_POPS),
        opacity=tween(1, 0, 0.3, start=LID_POPS + 0.7),
    )
    return [
        *cutouts,
        *_surprises(seconds, (box[0], box[1] - 130)),
        Cutout("box", place(props.open_box(), scale=0.72), at=box, motion=rattle),
        Cutout("lid", place(props.box_lid(), scale=0.72), at=(0, -88), on="box", motion=lift_off),
        *twinkles(seconds, (-70, -420), (84, -430), (-290, -190), (296, -180)),
        *_confetti(),
    ]
