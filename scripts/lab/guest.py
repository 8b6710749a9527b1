"""The lab's operating system: Debian's kernel, and a RAM disk of a few of Debian's programs."""

import os
import re
import stat
import subprocess
from pathlib import Path, PurePosixPath

from debian_packages import dependencies, missing_libraries, unpacked

# The cloud kernel of the other journeys has no PPP.
KERNEL = "linux-image-amd64"
SERVERS = ["busybox-static", "dnsmasq-base", "nginx", "ppp", "pppoe"]

PROGRAMS = ["bin/busybox"] + [
    f"usr/sbin/{name}" for name in ("dnsmasq", "nginx", "pppd", "pppoe", "pppoe-server")
]
MODULES = ["virtio_pci", "virtio_net", "ppp_async"]
LIBRARY_FOLDERS = ["lib/x86_64-linux-gnu", "usr/lib/x86_64-linux-gnu"]
OWN_FILES = Path(__file__).parent / "files"


def _cpio_entry(number, name, mode, contents=b""):
    name = name.encode() + b"\0"
    fields = [number, mode, 0, 0, 1, 0, len(contents), 0, 0, 0, 0, len(name), 0]
    header = b"070701" + b"".join(b"%08X" % field for field in fields) + name
    return header + bytes(-len(header) % 4) + contents + bytes(-len(contents) % 4)


def _cpio(files):
    folders = sorted({str(up) for path in files for up in PurePosixPath(path).parents} - {"."})
    entries = [(folder, stat.S_IFDIR | 0o755) for folder in folders]
    entries += [(path, stat.S_IFREG | 0o755, contents) for path, contents in files.items()]
    entries += [("TRAILER!!!", 0)]
    return b"".join(_cpio_entry(number, *entry) for number, entry in enumerate(entries, 1))


class Guest:
    def __init__(self, announce=lambda line: None):
        self._tree = unpacked(
            "lab", lambda: dependencies(KERNEL) + SERVERS + missing_libraries(SERVERS), announce
        )
        self.kernel = next(self._tree.glob("boot/vmlinuz-*"))

    def ram_disk(self, more_files):
        files = {path: (self._tree / path).read_bytes() for path in PROGRAMS}
        files |= {path.name: path.read_bytes() for path in OWN_FILES.iterdir()}
        return _cpio(files | self._libraries() | self._modules() | more_files)

    def _libraries(self):
        """From the packages where they were fetched, else from the host."""
        search = ":".join(str(self._tree / folder) for folder in LIBRARY_FOLDERS)
        listing = subprocess.run(
            ["ldd", *(self._tree / path for path in PROGRAMS)],
            env=os.environ | {"LD_LIBRARY_PATH": search},
            capture_output=True,
            text=True,
        ).stdout
        paths = set(re.findall(r"(?:=> |\t)(/.+) \(0x", listing))
        return {path.removeprefix(str(self._tree))[1:]: Path(path).read_bytes() for path in paths}

    def _modules(self):
        """Numbered in an order in which they can be loaded."""
        available = {path.stem: path for path in self._tree.glob("lib/modules/**/*.ko")}
        ordered = {}

        def add(name):
            module = available[name].read_bytes()
            for needed in re.search(rb"\0depends=([^\0]*)", module)[1].decode().split(","):
                if needed:
                    add(needed)
            ordered.setdefault(name, module)

        for name in MODULES:
            add(name)
        return {f"modules/{n:02d}.ko": module for n, module in enumerate(ordered.values())}
