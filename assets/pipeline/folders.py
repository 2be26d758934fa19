"""Where the asset build reads and writes."""

from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent
BUILD = SOURCES.parent / "build"
BUILT = BUILD / "assets"
CACHE = BUILD / "asset-cache"
RECORD = BUILD / "assets.json"
