#!/usr/bin/python3
"""Remakes the README's screenshots from the game itself.

    scripts/readme_screenshots.py          # after a release build

Each picture is a row of screens, taken by playing the named playtest scripts at 640 x 960.
"""

import subprocess
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
PLAYTEST = ROOT / "build/release/playtest"
SCRIPTS = ROOT / "tests/playtest/scripts"
OUT = ROOT / "docs/screenshots"

# Picture: the (script, shot) of each screen, left to right.
ROWS = {
    "getting-ready.jpg": [
        ("home/title.play", "title.png"),
        ("map/tour.play", "map-start.png"),
        ("spa/whole-visit.play", "01-foam.png"),
        ("makeup/every-tool.play", "08-face-paint.png"),
    ],
    "the-party.jpg": [
        ("dress/unlocks.play", "dress-unlocked.png"),
        ("cake/birthday-cake.play", "06-decorated.png"),
        ("room/party.play", "furnished.png"),
        ("gift/every-box.play", "gift-present-1.png"),
    ],
}
SCREEN = (360, 540)
GAP = 16
PAPER = "#f3e6ff"


def shoot(script: str, folder: Path) -> Path:
    """Play a script at the design size, leaving its shots in their own folder."""
    out = folder / script.replace("/", "-")
    command = [PLAYTEST, "--size", "640x960", "--out", out, SCRIPTS / script]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return out


def row(shots: list[Path]) -> Image.Image:
    """Set the screens side by side on paper."""
    width, height = SCREEN
    sheet = Image.new("RGB", (len(shots) * (width + GAP) + GAP, height + 2 * GAP), PAPER)
    for index, shot in enumerate(shots):
        screen = Image.open(shot).convert("RGB").resize(SCREEN, Image.LANCZOS)
        sheet.paste(screen, (GAP + index * (width + GAP), GAP))
    return sheet


def main() -> None:
    """Take every screen once and write the pictures."""
    OUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as temporary:
        folders: dict[str, Path] = {}
        for name, screens in ROWS.items():
            shots = []
            for script, shot in screens:
                if script not in folders:
                    folders[script] = shoot(script, Path(temporary))
                shots.append(folders[script] / shot)
            row(shots).save(OUT / name, quality=88, optimize=True)
            print(OUT / name)


if __name__ == "__main__":
    main()
