"""The dress model's bones, and how much each of them pulls at a point of a picture."""

from itertools import pairwise
from math import dist

from pipeline.skeleton import Bone, by_height
from sketchbook.body import ANKLE_Y, CHIN_Y, GRIP, SOLE_Y, STANDING, WAIST_Y, Arm
from sketchbook.geometry import Point

from .windows import from_model, to_model

ELBOW = 0.46  # How far along the arm it is.
ARMS = {"left": (-1, STANDING.left), "right": (1, STANDING.right)}

# The gap between her side and her arm: at each height, its middle and its half width.
ARMPIT = (
    (246, 44, 14),
    (330, 46, 14),
    (365, 52, 9),
    (400, 56, 8),
    (440, 69, 8),
    (470, 88, 8),
    (500, 102, 8),
    (560, 124, 8),
)


def _arm_bones(side: str) -> list[Bone]:
    """Joint an arm at the shoulder and the elbow."""
    sign, arm = ARMS[side]
    shoulder, elbow = (to_model((sign * x, y)) for x, y in (arm.spine(0), arm.spine(ELBOW)))
    return [
        Bone(f"{side}_arm", shoulder, parent="chest"),
        Bone(f"{side}_forearm", elbow, parent=f"{side}_arm"),
    ]


BONES = [
    Bone("feet", to_model((0, SOLE_Y))),
    Bone("hips", to_model((0, WAIST_Y)), parent="feet"),
    Bone("hem", to_model((0, WAIST_Y)), parent="hips"),
    Bone("chest", to_model((0, WAIST_Y)), parent="hips"),
    Bone("cape", to_model((0, 330)), parent="chest"),
    Bone("head", to_model((0, CHIN_Y - 6)), parent="chest"),
    *_arm_bones("left"),
    *_arm_bones("right"),
    Bone("bag", to_model(GRIP), parent="right_forearm"),
]


def _height(y: float) -> float:
    """Carry a height from figure space into the model's units."""
    return to_model((0, y))[1]


leg_weights = by_height((_height(WAIST_Y + 60), "hips"), (_height(ANKLE_Y), "feet"))
skirt_weights = by_height((_height(WAIST_Y + 30), "hips"), (_height(640), "hem"))


def _ramp(value: float, middle: float, half_width: float) -> float:
    """Rise evenly from 0 to 1 across a band."""
    return min(max((value - middle) / (2 * half_width) + 0.5, 0), 1)


def _share_of_arm(x: float, y: float) -> float:
    """Find how much a point on the right of the figure belongs to the arm, not the trunk."""
    above, below = next(rows for rows in pairwise(ARMPIT) if rows[1][0] >= y)
    share = (y - above[0]) / (below[0] - above[0])
    _, middle, half_width = (start + (end - start) * share for start, end in zip(above, below))
    return _ramp(x, middle, half_width)


def _share_of_forearm(arm: Arm, point: Point) -> float:
    """Find how much a point of an arm lies beyond its elbow."""
    nearest = min((step / 40 for step in range(41)), key=lambda at: dist(arm.spine(at), point))
    return _ramp(nearest, ELBOW, 0.12)


def chest_weights(point: Point) -> dict[str, float]:
    """Share a point above the hips between the trunk and the nearer arm."""
    x, y = from_model(point)
    side = "left" if x < 0 else "right"
    in_arm = _share_of_arm(abs(x), y)
    in_forearm = _share_of_forearm(ARMS[side][1], (abs(x), y))
    in_hips = _ramp(y, WAIST_Y - 10, 20)
    weights = {
        "chest": (1 - in_arm) * (1 - in_hips),
        "hips": (1 - in_arm) * in_hips,
        f"{side}_arm": in_arm * (1 - in_forearm),
        f"{side}_forearm": in_arm * in_forearm,
    }
    return {bone: weight for bone, weight in weights.items() if weight > 0}
