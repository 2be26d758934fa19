"""Plays music written in ABC notation, through abcMIDI and FluidSynth."""

from collections.abc import Sequence
from dataclasses import KW_ONLY, dataclass
from enum import IntEnum
from pathlib import Path
from tempfile import TemporaryDirectory

from pipeline.cache import cached

from .tape import RATE, Recording, faded, looped, mono, read, run, samples, trimmed

SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"


class Instrument(IntEnum):
    """General MIDI programs."""

    PIANO = 0
    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    NYLON_GUITAR = 24
    JAZZ_GUITAR = 26
    UPRIGHT_BASS = 32
    PIZZICATO = 45
    HARP = 46
    STRINGS = 48
    TRUMPET = 56
    CLARINET = 71
    FLUTE = 73
    OCARINA = 79


def perform(score: str) -> Recording:
    """Play a complete ABC score, in stereo."""

    def record(destination: Path) -> None:
        with TemporaryDirectory() as folder:
            abc, midi = Path(folder, "score.abc"), Path(folder, "score.mid")
            abc.write_text(score)
            run("abc2midi", abc, "-o", midi)
            run("fluidsynth", "-ni", "-g", 0.4, "-r", RATE, "-F", destination, SOUNDFONT, midi)

    return read(cached(f"{SOUNDFONT} {score}", ".wav", record))


def jingle(instrument: Instrument, notes: str, *, tempo: int, seconds: float) -> Recording:
    """Play a few notes (sixteenths, unless marked) and let them ring until `seconds` are up."""
    score = f"X:1\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI program {instrument}\n{notes} z8|\n"
    return faded(trimmed(mono(perform(score)))[: samples(seconds)], 0.002, seconds / 3)


@dataclass(frozen=True)
class Backing:
    """What is played under the chord symbols of a tune, in abcMIDI's pattern languages."""

    chords: Instrument
    bass: Instrument
    pattern: str
    _: KW_ONLY
    drums: str = ""
    chord_volume: int = 62

    def directions(self) -> list[str]:
        """Write the backing as lines of a score."""
        settings = [f"chordprog {self.chords}", f"bassprog {self.bass}", f"gchord {self.pattern}"]
        settings += [f"chordvol {self.chord_volume}", "bassvol 78"]
        settings += [f"drum {self.drums}", "drumon"] if self.drums else []
        return [f"%%MIDI {setting}" for setting in settings]


@dataclass(frozen=True)
class Piece:
    """A tune with chord symbols, in passages that pass from one instrument to the next."""

    _: KW_ONLY
    key: str
    beats: int
    tempo: int
    backing: Backing
    passages: Sequence[tuple[Instrument, str]]
    swung: bool = False

    def seconds(self) -> float:
        """Give the length of one time through. Every bar ends in a bar line."""
        bars = sum(tune.count("|") for _, tune in self.passages)
        return bars * self.beats * 60 / self.tempo

    def score(self) -> str:
        """Write the piece in ABC notation."""
        lines = ["X:1", f"M:{self.beats}/4", "L:1/8", f"Q:1/4={self.tempo}"]
        lines += ["R:hornpipe"] * self.swung + [f"K:{self.key}", *self.backing.directions()]
        for instrument, tune in self.passages:
            lines += [f"%%MIDI program {instrument}", " ".join(tune.split())]
        return "\n".join(lines) + "\n"

    def loop(self) -> Recording:
        """Play the piece once, ready to be repeated."""
        return looped(perform(self.score()), self.seconds())
