"""Brings `build/assets/` up to date with the subjects."""

import importlib
import json
import multiprocessing
from collections.abc import Iterator, Sequence
from concurrent.futures import ProcessPoolExecutor
from contextlib import contextmanager
from dataclasses import asdict, dataclass

from .catalogue import ITEM_TABLE, item_table
from .folders import BUILT, RECORD
from .outputs import Copy, Output
from .sources import find_subjects, fingerprint


class BuildError(Exception):
    """A source is broken; the message says which and why."""


@dataclass
class Built:
    """What a subject gave when it was last run."""

    fingerprint: str
    paths: list[str]
    rows: list[list[object]]

    def is_current(self, wanted: str) -> bool:
        """Tell whether running the subject again would change nothing."""
        return self.fingerprint == wanted and all((BUILT / path).exists() for path in self.paths)


Job = tuple[str, Output]  # A subject's name, and one of its files.

# Outputs hold closures, which cannot be sent to another process; forked workers inherit them.
_jobs: Sequence[Job] = ()


def build(chosen: Sequence[str] = ()) -> int:
    """Run the stale subjects among those chosen (all, by default); give the files written."""
    subjects = find_subjects()
    record = {name: built for name, built in _read_record().items() if name in subjects}
    jobs: list[Job] = []
    for name in _select(list(subjects), chosen):
        with _blaming(name):
            wanted = fingerprint(subjects[name])
            if name not in record or not record[name].is_current(wanted):
                outputs, rows = _ask(name)
                record[name] = Built(wanted, [output.path for output in outputs], rows)
                jobs += [(name, output) for output in outputs]
    if not chosen:
        _refuse_shared_paths(record)
    _forget({name for name, _ in jobs}, record)
    _write_in_parallel([job for job in jobs if not isinstance(job[1], Copy)])
    _write_in_parallel([job for job in jobs if isinstance(job[1], Copy)])
    with _blaming("the item table"):
        _write(item_table([row for built in record.values() for row in built.rows]))
    _remove_leftovers(record)
    _write_record(record)
    return len(jobs)


@contextmanager
def _blaming(source: str) -> Iterator[None]:
    try:
        yield
    except Exception as error:
        raise BuildError(f"{source}: {type(error).__name__}: {error}") from error


def _select(names: list[str], chosen: Sequence[str]) -> list[str]:
    """Keep the subjects that are, or lie inside, one of the chosen names."""
    selected = []
    for choice in chosen:
        matches = [name for name in names if f"{name}.".startswith(f"{choice}.")]
        if not matches:
            raise BuildError(f"there is no subject called {choice}")
        selected += matches
    return list(dict.fromkeys(selected)) or names


def _ask(name: str) -> tuple[list[Output], list[list[object]]]:
    module = importlib.import_module(f"subjects.{name}")
    outputs = getattr(module, "outputs", list)()
    rows = getattr(module, "catalogue", list)()
    return list(outputs), [row.cells() for row in rows]


def _refuse_shared_paths(record: dict[str, Built]) -> None:
    owners: dict[str, str] = {}
    for name, built in record.items():
        for path in built.paths:
            if path in owners:
                raise BuildError(f"{path} is made by both {owners[path]} and {name}")
            owners[path] = name


def _write_in_parallel(jobs: Sequence[Job]) -> None:
    global _jobs
    _jobs = jobs
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        list(pool.map(_run_job, range(len(jobs))))


def _run_job(index: int) -> None:
    name, output = _jobs[index]
    with _blaming(f"{name}, making {output.path}"):
        _write(output)


def _write(output: Output) -> None:
    destination = BUILT / output.path
    destination.parent.mkdir(parents=True, exist_ok=True)
    output.write(destination)


def _remove_leftovers(record: dict[str, Built]) -> None:
    """Delete what no subject makes any more: the game counts the files in an icon folder."""
    wanted = {BUILT / path for built in record.values() for path in built.paths}
    for file in set(BUILT.rglob("*")) - wanted - {BUILT / ITEM_TABLE}:
        if file.is_file():
            file.unlink()


def _forget(names: set[str], record: dict[str, Built]) -> None:
    """Mark subjects as not built, so that a build that stops half way is done again."""
    _write_record({name: built for name, built in record.items() if name not in names})


def _read_record() -> dict[str, Built]:
    try:
        return {name: Built(**built) for name, built in json.loads(RECORD.read_text()).items()}
    except (OSError, ValueError, TypeError):
        return {}


def _write_record(record: dict[str, Built]) -> None:
    RECORD.write_text(json.dumps({name: asdict(built) for name, built in record.items()}))
