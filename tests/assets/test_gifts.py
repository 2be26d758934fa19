"""The price painted on a gift box's sign is the price that the game takes."""

import re
import sys
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "assets"))

from subjects.gift.boxes import GIFTS


class GiftsTest(unittest.TestCase):
    def test_signs_show_what_the_boxes_cost(self):
        table = (PROJECT / "Classes/rewards/GiftBoxes.h").read_text()
        costs = [int(cost) for cost in re.findall(r"\{(\d+), \{", table)]
        self.assertEqual([gift.price for gift in GIFTS], costs)
