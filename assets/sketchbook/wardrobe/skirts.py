"""Skirts. A `Tier` says how one flounce hangs; the functions below sew it in different ways."""

from collections.abc import Callable, Iterator, Sequence
from dataclasses import KW_ONLY, dataclass
from itertools import pairwise
from math import cos, pi, sin, tau

from ..body import WAIST_Y
from ..geometry import (
    Curve,
    Point,
    between,
    cubics,
    outside_in,
    pair,
    scallops,
    section,
    smooth_through,
    tube,
    widths,
)
from ..palette import Ramp, mix
from ..shading import glow, highlight, sliver
from ..svg import Paint, Pen, blur, circle, clip, line, linear, path, place, stack
from .cloth import Cloth, spaced

HEM_HALF_TURN = pi * 0.43  # How far round the skirt its hem can be seen, to either side.


@dataclass(frozen=True)
class Tier:
    """One flounce of a skirt: its cloth, the height of its hem, and its half width there."""

    cloth: Cloth
    bottom: float
    radius: float
    _: KW_ONLY
    top: float = WAIST_Y
    top_radius: float = 40
    waves: int = 6
    wave_height: float = 5
    fullness: float = 0.62  # How much of its width it has gained by the hips.
    lace: Ramp | None = None

    def hem(self, progress: float) -> Point:
        """Find the point a share of the way along the wavy hem, from left to right."""
        turn = (2 * progress - 1) * HEM_HALF_TURN
        wave = progress * self.waves * tau
        x = self.radius * sin(turn) / sin(HEM_HALF_TURN) + 10 / self.waves * sin(wave)
        y = self.bottom + self.radius * 0.22 * cos(turn) - self.wave_height * cos(wave)
        return x, y - self.radius * 0.05 * (progress - 0.5)

    @property
    def hem_line(self) -> str:
        """The hem as a cubic path."""
        points = list(spaced(self.hem, self.waves * 6 + 1))
        return f"M{pair(points[0])}{smooth_through(points)}"

    @property
    def outline(self) -> str:
        """Path data along the hem, up the right side and down the left."""
        left, right = self.hem(0), self.hem(1)
        flare, drop = self.radius - self.top_radius, self.bottom - self.top
        hip_x, hip_y = self.top_radius + flare * self.fullness, self.top + drop * 0.16
        up = [
            (right[0] - flare * 0.16, right[1] - drop * 0.4),
            (hip_x, hip_y),
            (self.top_radius, self.top),
        ]
        down = [(-hip_x, hip_y), (left[0] + flare * 0.16, left[1] - drop * 0.4), left]
        return f"{self.hem_line}{cubics(up)}L{-self.top_radius},{self.top}{cubics(down)}Z"

    @property
    def fill(self) -> Paint:
        """Its colour, which lightens towards the hem."""
        ramp = self.cloth.ramp
        return linear(ramp.base, mix(ramp.light, ramp.base, 0.55))

    def fall(self, progress: float) -> Curve:
        """Follow the cloth from the top of the tier down to a place along its hem."""
        hem_x, hem_y = self.hem(progress)
        top_x = hem_x / self.radius * self.top_radius * 0.92
        controls = [
            (
                top_x + (hem_x - top_x) * (self.fullness + 0.08),
                self.top + (hem_y - self.top) * 0.35,
            ),
            (hem_x * 0.97, hem_y - 20),
            (hem_x * 1.01, hem_y + 5),
        ]
        return Curve(f"M{pair((top_x, self.top))}{cubics(controls)}")

    def row(self, count: int, *, down: float) -> Iterator[Point]:
        """Give places for ornaments right across the tier, a share of the way down it."""
        return (self.fall((step + 0.5) / count)(down) for step in range(count))

    def border(self, colour: str, *, above: float, width: float) -> str:
        """Draw a stripe that follows the hem."""
        (left_x, left_y), (right_x, right_y) = self.hem(0), self.hem(1)
        run = f"M{pair((left_x, left_y))}h-9{self.hem_line}M{pair((right_x, right_y))}h9"
        return place(line(run, Pen(colour, width=width)), (0, -above))


def _folds(tier: Tier) -> str:
    """Draw a fold above each notch of the hem and a gleam between them."""
    ramp, wave_width = tier.cloth.ramp, tier.radius / tier.waves
    layers = []
    for step in range(tier.waves * 2 + 1):
        fall = tier.fall(step / tier.waves / 2)
        if step % 2 == 0:
            fold = tube(fall, widths(0, 3, wave_width * 0.35, wave_width * 0.8), segments=5)
            layers.append(path(fold, ramp.shade, opacity=0.5))
            layers.append(sliver(section(fall, 0.3, 1.1), ramp.line, width=2, opacity=0.5))
        else:
            layers.append(
                highlight(section(fall, 0.35, 0.95), width=wave_width * 0.42, opacity=0.34)
            )
    return stack(*layers)


def _far_side(tier: Tier) -> str:
    """Shade the side of a tier that is turned from the light."""
    reach = (tier.radius * 0.5, tier.bottom - tier.top + 20)
    return glow((tier.radius, tier.bottom), reach, tier.cloth.ramp.shade, opacity=0.45)


def _lace(tier: Tier, ramp: Ramp) -> str:
    """Draw the scalloped lace that peeps out below a tier."""
    curve = Curve(tier.hem_line)
    joins = [(x * 1.015, y + 7) for x, y in spaced(curve, int(curve.length / 11))]
    (left_x, left_y), (right_x, right_y) = tier.hem(0), tier.hem(1)
    outline = (
        f"M{pair((left_x + 2, left_y - 2))}L{pair(joins[0])}{scallops(joins, clockwise=False)}"
        f"L{pair((right_x - 2, right_y - 2))}L0,{tier.bottom - 20}Z"
    )
    eyelets = (circle(between(*ends, 0.5), 1.2, tier.cloth.ramp.shade) for ends in pairwise(joins))
    return stack(path(outline, ramp.light, ramp.pen(width=1.3)), *eyelets)


def flounce(tier: Tier, *details: str) -> str:
    """Draw a gathered tier, with details on its cloth."""
    cloth = tier.cloth.cut(tier.outline, _folds(tier), _far_side(tier), *details, fill=tier.fill)
    return _lace(tier, tier.lace) + cloth if tier.lace else cloth


def shadow_on(lower: Tier, outline: str) -> str:
    """Draw the shadow that something lying over a tier casts on it."""
    return clip(
        blur(place(path(outline, lower.cloth.ramp.line, opacity=0.4), (0, 14)), radius=4),
        lower.outline,
    )


def tiered(*tiers: Tier) -> str:
    """Draw tiers from the lowest up, each shadowing the one below."""
    layers = [flounce(tiers[0])]
    for lower, upper in pairwise(tiers):
        layers += [shadow_on(lower, upper.outline), flounce(upper)]
    return stack(*layers)


def cascade(
    cloths: Sequence[Cloth], *, bottom: float, radius: float, lace: Ramp | None = None
) -> str:
    """Draw a bell of equal ruffles, with cloths listed from the waist down."""

    def hem_of(row: int) -> tuple[float, float]:
        share = max(row, 0) / len(cloths)
        return WAIST_Y + (bottom - WAIST_Y) * share, 40 + (radius - 40) * share**0.62

    tiers = []
    for row, cloth in enumerate(cloths, 1):
        top, top_radius = hem_of(row - 2)
        tiers.insert(
            0,
            Tier(
                cloth,
                *hem_of(row),
                top=top,
                top_radius=top_radius * 0.95,
                waves=4 + row,
                wave_height=3.5,
                lace=lace,
            ),
        )
    return tiered(*tiers)


def pleated(tier: Tier, *details: str) -> str:
    """Draw a tier pressed into as many pleats as it has waves."""
    ramp = tier.cloth.ramp
    layers = []
    for step in range(tier.waves):
        crease = tier.fall((step + 0.5) / tier.waves)
        width = tier.radius / tier.waves
        fold = tube(crease, widths(1, width * 0.45, width * 0.8), segments=5)
        points = [(x - width * 0.4 * at / 5, y) for at, (x, y) in enumerate(spaced(crease, 6))]
        edge = f"M{pair(points[0])}{smooth_through(points)}"
        layers += [
            path(fold, ramp.shade, opacity=0.65),
            place(highlight(edge, width=width * 0.4, opacity=0.35), (-width * 0.4, 0)),
            line(edge, ramp.pen(width=1.2), opacity=0.8),
        ]
    cloth = tier.cloth.cut(tier.outline, *details, *layers, _far_side(tier), fill=tier.fill)
    return _lace(tier, tier.lace) + cloth if tier.lace else cloth


def tulle(cloths: Sequence[Cloth], *, bottom: float, radius: float) -> str:
    """Draw a lining under ever wider and shorter veils of net, with cloths listed from the lowest."""
    lining = Tier(cloths[0], bottom, radius * 0.8, waves=9, wave_height=4)
    veils = (
        Tier(
            cloth,
            bottom - 24 * row,
            radius * (1.04 - 0.04 * row**1.6),
            waves=13 - row,
            wave_height=4,
            fullness=0.55,
        )
        for row, cloth in enumerate(cloths[1:], 1)
    )
    return stack(flounce(lining), *(place(flounce(veil), opacity=0.8) for veil in veils))


def petals(
    cloth: Cloth, *, bottom: float, radius: float, reach: int = 2, stagger: float = 0
) -> str:
    """Draw a ring of pointed petals hanging from the waist, `reach` to each side of the middle."""
    tier = Tier(cloth, bottom, radius, wave_height=0)
    breadth = radius * 1.55 / (reach + 0.6)
    layers = []
    for step in outside_in(reach):
        if stagger and step == 0:
            continue
        offset = step - stagger * (1 if step > 0 else -1)
        spine = tier.fall(0.5 + offset / (reach - stagger) * (0.42 - 0.06 * (reach - abs(step))))
        profile = widths(*(breadth * share for share in (0.2, 0.62, 0.92, 1, 0.72, 0.02)))
        outline = tube(spine, profile, segments=5)
        vein = cloth.folds(section(spine, 0.1, 0.9))
        gleam = place(
            highlight(section(spine, 0.3, 0.8), width=7, opacity=0.45), (-breadth * 0.22, 0)
        )
        fill = linear(cloth.ramp.shade, cloth.ramp.base, cloth.ramp.light)
        layers.append(cloth.cut(outline, vein, gleam, fill=fill, pen=1.7))
    return stack(*layers)


def bubble(cloth: Cloth, *, bottom: float, radius: float) -> str:
    """Draw a skirt that swells like a pumpkin and is gathered in at the hem."""
    drop = bottom - WAIST_Y
    layers = []
    for step in outside_in(2):
        near, far = (step - 0.5) / 2.5, (step + 0.5) / 2.5
        foot = bottom + 16 - 4 * step**2

        def seam(share: float) -> list[Point]:
            x = radius * sin(share * pi / 2)
            return [
                (share * 40, WAIST_Y),
                (x * 1.02, WAIST_Y + drop * 0.2),
                (x * 1.22, WAIST_Y + drop * 0.8),
                (x * 0.76, foot - 8),
            ]

        left, right = seam(near), seam(far)
        tuck = ((left[3][0] + right[3][0]) / 2, foot + 14)
        outline = f"M{pair(left[0])}{cubics(left[1:])}Q{pair(tuck)} {pair(right[3])}{cubics(right[2::-1])}Z"
        middle = seam(step / 2.5 - 0.06)
        gleam = highlight(
            section(Curve(f"M{pair(middle[0])}{cubics(middle[1:])}"), 0.2, 0.7),
            width=9,
            opacity=0.45,
        )
        under = glow((0, bottom + 22), (radius * 1.5, 56), cloth.ramp.shade, opacity=0.9)
        layers.append(cloth.cut(outline, gleam, under))
    return stack(*layers)


def adorned(places: Iterator[Point], draw: Callable[[Point], str]) -> str:
    """Draw an ornament at each place."""
    return stack(*map(draw, places))
