#!/usr/bin/python3
"""Lays pictures side by side, for judging them at a glance.

    assets/contact_sheet.py sheet.png 'content/dress/*/icon/*.png' gift   # built pictures
    assets/contact_sheet.py sheet.png /tmp/shots/*.png --cell 480         # any others
    assets/contact_sheet.py sheets/                                       # one for every folder
"""

import argparse
import re
from glob import glob
from math import ceil, sqrt
from pathlib import Path

from PIL import Image, ImageDraw

from pipeline.folders import BUILT

PAPER = "#e9dcf7"
INK = "#5f3ca6"
MARGIN = 6
CAPTION_HEIGHT = 12


def is_picture(file: Path) -> bool:
    """Tell a picture from the other assets."""
    return file.suffix in (".png", ".jpg")


def in_counting_order(file: Path) -> list[object]:
    """Give a sort key that puts 2.png before 10.png."""
    return [int(run) if run.isdigit() else run for run in re.split(r"(\d+)", str(file))]


def find(pattern: str) -> list[Path]:
    """Find the pictures meant by a file, or by a folder or pattern among the built assets."""
    matches = [Path(pattern)] if Path(pattern).exists() else map(Path, glob(str(BUILT / pattern)))
    files = (file for match in matches for file in (match, *match.rglob("*")))
    return sorted(filter(is_picture, files), key=in_counting_order)


def contact_sheet(files: list[Path], cell: int, columns: int | None) -> Image.Image:
    """Shrink each picture to fit a square of `cell` pixels and set it in a grid, with its name."""
    pictures = [Image.open(file).convert("RGBA") for file in files]
    for picture in pictures:
        picture.thumbnail((cell, cell), Image.LANCZOS)
    width = max(picture.width for picture in pictures) + MARGIN
    height = max(picture.height for picture in pictures) + MARGIN + CAPTION_HEIGHT
    columns = columns or min(len(files), ceil(sqrt(1.4 * len(files) * height / width)))
    sheet = Image.new("RGB", (columns * width, ceil(len(files) / columns) * height), PAPER)
    for index, (file, picture) in enumerate(zip(files, pictures)):
        left, top = index % columns * width, index // columns * height
        sheet.paste(picture, (left + (width - picture.width) // 2, top + CAPTION_HEIGHT), picture)
        caption = f"{file.parent.name}/{file.stem}"[-(width // 6) :]
        ImageDraw.Draw(sheet).text((left + 2, top), caption, fill=INK)
    return sheet


def every_folder() -> dict[str, list[Path]]:
    """Group the built pictures by the folder that holds them."""
    groups: dict[str, list[Path]] = {}
    for file in find(str(BUILT)):
        groups.setdefault("-".join(file.parent.relative_to(BUILT).parts), []).append(file)
    return groups


def main() -> None:
    """Write the sheet, or the folder of sheets, asked for on the command line."""
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("out", type=Path, help="the sheet; a folder when no pictures are named")
    parser.add_argument("pictures", nargs="*", help="files, or folders and patterns in the assets")
    parser.add_argument("--cell", type=int, default=220, help="largest side of a picture")
    parser.add_argument("--columns", type=int)
    options = parser.parse_args()
    if options.pictures:
        sheets = {options.out: [file for pattern in options.pictures for file in find(pattern)]}
    else:
        sheets = {options.out / f"{name}.png": files for name, files in every_folder().items()}
    for destination, files in sheets.items():
        if not files:
            parser.error("no picture matches")
        destination.parent.mkdir(parents=True, exist_ok=True)
        contact_sheet(files, options.cell, options.columns).save(destination)


if __name__ == "__main__":
    main()
