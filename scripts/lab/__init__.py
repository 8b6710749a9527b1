"""A second virtual machine with everything that the internet update talks to: Debian's DHCP, DNS,
web and PPPoE servers. One cable joins it to the reference board, and nothing else reaches it."""

import io
import re
import subprocess
import tempfile
import time
import zipfile
from pathlib import Path

from build_support import BuildError
from lab.guest import Guest
from virtual_board import BUILD

# The rest of the address plan is in files/init.
GATEWAY = "192.168.77.1"
FREE_ADDRESS = "192.168.77.20"
SUBNET_MASK = "255.255.255.0"

PPPOE_ACCOUNT = "vellum"
PPPOE_PASSWORD = "only4thelab"

START_PATIENCE = 300

# The last four keep the start short and sure under software emulation.
KERNEL_OPTIONS = "console=ttyS0 quiet panic=-1 no_timer_check nokaslr mitigations=off cryptomgr.notests"


def build_setting(name):
    header = (BUILD / "generated" / "build_settings.h").read_text()
    return re.search(rf'\bk{name}\b.* = u?"?(.*?)"?;', header)[1]


def update_site(capsule):
    """The web server's files: the zipped capsule, and both indexes, which offer it as the version
    after the built one."""
    version = int(build_setting("FirmwareVersion")) + 1
    model = build_setting("BoardModel").replace(" ", "-")
    name = f"{model}-{version:04d}"
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as writer:
        writer.writestr(f"{name}.CAP", capsule)
    index = (
        f"<version>\t{version:04d}\r\n"
        f"<release-date>\t{time.strftime('%d/%m/%Y')}\r\n"
        f"<path>\t\\firmware\\images\\{name}.zip\r\n"
    ).encode()
    files = {f"firmware/index/{folder}/{model}.idx": index for folder in ("public", "private")}
    return files | {f"firmware/images/{name}.zip": archive.getvalue()}


class Lab:
    """A context manager. `site` maps the web server's paths to contents; `login` is "pap" or "chap".
    The servers' logs go to lab.log in the folder, and all frames on the cable to wire.pcap."""

    def __init__(self, folder, site, login="chap", kvm=False):
        self.log_file = Path(folder) / "lab.log"
        self.capture = Path(folder) / "wire.pcap"
        self._site = site
        self._login = login
        self._kvm = kvm

    def __enter__(self):
        # A socket's path must be short.
        self._scratch = tempfile.TemporaryDirectory()
        # The board's end of the cable, as a -netdev value.
        self.cable = f"stream,addr.type=unix,addr.path={self._scratch.name}/cable"
        self.log_file.write_text("")
        self._process = subprocess.Popen(self._command(), stdin=subprocess.DEVNULL)
        try:
            self._wait_until_ready()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        self._process.kill()
        self._process.wait()
        self._scratch.cleanup()

    def log(self):
        return self.log_file.read_text(errors="replace")

    def _wait_until_ready(self):
        deadline = time.monotonic() + START_PATIENCE
        while "The lab is ready" not in self.log():
            if self._process.poll() is not None or time.monotonic() > deadline:
                raise BuildError(f"the lab did not start: see {self.log_file}")
            time.sleep(0.1)

    def _settings(self):
        hosts = (build_setting(f"{kind}ServerHost") for kind in ("Public", "Private", "Index"))
        values = {
            "gateway": GATEWAY,
            "subnet_mask": SUBNET_MASK,
            "name_server": build_setting("FallbackDnsServer"),
            "hosts": ",".join(dict.fromkeys(hosts)),
            "login": self._login,
            "account": PPPOE_ACCOUNT,
            "password": PPPOE_PASSWORD,
        }
        return "".join(f"{name}={value}\n" for name, value in values.items()).encode()

    def _command(self):
        guest = Guest()
        files = {f"www/{path}": contents for path, contents in self._site.items()}
        disk = Path(self._scratch.name) / "initrd"
        disk.write_bytes(guest.ram_disk(files | {"settings": self._settings()}))
        options = [
            ("-M", "q35,accel=" + ("kvm" if self._kvm else "tcg")),
            ("-m", "256"),
            ("-display", "none"),
            ("-kernel", guest.kernel),
            ("-initrd", disk),
            ("-append", KERNEL_OPTIONS),
            ("-serial", f"file:{self.log_file}"),
            ("-netdev", f"{self.cable},server=on,id=wire"),
            ("-device", "virtio-net-pci,netdev=wire,romfile=,mac=52:54:00:00:00:01"),
            ("-object", f"filter-dump,id=capture,netdev=wire,file={self.capture}"),
        ]
        words = (word for pair in options for word in pair)
        return ["qemu-system-x86_64", "-nodefaults", "-no-reboot", *words]
