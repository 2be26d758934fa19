"""The pictures of the spa's tools. All share one frame, with a tool's foot on its origin."""

from collections.abc import Iterator

from pipeline.outputs import Image, Output
from pipeline.tools import Images, Share
from sketchbook import bath, spa_gadgets, toiletries
from sketchbook.buttons import centred
from sketchbook.frames import Frame
from sketchbook.geometry import Point
from sketchbook.palette import GOLD, LILAC, MINT, PINK, SKY, Ramp
from sketchbook.rooms import doily
from sketchbook.shading import ground_shadow
from sketchbook.svg import place

from .effects import FOLDER
from .model import EYE_MASK_SIZE

FRAME = Frame((-96, -190), (192, 226))


def _shower(ramp: Ramp) -> str:
    """Stand a shower on its hose."""
    return place(bath.shower(ramp, running=False), (-12, -148), scale=0.8)


def _mat(ramp: Ramp) -> str:
    """Lay a doily under a tool's foot."""
    return place(doily(ramp), (0, -4), scale=1.1)


# What stays on the table while its tool is away.
STANDS = {
    "mat_mint": _mat(MINT),
    "mat_pink": _mat(PINK),
    "mat_gold": _mat(GOLD),
    "clay_bowl": _mat(GOLD) + place(toiletries.clay_bowl(), (-18, 0)),
    "powder_box": _mat(PINK) + toiletries.powder_box(),
    "saucer_sky": toiletries.saucer(SKY),
    "saucer_mint": toiletries.saucer(MINT),
    "saucer_lilac": toiletries.saucer(LILAC),
}
TOOLS = {
    "shampoo": bath.shampoo(shadow=False),
    "shower_sky": _shower(SKY),
    "shower_pink": _shower(PINK),
    "shower_mint": _shower(MINT),
    "shower_lilac": _shower(LILAC),
    "conditioner": toiletries.conditioner(),
    "drier": place(spa_gadgets.hair_drier(), (-6, 0)),
    "towel": spa_gadgets.towels(),
    "cleanser": toiletries.cleanser(),
    "scrub": toiletries.scrub(),
    "sponge": spa_gadgets.sponge(),
    "steamer": spa_gadgets.steamer(),
    "spot_wand": spa_gadgets.spot_wand(),
    "roller": spa_gadgets.face_roller(),
    "clay_brush": place(spa_gadgets.clay_brush(), (52, 4), angle=4),
    "roll_on": toiletries.eye_roll_on(),
    # The game flicks between these two, and is left showing the second.
    "tweezers_u1": spa_gadgets.tweezers(gap=0),
    "tweezers_u2": spa_gadgets.tweezers(gap=9),
    "cream": toiletries.face_cream(),
    "puff": place(toiletries.powder_puff(), (0, -78)),
}
EYE_MASKS = {
    "cucumber": toiletries.cucumber_slice(),
    "orange": toiletries.orange_slice(),
    "heart_pad": toiletries.heart_pad(),
}


def _path(name: str) -> str:
    return f"{FOLDER}/{name}.png"


def on_stand(tool: str, stand: str) -> Images:
    """Name the pictures of one of the `TOOLS` on one of the `STANDS`."""
    return Images(_path(stand), _path("shadow"), _path(tool))


def pair_on_stand(mask: str, stand: str) -> Images:
    """Name the pictures of one of the `EYE_MASKS`. The game mirrors the left one of the pair."""
    return Images(_path(stand), _path(f"{mask}_left"), _path(mask))


def share(point: Point) -> Share:
    """Say where a point of a tool's drawing lies in its picture, as the tool table does."""
    (left, top), (width, height) = FRAME.top_left, FRAME.size
    return (point[0] - left) / width, 1 - (point[1] - top) / height


def outputs() -> Iterator[Output]:
    """Give every picture."""
    for name, art in (STANDS | TOOLS).items():
        yield Image(_path(name), FRAME.picture(art))
    yield Image(_path("shadow"), FRAME.picture(ground_shadow((4, 0), (56, 12), opacity=0.3)))
    for name, art in EYE_MASKS.items():
        yield Image(_path(name), centred(art, EYE_MASK_SIZE))
        yield Image(_path(f"{name}_left"), FRAME.picture(place(art, (-40, -74), scale=0.72)))
