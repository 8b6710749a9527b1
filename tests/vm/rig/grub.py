"""A GRUB image with a configuration of the journeys' own, from Debian's packaged boot loader."""

import subprocess
import tempfile
from pathlib import Path

# Waits for the journey, boots the kernel that lies beside it, or says something on the screen.
CONFIG = """\
set timeout=-1
menuentry "Start Linux" {
    insmod part_msdos
    insmod fat
    search --no-floppy --file --set=root /linux.efi
    linux /linux.efi console=ttyS0 journey=grub
}
menuentry "Say hello" {
    echo "Hello from GRUB"
    sleep 600
}
"""


def grub_image():
    """The bytes of a BOOTX64.EFI that carries its modules and CONFIG inside."""
    with tempfile.TemporaryDirectory() as folder:
        config, image = Path(folder) / "grub.cfg", Path(folder) / "grub.efi"
        config.write_text(CONFIG)
        subprocess.run(
            ["grub-mkstandalone", "--format=x86_64-efi", f"--output={image}"]
            + ["--locales=", "--fonts=", "--themes=", f"boot/grub/grub.cfg={config}"],
            check=True,
        )
        return image.read_bytes()
