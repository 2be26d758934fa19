"""Paper-puppet scenes: drawings cut out and pinned to a skeleton, each with its own motion.

    scene = [
        Cutout("tub", bathtub()),
        Cutout("duck", duck(), at=(40, -90), motion=Motion(rotation=swing(8, 4))),
    ]
    bones, slots, motions = rig("spa", scene)

A cutout is placed as a drawing is, with y down, and turns about its drawing's origin. Its motion
is in the skeleton's terms, with y up. Cutouts that share a drawing share its room in the atlas.
"""

from collections.abc import Iterator, Mapping, Sequence
from dataclasses import KW_ONLY, dataclass
from functools import cache
from typing import NamedTuple

from sketchbook.icons import cut_out
from sketchbook.playthings import twinkle

from .keys import Motion, Track, swing
from .skeleton import Bone, Point, Region, Slot


@dataclass(frozen=True)
class Cutout:
    """One moving part. With `on`, it rides on an earlier cutout and is placed from its origin."""

    name: str
    art: str
    _: KW_ONLY
    at: Point = (0, 0)
    on: str | None = None
    scale: float = 1
    motion: Motion = Motion()


class Rig(NamedTuple):
    """What a scene adds to a skeleton and to the animation that plays it."""

    bones: list[Bone]
    slots: list[Slot]
    motions: dict[str, Motion]


_framed = cache(cut_out)


def _region(cutout: Cutout, pivot: Point) -> Region:
    """Cut a drawing out and lay its origin on a pivot."""
    picture, scale = _framed(cutout.art), cutout.scale
    x, y = Region(picture).centre()
    size = (picture.size[0] * scale, picture.size[1] * scale)
    return Region(picture, at=(pivot[0] + x * scale, pivot[1] + y * scale), size=size)


def rig(scene: str, cutouts: Sequence[Cutout], *, origin: Point = (0, 0)) -> Rig:
    """Give each cutout a bone and a slot named `scene/name`, all under a bone named `scene`.

    The slots are hidden at rest, so that one skeleton can hold many scenes: see `shown`.
    """
    result = Rig([Bone(scene, origin)], [], {})
    pivots = {scene: origin}
    for cutout in cutouts:
        name = f"{scene}/{cutout.name}"
        parent = f"{scene}/{cutout.on}" if cutout.on else scene
        pivots[name] = (pivots[parent][0] + cutout.at[0], pivots[parent][1] - cutout.at[1])
        result.bones.append(Bone(name, pivots[name], parent=parent))
        result.slots.append(Slot(name, name, _region(cutout, pivots[name]), visible=False))
        result.motions[name] = cutout.motion
    return result


def shown(motions: Mapping[str, Motion], **tracks: Track) -> dict[str, Motion]:
    """Add the tracks that reveal a scene, such as `visible`, to each motion that lacks them."""
    return {name: Motion(**(tracks | motion.tracks())) for name, motion in motions.items()}


def twinkles(seconds: float, *spots: Point) -> Iterator[Cutout]:
    """Make a twinkle at each spot, to shine in turn."""
    for index, spot in enumerate(spots):
        shine = swing(0.55, seconds, times=round(seconds / 1.6), phase=index * 0.37, about=0.55)
        yield Cutout(f"twinkle_{index}", twinkle(), at=spot, motion=Motion(scale=shine))
