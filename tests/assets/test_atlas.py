"""Packing pictures onto the pages of an atlas."""

import sys
import unittest
from itertools import combinations
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from pipeline.atlas import LARGEST_PAGE, atlas
from sketchbook.svg import Picture


def pages_for(sizes: list[tuple[int, int]], least_pages: int = 1) -> list[dict]:
    """Pack blank pictures of the given sizes."""
    pictures = {str(index): Picture("", size=size) for index, size in enumerate(sizes)}
    return atlas("story/skeleton", pictures, least_pages)[0].data["pages"]


class AtlasTest(unittest.TestCase):
    def test_every_picture_gets_room_of_its_own_on_a_page_that_is_not_too_large(self):
        sizes = [(30 + index * 97 % 900, 20 + index * 61 % 700) for index in range(60)]
        pages = pages_for(sizes)
        placed = {name: box[2:] for page in pages for name, box in page["regions"].items()}
        self.assertEqual(placed, {str(index): size for index, size in enumerate(sizes)})
        for page in pages:
            edges = [(x, y, x + wide, y + tall) for x, y, wide, tall in page["regions"].values()]
            self.assertLessEqual(max(map(max, edges)), LARGEST_PAGE)
            for a, b in combinations(edges, 2):
                self.assertTrue(a[2] < b[0] or b[2] < a[0] or a[3] < b[1] or b[3] < a[1], (a, b))

    def test_a_second_page_can_be_insisted_on(self):
        pages = pages_for([(10, 10), (900, 900)], least_pages=2)
        self.assertEqual(
            [page["picture"] for page in pages], ["story/skeleton.png", "story/skeleton2.png"]
        )
