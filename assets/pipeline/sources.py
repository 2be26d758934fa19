"""Finds the subjects, and tells when one has changed, without running any of them."""

import ast
import hashlib
import re
from collections.abc import Iterator
from functools import cache
from pathlib import Path

from .folders import SOURCES

SUBJECTS = SOURCES / "subjects"

_DECLARES_SUBJECT = re.compile(r"^(def )?(outputs|catalogue)\b", re.MULTILINE)


def find_subjects() -> dict[str, Path]:
    """Give each subject's file under its dotted name, such as `spa.tools`."""
    return {
        ".".join(file.relative_to(SUBJECTS).with_suffix("").parts): file
        for file in sorted(SUBJECTS.rglob("*.py"))
        if _DECLARES_SUBJECT.search(file.read_text(encoding="utf-8"))
    }


def fingerprint(file: Path) -> str:
    """Digest a source file and all of ours that it imports, however indirectly."""
    seen, waiting = set(), [file]
    while waiting:
        source = waiting.pop()
        if source not in seen:
            seen.add(source)
            waiting += _imported_files(source)
    return hashlib.sha256(b"".join(source.read_bytes() for source in sorted(seen))).hexdigest()


@cache
def _imported_files(file: Path) -> list[Path]:
    candidates = (
        candidate
        for stem in _imported_stems(file)
        for candidate in (stem.with_suffix(".py"), stem / "__init__.py")
    )
    return [candidate for candidate in candidates if candidate.is_file()]


def _imported_stems(file: Path) -> Iterator[Path]:
    """Give every path, less its ending, that the file's imports could mean."""
    for node in ast.parse(file.read_bytes(), str(file)).body:
        if isinstance(node, ast.Import):
            yield from (SOURCES.joinpath(*alias.name.split(".")) for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            root = file.parents[node.level - 1] if node.level else SOURCES
            module = root.joinpath(*(node.module or "").split("."))
            yield module
            yield from (module / alias.name for alias in node.names)
