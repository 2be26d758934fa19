"""The body that every girl shares, from the neck down, in figure space.

A white T-shirt and shorts are part of it, so she is dressed whatever else she wears. Both are snug:
every garment in the wardrobe is cut a little larger and hides them. Arms and legs are drawn for
the right of the picture; `Pose.both` and `on_both_legs` put them, and their clothes, on each side.
"""

from collections.abc import Callable
from dataclasses import dataclass
from functools import cached_property
from math import atan2, degrees

from .geometry import Curve, Point, pair, section, smooth_through, symmetric, tube, widths
from .ornaments import heart
from .palette import LILAC, PINK, WHITE, Ramp, SkinRamp, mix
from .shading import cylinder, glow, part, sliver
from .svg import (
    Pen,
    Stop,
    blur,
    both_sides,
    circle,
    clip,
    ellipse,
    line,
    mirror,
    path,
    place,
    sideways,
    stack,
)

CHIN_Y = 274
WAIST_Y = 424
HIP = (28, 480)
SHORTS_HEM_Y = 556
KNEE_Y = 676
ANKLE_Y = 826
SOLE_Y = 875

COTTON = Ramp(light=WHITE, base="#fffafd", shade="#eadcf5", line="#b996cc")
SHORTS = LILAC.paled(0.3)

ARM_WIDTHS = widths(27, 27, 25, 22.5, 24, 21.5, 18, 15.5)
# The right leg, as its inner and outer edge at each height.
LEG_EDGES = (
    (480, 0, 56),
    (530, 3, 58),
    (590, 7, 55),
    (645, 10.5, 50),
    (680, 11, 48.5),
    (705, 10, 49),
    (738, 9.5, 50),
    (785, 14, 43),
    (818, 16, 39),
    (832, 15.5, 39.5),
)
FOOT = "M16,818C17,832 13,846 14,858C16,870 48,871 52,860C53,849 41,836 39,818Z"


@dataclass(frozen=True)
class Finger:
    """A finger's spine and its thickness at the root."""

    spine: str
    thickness: float


@dataclass(frozen=True, kw_only=True)
class Hand:
    """A hand's pose; its origin is the wrist, its fingers point down and its thumb is left."""

    palm: str
    fingers: tuple[Finger, ...]  # From far to near.


RELAXED_HAND = Hand(
    palm="M7.4,0C7,-9 -7,-9 -7.4,0C-8,5 -11,11 -10.5,24C-4,28 6,27 11.5,21C11,11 8,5 7.4,0Z",
    fingers=(
        Finger("M8,18C11,25 13.5,29 17,33", 6),
        Finger("M3.5,20C5.5,28 7,34 9.5,40.5", 6.4),
        Finger("M-2,21C-1.5,29 -0.5,36 1.5,43.5", 6.6),
        Finger("M-7.2,20C-8,28 -7.8,35 -6.5,41", 6.6),
        Finger("M-5,7C-11,12 -15,17 -17,25", 8),
    ),
)
SPREAD_HAND = Hand(
    palm="M7.4,0C7,-9 -7,-9 -7.4,0C-8,5 -12,11 -11,24C-4,28 6,27 12,20C12,11 8,5 7.4,0Z",
    fingers=(
        Finger("M8,17C12,22 16,26 20,30", 6),
        Finger("M3.5,20C6,27 9,33 11.5,39.5", 6.4),
        Finger("M-2,21C-1.5,29 -0.5,36 0,43.5", 6.6),
        Finger("M-7.2,20C-9,27 -10.5,33 -11.5,40", 6.6),
        Finger("M-5,7C-11,11 -17,14 -21,20", 8),
    ),
)
CURLED_HAND = Hand(
    palm="M7.4,0C7,-9 -7,-9 -7.4,0C-8,5 -11,11 -10,23C-4,27 6,26 11,21C11,11 8,5 7.4,0Z",
    fingers=(
        Finger("M7.5,17C10.5,24 12,29 11,34", 6),
        Finger("M3,19C6,28 6,33 3,37.5", 6.4),
        Finger("M-2,19C1,29 0,34 -4.5,38", 6.6),
        Finger("M-6.5,19C-5,28 -6,32 -11,35", 6.6),
        Finger("M-4.5,7C-11,12 -15,18 -15,26.5", 8),
    ),
)


@dataclass(frozen=True, kw_only=True)
class Arm:
    """The pose of an arm on the right of the picture."""

    course: str  # From the shoulder to the wrist.
    hand: Hand
    wrist_bend: float = 0  # Degrees away from the body.

    @cached_property
    def spine(self) -> Curve:
        """The middle of the arm, from the shoulder to the wrist."""
        return Curve(self.course)

    def angle_at(self, progress: float) -> float:
        """Find how far something that hangs down must turn to lie along the arm."""
        (x, y), (next_x, next_y) = self.spine(progress - 0.02), self.spine(progress + 0.02)
        return degrees(atan2(x - next_x, next_y - y))

    def carry(self, art: str, progress: float) -> str:
        """Put artwork on the arm, its y axis pointing towards the hand and x away from the body."""
        return place(art, self.spine(progress), angle=self.angle_at(progress))


RESTING_ARM = Arm(
    course="M46,321 C56,345 65,372 74,397 C83,422 96,448 110,470",
    hand=RELAXED_HAND,
    wrist_bend=12,
)
HOLDING_ARM = Arm(
    course="M46,321 C55,345 61,368 69,388 C73,399 79,406 88,413 C102,424 118,434 136,443",
    hand=CURLED_HAND,
    wrist_bend=6,
)
WAVING_ARM = Arm(
    course="M46,321 C60,335 74,349 90,357 C106,365 118,356 124,342 C131,326 137,306 141,286",
    hand=SPREAD_HAND,
    wrist_bend=-10,
)
RAISED_ARM = Arm(
    course="M46,323 C66,324 88,322 106,312 C126,300 142,272 153,244",
    hand=SPREAD_HAND,
    wrist_bend=-10,
)


@dataclass(frozen=True, kw_only=True)
class Pose:
    """How she holds her arms, as the picture shows them, and how far she tilts her head."""

    left: Arm
    right: Arm
    head_tilt: float = -3.5

    def both(self, draw: Callable[[Arm], str]) -> str:
        """Draw something for each arm."""
        return stack(mirror(draw(self.left)), draw(self.right))


STANDING = Pose(left=RESTING_ARM, right=HOLDING_ARM)
WAVING = Pose(left=RESTING_ARM, right=WAVING_ARM, head_tilt=4)
CHEERING = Pose(left=RAISED_ARM, right=RAISED_ARM, head_tilt=2)
GRIP = (161, 458)  # Where the fingers of the holding arm close.


def leg_edges(y: float) -> tuple[float, float]:
    """Find the inner and the outer edge of the right leg at a height."""
    below = next((row for row in LEG_EDGES[1:] if row[0] >= y), LEG_EDGES[-1])
    above = LEG_EDGES[LEG_EDGES.index(below) - 1]
    share = (y - above[0]) / (below[0] - above[0])
    return above[1] + (below[1] - above[1]) * share, above[2] + (below[2] - above[2]) * share


def round_leg(top: float, bottom: float, *, ease: float = 0, flare: float = 0) -> str:
    """Outline the right leg between two heights, `ease` wider and `flare` more at the bottom."""
    heights = [top, *(y for y, _, _ in LEG_EDGES if top + 10 < y < bottom - 10), bottom]
    inner, outer = [], []
    for y in heights:
        room = ease + flare * (y - top) / (bottom - top)
        inside, outside = leg_edges(y)
        inner.append((max(inside - room, -1), y))
        outer.insert(0, (outside + room, y))

    def across(start: Point, end: Point) -> str:
        """Cross the leg in the shallow curve that shows it to be round."""
        return f"Q{pair(((start[0] + end[0]) / 2, start[1] + 6))} {pair(end)}"

    return (
        f"M{pair(inner[0])}{smooth_through(inner)}{across(inner[-1], outer[0])}"
        f"{smooth_through(outer)}{across(outer[-1], inner[0])}Z"
    )


def on_both_legs(*layers: str) -> str:
    """Put artwork for the right leg on both: her weight is on one, and the other is eased out."""
    from_hip = place(stack(*layers), (-HIP[0], -HIP[1]))
    return stack(
        mirror(place(from_hip, (HIP[0], HIP[1] + 2), angle=-1.8)), place(from_hip, HIP, angle=0.4)
    )


def _finger_outline(finger: Finger, start: float = 0) -> str:
    """Outline a tapering finger, short of its round tip, from a share of the way along it."""
    thickness = finger.thickness
    profile = widths(thickness * (1 - 0.2 * start), thickness * 0.8)
    return tube(section(Curve(finger.spine), start, 1), profile, segments=4)


def _finger(finger: Finger, colour: str, pen: Pen | None = None, *, start: float = 0) -> str:
    """Draw a finger in one colour."""
    tip = circle(Curve(finger.spine)(1), finger.thickness * 0.4, colour, pen)
    return path(_finger_outline(finger, start), colour, pen) + tip


def _hand_outline(hand: Hand, skin: SkinRamp) -> str:
    """Draw a slightly fattened hand in the line colour; the origin is the wrist."""
    pen = skin.pen(width=3)
    return stack(
        path(hand.palm, skin.line, pen), *(_finger(f, skin.line, pen) for f in hand.fingers)
    )


def _hand_fill(hand: Hand, skin: SkinRamp) -> str:
    """Draw the skin of a hand, with fine lines between the fingers; the origin is the wrist."""
    layers = [path(hand.palm, skin.base)]
    for finger in hand.fingers[:-1]:
        parting = _finger(finger, skin.line, skin.pen(width=1.7), start=0.42)
        layers += [parting, _finger(finger, skin.base)]
    layers.append(_finger(hand.fingers[-1], skin.base))
    for finger in hand.fingers:
        layers.append(circle(Curve(finger.spine)(0.97), 1.7, skin.blush, opacity=0.45))
    return stack(
        *layers,
        glow((0, 19), (11, 9), skin.blush, opacity=0.22),
        glow((2, 10), (6, 8), skin.light, opacity=0.4),
    )


def arm(pose: Arm, skin: SkinRamp) -> str:
    """Draw a bare arm and its hand."""
    outline = tube(pose.spine, ARM_WIDTHS, segments=16)
    underside = path(tube(pose.spine, widths(14, 12, 8, 1)), skin.shade, opacity=0.7)
    gleam = sliver(section(pose.spine, 0.3, 0.95), skin.light, width=7, opacity=0.8)
    shading = stack(
        blur(place(underside, (-10, 4)) + place(gleam, (3, -2)), radius=2),
        glow(pose.spine(0.14), (30, 36), skin.shade, opacity=0.85),
    )

    def at_wrist(art: str) -> str:
        """Join a hand to the arm."""
        return pose.carry(place(art, angle=-pose.wrist_bend), 1)

    # Both outlines go beneath both fills, so that no line crosses the wrist.
    return stack(
        path(outline, skin.line, skin.pen(width=3.2)),
        at_wrist(_hand_outline(pose.hand, skin)),
        path(outline, skin.base),
        clip(shading, outline),
        at_wrist(_hand_fill(pose.hand, skin)),
    )


def _leg(skin: SkinRamp) -> str:
    """Draw the right leg and its bare foot."""
    outline = round_leg(SHORTS_HEM_Y - 20, ANKLE_Y)
    fill = sideways(skin.light, Stop(0.35, skin.base), mix(skin.base, skin.shade, 0.6))
    pen = skin.pen(width=3.4)
    toes = line("M24,859V866M31,860V867M38,859.5L38.5,866M44.5,858L45.5,864", skin.pen(width=1.1))
    return stack(
        path(outline, skin.line, pen),
        path(FOOT, skin.line, pen),
        path(outline, fill),
        path(FOOT, fill),
        clip(
            stack(
                glow((29, KNEE_Y), (18, 17), skin.blush, opacity=0.3),
                sliver("M22,688C26,692 32,692 37,688", skin.shade, width=2.4),
                glow((30, SHORTS_HEM_Y), (50, 44), skin.shade, opacity=0.8),
                glow((24, 745), (7, 50), skin.light, opacity=0.7),
                glow((33, 864), (22, 9), skin.blush, opacity=0.3),
            ),
            outline,
            FOOT,
        ),
        toes,
    )


def shorts() -> str:
    """Draw the shorts, up to their waistband."""
    outline = symmetric(
        "M0,412 C12,412 26,412 37,412 C39,436 54,456 58,490 C61,514 61,536 60,555 "
        "C44,562 20,562 5,558 C3,546 1,534 0,524"
    )
    return part(
        outline,
        cylinder(SHORTS),
        SHORTS.pen(width=1.8),
        both_sides(
            line("M3,552C20,556 44,556 61,549", Pen(WHITE, width=4)),
            sliver("M26,436C28,452 38,464 53,468", SHORTS.line, width=2, opacity=0.6),
        ),
        line("M-42,432C-20,438 20,438 42,432", SHORTS.pen(width=1.2)),
    )


def lower_body(skin: SkinRamp) -> str:
    """Draw her from the waist down."""
    return on_both_legs(_leg(skin)) + shorts()


def neck(skin: SkinRamp) -> str:
    """Draw the neck with the shadow of the chin."""
    return part(
        "M-15,250C-14,280 -14,291 -28,299L0,330L28,299C14,291 14,280 15,250Z",
        skin.base,
        skin.pen(width=1.8),
        blur(ellipse((0, 270), (28, 16), skin.shade), radius=1.5),
    )


def _t_shirt_sleeve(pose: Arm) -> str:
    """Draw a snug cap sleeve."""
    cap = "M-13.5,14C-14,0 -14,-14 0,-14C14,-14 15.5,0 15.5,14C6,17 -6,17 -13.5,14Z"
    hem = line("M-14,13C-6,16 6,16 16,13", Pen(PINK.light, width=5))
    return pose.carry(part(cap, cylinder(COTTON), COTTON.pen(width=1.6), hem), 0.01)


def t_shirt(pose: Pose = STANDING) -> str:
    """Draw the T-shirt."""
    outline = symmetric(
        "M0,315 C12,315 21,308 24,298 C34,301 44,304 50,312 "
        "C47,350 41,390 38,418 C26,422 12,423 0,423"
    )
    return pose.both(_t_shirt_sleeve) + part(
        outline,
        cylinder(COTTON),
        COTTON.pen(width=1.6),
        line("M-25,297C-20,322 20,322 25,297", Pen(PINK.light, width=6)),
        both_sides(sliver("M34,384C31,398 28,408 26,420", COTTON.shade, width=4)),
        heart((0, 358), PINK, radius=14),
    )


def upper_body(skin: SkinRamp, pose: Pose = STANDING) -> str:
    """Draw her from the waist to the neck, with her arms."""
    return stack(neck(skin), pose.both(lambda side: arm(side, skin)), t_shirt(pose))
