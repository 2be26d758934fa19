"""The dress model's bones, and how much each of them pulls at a point of a picture."""

from math import dist
from statistics import mean

from pipeline.skeleton import Bone, by_height
from sketchbook.body import ANKLE_Y, CHIN_Y, GRIP, SOLE_Y, STANDING, WAIST_Y, Arm
from sketchbook.geometry import Point

from .windows import CHEST, from_model, to_model

ELBOW = 0.46  # How far along the arm it is.
ARMS = {"left": (-1, STANDING.left), "right": (1, STANDING.right)}

# The gap between her side and her arm, by height: where the trunk ends and where the arm begins.
# Meshes are cut along both lines, so only what lies between them stretches when an arm lifts.
ARMPIT = {
    246: (30, 56),
    300: (30, 56),
    330: (32, 58),
    355: (42, 56),
    378: (47, 57),
    400: (50, 60),
    420: (57, 63),
    440: (64, 68),
    458: (70, 76),
    475: (76, 86),
    500: (86, 96),
    554: (100, 110),
}
ARM_CUTS = (0, 0.1, 0.2, 0.32, 0.46, 0.65, 1)  # From the gap to the edge of the picture.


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


def chest_lattice() -> list[list[Point]]:
    """Cut the picture of her chest and arms into rows that follow the gap beside her."""
    left = CHEST.top_left[0]
    right = left + CHEST.size[0]
    rows = []
    for y, (trunk, arm) in ARMPIT.items():
        left_arm = (-arm + (left + arm) * cut for cut in reversed(ARM_CUTS))
        right_arm = (arm + (right - arm) * cut for cut in ARM_CUTS)
        rows.append([to_model((x, y)) for x in (*left_arm, -trunk, trunk, *right_arm)])
    return rows


def _share_of_forearm(arm: Arm, point: Point) -> float:
    """Find how much a point of an arm lies beyond its elbow."""
    nearest = min((step / 40 for step in range(41)), key=lambda at: dist(arm.spine(at), point))
    return _ramp(nearest, ELBOW, 0.12)


def chest_weights(point: Point) -> dict[str, float]:
    """Share a point of the chest lattice between the trunk and the nearer arm."""
    x, y = from_model(point)
    side = "left" if x < 0 else "right"
    in_arm = 1 if abs(x) > mean(ARMPIT[round(y)]) else 0
    in_forearm = _share_of_forearm(ARMS[side][1], (abs(x), y))
    in_hips = _ramp(y, WAIST_Y - 10, 20)
    weights = {
        "chest": (1 - in_arm) * (1 - in_hips),
        "hips": (1 - in_arm) * in_hips,
        f"{side}_arm": in_arm * (1 - in_forearm),
        f"{side}_forearm": in_arm * in_forearm,
    }
    return {bone: weight for bone, weight in weights.items() if weight > 0}
