"""What is smeared and shaken onto the cake. Each cream coats one tier; `spread` does them all."""

from collections.abc import Callable, Sequence
from math import cos, pi, sin, sqrt

from ..geometry import ORIGIN, oval, pair
from ..ornaments import flower, heart, pearl, sparkle, star
from ..palette import BERRY, CREAM, GOLD, LILAC, MINT, PINK, SHADOW, SKY, WHITE, Ramp
from ..shading import ball, cylinder, glow, highlight, part, sliver
from ..svg import HOLE, Paint, Pen, circle, clip, cut_out, ellipse, line, path, place, rectangle
from ..svg import sideways, stack
from ..trinkets import snowflake
from .flavours import CANDY, CARAMEL, CHOCOLATE, LAVENDER, LEMON, MIDNIGHT, PEPPERMINT
from .flavours import RAINBOW, ROSE, VANILLA
from .tiers import TIERS, TILT, Tier, rim_gloss, strewn, strewn_on_lid, surface

OVERHANG = 7  # Enough to cover the plumpest cake.
HEM_STEPS = 40  # Points along each repeat of a hem.
DRIP_LENGTHS = (0.5, 0.95, 0.4, 0.75, 0.55, 1, 0.35, 0.8, 0.6)

# Given the number of a repeat and the way across it, from -1 to 1: how far down the cream comes.
Hem = Callable[[int, float], float]


def spread(coat: Callable[[Tier], str]) -> str:
    """Coat every tier, leaving bare whatever the tier above hides."""
    art = ""
    for tier in TIERS:
        art = (cut_out(art, tier.silhouette(HOLE)) if art else "") + coat(tier)
    return art


# Hems


def _dripping(longest: float, *, first: int = 0) -> Hem:
    """Run down in drips with round tips."""

    def drop(repeat: int, across: float) -> float:
        """Follow the tip, or the hollow between two drips."""
        if abs(across) < 0.54:
            length = longest * DRIP_LENGTHS[(first + repeat) % len(DRIP_LENGTHS)]
            return 18 + length + 11 * sqrt(1 - (across / 0.54) ** 2)
        return 23 - 9 * sqrt(max(0, 1 - ((1 - abs(across)) / 0.46) ** 2))

    return drop


def _scalloped(least: float, sag: float) -> Hem:
    """Hang in round scallops."""
    return lambda _, across: least + sag * sqrt(1 - across**2)


def _pointed(least: float, reach: float) -> Hem:
    """Hang in petals with pointed tips."""
    return lambda _, across: least + reach * (1 - abs(across)) ** 0.62


def _wavy(middle: float, reach: float) -> Hem:
    """Rise and fall gently."""
    return lambda _, across: middle + reach * cos(pi * across)


def _outline(tier: Tier, hem: Hem, spacing: float) -> str:
    """Outline cream over the top of a tier and down to a hem that repeats at about this spacing."""
    repeats, reach = tier.count(spacing), tier.radius + OVERHANG
    points = []
    for repeat in range(repeats):
        for step in range(HEM_STEPS + 1):
            turn = pi * ((repeat + step / HEM_STEPS) / repeats - 0.5)
            points.append(tier.at(turn, hem(repeat, 2 * step / HEM_STEPS - 1), out=OVERHANG))
    back = f"A{pair((reach, reach * TILT + 3))} 0 0 0 {pair((-reach, tier.top))}"
    return f"M{pair((reach, tier.top))}{back}L{'L'.join(map(pair, points))}Z"


def _layer(
    tier: Tier, ramp: Ramp, hem: Hem, spacing: float, *details: str, fill: Paint | None = None
) -> str:
    """Draw one layer of cream, and the shadow that its hem casts."""
    outline = _outline(tier, hem, spacing)
    shadow = place(path(outline, SHADOW, opacity=0.2), (1, 4))
    cream = part(outline, fill or cylinder(ramp), ramp.pen(width=2.2), *details)
    return clip(shadow, tier.band(0, tier.height, out=2)) + cream


def _top(tier: Tier, ramp: Ramp) -> str:
    """Draw the smooth top of the cream."""
    return path(tier.lid_outline(out=2), surface(ramp)) + rim_gloss(tier, 1)


def _drip_gloss(tier: Tier, hem: Hem, spacing: float) -> str:
    """Draw a streak of light down each drip."""
    streaks = []
    for repeat, turn in enumerate(sorted(tier.turns(spacing))):
        x, y = tier.at(turn - 4 / tier.radius, hem(repeat, 0) - 10, out=OVERHANG)
        streaks.append(line(f"M{pair((x, y))}v{-hem(repeat, 0) / 5:.1f}", Pen(WHITE, width=3)))
    return place(stack(*streaks), opacity=0.7)


def _drips(tier: Tier, ramp: Ramp, *details: str, share: float, spacing: float = 44) -> str:
    """Draw a glaze whose longest drips run a share of the way down."""
    hem = _dripping(tier.height * share, first=3 * tier.level)
    gloss = _drip_gloss(tier, hem, spacing)
    return _layer(tier, ramp, hem, spacing, _top(tier, ramp), gloss, *details)


# Creams


def strawberry_drips(tier: Tier) -> str:
    """Pink glaze that runs down the sides."""
    return _drips(tier, PINK, share=0.42)


def chocolate_drips(tier: Tier) -> str:
    """Long drips of chocolate, drizzled with white."""
    drizzle = (
        sliver(_over_the_rim(tier, turn), VANILLA.base, width=3.2) for turn in tier.turns(44)
    )
    return _drips(tier, CHOCOLATE, *drizzle, share=0.52, spacing=54)


def _over_the_rim(tier: Tier, turn: float) -> str:
    """Give a slanting path from the top of a tier to just below its rim."""
    start, rim = tier.at(turn - 0.16, 0, out=-42), tier.at(turn, 0, out=2)
    return f"M{pair(start)}C{pair(rim)} {pair(rim)} {pair(tier.at(turn + 0.02, 14, out=OVERHANG))}"


def whipped_clouds(tier: Tier) -> str:
    """Two billows of whipped cream."""
    return stack(
        _layer(tier, ROSE, _scalloped(30, 20), 44),
        _layer(tier, CREAM, _scalloped(12, 18), 62, _top(tier, CREAM)),
    )


def mint_swags(tier: Tier) -> str:
    """Mint cream draped in swags, with a pearl at every join."""
    sag, spacing = tier.height * 0.36, 92
    folds = (
        line(_outline(tier, _scalloped(14, sag * share), spacing), Pen(colour, width=2.4))
        for share, colour in ((0.95, WHITE), (0.62, MINT.shade), (0.3, MINT.shade))
    )
    joins = (
        pearl(tier.at(turn, 18, out=OVERHANG), radius=8)
        for turn in tier.turns(spacing, staggered=True)[2:]
    )
    cream = _layer(tier, MINT, _scalloped(20, sag), spacing, *folds, _top(tier, PEPPERMINT))
    return stack(cream, *joins)


def lilac_ruffles(tier: Tier) -> str:
    """Rows of ruffles all the way down, paler towards the top."""
    step = (tier.height - 8) / 4
    ramps = (LILAC, LILAC.paled(0.25), LAVENDER, LAVENDER.paled(0.45))
    rows = (
        _layer(tier, ramp, _scalloped((4 - row) * step - 6, 12), 30 + row % 2 * 3)
        for row, ramp in enumerate(ramps)
    )
    return stack(*rows, _top(tier, LAVENDER))


def lemon_petals(tier: Tier) -> str:
    """Lemon curd that opens like a sunflower."""
    spacing = 52
    veins = (
        tier.pasted(highlight("M0,-14C0,-4 0,4 0,14", width=4), turn, 26)
        for turn in tier.turns(spacing)
    )
    return stack(
        _layer(tier, CARAMEL.paled(0.1), _wavy(42, -12), spacing),
        _layer(tier, LEMON, _pointed(12, 42), spacing, _top(tier, LEMON), *veins),
    )


def rainbow_drips(tier: Tier) -> str:
    """A glaze that runs through every colour."""
    hem, spacing = _dripping(tier.height * 0.45, first=tier.level + 1), 36
    shine = path(tier.lid_outline(out=2), WHITE, opacity=0.6) + rim_gloss(tier, 1)
    colours = sideways(PINK.base, *(ramp.base for ramp in RAINBOW[1:]), PINK.base)
    return _layer(tier, LILAC, hem, spacing, shine, _drip_gloss(tier, hem, spacing), fill=colours)


def ocean_waves(tier: Tier) -> str:
    """Blue waves under white foam."""
    bubbles = [circle(ORIGIN, radius, WHITE, opacity=0.7) for radius in (2, 3.4, 1.5)]
    foam = strewn(tier, bubbles, spacing=22)
    return stack(
        _layer(tier, SKY, _wavy(tier.height * 0.74, 7), 70, foam),
        _layer(tier, PEPPERMINT, _wavy(tier.height * 0.47, -7), 70, foam),
        _layer(tier, CREAM, _wavy(tier.height * 0.22, 7), 70, _top(tier, SKY.paled(0.55))),
    )


def rosette(ramp: Ramp, radius: float) -> str:
    """Draw a rose piped in one spiral; the origin is its centre."""
    coil = "M" + "L".join(
        pair((radius * step / 54 * cos(step / 4), radius * step / 54 * sin(step / 4)))
        for step in range(2, 56)
    )
    return part(
        oval(ORIGIN, (radius, radius)),
        ball(ramp),
        ramp.pen(width=1.8),
        place(line(coil, Pen(WHITE, width=2.4), opacity=0.7), (-1.5, -2)),
        line(coil, Pen(ramp.line, width=1.6), opacity=0.65),
    )


def piped_roses(tier: Tier) -> str:
    """Two rows of piped roses."""
    radius = tier.height * 0.22
    rows = ((PINK.paled(0.1), 2.3 * radius, True), (ROSE, radius * 0.9, False))
    roses = (
        place(rosette(ramp, radius), tier.at(turn, drop, out=-8))
        for ramp, drop, staggered in rows
        for turn in tier.turns(2 * radius, staggered=staggered)
    )
    return stack(_layer(tier, ROSE, _wavy(2 * radius, 0), 60, _top(tier, ROSE)), *roses)


def starry_night(tier: Tier) -> str:
    """A mirror glaze full of stars."""
    mists = (
        glow(tier.at(turn, drop), (tier.radius * 0.55, 34), colour, opacity=0.75)
        for turn, drop, colour in ((-0.45, 44, PINK.base), (0.55, 24, SKY.base))
    )
    stars = [star(ORIGIN, radius=7), circle(ORIGIN, 1.6, WHITE), sparkle(ORIGIN, radius=6)]
    sky = stack(*mists, _top(tier, MIDNIGHT), strewn(tier, stars, spacing=22))
    return _layer(tier, MIDNIGHT, _wavy(tier.height * 0.8, 5), 56, sky)


# Sprinkles


def shaken(things: Sequence[str], *, spacing: float) -> Callable[[Tier], str]:
    """Make a coat of little things strewn all over."""
    return lambda tier: stack(
        strewn_on_lid(tier, things, spacing=spacing * 0.8), strewn(tier, things, spacing=spacing)
    )


def strand(ramp: Ramp) -> str:
    """Draw one sugar strand; the origin is its middle."""
    sugar = rectangle((-7, -2.6), (14, 5.2), ramp.base, ramp.pen(width=1), corner=2.6)
    return sugar + ellipse((-2, -0.8), (3, 0.8), WHITE, opacity=0.8)


STRANDS = [strand(ramp) for ramp in (*CANDY, CREAM)]
SUGAR_PEARLS = [
    pearl(ORIGIN, ramp, radius=size) for ramp, size in ((CREAM, 5), (GOLD, 4), (ROSE, 5.5))
]
SUGAR_HEARTS = [heart(ORIGIN, ramp, radius=7) for ramp in (BERRY, ROSE, CREAM)]
SUGAR_STARS = [star(ORIGIN, ramp, radius=8) for ramp in (GOLD, SKY, GOLD, LILAC)]
SUGAR_FLOWERS = [flower(ORIGIN, ramp, radius=10) for ramp in (CREAM, PINK, LILAC)]
SUGAR_SNOW = [place(snowflake(), scale=0.42), pearl(ORIGIN, SKY, radius=4)]
