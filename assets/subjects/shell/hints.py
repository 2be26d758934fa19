"""What shows a child what to do: the tapping and rubbing hands and the guide's speech bubble."""

from collections.abc import Iterator

from pipeline.keys import Animation, Motion, hold, through, tween
from pipeline.layout import BOTTOM, Button, Group, ScrollView, Sprite, Text, layout
from pipeline.outputs import Image, Output
from sketchbook import glyphs
from sketchbook.buttons import button, button_picture, centred
from sketchbook.geometry import ORIGIN
from sketchbook.ornaments import bow
from sketchbook.palette import LEAF, LILAC, PINK, WHITE
from sketchbook.panels import card
from sketchbook.svg import NO_FILL, Pen, circle, place

from .popup_kit import Artwork, breathing, hand, popping

RIPPLE = "ui/hints/ripple.png"
LIFTED = (14, -18)  # Where the fingertip hovers between taps.
TOOL_TO_HAIR = (100, 500)
SPATULA = (30, -370)  # From where the cake area puts the hand.


def _pointer() -> Group:
    """Make the hand and the ripple under its fingertip."""
    return Group("pointer", children=[Sprite("ripple", RIPPLE, opacity=0), hand()])


def _tapping(name: str) -> Animation:
    """Press once, sending out a ripple."""
    press = 0.35
    finger = Motion(
        offset=through([LIFTED, ORIGIN, LIFTED], 2 * press),
        scale=through([1.05, 0.92, 1.05], 2 * press),
    )
    ripple = Motion(
        scale=tween(0.25, 1.2, 0.6, "out", start=press),
        opacity=[(0, 0), (press, 1, "step"), (press + 0.6, 0, "in")],
    )
    return Animation(name, {"hand": finger, "ripple": ripple}, seconds=1.1)


def _drag_and_rub() -> Animation:
    """Pick up the tool, carry it to the girl and rub from side to side."""
    x, y = TOOL_TO_HAIR
    rub = through([(x, y), (x - 80, y - 10), (x + 90, y), (x - 80, y - 10), (x, y)], 1.4, start=1.4)
    pointer = Motion(
        offset=tween(ORIGIN, TOOL_TO_HAIR, 0.9, start=0.5) + rub,
        opacity=tween(0, 1, 0.15) + tween(1, 0, 0.25, start=2.8),
    )
    finger = Motion(scale=tween(1.15, 0.95, 0.3))
    ripple = Motion(opacity=tween(0, 1, 0.1, start=0.2), scale=hold(0.6))
    return Animation(
        "dragsmear", {"pointer": pointer, "hand": finger, "ripple": ripple}, seconds=3.3
    )


def _smearing() -> Animation:
    """Fetch the spatula from the tray, and rub to and fro up the cake."""
    strokes = [(-150, -170), (60, -130), (-120, -60), (20, -10), (-80, 50)]
    pointer = Motion(
        offset=tween(SPATULA, strokes[0], 0.8, start=0.5) + through(strokes, 1.8, start=1.3),
        opacity=tween(0, 1, 0.15) + tween(1, 0, 0.25, start=3.1),
    )
    ripple = Motion(opacity=hold(1), scale=hold(0.6))
    return Animation("smear", {"pointer": pointer, "ripple": ripple}, seconds=3.6)


def guide_tip() -> list[Output]:
    """Make the card that the guide's words appear on."""
    art, size = Artwork("ui/guide"), (580, 210)
    paper = card(size) + place(bow(PINK, tails=True), (-250, -92), scale=0.6, angle=-24)
    skip = art.add("btn_skip", button_picture(button(glyphs.skip, LEAF), diameter=76))
    tip = Group(
        "tip",
        at=(320, 230),
        pin=BOTTOM,
        children=[
            Sprite("paper", art.add("card", centred(paper, (620, 270)))),
            Text("Text_1", size=(490, 140), ink=LILAC.line),
            ScrollView("skip_ScrollView", size=(490, 140), inner_size=(490, 140), visible=False),
            Button("btn_skip", skip, at=(250, -96)),
        ],
    )
    animations = [
        Animation("in", {"tip": popping()}),
        Animation("standby", {"btn_skip": breathing(2)}),
    ]
    return art.with_layout("res/map_guide.csb", tip, animations=animations)


def outputs() -> Iterator[Output]:
    """List the hints."""
    rings = (
        circle(ORIGIN, 42, NO_FILL, Pen(WHITE, width=8))
        + circle(ORIGIN, 42, NO_FILL, Pen(PINK.base, width=4))
        + circle(ORIGIN, 24, PINK.light, Pen(PINK.base, width=4), opacity=0.8)
    )
    yield Image(RIPPLE, centred(rings, (96, 96)))
    yield layout("res/click.csb", _pointer(), animations=[_tapping("click")], size=(0, 0))
    gestures = [_tapping("hand_standby"), _drag_and_rub(), _smearing()]
    yield layout("res/hand.csb", _pointer(), animations=gestures)
    yield from guide_tip()
