"""Cutting, mixing and levelling recordings."""

import subprocess
import wave
from pathlib import Path

import numpy as np

RATE = 44100
CEILING_DB = -2.5  # Leaves room for the overshoot of MP3 coding.
SILENCE_DB = -48
FULL_SCALE = 32767

Recording = np.ndarray


def samples(seconds: float) -> int:
    """Count the samples in a time."""
    return round(seconds * RATE)


def clock(seconds: float) -> Recording:
    """Give the time of every sample in a span."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels: float) -> float:
    """Turn decibels into a factor."""
    return 10 ** (decibels / 20)


def run(*command: object, text: str | None = None) -> None:
    """Run a tool, turning its complaint into the error if it fails."""
    done = subprocess.run(list(map(str, command)), input=text, text=True, capture_output=True)
    if done.returncode:
        raise RuntimeError(f"{command[0]} failed: {done.stderr or done.stdout}")


def read(file: Path) -> Recording:
    """Read a 16-bit WAV file."""
    with wave.open(str(file)) as wav:
        values = np.frombuffer(wav.readframes(wav.getnframes()), "<i2") / FULL_SCALE
        return values.reshape(-1, 2) if wav.getnchannels() == 2 else values


def write(file: Path, recording: Recording) -> None:
    """Write a 16-bit WAV file."""
    with wave.open(str(file), "wb") as wav:
        wav.setparams((recording.ndim, 2, RATE, 0, "NONE", ""))
        wav.writeframes(np.round(recording * FULL_SCALE).astype("<i2").tobytes())


def mono(recording: Recording) -> Recording:
    """Fold two channels into one."""
    return recording.mean(axis=1) if recording.ndim == 2 else recording


def mix(*cues: tuple[float, Recording]) -> Recording:
    """Add recordings together, each starting at its time."""
    length = max(samples(start) + len(recording) for start, recording in cues)
    mixed = np.zeros((length, *cues[0][1].shape[1:]))
    for start, recording in cues:
        mixed[samples(start) : samples(start) + len(recording)] += recording
    return mixed


def looped(recording: Recording, seconds: float) -> Recording:
    """Cut to a length, laying what rings on beyond it over the start, so that no seam is heard."""
    length = samples(seconds)
    loop = np.zeros((length, *recording.shape[1:]))
    for start in range(0, len(recording), length):
        lap = recording[start : start + length]
        loop[: len(lap)] += lap
    return loop


def trimmed(recording: Recording) -> Recording:
    """Cut the silence from both ends of a mono recording, without leaving a click."""
    heard = np.flatnonzero(np.abs(recording) > np.abs(recording).max() * gain(SILENCE_DB))
    return faded(recording[max(heard[0] - samples(0.003), 0) : heard[-1]], 0.002, 0.02)


def faded(recording: Recording, fade_in: float, fade_out: float) -> Recording:
    """Ease a mono recording in and out."""
    times = np.arange(len(recording)) / RATE
    return recording * np.clip(np.minimum(times / fade_in, times[::-1] / fade_out), 0, 1)


def levelled(recording: Recording, decibels: float) -> Recording:
    """Bring the louder half of a recording to a loudness, as far as its peaks allow."""
    window = samples(0.02)
    values = mono(recording)
    powers = (values[: len(values) // window * window].reshape(-1, window) ** 2).mean(axis=1)
    loudness = np.sqrt(powers[powers >= np.median(powers)].mean())
    return recording * min(gain(decibels) / loudness, gain(CEILING_DB) / np.abs(recording).max())
