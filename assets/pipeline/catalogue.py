"""Things to pick and unlock. One `Item` gives its pictures, its icon and its item-table row.

    SHOES = Category("content/dress", "shoes", Mode.DRESS, 30600, [
        Item(FREE, icon=partial(icon, ballet_flats), pictures=partial(worn, ballet_flats)),
        Item(price(20), icon=partial(icon, boots), pictures=partial(worn, boots)),
    ])
    outputs, catalogue = SHOES.outputs, SHOES.rows

A tool or a girl has no grid icon, so it gives a bare `Row`. Prize draws skip every sort that
contains "tool", and take their icons from the folder of the row's mode.
"""

from collections import Counter
from collections.abc import Iterator, Sequence
from dataclasses import dataclass
from enum import IntEnum

from .outputs import Drawing, Image, Output, Table

ITEM_TABLE = "configs/Zolvex0001_IRC.csv"
COLUMNS = ("id", "mode", "sort", "type", "coin", "icon_url", "res")


class Mode(IntEnum):
    """The play area whose folder holds an item's icon. A row of OTHER names its own."""

    MAKEUP = 2
    DRESS = 3
    CAKE = 4
    OTHER = 5


@dataclass(frozen=True)
class Terms:
    """What it takes to use something: the item table's `type` and `coin`."""

    type: int
    coin: int = 0


FREE = Terms(3)
VIDEO = Terms(1)


def price(coins: int) -> Terms:
    """Lock something until it has been bought."""
    return Terms(2, -coins)


def earns(coins: int) -> Terms:
    """Let a tool pay for being used."""
    return Terms(2, coins)


@dataclass(frozen=True)
class Row:
    """One row of the item table. The game takes the id modulo 100 as the place in the sort."""

    id: int
    mode: Mode
    sort: str
    terms: Terms
    icon: str = ""

    def cells(self) -> list[object]:
        """Give the row in the order of `COLUMNS`."""
        return [self.id, int(self.mode), self.sort, self.terms.type, self.terms.coin, self.icon, ""]


@dataclass(frozen=True)
class Item:
    """One choice in a grid.

    `pictures` is one drawing (`n.png`), or a tuple with one for each part (`n_1.png`, `n_2.png`)
    in which None leaves a part out.
    """

    terms: Terms
    icon: Drawing
    pictures: Drawing | tuple[Drawing | None, ...] = ()


@dataclass(frozen=True)
class Category:
    """The items of one grid, in order. Item n has the id `base_id` + n."""

    root: str
    name: str
    mode: Mode
    base_id: int
    items: Sequence[Item]

    def outputs(self) -> Iterator[Output]:
        """Give every icon and picture."""
        for number, item in enumerate(self.items, 1):
            yield Image(self._icon_path(number), item.icon)
            stem = f"{self.root}/{self.name}/{number}"
            if isinstance(item.pictures, tuple):
                for part, drawing in enumerate(item.pictures, 1):
                    if drawing:
                        yield Image(f"{stem}_{part}.png", drawing)
            else:
                yield Image(f"{stem}.png", item.pictures)

    def rows(self) -> Iterator[Row]:
        """Give every row of the item table."""
        for number, item in enumerate(self.items, 1):
            yield Row(
                self.base_id + number, self.mode, self.name, item.terms, self._icon_path(number)
            )

    def _icon_path(self, number: int) -> str:
        return f"{self.root}/{self.name}/icon/{number}.png"


def item_table(rows: Sequence[Sequence[object]]) -> Table:
    """Gather the cells of every subject's rows, refusing ids that the game would misread."""
    ordered = sorted(rows, key=lambda cells: cells[0])
    ids, places = Counter(), Counter()
    for item_id, _, sort, *_ in ordered:
        ids[item_id] += 1
        places[sort] += 1
        if ids[item_id] > 1:
            raise ValueError(f"the id {item_id} is used twice")
        if item_id % 100 != places[sort]:
            raise ValueError(f"item {places[sort]} of {sort} has the id {item_id}")
    return Table(ITEM_TABLE, COLUMNS, ordered)
