"""The bone model that is made up, and each girl's pictures for it; the spa shares most of them."""

from collections.abc import Iterator
from functools import partial

from pipeline.bones import Bone, bone_model
from pipeline.outputs import Image, Output
from sketchbook import frames
from sketchbook.cast import EMMA, GIRLS, Girl
from sketchbook.closeup import bust, turban
from sketchbook.face import Lids, brows, lids, whites

from .grids import ROOT, framed


def own_folder(girl: Girl) -> str:
    """Name the folder of the pictures that only the make-up model wears."""
    return f"animation/makeup/replace/model{girl.number}"


def shared_folder(girl: Girl) -> str:
    """Name the folder of the pictures that the spa's model wears too."""
    return f"animation/spa/replace/model{girl.number}"


def bone(name: str, frame: frames.Frame, picture: str = "", *, shown: bool = True) -> Bone:
    """Make a bone that holds the pictures of a frame. One without a picture awaits its paint."""
    return Bone(
        name,
        picture or (),
        at=frames.to_makeup_model(frame.centre),
        scale=frames.MODEL_UNITS_PER_HEAD_UNIT / frame.density,
        shown=shown,
    )


# From back to front. The paint is in the order of the snapshot, so that the figure matches.
BONES = (
    bone("headwear_2", frames.HEADWEAR, f"{ROOT}/headwear/13_2.png", shown=False),
    bone("hair_style_2", frames.HAIR, f"{ROOT}/hair_style/1_2.png", shown=False),
    bone("h_model_make", frames.BUST, f"{own_folder(EMMA)}/h_model_make.png"),
    bone("necklace_1", frames.NECKLACE, f"{ROOT}/necklace/1.png", shown=False),
    bone("h_white_eye", frames.EYES, f"{shared_folder(EMMA)}/h_white_eye.png"),
    bone("eye_1", frames.EYES, f"{ROOT}/h_eye/1.png"),
    bone("h_eyelid", frames.EYES, f"{shared_folder(EMMA)}/h_eyelid1.png"),
    bone("h_eyebrow_1", frames.BROWS, f"{shared_folder(EMMA)}/h_eyebrow.png"),
    bone("eyeliner_1", frames.EYE_MAKEUP),
    bone("eye_shadow_1", frames.EYE_MAKEUP),
    bone("bling_eye_shadow_1", frames.EYE_MAKEUP),
    bone("eyelash_1", frames.EYE_MAKEUP),
    bone("blush_brush_1", frames.CHEEKS),
    bone("lip_1", frames.LIPS),
    bone("bling_lip_1", frames.LIPS),
    bone("face_painting_1", frames.FACE_PAINT),
    bone("towel_on_hair_1", frames.TURBAN, f"{shared_folder(EMMA)}/towel_on_hair.png"),
    bone("hair_style_1", frames.HAIR, f"{ROOT}/hair_style/1_1.png", shown=False),
    bone("earings_1", frames.EARRINGS, f"{ROOT}/earings/1.png", shown=False),
    bone("headwear_1", frames.HEADWEAR, f"{ROOT}/headwear/1_1.png", shown=False),
)

SHARED_LAYERS = (
    ("h_white_eye", frames.EYES, whites),
    ("h_eyelid1", frames.EYES, partial(lids, pose=Lids.OPEN)),
    ("h_eyebrow", frames.BROWS, brows),
    ("towel_on_hair", frames.TURBAN, turban),
)


def outputs() -> Iterator[Output]:
    """Give the model and the five girls' layers."""
    yield bone_model("animation/makeup/make up.ExportJson", "make up", BONES)
    for girl in GIRLS:
        yield Image(
            f"{own_folder(girl)}/h_model_make.png", framed(frames.BUST, partial(bust, girl))
        )
        for name, frame, draw in SHARED_LAYERS:
            yield Image(f"{shared_folder(girl)}/{name}.png", framed(frame, partial(draw, girl)))
