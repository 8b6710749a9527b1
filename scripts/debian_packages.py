"""Debian packages for the virtual machines' guests. They are only unpacked, never installed, so the
host's own services and boot configuration stay as they are."""

import fcntl
import os
import re
import subprocess
import tempfile
from pathlib import Path

from virtual_board import BUILD

CACHE = BUILD / "cache"
# The host's package lists may be missing or too old to download from, and only root can renew them.
LISTS = CACHE / "apt"


def _apt(program, *arguments, cwd=None):
    options = [f"-oDir::State::Lists={LISTS}", f"-oDir::Cache={LISTS}", "-oAcquire::Retries=3"]
    # As root, apt would hand the download to a user that cannot write into our folder, and warn.
    options.append("-oAPT::Sandbox::User=root")
    untranslated = os.environ | {"LC_ALL": "C"}
    command = [program, *options, *arguments]
    return subprocess.check_output(command, cwd=cwd, env=untranslated, text=True)


def dependencies(package):
    return re.findall(r"Depends: ([^<\s]+)", _apt("apt-cache", "depends", package))


def missing_libraries(packages):
    """The libraries that the packages need and the host does not have."""
    plan = _apt("apt-get", "--simulate", "install", "--no-install-recommends", *packages)
    return re.findall(r"^Inst (lib\S+)", plan, re.MULTILINE)


def unpacked(name, list_packages, announce=lambda line: None):
    """A cached folder with the files of the packages that `list_packages()` names on first use,
    which `announce` is told of before they are downloaded. Several processes may ask at once:
    the folder appears only when it is complete."""
    tree = CACHE / name
    if tree.exists():
        return tree
    (LISTS / "partial").mkdir(parents=True, exist_ok=True)
    with open(CACHE / "download.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not tree.exists():
            _apt("apt-get", "update", "-qq")
            packages = list_packages()
            announce(f"Downloading Debian's {' '.join(packages)} for the guests ({name})")
            _fetch(packages, tree)
    return tree


def _fetch(packages, target):
    with tempfile.TemporaryDirectory(dir=CACHE) as folder:
        _apt("apt-get", "download", "-qq", *packages, cwd=folder)
        for archive in Path(folder).glob("*.deb"):
            subprocess.run(["dpkg", "-x", archive, f"{folder}/tree"], check=True)
        Path(folder, "tree").rename(target)
