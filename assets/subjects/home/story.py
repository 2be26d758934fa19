"""The story's skeleton: four scenes in a little theatre, timed to the captions."""

from collections.abc import Callable
from dataclasses import dataclass

from pipeline.cutouts import Cutout, Rig, rig, shown
from pipeline.keys import Animation, Motion, delayed, hold, tween
from pipeline.outputs import Image, Output
from pipeline.skeleton import Bone, Region, Slot, skeleton
from sketchbook.buttons import centred
from sketchbook.palette import HAZE
from sketchbook.svg import rectangle

from . import scenes, sets
from .title import CURTAIN, CURTAIN_TRAVEL

MIDDLE = (0, -80)  # The middle of the screen, from where the game puts the skeleton.
LENGTH = 36
DISSOLVE = 0.25  # Seconds into the veil between scenes, and out of it.
PUSH_IN = 1.04


@dataclass(frozen=True)
class Scene:
    """A set, what happens on it, and when."""

    name: str
    backdrop: Callable[[], str]
    action: Callable[[float], list[Cutout]]
    start: float
    end: float

    @property
    def picture(self) -> str:
        """The backdrop's own file: it would fill most of an atlas page."""
        return f"animation/story/{self.name}.jpg"


SCENES = (
    Scene("morning", sets.bedroom, scenes.birthday_morning, 0, 8),
    Scene("invitations", sets.garden, scenes.invitations, 8, 16),
    Scene("baking", sets.kitchen, scenes.baking, 16, 20),
    Scene("presents", sets.party_room, scenes.presents, 20, LENGTH),
)


def _staged(scene: Scene) -> Rig:
    """Rig a scene and its backdrop, to be seen only in their own time, from ever closer."""
    seconds = scene.end - scene.start
    bones, slots, motions = rig(scene.name, scene.action(seconds), origin=MIDDLE)
    backdrop = Region(scene.picture, at=MIDDLE)
    motions[scene.name] = Motion(scale=tween(1, PUSH_IN, seconds, "linear"))
    on_time = {
        name: Motion(
            **{kind: delayed(track, scene.start) for kind, track in motion.tracks().items()}
        )
        for name, motion in motions.items()
    }
    # The last scene stays up while the game fades to the map.
    visible = [(0, scene.start == 0), (scene.start, True), (scene.end, scene.end == LENGTH)]
    return Rig(
        bones, [Slot(scene.name, scene.name, backdrop), *slots], shown(on_time, visible=visible)
    )


def _veil() -> Rig:
    """Rig the haze that hides each change of scene."""
    haze = Region(
        centred(rectangle((-8, -8), (16, 16), HAZE), (16, 16)), at=MIDDLE, size=(900, 1700)
    )
    opacity, visible = [], [(0, False)]
    for change in (scene.start for scene in SCENES[1:]):
        opacity += [(change - DISSOLVE, 0), (change, 1), (change + DISSOLVE, 0)]
        visible += [(change - DISSOLVE, True), (change + DISSOLVE, False)]
    return Rig(
        [Bone("veil")],
        [Slot("veil", "veil", haze)],
        {"veil": Motion(opacity=opacity, visible=visible)},
    )


def _curtain(name: str, side: int) -> Rig:
    """Rig one half of the curtain that the title screen has just closed."""
    cloth = Region(CURTAIN, at=(-sets.CURTAIN[0] / 2, MIDDLE[1]))
    opening = Motion(
        offset=tween((0, 0), (side * CURTAIN_TRAVEL, 0), 0.8),
        scale=hold((-side, 1)),
        visible=[(0, True), (0.8, False)],
    )
    return Rig([Bone(name)], [Slot(name, name, cloth)], {name: opening})


def outputs() -> list[Output]:
    """Make the skeleton and its backdrops."""
    rigs = [
        *map(_staged, SCENES),
        _veil(),
        _curtain("left_curtain", -1),
        _curtain("right_curtain", 1),
    ]
    motions = {name: motion for part in rigs for name, motion in part.motions.items()}
    backdrops = [Image(scene.picture, centred(scene.backdrop(), sets.STAGE)) for scene in SCENES]
    return backdrops + skeleton(
        "animation/story",
        bones=[bone for part in rigs for bone in part.bones],
        slots=[slot for part in rigs for slot in part.slots],
        animations=[Animation("animation", motions, seconds=LENGTH)],
        least_pages=2,
    )
