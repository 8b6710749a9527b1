"""A drive image with one FAT partition."""

import struct
import subprocess
import zlib
from pathlib import Path

SECTOR = 512
FIRST_SECTOR = 2048
SECTORS = 128 * 2048
FAT32_PARTITION = 0x0C


class FatDrive:
    """Paths inside the drive have forward slashes."""

    def __init__(self, path):
        self.path = Path(path)

    @classmethod
    def create(cls, path, label):
        partition = struct.pack("<4xB3xII", FAT32_PARTITION, FIRST_SECTOR, SECTORS - FIRST_SECTOR)
        with open(path, "wb") as image:
            image.write(struct.pack("<440xI2x64sH", zlib.crc32(label.encode()), partition, 0xAA55))
            image.truncate(SECTORS * SECTOR)
        drive = cls(path)
        drive._mtools("mformat", "-F", "-T", str(SECTORS - FIRST_SECTOR), "-v", label, "::")
        return drive

    def write(self, name, contents):
        for folder in reversed(Path("/", name).parents[:-1]):
            self._mtools("mmd", "-D", "s", f"::{folder}", check=False)
        self._mtools("mcopy", "-D", "o", "-", f"::{Path('/', name)}", input=contents)

    def read(self, name):
        return self._mtools("mtype", f"::{Path('/', name)}")

    def files(self):
        """Every file's path, without the leading slash."""
        listing = self._mtools("mdir", "-/", "-b", "-a", "::", check=False).decode().splitlines()
        return [line.removeprefix("::/") for line in listing if not line.endswith("/")]

    def _mtools(self, tool, *arguments, check=True, input=b""):
        command = [tool, "-i", f"{self.path}@@{FIRST_SECTOR * SECTOR}", *arguments]
        return subprocess.run(command, input=input, capture_output=True, check=check).stdout
