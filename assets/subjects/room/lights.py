"""What moves in front of the room: the lights to choose from, and the confetti that always falls.

The origin is the middle of the screen. Anything solid hangs above the children's faces.
"""

from collections.abc import Callable, Iterator, Sequence
from dataclasses import dataclass
from itertools import cycle
from math import cos, pi, sin, tau
from random import Random
from typing import Any

from pipeline.catalogue import FREE, VIDEO, Terms, price
from pipeline.cutouts import Cutout, rig, shown, twinkles
from pipeline.keys import Animation, Key, Motion, hold, swing
from pipeline.outputs import Output
from pipeline.skeleton import skeleton
from sketchbook import playthings, scenery, trinkets
from sketchbook.geometry import ORIGIN, Curve, oval
from sketchbook.icons import item_icon
from sketchbook.ornaments import heart, sparkle, star
from sketchbook.palette import GOLD, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from sketchbook.scenery import PARTY_COLOURS
from sketchbook.shading import ball, cylinder, glow, highlight, part, sliver, top_lit
from sketchbook.svg import (
    NO_FILL,
    Pen,
    Picture,
    Stop,
    blur,
    circle,
    ellipse,
    line,
    linear,
    path,
    place,
    rectangle,
    stack,
)

SECONDS = 8
SAMPLES = 32
CEILING = -720  # Just above the tallest screen.
NIGHT = linear("#4f46ad", "#9a72e0")


def _looped(value: Callable[[float], Any], *, phase: float, times: int = 1) -> list[Key]:
    """Follow a journey from 0 to 1 over and over, jumping back to its start each time."""
    steps = SAMPLES * times
    start = round(phase * SAMPLES)
    keys: list[Key] = []
    for step in range(steps + 1):
        time, share = SECONDS * step / steps, (start + step) % SAMPLES / SAMPLES
        if share == 0 and step:
            keys.append((time - 0.002, value(1)))
        keys.append((time, value(share), "step" if share == 0 else "linear"))
    return keys


def _fade_in_and_out(share: float) -> float:
    """Be fully seen except at the two ends of a journey."""
    return min(1, 6 * share, 6 * (1 - share))


def _hanging(name: str, art: str, x: float, y: float, *, phase: float) -> Iterator[Cutout]:
    """Hang a drawing from the ceiling, to sway on its cord."""
    cord = line(f"M0,0V{y - CEILING}", Pen(GOLD.light, width=2))
    sway = Motion(rotation=swing(1.6, SECONDS, times=2, phase=phase))
    yield Cutout(f"{name}_cord", cord, at=(x, CEILING), motion=sway)
    yield Cutout(name, art, at=(0, y - CEILING), on=f"{name}_cord")


def _halo(name: str, colour: str, *, phase: float, scale: float, **placing: Any) -> Cutout:
    """Make a glow that swells and fades."""
    pulse = Motion(opacity=swing(0.4, SECONDS, times=5, phase=phase, about=0.6))
    return Cutout(name, glow(ORIGIN, (40, 40), colour), scale=scale, motion=pulse, **placing)


def _bulb(ramp: Ramp) -> str:
    """Draw a coloured bulb; the origin is its socket."""
    return stack(
        path("M-5,6C-20,24 -8,38 0,38C8,38 20,24 5,6Z", ball(ramp), ramp.pen(width=1.4)),
        rectangle((-6, -3), (12, 11), cylinder(GOLD), GOLD.pen(width=1.2), corner=3),
        highlight("M-4,14C-8,20 -8,26 -5,30", width=3.5),
    )


def fairy_lights() -> Iterator[Cutout]:
    """Make two swags of bulbs that rock and glow in turn."""
    swags = ("M-370,-420C-270,-330 -100,-370 0,-474", "M0,-474C100,-370 270,-330 370,-420")
    colours = cycle(PARTY_COLOURS)
    for side, swag in enumerate(swags):
        yield Cutout(f"wire_{side}", line(swag, Pen(MINT.shade, width=3)))
        for step in range(8):
            name, ramp, phase = f"bulb_{side}_{step}", next(colours), step / 3
            rock = Motion(rotation=swing(9, SECONDS, times=3, phase=phase))
            yield Cutout(name, _bulb(ramp), at=Curve(swag)((step + 0.5) / 8), motion=rock)
            yield _halo(f"{name}_glow", GOLD.light, phase=phase, scale=0.9, on=name, at=(0, 22))
    yield from _hanging("star", star(ORIGIN, radius=16), 0, -468, phase=0)
    yield from twinkles(SECONDS, (-250, -200), (280, -120), (60, -300), (-280, 120), (270, 190))


def mirror_ball() -> Iterator[Cutout]:
    """Make a glitter ball whose spots of light wheel round the room."""
    for index, ramp in zip(range(24), cycle(PARTY_COLOURS)):
        height = index * 47 - 560
        spot = glow(ORIGIN, (34, 34), ramp.base, opacity=0.8) + circle(
            ORIGIN, 13, ramp.light, opacity=0.85
        )
        phase = index * 0.382
        motion = Motion(
            offset=_looped(
                lambda share: (-390 * cos(pi * share), -70 * sin(pi * share)), phase=phase
            ),
            opacity=_looped(_fade_in_and_out, phase=phase),
        )
        yield Cutout(f"spot_{index}", spot, at=(0, height), motion=motion)
    yield from _hanging("ball", playthings.mirror_ball(radius=50, cord=0), 90, -470, phase=0)
    yield _halo("gleam", WHITE, phase=0, scale=1.2, on="ball", at=(-16, 34))
    yield from twinkles(SECONDS, (40, -440), (140, -400), (110, -466), (66, -376))


def _beam(ramp: Ramp) -> str:
    """Draw a soft cone of light 240 long, pointing down from the origin."""
    fade = linear(
        Stop(0, ramp.light, opacity=0.85),
        Stop(0.45, ramp.base, opacity=0.32),
        Stop(1, ramp.base, opacity=0),
    )
    return blur(path("M-4,0H4L30,240H-30Z", fade), radius=1.2)


def _lamp(ramp: Ramp) -> str:
    """Draw a stage lamp that points down; the origin is its pivot."""
    return stack(
        path("M-15,-14Q0,-30 15,-14L24,28H-24Z", cylinder(ramp), ramp.pen(width=1.8)),
        ellipse((0, 28), (24, 8), linear(WHITE, GOLD.light), ramp.pen(width=1.8)),
        star((0, 4), radius=9),
    )


def spotlights() -> Iterator[Cutout]:
    """Make four lamps that sweep the floor."""
    lamps = ((-190, -14, PINK), (-64, -4, GOLD), (64, 4, SKY), (190, 14, LILAC))
    for index, (x, aim, ramp) in enumerate(lamps):
        name = f"lamp_{index}"
        sweep = Motion(rotation=swing(20, SECONDS, times=2, phase=index * 0.3, about=aim))
        yield Cutout(f"{name}_rod", line("M0,0V280", Pen(LILAC.shade, width=4)), at=(x, CEILING))
        yield Cutout(name, _lamp(ramp), at=(x, CEILING + 280), motion=sweep)
        yield Cutout(f"{name}_beam", _beam(ramp), at=(0, 30), on=name, scale=3.8)


def _lantern(ramp: Ramp) -> str:
    """Draw a lit paper lantern with a tassel; the origin is its centre."""
    pen = Pen(ramp.shade, width=1.5)
    ribs = (ellipse(ORIGIN, (reach, 31), NO_FILL, pen, opacity=0.6) for reach in (11, 26))
    return stack(
        path("M0,32L-6,60H6Z", top_lit(GOLD), GOLD.pen(width=1.2)),
        part(
            oval(ORIGIN, (37, 31)),
            ball(ramp),
            ramp.pen(width=1.6),
            glow((0, 4), (30, 28), "#fffbd6"),
            *ribs,
        ),
        *(
            rectangle((-13, y), (26, 8), cylinder(GOLD), GOLD.pen(width=1.2), corner=3)
            for y in (-36, 28)
        ),
    )


def _drifting(
    name: str, arts: Sequence[str], *, count: int, climb: float, spin: float = 0
) -> Iterator[Cutout]:
    """Scatter things that wander up the screen, or down it, and fade as they begin again."""
    chance = Random(count)
    for index, art in zip(range(count), cycle(arts)):
        at = ((index + 0.5) / count * 700 - 350, chance.uniform(-380, 380) + climb / 2)
        phase = index * 0.382
        motion = Motion(
            offset=_looped(lambda share: (22 * sin(2 * tau * share), climb * share), phase=phase),
            opacity=_looped(_fade_in_and_out, phase=phase),
            rotation=swing(spin, SECONDS, times=3, phase=phase) if spin else None,
        )
        yield Cutout(f"{name}_{index}", art, at=at, motion=motion)


def lanterns() -> Iterator[Cutout]:
    """Make swaying paper lanterns, and fireflies that rise to them."""
    spots = (
        (-270, -300, PINK),
        (-150, -410, GOLD),
        (-10, -450, MINT),
        (110, -400, PEACH),
        (190, -470, SKY),
        (272, -290, LILAC),
    )
    for index, (x, y, ramp) in enumerate(spots):
        name = f"lantern_{index}"
        yield from _hanging(name, _lantern(ramp), x, y, phase=index * 0.3)
        yield _halo(f"{name}_glow", GOLD.light, phase=index * 0.4, scale=1.1, on=name)
    firefly = glow(ORIGIN, (20, 20), GOLD.base) + circle(ORIGIN, 4.5, WHITE)
    yield from _drifting("firefly", [firefly], count=18, climb=420)


def _burst(ramp: Ramp) -> str:
    """Draw a firework 200 across; the origin is its centre."""
    long_ray = sliver("M0,-24C0,-44 0,-64 0,-88", ramp.base, width=8, skew=2) + star(
        (0, -94), ramp, radius=9
    )
    short_ray = sliver("M0,-14C0,-30 0,-44 0,-58", WHITE, width=5, skew=2) + sparkle(
        (0, -68), GOLD.light, radius=8
    )
    rays = (place(long_ray + place(short_ray, angle=15), angle=turn) for turn in range(0, 360, 30))
    return stack(glow(ORIGIN, (90, 90), ramp.light, opacity=0.6), *rays)


def fireworks() -> Iterator[Cutout]:
    """Make fireworks that open, sink and fade, one after another."""
    spots = (
        (-210, -330),
        (200, -370),
        (-120, -590),
        (250, -130),
        (40, -420),
        (170, -600),
        (-250, -140),
    )
    for index, (at, ramp) in enumerate(zip(spots, cycle(PARTY_COLOURS))):
        timing = {"phase": index * 3 / 7, "times": 3}
        motion = Motion(
            scale=_looped(lambda share: 1.15 - 1.1 * (1 - share) ** 4, **timing),
            offset=_looped(lambda share: (0, -30 * share**2), **timing),
            opacity=_looped(lambda share: min(1, 2.6 * (1 - share)), **timing),
        )
        yield Cutout(f"burst_{index}", _burst(ramp), at=at, motion=motion)


def _shooting_star() -> str:
    """Draw a star whose tail trails up to the right; the origin is the star."""
    tails = (
        sliver(f"M0,{y}C40,{y - 26} 80,{y - 48} 130,{y * 2 - 70}", ramp.light, width=8, skew=0.6)
        for y, ramp in ((-7, PINK), (0, GOLD), (7, SKY))
    )
    return stack(*tails, glow(ORIGIN, (36, 36), GOLD.light), star(ORIGIN, radius=17))


def moon_and_stars() -> Iterator[Cutout]:
    """Make a hanging moon among stars, some of which shoot by."""
    for index, at in enumerate(((260, -560), (420, -380), (380, -150))):
        timing = {"phase": index / 3, "times": 2}
        flight = Motion(
            offset=_looped(lambda share: (-720 * share, -380 * share), **timing),
            opacity=_looped(_fade_in_and_out, **timing),
        )
        yield Cutout(f"shooting_{index}", _shooting_star(), at=at, motion=flight)
    yield from _hanging("moon", place(trinkets.moon(), scale=2), 100, -410, phase=0)
    yield _halo("moonlight", GOLD.light, phase=0, scale=1.5, on="moon")
    for index, (x, y) in enumerate(
        ((-280, -280), (-200, -350), (-20, -440), (200, -350), (284, -260))
    ):
        name = f"star_{index}"
        yield from _hanging(name, star(ORIGIN, radius=24), x, y, phase=index * 0.3)
        yield _halo(f"{name}_glow", GOLD.light, phase=index * 0.4, scale=1, on=name)


@dataclass(frozen=True)
class Light:
    """A light to choose. Its emblem is about 100 across, round the origin."""

    terms: Terms
    cutouts: Callable[[], Iterator[Cutout]]
    emblem: Callable[[], str]

    def icon(self) -> Picture:
        """Show the emblem against the night."""
        night = (
            circle(ORIGIN, 64, NIGHT) + sparkle((-38, 26), radius=7) + sparkle((36, -30), radius=6)
        )
        return item_icon(night + self.emblem(), box=(-60, -60, 120, 120))


def _bulbs_emblem() -> str:
    """Draw three bulbs on a wire."""
    wire = "M-54,-34C-24,-8 24,-8 54,-34"
    bulbs = [
        place(glow((0, 22), (26, 26), GOLD.light) + _bulb(ramp), scale=1.15)
        for ramp in (PINK, GOLD, SKY)
    ]
    return line(wire, Pen(WHITE, width=3)) + scenery.along(wire, bulbs, spacing=38)


def _spotlights_emblem() -> str:
    """Draw two lamps whose beams cross."""
    return stack(
        *(
            place(
                place(_beam(ramp), (0, 20), scale=1.1) + _lamp(ramp),
                (side * 24, -26),
                scale=0.7,
                angle=side * 24,
            )
            for side, ramp in ((-1, PINK), (1, GOLD))
        )
    )


LIGHTS = (
    Light(FREE, fairy_lights, _bulbs_emblem),
    Light(FREE, mirror_ball, lambda: place(playthings.mirror_ball(radius=38, cord=24), (0, -60))),
    Light(
        FREE, lanterns, lambda: glow(ORIGIN, (60, 60), GOLD.light) + place(_lantern(PINK), (0, -8))
    ),
    Light(price(20), spotlights, _spotlights_emblem),
    Light(VIDEO, fireworks, lambda: place(_burst(PINK), scale=0.5)),
    Light(
        price(20),
        moon_and_stars,
        lambda: place(trinkets.moon(), (-6, 0), scale=1.5) + star((22, -2), radius=15),
    ),
)


def _confetti() -> Iterator[Cutout]:
    """Make the scraps, curls and hearts that flutter down."""
    scraps = [
        rectangle((-6, -3.5), (12, 7), top_lit(ramp), ramp.pen(width=1), corner=2)
        for ramp in (GOLD, MINT, SKY)
    ]
    curls = [
        line("M0,-14C12,-8 -12,-2 0,2S-8,12 0,16", Pen(ramp.base, width=3.5))
        for ramp in (PINK, LILAC)
    ]
    return _drifting(
        "confetti", [*scraps, *curls, heart(ORIGIN, radius=7)], count=20, climb=-620, spin=70
    )


def _scenes(folder: str, scenes: dict[str, Iterator[Cutout]]) -> list[Output]:
    """Make a skeleton with one looping animation for each scene, which shows that scene alone."""
    rigs = {name: rig(name, list(cutouts)) for name, cutouts in scenes.items()}
    return skeleton(
        folder,
        bones=[bone for scene in rigs.values() for bone in scene.bones],
        slots=[slot for scene in rigs.values() for slot in scene.slots],
        animations=[
            Animation(name, shown(scene.motions, visible=hold(True)), seconds=SECONDS)
            for name, scene in rigs.items()
        ],
    )


def outputs() -> Iterator[Output]:
    """Give the skeleton of the lights and that of the confetti."""
    yield from _scenes(
        "animation/photo/light",
        {str(number): light.cutouts() for number, light in enumerate(LIGHTS, 1)},
    )
    yield from _scenes("animation/photo/jianying", {"animation": _confetti()})
