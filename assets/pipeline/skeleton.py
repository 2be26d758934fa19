"""Skeletons: pictures on jointed bones, with skins and animations.

    skeleton(
        "animation/puppet",
        bones=[Bone("body", (0, 0)), Bone("head", (0, 300), parent="body")],
        slots=[
            Slot("torso", "body", Region(torso_picture)),
            Slot("face", "head"),  # Each skin fills it.
            Slot("hat_1", "head", Region("content/dress/hat/1.png", at=(0, 460))),
        ],
        skins={"1": {"face": Region(emma)}, "2": {"face": Region(lisa)}},
        animations=[Animation("nod", {"head": Motion(rotation=swing(4, 2))})],
    )

Every point is in the model's own space at rest, y up: nothing is relative to a bone. A bone is
just a pivot, and takes along its slots and the bones below it. Later slots draw on top.

A picture is the path of a file, or a sketchbook `Picture`, which is packed into the atlas. Without
`at`, a `Picture` stays where it was drawn (the drawing's origin is the model's, its y flipped).

Animations key the offset, rotation and scale of bones, and the opacity, colour, visibility and
attachment of slots; a bone and a slot may share a name. What an animation does not key is at
rest, so use `Animation.after` to carry on from another's last pose. The alpha that the game
gives a slot multiplies the animated opacity.
"""

from collections.abc import Callable, Mapping, Sequence
from dataclasses import KW_ONLY, dataclass
from itertools import pairwise
from typing import Any

from sketchbook.svg import Picture

from .atlas import atlas
from .keys import Animation, plain
from .outputs import Json, Output

Point = tuple[float, float]
Weights = Callable[[Point], Mapping[str, float]]  # How much each bone pulls at a point.
Namer = Callable[[str | Picture], str]  # The name under which the engine finds a picture.

DEFAULT_SKIN = "default"


@dataclass(frozen=True)
class Bone:
    """A pivot. Its parent must come earlier in the list."""

    name: str
    pivot: Point = (0, 0)
    _: KW_ONLY
    parent: str | None = None


@dataclass(frozen=True)
class Region:
    """A picture centred on `at`. One that the game swaps in is stretched over the same quad."""

    picture: str | Picture
    _: KW_ONLY
    at: Point | None = None
    size: Point | None = None  # The picture's own, unless told.
    rotation: float | None = None

    def centre(self) -> Point:
        """Where the middle of the picture lies."""
        if self.at is not None or isinstance(self.picture, str):
            return self.at or (0, 0)
        (left, top), (width, height) = self.picture.top_left, self.picture.size
        return (left + width / 2, -top - height / 2)

    def data(self, namer: Namer) -> dict[str, Any]:
        """Write the attachment."""
        placing = {"at": self.centre(), "size": self.size, "rotation": self.rotation}
        return {"kind": "region", "picture": namer(self.picture)} | placing


@dataclass(frozen=True)
class Mesh(Region):
    """A picture cut into a grid, which bends if it has weights. A file needs its `size` told.

    A picture that the game swaps in keeps its scale, and its top left corner is this one's.
    """

    _: KW_ONLY
    grid: tuple[int, int] = (4, 6)  # Columns and rows.
    weights: Weights | None = None
    # In place of an even grid: equal rows of points from the top left, to follow a seam.
    lattice: Sequence[Sequence[Point]] | None = None

    def data(self, namer: Namer) -> dict[str, Any]:
        """Write the attachment."""
        if self.rotation:
            raise ValueError("a mesh cannot be turned; draw it as it stands")
        columns, rows = self.grid
        (x, y), (width, height) = self.centre(), self.size or self.picture.size
        uvs = [(c / columns, r / rows) for r in range(rows + 1) for c in range(columns + 1)]
        if self.lattice:
            columns, rows = len(self.lattice[0]) - 1, len(self.lattice) - 1
            points = (point for row in self.lattice for point in row)
            uvs = [(0.5 + (px - x) / width, 0.5 - (py - y) / height) for px, py in points]
        vertices = [(x + (u - 0.5) * width, y + (0.5 - v) * height) for u, v in uvs]
        below = columns + 1
        corners = (row * below + column for row in range(rows) for column in range(columns))
        steps = (0, below, 1, 1, below, below + 1)
        return {
            "kind": "weighted_mesh" if self.weights else "mesh",
            "picture": namer(self.picture),
            "vertices": vertices,
            "uvs": uvs,
            "triangles": [corner + step for corner in corners for step in steps],
            "weights": self.weights and [self.weights(vertex) for vertex in vertices],
        }


@dataclass(frozen=True)
class BoundingBox:
    """An unseen polygon, for taps. It does not count towards the skeleton's own bounding box."""

    vertices: Sequence[Point]

    def data(self, _namer: Namer) -> dict[str, Any]:
        """Write the attachment."""
        return {"kind": "bounding_box", "vertices": self.vertices}


Attachment = Region | Mesh | BoundingBox
Filling = Attachment | Mapping[str, Attachment]  # One attachment, or several by name.


@dataclass(frozen=True)
class Slot:
    """A place in the drawing order. Its filling serves every skin that has none of its own."""

    name: str
    bone: str
    filling: Filling | None = None
    _: KW_ONLY
    shows: str | None = None  # Which attachment at rest: the first, unless told.
    visible: bool | None = None
    opacity: float | None = None
    colour: str | None = None
    additive: bool | None = None


def by_height(*joints: tuple[float, str]) -> Weights:
    """Weights that pass smoothly from bone to bone: `by_height((500, "hip"), (200, "hem"))`."""
    ordered = sorted(joints)

    def weights(point: Point) -> dict[str, float]:
        height = max(point[1], ordered[0][0])
        for (low, lower), (high, upper) in pairwise(ordered):
            if height < high:
                share = (height - low) / (high - low)
                return {lower: 1} if lower == upper else {lower: 1 - share, upper: share}
        return {ordered[-1][1]: 1}

    return weights


def _named(slot: str, filling: Filling) -> Mapping[str, Attachment]:
    """The attachments of a filling by name; a lone one is named after its slot."""
    return filling if isinstance(filling, Mapping) else {slot: filling}


def _slot_data(slot: Slot, skins: Mapping[str, Mapping[str, Filling]]) -> dict[str, Any]:
    """Write a slot."""
    names = (name for skin in skins.values() for name in _named(slot.name, skin.get(slot.name, {})))
    return vars(slot) | {"filling": None, "shows": slot.shows or next(names, None)}


def _check(folder: str, what: str, used: set[str], known: set[str]) -> None:
    """Refuse names that refer to nothing."""
    if used - known:
        raise ValueError(f"{folder}: no such {what}: {sorted(used - known)}")


def skeleton(
    folder: str,
    *,
    bones: Sequence[Bone],
    slots: Sequence[Slot],
    skins: Mapping[str, Mapping[str, Filling]] | None = None,
    animations: Sequence[Animation] = (),
    least_pages: int = 1,
) -> list[Output]:
    """Make FOLDER/skeleton.json, its atlas and the atlas's pages. Skins map slots to fillings."""
    shared = {slot.name: slot.filling for slot in slots if slot.filling}
    skins = {DEFAULT_SKIN: shared, **(skins or {})}
    bone_names, slot_names = {bone.name for bone in bones}, {slot.name for slot in slots}
    _check(folder, "bone", {slot.bone for slot in slots}, bone_names)
    _check(folder, "slot", {name for skin in skins.values() for name in skin}, slot_names)
    packed: dict[Picture, str] = {}

    def namer(picture: str | Picture) -> str:
        if isinstance(picture, str):
            return picture
        return packed.setdefault(picture, f"region{len(packed) + 1}")

    def filled(slot: str, filling: Filling) -> dict[str, Any]:
        return {name: attachment.data(namer) for name, attachment in _named(slot, filling).items()}

    data = {
        "bones": [vars(bone) for bone in bones],
        "slots": [_slot_data(slot, skins) for slot in slots],
        "skins": {
            name: {slot: filled(slot, filling) for slot, filling in skin.items()}
            for name, skin in skins.items()
        },
        "animations": [animation.data(bone_names | slot_names) for animation in animations],
    }
    regions = {name: picture for picture, name in packed.items()}
    stem = f"{folder}/skeleton"
    return [Json(f"{stem}.json", plain(data)), *atlas(stem, regions, least_pages)]
