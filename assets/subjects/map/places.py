"""The skeleton of the map's six places. Six copies of it run, each showing only its own place."""

from collections.abc import Callable
from dataclasses import dataclass

from pipeline.cutouts import Cutout, rig, shown
from pipeline.keys import Animation, hold
from pipeline.outputs import Output
from pipeline.skeleton import BoundingBox, Point, Slot, skeleton

from . import afloat, on_land
from .motions import LOOP


@dataclass(frozen=True)
class Place:
    """A place, and where it stands from the point at which the game puts its skeleton."""

    name: str
    cutouts: Callable[[], list[Cutout]]
    foot: Point
    target: str  # The slot that the game tests taps against,
    size: Point  # and how wide and high it is above the foot.

    def tap_target(self) -> Slot:
        """Make the unseen box that takes taps, which also covers the steps or the wash."""
        (x, y), (width, height) = self.foot, self.size
        left, right, bottom, top = x - width / 2, x + width / 2, y - 40, y + height
        corners = [(left, bottom), (right, bottom), (right, top), (left, top)]
        return Slot(self.target, self.name, BoundingBox(corners))


PLACES = (
    Place("spa", on_land.spa, (-24, -40), "spa/1", (330, 370)),
    Place("dress", on_land.dress, (-30, 32), "dress/6", (340, 400)),
    Place("photo", on_land.photo, (-19, 250), "photo/7", (340, 380)),
    Place("gift", afloat.gift, (0, 0), "gift/12", (330, 300)),
    Place("makeup", afloat.makeup, (0, 124), "makeup/3", (340, 320)),
    Place("cake", afloat.cake, (0, 116), "cake/6", (380, 350)),
)


def outputs() -> list[Output]:
    """Make the skeleton."""
    bones, slots, animations = [], [], []
    for place in PLACES:
        rigged = rig(place.name, place.cutouts(), origin=place.foot)
        bones += rigged.bones
        slots += [*rigged.slots, place.tap_target()]
        motions = shown(rigged.motions, visible=hold(True))
        animations.append(Animation(place.name, motions, seconds=LOOP))
    return skeleton("animation/map", bones=bones, slots=slots, animations=animations)
