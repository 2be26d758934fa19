"""The asset build, tried on a small tree of subjects of its own."""

import shutil
import subprocess
import sys
import unittest
from pathlib import Path
from tempfile import TemporaryDirectory

SOURCES = Path(__file__).resolve().parents[2] / "assets"

HATS = """
from pipeline.catalogue import FREE, Category, Item, Mode, price
from sketchbook.svg import Picture, circle
from .colours import FELT

HAT = Picture(circle((4, 4), 3, FELT), size=(8, 8))
HATS = Category("content/dress", "hat", Mode.DRESS, 100, [Item(terms, HAT, HAT) for terms in {}])
outputs, catalogue = HATS.outputs, HATS.rows
"""


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(TemporaryDirectory()))
        self.built = self.root / "build/assets"
        shutil.copytree(SOURCES, self.root / "assets", ignore=shutil.ignore_patterns("subjects"))
        (self.root / "assets/subjects").mkdir()
        self.write("colours", 'FELT = "red"')
        self.write("hats", HATS.format("(FREE, price(20))"))

    def write(self, subject, source):
        (self.root / f"assets/subjects/{subject}.py").write_text(source)

    def build(self):
        command = [sys.executable, "-B", self.root / "assets/build.py"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_an_item_gives_its_picture_icon_and_row(self):
        self.assertIn("4 files", self.build().stdout)
        rows = (self.built / "configs/Zolvex0001_IRC.csv").read_bytes().split(b"\r\n")
        self.assertEqual(rows[2], b"102,3,hat,2,-20,content/dress/hat/icon/2.png,")

    def test_only_a_change_is_built_again_also_in_an_import(self):
        self.build()
        self.assertIn(" 0 files", self.build().stdout)
        before = (self.built / "content/dress/hat/1.png").read_bytes()
        self.write("colours", 'FELT = "blue"')
        self.build()
        self.assertNotEqual((self.built / "content/dress/hat/1.png").read_bytes(), before)

    def test_a_dropped_item_leaves_no_icon_behind(self):
        self.build()
        self.write("hats", HATS.format("(FREE,)"))
        self.build()
        icons = (self.built / "content/dress/hat/icon").iterdir()
        self.assertEqual([icon.name for icon in icons], ["1.png"])

    def test_a_broken_source_stops_every_build_and_is_named(self):
        for source, complaint in [
            ("def outputs(:", "caps: SyntaxError"),
            ("outputs = lambda: [Json('cap.json', lambda: 1 / 0)]", "cap.json: ZeroDivisionError"),
            ("outputs = lambda: [Json('content/dress/hat/1.png', 0)]", "made by both"),
            ("catalogue = lambda: [Row(101, Mode.DRESS, 'cap', FREE)]", "101 is used twice"),
        ]:
            imports = "from pipeline.catalogue import *\nfrom pipeline.outputs import Json\n"
            self.write("caps", imports + source)
            for attempt in range(2):
                with self.subTest(complaint, attempt=attempt):
                    done = self.build()
                    self.assertEqual(done.returncode, 1)
                    self.assertIn(complaint, done.stderr)
