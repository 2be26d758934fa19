"""The cakes as they come from the oven. Each function draws one tier; `stacked` makes the cake."""

from collections.abc import Callable
from math import cos, pi, sin


from ..geometry import ORIGIN, oval, pair, polygon, rounded_box
from ..ornaments import bow, heart_outline, pearl
from ..palette import BERRY, CREAM, GOLD, PINK, SHADOW, SKY, WHITE, Ramp
from ..shading import ball, cylinder, highlight, part, top_lit
from ..svg import Pen, Stop, blur, circle, ellipse, line, path, place, sideways, stack
from .flavours import (
    BISCUIT,
    CARAMEL,
    CHOCOLATE,
    COCOA,
    LAVENDER,
    LEMON,
    PEPPERMINT,
    PISTACHIO,
    RAINBOW,
    ROSE,
    SPONGE,
    VANILLA,
)
from .tiers import TIERS, Tier, lid, slab, strewn, strewn_on_lid


def shadow_of(tier: Tier) -> str:
    """Draw the shadow that a tier casts on what it stands on."""
    radii = (tier.radius + 9, tier.depth + 6)
    return blur(ellipse((4, tier.top + tier.height + 1), radii, SHADOW, opacity=0.25), radius=4)


def stacked(bake: Callable[[Tier], str]) -> str:
    """Draw a whole cake."""
    return stack(*(shadow_of(tier) + bake(tier) for tier in TIERS))


def _crumbs(tier: Tier, ramp: Ramp, upper: float, lower: float) -> str:
    """Draw the little holes of a sponge between two drops."""
    holes = [
        ellipse(ORIGIN, (2.4, 1.5), ramp.shade, opacity=0.8),
        circle(ORIGIN, 1.3, ramp.light),
        circle(ORIGIN, 1.2, ramp.line, opacity=0.35),
    ]
    return strewn(tier, holes, spacing=11, drops=(upper + 3, lower - 2))


def _sponge(tier: Tier, upper: float, lower: float, ramp: Ramp) -> str:
    """Draw a layer of sponge."""
    return slab(tier, upper, lower, ramp, _crumbs(tier, ramp, upper, lower), plump=3)


def _filling(tier: Tier, upper: float, lower: float, ramp: Ramp) -> str:
    """Draw a glossy filling that is squeezed out a little."""
    gloss = highlight(tier.arc((upper + lower) / 2, left=-1.1, right=-0.3), width=3)
    return slab(tier, upper, lower, ramp, gloss, plump=5)


def _rounding(tier: Tier) -> str:
    """Shade a patterned side as the cylinder it is."""
    light = sideways(
        Stop(0, SHADOW, opacity=0.1),
        Stop(0.08, WHITE, opacity=0),
        Stop(0.22, WHITE, opacity=0.4),
        Stop(0.5, WHITE, opacity=0),
        Stop(0.6, SHADOW, opacity=0),
        Stop(1, SHADOW, opacity=0.22),
    )
    return path(tier.band(0, tier.height), light)


def jam_sandwich(tier: Tier) -> str:
    """Golden sponge with jam and whipped cream, dusted with sugar."""
    third = (tier.height + 15) / 3
    sugar = strewn_on_lid(tier, [circle(ORIGIN, 1.6, WHITE), circle(ORIGIN, 1, WHITE)], spacing=7)
    return stack(
        _sponge(tier, 2 * third, tier.height, SPONGE),
        _filling(tier, 2 * third - 16, 2 * third + 1, PINK.paled(0.15)),
        _sponge(tier, third, 2 * third - 15, SPONGE),
        _filling(tier, third - 8, third + 1, BERRY),
        _filling(tier, third - 16, third - 5, CREAM),
        _sponge(tier, 0, third - 15, SPONGE),
        lid(tier, SPONGE, sugar),
    )


def chocolate_layers(tier: Tier) -> str:
    """Three layers of chocolate sponge with cream between."""
    third = (tier.height + 12) / 3
    layers = []
    for index in (2, 1, 0):
        upper = index * third
        layers.append(_sponge(tier, upper, upper + third - 12, CHOCOLATE))
        if index:
            layers.append(_filling(tier, upper - 13, upper + 1, VANILLA))
    curls = [line("M-5,0Q0,-5 5,0", Pen(CHOCOLATE.shade, width=2.6))]
    return stack(*layers, lid(tier, CHOCOLATE, strewn_on_lid(tier, curls, spacing=15)))


def rainbow_layers(tier: Tier) -> str:
    """Six thin layers in the colours of the rainbow."""
    step = tier.height / len(RAINBOW)
    layers = (
        _sponge(tier, index * step, (index + 1) * step, ramp.paled(0.12))
        for index, ramp in reversed(list(enumerate(RAINBOW)))
    )
    dots = [circle(ORIGIN, 2.4, ramp.base) for ramp in RAINBOW]
    return stack(*layers, lid(tier, CREAM, strewn_on_lid(tier, dots, spacing=12)))


def strawberry_slices(tier: Tier) -> str:
    """Halved strawberries set in cream, between layers of pistachio sponge."""
    half = part(
        "M0,-22C9,-22 19,-2 18,10C17,21 -17,21 -18,10C-19,-2 -9,-22 0,-22Z",
        ball(BERRY),
        BERRY.pen(width=1.8),
        path("M0,-14C5,-12 11,2 10,9C8,15 -8,15 -10,9C-11,2 -5,-12 0,-14Z", BERRY.light),
        ellipse((0, 4), (3.5, 9), "#fff0ee"),
    )
    size = (tier.height - 40) / 48
    halves = (
        tier.pasted(place(half, scale=size), turn, tier.height / 2 + 1)
        for turn in tier.turns(42 * size)
    )
    return stack(
        _sponge(tier, tier.height - 20, tier.height, PISTACHIO),
        slab(tier, 14, tier.height - 18, CREAM, *halves, plump=3),
        _sponge(tier, 0, 17, PISTACHIO),
        lid(tier, BERRY),
    )


def charlotte(tier: Tier) -> str:
    """Pink mousse inside a fence of sponge fingers, tied with a ribbon."""
    finger = part(
        rounded_box((-14, -4), (28, tier.height + 4), corner=13),
        cylinder(SPONGE),
        SPONGE.pen(width=2),
        ellipse((0, 2), (18, 22), WHITE, opacity=0.7),
        *(circle((-6 + index * 5 % 13, 24 + index * 8), 1.2, WHITE) for index in range(8)),
    )
    fingers = (place(finger, tier.at(turn, 0, out=-12)) for turn in tier.turns(28, staggered=True))
    waist = tier.height * 0.62
    ribbon = slab(tier, waist - 8, waist + 8, SKY, out=2)
    knot = place(bow(SKY, line_width=4), tier.at(0, waist), scale=0.46)
    return stack(lid(tier, PINK.paled(0.15)), *fingers, ribbon, knot)


def chequers(tier: Tier) -> str:
    """Squares of pink and lemon sponge under marzipan."""
    columns, step = tier.count(34), tier.height / 3
    squares = []
    for column in range(columns):
        left, right = (pi * (edge / columns - 0.5) for edge in (column, column + 1))
        for row in range(3):
            corners = ((left, row), (right, row), (right, row + 1), (left, row + 1))
            outline = polygon(*(tier.at(turn, down * step + 0.5) for turn, down in corners))
            ramp = PINK.paled(0.15) if (row + column) % 2 else LEMON
            squares.append(path(outline, top_lit(ramp), Pen(WHITE, width=2.4)))
    side = slab(tier, 0, tier.height, ROSE, *squares, _rounding(tier))
    hearts = [path(heart_outline(ORIGIN, radius=4), PINK.base)]
    return side + lid(tier, VANILLA, strewn_on_lid(tier, hearts, spacing=20))


def pancakes(tier: Tier) -> str:
    """A pile of fat pancakes in a puddle of syrup."""
    step = tier.height / 4
    pile = []
    for index in (3, 2, 1, 0):
        upper, lower = index * step, (index + 1) * step
        browned = path(tier.band(upper - 2, upper + 7, out=8), CARAMEL.shade, opacity=0.75)
        underside = path(tier.band(lower - 4, lower + 2, out=8), CARAMEL.base, opacity=0.7)
        crumbs = _crumbs(tier, SPONGE, upper + 7, lower - 2)
        pile.append(
            slab(tier, upper, lower, SPONGE, blur(browned + underside, radius=1.5), crumbs, plump=9)
        )
    syrup = ellipse((0, tier.top), (tier.radius - 16, tier.depth - 5), top_lit(CARAMEL))
    return stack(*pile, lid(tier, BISCUIT, syrup))


def macarons(tier: Tier) -> str:
    """Three giant macarons."""
    ramp, middle = (LAVENDER, PEPPERMINT, ROSE)[tier.level], tier.height / 2

    def ruffle(drop: float) -> str:
        """Draw the crinkled foot of a shell."""
        crinkles = (
            ellipse(tier.at(turn, drop + sin(turn * 40)), (5.5, 5), ball(ramp), ramp.pen(width=1.2))
            for turn in tier.turns(9)
        )
        return stack(*crinkles)

    return stack(
        slab(tier, middle + 14, tier.height, ramp, plump=7),
        ruffle(middle + 17),
        _filling(tier, middle - 11, middle + 13, CREAM),
        slab(tier, 0, middle - 14, ramp, plump=7),
        ruffle(middle - 14),
        lid(tier, ramp),
    )


def swiss_rolls(tier: Tier) -> str:
    """Slices of chocolate roll set round a mint mousse."""
    radius = tier.height * 0.42
    coil = "L".join(
        pair((radius * step / 78 * cos(step / 4), radius * step / 78 * sin(step / 4)))
        for step in range(2, 66)
    )
    roll = part(
        oval(ORIGIN, (radius, radius)),
        ball(COCOA),
        COCOA.pen(width=2),
        line(f"M{coil}", Pen(COCOA.line, width=7.5), opacity=0.5),
        line(f"M{coil}", Pen(VANILLA.light, width=5)),
    )
    rolls = (tier.pasted(roll, turn, tier.height / 2 + 1) for turn in tier.turns(2.1 * radius))
    return slab(tier, 0, tier.height, PEPPERMINT, *rolls) + lid(tier, PEPPERMINT)


def quilted(tier: Tier) -> str:
    """Sky-blue sugar paste, quilted and buttoned with gold."""
    ramp, columns, step = SKY.paled(0.25), tier.count(44), tier.height / 4
    seams, buttons = [], []
    for column in range(2 * columns + 1):
        for row in range(column % 2, 5, 2):
            turn = pi * (column / (2 * columns) - 0.5)
            here, onward = tier.at(turn, row * step), turn + pi / (2 * columns)
            for down in (-1, 1):
                seams.append(f"M{pair(here)}L{pair(tier.at(onward, (row + down) * step))}")
            if 0 < row < 4 and abs(turn) < 1.35:
                buttons.append(pearl(here, GOLD, radius=4.5))
    stitching = "".join(seams)
    side = slab(
        tier,
        0,
        tier.height,
        ramp,
        place(line(stitching, Pen(WHITE, width=2.5), opacity=0.7), (0, 2.5)),
        line(stitching, Pen(SKY.shade, width=1.8)),
        *buttons,
    )
    return side + lid(tier, ramp)
