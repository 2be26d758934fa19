#!/usr/bin/python3
"""Builds every picture, sound, layout, model and table into `build/assets/`."""

import argparse
import fcntl
import sys
import time
import traceback

from pipeline.folders import BUILD
from pipeline.runner import BuildError, build


def main() -> int:
    """Build the subjects named on the command line, or all of them."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("subjects", nargs="*", help="only these, such as spa or spa.tools")
    subjects = parser.parse_args().subjects
    BUILD.mkdir(exist_ok=True)
    started = time.monotonic()
    # Both presets share the one asset folder, and may be built at the same time.
    with (BUILD / "assets.lock").open("w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            written = build(subjects)
        except BuildError as error:
            if error.__cause__:
                traceback.print_exception(error.__cause__)
            print(f"assets: {error}", file=sys.stderr)
            return 1
    print(f"assets: {written} files written in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
