"""The pop-ups of the gift room: a box that drops and bursts open, and the call for more stars."""

from collections.abc import Callable, Iterator
from dataclasses import replace

from pipeline.keys import Animation, Motion, hold, repeated, swing, through, tween
from pipeline.outputs import Image, Output
from pipeline.skeleton import Bone, Region, Slot, skeleton
from sketchbook import glyphs
from sketchbook.buttons import button, centred, coin
from sketchbook.geometry import ORIGIN, Point
from sketchbook.gifts.boxes import starry_cube
from sketchbook.icons import cut_out
from sketchbook.ornaments import sparkle
from sketchbook.palette import GOLD, LEAF, LILAC, PINK, SKY, WHITE
from sketchbook.panels import card, emblem_banner, fingertip_hand, sunburst
from sketchbook.playthings import cupcake, twinkle
from sketchbook.shading import glow, ground_shadow, top_lit
from sketchbook.svg import Picture, Stop, circle, line_weight, path, place, radial, stack
from subjects.shell.sparkles import GOLD_STAR, SHOWER, STARS

from .boxes import GIFTS, Gift

SCALE = 1.9  # Of boxes and presents, against the room.
FOOT = -150  # Where the box lands,
SUNK = -190  # how far it makes way,
PRESENT_FOOT = -120  # and where the present then floats.
RAY_COUNT = 14
TWINKLES = ((-220, 170), (215, 200), (-240, -40), (235, 10), (-130, 290), (140, 300))

LANDING = 0.38  # The thud of the sound that goes with the drop.
BURST = 1.0  # When the game throws the confetti.
BEAT = 1.5
IDLE_BEATS = (
    40  # The game does not loop the waiting animations, so they outlast a child's patience.
)
IDLE = BEAT * IDLE_BEATS


def _enlarged(draw: Callable[[], str], foot: float) -> Region:
    """Draw something large, with lines that are not, standing at a height."""
    with line_weight(0.75):
        return Region(cut_out(place(draw(), (0, -foot), scale=SCALE)))


def _skin(gift: Gift) -> dict[str, Region]:
    """Fill the slots that differ from gift to gift."""
    return {
        "body": _enlarged(lambda: gift.box().body, FOOT),
        "lid": _enlarged(lambda: gift.box().lid, FOOT),
        "present": _enlarged(gift.present, PRESENT_FOOT),
    }


def _prop(art: str, at: Point) -> Region:
    """Lay a drawing's origin on a point of the model."""
    return Region(cut_out(place(art, (at[0], -at[1]))))


def _rig() -> tuple[list[Bone], list[Slot]]:
    """Make the bones and slots. The rays are large, which makes the whole model easy to tap."""
    middle, finger, tick = (0, 40), (70, -70), (205, -290)
    halo = radial(PINK.base, Stop(0.6, LILAC.shade, opacity=0.85), Stop(1, LILAC.line, opacity=0))
    rays = centred(circle(ORIGIN, 200, halo) + sunburst(radius=190, rays=RAY_COUNT), (400, 400))
    flash = centred(glow(ORIGIN, (64, 64), WHITE), (128, 128))
    shine = centred(twinkle(radius=28), (60, 60))
    sparks = {f"twinkle_{index}": spot for index, spot in enumerate(TWINKLES)}
    bones = [
        Bone("rays", middle),
        Bone("flash", middle),
        Bone("box", (0, FOOT)),
        Bone("lid", middle, parent="box"),
        Bone("present", (0, PRESENT_FOOT)),
        Bone("hand", finger),
        Bone("tick", tick),
        *(Bone(name, spot) for name, spot in sparks.items()),
    ]
    slots = [
        Slot("rays", "rays", Region(rays, at=middle, size=(720, 720))),
        Slot("body", "box"),
        Slot("lid", "lid"),
        Slot("present", "present", visible=False),
        Slot("flash", "flash", Region(flash, at=middle, size=(420, 420)), visible=False),
        *(Slot(name, name, Region(shine, at=spot), visible=False) for name, spot in sparks.items()),
        Slot("hand", "hand", _prop(place(fingertip_hand(), scale=1.2), finger), visible=False),
        Slot(
            "tick", "tick", _prop(place(button(glyphs.done, LEAF), scale=1.25), tick), visible=False
        ),
    ]
    return bones, slots


def _turning_rays() -> Motion:
    """Turn the rays for as long as the model waits."""
    return Motion(rotation=tween(0, 12 * IDLE, IDLE, "linear"))


def _drop() -> Animation:
    """Fall from above the tallest screen, squash, and bounce once; the lid lags behind."""
    box = Motion(
        offset=[
            (0, (0, 900)),
            (LANDING, ORIGIN, "in"),
            (0.49, (0, 46), "out"),
            (0.6, ORIGIN, "in"),
        ],
        scale=[
            (LANDING - 0.04, (0.88, 1.16)),
            (LANDING + 0.03, (1.22, 0.76)),
            (0.52, (0.94, 1.08)),
            (0.64, (1.1, 0.9)),
            (1, 1, "back_out"),
        ],
    )
    lid = Motion(offset=through([ORIGIN, (0, 34), ORIGIN], 0.3, start=0.42))
    rays = Motion(scale=tween(0, 1, 0.5, "back_out", start=LANDING))
    return Animation("aniDrop", {"box": box, "lid": lid, "rays": rays})


def _wait_shut() -> Animation:
    """Let whatever is inside wriggle, while a hand shows where to tap."""

    def each_beat(values: list, seconds: float, start: float = 0) -> list:
        """Go through the values once in every beat."""
        return repeated(through(values, seconds, start=start), IDLE_BEATS, every=BEAT)

    motions = {
        "rays": _turning_rays(),
        "box": Motion(rotation=each_beat([0, -4, 4, -3, 0], 0.5, 0.5)),
        "lid": Motion(offset=each_beat([ORIGIN, (0, 16), ORIGIN], 0.4, 0.55)),
        "hand": Motion(
            visible=hold(True),
            opacity=tween(0, 1, 0.2),
            offset=each_beat([(24, -30), ORIGIN, (24, -30)], 0.9),
        ),
    }
    return Animation("aniDropstandby", motions)


def _open() -> Animation:
    """Shake harder and harder, crouch, and throw the lid off; the present springs out."""
    crouch = BURST - 0.25
    box = Motion(
        rotation=through([0, -3, 4, -5, 6, -7, 8, -8, 0], crouch),
        scale=[
            (0, 1),
            (crouch, 1.08),
            (BURST - 0.05, (1.24, 0.74), "out"),
            (BURST + 0.08, (0.9, 1.16)),
            (BURST + 0.5, 0.74, "out"),
        ],
        offset=tween(ORIGIN, (0, SUNK), 0.45, "out", start=BURST + 0.05),
    )
    lid = Motion(
        offset=through([ORIGIN, (0, 10), ORIGIN, (0, 22), ORIGIN], crouch)
        + tween(ORIGIN, (330, 1000), 0.6, "out", start=BURST),
        rotation=tween(0, 110, 0.6, "linear", start=BURST),
        opacity=tween(1, 0, 0.2, start=BURST + 0.3),
    )
    from_the_burst = [(0, False), (BURST, True, "step")]
    present = Motion(
        visible=from_the_burst,
        scale=tween(0.15, 1, 0.55, "back_out", start=BURST),
        offset=[(BURST, (0, 130)), (BURST + 0.2, (0, 110), "out"), (BURST + 0.6, ORIGIN, "in_out")],
    )
    flash = Motion(
        visible=from_the_burst,
        scale=tween(0.6, 1.7, 0.4, "out", start=BURST),
        opacity=tween(1, 0, 0.4, "in", start=BURST),
    )
    rays = Motion(scale=[(0, 1), (BURST, 0.85), (BURST + 0.4, 1.2, "back_out")])
    motions = {"box": box, "lid": lid, "present": present, "flash": flash, "rays": rays}
    return Animation("aniOpen", motions)


def _wait_open(opening: Animation) -> Animation:
    """Float the present among twinkles, and offer a tick to take it with."""
    sways = IDLE_BEATS // 2
    motions = {
        "rays": _turning_rays(),
        "flash": Motion(visible=hold(False)),
        "present": Motion(
            offset=swing((0, 9), IDLE, times=sways), rotation=swing(2.5, IDLE, times=sways // 2)
        ),
        "tick": Motion(
            visible=hold(True),
            scale=tween(0, 1, 0.3, "back_out", start=0.3)
            + repeated(through([1, 1.1, 1], 1, start=1), IDLE_BEATS - 1, every=BEAT),
        ),
    }
    for index in range(len(TWINKLES)):
        shine = repeated(
            through([0, 1, 0], 1, start=index * 0.37 % BEAT), IDLE_BEATS - 1, every=BEAT
        )
        motions[f"twinkle_{index}"] = Motion(visible=hold(True), scale=shine)
    return Animation("aniOpenstandby", motions).after(opening)


def more_stars() -> Picture:
    """Say without words that playing earns the stars that open a box."""
    arrow = path("M-17,-9H0V-20L21,0L0,20V9H-17Z", top_lit(LEAF), LEAF.pen(width=2))
    heap = ((-30, 30), (30, 30), (0, 34), (-17, -2), (19, -2), (0, -34))
    box = starry_cube()
    art = stack(
        card((560, 300)),
        place(emblem_banner(glyphs.favourite), (0, -156), scale=1.2),
        glow((0, 10), (120, 110), GOLD.light),
        *(ground_shadow((x, 66), (62, 11)) for x in (-186, 0, 182)),
        place(cupcake(SKY, PINK), (-186, 66), scale=1.2),
        place(fingertip_hand(), (-172, 34), scale=0.62),
        *(coin(spot, radius=28) for spot in heap),
        place(box.body + place(box.lid, (4, -20), angle=-9), (182, 66), scale=0.7),
        *(place(arrow, (x, 14)) for x in (-98, 96)),
        sparkle((-52, -58), GOLD.base, radius=15),
        sparkle((54, -48), LILAC.base, radius=11),
        place(button(glyphs.done, LEAF), (0, 142)),
    )
    return centred(art, (600, 440))


def outputs() -> Iterator[Output]:
    """List the model, its confetti and the notice."""
    bones, slots = _rig()
    opening = _open()
    yield from skeleton(
        "animation/gift",
        bones=bones,
        slots=slots,
        skins={str(number): _skin(gift) for number, gift in enumerate(GIFTS, 1)},
        animations=[_drop(), _wait_shut(), opening, _wait_open(opening)],
    )
    # The game throws both from a little right of the middle, so they lean to the left.
    confetti = replace(
        SHOWER, burst=90, area=(200, 60), direction=(35, 160), speed=(400, 1300), life=(1.5, 2.4)
    )
    stars = replace(
        STARS,
        picture=GOLD_STAR,
        colours=(WHITE,),
        burst=26,
        area=(200, 100),
        speed=(400, 900),
        size=(28, 58),
        life=(0.9, 1.4),
    )
    yield confetti.file("particle/boxopen_1.plist")
    yield stars.file("particle/boxopen_2.plist")
    yield Image("gift/morestar.png", more_stars)
