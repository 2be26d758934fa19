"""The sounds of buttons, stars, prizes and presents."""

from collections.abc import Iterator
from functools import partial

import numpy as np

from pipeline.outputs import Copy, Output
from pipeline.sound import EFFECT_DB, Sound
from studio.band import Instrument, jingle
from studio.noises import bubble, glide, hiss, struck, swelling, tick
from studio.tape import Recording, mix

SPIN_SECONDS = 6
PEGS_PASSED = 60

# Path: instrument, notes, tempo, seconds.
JINGLES = {
    "got": (Instrument.GLOCKENSPIEL, "Gceg2e[gc']6", 170, 1.4),
    "default/titlesound": (Instrument.MUSIC_BOX, "c2e2g2a2g2e2[ec']8", 140, 2.4),
    "ui/done": (Instrument.TRUMPET, "GGG[Ec]3G[Ec]2[Ge]8", 160, 1.8),
    "ui/bt_play": (Instrument.MARIMBA, "ceg[ec']4", 200, 0.7),
    "ui/get_star": (Instrument.GLOCKENSPIEL, "be'4", 200, 0.6),
    "ui/the stars flash": (Instrument.CELESTA, "cdegac'd'e'g'3", 260, 0.9),
    "ui/video_unlock": (Instrument.VIBRAPHONE, "dgb4", 190, 0.7),
    "ui/effect sound1": (Instrument.HARP, "CEGceg4", 280, 0.8),
    "ui/title_button": (Instrument.XYLOPHONE, "gg[ec']4", 180, 0.6),
}


def click() -> Recording:
    """A candy button being pressed."""
    return mix((0, tick(1500) * 0.3), (0, struck(glide(0.1, 620, 880))))


def pop_up() -> Recording:
    """A panel bouncing open."""
    return mix((0, bubble(300, 0.13)), (0.09, bubble(480, 0.14)))


def shutter() -> Recording:
    """A camera: the shutter opens and closes, then the film winds on."""
    winding = swelling(glide(0.2, 700, 950) * hiss(0.2, 40, 220) * 0.12)
    opening, closing = struck(hiss(0.05, 1500, 7000)), struck(hiss(0.08, 700, 4500))
    return mix((0, opening), (0, tick(2400)), (0.09, closing), (0.09, tick(1300)), (0.2, winding))


def fold() -> Recording:
    """A card sliding shut."""
    return mix((0, swelling(hiss(0.2, 900, 3500)) * 0.4), (0.16, tick(800)))


def roulette() -> Recording:
    """The wheel's pointer clacking over its pegs, ever more slowly."""
    times = SPIN_SECONDS * (1 - np.sqrt(1 - np.linspace(0, 0.998, PEGS_PASSED)))
    return mix(*((time, tick(1100 + peg % 2 * 180)) for peg, time in enumerate(times)))


def box_drops() -> Recording:
    """A present whistling down and bouncing."""
    thud = struck(glide(0.18, 190, 80) + hiss(0.18, 100, 600) * 0.3)
    return mix((0, swelling(glide(0.4, 1500, 500)) * 0.35), (0.38, thud), (0.6, thud * 0.45))


def box_bursts() -> Recording:
    """A party popper, and a shower of chimes."""
    chimes = jingle(Instrument.GLOCKENSPIEL, "cegc'gc'e'[c'g']6", tempo=230, seconds=1.5)
    bang = struck(hiss(0.16, 300, 4000) * 0.4 + glide(0.16, 260, 90))
    return mix((0, bang * chimes.max()), (0.08, chimes))


NOISES = {
    "ui/bt_common": click,
    "ui/bt_pop": pop_up,
    "ui/bt_camera": shutter,
    "ui/bt_folder": fold,
    "ui/roulette": roulette,
    "ui/appear_gift": box_drops,
    "ui/pay_to_unlock": box_bursts,
}


def outputs() -> Iterator[Output]:
    """Give every effect, two of them also in the second folder that some screens look in."""
    for name, (instrument, notes, tempo, seconds) in JINGLES.items():
        play = partial(jingle, instrument, notes, tempo=tempo, seconds=seconds)
        yield Sound(f"sound/{name}.mp3", play, EFFECT_DB)
    for name, record in NOISES.items():
        yield Sound(f"sound/{name}.mp3", record, EFFECT_DB)
    for name in ("bt_common", "video_unlock"):
        yield Copy(f"sounds/ui/{name}.mp3", of=f"sound/ui/{name}.mp3")
