"""The spa's bone model, and each girl's pictures for it.

Her brows, whites, irises, open lids and turban are shared with the make-up table and made there.
"""

from collections.abc import Callable, Iterator
from functools import partial

from pipeline.bones import Bone, bone_model
from pipeline.outputs import Image, Output
from sketchbook import facials, washday
from sketchbook.buttons import centred
from sketchbook.cast import EMMA, GIRLS, Girl
from sketchbook.closeup import bust
from sketchbook.face import Lids, Side, lids
from sketchbook.frames import BROWS, BUST, EYES, FACE, TURBAN, Frame, to_close_up
from sketchbook.geometry import Point
from sketchbook.svg import Picture, place
from sketchbook.toiletries import cucumber_slice

FOLDER = "animation/spa"
ORIGIN_ON_SCREEN = (320, 350)

DRY_HAIR = Frame((-330, 0), (660, 790))
WET_HAIR = Frame((-310, 80), (620, 720))
RUNNING_WATER = Frame((-240, 90), (480, 660))
WATER_FRAMES = 6
EYE_MASK_SIZE = (144, 140)

SPOTS = ((-140, 474), (-80, 540), (76, 496), (-30, 290), (40, 576))

# What can lie on any girl's face, in the order of its bones.
FACE_LAYERS = {
    "smudges": facials.smudges,
    "red_patches": facials.red_patches,
    "powder": facials.shimmer,
    "water_drop": facials.dew,
    "facial_scrub": facials.sugar_scrub,
    "facial_mask": facials.clay_mask,
    "cream": facials.day_cream,
}


def layer_path(name: str) -> str:
    """Name a picture that is the same for every girl."""
    return f"{FOLDER}/{name}.png"


def own_path(name: str, girl: Girl = EMMA) -> str:
    """Name one of a girl's own pictures. The model file shows Emma's until the game swaps them."""
    return f"{FOLDER}/replace/model{girl.number}/{name}.png"


def _framed(frame: Frame, draw: Callable[[], str]) -> Callable[[], Picture]:
    """Put off drawing something in a frame."""
    return lambda: frame.picture(draw())


def _stray_hairs(girl: Girl, side: Side) -> Picture:
    """Frame the untidy hairs of one brow."""
    return centred(place(facials.stray_hairs(girl), mirrored=side is Side.LEFT), (130, 70))


def _own_pictures(girl: Girl) -> Iterator[Output]:
    """Give the pictures that the game puts on the model for one girl."""
    drawings = {
        "h_model_spa": _framed(BUST, partial(bust, girl)),
        "h_eyelid2": _framed(EYES, partial(lids, girl, Lids.HALF)),
        "h_eyelid3": _framed(EYES, partial(lids, girl, Lids.CLOSED)),
        "brow_1": partial(_stray_hairs, girl, Side.LEFT),
        "brow_2": partial(_stray_hairs, girl, Side.RIGHT),
        "mess_hair": _framed(DRY_HAIR, partial(washday.tousled, girl)),
        "dry_hair": _framed(DRY_HAIR, partial(washday.dried, girl)),
        "wet_hair_1": _framed(WET_HAIR, partial(washday.wet, girl)),
        "wet_hair_2": _framed(WET_HAIR, partial(washday.wet, girl, wind=1)),
        "conditioner_on_hair": _framed(WET_HAIR, partial(washday.conditioned, girl)),
    }
    for frame in range(WATER_FRAMES):
        water = partial(washday.running_water, frame / WATER_FRAMES)
        drawings[f"water_run_{frame + 1}"] = _framed(RUNNING_WATER, water)
    return (Image(own_path(name, girl), drawing) for name, drawing in drawings.items())


def _bone(name: str, picture: str, centre: Point, *, opacity: float | None = None) -> Bone:
    """Make a bone whose picture is centred on a point of head space."""
    x, y = to_close_up(centre)
    at = (x - ORIGIN_ON_SCREEN[0], y - ORIGIN_ON_SCREEN[1])
    return Bone(name, picture, at=at, opacity=opacity)


def _own_bone(name: str, centre: Point, picture: str = "") -> Bone:
    """Make a bone that shows one of the girl's own pictures."""
    return _bone(name, own_path(picture or name), centre)


def _face_bone(name: str, *, opacity: float | None = None) -> Bone:
    """Make the bone of one of the face layers."""
    return _bone(name, layer_path(name), FACE.centre, opacity=opacity)


def _bones() -> list[Bone]:
    """Stack the model from back to front."""
    return [
        _own_bone("h_model_spa", BUST.centre),
        _own_bone("h_white_eye", EYES.centre),
        _bone("h_eye", f"content/makeup/h_eye/{EMMA.eye_number}.png", EYES.centre),
        _own_bone("h_eyelid", EYES.centre, "h_eyelid1"),
        _bone("dark_circle_1", layer_path("dark_circle_1"), (-93, 452)),
        _bone("dark_circle_2", layer_path("dark_circle_2"), (93, 452)),
        _face_bone("red_patches"),
        *(_bone(f"acne_{number}", layer_path("spot"), at) for number, at in enumerate(SPOTS, 1)),
        _face_bone("smudges"),
        _face_bone("powder", opacity=0),
        *map(_face_bone, ("water_drop", "facial_scrub", "facial_mask", "cream")),
        _own_bone("h_eyebrow", BROWS.centre),
        _own_bone("brow_1", (-96, 300)),
        _own_bone("brow_2", (96, 300)),
        _own_bone("mess_hair", DRY_HAIR.centre),
        _own_bone("wet_hair", WET_HAIR.centre, "wet_hair_1"),
        _own_bone("conditioner_on_hair", WET_HAIR.centre),
        _own_bone("dry_hair", DRY_HAIR.centre),
        _own_bone("towel_on_hair", TURBAN.centre),
        _own_bone("water_run", RUNNING_WATER.centre, "water_run_1"),
        _bone("eye_mask_1", layer_path("eye_mask"), (-96, 392)),
        _bone("eye_mask_2", layer_path("eye_mask"), (96, 392)),
    ]


def outputs() -> Iterator[Output]:
    """Give the model and all its pictures."""
    yield bone_model(f"{FOLDER}/spa.ExportJson", "spa", _bones())
    for girl in GIRLS:
        yield from _own_pictures(girl)
    for name, draw in FACE_LAYERS.items():
        yield Image(layer_path(name), _framed(FACE, draw))
    for number, side in enumerate(Side, 1):
        shadow = place(facials.dark_circle(), mirrored=side is Side.LEFT)
        yield Image(layer_path(f"dark_circle_{number}"), centred(shadow, (140, 70)))
    # The picture's size is the spot's hit area, so it has a wide margin.
    yield Image(layer_path("spot"), centred(facials.spot(), (54, 54)))
    yield Image(layer_path("eye_mask"), centred(cucumber_slice(), EYE_MASK_SIZE))
