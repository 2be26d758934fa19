"""What every pop-up is made of: a card over a shade, the usual buttons, and their animations.

    def thanks() -> list[Output]:
        art = Artwork("ui/thanks")
        panel = popup_card(
            art, "bg", (440, 400), emblem_banner(glyphs.love),
            rays(),
            Sprite("cake", art.add("cake", cake_picture), at=(0, 20)),
            Button("btn_ok", OK_BUTTON, at=(0, -200)),
            close_button((440, 400)),
        )
        animations = [pop_in("bg"), pop_out("bg"), Animation("standby", {"rays": turning(4)})]
        return art.with_layout("res/thanks.csb", modal(), panel, animations=animations)

Whatever is on a card is placed from the card's middle, with y up.
"""

from collections.abc import Iterator, Mapping

from pipeline.keys import Animation, Motion, swing, tween
from pipeline.layout import Button, Group, Panel, Point, Sprite, Text, layout
from pipeline.outputs import Drawing, Image, Output
from sketchbook import glyphs
from sketchbook.buttons import button, button_picture, centred, coin, embossed, pill_picture
from sketchbook.geometry import ORIGIN
from sketchbook.ornaments import sparkle
from sketchbook.palette import BERRY, GOLD, LEAF, LILAC, WHITE, Ramp
from sketchbook.panels import card, fingertip_hand, sunburst
from sketchbook.shading import glow, ground_shadow
from sketchbook.svg import Picture, place, stack

from .fonts import DIGIT_FONT

CLOSE_BUTTON = "ui/public/btn_close.png"
OK_BUTTON = "ui/popup/btn_ok.png"
COIN_HEAP = "ui/popup/coin_heap.png"
RAYS = "ui/popup/rays.png"
TWINKLE = "ui/popup/twinkle.png"
HAND = "ui/popup/hand.png"

RAY_COUNT = 14
FINGERTIP = (20 / 140, 1 - 20 / 150)  # Where it lies in the hand's picture, as an anchor.


class Artwork:
    """Collects the pictures of one layout in a folder of their own."""

    def __init__(self, folder: str) -> None:
        """Start with no pictures."""
        self._folder = folder
        self._images: dict[str, Image] = {}

    def add(self, name: str, drawing: Drawing) -> str:
        """Keep a drawing, and give the path under which a node finds it."""
        path = f"{self._folder}/{name}.png"
        self._images[path] = Image(path, drawing)
        return path

    def with_layout(self, path: str, *nodes: Group, **options: object) -> list[Output]:
        """List the pictures and the layout that shows them; the options are those of `layout`."""
        return [*self._images.values(), layout(path, *nodes, **options)]


def popup_card(
    art: Artwork,
    name: str,
    size: tuple[int, int],
    banner: str,
    *contents: Group,
    at: Point | None = None,
    ramp: Ramp = LILAC,
) -> Panel:
    """Make a card that takes touches, crowned with a banner from `sketchbook.panels`."""
    width, height = size
    paper = art.add("card", centred(card(size, ramp), (width + 40, height + 48)))
    crown = art.add("banner", centred(banner, (350, 120), scale=1.5))
    face = Group(
        f"{name}_face",
        children=[
            Sprite(f"{name}_paper", paper),
            *contents,
            Sprite(f"{name}_banner", crown, at=(0, height / 2 - 2)),
        ],
    )
    return Panel(name, at=at, size=size, touchable=True, children=[face])


def close_button(card_size: Point) -> Button:
    """Make "btn_close" on the top right corner of a card."""
    return Button("btn_close", CLOSE_BUTTON, at=(card_size[0] / 2 - 14, card_size[1] / 2 - 14))


def amount(name: str, text: str, *, at: Point, size: float = 64) -> Text:
    """Make a fat white number outlined in lilac."""
    return Text(
        name, text, at=at, font=DIGIT_FONT, font_size=size, outline=(LILAC.line, size // 13)
    )


def rays(name: str = "rays", *, at: Point = ORIGIN, scale: float = 1) -> Sprite:
    """Make golden rays, 320 across, to go behind a prize; see `turning`."""
    return Sprite(name, RAYS, at=at, scale=scale)


def twinkles(*spots: Point) -> list[Sprite]:
    """Make a twinkle at each spot; see `twinkling`."""
    return [
        Sprite(f"twinkle_{index}", TWINKLE, at=spot, scale=(1, 0.6, 0.8)[index % 3])
        for index, spot in enumerate(spots)
    ]


def hand(name: str = "hand", **placing: object) -> Sprite:
    """Make the pointing glove, placed by its fingertip."""
    return Sprite(name, HAND, anchor=FINGERTIP, **placing)


def turning(seconds: float) -> Motion:
    """Turn rays slowly, so that a loop of this length has no seam."""
    return Motion(rotation=tween(0, 2 * 360 / RAY_COUNT, seconds, "linear"))


def breathing(seconds: float, *, times: int = 2, depth: float = 0.05) -> Motion:
    """Swell and shrink gently, as a button that wants to be pressed."""
    return Motion(scale=swing(depth, seconds, times=times, about=1))


def twinkling(count: int, seconds: float) -> dict[str, Motion]:
    """Make that many of `twinkles` shine in turn."""
    return {
        f"twinkle_{index}": Motion(
            scale=swing(0.5, seconds, times=2, phase=index * 0.38, about=0.6)
        )
        for index in range(count)
    }


def popping(start: float = 0) -> Motion:
    """Spring up from nothing, after a wait."""
    return Motion(scale=tween(0, 1, 0.3, "back_out", start=start))


def pop_in(panel: str, name: str = "in", also: Mapping[str, Motion] | None = None) -> Animation:
    """Dim the screen with `modal()` and spring a panel open."""
    motions = {
        "shade": Motion(opacity=tween(0, 1, 0.2)),
        panel: Motion(scale=tween(0.3, 1, 0.35, "back_out"), opacity=tween(0, 1, 0.12)),
    }
    return Animation(name, motions | dict(also or {}))


def pop_out(panel: str, name: str = "out") -> Animation:
    """Shrink a panel away and lift the shade."""
    motions = {
        "shade": Motion(opacity=tween(1, 0, 0.25)),
        panel: Motion(scale=tween(1, 0.2, 0.25, "back_in"), opacity=tween(1, 0, 0.1, start=0.15)),
    }
    return Animation(name, motions)


def coin_heap() -> Picture:
    """Draw one large coin in front of a heap of small ones."""
    behind = ((-66, 22), (66, 22), (-42, -16), (44, -18), (-84, 48), (84, 48), (-44, 52), (46, 52))
    art = stack(
        ground_shadow((0, 72), (116, 16)),
        *(place(coin(ORIGIN, radius=27), spot, angle=spot[0] / 4) for spot in behind),
        coin((0, 4), radius=62),
    )
    return centred(place(art, (0, -10)), (236, 164))


def outputs() -> Iterator[Output]:
    """List the pictures that pop-ups share."""
    yield Image(CLOSE_BUTTON, button_picture(button(glyphs.close, BERRY), diameter=72))
    yield Image(OK_BUTTON, pill_picture(place(embossed(glyphs.done, LEAF), scale=1.15), LEAF))
    yield Image(COIN_HEAP, coin_heap)
    yield Image(RAYS, centred(sunburst(radius=160, rays=RAY_COUNT), (320, 320)))
    shine = stack(
        glow(ORIGIN, (22, 22), GOLD.light),
        sparkle(ORIGIN, GOLD.base, radius=23),
        sparkle(ORIGIN, WHITE, radius=12),
    )
    yield Image(TWINKLE, centred(shine, (48, 48)))
    yield Image(HAND, Picture(fingertip_hand(), size=(140, 150), top_left=(-20, -20)))
