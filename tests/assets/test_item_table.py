"""The built item table is fair to a child: plenty is free, and nothing is out of reach."""

import csv
import sys
import unittest
from collections import defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from pipeline.catalogue import FREE, ITEM_TABLE, VIDEO, Terms
from pipeline.folders import BUILT

# Five settlements at their least, and a coin for the first pick of each category.
COINS_FROM_ONE_ROUND = 50


def terms_by_sort() -> dict[str, list[Terms]]:
    """Read what it takes to use each item, in the order of its grid."""
    sorts = defaultdict(list)
    with (BUILT / ITEM_TABLE).open(encoding="utf-8-sig") as table:
        for row in csv.DictReader(table):
            sorts[row["sort"]].append(Terms(int(row["type"]), int(row["coin"])))
    return sorts


class ItemTableTest(unittest.TestCase):
    def test_one_round_of_the_areas_pays_for_anything(self):
        for sort, items in terms_by_sort().items():
            with self.subTest(sort):
                self.assertLessEqual(max(-terms.coin for terms in items), COINS_FROM_ONE_ROUND)

    def test_about_half_of_a_grid_is_free_and_the_rest_is_videos_and_prices(self):
        grids = {sort: items for sort, items in terms_by_sort().items() if len(items) > 1}
        self.assertTrue(grids)
        for sort, items in grids.items():
            with self.subTest(sort):
                self.assertEqual(items[:2], [FREE, FREE])
                self.assertAlmostEqual(items.count(FREE) / len(items), 0.5, delta=0.17)
                self.assertIn(VIDEO, items)
                self.assertTrue(any(terms.coin < 0 for terms in items))
