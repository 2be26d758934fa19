"""Layout files: a tree of named nodes and the animations of its timeline.

    layout(
        "res/popup.csb",
        modal(),
        Image("bg", "ui/panel.png", size=(500, 360), border=60, children=[
            Text("title", "你好", at=(250, 280), font_size=40, outline=("#a03070", 3)),
            Button("btn_ok", "ui/ok.png", at=(250, 70), sound="sound/ui/bt_pop.mp3"),
        ]),
        Button("btn_close", "ui/close.png", at=(580, 900), pin=TOP_RIGHT),
        animations=[Animation("in", {"bg": Motion(scale=tween(0, 1, 0.4, "back_out"))})],
    )

`at` is where a node's anchor (its centre, unless told) sits, measured from the bottom left
corner of its parent with y up. Left out, it is the parent's centre. Later nodes draw on top.

Design for 640x960. On another screen each child of the root keeps its distance to what it is
pinned to: the centre unless told. The same holds inside a node that is stretched.

An animation names nodes by name, or by `"outer/inner"` where a name occurs twice. What it does
not key stays as the last animation left it.
"""

from collections.abc import Iterator, Sequence
from dataclasses import KW_ONLY, dataclass
from typing import Any

from .keys import Animation, as_pair, plain
from .outputs import Json

Point = tuple[float, float]
Pin = tuple[str, str]  # left, centre, right or stretch; then bottom, centre, top or stretch.

DESIGN_SIZE = (640, 960)
DEFAULT_FONT = "res/assets_ld/minijiantikatong.TTF"

CENTRE = ("centre", "centre")
LEFT = ("left", "centre")
RIGHT = ("right", "centre")
TOP = ("centre", "top")
BOTTOM = ("centre", "bottom")
TOP_LEFT = ("left", "top")
TOP_RIGHT = ("right", "top")
BOTTOM_LEFT = ("left", "bottom")
BOTTOM_RIGHT = ("right", "bottom")
STRETCH = ("stretch", "stretch")


@dataclass(frozen=True)
class Group:
    """A plain node that holds others. Without a size, its children are placed around `at`."""

    name: str
    _: KW_ONLY
    at: Point | None = None
    size: Point | None = None
    anchor: Point | None = None
    pin: Pin | None = None
    scale: float | Point | None = None
    rotation: float | None = None
    opacity: float | None = None
    colour: str | None = None  # Tints the node and all in it.
    visible: bool | None = None
    sound: str | None = None  # The click of a button or check box.
    custom: str | None = None  # Text for the game to read.
    children: Sequence["Group"] = ()

    kind = "node"

    def data(self) -> dict[str, Any]:
        """Write the node and its children."""
        children = [child.data() for child in self.children]
        if self.sound:
            children.append({"kind": "node", "name": f"{self.name}_Audio", "audio": self.sound})
        written = {"kind": self.kind} | vars(self)
        return plain(
            written | {"scale": as_pair(self.scale), "sound": None, "children": children or None}
        )

    def paths(self) -> Iterator[str]:
        """Every way an animation can name this node or one inside it."""
        yield self.name
        for child in self.children:
            for path in child.paths():
                yield path
                yield f"{self.name}/{path}"


@dataclass(frozen=True)
class Sprite(Group):
    """A picture that is no widget, always at its own size."""

    picture: str
    _: KW_ONLY
    additive: bool | None = None

    kind = "sprite"


@dataclass(frozen=True)
class Image(Group):
    """A picture widget. `size` stretches it, all but a `border` that many points wide."""

    picture: str
    _: KW_ONLY
    border: float | None = None
    touchable: bool | None = None

    kind = "image"


@dataclass(frozen=True)
class Panel(Group):
    """A box, bare or filled with a colour or a stretched picture. A touchable one swallows."""

    _: KW_ONLY
    fill: str | None = None
    fill_opacity: float | None = None
    picture: str | None = None
    border: float | None = None
    touchable: bool | None = None
    clips: bool | None = None

    kind = "panel"


@dataclass(frozen=True)
class ScrollView(Panel):
    """A window of `size` onto an area of `inner_size`, which holds the children.

    It starts at the area's top left.
    """

    _: KW_ONLY
    inner_size: Point
    direction: str = "vertical"  # Or horizontal, or both.
    bounces: bool = True

    kind = "scroll_view"


@dataclass(frozen=True)
class Button(Group):
    """As large as its picture. While held it is scaled by `zoom`, its children too."""

    picture: str | None = None
    _: KW_ONLY
    pressed: str | None = None
    disabled: str | None = None  # Without it, a disabled button looks as ever.
    zoom: float | None = None

    kind = "button"


@dataclass(frozen=True)
class CheckBox(Button):
    """A button that shows `ticked` instead of its picture while it is ticked."""

    ticked: str | None = None
    _: KW_ONLY
    selected: bool | None = None

    kind = "check_box"


@dataclass(frozen=True)
class Text(Group):
    """Words. With a `size` they wrap and align inside it; without, it is as large as they are."""

    text: str = ""
    _: KW_ONLY
    font: str = DEFAULT_FONT
    font_size: float = 30
    ink: str = "#ffffff"
    outline: tuple[str, float] | None = None  # Colour and width.
    align: tuple[str, str] = CENTRE  # As a pin, but never stretch.
    touchable: bool | None = None

    kind = "text"


@dataclass(frozen=True)
class TextField(Text):
    """Words that can be edited."""

    _: KW_ONLY
    placeholder: str | None = None
    max_length: int | None = None

    kind = "text_field"


@dataclass(frozen=True)
class Digits(Group):
    """Characters cut from a strip of equal cells, the first of which is `first`."""

    picture: str
    _: KW_ONLY
    cell: Point
    text: str = "0"
    first: str = "0"

    kind = "bitmap_text"


@dataclass(frozen=True)
class LoadingBar(Group):
    """The left `percent` of a picture. Put the empty bar behind it as a sprite."""

    picture: str
    _: KW_ONLY
    percent: float = 100

    kind = "loading_bar"


@dataclass(frozen=True)
class Slider(Group):
    """A knob on a track; `filled`, as large as the track, shows to the left of the knob."""

    track: str
    filled: str
    knob: str
    _: KW_ONLY
    percent: int = 0

    kind = "slider"


def modal(name: str = "shade", *, fill: str = "#42197a", opacity: float = 0.6) -> Panel:
    """Dim the whole screen and keep touches from what lies beneath. Put it first."""
    return Panel(
        name, size=DESIGN_SIZE, pin=STRETCH, fill=fill, fill_opacity=opacity, touchable=True
    )


def layout(
    path: str,
    *nodes: Group,
    animations: Sequence[Animation] = (),
    size: Point = DESIGN_SIZE,
    fills_screen: bool = False,
) -> Json:
    """Make a layout file. `fills_screen` is for a pop-up that the game does not resize itself."""
    root = Group("root", size=size, children=nodes)
    targets = {target for node in nodes for target in node.paths()}
    return Json(
        path,
        {
            "fills_screen": fills_screen,
            "root": root.data(),
            "animations": [animation.data(targets) for animation in animations],
        },
    )
