#!/usr/bin/python3
"""Makes the game's assets from the recipes under art/."""

import argparse
import os
import sys
from pathlib import Path

from pipeline.builder import Builder
from pipeline.cache import FOLDER_VARIABLE

ROOT = Path(__file__).resolve().parent
ERRORS_SHOWN_IN_FULL = 3


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT.parent / "build/assets", help="the assets folder")
    parser.add_argument(
        "--only", action="append", metavar="GLOB", help="assets ('ui/public/*') or modules ('ui.hints') to make"
    )
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count(), help="recipes to run at once")
    options = parser.parse_args()

    # Python tells stale bytecode by whole seconds, and would let an old recipe's result into the cache.
    sys.dont_write_bytecode = True
    out = options.out.absolute()
    os.environ.setdefault(FOLDER_VARIABLE, str(out.parent / "art-cache"))
    errors = Builder(ROOT, out).build(options.only or ["*"], options.jobs)
    for index, error in enumerate(errors):
        print("art: error:", error if index < ERRORS_SHOWN_IN_FULL else error.splitlines()[0], file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
