"""A recording as a built file."""

import hashlib
import shutil
from collections.abc import Callable
from dataclasses import dataclass
from pathlib import Path

from studio import tape

from .cache import cached
from .outputs import Output

# Voices stand above the effects, and those above the music and a tool's endless noise.
VOICE_DB, EFFECT_DB, MUSIC_DB, TOOL_DB = -17, -20, -23, -24

MONO_KBPS, STEREO_KBPS = 64, 128


@dataclass(frozen=True)
class Sound(Output):
    """An MP3 file at a set loudness."""

    record: Callable[[], tape.Recording]
    decibels: float

    def write(self, destination: Path) -> None:
        recording = tape.levelled(self.record(), self.decibels)
        bitrate = STEREO_KBPS if recording.ndim == 2 else MONO_KBPS

        def encode(mp3: Path) -> None:
            wav = mp3.with_suffix(".wav")
            tape.write(wav, recording)
            tape.run("lame", "--quiet", "-b", bitrate, wav, mp3)
            wav.unlink()

        recipe = f"{bitrate} {hashlib.sha256(recording.tobytes()).hexdigest()}"
        shutil.copyfile(cached(recipe, ".mp3", encode), destination)
