"""Fabrics, their prints, and the layers that make up something to wear."""

from collections.abc import Callable, Iterator
from dataclasses import dataclass

from ..body import Arm, Pose
from ..geometry import ORIGIN, Curve, Point, Spine, tube, widths
from ..ornaments import bow, heart_outline, polka_dots, sparkle, star_outline
from ..palette import BERRY, GOLD, LEAF, MINT, SKY, WHITE, Ramp, mix
from ..shading import ball, cylinder, part, sliver, top_lit
from ..svg import (
    Paint,
    Pen,
    circle,
    ellipse,
    line,
    line_weight,
    path,
    pattern,
    place,
    rectangle,
    stack,
)

ROSE = Ramp(light="#ffd0e6", base="#ff8fc0", shade="#e85a9f", line="#ad2c6e")
CHIFFON = Ramp(light=WHITE, base="#fff0f7", shade="#f5b9d8", line="#c9669c")
LINEN = Ramp(light=WHITE, base="#fffaff", shade="#e6d6f2", line="#ad8cc4")
ICE = Ramp(light="#f2fcff", base="#bfe8ff", shade="#86c4f2", line="#4a86c4")
NAVY = Ramp(light="#8fa3f0", base="#5568cc", shade="#3d47a3", line="#282b73")
DENIM = Ramp(light="#a9d0f7", base="#6ba3e3", shade="#4a7cc7", line="#2f5296")
PLUM = Ramp(light="#e0a3ee", base="#ad5fd1", shade="#833fad", line="#562680")
TOFFEE = Ramp(light="#fad7a8", base="#e3a466", shade="#c47a42", line="#854a2b")
BUTTER = Ramp(light="#fffbdc", base="#ffe98f", shade="#f7c552", line="#c28526")


@dataclass(frozen=True)
class Cloth:
    """A colour, and what is printed on it."""

    ramp: Ramp
    motif: Paint | None = None

    def cut(self, outline: str, *details: str, fill: Paint | None = None, pen: float = 1.9) -> str:
        """Draw a piece of this cloth, shaded as a cylinder unless told, with details inside it."""
        printed = path(outline, self.motif) if self.motif else ""
        shading = fill or cylinder(self.ramp)
        return part(outline, shading, self.ramp.pen(width=pen), printed, *details)

    def folds(self, *spines: str | Spine, width: float = 3) -> str:
        """Draw a soft crease along each spine."""
        colour = mix(self.ramp.shade, self.ramp.line, 0.2)
        return stack(*(sliver(spine, colour, width=width, opacity=0.75) for spine in spines))


WHITE_CLOTH = Cloth(LINEN)


@dataclass(frozen=True)
class Sleeve:
    """A sleeve for any arm. A gathered one lies over the bodice, a plain one comes from under it."""

    draw: Callable[[Arm], str]
    gathered: bool = False


@dataclass(frozen=True, kw_only=True)
class Clothes:
    """Something to wear, in the layers that the body and other clothes go between."""

    behind: str = ""  # Behind all of her: a cape, wings.
    inner: str = ""  # Close to the legs: socks, shoes, trousers.
    outer: str = ""  # Over those but under the arms: skirts, the legs of boots, a bag.
    bodice: str = ""  # Over the arms, as are the two below.
    sleeve: Sleeve | None = None
    trimming: str = ""  # Over the sleeves: collars, sashes.

    def upper(self, pose: Pose) -> str:
        """Draw the layers that lie over her chest and arms."""
        if not self.sleeve:
            return self.bodice + self.trimming
        sleeves = pose.both(self.sleeve.draw)
        sewn = self.bodice + sleeves if self.sleeve.gathered else sleeves + self.bodice
        return sewn + self.trimming


# Prints


def scattered(first: str, second: str = "", *, spacing: float, angle: float = 0) -> Paint:
    """Make a print of two staggered drawings, each round its own origin."""
    near, far = spacing / 4, spacing * 3 / 4
    return pattern(
        place(first, (near, near)),
        place(second or first, (far, far)),
        tile=(spacing, spacing),
        angle=angle,
    )


def dots(colour: str = WHITE, *, radius: float = 2.4) -> Paint:
    """Make a print of polka dots."""
    return polka_dots(colour, spacing=round(radius * 4 + 9), radius=radius, inset=radius + 1)


def stars(colour: str = WHITE, *, spacing: float = 34) -> Paint:
    """Make a print of stars and specks."""
    star = path(star_outline(ORIGIN, radius=spacing * 0.14), colour, opacity=0.9)
    return scattered(star, circle(ORIGIN, 1.5, GOLD.light), spacing=spacing)


def hearts(colour: str = WHITE, *, spacing: float = 26) -> Paint:
    """Make a print of little hearts."""
    shape = path(heart_outline(ORIGIN, radius=spacing * 0.15), colour, opacity=0.9)
    return scattered(shape, spacing=spacing, angle=-8)


def twinkles(colour: str = WHITE) -> Paint:
    """Make a print of glitter."""
    return scattered(
        sparkle(ORIGIN, colour, radius=4.5), circle(ORIGIN, 1.3, colour), spacing=30, angle=17
    )


def stripes(colour: str = WHITE, *, width: float = 6, angle: float = 0) -> Paint:
    """Make a print of even stripes, level unless turned."""
    stripe = rectangle(ORIGIN, (20, width), colour, opacity=0.85)
    return pattern(stripe, tile=(20, round(width * 2.2)), angle=angle)


def gingham(colour: str = WHITE, *, check: float = 7) -> Paint:
    """Make a print of checks."""
    return pattern(
        rectangle(ORIGIN, (check * 2, check), colour, opacity=0.45),
        rectangle(ORIGIN, (check, check * 2), colour, opacity=0.45),
        tile=(check * 2, check * 2),
    )


def tartan(band: str, thread: str) -> Paint:
    """Make a print of broad bands crossed by fine threads."""
    return pattern(
        rectangle(ORIGIN, (30, 12), band, opacity=0.4),
        rectangle(ORIGIN, (12, 30), band, opacity=0.4),
        rectangle((0, 20), (30, 1.6), thread, opacity=0.85),
        rectangle((20, 0), (1.6, 30), thread, opacity=0.85),
        tile=(30, 30),
    )


def argyle(colour: str) -> Paint:
    """Make a print of diamonds."""
    return pattern(
        path("M10,0L20,14L10,28L0,14Z", colour, opacity=0.7),
        line("M0,0L20,28M20,0L0,28", Pen(WHITE, width=0.8), opacity=0.9),
        tile=(20, 28),
    )


def blossoms(colour: str = WHITE, *, spacing: float = 40) -> Paint:
    """Make a print of five-petalled flowers and leaves."""
    petals = (place(circle((0, -4.2), 3, colour), angle=turn) for turn in range(0, 360, 72))
    bloom = place(stack(*petals, circle(ORIGIN, 2.3, GOLD.shade)), scale=spacing / 40)
    leaf = ellipse(ORIGIN, (3.6, 1.7), LEAF.light, angle=-40)
    return scattered(bloom, leaf, spacing=spacing, angle=14)


def cherries() -> Paint:
    """Make a print of pairs of cherries."""
    with line_weight(1):
        stalks = line("M-3.5,2Q-2,-4 2,-7Q2,-2 4,3", Pen(LEAF.shade, width=1.2))
    fruit = stack(*(circle(centre, 3.3, ball(BERRY)) for centre in ((-4, 3.5), (4, 4.5))))
    return scattered(stalks + fruit, spacing=42, angle=-10)


def snowflakes() -> Paint:
    """Make a print of falling snow."""
    with line_weight(1):
        spoke = line("M0,0V-8M-2.4,-6.5L0,-4.2L2.4,-6.5", Pen(WHITE, width=1.2))
    flake = stack(*(place(spoke, angle=turn) for turn in range(0, 360, 60)))
    return scattered(flake, circle(ORIGIN, 2, WHITE), spacing=46, angle=12)


def scales(ramp: Ramp) -> Paint:
    """Make a print of fish scales."""
    arcs = "M0,0A9,9 0 0 0 18,0M-9,9A9,9 0 0 0 9,9A9,9 0 0 0 27,9"
    with line_weight(1):
        return pattern(
            place(line(arcs, Pen(WHITE, width=2.2), opacity=0.6), (0, -2)),
            line(arcs, Pen(ramp.shade, width=1.3)),
            tile=(18, 18),
        )


def sprinkles() -> Paint:
    """Make a print of sugar strands."""
    strands = (
        ((8, 8), 30, SKY),
        ((26, 14), -50, GOLD),
        ((12, 27), -20, MINT),
        ((29, 31), 70, BERRY),
    )
    strand = (
        place(rectangle((-4, -1.5), (8, 3), ramp.base, corner=1.5), at, angle=angle)
        for at, angle, ramp in strands
    )
    return pattern(*strand, tile=(37, 37), angle=20)


def knit(ramp: Ramp) -> Paint:
    """Make a print of knitted stitches."""
    with line_weight(1):
        return pattern(line("M1,1L4,5L7,1", Pen(ramp.shade, width=1), opacity=0.55), tile=(9, 6))


def ribbing(ramp: Ramp) -> Cloth:
    """Make the ribbed cloth of cuffs and waistbands."""
    return Cloth(ramp, pattern(rectangle(ORIGIN, (1.3, 9), ramp.shade, opacity=0.8), tile=(5, 9)))


# Haberdashery


def spaced(spine: str | Spine, count: int) -> Iterator[Point]:
    """Give evenly spaced points along a spine, both ends included."""
    curve = Curve(spine) if isinstance(spine, str) else spine
    return (curve(step / (count - 1)) for step in range(count))


def band(spine: str, ramp: Ramp, *, width: float = 5) -> str:
    """Draw a ribbon or a strap along a cubic path."""
    outline = tube(Curve(spine), widths(width, width))
    return path(outline, top_lit(ramp), ramp.pen(width=1.3))


def stitches(data: str, colour: str = WHITE) -> str:
    """Draw a row of running stitches."""
    return line(data, Pen(colour, width=1.1, dashes="3 3"), opacity=0.9)


def little_bow(
    centre: Point, ramp: Ramp, *, width: float, tails: bool = False, angle: float = 0
) -> str:
    """Draw a bow of a given width, with an outline that suits the figure."""
    scale = width / 120
    art = bow(ramp, tails=tails, line_width=min(1.7 / scale, 6))
    return place(art, centre, scale=scale, angle=angle)


def fur(spine: str | Spine, *, width: float, ramp: Ramp = LINEN) -> str:
    """Draw a fluffy trim along a spine."""
    curve = Curve(spine) if isinstance(spine, str) else spine
    points = list(spaced(curve, 30))
    length = sum(abs(complex(*a) - complex(*b)) for a, b in zip(points, points[1:]))
    tufts = list(spaced(curve, max(2, round(length / width * 1.9))))
    radii = [width * (0.5 + 0.05 * (index % 3)) for index in range(len(tufts))]
    puffs = list(zip(tufts, radii))
    return stack(
        *(circle(at, radius, ramp.line, ramp.pen(width=2.6)) for at, radius in puffs),
        *(circle(at, radius, ramp.shade) for at, radius in puffs),
        *(
            circle((x - 0.4, y - radius * 0.2), radius * 0.8, ramp.light)
            for (x, y), radius in puffs
        ),
    )


def lace(spine: str | Spine, count: int, *, radius: float = 4.4, ramp: Ramp = LINEN) -> str:
    """Draw a row of scallops; whatever they trim is drawn afterwards and hides their inner half."""
    pen = ramp.pen(width=1.1)
    return stack(*(circle(at, radius, ramp.light, pen) for at in spaced(spine, count)))


def rose(centre: Point, ramp: Ramp, *, radius: float) -> str:
    """Draw a rose between two leaves."""
    pen = ramp.pen(width=12 / radius)
    leaf = path("M4,3C9,-1 16,2 18,8C12,11 6,9 4,3Z", top_lit(LEAF), LEAF.pen(width=11 / radius))
    petals = (
        place(circle((0, -5), 5.4, ball(ramp), pen), angle=turn) for turn in range(0, 360, 72)
    )
    whorl = line("M0,0c2,-1 3,2 0,3c-4,0 -4,-5 0,-6", pen)
    art = stack(
        leaf, place(leaf, mirrored=True), *petals, circle(ORIGIN, 5.6, ball(ramp), pen), whorl
    )
    return place(art, centre, scale=radius / 10)
