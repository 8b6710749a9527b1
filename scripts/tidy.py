"""Runs clang-tidy, with the settings of .clang-tidy, over the driver's and the board's sources.

    python3 scripts/tidy.py [-j JOBS] [FILE REGEX...]

Needs a configured build folder (./dev build writes build/compile_commands.json). Each source is
compiled in two flavours there, and through g++'s precompiled headers, which clang cannot read; so
this writes a copy with one command for each source and without those headers, into build/tidy/.
"""

import argparse
import json
import shlex
import subprocess
import sys
from pathlib import Path

from build_support import BuildError, run_main

ROOT = Path(__file__).resolve().parent.parent
FOLDERS = ["platform", "gfx", "engine", "ui", "setup", "tools", "net", "driver", "board"]
# Options of g++ that only serve its precompiled headers or that clang does not know.
DROPPED = {"-Werror", "-fpch-preprocess", "-Winvalid-pch", "-Wno-restrict", "-Wno-stringop-overflow",
           "-Wno-stringop-overread", "-Wno-array-bounds", "-fno-tree-loop-distribute-patterns"}


def clang_command(command):
    arguments, kept = shlex.split(command), []
    while arguments:
        argument = arguments.pop(0)
        if argument == "-include" and "cmake_pch" in arguments[0]:
            arguments.pop(0)
        elif argument not in DROPPED:
            kept.append(argument)
    return shlex.join(kept)


def product_commands(entries):
    chosen = {}
    for entry in entries:
        source = Path(entry["file"]).relative_to(ROOT) if entry["file"].startswith(str(ROOT)) else None
        if not source or source.parts[0] not in FOLDERS or source.suffix != ".cpp":
            continue
        # The firmware's flavour, when there is one: it is what ships.
        if source not in chosen or "-fsanitize" in chosen[source]["command"]:
            chosen[source] = entry
    return [dict(entry, command=clang_command(entry["command"])) for entry in chosen.values()]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("-j", "--jobs", type=int, default=6)
    parser.add_argument("files", nargs="*", help="regular expressions for the sources to check")
    options = parser.parse_args()

    database = ROOT / "build" / "compile_commands.json"
    if not database.exists():
        raise BuildError(f"{database} is missing: run ./dev build first")
    folder = ROOT / "build" / "tidy"
    folder.mkdir(exist_ok=True)
    commands = product_commands(json.loads(database.read_text()))
    (folder / "compile_commands.json").write_text(json.dumps(commands, indent=1))
    tidy = ["run-clang-tidy", "-quiet", "-p", str(folder), "-j", str(options.jobs), *options.files]
    sys.exit(subprocess.run(tidy, cwd=ROOT).returncode)


if __name__ == "__main__":
    run_main(main)
