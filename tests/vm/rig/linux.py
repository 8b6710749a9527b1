"""A real Linux kernel for the journeys, from Debian's package. It is only unpacked, never
installed, so the host's own boot configuration stays as it is."""

import fcntl
import re
import subprocess
import tempfile
from pathlib import Path

from virtual_board import BUILD

CACHE = BUILD / "cache"
META_PACKAGE = "linux-image-cloud-amd64"


def _fetch(target):
    depends = subprocess.check_output(["apt-cache", "depends", META_PACKAGE], text=True)
    package = re.search(r"Depends: (linux-image-\S+)", depends)[1]
    with tempfile.TemporaryDirectory(dir=CACHE) as folder:
        subprocess.run(["apt-get", "download", "-qq", package], cwd=folder, check=True)
        subprocess.run(["dpkg", "-x", *Path(folder).glob("*.deb"), f"{folder}/tree"], check=True)
        Path(folder, "tree").rename(target)


def linux_package():
    """The unpacked package, with boot/ and lib/modules/. Fetched on first use."""
    tree = CACHE / "linux"
    CACHE.mkdir(parents=True, exist_ok=True)
    with open(CACHE / "linux.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not tree.exists():
            _fetch(tree)
    return tree


def linux_kernel():
    return next(linux_package().glob("boot/vmlinuz-*"))
