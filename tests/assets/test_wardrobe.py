"""Any clothes can be worn together: nothing that lies beneath pokes out, and nothing is cut off."""

import sys
import unittest
from pathlib import Path

from PIL import ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from pipeline.outputs import pixels
from sketchbook.body import STANDING, shorts, t_shirt
from sketchbook.svg import clip, rectangle
from subjects.dress.racks import PARTS, RACKS
from subjects.dress.windows import Window

WHOLE_FIGURE = Window((-240, 180), (480, 740))
SHOULDERS = "M40,280H120V372H40ZM-40,280H-120V372H-40Z"


def shape(art: str):
    """Render where artwork covers the figure."""
    return pixels(WHOLE_FIGURE.picture(art)).getchannel("A")


def showing(beneath, cover) -> int:
    """Count the pixels of one shape that another leaves uncovered."""
    return sum(ImageChops.multiply(beneath, ImageChops.invert(cover)).histogram()[110:])


def layers_of(garment) -> dict[str, str]:
    """Draw each layer of a garment as the dress model wears it."""
    clothes = garment()
    return {
        "behind": clothes.behind,
        "inner": clothes.inner,
        "outer": clothes.outer,
        "upper": clothes.upper(STANDING),
    }


class WardrobeTest(unittest.TestCase):
    def test_clothes_hide_the_t_shirt_and_shorts(self):
        cases = (
            ("dress", t_shirt() + shorts(), ""),
            ("top", t_shirt(), ""),
            ("bottoms", shorts(), t_shirt()),
        )
        for category, beneath, also_worn in cases:
            hidden = shape(beneath)
            for garment in RACKS[category]:
                with self.subTest(garment.__name__):
                    worn = also_worn + "".join(layers_of(garment).values())
                    self.assertEqual(showing(hidden, shape(worn)), 0)

    def test_every_coat_goes_over_every_sleeve(self):
        sleeves = (
            STANDING.both(garment().sleeve.draw) for garment in (*RACKS["dress"], *RACKS["top"])
        )
        widest = shape(clip("".join(sleeves), SHOULDERS))
        for coat in RACKS["coat"]:
            with self.subTest(coat.__name__):
                self.assertLess(showing(widest, shape(coat().upper(STANDING))), 30)

    def test_every_layer_has_a_slot_and_fits_its_window(self):
        for category, parts in PARTS.items():
            drawn = [layers_of(garment) for garment in RACKS[category]]
            used = {layer for layers in drawn for layer, art in layers.items() if art}
            self.assertEqual(used, {layer for layer, _ in parts}, category)
            for layer, window in parts:
                with self.subTest(category=category, layer=layer):
                    everything = shape("".join(layers[layer] for layers in drawn))
                    frame = shape(rectangle(window.top_left, window.size, "white"))
                    self.assertEqual(showing(everything, frame), 0)
