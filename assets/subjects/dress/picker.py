"""The layout that the dress-up area and the room share: categories, and their items right."""

from collections.abc import Callable, Iterator, Mapping
from functools import partial

from pipeline import outputs as files
from pipeline.keys import Animation, Motion, hold, tween
from pipeline.layout import RIGHT, Button, CheckBox, Group, ScrollView, Sprite, layout
from sketchbook import glyphs
from sketchbook.buttons import button, button_picture, category_button, centred
from sketchbook.icons import fitted
from sketchbook.palette import LILAC, PEACH, WHITE
from sketchbook.panels import tray
from sketchbook.svg import Pen, Picture, rectangle

Emblem = Callable[[], str]

COLUMN_WIDTH = 108
COLUMN_TOP = 852
COLUMN_PADDING = 8
RAIL_BORDER = 28
BUTTON_PITCH = 89  # Nine and a half fit: the half shows that there are more.
MIDDLE_Y = 520
TABLE_SIZE = (130, 650)
ICON_CENTRE_X = 75  # In the table: the game sets its grid 25 in, and an icon is 100 wide.

# Everything rests off screen, this far from where it is used.
AT_REST = (0, 0)
OFF_LEFT = (-130, 0)
OFF_RIGHT = (160, 0)
OFF_BOTTOM = (0, -130)


def category_picture(emblem: Emblem, *, selected: bool) -> Picture:
    """Make one face of a category's button."""
    return centred(category_button(fitted(emblem, radius=27), selected=selected), (100, 100))


def _tray_picture() -> Picture:
    """Make the tray behind the grid."""
    height = TABLE_SIZE[1]
    return centred(tray((112, height)), (132, height + 24))


def _rail_picture() -> Picture:
    """Make the frosted strip that sets the buttons off from the room; it stretches."""
    pane = rectangle(
        (-49, -56), (98, 112), WHITE, Pen(LILAC.base, width=2), corner=22, opacity=0.75
    )
    return centred(pane, (COLUMN_WIDTH, 114))


def _box(folder: str, name: str, at: tuple[float, float]) -> CheckBox:
    """Make a category's button."""
    return CheckBox(name, f"{folder}/btn_{name}_d.png", f"{folder}/btn_{name}_s.png", at=at)


def _column(prefix: str, folder: str, names: list[str]) -> ScrollView:
    """Stack the categories' buttons. Too many run off the foot of the screen, and scroll."""
    height = len(names) * BUTTON_PITCH + 2 * COLUMN_PADDING
    scrolls = height > COLUMN_TOP
    if scrolls:
        height += RAIL_BORDER  # The rail's rounded foot lies below the screen.
    first = height - COLUMN_PADDING - BUTTON_PITCH / 2
    boxes = [
        _box(folder, name, (COLUMN_WIDTH / 2, first - row * BUTTON_PITCH))
        for row, name in enumerate(names)
    ]
    return ScrollView(
        f"{prefix}_ScrollView",
        at=(COLUMN_WIDTH / 2 + OFF_LEFT[0], COLUMN_TOP if scrolls else MIDDLE_Y + height / 2),
        anchor=(0.5, 1),
        size=(COLUMN_WIDTH, COLUMN_TOP + RAIL_BORDER if scrolls else height),
        inner_size=(COLUMN_WIDTH, height),
        pin=("left", "stretch" if scrolls else "centre"),
        picture=f"{folder}/rail.png",
        border=RAIL_BORDER,
        bounces=scrolls,
        children=boxes,
    )


def _row(prefix: str, folder: str, names: list[str]) -> ScrollView:
    """Line a few buttons up below the screen, from where they rise to its foot."""
    size = (len(names) * BUTTON_PITCH + 2 * COLUMN_PADDING, COLUMN_WIDTH)
    first = COLUMN_PADDING + BUTTON_PITCH / 2
    return ScrollView(
        f"{prefix}_ScrollView",
        at=(320, OFF_BOTTOM[1]),
        anchor=(0.5, 0),
        size=size,
        inner_size=size,
        pin=("centre", "bottom"),
        picture=f"{folder}/rail.png",
        border=RAIL_BORDER,
        bounces=False,
        children=[
            _box(folder, name, (first + index * BUTTON_PITCH, COLUMN_WIDTH / 2))
            for index, name in enumerate(names)
        ],
    )


def _drawer(prefix: str, folder: str) -> Group:
    """Make the table that holds the grid, with the button that puts it away."""
    width, height = TABLE_SIZE
    table = Group(
        f"{prefix}_icon_table",
        at=(width / 2 - ICON_CENTRE_X, 0),
        size=TABLE_SIZE,
        anchor=(0.5, 0.5),
        children=[Sprite("tray", f"{folder}/tray.png", at=(ICON_CENTRE_X, height / 2))],
    )
    away = Button("btn_table_back", f"{folder}/btn_table_back.png", at=(0, -height / 2 - 42))
    return Group("drawer", at=(578 + OFF_RIGHT[0], MIDDLE_Y), pin=RIGHT, children=[table, away])


def _animations(prefix: str, away: tuple[float, float]) -> list[Animation]:
    """Slide the categories, whose place off screen is `away`, and the drawer in and out."""
    shown, opened = (-away[0], -away[1]), (-OFF_RIGHT[0], 0)
    slides = {
        "default": (hold(AT_REST), hold(AT_REST)),
        f"{prefix}_main_in": (tween(AT_REST, shown, 0.4, "back_out"), hold(AT_REST)),
        f"{prefix}_out": (tween(shown, AT_REST, 0.25, "in"), hold(AT_REST)),
        f"{prefix}_click": (hold(shown), tween(AT_REST, opened, 0.35, "back_out")),
        f"{prefix}_back_click": (hold(shown), tween(opened, AT_REST, 0.45, "back_in")),
    }
    return [
        Animation(
            name, {f"{prefix}_ScrollView": Motion(offset=column), "drawer": Motion(offset=drawer)}
        )
        for name, (column, drawer) in slides.items()
    ]


def picker(
    prefix: str, emblems: Mapping[str, Emblem], *, in_a_row: bool = False
) -> Iterator[files.Output]:
    """Give res/PREFIX.csb and its pictures, with a button for each category in order."""
    folder = f"ui/{prefix}"
    for name, emblem in emblems.items():
        yield files.Image(
            f"{folder}/btn_{name}_d.png", partial(category_picture, emblem, selected=False)
        )
        yield files.Image(
            f"{folder}/btn_{name}_s.png", partial(category_picture, emblem, selected=True)
        )
    yield files.Image(f"{folder}/rail.png", _rail_picture)
    yield files.Image(f"{folder}/tray.png", _tray_picture)
    yield files.Image(
        f"{folder}/btn_table_back.png", button_picture(button(glyphs.right, PEACH), diameter=72)
    )
    arrange, away = (_row, OFF_BOTTOM) if in_a_row else (_column, OFF_LEFT)
    nodes = (arrange(prefix, folder, list(emblems)), _drawer(prefix, folder))
    yield layout(f"res/{prefix}.csb", *nodes, animations=_animations(prefix, away))
