"""The dress model: one skeleton, with a skin for each girl and a slot for everything she wears."""

from collections.abc import Iterator

from pipeline.outputs import Output
from pipeline.skeleton import Filling, Mesh, Region, Slot, skeleton
from sketchbook import face, frames
from sketchbook.body import lower_body, upper_body
from sketchbook.cast import GIRLS, Girl
from sketchbook.svg import line_weight

from . import windows
from .moves import ANIMATIONS, LIDS
from .rig import BONES, chest_lattice, chest_weights, leg_weights, skirt_weights
from .windows import Window, head_placing

FACE_DENSITY = 0.6
BLANK = Window((0, 0), (4, 4))

# How finely each window is cut to bend, and what bends it.
MESHES = {
    windows.CHEST: {"lattice": chest_lattice(), "weights": chest_weights},
    windows.LEGS: {"grid": (1, 8), "weights": leg_weights},
    windows.FEET: {"grid": (1, 3), "weights": leg_weights},
    windows.SKIRT: {"grid": (2, 8), "weights": skirt_weights},
    windows.SHORT_SKIRT: {"grid": (2, 6), "weights": skirt_weights},
}


def _cut(window: Window, art: str = "") -> Region:
    """Fill a window of the figure with artwork, bending if that part of her bends."""
    if window not in MESHES:
        return Region(window.picture(art), **window.placing)
    return Mesh(window.picture(art), **MESHES[window], **window.placing)


def _on_head(frame: frames.Frame, art: str) -> Region:
    """Fill a window of the head with artwork."""
    return Region(frame.at_density(FACE_DENSITY).picture(art), **head_placing(frame))


def _for_head(name: str, frame: frames.Frame, bone: str = "head") -> Slot:
    """Make an empty slot for pictures from the make-up table."""
    return Slot(name, bone, Region(BLANK.picture(""), **head_placing(frame)))


def _slots() -> list[Slot]:
    """List the slots from back to front. Those of clothes are empty until the game fills them."""
    return [
        Slot("coat_2", "cape", _cut(windows.BACK)),
        _for_head("headwear_2", frames.HEADWEAR),
        _for_head("hair_style_2", frames.FIGURE_HAIR),
        Slot("lower_body", "hips"),
        Slot("socks_1", "hips", _cut(windows.LEGS)),
        Slot("shoes_1", "feet", _cut(windows.FEET)),
        Slot("bottoms_1", "hips", _cut(windows.LEGS)),
        Slot("shoes_2", "feet", _cut(windows.FEET)),
        Slot("bottoms_2", "hips", _cut(windows.SHORT_SKIRT)),
        Slot("dress_2", "hips", _cut(windows.SKIRT)),
        Slot("handbag_1", "bag", _cut(windows.BAG)),
        Slot("upper_body", "chest"),
        Slot("top_1", "chest", _cut(windows.CHEST)),
        Slot("dress_1", "chest", _cut(windows.CHEST)),
        Slot("coat_1", "chest", _cut(windows.CHEST)),
        Slot("bracelet_1", "left_forearm", _cut(windows.WRIST)),
        _for_head("necklace_1", frames.NECKLACE, "chest"),
        Slot("face", "head"),
        _for_head("eye_1", frames.EYES),
        Slot("make_up", "head"),
        Slot(LIDS, "head", visible=False),
        _for_head("hair_style_1", frames.FIGURE_HAIR),
        _for_head("earings_1", frames.EARRINGS),
        _for_head("headwear_1", frames.HEADWEAR),
    ]


def _skin(girl: Girl) -> dict[str, Filling]:
    """Draw what is a girl's own."""
    body = {
        "lower_body": _cut(windows.LEGS, lower_body(girl.skin)),
        "upper_body": _cut(windows.CHEST, upper_body(girl.skin)),
    }
    with line_weight(face.SMALL_HEAD_LINE_WEIGHT):
        return body | {
            "face": _on_head(frames.FACE, face.plain_face(girl) + face.whites(girl)),
            "make_up": _on_head(frames.SNAPSHOT, face.everyday_look(girl)),
            LIDS: {
                "half": _on_head(frames.EYES, face.lids(girl, face.Lids.HALF)),
                "closed": _on_head(frames.EYES, face.lids(girl, face.Lids.CLOSED)),
            },
        }


def outputs() -> Iterator[Output]:
    """Give the skeleton and its atlas."""
    skins = {str(girl.number): _skin(girl) for girl in GIRLS}
    yield from skeleton(
        "animation/dress", bones=BONES, slots=_slots(), skins=skins, animations=ANIMATIONS
    )
