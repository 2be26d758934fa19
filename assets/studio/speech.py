"""The girls' voice: Festival's slt voice, raised to a child's pitch."""

from pathlib import Path

from pipeline.cache import cached

from .tape import RATE, Recording, read, run, trimmed

VOICE = "(voice_cmu_us_slt_arctic_hts)"
YOUNG = "gain -6 pitch 400 highpass 140 treble +3".split()


def speak(words: str) -> Recording:
    """Say something in English."""

    def record(destination: Path) -> None:
        grown_up = destination.with_suffix(".festival.wav")
        run("text2wave", "-eval", VOICE, "-o", grown_up, text=words)
        run("sox", "-R", grown_up, "-r", RATE, destination, *YOUNG)
        grown_up.unlink()

    return trimmed(read(cached(f"{VOICE} {YOUNG} {words}", ".wav", record)))
