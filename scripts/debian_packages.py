"""Debian packages for the virtual machines' guests. They are only unpacked, never installed, so the
host's own services and boot configuration stay as they are."""

import fcntl
import os
import re
import subprocess
import tempfile
from pathlib import Path

from build_support import BuildError
from virtual_board import BUILD

CACHE = BUILD / "cache"


def dependencies(package):
    text = subprocess.check_output(["apt-cache", "depends", package], text=True)
    return re.findall(r"Depends: ([^<\s]+)", text)


def missing_libraries(packages):
    """The libraries that the packages need and the host does not have."""
    command = ["apt-get", "--simulate", "install", "--no-install-recommends", *packages]
    return re.findall(r"^Inst (lib\S+)", subprocess.check_output(command, text=True), re.MULTILINE)


def unpacked(name, list_packages):
    """A cached folder with the files of the packages that `list_packages()` names on first use."""
    tree = CACHE / name
    CACHE.mkdir(parents=True, exist_ok=True)
    with open(CACHE / f"{name}.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not tree.exists():
            try:
                _fetch(list_packages(), tree)
            except subprocess.CalledProcessError:
                # Old package lists name versions that are no longer served.
                subprocess.run(["sudo"] * (os.geteuid() != 0) + ["apt-get", "update", "-qq"])
                _fetch(list_packages(), tree)
    return tree


def _fetch(packages, target):
    with tempfile.TemporaryDirectory(dir=CACHE) as folder:
        if subprocess.call(["apt-get", "download", "-qq", *packages], cwd=folder) != 0:
            raise BuildError(f"cannot download the packages for {target.name}: try apt-get update")
        for archive in Path(folder).glob("*.deb"):
            subprocess.run(["dpkg", "-x", archive, f"{folder}/tree"], check=True)
        Path(folder, "tree").rename(target)
