"""What the spa's tools throw about and paint with: particles, foam, brushes and the eye hint."""

from collections.abc import Iterator
from dataclasses import replace

from pipeline.outputs import Image, Output
from pipeline.particles import FOREVER, Particles
from sketchbook.bath import WATER_LINE, bubble
from sketchbook.buttons import centred
from sketchbook.frames import Frame
from sketchbook.geometry import ORIGIN
from sketchbook.ornaments import heart, sparkle
from sketchbook.palette import CREAM, GOLD, LILAC, MINT, PINK, SKY, WHITE
from sketchbook.shading import glow, sliver
from sketchbook.svg import NO_FILL, Pen, Stop, both_sides, circle, ellipse, radial, stack
from sketchbook.washday import drop

FOLDER = "content/spa"

FOAM = f"{FOLDER}/foam.png"
SMALL_FOAM = f"{FOLDER}/foam_small.png"
# A wipe takes only a tenth off with each stamp, so it needs a far larger brush than painting does.
PAINT_BRUSH = f"{FOLDER}/brush_110.png"
WIPE_BRUSH = f"{FOLDER}/brush_230.png"

# The game centres the hint on (305, 470) of the screen.
EYE_HINT = Frame((-205, 402), (380, 200))

LATHER = (((-18, 6), 20), ((14, -12), 22), ((18, 14), 17), ((-8, -16), 15), ((-2, 16), 16))
PASTELS = [PINK.base, GOLD.base, MINT.base, LILAC.base, WHITE]
FADE_IN_AND_OUT = ((0, 0), (0.2, 0.9), (1, 0))


def _lather() -> str:
    """Draw a dollop of foam round the origin."""
    fill = radial(WHITE, Stop(0.62, WHITE), "#d5e2ff", centre=(0.42, 0.3), radius=0.72)
    return stack(
        *(circle(centre, radius, WATER_LINE, Pen("#bcd2f2")) for centre, radius in LATHER),
        *(circle(centre, radius, fill) for centre, radius in LATHER),
        bubble((-26, -22), radius=11),
        bubble((8, 6), radius=8),
    )


def _eye_hint() -> str:
    """Ring the skin under both eyes, in head space."""
    rings = (
        ellipse((93, 454), (66, 28), NO_FILL, pen)
        for pen in (Pen(WHITE, width=10), Pen(PINK.shade, width=4, dashes="10 11"))
    )
    return both_sides(*rings, sparkle((156, 476), GOLD.base, radius=14))


SPECKS = {
    "drop": centred(drop((0, 2), radius=11), (40, 40)),
    "bubble": centred(bubble(ORIGIN, radius=22), (48, 48)),
    "mist": centred(glow(ORIGIN, (32, 32), WHITE), (64, 64)),
    "twinkle": centred(sparkle(ORIGIN, radius=19), (40, 40)),
    "heart": centred(heart(ORIGIN, CREAM, radius=19), (44, 44)),
    "gust": centred(sliver("M-44,4C-20,-10 16,10 44,-4", WHITE, width=7), (96, 32)),
}


def _stream(speck: str, **settings: object) -> Particles:
    """Describe particles that flow for as long as their tool is used."""
    return Particles(f"{FOLDER}/{speck}.png", duration=FOREVER, **settings)


TWINKLES = _stream(
    "twinkle", rate=24, area=(50, 50), speed=(20, 70), size=(14, 30), colours=PASTELS
)
PARTICLES = {
    "water": _stream(
        "drop",
        rate=130,
        life=(0.35, 0.55),
        area=(54, 18),
        direction=(232, 268),
        speed=(320, 460),
        gravity=(0, -500),
        size=(14, 26),
        rotation=(10, 24),
    ),
    "bubbles": _stream(
        "bubble", rate=12, life=(0.8, 1.4), direction=(50, 130), speed=(60, 150), size=(18, 44)
    ),
    "steam": _stream(
        "mist",
        rate=26,
        direction=(95, 135),
        speed=(90, 190),
        size=(60, 100),
        growth=((0, 0.4), (1, 1.6)),
        opacity=FADE_IN_AND_OUT,
    ),
    "wind": _stream(
        "gust",
        rate=26,
        life=(0.3, 0.5),
        area=(10, 56),
        direction=(170, 190),
        speed=(320, 460),
        size=(50, 90),
        colours=[WHITE, SKY.light],
        opacity=FADE_IN_AND_OUT,
    ),
    "twinkles": TWINKLES,
    "ping": replace(TWINKLES, burst=9, rate=0, duration=0, speed=(80, 180), drag=2),
    "cream": Particles(
        f"{FOLDER}/heart.png",
        burst=26,
        life=(0.9, 1.5),
        area=(320, 260),
        direction=(50, 130),
        speed=(50, 170),
        size=(20, 42),
        rotation=(-25, 25),
        colours=PASTELS,
        growth=((0, 0.2), (0.25, 1)),
    ),
}


def particle_path(name: str) -> str:
    """Name the file of one of the `PARTICLES`."""
    return f"particle/spa_{name}.plist"


def outputs() -> Iterator[Output]:
    """Give every picture and particle file."""
    yield Image(FOAM, centred(_lather(), (84, 84), scale=1))
    yield Image(SMALL_FOAM, centred(_lather(), (72, 72), scale=0.8))
    for path, size in ((PAINT_BRUSH, 110), (WIPE_BRUSH, 230)):
        yield Image(path, centred(circle(ORIGIN, size / 2 - 1, WHITE), (size, size)))
    yield Image("ui/spa/eye_ball_indicate.png", EYE_HINT.picture(_eye_hint()))
    for name, picture in SPECKS.items():
        yield Image(f"{FOLDER}/{name}.png", picture)
    for name, particles in PARTICLES.items():
        yield particles.file(particle_path(name))
