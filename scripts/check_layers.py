"""Checks that includes point one way. Reads the names of the sources from standard input."""

import re
import sys
from pathlib import Path

from build_support import BuildError, run_main

# Each folder may include itself, the folders beside its name, and whatever those may.
BUILDS_ON = {
    "platform": [],
    "gfx": ["platform"],
    "net": ["platform"],
    "board": ["platform"],
    "engine/core": ["platform"],
    "engine/textui": ["engine/core", "gfx"],
    "engine/boot": ["engine/textui"],
    "ui/runtime": ["engine/textui"],
    "ui/widgets": ["ui/runtime"],
    "setup": ["ui/widgets", "engine/boot"],
    "tools": ["setup", "net"],
    "driver": ["tools"],
}


def folder_of(path):
    return next((name for name in [*BUILDS_ON, "tests"] if path.startswith(name + "/")), None)


def visible_from(folder):
    return {folder}.union(*map(visible_from, BUILDS_ON[folder]))


def main():
    for source in sys.stdin.read().split():
        if (folder := folder_of(source)) not in BUILDS_ON:
            continue
        for header in re.findall(r'^#include "(.+)"', Path(source).read_text(), re.MULTILINE):
            if folder_of(header) not in visible_from(folder) | {None}:
                raise BuildError(f"{source} may not include {header}")


if __name__ == "__main__":
    run_main(main)
