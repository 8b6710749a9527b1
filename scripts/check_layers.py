"""Checks that includes point one way. Reads the names of the sources from standard input."""

import re
import sys
from fnmatch import fnmatch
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


# The headers that the build writes into its own folder, by the folder whose sources they serve. The
# first pattern that matches a header holds. A forms header belongs to the folder of its source,
# but for the header of its ids alone.
GENERATED = [
    ("build_settings.h", "platform"),
    # The board's prompt, form and question ids, and nothing more: setup's board pages name them.
    ("board_strings/forms.h", "platform"),
    ("forms/*_ids.h", "platform"),
    ("strings/engine.h", "engine/core"),
    ("strings/textui.h", "engine/textui"),
    ("strings/boot.h", "engine/boot"),
    ("art/cursors.h", "ui/runtime"),
    ("embedded/BuiltInFont.h", "ui/runtime"),
    ("strings/fans.h", "ui/widgets"),
    ("art/charts.h", "ui/widgets"),
    ("art/controls.h", "ui/widgets"),
    ("art/tree.h", "ui/widgets"),
    ("strings/favourites.h", "setup"),
    ("strings/front_page.h", "setup"),
    ("strings/popups.h", "setup"),
    ("strings/setup.h", "setup"),
    ("strings/simple_page.h", "setup"),
    ("art/favourites.h", "setup"),
    ("art/front_page.h", "setup"),
    ("art/setup.h", "setup"),
    ("art/simple_page.h", "setup"),
    ("strings/change_log.h", "tools"),
    ("strings/files.h", "tools"),
    ("strings/internet.h", "tools"),
    ("strings/slots.h", "tools"),
    ("strings/wizards.h", "tools"),
    ("art/files.h", "tools"),
    ("art/internet.h", "tools"),
    ("art/slots.h", "tools"),
    ("art/wizards.h", "tools"),
    ("board_strings/*", "board"),
    ("raid_strings/*", "board"),
    ("embedded/*", "board"),
]
FORMS_HEADER = re.compile(r"forms/(\w+)\.h")


def folder_of(path):
    return next((name for name in [*BUILDS_ON, "tests"] if path.startswith(name + "/")), None)


def owner_of(header):
    """The folder that a header belongs to, or None for one that is not ours."""
    if folder := folder_of(header):
        return folder
    if (forms := FORMS_HEADER.fullmatch(header)) and not header.endswith("_ids.h"):
        for top in [*BUILDS_ON, "tests"]:
            for source in Path(top).glob(f"**/{forms[1]}.forms"):
                return folder_of(source.as_posix())
        return None
    return next((folder for pattern, folder in GENERATED if fnmatch(header, pattern)), None)


def visible_from(folder):
    return {folder}.union(*map(visible_from, BUILDS_ON[folder]))


def main():
    for source in sys.stdin.read().split():
        if (folder := folder_of(source)) not in BUILDS_ON:
            continue
        for header in re.findall(r'^#include "(.+)"', Path(source).read_text(), re.MULTILINE):
            if (owner := owner_of(header)) is None:
                raise BuildError(f"{source} includes {header}, which GENERATED places in no folder")
            if owner not in visible_from(folder):
                raise BuildError(f"{source} may not include {header}")


if __name__ == "__main__":
    run_main(main)
