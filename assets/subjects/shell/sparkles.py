"""The bursts of stars, twinkles, hearts and confetti that answer a tap."""

from collections.abc import Iterator
from dataclasses import replace

from pipeline.outputs import Image, Output
from pipeline.particles import Particles
from sketchbook.buttons import centred
from sketchbook.geometry import ORIGIN
from sketchbook.ornaments import heart, sparkle, star
from sketchbook.palette import GOLD, WHITE, Ramp
from sketchbook.scenery import PARTY_COLOURS
from sketchbook.shading import glow, top_lit
from sketchbook.svg import path

STAR = "particle/shapes/star.png"
GOLD_STAR = "particle/shapes/gold_star.png"
TWINKLE = "particle/shapes/twinkle.png"
HEART = "particle/shapes/heart.png"
CONFETTI = "particle/shapes/confetti.png"

# Shaded but colourless, for the emitter to tint.
TINTABLE = Ramp(light=WHITE, base=WHITE, shade="#dcd4e4", line="#b0a0c0")
SHAPES = {
    STAR: star(ORIGIN, TINTABLE, radius=31),
    GOLD_STAR: star(ORIGIN, radius=31),
    TWINKLE: glow(ORIGIN, (24, 24), WHITE, opacity=0.8) + sparkle(ORIGIN, radius=31),
    HEART: heart(ORIGIN, TINTABLE, radius=27),
    CONFETTI: path("M-24,-6Q-10,-22 2,-10T24,-14V6Q12,22 0,10T-24,14Z", top_lit(TINTABLE)),
}

BRIGHT = tuple(ramp.base for ramp in PARTY_COLOURS)
SHINY = (WHITE, GOLD.light, GOLD.base, "#ffc4f0")
POP = ((0, 0.3), (0.2, 1, "out"), (1, 0.4, "in"))
BLINK = ((0, 0), (0.25, 1), (0.5, 0.5), (0.7, 1), (1, 0))

STARS = Particles(
    STAR,
    burst=18,
    speed=(140, 420),
    drag=3,
    gravity=(0, -140),
    size=(20, 42),
    rotation=(0, 72),
    spin=(-220, 220),
    colours=BRIGHT,
    growth=POP,
)
SHOWER = replace(
    STARS,
    picture=CONFETTI,
    burst=60,
    life=(1, 1.7),
    speed=(200, 760),
    drag=2.2,
    gravity=(0, -420),
    size=(16, 30),
    rotation=(0, 360),
    spin=(-420, 420),
    growth=((0, 1),),
)
GLITTER = Particles(
    TWINKLE,
    burst=10,
    rate=36,
    duration=0.45,
    area=(150, 150),
    speed=(10, 70),
    size=(28, 64),
    colours=SHINY,
    growth=BLINK,
)

EFFECTS = {
    "star_2": replace(STARS, picture=GOLD_STAR, burst=8, rate=80, duration=0.1, colours=(WHITE,)),
    "finish_2": replace(SHOWER, direction=(160, 280), speed=(200, 1000)),
    "unlock": replace(
        STARS, burst=12, speed=(120, 280), size=(16, 32), colours=(GOLD.base, GOLD.light)
    ),
    "choose_bling": GLITTER,
    "choose_deco": replace(
        STARS, picture=HEART, gravity=(0, 120), rotation=(-25, 25), spin=(-40, 40)
    ),
    "dressup_star": replace(STARS, burst=26, area=(110, 110), life=(0.7, 1.2)),
    "play": replace(SHOWER, direction=(20, 160), area=(80, 40)),
    "choose_module": replace(STARS, burst=12, rate=14, duration=1, speed=(90, 300)),
}


def outputs() -> Iterator[Output]:
    """List the shapes and the effects that throw them."""
    for name, shape in SHAPES.items():
        yield Image(name, centred(shape, (64, 64)))
    for name, effect in EFFECTS.items():
        yield effect.file(f"particle/{name}.plist")
