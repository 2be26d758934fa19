"""The parts of the town's toy-like buildings: walls, roofs, doors, windows and awnings."""

from .geometry import ORIGIN, Size, rounded_box, scallops
from .ornaments import flower, heart, heart_outline, pearl
from .palette import CREAM, GOLD, SHADOW, SKY, WHITE, Ramp, mix
from .scenery import PARTY_COLOURS
from .shading import cylinder, ground_shadow, highlight, part, top_lit
from .svg import Paint, Pen, Stop, circle, line, linear, path, pattern, place, rectangle, stack

GLASS = linear(SKY.light, mix(SKY.light, SKY.base, 0.6))
LAMPLIGHT = linear("#fffbe0", "#ffe08f")


def arch(size: Size) -> str:
    """Outline a round-topped opening; the origin is the middle of its foot."""
    half, height = size[0] / 2, size[1]
    return f"M{-half},0V{half - height}A{half},{half} 0 0 1 {half},{half - height}V0Z"


def wall(size: Size, ramp: Ramp) -> str:
    """Draw a pale brick wall shaded by its roof; the origin is the middle of its foot."""
    width, height = size
    corner = (-width / 2, -height)
    bricks = pattern(
        rectangle((4, 4), (26, 11), WHITE, corner=4, opacity=0.45),
        rectangle((36, 26), (22, 11), ramp.base, corner=4, opacity=0.3),
        tile=(66, 44),
    )
    eaves = linear(Stop(0, SHADOW, opacity=0.22), Stop(1, SHADOW, opacity=0))
    return part(
        rounded_box(corner, size, corner=6),
        linear(
            mix(ramp.light, WHITE, 0.4), ramp.light, mix(ramp.light, ramp.base, 0.6), end=(1, 0)
        ),
        ramp.pen(width=2.2),
        rectangle(corner, size, bricks),
        rectangle(corner, (width, 34), eaves),
        rectangle((-width / 2, -16), (width, 16), top_lit(ramp), Pen(ramp.shade, width=1.4)),
    )


def ledge(width: float, ramp: Ramp = CREAM, *, height: float = 16) -> str:
    """Draw a cornice or a step; the origin is the middle of its top."""
    slab = rectangle((-width / 2, 0), (width, height), top_lit(ramp), ramp.pen(width=2), corner=7)
    return slab + line(f"M{10 - width / 2},4.5h{width / 4}", Pen(WHITE), opacity=0.8)


def steps(width: float) -> str:
    """Draw two steps and their shadow below a building; the origin is the building's foot."""
    return stack(
        ground_shadow((8, 22), (width * 0.72, 30), opacity=0.45),
        place(ledge(width + 30), (0, 10)),
        place(ledge(width), (0, -3)),
    )


def tiled_roof(outline: str, ramp: Ramp) -> str:
    """Draw a roof of fish-scale tiles, in the outline's coordinates."""
    scales = pattern(
        line(
            "M0,0a12,12 0 0 0 24,0M-12,13a12,12 0 0 0 24,0a12,12 0 0 0 24,0",
            Pen(ramp.shade, width=1.6),
        ),
        tile=(24, 26),
    )
    return part(outline, cylinder(ramp), ramp.pen(width=2.2), path(outline, scales, opacity=0.7))


def window(size: Size, *display: str, glass: Paint = GLASS) -> str:
    """Draw an arched window with bars, or with a display; the origin is the middle of its sill."""
    width, height = size
    bars = line(f"M0,0V{-height}M{-width},{-height * 0.48}H{width}", Pen(WHITE, width=3.5))
    gleam = f"M{-width / 2},{-height * 0.3}l{width},{-width}v-12l{-width},{width}Z"
    return stack(
        place(path(arch((width + 12, height + 8)), WHITE, CREAM.pen(width=1.8)), (0, 2)),
        part(
            arch(size),
            glass,
            CREAM.pen(width=1.4),
            *(display or (bars,)),
            path(gleam, WHITE, opacity=0.4),
        ),
        ledge(width + 20, height=8),
    )


def window_box(width: float) -> str:
    """Draw a row of flowers to lie on a sill; the origin is its middle."""
    count = round(width / 16)
    spots = ((index - (count - 1) / 2) * 16 for index in range(count))
    return stack(
        *(flower((x, -2), ramp, radius=9, angle=x) for x, ramp in zip(spots, PARTY_COLOURS))
    )


def door(size: Size, ramp: Ramp) -> str:
    """Draw an arched door with a lit heart in it; the origin is the middle of its threshold."""
    width, height = size
    pane = heart_outline((0, -height * 0.64), radius=width * 0.24)
    return stack(
        path(arch((width + 14, height + 7)), WHITE, CREAM.pen(width=1.8)),
        path(arch(size), cylinder(ramp), ramp.pen(width=2)),
        rectangle(
            (-width * 0.3, -height * 0.32),
            (width * 0.6, height * 0.24),
            ramp.shade,
            corner=5,
            opacity=0.5,
        ),
        path(pane, LAMPLIGHT, Pen(WHITE, width=2.6)),
        pearl((width * 0.34, -height * 0.42), GOLD, radius=4),
    )


def awning(width: float, ramp: Ramp, *, stripes: int = 9) -> str:
    """Draw a striped, scalloped awning about 55 deep; the origin is the middle of its top."""
    cloths = []
    for index in range(stripes):
        near, far = index / stripes - 0.5, (index + 1) / stripes - 0.5
        hem = scallops([(far * width, 40), (near * width, 40)], flatness=0.52)
        outline = (
            f"M{near * width * 0.9:.1f},0H{far * width * 0.9:.1f}L{far * width:.1f},32v8{hem}v-8Z"
        )
        cloths.append((outline, CREAM if index % 2 else ramp))
    return stack(
        *(place(path(outline, SHADOW, opacity=0.15), (2, 7)) for outline, _ in cloths),
        *(path(outline, top_lit(tone), ramp.pen(width=1.6)) for outline, tone in cloths),
        highlight(
            f"M{-width * 0.47},30C{-width * 0.2},29 0,29 {width * 0.3},30", width=4, opacity=0.6
        ),
    )


def turret(walls: Ramp, roof: Ramp, *, width: float = 64, height: float = 170) -> str:
    """Draw a round tower with a pointed roof; the origin is the middle of its foot."""
    half = width / 2 + 10
    cone = (
        f"M{-half},0Q{-half * 0.3},{-half * 0.9} 0,{-half * 2.1}"
        f"Q{half * 0.3},{-half * 0.9} {half},0Q0,14 {-half},0Z"
    )
    top = tiled_roof(cone, roof) + heart((0, -half * 2.1 - 5), GOLD, radius=9)
    return stack(
        wall((width, height), walls),
        place(window((width * 0.4, 40), glass=LAMPLIGHT), (0, 68 - height)),
        place(top, (0, -height)),
    )


def cottage(walls: Ramp, roof: Ramp) -> str:
    """Draw a small house 170 wide; the origin is the middle of its foot."""
    return stack(
        ground_shadow((6, 2), (112, 16), opacity=0.3),
        rectangle((34, -176), (22, 50), cylinder(walls), walls.pen(width=2), corner=4),
        wall((140, 96), walls),
        tiled_roof(
            "M-86,-88C-70,-110 -62,-140 -52,-160H52C62,-140 70,-110 86,-88Q0,-78 -86,-88Z", roof
        ),
        place(circle(ORIGIN, 15, LAMPLIGHT, Pen(WHITE, width=5)), (0, -122)),
        place(door((38, 64), roof), (-32, 0)),
        place(window((36, 44)) + window_box(48), (32, -26)),
    )
