"""What the cake area's categories share: their folder and their ids."""

from collections.abc import Sequence

from pipeline.catalogue import Category, Item, Mode

ROOT = "content/cake"

BASE_IDS = {
    "sponge": 40100,
    "stand": 40200,
    "trim": 40300,
    "cream": 40400,
    "sprinkles": 40500,
    "fruit": 40600,
    "candy_corn": 40700,
    "decoration": 40800,
}


def category(name: str, items: Sequence[Item]) -> Category:
    """Make one of the area's grids."""
    return Category(ROOT, name, Mode.CAKE, BASE_IDS[name], items)
