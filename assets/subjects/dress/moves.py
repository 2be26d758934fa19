"""What the dress model does: she breathes and blinks, and shows off whatever is new."""

from collections.abc import Sequence

from pipeline.keys import Animation, Key, Motion, swing, through
from sketchbook.body import STANDING

LIDS = "f_eye_close"
TILT = STANDING.head_tilt
BREATH = 2.0  # Seconds. A reaction waits for the breath to end, so it has to be short.
REACTION = 1.4


def _lids(shut: float, opened: float) -> Motion:
    """Keep her eyes shut between two times, half shut for a moment on either side."""
    return Motion(
        visible=[(0, False), (shut - 0.05, True), (opened + 0.06, False)],
        attachment=[(0, "half"), (shut, "closed"), (opened, "half")],
    )


def _gesture(*values: object) -> list[Key]:
    """Visit these values in the course of a reaction."""
    return through(values, REACTION)


def _arms(left: Sequence[float], right: Sequence[float], *, bend: float = 1.3) -> dict[str, Motion]:
    """Lift each arm from her side through these angles. The elbows follow and the bag hangs."""
    return {
        "left_arm": Motion(rotation=_gesture(*left)),
        "left_forearm": Motion(rotation=_gesture(*(angle * bend for angle in left))),
        "right_arm": Motion(rotation=_gesture(*(-angle for angle in right))),
        "right_forearm": Motion(rotation=_gesture(*(-angle * bend for angle in right))),
        "bag": Motion(rotation=_gesture(*(angle * (0.7 + bend) for angle in right))),
    }


def standing() -> Animation:
    """She breathes, sways a very little and blinks."""
    return Animation(
        "aniLoop",
        {
            "chest": Motion(scale=swing((0.008, 0.012), BREATH, about=(1, 1))),
            "head": Motion(rotation=swing(1, BREATH, phase=0.2, about=TILT)),
            "hem": Motion(rotation=swing(0.5, BREATH, phase=0.35)),
            "cape": Motion(scale=swing((0.025, 0), BREATH, phase=0.6, about=(1, 1))),
            "left_arm": Motion(rotation=swing(1.2, BREATH, phase=0.9)),
            "right_arm": Motion(rotation=swing(-1.2, BREATH, phase=0.9)),
            "right_forearm": Motion(rotation=swing(-1.6, BREATH, phase=0.8)),
            "bag": Motion(rotation=swing(5, BREATH, phase=0.65)),
            LIDS: _lids(1.45, 1.52),
        },
    )


def swish() -> Animation:
    """She swings her skirt from side to side."""
    return Animation(
        "aniDress1",
        {
            "hips": Motion(offset=_gesture((0, 0), (7, 0), (-7, 0), (5, 0), (0, 0))),
            "hem": Motion(
                rotation=_gesture(0, -2.4, 2.4, -1.6, 0), scale=_gesture(1, (1.05, 1), (1.05, 1), 1)
            ),
            "chest": Motion(rotation=_gesture(0, -2.5, 2.5, -1.5, 0)),
            "head": Motion(rotation=_gesture(TILT, -4, 5, -3, TILT)),
            **_arms((0, 7, 3, 6, 0), (0, 2, 6, 3, 0)),
        },
    )


def hop() -> Animation:
    """She jumps for joy, twice."""
    crouch, stretch = (1.02, 0.975), (0.99, 1.01)
    return Animation(
        "aniDress2",
        {
            "feet": Motion(
                offset=_gesture((0, 0), (0, 0), (0, 20), (0, 0), (0, 13), (0, 0), (0, 0)),
                scale=_gesture(1, crouch, stretch, crouch, stretch, crouch, 1),
            ),
            "hem": Motion(scale=_gesture(1, 1, (0.98, 1), (1.08, 0.96), 1, (1.05, 0.98), 1)),
            "cape": Motion(scale=_gesture(1, (0.94, 1), (1.08, 1), (0.94, 1), (1.08, 1), 1, 1)),
            "head": Motion(rotation=_gesture(TILT, 3, TILT)),
            LIDS: _lids(0.35, 0.95),
            **_arms(*[(0, 0, 8, 3, 6, 2, 0)] * 2),
        },
    )


def toss() -> Animation:
    """She tosses her hair with her eyes shut."""
    return Animation(
        "aniHair1",
        {
            "head": Motion(rotation=_gesture(TILT, 8, -9, 5, TILT)),
            "chest": Motion(rotation=_gesture(0, 1.2, -1.2, 0.8, 0)),
            LIDS: _lids(0.25, 1.0),
            **_arms((0, 4, 4, 0), (0, 4, 4, 0)),
        },
    )


def admire() -> Animation:
    """She leans towards her lifted hand, as if it held a mirror."""
    return Animation(
        "aniHair2",
        {
            "head": Motion(rotation=_gesture(TILT, 8, 7, TILT)),
            "chest": Motion(rotation=_gesture(0, 2.5, 2.5, 0)),
            "hips": Motion(offset=_gesture((0, 0), (-5, 0), (-5, 0), (0, 0))),
            LIDS: _lids(0.7, 0.78),
            **_arms((0, -1, -1, 0), (0, 6, 5, 0), bend=3.4),
        },
    )


ANIMATIONS = (standing(), swish(), hop(), toss(), admire())
