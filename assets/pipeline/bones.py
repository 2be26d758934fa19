"""Bone models: a stack of named bones, each showing one picture that the game may swap.

    bone_model("animation/cake/cake.ExportJson", "cake", [
        Bone("plate", "animation/cake/plate.png", at=(0, -120)),
        Bone("fruit_1", "animation/cake/blank.png", at=(0, 80), shown=False),
    ])

A picture, and any that replaces it, is centred on its bone. Later bones draw on top.
"""

from collections.abc import Sequence
from dataclasses import KW_ONLY, dataclass
from typing import Any

from .keys import Animation, as_pair, plain
from .outputs import Json


@dataclass(frozen=True)
class Bone:
    """`at` is measured from the parent bone, or from the model's origin, with y up."""

    name: str
    picture: str | Sequence[str] = ()  # Several pictures are displays 0, 1 and so on.
    _: KW_ONLY
    at: tuple[float, float] = (0, 0)
    parent: str | None = None  # A bone earlier in the list.
    scale: float | tuple[float, float] | None = None
    rotation: float | None = None
    opacity: float | None = None  # Of its pictures.
    shown: bool = True  # False starts with no display at all.

    def data(self) -> dict[str, Any]:
        """Write the bone."""
        displays = [self.picture] if isinstance(self.picture, str) else self.picture
        return plain(
            {
                "name": self.name,
                "parent": self.parent,
                "at": self.at,
                "scale": as_pair(self.scale),
                "rotation": self.rotation,
                "opacity": self.opacity,
                "displays": displays,
                "display": 0 if self.shown and displays else -1,
            }
        )


def bone_model(
    path: str, name: str, bones: Sequence[Bone], animations: Sequence[Animation] = ()
) -> Json:
    """Make a model file. Its animations may key the offset, rotation and scale of bones."""
    names = {bone.name for bone in bones}
    if len(names) < len(bones):
        raise ValueError(f"{path}: two bones share a name")
    return Json(
        path,
        {
            "name": name,
            "bones": [bone.data() for bone in bones],
            "animations": [animation.data(names) for animation in animations],
        },
    )
