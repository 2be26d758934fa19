"""The title screen: the five friends at the party table, under the dancing logo."""

from collections.abc import Iterator

from pipeline.keys import Animation, Motion, hold, swing, tween
from pipeline.layout import TOP_RIGHT, Button, Group, Sprite
from pipeline.outputs import Image, Output
from sketchbook import glyphs
from sketchbook.buttons import button, button_picture, centred
from sketchbook.cake import birthday_cake
from sketchbook.geometry import ORIGIN, Point
from sketchbook.icons import cut_out
from sketchbook.lettering import LOGO, logo_backing, logo_trimmings, sugar_letter
from sketchbook.palette import CREAM, GOLD, LEAF, LILAC, MINT, PINK, SKY
from sketchbook.playthings import DOTTED_SKY, STRIPED_GOLD, cupcake
from sketchbook.props import round_gift, square_gift
from sketchbook.scenery import balloon_bunch
from sketchbook.svg import Picture, place, stack

from ..shell.popup_kit import Artwork, breathing, popping, twinkles, twinkling
from . import sets
from .players import ANN, EMMA, JANE, LISA, SARAH, above_knees, blinking

CURTAIN = "ui/home/curtain.png"
CURTAIN_TRAVEL = 380
LOOP = 4
LOGO_SCALE = 0.76
TWINKLES = ((-250, 190), (246, 230), (-150, 420), (190, 130), (-96, -200), (104, -290))

# From the back: who, where her waist is, her size and her lean.
FRIENDS = (
    (SARAH, (-240, -122), 0.54, -4),
    (JANE, (236, -134), 0.54, 3),
    (LISA, (-136, -104), 0.58, -2),
    (ANN, (136, -92), 0.58, 0),
    (EMMA, (0, -132), 0.72, 0),
)


def _pinned(art: Artwork, name: str, drawing: str, at: Point = ORIGIN, **placing: object) -> Sprite:
    """Make a sprite that is placed by, and turns about, its drawing's origin."""
    picture = cut_out(drawing)
    (left, top), (width, height) = picture.top_left, picture.size
    anchor = (-left / width, 1 + top / height)
    return Sprite(name, art.add(name, picture), at=at, anchor=anchor, **placing)


def _logo(art: Artwork) -> Group:
    """Make the logo, each letter by itself so that it can dance."""

    def small(drawing: str) -> str:
        """Shrink a part of the logo."""
        return place(drawing, scale=LOGO_SCALE)

    letters = (
        _pinned(
            art,
            f"letter_{index}",
            small(sugar_letter(letter.sign, letter.ramp)),
            (letter.at[0] * LOGO_SCALE, -letter.at[1] * LOGO_SCALE),
            rotation=letter.angle,
        )
        for index, letter in enumerate(LOGO)
    )
    backing = _pinned(art, "Sprite_1", small(logo_backing()))
    trimmings = _pinned(art, "trimmings", small(logo_trimmings()))
    return Group("logo", at=(4, 312), children=[backing, *letters, trimmings])


def _friends(art: Artwork) -> Iterator[Group]:
    """Make each girl, with her closed eyes on top."""
    for girl, at, size, lean in FRIENDS:
        figure, closed_eyes = (
            place(above_knees(layer), scale=size) for layer in (girl.figure(), girl.closed_eyes())
        )
        name = girl.name
        layers = [
            _pinned(art, f"{name}_figure", figure),
            _pinned(art, f"{name}_lids", closed_eyes, opacity=0),
        ]
        yield Group(name, at=at, rotation=lean, children=layers)


def _laid_table() -> str:
    """Draw the table with its cake, cupcakes and presents; the origin is its top's front middle."""
    return stack(
        sets.party_table(width=620, drop=150),
        place(birthday_cake(), (-172, -28), scale=0.38),
        place(cupcake(SKY, PINK), (-92, -12), scale=0.56),
        place(cupcake(LILAC, CREAM), (96, -14), scale=0.56),
        place(square_gift(STRIPED_GOLD, width=62, height=56), (166, -16)),
        place(round_gift(DOTTED_SKY, radius=28, height=36), (250, -18)),
    )


def _entrance() -> tuple[Animation, Animation]:
    """Make the pose before the entrance, and the entrance."""
    motions = {
        "logo": Motion(offset=tween((0, 620), ORIGIN, 0.7, "bounce_out")),
        "btn_play": popping(0.8),
        "btn_setting": popping(0.9),
    }
    motions |= {girl.name: popping(0.5 - 0.1 * index) for index, (girl, *_) in enumerate(FRIENDS)}
    waiting = {
        name: Motion(**{track: hold(keys[0][1]) for track, keys in motion.tracks().items()})
        for name, motion in motions.items()
    }
    return Animation("default", waiting), Animation("logo_in", motions)


def _standby() -> Animation:
    """Keep everything gently alive."""
    motions = {
        "logo": Motion(rotation=swing(1.5, LOOP)),
        "btn_play": breathing(LOOP, times=4, depth=0.06),
        "left_balloons": Motion(rotation=swing(4, LOOP)),
        "right_balloons": Motion(rotation=swing(4, LOOP, phase=0.5)),
    }
    for index in range(len(LOGO)):
        motions[f"letter_{index}"] = Motion(offset=swing((0, 4), LOOP, times=2, phase=-index / 8))
    for index, (girl, *_) in enumerate(FRIENDS):
        name = girl.name
        motions[name] = Motion(rotation=swing(2, LOOP, times=2, phase=index % 2 / 2))
        motions[f"{name}_lids"] = Motion(opacity=blinking(0.5 + 0.7 * index))
    return Animation("home_standby", motions | twinkling(len(TWINKLES), LOOP), seconds=LOOP)


def _curtains() -> tuple[list[Sprite], Animation]:
    """Make the two halves of the curtain, and their closing; the story opens them again."""
    halves, motions = [], {}
    for name, side in (("left_curtain", -1), ("right_curtain", 1)):
        halves.append(
            Sprite(name, CURTAIN, at=ORIGIN, anchor=(1, 0.5), scale=(-side, 1), visible=False)
        )
        closing = tween((side * CURTAIN_TRAVEL, 0), ORIGIN, 0.7)
        motions[name] = Motion(visible=hold(True), offset=closing)
    motions["btn_play"] = Motion(scale=tween(1, 0, 0.3, "back_in"))
    return halves, Animation("curtain", motions, seconds=0.8)


def title() -> list[Output]:
    """Make the layout."""
    art = Artwork("ui/home")
    play = art.add("btn_play", button_picture(button(glyphs.play, LEAF), diameter=148))
    cog = art.add("btn_setting", button_picture(button(glyphs.settings, LILAC), diameter=76))
    stage = Group(
        "stage",
        children=[
            _pinned(
                art,
                "left_balloons",
                balloon_bunch((GOLD, MINT, PINK), height=290),
                (-268, -150),
                scale=0.86,
            ),
            _pinned(
                art,
                "right_balloons",
                balloon_bunch((LILAC, GOLD, SKY), height=290),
                (268, -150),
                scale=0.86,
            ),
            _logo(art),
            *_friends(art),
            _pinned(art, "Sprite_2", _laid_table(), (0, -180)),
            Button("btn_play", play, at=(0, -250)),
            *twinkles(*TWINKLES),
        ],
    )
    halves, closing = _curtains()
    return art.with_layout(
        "res/home.csb",
        stage,
        Button("btn_setting", cog, at=(590, 910), pin=TOP_RIGHT),
        Group("curtains", children=halves),
        animations=[*_entrance(), _standby(), closing],
    )


def outputs() -> Iterator[Output]:
    """List the title screen's pictures and layout."""
    yield Image("bg/home_bg.jpg", centred(sets.garden(), sets.STAGE))
    yield Image(
        "bg/home_bg_2.png", Picture(sets.flower_bed(), size=(760, 170), top_left=(-380, -170))
    )
    yield Image(
        CURTAIN, Picture(sets.curtain(), size=sets.CURTAIN, top_left=(-sets.CURTAIN[0], sets.TOP))
    )
    yield from title()
