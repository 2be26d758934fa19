"""The layout that the dress-up area and the room share: categories left, their items right."""

from collections.abc import Callable, Iterator, Mapping
from functools import partial

from pipeline import outputs as files
from pipeline.keys import Animation, Motion, hold, tween
from pipeline.layout import RIGHT, Button, CheckBox, Group, ScrollView, Sprite, layout
from sketchbook import glyphs
from sketchbook.buttons import button, button_picture, category_button, centred
from sketchbook.icons import fitted
from sketchbook.palette import PEACH
from sketchbook.panels import tray
from sketchbook.svg import Picture

Emblem = Callable[[], str]

COLUMN_WIDTH = 108
COLUMN_HEIGHT = 790  # Eight and a half buttons: the half shows that there are more.
BUTTON_PITCH = 93
TABLE_SIZE = (130, 650)
ICON_CENTRE_X = 75  # In the table: the game sets its grid 25 in, and an icon is 100 wide.

SHOWN = (0, 0)
OFF_LEFT = (-130, 0)
OFF_RIGHT = (160, 0)


def category_picture(emblem: Emblem, *, selected: bool) -> Picture:
    """Make one face of a category's button."""
    return centred(category_button(fitted(emblem, radius=27), selected=selected), (100, 100))


def _tray_picture() -> Picture:
    """Make the tray behind the grid."""
    height = TABLE_SIZE[1]
    return centred(tray((112, height)), (132, height + 24))


def _column(prefix: str, folder: str, names: list[str]) -> ScrollView:
    """Stack the categories' buttons in a column that scrolls when they do not all fit."""
    height = max(len(names) * BUTTON_PITCH + 10, COLUMN_HEIGHT)
    first = height / 2 + (len(names) - 1) * BUTTON_PITCH / 2
    boxes = [
        CheckBox(
            name,
            f"{folder}/btn_{name}_d.png",
            f"{folder}/btn_{name}_s.png",
            at=(COLUMN_WIDTH / 2, first - row * BUTTON_PITCH),
        )
        for row, name in enumerate(names)
    ]
    return ScrollView(
        f"{prefix}_ScrollView",
        at=(COLUMN_WIDTH / 2, 60 + COLUMN_HEIGHT / 2),
        size=(COLUMN_WIDTH, COLUMN_HEIGHT),
        inner_size=(COLUMN_WIDTH, height),
        pin=("left", "stretch" if height > COLUMN_HEIGHT else "centre"),
        children=boxes,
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
    return Group("drawer", at=(578, 520), pin=RIGHT, children=[table, away])


def _animations(prefix: str) -> list[Animation]:
    """Slide the column and the drawer in and out."""
    slides = {
        "default": (hold(OFF_LEFT), hold(OFF_RIGHT)),
        f"{prefix}_main_in": (tween(OFF_LEFT, SHOWN, 0.4, "back_out"), hold(OFF_RIGHT)),
        f"{prefix}_out": (tween(SHOWN, OFF_LEFT, 0.25, "in"), hold(OFF_RIGHT)),
        f"{prefix}_click": (hold(SHOWN), tween(OFF_RIGHT, SHOWN, 0.35, "back_out")),
        f"{prefix}_back_click": (hold(SHOWN), tween(SHOWN, OFF_RIGHT, 0.45, "back_in")),
    }
    return [
        Animation(
            name, {f"{prefix}_ScrollView": Motion(offset=column), "drawer": Motion(offset=drawer)}
        )
        for name, (column, drawer) in slides.items()
    ]


def picker(prefix: str, emblems: Mapping[str, Emblem]) -> Iterator[files.Output]:
    """Give res/PREFIX.csb and its pictures, with a button for each category in order."""
    folder = f"ui/{prefix}"
    for name, emblem in emblems.items():
        yield files.Image(
            f"{folder}/btn_{name}_d.png", partial(category_picture, emblem, selected=False)
        )
        yield files.Image(
            f"{folder}/btn_{name}_s.png", partial(category_picture, emblem, selected=True)
        )
    yield files.Image(f"{folder}/tray.png", _tray_picture)
    yield files.Image(
        f"{folder}/btn_table_back.png", button_picture(button(glyphs.right, PEACH), diameter=72)
    )
    nodes = (_column(prefix, folder, list(emblems)), _drawer(prefix, folder))
    yield layout(f"res/{prefix}.csb", *nodes, animations=_animations(prefix))
