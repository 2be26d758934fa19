"""The kinds of file a subject can ask for. Every `path` is relative to `build/assets/`."""

import csv
import json
import shutil
from abc import ABC, abstractmethod
from collections.abc import Callable, Sequence
from dataclasses import dataclass
from pathlib import Path
from typing import TypeVar

import PIL.Image

from sketchbook.svg import Picture

from .cache import cached
from .folders import BUILT

JPEG_QUALITY = 92

T = TypeVar("T")
Drawing = Picture | Callable[[], Picture]


def resolved(value: T | Callable[[], T]) -> T:
    """Give a value that may have been handed over as a function that makes it."""
    return value() if callable(value) else value


def rendered(drawing: Drawing) -> Path:
    """Render a drawing to a PNG file in the cache."""
    picture = resolved(drawing)
    return cached(picture.document(), ".png", picture.render)


def pixels(drawing: Drawing) -> PIL.Image.Image:
    """Render a drawing, for work on its pixels."""
    return PIL.Image.open(rendered(drawing)).convert("RGBA")


@dataclass(frozen=True)
class Output(ABC):
    """One built file."""

    path: str

    @abstractmethod
    def write(self, destination: Path) -> None:
        """Make the file."""


@dataclass(frozen=True)
class Image(Output):
    """A vector drawing, as PNG or JPEG according to the path."""

    drawing: Drawing

    def write(self, destination: Path) -> None:
        if destination.suffix == ".jpg":
            opaque = pixels(self.drawing).convert("RGB")
            opaque.save(destination, quality=JPEG_QUALITY, subsampling=0)
        else:
            shutil.copyfile(rendered(self.drawing), destination)


@dataclass(frozen=True)
class Bitmap(Output):
    """A picture put together from pixels, such as an atlas page."""

    compose: Callable[[], PIL.Image.Image]

    def write(self, destination: Path) -> None:
        self.compose().save(destination)


@dataclass(frozen=True)
class Json(Output):
    """A layout, model, skeleton, atlas or particle file: plain data, or a function giving it."""

    data: object

    def write(self, destination: Path) -> None:
        text = json.dumps(resolved(self.data), ensure_ascii=False, allow_nan=False)
        destination.write_text(text + "\n", encoding="utf-8")


@dataclass(frozen=True)
class Table(Output):
    """A CSV table. Rows end in CR LF, because the game reads LF alone as one long row."""

    header: Sequence[str]
    rows: Sequence[Sequence[object]]

    def write(self, destination: Path) -> None:
        for row in self.rows:
            if len(row) != len(self.header):
                raise ValueError(f"the row {row} does not fit {len(self.header)} columns")
        with destination.open("w", encoding="utf-8", newline="") as file:
            csv.writer(file, lineterminator="\r\n").writerows([self.header, *self.rows])


@dataclass(frozen=True)
class Packaged(Output):
    """A file that a Debian package has installed, such as a font."""

    source: Path | str

    def write(self, destination: Path) -> None:
        shutil.copyfile(self.source, destination)


@dataclass(frozen=True)
class Copy(Output):
    """Another output of the same subject, under a second name."""

    of: str

    def write(self, destination: Path) -> None:
        shutil.copyfile(BUILT / self.of, destination)
