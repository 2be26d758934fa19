"""Keeps the results of slow tools, named after everything that went into them."""

import hashlib
import os
from collections.abc import Callable
from pathlib import Path

from .folders import CACHE


def cached(recipe: str, suffix: str, make: Callable[[Path], None]) -> Path:
    """Find the file made from a recipe, calling `make` to write it if this is the first time."""
    name = hashlib.sha256(recipe.encode()).hexdigest()[:32]
    finished = CACHE / f"{name}{suffix}"
    if not finished.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        unfinished = CACHE / f"{name}-{os.getpid()}{suffix}"
        make(unfinished)
        unfinished.replace(finished)
    return finished
